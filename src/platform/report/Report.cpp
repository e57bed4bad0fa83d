/*
 * Turns the report's template pages into prepared pages and shows them in a modal preview.
 * PrepareReport gives each template page its own Engine, which walks the bands, asks a
 * MemoExpression for the text of each visible memo and appends the result to prepared_. The
 * datasets' current record is shared state: the Engine moves it, and the expressions read whatever
 * record it stands on. When a definition is read, readProperty fills the datasets, variables and
 * options, and loaded() must follow it, because only there are the child bands linked by name.
 */
#include "report/Report.h"

#include <set>
#include <unordered_map>

#include "report/PDFExport.h"
#include "report/Preview.h"
#include "rtl/Format.h"
#include "rtl/Text.h"
#include "ui/Forms.h"
#include "ui/Reader.h"

namespace report {
namespace {

const ui::ClassRegistrar<TfrxReport> kReport("TfrxReport");

// Shows the hourglass for as long as it lives, then the cursor that was there before.
class HourGlass {
public:
    // The old cursor is saved before the new one is set, so nested instances unwind correctly: an
    // inner one puts back the hourglass, the outer one the original cursor.
    HourGlass() : saved_(ui::screen().cursor()) { ui::screen().setCursor(ui::crHourGlass); }
    ~HourGlass() { ui::screen().setCursor(saved_); }
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;

private:
    ui::Cursor saved_;
};

// Strips spaces and tabs only, so line breaks stay. The result points into the caller's characters
// and must not outlive them; blank input gives an empty view.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The conversion letter of a format pattern ("%2.2n" gives 'n'), or 0.
char conversionOf(std::string_view pattern) {
    auto percent = pattern.find('%');
    if (percent == std::string_view::npos) return 0;
    // Skips flags, width and precision until the first letter: in "%2.2n" it passes '2', '.' and
    // '2' and stops at 'n'. Only the first percent sign is looked for.
    for (std::size_t i = percent + 1; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Setting bit 0x20 folds an ASCII capital to lower case, so "%N" and "%n" are treated
        // alike.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return static_cast<char>(c | 0x20);
    }
    return 0;
}

rtl::Variant variableValue(const ui::DefValue& v) {
    using Kind = ui::DefValue::Kind;
    switch (v.kind) {
    case Kind::String: return rtl::Variant(v.text);
    case Kind::Integer: return rtl::Variant(static_cast<std::int64_t>(v.integer));
    case Kind::Float: return rtl::Variant(v.number);
    case Kind::Ident:
        if (rtl::sameText(v.text, "Null")) return rtl::Variant::null();
        return rtl::Variant(v.asBool());
    default: ui::invalidPropertyValue(v);
    }
}

}  // namespace

// A memo's text taken apart once: literals, variables with their declarations, and fields of
// report datasets, worked out again each time the memo prints.
class TfrxReport::MemoExpression {
public:
    // Splits the text at its brackets: "Total: [Sum] EUR" becomes the literal "Total: ", the
    // variable Sum and the literal " EUR". A bound memo gets no parts, since text() reads its
    // field directly; an empty text gets none either and prints as an empty string.
    MemoExpression(TfrxReport& report, const TfrxMemoView& memo) : memo_(memo) {
        if (memo.bound()) return;
        const std::string& text = memo.text;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t open = text.find('[', pos);
            if (open == std::string::npos) {
                parts_.push_back(Part{Part::Literal, text.substr(pos)});
                break;
            }
            if (open > pos) parts_.push_back(Part{Part::Literal, text.substr(pos, open - pos)});
            // The first ] after the opening bracket ends the expression, so brackets do not nest.
            std::size_t close = text.find(']', open + 1);
            if (close == std::string::npos)
                throw EReportError(memo.name() + ": missing ] in \"" + text + "\"");
            parts_.push_back(parse(report, trim(std::string_view(text).substr(open + 1, close - open - 1))));
            pos = close + 1;
        }
    }

    std::string text(TfrxReport& report) const {
        if (memo_.bound()) {
            data::TField& field = memo_.dataSet()->field(memo_.dataField);
            return report.formatted(memo_, field.asVariant(), field.displayText());
        }
        if (parts_.size() == 1) return value(report, parts_.front());
        std::string out;
        for (const Part& part : parts_) out += value(report, part);
        return out;
    }

private:
    struct Part {
        enum Kind { Literal, Variable, Field } kind;
        std::string text;  // the literal, the variable's name or the field's alias
        // Points into the report's variables_, so that list must not change while the expression
        // lives. Null marks a name without a declaration, for which OnGetValue has to supply the
        // value.
        const ReportVariable* declared = nullptr;
        TfrxDBDataset* adapter = nullptr;
    };

