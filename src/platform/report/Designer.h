#pragma once
// The report designer's settings. There is no designer on this platform; the component keeps
// what a definition gives it, the defaults for new reports.

#include <string>
#include <vector>

#include "report/ReportObjects.h"
#include "ui/Component.h"
#include "ui/Graphics.h"

namespace report {

class TfrxDesigner : public ui::Component {
public:
    NM_COMPONENT_CLASS(TfrxDesigner)
    TfrxDesigner();

    std::string defaultScriptLanguage = "PascalScript";
    ui::Font defaultFont;
    double defaultLeftMargin = 10;
    double defaultRightMargin = 10;
    double defaultTopMargin = 10;
    double defaultBottomMargin = 10;
    int defaultPaperSize = 9;
    PrinterOrientation defaultOrientation = poPortrait;
    std::string templateExt = "fr3";
    std::vector<std::string> restrictions;
    bool rtlLanguage = false;
    bool memoParentFont = false;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;
};

}  // namespace report
