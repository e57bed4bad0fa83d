/*
 * Draws prepared pages with cairo on a given context, or writes them as a PDF or PNG file. A
 * PageDrawer scales its context to millimetres and lays each text out line by line; lines that fit
 * are gathered per font and shown together by finishPage, while lines to be cut at their memo's
 * sides are drawn at once inside a clip. The writers send cairo's bytes to a PendingFile, which
 * takes the target's place after cairo has reported success. A PageDrawer must end before its
 * context does, because its destructor restores the context's state.
 */
#include "report/Render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <array>

#include "rtl/Colors.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace report {
namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
// Font heights count pixels of 1/96 inch: a height of 16 becomes about 4.23 mm.
constexpr double kMillimetresPerPixel = 25.4 / 96.0;

// Numbers the temporary files of the process; atomic, so two threads writing the same target get
// different names.
std::atomic<unsigned> gWriteCount{0};

// cairo keeps the fonts it has looked up until the process ends; handing them back at exit
// keeps leak checkers quiet about memory that was never lost.
struct FontCacheRelease {
    ~FontCacheRelease() { cairo_debug_reset_static_data(); }
};
void keepFontCacheReleased() {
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
        if (target_.empty()) cannotCreate(target_);
        temporary_ = target_;
        // Beside the target, as in "a.pdf.writing-1", so the rename in commit() stays within one
        // directory.
        temporary_ += ".writing-" + std::to_string(++gWriteCount);
        out_.open(temporary_, std::ios::binary | std::ios::trunc);
        if (!out_) cannotCreate(target_);
    }
    ~PendingFile() {
        if (committed_) return;
        out_.close();
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
    // cairo holds this object's address as the closure, and a copy would remove the same temporary
    // file.
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // The cairo write callback: a failed write turns into a surface error.
    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        auto* self = static_cast<PendingFile*>(closure);
        self->out_.write(reinterpret_cast<const char*>(data), length);
        // A failed stream stays failed, so later writes and commit() report the error too.
        return self->out_ ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    }

    void commit() {
        // Closing flushes the last buffered bytes, so a full disk may show up no earlier than
        // here.
        out_.close();
        if (!out_) cannotCreate(target_);
        std::error_code error;
        std::filesystem::rename(temporary_, target_, error);
        if (error) cannotCreate(target_);
        // Set last: a throw above leaves the destructor to remove the temporary file.
        committed_ = true;
    }
    const std::string& target() const { return target_; }

private:
    std::string target_;
    std::filesystem::path temporary_;
    std::ofstream out_;
    bool committed_ = false;
};

// A font as drawn: resolved once, with its metrics and the glyphs of every character met.
struct DrawnFont {
    ui::Font font;
    // A counted reference that resolve() takes and Impl's destructor gives back; DrawnFont does
    // not release it itself.
    cairo_scaled_font_t* scaled = nullptr;
    double ascent = 0;
    double lineHeight = 0;
    double red = 0, green = 0, blue = 0;
    struct Glyph {
        unsigned long index = 0;
        double advance = 0;
        bool known = false;
    };
    std::array<Glyph, 256> latin{};
    std::unordered_map<char32_t, Glyph> others;
    // What this page shows in this font and needs no clip, drawn in one call at the page's end.
    std::vector<cairo_glyph_t> glyphs;
    // Runs in step with glyphs and clusters: one cluster per glyph, their byte counts adding up to
    // this string's length.
    std::string utf8;
    std::vector<cairo_text_cluster_t> clusters;
};

// Where one text stands: its memo's box, font and alignment.
struct Placement {
    double left, top, width, height;
    ui::Alignment alignment;
};

}  // namespace

struct PageDrawer::Impl {
    cairo_t* cr;
    // Held by pointer so that a DrawnFont keeps its address while the vector grows; memoFonts
    // points at them.
    std::vector<std::unique_ptr<DrawnFont>> fonts;
    // The font of each memo of the report drawn last, by the memo's number.
    const PreparedReport* report = nullptr;
    std::vector<DrawnFont*> memoFonts;
    PageRecord record;
    std::string buffer;
    // One line being laid out.
    std::vector<cairo_glyph_t> line;
    // Refilled for each line, so a sink must use or copy the line's buffers before it returns.
    std::string lineUtf8;
    std::vector<cairo_text_cluster_t> lineClusters;

