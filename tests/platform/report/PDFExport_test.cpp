/*
 * Exports prepared pay slips to PDF and PNG and checks the files themselves rather than what the
 * exporter says of them. `prepared` builds a module whose report already holds one page for each
 * of three employees. The tests then export through the preview form or the exporter component,
 * into a temporary folder of their own. PDFs are read back with the command-line tools pdfinfo and
 * pdftotext, which must be installed, and PNGs by decoding their first bytes. The last test covers
 * targets that cannot be written.
 */
#include "report/PDFExport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "Output_support.h"
#include "ReportModule_support.h"
#include "report/Render.h"
#include "rtl/Exceptions.h"
#include "ui/Dialogs.h"

namespace {

namespace fs = std::filesystem;
using reporttest::TDtmSlip;

using reporttest::run;
using reporttest::TempDir;

// The value of a "Key:   value" line of pdfinfo.
std::string infoValue(const std::string& info, const std::string& key) {
    // The newline ties the key to the start of a line, so a line that merely contains the key
    // further on does not match. The first line has no newline before it, hence the second search:
    // `rfind` with position 0 can match only at the very start of the text.
    auto at = info.find("\n" + key + ":");
    if (at == std::string::npos) at = info.rfind(key + ":", 0);
    else ++at;
    if (at == std::string::npos) return "<none>";
    // Skips the key, its colon and the padding spaces: for "Pages:   3" the search starts 6
    // characters in and stops at the "3".
    auto start = info.find_first_not_of(' ', at + key.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

// The pages are prepared before the module is handed over, so callers can build a preview on its
// report at once, without `ShowReport`.
std::unique_ptr<TDtmSlip, ui::detail::RootDeleter> prepared() {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    module->report().PrepareReport(true);
    return module;
}

TEST(PDFExport, writesOnePagePerPreparedPageWithTheAuthorAndSubject) {
    TempDir dir;
    auto module = prepared();
    std::string pdf = dir.file("boleta.pdf");
    ui::RecordingDialogs dialogs;
    // The answer has to be in place before `ShowReport`, which runs the preview modally and
    // returns only once the answer has closed the form.
    dialogs.answerModal([&](ui::Form& form) {
        dynamic_cast<report::TfrxPreviewForm&>(form).exportToPdf(pdf);
        form.Close();
    });
    module->report().ShowReport(true);

    std::string info = run("pdfinfo '" + pdf + "'");
    EXPECT_EQ(infoValue(info, "Pages"), "3");
    EXPECT_EQ(infoValue(info, "Author"), "FastReport");
    EXPECT_EQ(infoValue(info, "Subject"), "FastReport PDF export");
    EXPECT_EQ(infoValue(info, "Page size"), "595.276 x 841.89 pts (A4)");
    std::string text = run("pdftotext -f 1 -l 1 -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Boleta E001"), std::string::npos) << text;
    EXPECT_NE(text.find("E001 - ANA"), std::string::npos) << text;
    EXPECT_NE(text.find("S/. 1,234.50"), std::string::npos) << text;
    std::string third = run("pdftotext -f 3 -l 3 '" + pdf + "' -");
    EXPECT_NE(third.find("E003 - Begoña"), std::string::npos) << third;
    EXPECT_EQ(fs::directory_iterator(dir.path)->path(), fs::path(pdf));  // no temporary file left
}

TEST(PDFExport, pngOfOnePageTakesItsSizeFromTheResolution) {
    TempDir dir;
    auto module = prepared();
    report::TfrxPreviewForm preview(module->report());
    struct Case {
        double dpi;
        int width, height;
    };
    // The sizes are A4, 210 x 297 mm, rounded to whole pixels: at 96 dpi 210 / 25.4 * 96 = 793.7
    // gives 794 and 297 / 25.4 * 96 = 1122.5 gives 1123.
    for (const Case& c : {Case{96, 794, 1123}, Case{150, 1240, 1754}}) {
        std::string png = dir.file("page" + std::to_string(int(c.dpi)) + ".png");
        preview.exportPageToPng(2, png, c.dpi);
        std::ifstream in(png, std::ios::binary);
        // 24 bytes reach just far enough: an 8-byte signature, the 4-byte length and 4-byte name
        // of the first chunk, then width at 16 and height at 20, both big-endian.
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        ASSERT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
        auto be32 = [&](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
        };
        EXPECT_EQ(be32(16), c.width);
        EXPECT_EQ(be32(20), c.height);
    }
    // Pages count from 1 and the report has three, so 4 is the first number past the end.
    EXPECT_THROW(preview.exportPageToPng(4, dir.file("x.png")), rtl::ERangeError);
}

TEST(PDFExport, aFileThatCannotBeWrittenRaisesWithItsNameAndLeavesNothing) {
    TempDir dir;
    auto module = prepared();
    std::ofstream(dir.file("plain")) << "x";
    // Two ways for the parent to fail: a folder that does not exist, and an ordinary file standing
    // where a folder is needed.
    const std::string targets[] = {dir.file("missing/boleta.pdf"), dir.file("plain/boleta.pdf")};
    auto& exporter = module->get<report::TfrxPDFExport>("frxPDFExport1");
    report::TfrxPreviewForm preview(module->report());
    for (const std::string& target : targets) {
        try {
            exporter.exportReport(module->report(), target);
            ADD_FAILURE() << target;
        } catch (const rtl::EFCreateError& e) {
            EXPECT_EQ(e.message(), "Cannot create file \"" + target + "\"");
        }
        try {
            preview.exportPageToPng(1, target + ".png");
            ADD_FAILURE() << target;
        } catch (const rtl::EFCreateError& e) {
            EXPECT_EQ(e.message(), "Cannot create file \"" + target + ".png\"");
        }
    }
    // A folder in the target's place: the file is written whole beside it, then cannot take
    // its place, and nothing is left behind.
    fs::create_directory(dir.file("folder.pdf"));
    EXPECT_THROW(exporter.exportReport(module->report(), dir.file("folder.pdf")), rtl::EFCreateError);
    int entries = 0;
    for (auto it = fs::directory_iterator(dir.path); it != fs::directory_iterator(); ++it) ++entries;
    EXPECT_EQ(entries, 2);  // "plain" and "folder.pdf"
}

}  // namespace