    Part parse(TfrxReport& report, std::string_view expression) const {
        const TfrxMemoView& memo = memo_;
        if (expression.empty()) throw EReportError(memo.name() + ": empty expression in \"" + memo.text + "\"");
        auto quote = expression.find('"');
        if (quote == std::string_view::npos) {
            // An undeclared name is no error yet: OnGetValue may still answer for it, so value()
            // decides when the memo prints.
            std::string name(expression);
            const ReportVariable* declared = report.findVariable(name);
            return Part{Part::Variable, std::move(name), declared};
        }
        // Dataset."FIELD"
        bool wellFormed = quote > 1 && expression[quote - 1] == '.' && expression.size() > quote + 2 &&
                          expression.back() == '"' &&
                          expression.find('"', quote + 1) == expression.size() - 1;
        // Requires a name before the dot, at least one character between the quotes and nothing
        // after the closing quote.
        if (!wellFormed)
            throw EReportError(memo.name() + ": invalid expression [" + std::string(expression) + "]");
        // For Orders."ID" the opening quote is at index 7 and the size is 11: the dataset name is
        // the first 6 characters, and the field name starts at index 8 and is 11 - 7 - 2 = 2
        // characters long.
        std::string userName(trim(expression.substr(0, quote - 1)));
        TfrxDBDataset* adapter = report.findDataSet(userName);
        if (!adapter) throw EReportError(memo.name() + ": unknown dataset \"" + userName + "\"");
        return Part{Part::Field, std::string(expression.substr(quote + 1, expression.size() - quote - 2)), nullptr,
                    adapter};
    }

    std::string value(TfrxReport& report, const Part& part) const {
        switch (part.kind) {
        case Part::Literal: return part.text;
        case Part::Field: {
            data::TField& field = part.adapter->field(part.text);
            return report.formatted(memo_, field.asVariant(), field.asString());
        }
        case Part::Variable: break;
        }
        // Works on a local copy of the declared value, which the handler receives as a starting
        // point and may replace for this one printing; the declaration itself keeps its value.
        rtl::Variant value = part.declared ? part.declared->value : rtl::Variant();
        if (report.OnGetValue) report.OnGetValue(part.text, value);
        // Empty and Null differ here: an undeclared name left empty is an error, while a handler
        // that answers Null has answered, and the memo prints nothing.
        if (!part.declared && value.isEmpty())
            throw EReportError(memo_.name() + ": unknown variable \"" + part.text + "\"");
        if (value.isEmptyOrNull()) return {};
        return report.formatted(memo_, value, value.toText());
    }

    // Held by reference, so the memo must outlive the expression; its name, binding and display
    // format are read again at each use.
    const TfrxMemoView& memo_;
    std::vector<Part> parts_;
};

// Lays out one template page: the page header on every new page, the master band once per
// record of its dataset with its child bands after it, each band directly below the last.
class TfrxReport::Engine {
public:
    Engine(TfrxReport& report, const TfrxReportPage& page) : report_(report), page_(page) {
        for (TfrxBand* band : page.bands())
            if (auto* header = dynamic_cast<TfrxPageHeader*>(band)) headers_.push_back(header);
    }

    void newPage() {
        report_.prepared_.beginPage(page_.paperWidth, page_.paperHeight);
        y_ = page_.topMargin;
        fresh_ = true;
        for (TfrxPageHeader* header : headers_)
            if (header->visible) place(*header);
        // place() cleared the flag while printing the headers. Setting it again lets a band too
        // tall for any page print here; otherwise printRecord() would leave behind a page with
        // nothing but its header.
        fresh_ = true;
    }

    // Opens the band's dataset when it is closed and moves it to its first record. Every
    // move runs the dataset's own events: the owner computes each record's values there,
    // before its bands print, and the page header of the first page already sees them.
    static data::TDataSet* rewind(TfrxMasterData& master) {
        // A fixed row count takes precedence over a dataset; the null result tells run() to count
        // rows instead of records.
        if (master.rowCount > 0) return nullptr;
        TfrxDBDataset* adapter = master.dataSet();
        if (!adapter || !adapter->dataSet())
            throw EReportError(master.name() + ": the band has no dataset");
        data::TDataSet& dataSet = *adapter->dataSet();
        if (!dataSet.active()) dataSet.open();
        dataSet.first();
        return &dataSet;
    }

