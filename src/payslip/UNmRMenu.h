#pragma once
// The options dialog of the module: created at load, freed at unload, never shown.

#include <string_view>
#include <vector>

#include "ui/Forms.h"
#include "ui/ExtCtrls.h"

namespace payslip {

class TFrmMenu : public ui::Form {
public:
    NM_COMPONENT_CLASS(TFrmMenu)
    TFrmMenu();
    static std::vector<std::string_view> definitions();

    void FormCreate(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtnAceptarClick(ui::Component* Sender);
};

}  // namespace payslip
