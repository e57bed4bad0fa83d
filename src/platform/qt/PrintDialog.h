#pragma once
// The print dialog on the screen: the printers offered in a list, the one the dialog starts on
// chosen, and the buttons "Imprimir" and "Cancelar".

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "ui/Dialogs.h"

namespace nmqt {

// The dialog, made but not run (for a test, say); its list is "LstImpresoras".
std::unique_ptr<QDialog> makePrintDialog(const ui::TPrintDialog& dialog);
// Runs it: the printer chosen, or nothing when the user cancels.
std::optional<std::string> runPrintDialog(const ui::TPrintDialog& dialog);

}  // namespace nmqt