    // Prints the band for each record, the dataset standing at its first one.
    void run(TfrxMasterData& master, data::TDataSet* dataSet) {
        if (!dataSet) {
            for (int row = 0; row < master.rowCount; ++row) printRecord(master, row);
            return;
        }
        // The end is tested before the first record, so an empty dataset prints no bands, though
        // the page begun earlier remains.
        for (int row = 0; !dataSet->eof(); ++row) {
            printRecord(master, row);
            dataSet->next();
        }
        // Closing depends on the adapter's flag alone, whether or not rewind() was what opened the
        // dataset.
        if (master.dataSet() && master.dataSet()->closeDataSource) dataSet->close();
    }

private:
    void printRecord(TfrxMasterData& master, int row) {
        // The first row stays on the current page, so a second master band continues below the
        // first one even with startNewPage set.
        if (row > 0 && master.startNewPage) newPage();
        std::set<const TfrxBand*> printed;
        for (TfrxBand* band = &master; band; band = band->child()) {
            // A definition cannot make a chain that loops (the report checks it), but bands
            // made in code can.
            if (!printed.insert(band).second)
                throw EReportError(band->name() + ": the chain of child bands loops");
            if (band->visible) {
                // The tolerance absorbs rounding in the summed heights: with the bottom at 287, a
                // band of height 7 at 280 still fits. On a fresh page the test is skipped, as
                // another page would offer no more room.
                if (!fresh_ && y_ + band->height > page_.printableBottom() + 1e-6) newPage();
                place(*band);
            } else if (band != &master || !master.printChildIfInvisible) {
                // A hidden child ends the chain, so the bands after it are not printed either. A
                // hidden master ends it too, unless printChildIfInvisible lets its children print
                // without it.
                break;
            }
        }
    }

    // Memo positions count from the band's top. The next band starts after the band's declared
    // height, however far its memos reach.
    void place(const TfrxBand& band) {
        for (const PlacedMemo& memo : memosOf(band))
            report_.prepared_.addText(memo.number, y_ + memo.memo->top, memo.expression.text(report_));
        y_ += band.height;
        fresh_ = false;
    }

    // The band's visible memos, each with its number in the prepared report, found once per
    // band: the report keeps a memo's name, place and font once, not with every text.
    struct PlacedMemo {
        const TfrxMemoView* memo;
        std::uint32_t number;
        MemoExpression expression;
    };

    // The band's visible memos, each with its number in the prepared report and its text taken
    // apart, found once per band: the report keeps a memo's name, place and font once, not with
    // every text.
    const std::vector<PlacedMemo>& memosOf(const TfrxBand& band) {
        // Memo visibility is therefore read once per band and Engine: hiding a memo after its band
        // has first printed has no effect in that run, whereas the band's own visibility is
        // checked for every record.
        auto found = memos_.find(&band);
        if (found != memos_.end()) return found->second;
        std::vector<PlacedMemo> placed;
        for (const TfrxMemoView* memo : band.memos()) {
            if (!memo->visible) continue;
            MemoExpression expression(report_, *memo);
            // Only the horizontal place is fixed here; place() passes the vertical one with each
            // text. The expression is parsed first, so a malformed text raises before its memo is
            // added.
            std::uint32_t number = report_.prepared_.addMemo(PreparedMemo{
                memo->name(), page_.leftMargin + memo->left, memo->width, memo->height, memo->font, memo->alignment});
            placed.push_back(PlacedMemo{memo, number, std::move(expression)});
        }
        // References to elements of an unordered_map survive later insertions, so the returned
        // list stays valid while other bands are added.
        return memos_.emplace(&band, std::move(placed)).first->second;
    }

    TfrxReport& report_;
    const TfrxReportPage& page_;
    std::vector<TfrxPageHeader*> headers_;
    std::unordered_map<const TfrxBand*, std::vector<PlacedMemo>> memos_;
    // Top of the next band, measured from the paper's upper edge and thus including the top
    // margin.
    double y_ = 0;
    bool fresh_ = true;  // nothing but the page header on the page yet
};

TfrxReport::TfrxReport() = default;

TfrxReport::~TfrxReport() = default;