    explicit Impl(cairo_t* context) : cr(context) {}
    ~Impl() {
        for (auto& font : fonts) cairo_scaled_font_destroy(font->scaled);
    }

    DrawnFont& resolve(const ui::Font& font) {
        for (auto& known : fonts)
            if (known->font == font) return *known;
        auto drawn = std::make_unique<DrawnFont>();
        drawn->font = font;
        // Choosing a font changes the context, so its state is saved and restored around it. The
        // scaled font depends on the scale in force, which the PageDrawer constructor has set to
        // millimetres; ascent, line height and advances are therefore in millimetres.
        cairo_save(cr);
        cairo_select_font_face(cr, drawingFamily(font.name).c_str(),
                               font.style.contains(ui::fsItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                               font.style.contains(ui::fsBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, std::abs(font.height) * kMillimetresPerPixel);
        // cairo lends this font; without a reference of our own it could vanish at the restore
        // below.
        drawn->scaled = cairo_scaled_font_reference(cairo_get_scaled_font(cr));
        cairo_restore(cr);
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(drawn->scaled, &fe);
        drawn->ascent = fe.ascent;
        drawn->lineHeight = fe.height;
        rtl::Color c = rtl::colorToRgb(font.color);
        // Red is the lowest byte: 0xFF8000 gives red 0, green 128 / 255 = 0.50 and blue 1.
        drawn->red = (c & 0xFF) / 255.0;
        drawn->green = ((c >> 8) & 0xFF) / 255.0;
        drawn->blue = ((c >> 16) & 0xFF) / 255.0;
        fonts.push_back(std::move(drawn));
        return *fonts.back();
    }

    static const DrawnFont::Glyph& glyph(DrawnFont& font, char32_t c) {
        DrawnFont::Glyph& g = c < 256 ? font.latin[c] : font.others[c];
        if (g.known) return g;
        std::string utf8;
        rtl::appendUtf8(utf8, c);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(font.scaled, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs,
                                             &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            count >= 1) {
            cairo_text_extents_t te;
            cairo_scaled_font_glyph_extents(font.scaled, glyphs, 1, &te);
            g.index = glyphs[0].index;
            g.advance = te.x_advance;
        }
        cairo_glyph_free(glyphs);
        // On failure index 0 and advance 0 remain and are remembered, so cairo is not asked again.
        g.known = true;
        return g;
    }

    // Lays out the lines of one text and hands each to `sink` with its glyphs (at x 0 on the
    // baseline), its place and whether it must be cut.
    template <class Sink>
    void layoutText(DrawnFont& font, const Placement& at, std::string_view text, Sink&& sink) {
        double baseline = at.top + font.ascent;
        // The margin absorbs rounding, so a line ending exactly at the memo's edge is kept.
        double bottom = at.top + at.height + 1e-6;
        std::size_t pos = 0;
        // The <= lets an empty part after a final line break pass once; pos then becomes size + 1
        // and ends the loop.
        for (int row = 0; pos <= text.size(); ++row) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            // The first line is laid out even in a memo too low for it. With lines of 4 mm in a
            // memo of 10, row 1 ends at 8 and stays, while row 2 would end at 12 and stops the
            // loop.
            if (row > 0 && at.top + (row + 1) * font.lineHeight > bottom) break;
            std::string_view part = text.substr(pos, end - pos);
            line.clear();
            lineUtf8.clear();
            lineClusters.clear();
            double advance = 0;
            for (std::size_t i = 0; i < part.size();) {
                char32_t c = rtl::nextChar(part, i);
                const DrawnFont::Glyph& g = glyph(font, c);
                line.push_back(cairo_glyph_t{g.index, advance, 0});
                std::size_t before = lineUtf8.size();
                rtl::appendUtf8(lineUtf8, c);
                lineClusters.push_back(cairo_text_cluster_t{static_cast<int>(lineUtf8.size() - before), 1});
                advance += g.advance;
            }
            if (!line.empty()) {
                // With left 10, width 30 and an advance of 36, right alignment starts at 4,
                // centring at 7 and left alignment at 10; the last two are cut.
                double x = at.left;
                if (at.alignment == ui::taRightJustify) x = at.left + at.width - advance;
                else if (at.alignment == ui::taCenter) x = at.left + (at.width - advance) / 2;
                // Right-aligned text runs past the left edge rather than lose its first digits.
                bool cut = at.alignment != ui::taRightJustify && advance > at.width + 1e-9;
                sink(part, x, baseline, advance, cut);
            }
            baseline += font.lineHeight;
            pos = end + 1;
        }
    }

    void show(DrawnFont& font, const std::vector<cairo_glyph_t>& glyphs, const std::string& utf8,
              const std::vector<cairo_text_cluster_t>& clusters) {
        cairo_set_scaled_font(cr, font.scaled);
        cairo_set_source_rgb(cr, font.red, font.green, font.blue);
        // Passing the text with the glyphs lets a PDF keep characters that can be searched and
        // copied.
        cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                               static_cast<int>(glyphs.size()), clusters.data(), static_cast<int>(clusters.size()),
                               cairo_text_cluster_flags_t{});
    }

