/*
 * Shows dialogs through a replaceable DialogService, wrapped in the application's modal start and
 * finish calls. The free functions and the Execute methods go through runModal to the service that
 * dialogService returns at that moment; a component then stores the choice, or stays as it was on
 * cancel. DialogService itself answers at once without showing anything. RecordingDialogs installs
 * itself while it lives, takes prepared answers from a queue and logs the calls, so answers must
 * be queued beforehand in the order in which the dialogs will ask for them.
 */
#include "ui/Dialogs.h"

#include <array>

#include "rtl/Exceptions.h"
#include "ui/Forms.h"
#include "ui/Reader.h"

namespace ui {
namespace {

const ClassRegistrar<TSaveDialog> kSaveDialog("TSaveDialog");
const ClassRegistrar<TColorDialog> kColorDialog("TColorDialog");
const ClassRegistrar<TPrintDialog> kPrintDialog("TPrintDialog");

// Built on first use, so it is ready even for a call made during static initialisation.
DialogService& defaultService() {
    static DialogService service;
    return service;
}

// Returns a reference to the pointer so that setDialogService can assign through it. Null means
// that the default service is in use.
DialogService*& installed() {
    static DialogService* service = nullptr;
    return service;
}

}  // namespace

// Pairs ModalStarted with ModalFinished whether the dialog returns or throws. ModalStarted stands
// outside the try, so if it throws, neither the dialog nor ModalFinished runs.
void runModal(const std::function<void()>& dialog) {
    Application& app = application();
    app.ModalStarted();
    try {
        dialog();
    } catch (...) {
        // The dialog's own error is the one to report; one of the end event would hide it.
        try {
            app.ModalFinished();
        } catch (...) {
        }
        throw;
    }
    // Kept outside the try so that a throw from here does not lead to a second ModalFinished. With
    // no dialog error to hide, this one reaches the caller.
    app.ModalFinished();
}

namespace {

// Indexed by the numeric value of MsgDlgBtn, so the order must follow that enumeration.
constexpr std::array<ModalResult, 12> kButtonResults{
    mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrAll, mrNoToAll, mrYesToAll,
    mrHelp, mrClose};

// The dot must come after the last separator: "C:/data.old/list" has no extension,
// "C:/data/list.txt" has one.
bool hasExtension(const std::string& fileName) {
    auto dot = fileName.find_last_of('.');
    auto sep = fileName.find_last_of("/\\");
    return dot != std::string::npos && (sep == std::string::npos || dot > sep);
}

}  // namespace

// Answers as if the user had pressed the first button of the box.
int DialogService::MessageBox(const std::string&, const std::string&, int flags) {
    return firstButton(flags);
}

ModalResult DialogService::MessageDlg(const std::string&, const std::string&, MsgDlgType,
                                      MsgDlgButtons buttons, int) {
    return firstButton(buttons);
}

void DialogService::ShowMessage(const std::string&, const std::string&) {}

// Accepts the name already in the dialog. With no name there is nothing to accept, so the result
// is a cancel.
std::optional<std::string> DialogService::ExecuteSaveDialog(const TSaveDialog& dialog) {
    if (dialog.fileName().empty()) return std::nullopt;
    return dialog.fileName();
}

std::optional<std::string> DialogService::ExecuteOpenDialog(const TSaveDialog& dialog) {
    return ExecuteSaveDialog(dialog);
}

// Accepts the proposed value unchanged, even when it is empty.
std::optional<std::string> DialogService::InputQuery(const std::string&, const std::string&,
                                                     const std::string& value) {
    return value;
}

std::optional<rtl::Color> DialogService::ExecuteColorDialog(const TColorDialog& dialog) {
    return dialog.color();
}

// Counts as a cancel, whatever date was passed in.
std::optional<rtl::DateTime> DialogService::ExecuteDateDialog(const std::string&, std::optional<rtl::DateTime>) {
    return std::nullopt;
}

// An empty list inside a filled optional: the dialog was accepted without criteria, which differs
// from the nullopt of a cancel.
std::optional<std::vector<QueryCriterion>> DialogService::ExecuteQueryDialog(const std::string&,
                                                                            const std::vector<QueryField>&) {
    return std::vector<QueryCriterion>{};
}

std::optional<std::string> DialogService::ExecutePrintDialog(const TPrintDialog& dialog) {
    if (dialog.printer().empty()) return std::nullopt;
    return dialog.printer();
}

// The form is not shown; it is only marked as cancelled, so callers that wait for another result
// see a refusal.
void DialogService::ShowModal(Form& form) {
    form.setModalResult(mrCancel);
}

// Takes no ownership: the service must stay alive while it is installed. The former pointer is
// null if the default was in use, and passing that null back restores the default.
DialogService* setDialogService(DialogService* service) {
    DialogService* former = installed();
    installed() = service;
    return former;
}

DialogService& dialogService() {
    return installed() ? *installed() : defaultService();
}

// The mask drops icon and default-button bits, so MB_YESNO combined with an icon still gives
// IDYES. MB_OK and MB_OKCANCEL fall to the default case.
int firstButton(int flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
    }
}

