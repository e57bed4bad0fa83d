/*
 * Collects the export settings of a report definition and hands prepared pages to writePdf.
 * readProperty fills the settings, so it has to run before an export that is to use them.
 * exportReport fetches the report's pages and goes through exportPages, which picks the file name
 * and passes five of the text settings on as metadata.
 */
#include "report/PDFExport.h"

#include "report/Render.h"
#include "report/Report.h"
#include "ui/Reader.h"

namespace report {
namespace {
const ui::ClassRegistrar<TfrxPDFExport> kPDFExport("TfrxPDFExport");
}  // namespace

void TfrxPDFExport::exportPages(const PreparedReport& pages, const std::string& fileName) const {
    PdfMetadata metadata{settings.title, settings.author, settings.subject, settings.keywords,
                         settings.creator};
    // A name from the caller wins for this call only; the stored setting stays as it is.
    writePdf(pages, fileName.empty() ? settings.fileName : fileName, metadata);
}

void TfrxPDFExport::exportReport(const TfrxReport& report, const std::string& fileName) const {
    exportPages(report.preparedPages(), fileName);
}

bool TfrxPDFExport::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    PdfSettings& s = settings;
    // Each row pairs a property name with the field it sets, so another flag needs just a row. The
    // pointers lead into this object's settings, so the table is built on each call.
    const std::pair<std::string_view, bool*> flags[] = {
        {"UseFileCache", &s.useFileCache},   {"ShowProgress", &s.showProgress},
        {"OverwritePrompt", &s.overwritePrompt}, {"DataOnly", &s.dataOnly},
        {"PrintOptimized", &s.printOptimized}, {"Outline", &s.outline},
        {"Background", &s.background},       {"HTMLTags", &s.htmlTags},
        {"Transparency", &s.transparency},   {"HideToolbar", &s.hideToolbar},
        {"HideMenubar", &s.hideMenubar},     {"HideWindowUI", &s.hideWindowUI},
        {"FitWindow", &s.fitWindow},         {"CenterWindow", &s.centerWindow},
        {"PrintScaling", &s.printScaling},   {"PdfA", &s.pdfA},
    };
    for (const auto& [flag, target] : flags) {
        if (name == flag) {
            *target = v.asBool();
            return true;
        }
    }
    const std::pair<std::string_view, std::string*> texts[] = {
        {"Author", &s.author},     {"Subject", &s.subject},
        {"Title", &s.title},       {"Keywords", &s.keywords},
        {"Creator", &s.creator},   {"OwnerPassword", &s.ownerPassword},
        {"UserPassword", &s.userPassword}, {"FileName", &s.fileName},
    };
    for (const auto& [key, target] : texts) {
        if (name == key) {
            *target = v.asString();
            return true;
        }
    }
    // These two need their own conversions. A name that matches nothing here goes to the base
    // class, whose answer is returned unchanged.
    if (name == "Quality") s.quality = ui::readInt(v);
    else if (name == "ProtectionFlags") s.protectionFlags = ui::readSet<PdfProtection>(v);
    else return ui::Component::readProperty(name, v, reader);
    return true;
}

}  // namespace report
