#pragma once
// The words of a PDF with their places, as pdftotext finds them, and the plain way of drawing
// prepared pages (one cairo call per text) that the report's own drawing must match.

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Output_support.h"
#include "report/PreparedPage.h"

namespace reporttest {

struct Word {
    std::string text;
    double box[4];  // left, top, right, bottom in points
};

// Every word of a PDF with its box, as pdftotext finds it, in reading order.
inline std::vector<Word> words(const std::string& pdf) {
    std::string html = run("pdftotext -bbox '" + pdf + "' -");
    std::vector<Word> out;
    std::size_t at = 0;
    while ((at = html.find("<word ", at)) != std::string::npos) {
        Word word{};
        const char* keys[] = {"xMin=\"", "yMin=\"", "xMax=\"", "yMax=\""};
        for (int i = 0; i < 4; ++i) word.box[i] = std::stod(html.substr(html.find(keys[i], at) + 6));
        std::size_t start = html.find('>', at) + 1;
        std::size_t end = html.find("</word>", start);
        word.text = html.substr(start, end - start);
        out.push_back(word);
        at = end;
    }
    return out;
}

// The prepared pages drawn the plain way, each text with a call of its own, for comparison.
inline void writeOneCallPerText(const report::PreparedReport& pages, const std::string& file) {
    cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), 595.276, 841.89);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, (72.0 / 25.4), (72.0 / 25.4));
    for (const report::PreparedPage& page : pages) {
        for (const report::PreparedText& item : page.items) {
            cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                                   item.font.style.contains(ui::fsBold) ? CAIRO_FONT_WEIGHT_BOLD
                                                                        : CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, std::abs(item.font.height) * 25.4 / 96);
            cairo_font_extents_t fe;
            cairo_font_extents(cr, &fe);
            cairo_text_extents_t te;
            cairo_text_extents(cr, item.text.c_str(), &te);
            double x = item.left;
            if (item.alignment == ui::taRightJustify) x = item.left + item.width - te.x_advance;
            else if (item.alignment == ui::taCenter) x = item.left + (item.width - te.x_advance) / 2;
            cairo_move_to(cr, x, item.top + fe.ascent);
            cairo_show_text(cr, item.text.c_str());
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Both documents hold the same words in the same order, each within `tolerance` points of its
// place in the other; returns the words.
inline std::vector<std::string> expectSameWords(const std::string& pdf, const std::string& reference, double tolerance) {
    std::vector<Word> drawn = words(pdf);
    std::vector<Word> plain = words(reference);
    EXPECT_EQ(drawn.size(), plain.size());
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < drawn.size() && i < plain.size(); ++i) {
        SCOPED_TRACE(plain[i].text);
        texts.push_back(drawn[i].text);
        EXPECT_EQ(drawn[i].text, plain[i].text);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(drawn[i].box[k], plain[i].box[k], tolerance);
    }
    return texts;
}

}  // namespace reporttest
