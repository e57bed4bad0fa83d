/*
 * Fills a report template from its definition: the reader hands each object its properties one by
 * one, then an enclosing object to settle under. Each readProperty takes the names it knows and
 * passes the rest to its base class, so an unknown name ends up at ui::Component. The readParent
 * methods share one helper that checks the nesting and shifts ownership, and the lists of bands
 * and memos are later drawn from that ownership alone. Dataset links go through the reader's
 * reference call, while a band's child stays a plain name until the report is read whole.
 */
#include "report/ReportObjects.h"

#include "report/DBDataset.h"
#include "report/Report.h"
#include "rtl/Exceptions.h"
#include "ui/Reader.h"

namespace report {
namespace {

// Being namespace-scope objects, these register their classes during static initialisation, under
// the names a definition writes after the colon. TfrxBand has no entry; definitions name the
// classes derived from it.
const ui::ClassRegistrar<TfrxReportPage> kReportPage("TfrxReportPage");
const ui::ClassRegistrar<TfrxPageHeader> kPageHeader("TfrxPageHeader");
const ui::ClassRegistrar<TfrxMasterData> kMasterData("TfrxMasterData");
const ui::ClassRegistrar<TfrxChild> kChild("TfrxChild");
const ui::ClassRegistrar<TfrxMemoView> kMemoView("TfrxMemoView");

// The reader makes every object of a definition a component of the root; a template object
// moves under the object it is nested in, so that the template stays the report's own.
void moveUnder(ui::Component& self, ui::Component& enclosing, bool fits, std::string_view belongsIn) {
    // The nesting is checked before anything moves, so a memo placed directly in a page raises
    // rtl::EReadError and keeps the owner it had.
    if (!fits)
        throw rtl::EReadError("Error reading " + self.name() + ": a " + std::string(self.className()) +
                              " belongs in a " + std::string(belongsIn));
    ui::Component* owner = self.owner();
    // Already in place. Without this return the name check below could find the object itself and
    // report a duplicate.
    if (owner == &enclosing) return;
    std::string name = self.name();
    // Tested before the object leaves its owner, so a name clash leaves the ownership as it was.
    if (enclosing.findComponent(name))
        throw rtl::EReadError("Error reading " + enclosing.name() + "." + name +
                              ": a component named " + name + " already exists");
    // Between extract and insert this pointer alone holds the object. An object without an owner
    // gives null here and stays as it is.
    std::unique_ptr<ui::Component> owned = owner ? owner->extract(self) : nullptr;
    if (owned) enclosing.insert(std::move(owned), name);
}

// Picks the components that are a T or derive from it and keeps their order in the owner. The list
// is built anew at each call and its pointers are borrowed, so it goes stale once a component is
// removed.
template <class T>
std::vector<T*> ownedOf(const ui::Component& owner) {
    std::vector<T*> out;
    for (std::size_t i = 0; i < owner.componentCount(); ++i)
        if (auto* t = dynamic_cast<T*>(&owner.component(i))) out.push_back(t);
    return out;
}

// Returns false, with the font untouched, for a name that is no font entry; the memo's chain of
// tests then goes on to its base class.
bool readFont(ui::Font& font, std::string_view name, const ui::DefValue& v) {
    if (name == "Font.Name") font.name = v.asString();
    else if (name == "Font.Height") font.height = ui::readInt(v);
    else if (name == "Font.Size") font.setSize(ui::readInt(v));
    else if (name == "Font.Style") font.style = ui::readSet<ui::FontStyle>(v);
    else if (name == "Font.Color") font.color = ui::readColor(v);
    else if (name == "Font.Charset") font.charset = ui::readInt(v);
    else return false;
    return true;
}

}  // namespace

std::vector<TfrxBand*> TfrxReportPage::bands() const {
    return ownedOf<TfrxBand>(*this);
}

bool TfrxReportPage::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "PaperWidth") paperWidth = v.asFloat();
    else if (name == "PaperHeight") paperHeight = v.asFloat();
    else if (name == "PaperSize") paperSize = ui::readInt(v);
    else if (name == "Orientation") orientation = ui::readEnum<PrinterOrientation>(v);
    else if (name == "LeftMargin") leftMargin = v.asFloat();
    else if (name == "RightMargin") rightMargin = v.asFloat();
    else if (name == "TopMargin") topMargin = v.asFloat();
    else if (name == "BottomMargin") bottomMargin = v.asFloat();
    else return ui::Component::readProperty(name, v, reader);
    return true;
}

