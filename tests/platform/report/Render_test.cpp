/*
 * Checks how prepared report pages are laid out, drawn and stored. The layout tests build a page
 * holding one memo, pass it to a PageDrawer on a throwaway cairo surface, and compare the returned
 * lines with cairo's own measurement or with limits worked out from the memo's box. The PDF test
 * prepares the slip report and compares the words of the drawn file with those of a plain
 * rendering. The storage test fills a report past its memory limit, then runs one set of page
 * checks on it and on the copy read back from disk.
 */
#include "report/Render.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "Output_support.h"
#include "PdfWords_support.h"
#include "ReportModule_support.h"

namespace {

namespace fs = std::filesystem;
using reporttest::TDtmSlip;

// A PDF point is 1/72 inch and an inch is 25.4 mm, so a page 210 mm wide comes to about 595
// points, the width given to the surface below.
constexpr double kPointsPerMillimetre = 72.0 / 25.4;

using reporttest::run;
using reporttest::TempDir;

// The height is in pixels at 96 to the inch and is passed negative, as in -8. The measuring code
// below takes its absolute value.
ui::Font arial(int height, bool bold = false) {
    ui::Font font;
    font.name = "Arial";
    font.height = height;
    if (bold) font.style = ui::FontStyles{ui::fsBold};
    return font;
}

report::PreparedText text(std::string s, double left, double top, double width, double height,
                          ui::Alignment alignment, int fontHeight = -8) {
    // The braces fill the fields by position: name, left, top, width, height, text, font,
    // alignment. The four numbers are all doubles, so a swapped pair would still compile.
    return report::PreparedText{"Memo", left, top, width, height, std::move(s), arial(fontHeight), alignment};
}

// A drawer on a PDF surface that writes nowhere, in millimetres.
struct Drawing {
    // With a null write function cairo discards the PDF output. The members are destroyed in
    // reverse order, so the surface must stay declared before the context that draws on it, and
    // the context before the drawer that is given its raw pointer.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{
        cairo_pdf_surface_create_for_stream(nullptr, nullptr, 595, 842), cairo_surface_destroy};
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr{cairo_create(surface.get()), cairo_destroy};
    report::PageDrawer drawer{cr.get(), kPointsPerMillimetre};
};

// The width of a text as cairo's own text call measures it.
double cairoAdvance(const std::string& s, int fontHeight) {
    Drawing d;
    // Once the context is scaled to millimetres, the extents below come back in millimetres too
    // and can be compared with memo widths directly.
    cairo_scale(d.cr.get(), kPointsPerMillimetre, kPointsPerMillimetre);
    cairo_select_font_face(d.cr.get(), "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // A height of -8 gives 8 * 25.4 / 96 = 2.117 mm, which is 6 points.
    cairo_set_font_size(d.cr.get(), std::abs(fontHeight) * 25.4 / 96);
    cairo_text_extents_t te;
    cairo_text_extents(d.cr.get(), s.c_str(), &te);
    return te.x_advance;
}

// Each case sets one line in a memo whose left edge is at 60 mm. A right-aligned text that is too
// wide keeps its end at the right edge and starts left of 60, uncut. Left-aligned and centred
// texts that are too wide are clipped to the memo's box instead.
TEST(Render, textThatDoesNotFitRunsLeftWhenRightAlignedAndIsCutOtherwise) {
    struct Case {
        const char* text;
        double width;
        ui::Alignment alignment;
        bool cut;
    };
    // The amounts of the slip: 15 mm memos at 6 points.
    const Case cases[] = {
        {"1,234,567,890.12", 15, ui::taRightJustify, false},
        {"1,234.50", 15, ui::taRightJustify, false},
        {"100.00%", 8, ui::taRightJustify, false},
        {"1,234,567,890.12", 15, ui::taLeftJustify, true},
        {"1,234.50", 15, ui::taLeftJustify, false},
        {"1,234,567,890.12", 15, ui::taCenter, true},
        {"1,234.50", 15, ui::taCenter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        Drawing d;
        const double left = 60;
        report::PreparedPage page{210, 297, {text(c.text, left, 40, c.width, 4, c.alignment)}};
        auto lines = d.drawer.layout(page);
        ASSERT_EQ(lines.size(), 1u);
        const report::DrawnLine& line = lines[0];
        EXPECT_EQ(line.text, c.text);  // every character is drawn
        EXPECT_NEAR(line.advance, cairoAdvance(c.text, -8), 1e-9);
        EXPECT_EQ(line.clipped, c.cut);
        // The clip edges are compared only for cut lines. With a 15 mm memo they are 60 and 75.
        if (c.cut) {
            EXPECT_DOUBLE_EQ(line.clipLeft, left);
            EXPECT_DOUBLE_EQ(line.clipRight, left + c.width);
        }
        // Clipping does not move the text: a centred line that is too wide still has its middle at
        // 67.5, the middle of a 15 mm memo.
        switch (c.alignment) {
        case ui::taRightJustify: EXPECT_NEAR(line.x + line.advance, left + c.width, 1e-9); break;
        case ui::taLeftJustify: EXPECT_DOUBLE_EQ(line.x, left); break;
        case ui::taCenter: EXPECT_NEAR(line.x + line.advance / 2, left + c.width / 2, 1e-9); break;
        }
    }
    // The widest amount of the slip's 15 mm column is wider than its memo.
    EXPECT_GT(cairoAdvance("1,234,567,890.12", -8), 15);
}

TEST(Render, linesAfterALineBreakShowOnlyInsideTheMemosHeight) {
    struct Case {
        const char* text;
        double height;
        int fontHeight;
        std::vector<std::string> lines;
    };
    // 8 pixels give lines of about 2.4 mm, 13 pixels of about 4 mm.
    const Case cases[] = {
        {"uno\ndos", 4, -8, {"uno"}},
        {"uno\ndos", 5, -8, {"uno", "dos"}},
        {"uno\ndos\ntres", 6, -8, {"uno", "dos"}},
        {"uno\n\ntres", 10, -8, {"uno", "tres"}},
        {"TITULO", 3, -13, {"TITULO"}},  // the first line shows whole however low the memo
        {"", 4, -8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.height));
        Drawing d;
        report::PreparedPage page{210, 297, {text(c.text, 10, 40, 50, c.height, ui::taLeftJustify, c.fontHeight)}};
        auto lines = d.drawer.layout(page);
        std::vector<std::string> shown;
        for (const auto& line : lines) shown.push_back(line.text);
        EXPECT_EQ(shown, c.lines);
        for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_GT(lines[i].baseline, lines[i - 1].baseline);
        // A single line is left out of this check, since the first one shows even in a memo too
        // low for it.
        if (lines.size() > 1) {
            EXPECT_LE(lines.back().baseline, 40 + c.height);
        }
    }
}

TEST(Render, thePdfHoldsTheSameWordsAtTheSamePlacesAsOneCallPerText) {
    TempDir dir;
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    ASSERT_TRUE(module->report().PrepareReport(true));
    const report::PreparedReport& pages = module->report().preparedPages();
    report::writePdf(pages, dir.file("drawn.pdf"), {});
    reporttest::writeOneCallPerText(pages, dir.file("plain.pdf"));
    std::vector<std::string> texts = reporttest::expectSameWords(dir.file("drawn.pdf"), dir.file("plain.pdf"), 0.01);
    // Two files without words would also agree, so a minimum count is asked for. The two lookups
    // after it make sure that an accented name and a formatted amount come through the PDF as
    // readable text.
    ASSERT_GE(texts.size(), 30u);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Begoña"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1,234.50"), texts.end());
}

