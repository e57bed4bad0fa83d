/*
 * Holds the designer's default settings and fills them from a definition, one property per call of
 * readProperty. Each recognised name converts its value and stores it in the matching public
 * member; a name not listed here goes on to the base class, whose answer is returned.
 */
#include "report/Designer.h"

#include "ui/Reader.h"

namespace report {
namespace {
const ui::ClassRegistrar<TfrxDesigner> kDesigner("TfrxDesigner");
}  // namespace

// Only the font needs setting here, as the other defaults stand at their members. The definition's
// font properties arrive one by one under dotted names, so one that gives only
// "DefaultFont.Height" keeps Arial.
TfrxDesigner::TfrxDesigner() {
    defaultFont.name = "Arial";
    defaultFont.height = -13;
}

bool TfrxDesigner::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "DefaultScriptLanguage") defaultScriptLanguage = v.asString();
    else if (name == "DefaultFont.Name") defaultFont.name = v.asString();
    else if (name == "DefaultFont.Height") defaultFont.height = ui::readInt(v);
    else if (name == "DefaultFont.Style") defaultFont.style = ui::readSet<ui::FontStyle>(v);
    else if (name == "DefaultFont.Color") defaultFont.color = ui::readColor(v);
    else if (name == "DefaultFont.Charset") defaultFont.charset = ui::readInt(v);
    else if (name == "DefaultLeftMargin") defaultLeftMargin = v.asFloat();
    else if (name == "DefaultRightMargin") defaultRightMargin = v.asFloat();
    else if (name == "DefaultTopMargin") defaultTopMargin = v.asFloat();
    else if (name == "DefaultBottomMargin") defaultBottomMargin = v.asFloat();
    else if (name == "DefaultPaperSize") defaultPaperSize = ui::readInt(v);
    else if (name == "DefaultOrientation") defaultOrientation = ui::readEnum<PrinterOrientation>(v);
    else if (name == "TemplateExt") templateExt = v.asString();
    else if (name == "Restrictions") restrictions = v.asSet();
    else if (name == "RTLLanguage") rtlLanguage = v.asBool();
    else if (name == "MemoParentFont") memoParentFont = v.asBool();
    else return ui::Component::readProperty(name, v, reader);
    return true;
}

}  // namespace report
