#pragma once
// The PDF export of prepared reports. Most settings are kept for the definitions only: the
// document always holds the pages as drawn text, and its author, subject, title, keywords and
// creator go into the document's information.

#include <string>
#include <vector>

#include "report/PreparedPage.h"
#include "ui/Component.h"
#include "ui/Types.h"

namespace report {

class TfrxReport;

enum PdfProtection { ePrint, eModify, eCopy, eAnnot };
using PdfProtections = ui::Set<PdfProtection>;

struct PdfSettings {
    bool useFileCache = true;
    bool showProgress = true;
    bool overwritePrompt = false;
    bool dataOnly = false;
    bool printOptimized = false;
    bool outline = false;
    bool background = false;
    bool htmlTags = true;
    int quality = 95;
    bool transparency = false;
    std::string author = "FastReport";
    std::string subject = "FastReport PDF export";
    std::string title;
    std::string keywords;
    std::string creator;
    PdfProtections protectionFlags{ePrint, eModify, eCopy, eAnnot};
    std::string ownerPassword;
    std::string userPassword;
    bool hideToolbar = false;
    bool hideMenubar = false;
    bool hideWindowUI = false;
    bool fitWindow = false;
    bool centerWindow = false;
    bool printScaling = false;
    bool pdfA = false;
    std::string fileName;
};

class TfrxPDFExport : public ui::Component {
public:
    NM_COMPONENT_CLASS(TfrxPDFExport)
    PdfSettings settings;

    // Writes the pages to `fileName` (empty: the FileName setting). A file that cannot be
    // written raises rtl::EFCreateError "Cannot create file "<path>"" and leaves no file.
    void exportPages(const PreparedReport& pages, const std::string& fileName = {}) const;
    // The report's prepared pages, the same way.
    void exportReport(const TfrxReport& report, const std::string& fileName = {}) const;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;
};

}  // namespace report

namespace ui {
template <>
struct EnumNames<report::PdfProtection> {
    static constexpr std::string_view names[] = {"ePrint", "eModify", "eCopy", "eAnnot"};
};
}  // namespace ui
