/*
 * Shows Qt dialogs for the model and hands back plain values. Message boxes are built by the two
 * make functions, which stamp an answer on the buttons; the caller runs the box and reads that
 * answer back through answerOf. The file, colour, text, date and query dialogs block until they
 * close and return nullopt on cancel, so an accepted but empty text or query stays distinct from a
 * cancelled one. ShowModal draws no dialog: it keeps events flowing while an existing form is
 * open, and makes sure the form ends with a modal result.
 */
#include "qt/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QColorDialog>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <array>

#include "qt/PrintDialog.h"
#include "qt/WidgetPeer.h"
#include "ui/Forms.h"

namespace nmqt {
namespace {

struct ButtonText {
    const char* text;
    QMessageBox::ButtonRole role;
};

// The new dialog belongs to whichever window is active at the time of the call. With no active
// window this is null, and the dialog opens without a parent.
QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// The answer travels in a dynamic property because the buttons have custom captions and roles, not
// QMessageBox's standard button codes. answerOf reads the same property name, so the two must
// change together.
void addButton(QMessageBox& box, const char* text, QMessageBox::ButtonRole role, int answer, bool first) {
    QPushButton* b = box.addButton(QString::fromUtf8(text), role);
    b->setProperty("answer", answer);
    if (first) box.setDefaultButton(b);
}

// When the box is closed by Escape or its frame, QMessageBox reports its escape button as clicked
// if it has found one, such as the sole button with the reject role. The fallback covers a box
// that reports no clicked button.
int answerOf(QMessageBox& box, int fallback) {
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? clicked->property("answer").toInt() : fallback;
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, const std::string& caption, int flags) {
    auto box = std::make_unique<QMessageBox>(dialogParent());
    box->setWindowTitle(toQString(caption));
    box->setText(toQString(text));
    // An icon value not listed here leaves the box without an icon.
    switch (flags & ui::MB_ICONMASK) {
    case ui::MB_ICONSTOP: box->setIcon(QMessageBox::Critical); break;
    case ui::MB_ICONQUESTION: box->setIcon(QMessageBox::Question); break;
    case ui::MB_ICONEXCLAMATION: box->setIcon(QMessageBox::Warning); break;
    case ui::MB_ICONINFORMATION: box->setIcon(QMessageBox::Information); break;
    default: break;
    }
    using R = QMessageBox::ButtonRole;
    // The order of the entries matters: the default button is chosen by its position in this list,
    // counted from 0.
    std::vector<std::tuple<const char*, R, int>> buttons;
    switch (flags & ui::MB_TYPEMASK) {
    case ui::MB_OKCANCEL: buttons = {{"Aceptar", R::AcceptRole, ui::IDOK}, {"Cancelar", R::RejectRole, ui::IDCANCEL}}; break;
    case ui::MB_ABORTRETRYIGNORE:
        buttons = {{"&Anular", R::RejectRole, ui::IDABORT}, {"&Reintentar", R::AcceptRole, ui::IDRETRY},
                   {"&Omitir", R::AcceptRole, ui::IDIGNORE}};
        break;
    case ui::MB_YESNOCANCEL:
        buttons = {{"&Sí", R::YesRole, ui::IDYES}, {"&No", R::NoRole, ui::IDNO}, {"Cancelar", R::RejectRole, ui::IDCANCEL}};
        break;
    case ui::MB_YESNO: buttons = {{"&Sí", R::YesRole, ui::IDYES}, {"&No", R::NoRole, ui::IDNO}}; break;
    case ui::MB_RETRYCANCEL: buttons = {{"&Reintentar", R::AcceptRole, ui::IDRETRY}, {"Cancelar", R::RejectRole, ui::IDCANCEL}}; break;
    // MB_OK and any type not listed above get the single accept button, so the box has at least
    // one way out.
    default: buttons = {{"Aceptar", R::AcceptRole, ui::IDOK}}; break;
    }
    // Bits 8 to 11 of the flags hold the position of the default button. With 0x100 set the result
    // is 1, which in a yes/no box is "&No"; with those bits clear it is 0, the first button. A
    // position past the end of the list matches nothing, and the choice of default is left to Qt.
    int defaultIndex = (flags >> 8) & 0xF;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        addButton(*box, std::get<0>(buttons[i]), std::get<1>(buttons[i]), std::get<2>(buttons[i]),
                  static_cast<int>(i) == defaultIndex);
    return box;
}

std::unique_ptr<QMessageBox> makeMessageDlg(const std::string& text, const std::string& caption,
                                            ui::MsgDlgType type, ui::MsgDlgButtons buttons) {
    auto box = std::make_unique<QMessageBox>(dialogParent());
    // The platform's own captions, in the module's language.
    static constexpr std::array<const char*, 4> kCaptions{"Advertencia", "Error", "Información", "Confirmar"};
    // The type is used as an index into kCaptions, so the enumerators must keep the order warning,
    // error, information, confirmation from 0. mtCustom has no entry there and must be tested
    // first; it takes the caller's caption, which the other types ignore.
    box->setWindowTitle(type == ui::mtCustom ? toQString(caption)
                                             : QString::fromUtf8(kCaptions[static_cast<std::size_t>(type)]));
    box->setText(toQString(text));
    switch (type) {
    case ui::mtWarning: box->setIcon(QMessageBox::Warning); break;
    case ui::mtError: box->setIcon(QMessageBox::Critical); break;
    case ui::mtInformation: box->setIcon(QMessageBox::Information); break;
    case ui::mtConfirmation: box->setIcon(QMessageBox::Question); break;
    default: break;
    }
    using R = QMessageBox::ButtonRole;
    struct B {
        ui::MsgDlgBtn button;
        const char* text;
        R role;
        ui::ModalResult result;
    };
    // Buttons are added in the order of this table, whatever order the caller named them in.
    static const B kButtons[] = {
        {ui::mbYes, "&Sí", R::YesRole, ui::mrYes},           {ui::mbNo, "&No", R::NoRole, ui::mrNo},
        {ui::mbOK, "Aceptar", R::AcceptRole, ui::mrOk},       {ui::mbCancel, "Cancelar", R::RejectRole, ui::mrCancel},
        {ui::mbAbort, "&Anular", R::RejectRole, ui::mrAbort}, {ui::mbRetry, "&Reintentar", R::AcceptRole, ui::mrRetry},
        {ui::mbIgnore, "&Omitir", R::AcceptRole, ui::mrIgnore}, {ui::mbAll, "&Todo", R::AcceptRole, ui::mrAll},
        {ui::mbNoToAll, "N&o a todo", R::NoRole, ui::mrNoToAll}, {ui::mbYesToAll, "Sí a &todo", R::YesRole, ui::mrYesToAll},
        {ui::mbHelp, "Ay&uda", R::HelpRole, ui::mrHelp},      {ui::mbClose, "&Cerrar", R::RejectRole, ui::mrClose}};
    // The first table entry the caller asked for becomes the default button: a set of mbCancel and
    // mbNo makes "&No" the default, because it stands earlier in the table.
    bool first = true;
    for (const B& b : kButtons)
        if (buttons.contains(b.button)) {
            addButton(*box, b.text, b.role, b.result, first);
            first = false;
        }
    // An empty set, or one with no button from the table, still gets an accept button that answers
    // mrOk.
    if (first) addButton(*box, "Aceptar", R::AcceptRole, ui::mrOk, true);
    return box;
}

int QtDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
    auto box = makeMessageBox(text, caption, flags);
    box->exec();
    // Closing the box by its frame is its cancel button, or the only one.
    return answerOf(*box, (flags & ui::MB_TYPEMASK) == ui::MB_OK ? ui::IDOK : ui::IDCANCEL);
}

ui::ModalResult QtDialogs::MessageDlg(const std::string& text, const std::string& caption, ui::MsgDlgType type,
                                      ui::MsgDlgButtons buttons, int) {
    auto box = makeMessageDlg(text, caption, type, buttons);
    box->exec();
    // With no clicked button to read, the answer is mrCancel, even if the caller did not ask for a
    // cancel button.
    return answerOf(*box, ui::mrCancel);
}

void QtDialogs::ShowMessage(const std::string& text, const std::string& caption) {
    // The temporary box lives until the end of the full expression, so it outlasts exec. There is
    // one button and no answer to read.
    makeMessageBox(text, caption, ui::MB_OK)->exec();
}

namespace {

// "Texto|*.txt|Todos|*.*" becomes "Texto (*.txt);;Todos (*.*)".
QString fileFilters(const ui::TSaveDialog& dialog) {
    // The filter is a flat list of label and pattern pairs. Several patterns in one pair are
    // parted by semicolons, which Qt wants as spaces: "Texto|*.txt;*.log" becomes "Texto (*.txt
    // *.log)". A last label without a pattern is dropped, and an empty filter gives an empty
    // string.
    QStringList parts = toQString(dialog.filter()).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return filters.join(";;");
}

// Joins the folder and the proposed name into the one path Qt takes: "/datos" and "a.txt" give
// "/datos/a.txt". If either is empty the other is used alone.
QString startFile(const ui::TSaveDialog& dialog) {
    QString start = toQString(dialog.initialDir());
    if (!dialog.fileName().empty()) start = start.isEmpty() ? toQString(dialog.fileName()) : start + "/" + toQString(dialog.fileName());
    return start;
}

}  // namespace

std::optional<std::string> QtDialogs::ExecuteSaveDialog(const ui::TSaveDialog& dialog) {
    QString chosen = QFileDialog::getSaveFileName(dialogParent(), toQString(dialog.title()), startFile(dialog),
                                                  fileFilters(dialog));
    // QFileDialog reports a cancelled dialog as an empty name.
    if (chosen.isEmpty()) return std::nullopt;
    return fromQString(chosen);
}

std::optional<std::string> QtDialogs::ExecuteOpenDialog(const ui::TSaveDialog& dialog) {
    QString chosen = QFileDialog::getOpenFileName(dialogParent(), toQString(dialog.title()), startFile(dialog),
                                                  fileFilters(dialog));
    if (chosen.isEmpty()) return std::nullopt;
    return fromQString(chosen);
}

std::optional<rtl::Color> QtDialogs::ExecuteColorDialog(const ui::TColorDialog& dialog) {
    QColor chosen = QColorDialog::getColor(toQColor(dialog.color()), dialogParent(), "Color");
    // A cancelled colour dialog returns an invalid QColor, which must be told apart from black
    // before its parts are read. The alpha part is not passed on.
    if (!chosen.isValid()) return std::nullopt;
    return rtl::rgb(chosen.red(), chosen.green(), chosen.blue());
}

namespace {

// Aceptar and Cancelar under a dialog's contents.
QDialogButtonBox* okCancel(QDialog& dialog) {
    // The dialog is the parent of the button box and deletes it. The accepted and rejected signals
    // end the dialog's exec with Accepted or Rejected, which the callers compare against.
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton("Aceptar", QDialogButtonBox::AcceptRole)->setObjectName("Aceptar");
    buttons->addButton("Cancelar", QDialogButtonBox::RejectRole)->setObjectName("Cancelar");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

std::optional<std::string> QtDialogs::InputQuery(const std::string& caption, const std::string& prompt,
                                                 const std::string& value) {
    // The dialog lives on the stack and owns the widgets made with new below, so they are gone on
    // return. The text must be read before that.
    QDialog dialog(dialogParent());
    dialog.setObjectName("DlgTexto");
    dialog.setWindowTitle(toQString(caption));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(toQString(prompt), &dialog));
    auto* edit = new QLineEdit(toQString(value), &dialog);
    edit->setObjectName("Texto");
    layout->addWidget(edit);
    layout->addWidget(okCancel(dialog));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return fromQString(edit->text());
}

namespace {

}  // namespace

std::optional<rtl::DateTime> QtDialogs::ExecuteDateDialog(const std::string& caption,
                                                          std::optional<rtl::DateTime> initial) {
    QDialog dialog(dialogParent());
    dialog.setObjectName("DialogoFecha");
    dialog.setWindowTitle(toQString(caption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName("Calendario");
    calendar->setLocale(QLocale(QLocale::Spanish));
    calendar->setFirstDayOfWeek(Qt::Monday);
    // Without an initial date the calendar keeps its own starting selection, today.
    if (initial) {
        int y = 0, m = 0, d = 0;
        rtl::decodeDate(*initial, y, m, d);
        calendar->setSelectedDate(QDate(y, m, d));
    }
    // Activating a day, by double click or Enter, accepts the dialog at once; a single click just
    // selects it.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    layout->addWidget(calendar);
    layout->addWidget(okCancel(dialog));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QDate chosen = calendar->selectedDate();
    // The result is built from year, month and day alone, so a time of day in the initial value
    // does not come back.
    return rtl::encodeDate(chosen.year(), chosen.month(), chosen.day());
}

std::optional<std::vector<ui::QueryCriterion>> QtDialogs::ExecuteQueryDialog(const std::string& caption,
                                                                             const std::vector<ui::QueryField>& fields) {
    QDialog dialog(dialogParent());
    dialog.setObjectName("DialogoSeleccion");
    dialog.setWindowTitle(toQString(caption));
    dialog.resize(460, 420);
    auto* layout = new QVBoxLayout(&dialog);
    auto* scroll = new QScrollArea(&dialog);
    scroll->setWidgetResizable(true);
    // Made without a parent because the scroll area takes ownership in setWidget. That call comes
    // after the grid is filled, so the area sees the finished layout.
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    // Keeps the widgets of a row together with its field, so they can be read after exec. The
    // pointer refers to an element of the caller's vector, which must stay unchanged while the
    // dialog runs.
    struct Row {
        const ui::QueryField* field;
        QComboBox* op;
        QLineEdit* value;
    };
    std::vector<Row> table;
    int r = 0;
    for (const ui::QueryField& f : fields) {
        grid->addWidget(new QLabel(toQString(f.label), rows), r, 0);
        auto* op = new QComboBox(rows);
        op->setObjectName(toQString("QbeOperador_" + f.name));
        op->addItems({"igual a", "contiene", "desde", "hasta"});
        auto* value = new QLineEdit(rows);
        value->setObjectName(toQString("QbeValor_" + f.name));
        grid->addWidget(op, r, 1);
        grid->addWidget(value, r, 2);
        table.push_back({&f, op, value});
        ++r;
    }
    // The empty row after the last field takes the spare height, which keeps a short list of
    // fields together at the top.
    grid->setRowStretch(r, 1);
    scroll->setWidget(rows);
    layout->addWidget(scroll);
    layout->addWidget(okCancel(dialog));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    std::vector<ui::QueryCriterion> criteria;
    for (const Row& row : table) {
        // The value is trimmed first, so a row holding just spaces counts as empty and adds no
        // criterion.
        std::string value = fromQString(row.value->text().trimmed());
        if (value.empty()) continue;
        static constexpr ui::QueryCriterion::Op kOps[] = {ui::QueryCriterion::Op::Equals, ui::QueryCriterion::Op::Contains,
                                                          ui::QueryCriterion::Op::From, ui::QueryCriterion::Op::UpTo};
        // kOps must follow the order of the captions given to the combo box: index 2, "desde",
        // yields Op::From. The clamp keeps the index inside the table, so -1 for no selection
        // becomes Equals.
        criteria.push_back({row.field->name, kOps[std::clamp(row.op->currentIndex(), 0, 3)], value});
    }
    return criteria;
}

std::optional<std::string> QtDialogs::ExecutePrintDialog(const ui::TPrintDialog& dialog) {
    return runPrintDialog(dialog);
}

void QtDialogs::ShowModal(ui::Form& form) {
    // Handling events can run code that destroys the form, so the reference is tested before each
    // use, in the loop and after it.
    ui::Ref<ui::Form> ref(&form);
    QEventLoop loop;
    QTimer tick;
    // WaitForMoreEvents sleeps until something arrives. The 30 ms timer wakes it regularly, so a
    // change made to the form without a further event is still noticed by the loop condition.
    tick.start(30);
    while (ref && ref->modalResult() == ui::mrNone && ref->visible() && !ui::application().Terminated())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    // Leaving because the form was hidden or the application ended sets no result, so it is
    // recorded as a cancel. A result already given is kept.
    if (ref && ref->modalResult() == ui::mrNone) ref->setModalResult(ui::mrCancel);
}

// The help file is opened by the desktop's handler for its type; the command and data arguments
// are ignored.
void QtDialogs::ShowHelp(const std::string& helpFile, int, std::intptr_t) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(helpFile)));
}

}  // namespace nmqt