    void drawText(DrawnFont& font, const Placement& at, std::string_view text, double pageHeight) {
        layoutText(font, at, text, [&](std::string_view, double x, double baseline, double, bool cut) {
            if (cut) {
                for (cairo_glyph_t& g : line) g.x += x, g.y = baseline;
                cairo_save(cr);
                // As tall as the page, so the clip cuts at the memo's sides and leaves tall
                // letters whole.
                cairo_rectangle(cr, at.left, 0, at.width, pageHeight);
                cairo_clip(cr);
                show(font, line, lineUtf8, lineClusters);
                cairo_restore(cr);
                return;
            }
            // Moved to its place on the page now, because finishPage shows the glyphs of many
            // texts in one call.
            for (const cairo_glyph_t& g : line) font.glyphs.push_back(cairo_glyph_t{g.index, g.x + x, baseline});
            font.utf8 += lineUtf8;
            font.clusters.insert(font.clusters.end(), lineClusters.begin(), lineClusters.end());
        });
    }

    void finishPage() {
        for (auto& font : fonts) {
            if (font->glyphs.empty()) continue;
            show(*font, font->glyphs, font->utf8, font->clusters);
            // Emptied for the next page, or this page's text would appear there again; the font
            // and its known glyphs stay.
            font->glyphs.clear();
            font->utf8.clear();
            font->clusters.clear();
        }
    }

    DrawnFont& fontOfMemo(const PreparedReport& of, std::uint32_t memo) {
        // Memo numbers mean something within one report, so another report, or a changed memo
        // count, starts the table afresh. The fonts already resolved are kept.
        if (report != &of || memoFonts.size() != of.memoCount()) {
            report = &of;
            memoFonts.assign(of.memoCount(), nullptr);
        }
        DrawnFont*& font = memoFonts[memo];
        if (!font) font = &resolve(of.memo(memo).font);
        return *font;
    }
};

PageDrawer::PageDrawer(cairo_t* cr, double unitsPerMillimetre) : impl_(std::make_unique<Impl>(cr)) {
    keepFontCacheReleased();
    cairo_save(cr);
    cairo_scale(cr, unitsPerMillimetre, unitsPerMillimetre);
}

PageDrawer::~PageDrawer() {
    cairo_t* cr = impl_->cr;
    // cr is copied out first, since it lives in the Impl reset here; the fonts go before the
    // context returns to the state the constructor saved.
    impl_.reset();
    cairo_restore(cr);
}

void PageDrawer::draw(const PreparedPage& page) {
    for (const PreparedText& item : page.items) {
        if (item.text.empty()) continue;
        impl_->drawText(impl_->resolve(item.font), Placement{item.left, item.top, item.width, item.height, item.alignment},
                        item.text, page.height);
    }
    impl_->finishPage();
}

void PageDrawer::draw(const PreparedReport& report, std::size_t pageIndex) {
    report.read(pageIndex, impl_->record, impl_->buffer);
    draw(report, impl_->record);
}

void PageDrawer::draw(const PreparedReport& report, const PageRecord& record) {
    Impl& d = *impl_;
    for (const TextRecord& text : record.texts) {
        const PreparedMemo& memo = report.memo(text.memo);
        d.drawText(d.fontOfMemo(report, text.memo), Placement{memo.left, text.top, memo.width, memo.height, memo.alignment},
                   text.text, record.height);
    }
    d.finishPage();
}