// Keeps the list's order, and may contain null for an entry whose reference has not been set.
std::vector<TfrxDBDataset*> TfrxReport::dataSets() const {
    std::vector<TfrxDBDataset*> out;
    for (const auto& d : dataSets_) out.push_back(d.get());
    return out;
}

void TfrxReport::addDataSet(TfrxDBDataset* dataSet) {
    dataSets_.emplace_back(dataSet);
}

// Skips entries still without a dataset and returns the first match. Names are compared with
// rtl::sameText, unlike the exact comparison in findVariable().
TfrxDBDataset* TfrxReport::findDataSet(std::string_view userName) const {
    for (const auto& d : dataSets_)
        if (d && rtl::sameText(d->userName(), userName)) return d.get();
    return nullptr;
}

// Category headings share the list with the variables and are passed over. The pointer returned is
// good only until variables_ changes.
const ReportVariable* TfrxReport::findVariable(std::string_view name) const {
    for (const ReportVariable& v : variables_)
        if (!v.isCategory() && v.name == name) return &v;
    return nullptr;
}

std::vector<TfrxReportPage*> TfrxReport::pages() const {
    std::vector<TfrxReportPage*> out;
    for (std::size_t i = 0; i < componentCount(); ++i)
        if (auto* page = dynamic_cast<TfrxReportPage*>(&component(i))) out.push_back(page);
    return out;
}

// Looks among the components of the report's owner, not its own, and takes the first export found;
// a report without an owner has none.
TfrxPDFExport* TfrxReport::findPdfExport() const {
    if (!owner()) return nullptr;
    for (std::size_t i = 0; i < owner()->componentCount(); ++i)
        if (auto* e = dynamic_cast<TfrxPDFExport*>(&owner()->component(i))) return e;
    return nullptr;
}

bool TfrxReport::PrepareReport(bool clearLast) {
    HourGlass hourGlass;
    if (clearLast) prepared_.clear();
    // Counted after the optional clearing, so the result says whether this run added pages, not
    // whether older ones exist. With clearLast false the new pages follow the old.
    std::size_t before = prepared_.size();
    for (TfrxReportPage* page : pages()) {
        std::vector<TfrxMasterData*> masters;
        for (TfrxBand* band : page->bands())
            if (auto* master = dynamic_cast<TfrxMasterData*>(band)) masters.push_back(master);
        Engine engine(*this, *page);
        data::TDataSet* dataSet = masters.empty() ? nullptr : Engine::rewind(*masters.front());
        engine.newPage();
        // Later masters are rewound only when their turn comes. Two bands on one dataset thus both
        // print all of it, although the first leaves it at its end or closed.
        for (std::size_t i = 0; i < masters.size(); ++i)
            engine.run(*masters[i], i == 0 ? dataSet : Engine::rewind(*masters[i]));
    }
    return prepared_.size() > before;
}

void TfrxReport::ShowReport(bool clearLast) {
    // The result is not used, so the preview opens even when no page was prepared.
    PrepareReport(clearLast);
    TfrxPreviewForm& form = add<TfrxPreviewForm>("frxPreviewForm", *this);
    preview_ = &form;
    // The preview lives only while it is shown, also when a handler or the user fails.
    struct Free {
        TfrxReport& report;
        // An exception leaving a destructor would terminate the program, so a failure to destroy
        // the form is swallowed here.
        ~Free() {
            try {
                if (report.preview_) report.destroy(*report.preview_);
            } catch (...) {
            }
        }
    } freePreview{*this};
    form.setCaption("Preview");
    // Runs once the form exists but before the modal loop, so a handler can still adjust the
    // preview.
    if (OnPreview) OnPreview(this);
    form.ShowModal();
}

// Parses the memo afresh on each call and evaluates it against the datasets' current records,
// raising the same errors as printing does.
std::string TfrxReport::memoText(const TfrxMemoView& memo) {
    return MemoExpression(*this, memo).text(*this);
}

std::string TfrxReport::formatted(const TfrxMemoView& memo, const rtl::Variant& value, const std::string& text) {
    // Without a format, or for a value that is not a number, the caller's own text is used.
    // Booleans are excluded by name so that they keep their text.
    if (memo.displayFormat.empty() || !value.isNumeric() || value.type() == rtl::VarType::Boolean)
        return text;
    char conversion = conversionOf(memo.displayFormat);
    // The argument's type has to suit the conversion: d, u and x get an integer, and any other
    // letter, such as the n of "%2.2n", gets a floating-point number.
    rtl::Variant argument = (conversion == 'd' || conversion == 'u' || conversion == 'x')
                                ? rtl::Variant(value.toInt64())
                                : rtl::Variant(value.toDouble());
    return rtl::format(memo.displayFormat, std::span<const rtl::Variant>(&argument, 1));
}

