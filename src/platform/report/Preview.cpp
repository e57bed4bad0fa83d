/*
 * Carries out the commands of the preview on the prepared pages that the report holds. Callers
 * number pages from 1; indexOf turns that into the store's index or throws. The plain methods
 * (printTo, exportToPdf, saveToFile, loadFromFile) do the work and let exceptions out, while the
 * button methods (Print, Export, Save, Load) put a dialog before them and turn failures into
 * message boxes. Changes of page, zoom, outline or full screen go into the fields first and then
 * to the peer through notifyPeer.
 */
#include "report/Preview.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

#include "os/Printing.h"
#include "report/PDFExport.h"
#include "report/Render.h"
#include "report/Report.h"
#include "report/ReportObjects.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "ui/Dialogs.h"

namespace report {
namespace {

namespace fs = std::filesystem;

// The document of a print job, removed once the job has it.
class JobDocument {
public:
    JobDocument() {
        std::random_device random;
        path_ = fs::temp_directory_path() /
                ("nm-print-" + std::to_string(random()) + std::to_string(random()) + ".pdf");
    }
    // The error_code form of remove does not throw on a file error, and a document that was not
    // written counts as no error.
    ~JobDocument() {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    JobDocument(const JobDocument&) = delete;
    JobDocument& operator=(const JobDocument&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The text with its capitals in lower case: a-z and the Latin-1 letters (Á, Ñ...), whose
// lower case takes as many bytes, so that offsets agree with the text's.
std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = rtl::nextChar(text, at);
        // Capitals lie 0x20 below their small letters: A (0x41) becomes a (0x61), and Á (0xC1)
        // becomes á (0xE1), two bytes of UTF-8 before and after. 0xD7 sits among the capitals but
        // is the sign ×, which has no lower case.
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
        rtl::appendUtf8(out, c);
    }
    return out;
}

// "10", "12,5": millimetres as a Spanish reader writes them.
std::string millimetres(double value) {
    // std::to_string writes six decimals, so 12.5 passes through "12.500000" and "12.5" to "12,5".
    // With 10 the trimming stops at the point, leaving "10." and then "10", so the zeros of the
    // whole number survive.
    std::string text = std::to_string(std::round(value * 100) / 100);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// A file dialog for the preview's own files.
void setUpReportFile(ui::TSaveDialog& dialog, std::string title, const std::string& name) {
    dialog.setTitle(std::move(title));
    dialog.setFilter("Informe preparado|*.nmp");
    dialog.setDefaultExt("nmp");
    dialog.setFileName(name);
}

}  // namespace

// A zoom option of zero or less falls back to 1, since the factor becomes a scale. At 96 pixels
// per inch an A4 page is 794 pixels wide and needs 814 with both margins, which fits in 900.
TfrxPreviewForm::TfrxPreviewForm(TfrxReport& report)
    : report_(report), zoomFactor_(report.previewOptions.zoom > 0 ? report.previewOptions.zoom : 1) {
    // Wide enough for an A4 page at 100 %, in the middle of the screen.
    SetBounds(0, 0, 900, 760);
    setPosition(ui::poScreenCenter);
}

int TfrxPreviewForm::pageCount() const {
    return static_cast<int>(report_.preparedPages().size());
}

std::size_t TfrxPreviewForm::indexOf(int pageNo) const {
    if (pageNo < 1 || pageNo > pageCount())
        throw rtl::ERangeError("Page " + std::to_string(pageNo) + " does not exist");
    return static_cast<std::size_t>(pageNo - 1);
}

PreparedPage TfrxPreviewForm::page(int pageNo) const {
    return report_.preparedPages()[indexOf(pageNo)];
}

// The stored pageNo_ may be stale, so read the page through here. The zero test comes first
// because std::clamp needs its lower bound not above the upper one.
int TfrxPreviewForm::pageNo() const {
    // The pages may have been prepared again since the page was chosen.
    return pageCount() == 0 ? 0 : std::clamp(pageNo_, 1, pageCount());
}

void TfrxPreviewForm::setPageNo(int pageNo) {
    // Compares the clamped numbers, so Next on page 10 of 10 asks for 11, stays on 10 and sends
    // the peer nothing.
    const int before = this->pageNo();
    pageNo_ = std::clamp(pageNo, 1, std::max(1, pageCount()));
    if (this->pageNo() != before) pageChanged();
}

std::string TfrxPreviewForm::pageNumberText() const {
    return "Página " + std::to_string(pageNo()) + " de " + std::to_string(pageCount());
}

bool TfrxPreviewForm::offers(PreviewCommand command) const {
    const PreviewButtons buttons = report_.previewOptions.buttons;
    switch (command) {
    case PreviewCommand::First:
    case PreviewCommand::Prior:
    case PreviewCommand::Next:
    case PreviewCommand::Last: return buttons.contains(pbNavigator);
    case PreviewCommand::Zoom: return buttons.contains(pbZoom);
    case PreviewCommand::Print: return buttons.contains(pbPrint);
    case PreviewCommand::Export: return buttons.contains(pbExport);
    case PreviewCommand::ExportQuick: return buttons.contains(pbExportQuick);
    case PreviewCommand::Find:
    case PreviewCommand::FindNext: return buttons.contains(pbFind);
    case PreviewCommand::Save: return buttons.contains(pbSave);
    case PreviewCommand::Load: return buttons.contains(pbLoad);
    case PreviewCommand::Outline: return buttons.contains(pbOutline);
    case PreviewCommand::PageSetup: return buttons.contains(pbPageSetup);
    case PreviewCommand::Edit: return buttons.contains(pbEdit);
    case PreviewCommand::FullScreen: return buttons.contains(pbTools) && !buttons.contains(pbNoFullScreen);
    }
    return false;
}

bool TfrxPreviewForm::canRun(PreviewCommand command) const {
    if (!offers(command)) return false;
    switch (command) {
    case PreviewCommand::First:
    // In an empty report both pageNo() and pageCount() are 0, so 0 > 1 here and 0 < 0 below turn
    // off the four navigation commands.
    case PreviewCommand::Prior: return pageNo() > 1;
    case PreviewCommand::Next:
    case PreviewCommand::Last: return pageNo() < pageCount();
    case PreviewCommand::Print:
    case PreviewCommand::Export:
    case PreviewCommand::ExportQuick:
    case PreviewCommand::Find:
    case PreviewCommand::Save: return pageCount() > 0;
    case PreviewCommand::FindNext: return pageCount() > 0 && !findText_.empty();
    // There is no page editor; the button only shows that editing is not allowed.
    case PreviewCommand::Edit: return false;
    case PreviewCommand::Zoom:
    case PreviewCommand::Load:
    case PreviewCommand::Outline:
    case PreviewCommand::PageSetup:
    case PreviewCommand::FullScreen: return true;
    }
    return false;
}

void TfrxPreviewForm::setZoomMode(PreviewZoom mode) {
    if (mode == zoomMode_) return;
    zoomMode_ = mode;
    zoomChanged();
}

void TfrxPreviewForm::setZoomFactor(double factor) {
    if (!(factor >= 0.1 && factor <= 10))
        throw rtl::ERangeError("Zoom " + std::to_string(static_cast<int>(factor * 100)) +
                               " % is out of range (10 to 1000 %)");
    // Taken before the fields change. Going from WholePage to Factor with an unchanged number
    // still counts as a change, because the scale drawn may differ.
    const bool same = zoomMode_ == PreviewZoom::Factor && factor == zoomFactor_;
    zoomMode_ = PreviewZoom::Factor;
    zoomFactor_ = factor;
    if (!same) zoomChanged();
}

double TfrxPreviewForm::pixelsPerMillimetre(int viewWidth, int viewHeight, double dpi) const {
    const double natural = zoomFactor_ * dpi / 25.4;
    if (zoomMode_ == PreviewZoom::Factor) return natural;
    const PreparedPage blank;
    // page() returns a copy, which the reference keeps alive to the end of the method. Without
    // pages the A4 size of a default PreparedPage stands in.
    const PreparedPage& shown = pageCount() > 0 ? page(pageNo()) : blank;
    // The floor of 1 pixel keeps the scale above zero in a view smaller than its margins. For A4
    // in 900 by 760 pixels, the width gives 880 / 210 = 4.19 and the height 740 / 297 = 2.49;
    // WholePage takes the smaller.
    const double across = std::max(1, viewWidth - 2 * kViewMargin) / shown.width;
    if (zoomMode_ == PreviewZoom::PageWidth) return across;
    return std::min(across, std::max(1, viewHeight - 2 * kViewMargin) / shown.height);
}

void TfrxPreviewForm::drawPage(cairo_t* cr, int pageNo, double pixelsPerMillimetre) {
    // The qualified name reaches the namespace's function, since plain drawPage would find this
    // member. An exception, such as the one for a bad page number, leaves the count as it was.
    report::drawPage(cr, report_.preparedPages(), indexOf(pageNo), pixelsPerMillimetre);
    ++pagesDrawn_;
}

void TfrxPreviewForm::exportToPdf(const std::string& fileName) {
    if (TfrxPDFExport* exporter = report_.findPdfExport()) {
        exporter->exportPages(report_.preparedPages(), fileName);
    } else {
        TfrxPDFExport defaults;
        defaults.exportPages(report_.preparedPages(), fileName);
    }
}

void TfrxPreviewForm::exportPageToPng(int pageNo, const std::string& fileName, double dpi) {
    writePng(page(pageNo), fileName, dpi);
}

void TfrxPreviewForm::print(const std::string& fileName) {
    // Counted before writing, so the command counts even without a file name or when the write
    // fails; printTo counts after the queue took the job.
    ++printCount_;
    if (!fileName.empty()) writePdf(report_.preparedPages(), fileName, PdfMetadata{report_.name(), {}, {}, {}, {}});
}

int TfrxPreviewForm::printTo(const std::string& queue) {
    // Lives until the method returns, so the file exists while os::printPdf runs and is removed on
    // an exception as well.
    JobDocument document;
    exportToPdf(document.path().string());
    const int job = os::printPdf(queue, document.path(), caption().empty() ? report_.name() : caption());
    ++printCount_;
    return job;
}

void TfrxPreviewForm::message(const std::string& text, int icon) {
    ui::MessageBox(text, caption(), ui::MB_OK | icon);
}

void TfrxPreviewForm::Print() {
    std::vector<os::PrintQueue> queues;
    try {
        queues = os::printQueues();
    } catch (const os::EPrintError& e) {
        message(e.message(), ui::MB_ICONSTOP);
        return;
    }
    if (queues.empty()) {
        message("No hay ninguna impresora instalada.", ui::MB_ICONWARNING);
        return;
    }
    ui::TPrintDialog dialog;
    std::vector<std::string> names;
    std::string start;
    for (const os::PrintQueue& queue : queues) {
        names.push_back(queue.name);
        if (queue.name == report_.printOptions.printer) start = queue.name;
    }
    // Takes effect when the report's printer is not among the queues; once start is set, later
    // queues are passed over, so the first default wins.
    for (const os::PrintQueue& queue : queues)
        if (start.empty() && queue.isDefault) start = queue.name;
    dialog.setPrinters(std::move(names));
    dialog.setPrinter(start.empty() ? queues.front().name : start);
    if (!dialog.Execute()) {
        message("Impresión cancelada: no se imprimió nada.", ui::MB_ICONINFORMATION);
        return;
    }
    try {
        printTo(dialog.printer());
    } catch (const os::EPrintError& e) {
        message(e.message(), ui::MB_ICONSTOP);
    } catch (const rtl::EStreamError& e) {
        message("No se pudo imprimir: " + e.message(), ui::MB_ICONSTOP);
    }
}

void TfrxPreviewForm::Export() {
    ui::TSaveDialog dialog;
    dialog.setTitle("Exportar a PDF");
    dialog.setFilter("Documento PDF|*.pdf");
    dialog.setDefaultExt("pdf");
    dialog.setFileName((caption().empty() ? report_.name() : caption()) + ".pdf");
    if (!dialog.Execute()) return;
    try {
        exportToPdf(dialog.fileName());
    } catch (const rtl::EStreamError& e) {
        message("No se pudo exportar a PDF: " + e.message(), ui::MB_ICONSTOP);
    }
}

bool TfrxPreviewForm::findFrom(int page, std::size_t item, std::size_t at) {
    // Dropped before searching, so a failed search leaves no match behind.
    match_.reset();
    const std::string wanted = folded(findText_);
    if (wanted.empty()) return false;
    for (int p = std::max(page, 1); p <= pageCount(); ++p) {
        const PreparedPage shown = this->page(p);
        for (std::size_t i = p == page ? item : 0; i < shown.items.size(); ++i) {
            const std::size_t from = p == page && i == item ? at : 0;
            // Both sides are folded, and folding keeps byte offsets, so the offset found is valid
            // in the original text too.
            const std::size_t found = folded(shown.items[i].text).find(wanted, from);
            if (found == std::string::npos) continue;
            match_ = Match{p, i, found};
            setPageNo(p);
            return true;
        }
    }
    return false;
}

bool TfrxPreviewForm::find(const std::string& text) {
    findText_ = text;
    return findFrom(pageNo(), 0, 0);
}

bool TfrxPreviewForm::Find() {
    std::optional<std::string> typed = ui::dialogService().InputQuery("Buscar", "Texto que se busca:", findText_);
    if (!typed || typed->empty()) return false;
    if (find(*typed)) return true;
    message("No se encontró el texto «" + findText_ + "» desde esta página hasta la última.", ui::MB_ICONINFORMATION);
    return false;
}

bool TfrxPreviewForm::FindNext() {
    if (findText_.empty()) return Find();
    // From just after the match shown; after the user moved elsewhere, from the page shown.
    const bool onMatch = match_ && match_->page == pageNo();
    // The arguments go by value, so findFrom may reset match_ before using them. One byte past the
    // last match lets overlapping ones count: "aa" in "aaa" is found at 0 and then at 1.
    if (onMatch ? findFrom(match_->page, match_->item, match_->at + 1) : findFrom(pageNo(), 0, 0)) return true;
    message("No hay más apariciones del texto «" + findText_ + "» hasta la última página.", ui::MB_ICONINFORMATION);
    return false;
}

void TfrxPreviewForm::saveToFile(const std::string& fileName) const {
    report_.preparedPages().saveToFile(fileName);
}

void TfrxPreviewForm::loadFromFile(const std::string& fileName) {
    // Reading finishes before setPreparedPages is called, so an exception from it leaves the
    // report's pages, the match and the page number alone.
    report_.setPreparedPages(PreparedReport::loadFromFile(fileName));
    // The match points by page and text index into the pages just replaced.
    match_.reset();
    pageNo_ = 1;
    // Called directly, because setPageNo(1) would stay silent if page 1 was already shown,
    // although its content is new.
    pageChanged();
}

void TfrxPreviewForm::Save() {
    ui::TSaveDialog dialog;
    setUpReportFile(dialog, "Guardar el informe", (caption().empty() ? report_.name() : caption()) + ".nmp");
    if (!dialog.Execute()) return;
    try {
        saveToFile(dialog.fileName());
    } catch (const rtl::EStreamError&) {
        message("No se pudo guardar el informe en «" + dialog.fileName() + "».", ui::MB_ICONSTOP);
    }
}

void TfrxPreviewForm::Load() {
    ui::TSaveDialog dialog;
    setUpReportFile(dialog, "Abrir un informe", {});
    if (!dialog.ExecuteOpen()) return;
    // Handlers are tried in order, so the one for a file that is not a report must stay ahead of
    // the general one to give its own message.
    try {
        loadFromFile(dialog.fileName());
    } catch (const rtl::EReadError&) {
        message("El archivo «" + dialog.fileName() +
                    "» no es un informe guardado o está dañado; el informe mostrado no cambió.",
                ui::MB_ICONSTOP);
    } catch (const rtl::EStreamError&) {
        message("No se pudo abrir el archivo «" + dialog.fileName() + "».", ui::MB_ICONSTOP);
    }
}

void TfrxPreviewForm::setOutlineVisible(bool visible) {
    if (visible == outlineVisible_) return;
    outlineVisible_ = visible;
    notifyPeer(ui::Change::Style);
}

std::string TfrxPreviewForm::pageSetupText() const {
    const std::vector<TfrxReportPage*> pages = report_.pages();
    if (pages.empty()) return "El informe no tiene páginas.";
    const TfrxReportPage& paper = *pages.front();
    // std::string is needed here because two character literals cannot be added; the rest of the
    // chain then joins onto a string. A paperSize other than 9 is shown as custom.
    return "Papel: " + std::string(paper.paperSize == 9 ? "A4" : "personalizado") + ", " +
           millimetres(paper.paperWidth) + " × " + millimetres(paper.paperHeight) + " mm\n" +
           "Orientación: " + (paper.orientation == poPortrait ? "vertical" : "horizontal") + "\n" +
           "Márgenes: izquierdo " + millimetres(paper.leftMargin) + " mm, derecho " +
           millimetres(paper.rightMargin) + " mm, superior " + millimetres(paper.topMargin) +
           " mm, inferior " + millimetres(paper.bottomMargin) + " mm";
}

void TfrxPreviewForm::PageSetup() {
    ui::MessageBox(pageSetupText(), "Configurar página", ui::MB_OK | ui::MB_ICONINFORMATION);
}

void TfrxPreviewForm::setFullScreen(bool fullScreen) {
    if (fullScreen == fullScreen_) return;
    fullScreen_ = fullScreen;
    notifyPeer(ui::Change::Style);
}

void TfrxPreviewForm::pageChanged() {
    notifyPeer(ui::Change::Selection);
}

void TfrxPreviewForm::zoomChanged() {
    notifyPeer(ui::Change::Style);
}

}  // namespace report