std::vector<DrawnLine> PageDrawer::layout(const PreparedPage& page) {
    std::vector<DrawnLine> out;
    for (const PreparedText& item : page.items) {
        if (item.text.empty()) continue;
        Placement at{item.left, item.top, item.width, item.height, item.alignment};
        // Uses the layout that drawing uses, so the lines reported match those drawn; the clip
        // edges are 0 when a line is not cut.
        impl_->layoutText(impl_->resolve(item.font), at, item.text,
                          [&](std::string_view part, double x, double baseline, double advance, bool cut) {
                              out.push_back(DrawnLine{std::string(part), x, baseline, advance, cut,
                                                      cut ? item.left : 0, cut ? item.left + item.width : 0});
                          });
    }
    return out;
}

void drawPage(cairo_t* cr, const PreparedPage& page, double unitsPerMillimetre) {
    PageDrawer(cr, unitsPerMillimetre).draw(page);
}

void drawPage(cairo_t* cr, const PreparedReport& report, std::size_t pageIndex, double unitsPerMillimetre) {
    PageDrawer(cr, unitsPerMillimetre).draw(report, pageIndex);
}

namespace {

// The surface's own error, or the write callback's, after everything was flushed.
void finish(cairo_surface_t* surface, PendingFile& file) {
    // Finishing makes cairo send what it still holds through the write callback, so the status is
    // read afterwards and commit() comes last.
    cairo_surface_finish(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) cannotCreate(file.target());
    file.commit();
}

}  // namespace

std::string drawingFamily(const std::string& fontName) {
    // The Liberation families have the character widths of these three fonts, so lines keep the
    // length they have in the originals.
    if (rtl::sameText(fontName, "Arial")) return "Liberation Sans";
    if (rtl::sameText(fontName, "Times New Roman")) return "Liberation Serif";
    if (rtl::sameText(fontName, "Courier New")) return "Liberation Mono";
    return fontName;
}

int pixelsFor(double millimetres, double dpi) {
    return static_cast<int>(std::lround(millimetres / 25.4 * dpi));
}

void writePdf(const PreparedReport& report, const std::string& fileName, const PdfMetadata& metadata) {
    // Declared before the surface so that it is destroyed after it: on an exception, cairo may
    // still write to the file while the surface is taken down.
    PendingFile file(fileName);
    PageRecord first;
    std::string buffer;
    if (!report.empty()) report.read(0, first, buffer);
    double firstWidth = report.empty() ? 210 : first.width;
    double firstHeight = report.empty() ? 297 : first.height;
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
    if (report.empty()) cairo_show_page(cr.get());
    {
        // One drawer for the whole document resolves each font and glyph once. Its block closes
        // before cr.reset(), as the destructor needs the context.
        PageDrawer drawer(cr.get(), kPointsPerMillimetre);
        PageRecord record;
        for (std::size_t i = 0; i < report.size(); ++i) {
            report.read(i, record, buffer);
            // cairo takes a page size before anything is drawn on that page, and pages may differ
            // in size.
            cairo_pdf_surface_set_size(surface.get(), record.width * kPointsPerMillimetre,
                                       record.height * kPointsPerMillimetre);
            drawer.draw(report, record);
            cairo_show_page(cr.get());
        }
    }
    cr.reset();
    finish(surface.get(), file);
}

void writePng(const PreparedPage& page, const std::string& fileName, double dpi) {
    if (!(dpi >= 1 && dpi <= 1200))
        throw rtl::ERangeError("Resolution " + std::to_string(static_cast<int>(dpi)) +
                               " is out of range (1 to 1200)");
    int width = std::max(1, pixelsFor(page.width, dpi));
    int height = std::max(1, pixelsFor(page.height, dpi));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw rtl::EOutOfResources("Cannot make a picture of " + std::to_string(width) + " x " +
                                   std::to_string(height) + " pixels");
    {
        Context cr(cairo_create(surface.get()));
        // A new picture starts out black, so the paper is painted white first.
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        drawPage(cr.get(), page, dpi / 25.4);
    }
    // Opened after the drawing, so a picture that cannot be made leaves no file behind.
    PendingFile file(fileName);
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png_stream(surface.get(), &PendingFile::write, &file) != CAIRO_STATUS_SUCCESS)
        cannotCreate(fileName);
    file.commit();
}

}  // namespace report
