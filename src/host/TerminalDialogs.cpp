/*
 * Stands in for the user at dialogs: each one is printed to the stream and answered without
 * waiting for input. Message boxes and message dialogs draw on one shared queue of prepared
 * answers, so the order in which they appear decides which answer each gets.
 */
#include "host/TerminalDialogs.h"

#include "report/Preview.h"
#include "ui/Forms.h"

namespace host {

TerminalDialogs::TerminalDialogs(std::ostream& out, const std::vector<int>& answers,
                                 std::string pdf, std::string png)
    : out_(out), answers_(answers.begin(), answers.end()), pdf_(std::move(pdf)), png_(std::move(png)) {}

void TerminalDialogs::print(const std::string& kind, const std::string& caption,
                            const std::string& text) {
    std::string shown = text;
    // A bare carriage return would send a terminal back to the start of the line and overwrite the
    // text, so it becomes a line feed.
    for (char& c : shown)
        if (c == '\r') c = '\n';
    out_ << "[" << kind << "] " << caption << ": " << shown << "\n";
}

int TerminalDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
    print("mensaje", caption, text);
    // Once the queue is empty, the first button of the dialog is the answer.
    if (answers_.empty()) return ui::firstButton(flags);
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

ui::ModalResult TerminalDialogs::MessageDlg(const std::string& text, const std::string& caption,
                                            ui::MsgDlgType, ui::MsgDlgButtons buttons, int) {
    print("diálogo", caption, text);
    if (answers_.empty()) return ui::firstButton(buttons);
    int answer = answers_.front();
    answers_.pop_front();
    return static_cast<ui::ModalResult>(answer);
}

// Takes nothing from the queue, so plain messages do not shift the answers meant for later
// dialogs.
void TerminalDialogs::ShowMessage(const std::string& text, const std::string& caption) {
    print("mensaje", caption, text);
}

void TerminalDialogs::ShowModal(ui::Form& form) {
    if (auto* vista = dynamic_cast<report::TfrxPreviewForm*>(&form)) {
        print("vista previa", form.caption(), std::to_string(vista->pageCount()) + " páginas");
        if (!pdf_.empty()) {
            vista->exportToPdf(pdf_);
            out_ << "PDF escrito: " << pdf_ << "\n";
        }
        // An empty report has no page 1 to draw, so the image is skipped.
        if (!png_.empty() && vista->pageCount() > 0) {
            vista->exportPageToPng(1, png_, 96);
            out_ << "PNG escrito: " << png_ << "\n";
        }
    } else {
        print("ventana", form.caption(), "(se cierra)");
    }
    // Set for previews and other windows alike, so a modal form ends as cancelled.
    form.setModalResult(ui::mrCancel);
}

}  // namespace host
