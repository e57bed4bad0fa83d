#pragma once
// Draws prepared pages with cairo: a PDF document of every page or a PNG picture of one.
// A file is written beside its target and put in its place only when it is whole, so a
// failed write raises rtl::EFCreateError "Cannot create file "<path>"" and leaves any earlier
// file as it was.

#include <string>
#include <vector>

#include "report/PreparedPage.h"

namespace report {

struct PdfMetadata {
    std::string title;
    std::string author;
    std::string subject;
    std::string keywords;
    std::string creator;
};

// One PDF page per prepared page, each of its own size.
void writePdf(const std::vector<PreparedPage>& pages, const std::string& fileName,
              const PdfMetadata& metadata);
// The page at `dpi` pixels per inch on a white ground; raises rtl::ERangeError for a
// resolution out of 1 to 1200.
void writePng(const PreparedPage& page, const std::string& fileName, double dpi);
// The picture's size in pixels for a page at `dpi`.
int pixelsFor(double millimetres, double dpi);

// The font family that draws a font of the given name ("Arial" is drawn as "Liberation Sans").
std::string drawingFamily(const std::string& fontName);

}  // namespace report