void TfrxReportPage::readParent(ui::Component& enclosing) {
    moveUnder(*this, enclosing, dynamic_cast<TfrxReport*>(&enclosing) != nullptr, "TfrxReport");
}

TfrxChild* TfrxBand::child() const {
    // The downcast holds because child_ is private and its only writer, setChild, takes a
    // TfrxChild.
    return static_cast<TfrxChild*>(child_.get());
}

void TfrxBand::setChild(TfrxChild* child) {
    child_ = child;
}

std::vector<TfrxMemoView*> TfrxBand::memos() const {
    return ownedOf<TfrxMemoView>(*this);
}

bool TfrxBand::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "Height") height = v.asFloat();
    else if (name == "Visible") visible = v.asBool();
    // The child is a band of the same report; the report finds it once it is read whole.
    else if (name == "Child") childName_ = v.asIdent();
    else if (name == "OnBeforePrint") onBeforePrint = v.asString();
    // Where the designer drew the band; in print each band follows the one before.
    else if (name == "Left" || name == "Top" || name == "Width") v.asFloat();
    else return ui::Component::readProperty(name, v, reader);
    return true;
}

void TfrxBand::readParent(ui::Component& enclosing) {
    moveUnder(*this, enclosing, dynamic_cast<TfrxReportPage*>(&enclosing) != nullptr, "TfrxReportPage");
}

bool TfrxMasterData::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    // The lambda captures this and stores the dataset when the reader supplies it, so the band
    // must still exist at that moment.
    if (name == "DataSet") reader.reference<TfrxDBDataset>(v, [this](TfrxDBDataset* d) { dataSet_ = d; });
    else if (name == "StartNewPage") startNewPage = v.asBool();
    else if (name == "PrintIfDetailEmpty") printIfDetailEmpty = v.asBool();
    else if (name == "PrintChildIfInvisible") printChildIfInvisible = v.asBool();
    else if (name == "RowCount") rowCount = ui::readInt(v);
    else return TfrxBand::readProperty(name, v, reader);
    return true;
}

TfrxMemoView::TfrxMemoView() {
    // What a memo has when its definition gives no font entries; readFont overwrites these values
    // one at a time.
    font.name = "Arial";
    font.height = -13;
}

bool TfrxMemoView::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "Left") left = v.asFloat();
    else if (name == "Top") top = v.asFloat();
    else if (name == "Width") width = v.asFloat();
    else if (name == "Height") height = v.asFloat();
    else if (name == "Visible") visible = v.asBool();
    else if (name == "Text") text = v.asString();
    else if (name == "Lines.Strings") {
        std::vector<std::string> lines = v.asStrings();
        // Text and Lines.Strings fill the same member, so whichever is read later wins.
        text.clear();
        // The break goes between lines and not after the last: "a" and "b" become "a\nb", and an
        // empty list gives an empty text.
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    } else if (name == "Alignment") alignment = ui::readEnum<ui::Alignment>(v);
    else if (name == "DisplayFormat") displayFormat = v.asString();
    else if (name == "DataField") dataField = v.asString();
    else if (name == "DataSet") reader.reference<TfrxDBDataset>(v, [this](TfrxDBDataset* d) { dataSet_ = d; });
    else if (readFont(font, name, v)) {
    } else return ui::Component::readProperty(name, v, reader);
    return true;
}

// Any class derived from TfrxBand fits, so page headers, master bands and child bands can all hold
// memos.
void TfrxMemoView::readParent(ui::Component& enclosing) {
    moveUnder(*this, enclosing, dynamic_cast<TfrxBand*>(&enclosing) != nullptr, "band");
}

}  // namespace report