bool TfrxReport::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "Version") version = v.asString();
    else if (name == "OnGetValue") reader.bindEvent(OnGetValue, v);
    else if (name == "OnPreview") reader.bindEvent(OnPreview, v);
    else if (name == "PreviewOptions.AllowEdit") previewOptions.allowEdit = v.asBool();
    else if (name == "PreviewOptions.Buttons") previewOptions.buttons = ui::readSet<PreviewButton>(v);
    else if (name == "PreviewOptions.Zoom") previewOptions.zoom = v.asFloat();
    else if (name == "PrintOptions.Printer") printOptions.printer = v.asString();
    else if (name == "PrintOptions.Copies") printOptions.copies = ui::readInt(v);
    else if (name == "ScriptLanguage") scriptLanguage = v.asString();
    else if (name == "ScriptText.Strings") scriptText = v.asStrings();
    // What the designer noted about the report (its author, dates); nothing prints it.
    else if (rtl::startsWith(name, "ReportOptions.")) {
    } else if (name == "DataSets") {
        if (v.kind != ui::DefValue::Kind::Collection) ui::invalidPropertyValue(v);
        dataSets_.clear();
        for (const auto& item : v.items) {
            std::size_t index = dataSets_.size();
            // The slot is reserved at once so that the list keeps the definition's order. The
            // callback stores through the index because adding further entries may move the
            // vector's elements, which would break a pointer or reference to the slot.
            dataSets_.emplace_back();
            reader.forEach(item, [&](std::string_view key, const ui::DefValue& value) {
                if (key == "DataSet")
                    reader.reference<TfrxDBDataset>(value, [this, index](TfrxDBDataset* d) {
                        dataSets_[index] = d;
                    });
                else if (key == "DataSetName") value.asString();  // the adapter's user name
                else return false;
                return true;
            });
        }
    } else if (name == "Variables") {
        if (v.kind != ui::DefValue::Kind::Collection) ui::invalidPropertyValue(v);
        variables_.clear();
        std::string category;
        for (const auto& item : v.items) {
            ReportVariable variable;
            reader.forEach(item, [&](std::string_view key, const ui::DefValue& value) {
                if (key == "Name") variable.name = value.asString();
                else if (key == "Value") variable.value = variableValue(value);
                else return false;
                return true;
            });
            // A heading applies to the variables after it until the next one: with Totals followed
            // by Sum and Tax, both get the category "Totals". Variables before the first heading
            // get an empty category.
            if (variable.isCategory()) category = std::string(trim(variable.name));
            else variable.category = category;
            variables_.push_back(std::move(variable));
        }
    } else return ui::Component::readProperty(name, v, reader);
    return true;
}

void TfrxReport::loaded() {
    // Gathers the bands of all pages first, because a child's name is looked up across the whole
    // report.
    std::vector<TfrxBand*> bands;
    for (TfrxReportPage* page : pages())
        for (TfrxBand* band : page->bands()) bands.push_back(band);
    std::string root = owner() ? owner()->name() + "." : std::string();
    for (TfrxBand* band : bands) {
        if (band->childName().empty()) continue;
        TfrxChild* found = nullptr;
        // The search runs to the end, so the last band with the name decides; if it is not a
        // TfrxChild, the child counts as not found.
        for (TfrxBand* other : bands)
            if (rtl::sameText(other->name(), band->childName())) found = dynamic_cast<TfrxChild*>(other);
        if (!found)
            throw rtl::EReadError("Error reading " + root + band->name() + ".Child: child band " +
                                  band->childName() + " not found");
        band->setChild(found);
    }
    // Needs every link in place, since a later one can close the loop, as when A names B and B
    // names A. Starting the set with the band itself catches a band that is its own child at the
    // first step.
    for (TfrxBand* band : bands) {
        std::set<const TfrxBand*> seen{band};
        for (TfrxBand* next = band->child(); next; next = next->child())
            if (!seen.insert(next).second)
                throw rtl::EReadError("Error reading " + root + band->name() +
                                      ".Child: the chain of child bands loops");
    }
}

}  // namespace report
