#include "report/Preview.h"

#include "report/PDFExport.h"
#include "report/Render.h"
#include "report/Report.h"
#include "rtl/Exceptions.h"

namespace report {

TfrxPreviewForm::TfrxPreviewForm(TfrxReport& report) : report_(report) {}

int TfrxPreviewForm::pageCount() const {
    return static_cast<int>(report_.preparedPages().size());
}

PreparedPage TfrxPreviewForm::page(int pageNo) const {
    if (pageNo < 1 || pageNo > pageCount())
        throw rtl::ERangeError("Page " + std::to_string(pageNo) + " does not exist");
    return report_.preparedPages()[static_cast<std::size_t>(pageNo - 1)];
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

}  // namespace report
