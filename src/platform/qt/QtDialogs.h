#pragma once
// The dialogs drawn on the screen: message boxes with Spanish buttons, the file and colour
// dialogs, and the modal loop of a form shown modally.

#include <QMessageBox>
#include <memory>

#include "ui/Dialogs.h"

namespace nmqt {

class QtDialogs : public ui::DialogService {
public:
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    ui::ModalResult MessageDlg(const std::string& text, const std::string& caption, ui::MsgDlgType type,
                               ui::MsgDlgButtons buttons, int helpContext) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    std::optional<std::string> ExecuteSaveDialog(const ui::TSaveDialog& dialog) override;
    std::optional<std::string> ExecuteOpenDialog(const ui::TSaveDialog& dialog) override;
    // The dialog "DlgTexto": the prompt over a line edit named "Texto", with Aceptar and Cancelar.
    std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                          const std::string& value) override;
    std::optional<rtl::Color> ExecuteColorDialog(const ui::TColorDialog& dialog) override;
    std::optional<rtl::DateTime> ExecuteDateDialog(const std::string& caption,
                                                   std::optional<rtl::DateTime> initial) override;
    // One row per field: the field's label, a comparison and a value; rows without a value ask
    // nothing. The widgets are named "QbeOperador_<field>" and "QbeValor_<field>".
    std::optional<std::vector<ui::QueryCriterion>> ExecuteQueryDialog(const std::string& caption,
                                                                      const std::vector<ui::QueryField>& fields) override;
    // See PrintDialog.h.
    std::optional<std::string> ExecutePrintDialog(const ui::TPrintDialog& dialog) override;
    // Runs the event loop until the form has a modal result, is hidden, or the application
    // ends.
    void ShowModal(ui::Form& form) override;
    void ShowHelp(const std::string& helpFile, int command, std::intptr_t data) override;
};

// The message box that MessageBox shows, made but not run (for a picture of it, say). Its
// buttons carry their answer (IDOK...) in the property "answer".
std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, const std::string& caption, int flags);
// The same for a message dialog; the buttons carry their modal result.
std::unique_ptr<QMessageBox> makeMessageDlg(const std::string& text, const std::string& caption,
                                            ui::MsgDlgType type, ui::MsgDlgButtons buttons);

}  // namespace nmqt
