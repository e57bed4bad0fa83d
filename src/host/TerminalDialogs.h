#pragma once
// The host's dialogs: every message box and dialog of the module is printed on the terminal
// and answered with the next prepared answer, or its first button.

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "ui/Dialogs.h"

namespace host {

class TerminalDialogs : public ui::DialogService {
public:
    // A report preview that opens is exported to `pdf` (and its first page to `png`) when they
    // are given, as a user would from the preview's buttons, and then closed.
    TerminalDialogs(std::ostream& out, const std::vector<int>& answers, std::string pdf = {},
                    std::string png = {});

    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    ui::ModalResult MessageDlg(const std::string& text, const std::string& caption,
                               ui::MsgDlgType type, ui::MsgDlgButtons buttons,
                               int helpContext) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void ShowModal(ui::Form& form) override;

private:
    void print(const std::string& kind, const std::string& caption, const std::string& text);
    std::ostream& out_;
    std::deque<int> answers_;
    std::string pdf_;
    std::string png_;
};

}  // namespace host
