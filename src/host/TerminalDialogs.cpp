#include "host/TerminalDialogs.h"

#include "ui/Forms.h"

namespace host {

TerminalDialogs::TerminalDialogs(std::ostream& out, const std::vector<int>& answers)
    : out_(out), answers_(answers.begin(), answers.end()) {}

void TerminalDialogs::print(const std::string& kind, const std::string& caption,
                            const std::string& text) {
    std::string shown = text;
    for (char& c : shown)
        if (c == '\r') c = '\n';
    out_ << "[" << kind << "] " << caption << ": " << shown << "\n";
}

int TerminalDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
    print("mensaje", caption, text);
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

void TerminalDialogs::ShowMessage(const std::string& text, const std::string& caption) {
    print("mensaje", caption, text);
}

void TerminalDialogs::ShowModal(ui::Form& form) {
    print("ventana", form.caption(), "(se cierra)");
    form.setModalResult(ui::mrCancel);
}

}  // namespace host
