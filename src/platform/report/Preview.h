#pragma once
// The preview window of a report: the prepared pages, the page shown, the zoom and the
// commands of its buttons. It is the model of the window; with a native backend the window on
// the screen is its peer, which draws the page shown (only that page, when it is shown) and
// turns the buttons into these commands. Headless, the host or a test plays the user through
// the dialog service and calls the commands.

#include <optional>
#include <string>

#include "report/PreparedPage.h"
#include "ui/Forms.h"

typedef struct _cairo cairo_t;

namespace report {

class TfrxReport;

// How big the page is drawn: the whole page in the view, the page's width across the view, or
// the page at its own size on the screen times the zoom factor (1: 100 %).
enum class PreviewZoom { WholePage, PageWidth, Factor };

// The preview's buttons. FindNext goes with Find; FullScreen is the Tools button's own.
enum class PreviewCommand {
    First, Prior, Next, Last, Zoom, Print, Export, ExportQuick, Find, FindNext, Save, Load, Outline,
    PageSetup, Edit, FullScreen
};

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

    // The page shown, 1 to pageCount (0 for a report without pages). Moving there clamps the
    // number into the pages there are.
    int pageNo() const;
    void setPageNo(int pageNo);
    void First() { setPageNo(1); }
    void Prior() { setPageNo(pageNo() - 1); }
    void Next() { setPageNo(pageNo() + 1); }
    void Last() { setPageNo(pageCount()); }
    // "Página 3 de 10".
    std::string pageNumberText() const;
    // Whether the button is offered (the report's preview buttons) and can act now (First and
    // Prior not on the first page, Next and Last not on the last one).
    bool offers(PreviewCommand command) const;
    bool canRun(PreviewCommand command) const;

    PreviewZoom zoomMode() const { return zoomMode_; }
    void setZoomMode(PreviewZoom mode);
    // The factor of the Factor mode; it starts as the report's preview zoom. Setting it picks
    // that mode. A factor out of 0.1 to 10 raises rtl::ERangeError.
    double zoomFactor() const { return zoomFactor_; }
    void setZoomFactor(double factor);
    // The scale, in pixels per millimetre, of the page shown in a view of that many pixels
    // on a screen of `dpi` pixels per inch; the page keeps a margin of kViewMargin pixels.
    double pixelsPerMillimetre(int viewWidth, int viewHeight, double dpi = 96) const;
    static constexpr int kViewMargin = 10;

    // Draws a page onto `cr` at the scale (see report::drawPage); counts the pages drawn, so
    // that it shows that only pages on the screen are drawn.
    void drawPage(cairo_t* cr, int pageNo, double pixelsPerMillimetre);
    int pagesDrawn() const { return pagesDrawn_; }

    // Every prepared page as a PDF document, with the settings of the root's PDF export
    // component (or the export's defaults without one).
    void exportToPdf(const std::string& fileName);
    // One page (1-based) as a PNG picture at `dpi` pixels per inch.
    void exportPageToPng(int pageNo, const std::string& fileName, double dpi = 96);
    // Prints the pages into that PDF document; without a file name nothing is printed.
    // Counts the print commands.
    void print(const std::string& fileName = {});
    int printCount() const { return printCount_; }
    // Sends the pages, as the PDF export writes them, to a print queue of the system as one
    // job named after the caption; returns the job's number. A queue that refuses them raises
    // os::EPrintError.
    int printTo(const std::string& queue);

    // The Print button: the print dialog with the system's queues, starting on the report's
    // printer when it is one of them, else on the system's default; then the job. A cancelled
    // dialog, a service without queues and a failed job each get a message box, and nothing
    // else changes.
    void Print();
    // The Export button: the save dialog for a PDF file, then the export; a failed export gets
    // a message box.
    void Export();

    // The Export quick button: the same as Export.
    void ExportQuick() { Export(); }

    // The Find button: asks for a text and shows the page of its first match, from the first
    // text of the page shown on, without regard to case (accented letters included). FindNext
    // goes on after the match shown, to the last page. No match gets a message box and the page
    // stays. Returns whether a match was found.
    bool Find();
    bool FindNext();
    // The same without a dialog: the text that is searched and the match found (page 1-based,
    // text's index on the page).
    bool find(const std::string& text);
    const std::string& findText() const { return findText_; }
    struct Match {
        int page = 0;
        std::size_t item = 0;
        std::size_t at = 0;  // the byte offset of the match in the text
    };
    const std::optional<Match>& match() const { return match_; }

    // The Save button: the save dialog for a file of prepared pages, then the file, written
    // whole or not at all; a failure gets a message box.
    void Save();
    // The Load button: the open dialog, then the pages of that file take the place of the
    // prepared ones and the first is shown. A file that is not a saved report, or is damaged,
    // gets a message box and changes nothing.
    void Load();
    void saveToFile(const std::string& fileName) const;
    void loadFromFile(const std::string& fileName);

    // The Outline button shows or hides the outline pane; the report has no outline, so the
    // pane is empty.
    bool outlineVisible() const { return outlineVisible_; }
    void setOutlineVisible(bool visible);
    void Outline() { setOutlineVisible(!outlineVisible_); }

    // The Page setup button: the paper of the report's first page, shown in a message box;
    // the paper is the template's and cannot be changed here.
    std::string pageSetupText() const;
    void PageSetup();

    // The window fills the screen (the Tools button's full-screen item).
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool fullScreen);

    // Closes the preview; ShowReport then returns.
    void close() { Close(); }

private:
    // Finds from the match position on; see Find.
    bool findFrom(int page, std::size_t item, std::size_t at);
    // The page's index in the prepared report; see page() for the error.
    std::size_t indexOf(int pageNo) const;
    void message(const std::string& text, int icon);
    // The peer, if there is one, shows the new page or zoom.
    void pageChanged();
    void zoomChanged();

    TfrxReport& report_;
    int pageNo_ = 1;
    PreviewZoom zoomMode_ = PreviewZoom::Factor;
    double zoomFactor_ = 1;
    int printCount_ = 0;
    int pagesDrawn_ = 0;
    std::string findText_;
    std::optional<Match> match_;
    bool outlineVisible_ = false;
    bool fullScreen_ = false;
};

}  // namespace report
