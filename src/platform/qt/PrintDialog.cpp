/*
 * Builds the printer dialog and turns its outcome into an optional printer name. makePrintDialog
 * fills and connects the widgets, and runPrintDialog runs the dialog and finds the list again by
 * its object name, so that name must be the same in both functions.
 */
#include "qt/PrintDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/WidgetPeer.h"

namespace nmqt {

std::unique_ptr<QDialog> makePrintDialog(const ui::TPrintDialog& dialog) {
    auto box = std::make_unique<QDialog>(QApplication::activeWindow());
    box->setObjectName("DlgImprimir");
    box->setWindowTitle("Imprimir");
    auto* layout = new QVBoxLayout(box.get());
    layout->addWidget(new QLabel("Impresora:", box.get()));
    auto* list = new QListWidget(box.get());
    list->setObjectName("LstImpresoras");
    for (const std::string& printer : dialog.printers()) {
        // Constructing the item with the list as parent also adds it to the list.
        auto* item = new QListWidgetItem(toQString(printer), list);
        if (printer == dialog.printer()) list->setCurrentItem(item);
    }
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(box.get());
    QPushButton* print = buttons->addButton("&Imprimir", QDialogButtonBox::AcceptRole);
    print->setObjectName("BtnImprimir");
    print->setDefault(true);
    // Sets the starting state, since the current item was chosen before the signal below is
    // connected. With no match for the dialog's printer, printing waits for a choice.
    print->setEnabled(list->currentItem() != nullptr);
    buttons->addButton("&Cancelar", QDialogButtonBox::RejectRole)->setObjectName("BtnCancelar");
    layout->addWidget(buttons);
    QDialog* raw = box.get();
    QObject::connect(buttons, &QDialogButtonBox::accepted, raw, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, raw, &QDialog::reject);
    QObject::connect(list, &QListWidget::currentItemChanged, print,
                     [print](QListWidgetItem* current) { print->setEnabled(current != nullptr); });
    // A double click accepts directly, without going through the button.
    QObject::connect(list, &QListWidget::itemDoubleClicked, raw, &QDialog::accept);
    return box;
}

std::optional<std::string> runPrintDialog(const ui::TPrintDialog& dialog) {
    auto box = makePrintDialog(dialog);
    if (box->exec() != QDialog::Accepted) return std::nullopt;
    QListWidgetItem* chosen = box->findChild<QListWidget*>("LstImpresoras")->currentItem();
    // Acceptance without a current item counts as a cancel.
    if (!chosen) return std::nullopt;
    return fromQString(chosen->text());
}

}  // namespace nmqt
