#pragma once
// Message boxes and dialogs. Nothing here draws a window: every dialog goes to one dialog
// service that the host supplies (a host prints them and picks the answer, a test records
// them). Every dialog is modal, so the application's modal-begin and modal-end events
// surround it.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/DateTime.h"
#include "ui/Component.h"
#include "ui/Types.h"

namespace ui {

class Form;
class TSaveDialog;
class TColorDialog;
class TPrintDialog;

// A field that a query dialog offers, and what the user asks of it.
struct QueryField {
    std::string name;   // the field's name
    std::string label;  // what the user reads
};
struct QueryCriterion {
    enum class Op { Equals, Contains, From, UpTo };
    std::string field;
    Op op = Op::Equals;
    std::string value;
};

// What the user does with a dialog. The default answers press the first button (OK), accept a
// file dialog with its file name (cancel without one), accept a colour dialog with its colour,
// accept a print dialog with its printer (cancel without one), and close a modal form with
// mrCancel.
class DialogService {
public:
    virtual ~DialogService() = default;
    // Returns the button pressed (IDOK...).
    virtual int MessageBox(const std::string& text, const std::string& caption, int flags);
    // Returns the modal result of the button pressed (mrYes...).
    virtual ModalResult MessageDlg(const std::string& text, const std::string& caption,
                                   MsgDlgType type, MsgDlgButtons buttons, int helpContext);
    virtual void ShowMessage(const std::string& text, const std::string& caption);
    // The chosen file name, or nothing when the user cancels.
    virtual std::optional<std::string> ExecuteSaveDialog(const TSaveDialog& dialog);
    // The open-file dialog, with the same settings; the file chosen, or nothing.
    virtual std::optional<std::string> ExecuteOpenDialog(const TSaveDialog& dialog);
    // A line of text to type, starting as `value`: the text, or nothing when the user
    // cancels. The default answer accepts the value.
    virtual std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                                  const std::string& value);
    virtual std::optional<rtl::Color> ExecuteColorDialog(const TColorDialog& dialog);
    // A calendar: the chosen day (its time 0), or nothing when the user takes none. The
    // default answer takes none.
    virtual std::optional<rtl::DateTime> ExecuteDateDialog(const std::string& caption,
                                                           std::optional<rtl::DateTime> initial);
    // A query by example over the fields: the user's criteria (none: everything), or nothing
    // when the user cancels. The default answer asks for nothing more.
    virtual std::optional<std::vector<QueryCriterion>> ExecuteQueryDialog(const std::string& caption,
                                                                          const std::vector<QueryField>& fields);
    // The chosen printer, or nothing when the user cancels.
    virtual std::optional<std::string> ExecutePrintDialog(const TPrintDialog& dialog);
    // Plays the user of a form shown modally (the form is visible): pressing one of its
    // buttons, say. The form closes once it has a modal result; without one it closes with
    // mrCancel.
    virtual void ShowModal(Form& form);
    virtual void ShowHelp(const std::string& helpFile, int command, std::intptr_t data) {}
};

// Installs the host's service (null: the default answers); returns the former one. The
// service must outlive its installation.
DialogService* setDialogService(DialogService* service);
DialogService& dialogService();

// The first button of a message box's flags, and of a message dialog's buttons in the order
// Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help, Close.
// Runs a dialog between the application's modal-begin and modal-end events; an error of the
// dialog goes on after the end event.
void runModal(const std::function<void()>& dialog);

int firstButton(int flags);
ModalResult firstButton(MsgDlgButtons buttons);

// The platform's dialogs.
int MessageBox(std::string_view text, std::string_view caption, int flags);
// The caption is the type's ("Warning", "Error", "Information", "Confirm"), the application
// title for mtCustom.
ModalResult MessageDlg(std::string_view text, MsgDlgType type, MsgDlgButtons buttons, int helpContext);
// The text with an OK button; the application title as caption.
void ShowMessage(std::string_view text);

// A service for tests: records every dialog and answers from a queue of prepared answers,
// the default answer when the queue is empty. It installs itself while it lives.
class RecordingDialogs : public DialogService {
public:
    enum class Kind {
        MessageBox, MessageDlg, ShowMessage, SaveDialog, ColorDialog, ShowModal, Help, PrintDialog,
        OpenDialog, InputQuery
    };
    struct Call {
        Kind kind;
        std::string caption;
        std::string text;       // the message; a file dialog's file name; the help file; the printer;
                                // the text typed
        int flags = 0;          // message box flags; the help command
        MsgDlgType type = mtCustom;
        MsgDlgButtons buttons;  // message dialog buttons
        std::string form;       // ShowModal: the form's name
        int answer = 0;         // the button or modal result given; 1/0 for OK/cancel
    };

