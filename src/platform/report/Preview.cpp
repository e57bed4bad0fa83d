#include "report/Preview.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "os/Printing.h"
#include "report/PDFExport.h"
#include "report/Render.h"
#include "report/Report.h"
#include "rtl/Exceptions.h"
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

}  // namespace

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

int TfrxPreviewForm::pageNo() const {
    // The pages may have been prepared again since the page was chosen.
    return pageCount() == 0 ? 0 : std::clamp(pageNo_, 1, pageCount());
}

void TfrxPreviewForm::setPageNo(int pageNo) {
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
    }
    return false;
}

bool TfrxPreviewForm::canRun(PreviewCommand command) const {
    if (!offers(command)) return false;
    switch (command) {
    case PreviewCommand::First:
    case PreviewCommand::Prior: return pageNo() > 1;
    case PreviewCommand::Next:
    case PreviewCommand::Last: return pageNo() < pageCount();
    case PreviewCommand::Print:
    case PreviewCommand::Export: return pageCount() > 0;
    case PreviewCommand::Zoom: return true;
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
    const bool same = zoomMode_ == PreviewZoom::Factor && factor == zoomFactor_;
    zoomMode_ = PreviewZoom::Factor;
    zoomFactor_ = factor;
    if (!same) zoomChanged();
}

double TfrxPreviewForm::pixelsPerMillimetre(int viewWidth, int viewHeight, double dpi) const {
    const double natural = zoomFactor_ * dpi / 25.4;
    if (zoomMode_ == PreviewZoom::Factor) return natural;
    const PreparedPage blank;
    const PreparedPage& shown = pageCount() > 0 ? page(pageNo()) : blank;
    const double across = std::max(1, viewWidth - 2 * kViewMargin) / shown.width;
    if (zoomMode_ == PreviewZoom::PageWidth) return across;
    return std::min(across, std::max(1, viewHeight - 2 * kViewMargin) / shown.height);
}

void TfrxPreviewForm::drawPage(cairo_t* cr, int pageNo, double pixelsPerMillimetre) {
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
    ++printCount_;
    if (!fileName.empty()) writePdf(report_.preparedPages(), fileName, PdfMetadata{report_.name(), {}, {}, {}, {}});
}

int TfrxPreviewForm::printTo(const std::string& queue) {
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

void TfrxPreviewForm::pageChanged() {
    notifyPeer(ui::Change::Selection);
}

void TfrxPreviewForm::zoomChanged() {
    notifyPeer(ui::Change::Style);
}

}  // namespace report
