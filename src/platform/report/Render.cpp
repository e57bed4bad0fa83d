/*
 * Draws prepared pages through cairo into a PDF document or a PNG picture. Both writers scale
 * their context so that drawPage can work in millimetres whatever the output. The bytes go through
 * a PendingFile, which collects them under a temporary name until commit() renames it; an
 * exception on the way removes it instead. The PDF surface streams into the file while it is drawn
 * on, so the file must outlive the surface, and the surface must be finished before the commit. A
 * PNG is drawn in memory first, and its file is opened only afterwards.
 */
#include "report/Render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "rtl/Colors.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace report {
namespace {

// An inch is 72 points or 25.4 mm, so a width of 210 mm becomes about 595.3 points.
constexpr double kPointsPerMillimetre = 72.0 / 25.4;
// Font heights count as pixels at 96 to the inch, whatever the output's resolution: 16 pixels are
// about 4.23 mm.
constexpr double kMillimetresPerPixel = 25.4 / 96.0;

// Numbers the temporary files, so that two writes to one target in this process do not share a
// name; atomic because they may run on different threads.
std::atomic<unsigned> gWriteCount{0};

// cairo keeps the fonts it has looked up until the process ends; handing them back at exit
// keeps leak checkers quiet about memory that was never lost.
struct FontCacheRelease {
    ~FontCacheRelease() { cairo_debug_reset_static_data(); }
};
void keepFontCacheReleased() {
    // Built on the first call only, so its destructor runs once, at exit.
    static FontCacheRelease release;
}

[[noreturn]] void cannotCreate(const std::string& path) {
    throw rtl::EFCreateError("Cannot create file \"" + path + "\"");
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A new file beside the target that takes the target's place only when it is committed; one
// left uncommitted is removed.
class PendingFile {
public:
    explicit PendingFile(std::string target) : target_(std::move(target)) {
        // An empty name would otherwise still open a file, one called only by the suffix added
        // below.
        if (target_.empty()) cannotCreate(target_);
        temporary_ = target_;
        // "a.pdf" is written as "a.pdf.writing-1". Staying in the target's directory lets commit()
        // put it in place with a plain rename.
        temporary_ += ".writing-" + std::to_string(++gWriteCount);
        out_.open(temporary_, std::ios::binary | std::ios::trunc);
        if (!out_) cannotCreate(target_);
    }
    ~PendingFile() {
        if (committed_) return;
        // Closed first because some systems refuse to remove an open file. The error code form of
        // remove keeps the destructor from throwing while another exception is on its way.
        out_.close();
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // The cairo write callback: a failed write turns into a surface error.
    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        auto* self = static_cast<PendingFile*>(closure);
        self->out_.write(reinterpret_cast<const char*>(data), length);
        // A failed stream stays failed, so after one lost write each later call reports the error
        // too.
        return self->out_ ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    }

    void commit() {
        // Closing flushes what is still buffered, so a full disk may show only here; the stream is
        // therefore tested after the close and before the rename.
        out_.close();
        if (!out_) cannotCreate(target_);
        std::error_code error;
        std::filesystem::rename(temporary_, target_, error);
        if (error) cannotCreate(target_);
        // Set only once the rename has succeeded; until then the destructor still removes the
        // temporary file.
        committed_ = true;
    }
    const std::string& target() const { return target_; }

private:
    std::string target_;
    std::filesystem::path temporary_;
    std::ofstream out_;
    bool committed_ = false;
};

void setColor(cairo_t* cr, rtl::Color color) {
    rtl::Color c = rtl::colorToRgb(color);
    // Red is in the lowest byte and blue in the third, so 0x0000FF draws pure red.
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

// Keeps empty lines, since each takes up height: "a\n\nb" gives "a", "" and "b", and a closing
// "\n" gives a last empty line. The result has at least one line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Draws a page in a user space of millimetres.
void drawPage(cairo_t* cr, const PreparedPage& page) {
    keepFontCacheReleased();
    for (const PreparedText& item : page.items) {
        if (item.text.empty()) continue;
        cairo_save(cr);
        // Text wider than its memo is cut at the memo's sides, not at its top or bottom, so
        // that a tall font in a low memo still shows whole.
        cairo_rectangle(cr, item.left, 0, item.width, page.height);
        // A clip can only be narrowed, so the save and restore around each item are what lift it
        // for the next one.
        cairo_clip(cr);
        const ui::Font& font = item.font;
        cairo_select_font_face(cr, drawingFamily(font.name).c_str(),
                               font.style.contains(ui::fsItalic) ? CAIRO_FONT_SLANT_ITALIC
                                                                 : CAIRO_FONT_SLANT_NORMAL,
                               font.style.contains(ui::fsBold) ? CAIRO_FONT_WEIGHT_BOLD
                                                               : CAIRO_FONT_WEIGHT_NORMAL);
        // The height may be negative, so its size alone is used: -13 becomes 13 pixels, about 3.44
        // mm in the page's user space.
        cairo_set_font_size(cr, std::abs(font.height) * kMillimetresPerPixel);
        setColor(cr, font.color);
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        // cairo places text by its baseline; adding the ascent puts the top of the first line at
        // the item's top.
        double baseline = item.top + fe.ascent;
        for (const std::string& line : linesOf(item.text)) {
            cairo_text_extents_t te;
            cairo_text_extents(cr, line.c_str(), &te);
            double x = item.left;
            if (item.alignment == ui::taRightJustify) x = item.left + item.width - te.x_advance;
            else if (item.alignment == ui::taCenter) x = item.left + (item.width - te.x_advance) / 2;
            cairo_move_to(cr, x, baseline);
            cairo_show_text(cr, line.c_str());
            baseline += fe.height;
        }
        cairo_restore(cr);
    }
}

// The surface's own error, or the write callback's, after everything was flushed.
void finish(cairo_surface_t* surface, PendingFile& file) {
    cairo_surface_finish(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) cannotCreate(file.target());
    file.commit();
}

}  // namespace

// The Liberation families have the same character widths as the fonts they stand for, so lines
// keep their length. Other names go to cairo unchanged.
std::string drawingFamily(const std::string& fontName) {
    if (rtl::sameText(fontName, "Arial")) return "Liberation Sans";
    if (rtl::sameText(fontName, "Times New Roman")) return "Liberation Serif";
    if (rtl::sameText(fontName, "Courier New")) return "Liberation Mono";
    return fontName;
}

int pixelsFor(double millimetres, double dpi) {
    // Rounds to the nearest pixel: 210 mm at 96 dpi is 793.7, which gives 794.
    return static_cast<int>(std::lround(millimetres / 25.4 * dpi));
}

void writePdf(const std::vector<PreparedPage>& pages, const std::string& fileName,
              const PdfMetadata& metadata) {
    // Declared before the surface, so destroyed after it: a surface given up halfway may still
    // call the write callback while it is destroyed.
    PendingFile file(fileName);
    // cairo wants a size when the surface is made; with no pages it is A4. The loop below sets the
    // size again for each page.
    double firstWidth = pages.empty() ? 210 : pages.front().width;
    double firstHeight = pages.empty() ? 297 : pages.front().height;
    Surface surface(cairo_pdf_surface_create_for_stream(&PendingFile::write, &file,
                                                        firstWidth * kPointsPerMillimetre,
                                                        firstHeight * kPointsPerMillimetre));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) cannotCreate(fileName);
    const std::pair<cairo_pdf_metadata_t, const std::string*> entries[] = {
        {CAIRO_PDF_METADATA_TITLE, &metadata.title},
        {CAIRO_PDF_METADATA_AUTHOR, &metadata.author},
        {CAIRO_PDF_METADATA_SUBJECT, &metadata.subject},
        {CAIRO_PDF_METADATA_KEYWORDS, &metadata.keywords},
        {CAIRO_PDF_METADATA_CREATOR, &metadata.creator},
    };
    for (const auto& [key, value] : entries)
        if (!value->empty()) cairo_pdf_surface_set_metadata(surface.get(), key, value->c_str());

    Context cr(cairo_create(surface.get()));
    // A report without pages still makes a document of one empty page.
    if (pages.empty()) cairo_show_page(cr.get());
    for (const PreparedPage& page : pages) {
        // The size must be set before anything is drawn on the page it is meant for.
        cairo_pdf_surface_set_size(surface.get(), page.width * kPointsPerMillimetre,
                                   page.height * kPointsPerMillimetre);
        // Without the save and restore the scale would multiply from one page to the next.
        cairo_save(cr.get());
        cairo_scale(cr.get(), kPointsPerMillimetre, kPointsPerMillimetre);
        drawPage(cr.get(), page);
        cairo_restore(cr.get());
        cairo_show_page(cr.get());
    }
    // The context holds a reference to the surface and must not draw on it once it is finished, so
    // it goes first.
    cr.reset();
    finish(surface.get(), file);
}

void writePng(const PreparedPage& page, const std::string& fileName, double dpi) {
    if (!(dpi >= 1 && dpi <= 1200))
        throw rtl::ERangeError("Resolution " + std::to_string(static_cast<int>(dpi)) +
                               " is out of range (1 to 1200)");
    // A very small page can round to 0 pixels, so each side is kept at 1 or more.
    int width = std::max(1, pixelsFor(page.width, dpi));
    int height = std::max(1, pixelsFor(page.height, dpi));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw rtl::EOutOfResources("Cannot make a picture of " + std::to_string(width) + " x " +
                                   std::to_string(height) + " pixels");
    {
        Context cr(cairo_create(surface.get()));
        // A new RGB24 picture is black, so the white ground has to be painted before the page.
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        cairo_scale(cr.get(), dpi / 25.4, dpi / 25.4);
        drawPage(cr.get(), page);
    }
    // Opened only after the drawing, so a refused resolution or a picture too large for memory
    // touches no file.
    PendingFile file(fileName);
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png_stream(surface.get(), &PendingFile::write, &file) != CAIRO_STATUS_SUCCESS)
        cannotCreate(fileName);
    file.commit();
}

}  // namespace report
