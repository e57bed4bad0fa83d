#pragma once
// Draws prepared pages with cairo: onto any cairo context at a scale (the preview's screen, a
// printer's page), into a PDF document of every page or a PNG picture of one. A file is
// written beside its target and put in its place only when it is whole, so a failed write
// raises rtl::EFCreateError "Cannot create file "<path>"" and leaves any earlier file as it was.
//
// How a text stands in its memo: left-aligned text that is wider than its memo is cut at the
// memo's right edge; right-aligned text that does not fit runs past the memo's left edge, so an
// amount never loses digits; centred text is cut at both sides. The first line always shows
// whole, however tall its font; a further line (after a line break) shows only when it ends
// inside the memo's height, so it never covers the memo below.

#include <memory>
#include <string>
#include <vector>

#include "report/PreparedPage.h"

typedef struct _cairo cairo_t;

namespace report {

struct PdfMetadata {
    std::string title;
    std::string author;
    std::string subject;
    std::string keywords;
    std::string creator;
};

// One line of a text as it is drawn, in millimetres from the paper's top-left corner.
struct DrawnLine {
    std::string text;
    double x = 0;  // where the line starts
    double baseline = 0;
    double advance = 0;  // its width
    // A line cut at its memo's sides keeps only what lies between clipLeft and clipRight.
    bool clipped = false;
    double clipLeft = 0;
    double clipRight = 0;
};

// Draws pages onto one cairo context. The drawer resolves each font once, with its metrics and
// the glyphs of the characters it meets, and shows the texts of one font on a page in a single
// call; only a text that must be cut gets a clip of its own. The context's transformation must
// stay as the drawer found it while the drawer lives.
class PageDrawer {
public:
    // `unitsPerMillimetre` maps the page's millimetres to the context's current user space
    // (72 / 25.4 for PDF points, dpi / 25.4 for pixels). The drawer does not own the context.
    PageDrawer(cairo_t* cr, double unitsPerMillimetre);
    ~PageDrawer();
    PageDrawer(const PageDrawer&) = delete;
    PageDrawer& operator=(const PageDrawer&) = delete;

    // Draws the page's texts; the caller paints the ground and shows the page.
    void draw(const PreparedPage& page);
    void draw(const PreparedReport& report, std::size_t pageIndex);
    // A page of the report that the caller has read already.
    void draw(const PreparedReport& report, const PageRecord& page);
    // The lines that draw() would draw, in the page's order.
    std::vector<DrawnLine> layout(const PreparedPage& page);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// One page onto a context, at a scale as for PageDrawer.
void drawPage(cairo_t* cr, const PreparedPage& page, double unitsPerMillimetre);
void drawPage(cairo_t* cr, const PreparedReport& report, std::size_t pageIndex, double unitsPerMillimetre);

// One PDF page per prepared page, each of its own size.
void writePdf(const PreparedReport& report, const std::string& fileName, const PdfMetadata& metadata);
// The page at `dpi` pixels per inch on a white ground; raises rtl::ERangeError for a
// resolution out of 1 to 1200.
void writePng(const PreparedPage& page, const std::string& fileName, double dpi);
// The picture's size in pixels for a page at `dpi`.
int pixelsFor(double millimetres, double dpi);

// The font family that draws a font of the given name ("Arial" is drawn as "Liberation Sans").
std::string drawingFamily(const std::string& fontName);

}  // namespace report
