#pragma once
// The host's dialogs: every message box and dialog of the module is printed on the terminal
// and answered with the next prepared answer, or its first button.

#include <deque>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ui/Dialogs.h"

namespace host {

class TerminalDialogs : public ui::DialogService {
public:
    // A report preview that opens is exported to `pdf` (and its first page to `png`) when they
    // are given, as a user would from the preview's buttons, and then closed. The files are
    // written beside their names and take them only through keepExports, so that a run that
    // failed leaves no output; a preview that opens after an error was shown exports nothing.
    TerminalDialogs(std::ostream& out, const std::vector<int>& answers, std::string pdf = {},
                    std::string png = {});
    ~TerminalDialogs() override;

    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    ui::ModalResult MessageDlg(const std::string& text, const std::string& caption,
                               ui::MsgDlgType type, ui::MsgDlgButtons buttons,
                               int helpContext) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void ShowModal(ui::Form& form) override;

    // Whether the module showed an error: a message box with the error icon (the error
    // library's and the application's own reports) or an error dialog.
    bool errorShown() const { return errorShown_; }
    bool previewOpened() const { return previewOpened_; }
    // A report preview that opens is also printed on that queue; a queue that refuses it is
    // shown as an error.
    void setPrintQueue(std::string queue) { printQueue_ = std::move(queue); }
    // Gives the exported files their names and says so; without `keep` they are removed.
    // False when a file could not take its name.
    bool keepExports(bool keep);

private:
    void print(const std::string& kind, const std::string& caption, const std::string& text);
    void discardExports();
    bool errorShown_ = false;
    bool previewOpened_ = false;
    std::string printQueue_;
    // Written files waiting for their names: the temporary file and the name it takes.
    std::vector<std::pair<std::string, std::string>> pending_;
    std::ostream& out_;
    std::deque<int> answers_;
    std::string pdf_;
    std::string png_;
};

}  // namespace host
