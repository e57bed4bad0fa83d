// nmtavix-floor TEXTS OUT.pdf: the pay slip report's own texts drawn the plainest way cairo
// allows, each text with one cairo_show_text and each font made once. What the module takes
// for the same document is measured against this. It prints the pages and the seconds that
// the drawing took, from the document's creation to its last byte, reading left out.
//
// TEXTS, as the benchmark writes it from a prepared report:
//   F <height in pixels> <bold 0|1> <family>        a font, numbered from 0 in order
//   P <width mm> <height mm>                        a page
//   T <font> <alignment 0 left|1 right|2 centre> <left> <top> <width> <bytes>
//   <the text's bytes>

#include <cairo-pdf.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Text {
    int font;
    int alignment;
    double left, top, width;
    std::string text;
};

struct Page {
    double width, height;
    std::vector<Text> texts;
};

struct Font {
    int height;
    bool bold;
    std::string family;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: nmtavix-floor TEXTS OUT.pdf\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<Font> fonts;
    std::vector<Page> pages;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        char kind = 0;
        fields >> kind;
        if (kind == 'F') {
            Font font{};
            fields >> font.height >> font.bold;
            fields.get();
            std::getline(fields, font.family);
            fonts.push_back(font);
        } else if (kind == 'P') {
            Page page{};
            fields >> page.width >> page.height;
            pages.push_back(std::move(page));
        } else if (kind == 'T' && !pages.empty()) {
            Text text{};
            std::size_t bytes = 0;
            fields >> text.font >> text.alignment >> text.left >> text.top >> text.width >> bytes;
            text.text.resize(bytes);
            in.read(text.text.data(), static_cast<std::streamsize>(bytes));
            in.get();
            pages.back().texts.push_back(std::move(text));
        }
    }

    auto start = std::chrono::steady_clock::now();
    const double mm = 72.0 / 25.4;
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], 210 * mm, 297 * mm);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, mm, mm);
    std::vector<cairo_scaled_font_t*> scaled;
    std::vector<double> ascents;
    for (const Font& font : fonts) {
        cairo_select_font_face(cr, font.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, std::abs(font.height) * 25.4 / 96);
        scaled.push_back(cairo_scaled_font_reference(cairo_get_scaled_font(cr)));
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        ascents.push_back(fe.ascent);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Page& page : pages) {
        cairo_pdf_surface_set_size(surface, page.width * mm, page.height * mm);
        int current = -1;
        for (const Text& text : page.texts) {
            if (text.font != current) {
                cairo_set_scaled_font(cr, scaled[static_cast<std::size_t>(text.font)]);
                current = text.font;
            }
            double x = text.left;
            if (text.alignment != 0) {
                cairo_text_extents_t te;
                cairo_text_extents(cr, text.text.c_str(), &te);
                x = text.alignment == 1 ? text.left + text.width - te.x_advance
                                        : text.left + (text.width - te.x_advance) / 2;
            }
            cairo_move_to(cr, x, text.top + ascents[static_cast<std::size_t>(text.font)]);
            cairo_show_text(cr, text.text.c_str());
        }
        cairo_show_page(cr);
    }
    for (cairo_scaled_font_t* font : scaled) cairo_scaled_font_destroy(font);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    std::printf("%zu pages, drawn in %.3f s\n", pages.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}