    RecordingDialogs();
    ~RecordingDialogs() override;

    // Prepared answers, used in order: a button id or modal result for a message box, a
    // message dialog or a modal form; a file name; a colour; a printer; a typed text; a cancel
    // (of a file, colour, print or text dialog, or mrCancel); or what the user does inside a
    // modal form.
    void answer(int button);
    void answerFile(std::string fileName);
    void answerColor(rtl::Color color);
    void answerPrinter(std::string printer);
    void answerText(std::string text);
    void answerCancel();
    void answerModal(std::function<void(Form&)> user);

    std::vector<Call> calls;
    // "MessageBox", "MessageDlg"...
    static std::string_view kindName(Kind kind);

    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    ModalResult MessageDlg(const std::string& text, const std::string& caption, MsgDlgType type,
                           MsgDlgButtons buttons, int helpContext) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    std::optional<std::string> ExecuteSaveDialog(const TSaveDialog& dialog) override;
    std::optional<std::string> ExecuteOpenDialog(const TSaveDialog& dialog) override;
    std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                          const std::string& value) override;
    std::optional<rtl::Color> ExecuteColorDialog(const TColorDialog& dialog) override;
    std::optional<std::string> ExecutePrintDialog(const TPrintDialog& dialog) override;
    void ShowModal(Form& form) override;
    void ShowHelp(const std::string& helpFile, int command, std::intptr_t data) override;

private:
    struct Answer {
        enum class Type { Button, File, Color, Cancel, Modal, Printer, Text } type;
        int button = 0;
        std::string fileName;  // or the printer, or the text
        rtl::Color color = 0;
        std::function<void(Form&)> user;
    };
    // The next answer; a prepared answer of another type than `wanted` raises rtl::Exception.
    std::optional<Answer> next(std::initializer_list<Answer::Type> wanted, Kind kind);

    std::deque<Answer> answers_;
    DialogService* previous_ = nullptr;
};

// The save-file dialog.
class TSaveDialog : public Component {
public:
    NM_COMPONENT_CLASS(TSaveDialog)
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& defaultExt() const { return defaultExt_; }
    void setDefaultExt(std::string ext) { defaultExt_ = std::move(ext); }
    // "Texto|*.txt|Todos|*.*": names and patterns in turn.
    const std::string& filter() const { return filter_; }
    void setFilter(std::string filter) { filter_ = std::move(filter); }
    int filterIndex() const { return filterIndex_; }
    void setFilterIndex(int index) { filterIndex_ = index; }
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string name) { fileName_ = std::move(name); }
    const std::string& initialDir() const { return initialDir_; }
    void setInitialDir(std::string dir) { initialDir_ = std::move(dir); }
    OpenOptions options() const { return options_; }
    void setOptions(OpenOptions options) { options_ = options; }

    // Asks the dialog service; on OK the chosen name becomes FileName, with "." and the
    // default extension added when it has no extension. Returns whether the user chose.
    bool Execute();
    // The same through the open-file dialog: the file to read.
    bool ExecuteOpen();
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    std::string title_;
    std::string defaultExt_;
    std::string filter_;
    int filterIndex_ = 1;
    std::string fileName_;
    std::string initialDir_;
    OpenOptions options_{ofHideReadOnly, ofEnableSizing};
};

class TColorDialog : public Component {
public:
    NM_COMPONENT_CLASS(TColorDialog)
    rtl::Color color() const { return color_; }
    void setColor(rtl::Color color) { color_ = color; }
    ColorDialogOptions options() const { return options_; }
    // Asks the dialog service; on OK the chosen colour becomes Color.
    bool Execute();
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    rtl::Color color_ = rtl::clBlack;
    ColorDialogOptions options_;
};

// The print dialog: the user picks one of the printers offered.
class TPrintDialog : public Component {
public:
    NM_COMPONENT_CLASS(TPrintDialog)
    // The printers offered, in the order shown.
    const std::vector<std::string>& printers() const { return printers_; }
    void setPrinters(std::vector<std::string> printers) { printers_ = std::move(printers); }
    // The printer chosen; before Execute, the one the dialog starts on.
    const std::string& printer() const { return printer_; }
    void setPrinter(std::string printer) { printer_ = std::move(printer); }
    // Asks the dialog service; on OK the chosen printer becomes Printer. Returns whether the
    // user chose.
    bool Execute();

private:
    std::vector<std::string> printers_;
    std::string printer_;
};

}  // namespace ui