TEST(Render, aReportKeepsEachMemoOnceAndNoEmptyTextAndReadsItsPagesBack) {
    report::PreparedReport pages(4096);
    // addMemo returns a number that addText takes later. Left, width, height, font and alignment
    // are stored once under it, and a text adds only its top and its string.
    std::uint32_t amount = pages.addMemo({"MemoImporte", 60, 15, 4, arial(-8), ui::taRightJustify});
    std::uint32_t title = pages.addMemo({"MemoTitulo", 85, 115, 5, arial(-13, true), ui::taRightJustify});
    // Far more pages than the report keeps in memory, so that most come from its file.
    const int count = 3000;
    for (int i = 0; i < count; ++i) {
        pages.beginPage(210, 297);
        pages.addText(title, 10, "DICIEMBRE 2024");
        pages.addText(amount, 40, "");
        pages.addText(amount, 44, std::to_string(i) + ".00");
    }
    // The same checks serve the original and the reloaded report. A failing ASSERT inside returns
    // from the lambda only, so the test carries on after it.
    const auto expectPages = [count](const report::PreparedReport& pages) {
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(pages.memoCount(), 2u);
        for (int i : {0, 1, count / 2, count - 1}) {
            SCOPED_TRACE(i);
            report::PreparedPage page = pages[static_cast<std::size_t>(i)];
            // Three texts were added to each page, but the empty one at 40 is not kept, so the
            // item at index 1 is the amount at 44.
            ASSERT_EQ(page.items.size(), 2u);
            EXPECT_EQ(page.items[0].name, "MemoTitulo");
            EXPECT_TRUE(page.items[0].font.style.contains(ui::fsBold));
            EXPECT_DOUBLE_EQ(page.items[0].left, 85);
            EXPECT_EQ(page.items[1].text, std::to_string(i) + ".00");
            EXPECT_DOUBLE_EQ(page.items[1].top, 44);
            EXPECT_EQ(page.items[1].alignment, ui::taRightJustify);
        }
    };
    expectPages(pages);
    // Saved, the pages from the file and from memory alike, and read back.
    TempDir dir;
    pages.saveToFile(dir.file("pages.nmp"));
    expectPages(report::PreparedReport::loadFromFile(dir.file("pages.nmp"), 4096));
    // Valid indexes run from 0 to 2999, so 3000 is the first one past the end.
    EXPECT_THROW(pages.at(count), std::out_of_range);
    // Clearing drops the memo table along with the pages, so the numbers in amount and title must
    // not be used after this.
    pages.clear();
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(pages.memoCount(), 0u);
}

}  // namespace
