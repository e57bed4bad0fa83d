#pragma once
// The report component: a template of pages, bands and memos (see ReportObjects.h), the
// datasets it reads, its variables and the events through which its owner answers them.
//
// Preparing walks each page's master band over its dataset from the first record to the
// last (every move fires the dataset's own events), starting a page with its page header,
// a new page for every record when the band says StartNewPage, and printing the master band
// and its chain of child bands one below the other. A memo's text is worked out when its band
// prints: literals as they stand, [name] through OnGetValue, [Dataset."FIELD"] through the
// report dataset of that user name.
//
// Definition of the component itself:
//
//   object frxSlip: TfrxReport
//     Version = '5.6.1'
//     OnGetValue = frxSlipGetValue
//     OnPreview = frxSlipPreview
//     PreviewOptions.AllowEdit = False
//     PreviewOptions.Buttons = [pbPrint, pbExport, pbZoom]
//     PreviewOptions.Zoom = 1.0
//     PrintOptions.Printer = 'Por defecto'
//     DataSets = <
//       item
//         DataSet = frxDBQryNmContr
//       end>
//     Variables = <
//       item
//         Name = ' Globales'
//       end
//       item
//         Name = 'gStCodUsua'
//         Value = Null
//       end>
//     object Page1: TfrxReportPage
//       ...
//   end
//
// A variable whose name begins with a blank is a category heading for the ones after it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report/DBDataset.h"
#include "report/PreparedPage.h"
#include "report/Preview.h"
#include "report/ReportObjects.h"
#include "rtl/Exceptions.h"
#include "rtl/Variant.h"
#include "ui/Component.h"
#include "ui/Types.h"

namespace report {

class TfrxPDFExport;

// A template that cannot be printed: an expression that does not parse, a variable that
// nobody answers, a band without its dataset.
class EReportError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

enum PreviewButton {
    pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools,
    pbEdit, pbNavigator, pbExportQuick, pbNoClose, pbNoFullScreen, pbNoEmail
};
using PreviewButtons = ui::Set<PreviewButton>;

struct PreviewOptions {
    bool allowEdit = true;
    double zoom = 1.0;
    PreviewButtons buttons{pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline,
                           pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick};
};

struct PrintOptions {
    std::string printer = "Default";
    int copies = 1;
};

struct ReportVariable {
    std::string name;
    std::string category;  // the heading above it; empty before any heading
    rtl::Variant value;    // what the value event starts from
    bool isCategory() const { return !name.empty() && name.front() == ' '; }
};

class TfrxReport : public ui::Component {
public:
    NM_COMPONENT_CLASS(TfrxReport)
    using GetValueEvent = std::function<void(const std::string& VarName, rtl::Variant& Value)>;

    TfrxReport();
    ~TfrxReport() override;

    // Asked for the value of a variable each time a memo that shows it prints. Value comes in
    // as the variable's declared value (Empty for a name that is not declared); the handler
    // may replace it. Empty and Null print as nothing.
    GetValueEvent OnGetValue;
    // Raised by ShowReport once the preview form exists, with the report as sender.
    ui::NotifyEvent OnPreview;

    std::string version;
    PreviewOptions previewOptions;
    PrintOptions printOptions;
    std::string scriptLanguage;
    std::vector<std::string> scriptText;

    // The report datasets, in the order of the definition; null where one went away.
    std::vector<TfrxDBDataset*> dataSets() const;
    void addDataSet(TfrxDBDataset* dataSet);
    // The report dataset of that user name (a-z compared without case), or null.
    TfrxDBDataset* findDataSet(std::string_view userName) const;

    std::vector<ReportVariable>& variables() { return variables_; }
    const std::vector<ReportVariable>& variables() const { return variables_; }
    // The declared variable (not a heading) of that exact name, or null.
    const ReportVariable* findVariable(std::string_view name) const;

    // The template's pages, in order.
    std::vector<TfrxReportPage*> pages() const;

    // Prepares the pages. With clearLast the pages of an earlier preparation go first;
    // without it the new pages follow them. Returns whether any page was made. The screen
    // shows the hourglass meanwhile. Errors of the engine (EReportError), of the datasets
    // and of the value event go on to the caller; the pages prepared before stay.
    bool PrepareReport(bool clearLast = true);
    // Prepares, then opens the preview form modally through the dialog service: OnPreview
    // runs once the form exists, between the application's modal-begin and modal-end events
    // the dialog service plays the user, and the form is freed when it closes.
    void ShowReport(bool clearLast = true);
    // The open preview form (owned by the report), or null when none is open.
    TfrxPreviewForm* preview() const { return preview_.get(); }
    const PreparedReport& preparedPages() const { return prepared_; }
    // Puts pages prepared elsewhere (a saved report read back) in place of the prepared ones.
    void setPreparedPages(PreparedReport pages) { prepared_ = std::move(pages); }

    // The PDF export of the same root that the preview's export uses, or null.
    TfrxPDFExport* findPdfExport() const;

    // The text a memo shows now, as preparing works it out.
    std::string memoText(const TfrxMemoView& memo);

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;
    // Finds each band's child by name; a missing one raises rtl::EReadError.
    void loaded() override;

private:
    class Engine;
    class MemoExpression;
    std::string formatted(const TfrxMemoView& memo, const rtl::Variant& value, const std::string& text);

    std::vector<ui::Ref<TfrxDBDataset>> dataSets_;
    std::vector<ReportVariable> variables_;
    PreparedReport prepared_;
    ui::Ref<TfrxPreviewForm> preview_;
};

}  // namespace report

namespace ui {
template <>
struct EnumNames<report::PreviewButton> {
    static constexpr std::string_view names[] = {
        "pbPrint", "pbLoad", "pbSave", "pbExport", "pbZoom", "pbFind", "pbOutline", "pbPageSetup",
        "pbTools", "pbEdit", "pbNavigator", "pbExportQuick", "pbNoClose", "pbNoFullScreen",
        "pbNoEmail"};
};
}  // namespace ui