// "First" means the lowest enumeration value, not the order in which the caller named the buttons.
// An empty set gives mrOk.
ModalResult firstButton(MsgDlgButtons buttons) {
    for (std::size_t i = 0; i < kButtonResults.size(); ++i)
        if (buttons.contains(static_cast<MsgDlgBtn>(i))) return kButtonResults[i];
    return mrOk;
}

int MessageBox(std::string_view text, std::string_view caption, int flags) {
    int answer = IDOK;
    // Capturing by reference is sound because runModal calls the function before it returns.
    runModal([&] { answer = dialogService().MessageBox(std::string(text), std::string(caption), flags); });
    return answer;
}

ModalResult MessageDlg(std::string_view text, MsgDlgType type, MsgDlgButtons buttons, int helpContext) {
    static constexpr std::array<std::string_view, 4> kCaptions{"Warning", "Error", "Information",
                                                               "Confirm"};
    // mtCustom has no entry in kCaptions and must be sorted out before the index is used; it shows
    // the application's title instead.
    std::string caption = type == mtCustom ? application().title()
                                           : std::string(kCaptions[static_cast<std::size_t>(type)]);
    ModalResult answer = mrNone;
    runModal([&] {
        answer = dialogService().MessageDlg(std::string(text), caption, type, buttons, helpContext);
    });
    return answer;
}

void ShowMessage(std::string_view text) {
    runModal([&] { dialogService().ShowMessage(std::string(text), application().title()); });
}

// Keeps the service that was installed before, so recorders can be nested.
RecordingDialogs::RecordingDialogs() : previous_(setDialogService(this)) {}

// Puts the former service back only if this one is still installed; otherwise it would throw out a
// service set later.
RecordingDialogs::~RecordingDialogs() {
    if (installed() == this) setDialogService(previous_);
}

// Each answer method adds to the end of the queue, and next takes from the front.
void RecordingDialogs::answer(int button) {
    answers_.push_back({Answer::Type::Button, button, {}, 0, {}});
}

void RecordingDialogs::answerFile(std::string fileName) {
    answers_.push_back({Answer::Type::File, 0, std::move(fileName), 0, {}});
}

void RecordingDialogs::answerColor(rtl::Color color) {
    answers_.push_back({Answer::Type::Color, 0, {}, color, {}});
}

void RecordingDialogs::answerPrinter(std::string printer) {
    answers_.push_back({Answer::Type::Printer, 0, std::move(printer), 0, {}});
}

// Text and printer answers share the fileName field with file answers; the type tells them apart.
void RecordingDialogs::answerText(std::string text) {
    answers_.push_back({Answer::Type::Text, 0, std::move(text), 0, {}});
}

void RecordingDialogs::answerCancel() {
    answers_.push_back({Answer::Type::Cancel, 0, {}, 0, {}});
}

void RecordingDialogs::answerModal(std::function<void(Form&)> user) {
    answers_.push_back({Answer::Type::Modal, 0, {}, 0, std::move(user)});
}

// The names must stand in the order of the Kind enumeration, because the value is used as the
// index.
std::string_view RecordingDialogs::kindName(Kind kind) {
    static constexpr std::array<std::string_view, 10> kNames{
        "MessageBox", "MessageDlg", "ShowMessage", "SaveDialog", "ColorDialog", "ShowModal", "Help",
        "PrintDialog", "OpenDialog", "InputQuery"};
    return kNames[static_cast<std::size_t>(kind)];
}

