#pragma once
// The preview window of a report. It draws nothing here: the host or a test plays the user
// through the dialog service and calls its commands.

#include <string>

#include "report/PreparedPage.h"
#include "ui/Forms.h"

namespace report {

class TfrxReport;

class TfrxPreviewForm : public ui::Form {
public:
    NM_COMPONENT_CLASS(TfrxPreviewForm)
    // The report outlives its preview: it owns the form and frees it when it closes.
    explicit TfrxPreviewForm(TfrxReport& report);

    TfrxReport& report() const { return report_; }
    int pageCount() const;
    // A copy of the page, read back from the prepared report. Out of 1 to pageCount:
    // rtl::ERangeError "Page N does not exist".
    PreparedPage page(int pageNo) const;

    // Every prepared page as a PDF document, with the settings of the root's PDF export
    // component (or the export's defaults without one).
    void exportToPdf(const std::string& fileName);
    // One page (1-based) as a PNG picture at `dpi` pixels per inch.
    void exportPageToPng(int pageNo, const std::string& fileName, double dpi = 96);
    // No printer is reached on this platform: with a file name the pages are printed into
    // that PDF document, without one nothing is printed. Counts the print commands.
    void print(const std::string& fileName = {});
    int printCount() const { return printCount_; }
    // Closes the preview; ShowReport then returns.
    void close() { Close(); }

private:
    TfrxReport& report_;
    int printCount_ = 0;
};

}  // namespace report
