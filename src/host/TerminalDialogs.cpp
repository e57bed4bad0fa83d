/*
 * Stands in for a person at every dialog: MessageBox and MessageDlg draw on one shared queue of
 * answers, and ShowModal closes each form at once. Exports move in two steps: ShowModal writes
 * them under temporary names listed in pending_, and keepExports later renames or deletes them.
 * errorShown_ links the two halves, since an error reported earlier stops a preview from being
 * exported.
 */
#include "host/TerminalDialogs.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "os/Printing.h"
#include "report/Preview.h"
#include "ui/Forms.h"

namespace host {

TerminalDialogs::TerminalDialogs(std::ostream& out, const std::vector<int>& answers,
                                 std::string pdf, std::string png)
    : out_(out), answers_(answers.begin(), answers.end()), pdf_(std::move(pdf)), png_(std::move(png)) {}

void TerminalDialogs::print(const std::string& kind, const std::string& caption,
                            const std::string& text) {
    std::string shown = text;
    // A lone carriage return would send the cursor back to overwrite the line; a "\r\n" pair comes
    // out as two line breaks.
    for (char& c : shown)
        if (c == '\r') c = '\n';
    out_ << "[" << kind << "] " << caption << ": " << shown << "\n";
}

// Files that keepExports never settled, for example because an exception ended the run, are
// removed here; after keepExports the list is empty.
TerminalDialogs::~TerminalDialogs() { discardExports(); }

int TerminalDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
    print("mensaje", caption, text);
    if ((flags & ui::MB_ICONMASK) == ui::MB_ICONERROR) errorShown_ = true;
    if (answers_.empty()) return ui::firstButton(flags);
    // With answers 6 and 7, the first box returns 6, a following MessageDlg returns 7, and the
    // next one falls back to its first button. ShowMessage uses up no answer.
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

ui::ModalResult TerminalDialogs::MessageDlg(const std::string& text, const std::string& caption,
                                            ui::MsgDlgType type, ui::MsgDlgButtons buttons, int) {
    print("diálogo", caption, text);
    if (type == ui::mtError) errorShown_ = true;
    if (answers_.empty()) return ui::firstButton(buttons);
    int answer = answers_.front();
    answers_.pop_front();
    return static_cast<ui::ModalResult>(answer);
}

void TerminalDialogs::ShowMessage(const std::string& text, const std::string& caption) {
    print("mensaje", caption, text);
}

void TerminalDialogs::ShowModal(ui::Form& form) {
    if (auto* vista = dynamic_cast<report::TfrxPreviewForm*>(&form)) {
        previewOpened_ = true;
        print("vista previa", form.caption(), std::to_string(vista->pageCount()) + " páginas");
        if (errorShown_) {
            if (!pdf_.empty() || !png_.empty())
                out_ << "No se exporta: el módulo informó un error.\n";
        } else {
            // A temporary name in the target's folder, so that taking the name is one rename.
            const std::string sufijo = ".part-" + std::to_string(::getpid());
            if (!pdf_.empty()) {
                // For "a.pdf" in process 812 this writes "a.pdf.part-812".
                vista->exportToPdf(pdf_ + sufijo);
                pending_.emplace_back(pdf_ + sufijo, pdf_);
            }
            // A report without pages has no page 1 to draw, so no PNG is queued.
            if (!png_.empty() && vista->pageCount() > 0) {
                vista->exportPageToPng(1, png_ + sufijo, 96);
                pending_.emplace_back(png_ + sufijo, png_);
            }
            if (!printQueue_.empty()) {
                try {
                    const int job = vista->printTo(printQueue_);
                    out_ << "Impreso en «" << printQueue_ << "»: trabajo " << job << "\n";
                } catch (const os::EPrintError& e) {
                    // Going through MessageBox sets errorShown_ and also uses up a prepared
                    // answer.
                    MessageBox(e.message(), form.caption(), ui::MB_OK | ui::MB_ICONERROR);
                }
            }
        }
    } else {
        print("ventana", form.caption(), "(se cierra)");
    }
    form.setModalResult(ui::mrCancel);
}

bool TerminalDialogs::keepExports(bool keep) {
    if (!keep) {
        discardExports();
        return true;
    }
    bool kept = true;
    for (const auto& [temporal, nombre] : pending_) {
        std::error_code error;
        std::filesystem::rename(temporal, nombre, error);
        if (error) {
            out_ << "No se pudo escribir " << nombre << ": " << error.message() << "\n";
            // Reuses the error code, so the message above must be printed first; the loop then
            // goes on with the remaining files.
            std::filesystem::remove(temporal, error);
            kept = false;
            continue;
        }
        out_ << (nombre == pdf_ ? "PDF escrito: " : "PNG escrito: ") << nombre << "\n";
    }
    pending_.clear();
    return kept;
}

void TerminalDialogs::discardExports() {
    for (const auto& entry : pending_) {
        std::error_code error;
        // The error code overload keeps a file that cannot be removed from throwing, which matters
        // because the destructor calls this.
        std::filesystem::remove(entry.first, error);
    }
    pending_.clear();
}

}  // namespace host