// An empty queue gives nullopt, which callers treat as "use the default answer". An answer of a
// type the dialog cannot take raises an exception, so a script that has got out of step with the
// dialogs shows up at the first mismatch.
std::optional<RecordingDialogs::Answer> RecordingDialogs::next(
    std::initializer_list<Answer::Type> wanted, Kind kind) {
    if (answers_.empty()) return std::nullopt;
    Answer a = std::move(answers_.front());
    bool fits = false;
    for (Answer::Type t : wanted) fits = fits || t == a.type;
    if (!fits)
        throw rtl::Exception("The next prepared answer does not fit the " +
                             std::string(kindName(kind)) + " being shown");
    answers_.pop_front();
    return a;
}

// Three outcomes: no prepared answer gives the first button, a prepared cancel gives IDCANCEL, and
// a prepared button is returned as it is, without a check that the box offers it.
int RecordingDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
    auto a = next({Answer::Type::Button, Answer::Type::Cancel}, Kind::MessageBox);
    int result = !a ? firstButton(flags) : a->type == Answer::Type::Cancel ? IDCANCEL : a->button;
    calls.push_back({Kind::MessageBox, caption, text, flags, mtCustom, {}, {}, result});
    return result;
}

ModalResult RecordingDialogs::MessageDlg(const std::string& text, const std::string& caption,
                                         MsgDlgType type, MsgDlgButtons buttons, int helpContext) {
    auto a = next({Answer::Type::Button, Answer::Type::Cancel}, Kind::MessageDlg);
    int result = !a ? firstButton(buttons) : a->type == Answer::Type::Cancel ? mrCancel : a->button;
    // The help context goes into the field that holds the flags for a MessageBox.
    calls.push_back({Kind::MessageDlg, caption, text, helpContext, type, buttons, {}, result});
    return result;
}

void RecordingDialogs::ShowMessage(const std::string& text, const std::string& caption) {
    // A message with one button takes no prepared answer.
    calls.push_back({Kind::ShowMessage, caption, text, 0, mtCustom, {mbOK}, {}, mrOk});
}

// The log keeps the chosen name, or the dialog's own name on cancel, with 1 or 0 as the answer.
// The name is logged before TSaveDialog::Execute adds a default extension.
std::optional<std::string> RecordingDialogs::ExecuteSaveDialog(const TSaveDialog& dialog) {
    auto a = next({Answer::Type::File, Answer::Type::Cancel}, Kind::SaveDialog);
    std::optional<std::string> chosen;
    if (!a) chosen = DialogService::ExecuteSaveDialog(dialog);
    else if (a->type == Answer::Type::File) chosen = a->fileName;
    calls.push_back({Kind::SaveDialog, dialog.title(), chosen.value_or(dialog.fileName()), 0,
                     mtCustom, {}, {}, chosen ? 1 : 0});
    return chosen;
}

std::optional<std::string> RecordingDialogs::ExecuteOpenDialog(const TSaveDialog& dialog) {
    auto a = next({Answer::Type::File, Answer::Type::Cancel}, Kind::OpenDialog);
    std::optional<std::string> chosen;
    if (!a) chosen = DialogService::ExecuteOpenDialog(dialog);
    else if (a->type == Answer::Type::File) chosen = a->fileName;
    calls.push_back({Kind::OpenDialog, dialog.title(), chosen.value_or(dialog.fileName()), 0,
                     mtCustom, {}, {}, chosen ? 1 : 0});
    return chosen;
}

// The base class is called by its qualified name for the default, so the call is logged once,
// here.
std::optional<std::string> RecordingDialogs::InputQuery(const std::string& caption, const std::string& prompt,
                                                        const std::string& value) {
    auto a = next({Answer::Type::Text, Answer::Type::Cancel}, Kind::InputQuery);
    std::optional<std::string> typed;
    if (!a) typed = DialogService::InputQuery(caption, prompt, value);
    else if (a->type == Answer::Type::Text) typed = a->fileName;
    calls.push_back({Kind::InputQuery, caption, typed.value_or(value), 0, mtCustom, {}, {}, typed ? 1 : 0});
    return typed;
}

std::optional<rtl::Color> RecordingDialogs::ExecuteColorDialog(const TColorDialog& dialog) {
    auto a = next({Answer::Type::Color, Answer::Type::Cancel}, Kind::ColorDialog);
    std::optional<rtl::Color> chosen;
    if (!a) chosen = DialogService::ExecuteColorDialog(dialog);
    else if (a->type == Answer::Type::Color) chosen = a->color;
    calls.push_back({Kind::ColorDialog, {}, {}, 0, mtCustom, {}, {}, chosen ? 1 : 0});
    return chosen;
}

std::optional<std::string> RecordingDialogs::ExecutePrintDialog(const TPrintDialog& dialog) {
    auto a = next({Answer::Type::Printer, Answer::Type::Cancel}, Kind::PrintDialog);
    std::optional<std::string> chosen;
    if (!a) chosen = DialogService::ExecutePrintDialog(dialog);
    else if (a->type == Answer::Type::Printer) chosen = a->fileName;
    calls.push_back({Kind::PrintDialog, {}, chosen.value_or(dialog.printer()), 0, mtCustom, {}, {}, chosen ? 1 : 0});
    return chosen;
}

// Plays the user's part on a form. A prepared function can act on the form and open further
// dialogs, which come back into this object and take the next answers.
void RecordingDialogs::ShowModal(Form& form) {
    auto a = next({Answer::Type::Modal, Answer::Type::Button, Answer::Type::Cancel}, Kind::ShowModal);
    // Recorded first, so that dialogs the user opens from the form come after it.
    calls.push_back({Kind::ShowModal, form.caption(), {}, 0, mtCustom, {}, form.name(), 0});
    // An index rather than a reference, because dialogs opened by the prepared function append to
    // calls and may move its elements.
    std::size_t at = calls.size() - 1;
    if (!a || a->type == Answer::Type::Cancel) form.setModalResult(mrCancel);
    else if (a->type == Answer::Type::Button) form.setModalResult(a->button);
    else a->user(form);
    // Read back from the form, since a prepared function returns nothing and leaves its result
    // there.
    calls[at].answer = form.modalResult();
}

void RecordingDialogs::ShowHelp(const std::string& helpFile, int command, std::intptr_t data) {
    calls.push_back({Kind::Help, {}, helpFile, command, mtCustom, {}, {}, static_cast<int>(data)});
}

// Returns false on cancel and leaves the earlier file name in place.
bool TSaveDialog::Execute() {
    std::optional<std::string> chosen;
    runModal([&] { chosen = dialogService().ExecuteSaveDialog(*this); });
    if (!chosen) return false;
    fileName_ = *chosen;
    // With the default extension "txt", "list" becomes "list.txt" while "list.csv" is kept. The
    // dot is added here, so defaultExt_ is expected without one.
    if (!defaultExt_.empty() && !hasExtension(fileName_)) fileName_ += "." + defaultExt_;
    return true;
}

// Unlike Execute, takes the name exactly as chosen and adds no extension.
bool TSaveDialog::ExecuteOpen() {
    std::optional<std::string> chosen;
    runModal([&] { chosen = dialogService().ExecuteOpenDialog(*this); });
    if (!chosen) return false;
    fileName_ = *chosen;
    return true;
}

// Names are compared with exact case. The empty branch accepts properties that have no effect
// here, so they count as handled; anything unknown goes to Component.
bool TSaveDialog::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Title") title_ = value.asString();
    else if (name == "DefaultExt") defaultExt_ = value.asString();
    else if (name == "Filter") filter_ = value.asString();
    else if (name == "FilterIndex") filterIndex_ = readInt(value);
    else if (name == "FileName") fileName_ = value.asString();
    else if (name == "InitialDir") initialDir_ = value.asString();
    else if (name == "Options") options_ = readSet<OpenOption>(value);
    else if (name == "OptionsEx" || name == "HelpContext") {
    } else return Component::readProperty(name, value, reader);
    return true;
}

bool TColorDialog::Execute() {
    std::optional<rtl::Color> chosen;
    runModal([&] { chosen = dialogService().ExecuteColorDialog(*this); });
    if (!chosen) return false;
    color_ = *chosen;
    return true;
}

bool TPrintDialog::Execute() {
    std::optional<std::string> chosen;
    runModal([&] { chosen = dialogService().ExecutePrintDialog(*this); });
    if (!chosen) return false;
    printer_ = *chosen;
    return true;
}

// Works like the reader of TSaveDialog: custom colours and the help context are accepted and
// dropped.
bool TColorDialog::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Color") color_ = readColor(value);
    else if (name == "Options") options_ = readSet<ColorDialogOption>(value);
    else if (name == "CustomColors.Strings" || name == "HelpContext") {
    } else return Component::readProperty(name, value, reader);
    return true;
}

}  // namespace ui
