#include "payslip/UNmRMenu.h"

#include "ui/StdCtrls.h"

namespace payslip {

extern const std::string_view kDefinicionUNmRMenu;

namespace {
const ui::ClassRegistrar<TFrmMenu> kRegistrar("TFrmMenu");
}

TFrmMenu::TFrmMenu() {
    publish("FormCreate", &TFrmMenu::FormCreate);
    publish("BitBtn2Click", &TFrmMenu::BitBtn2Click);
    publish("BitBtnAceptarClick", &TFrmMenu::BitBtnAceptarClick);
}

std::vector<std::string_view> TFrmMenu::definitions() { return {kDefinicionUNmRMenu}; }

void TFrmMenu::FormCreate(ui::Component*) { get<ui::TRadioGroup>("RdoGrpOpciones").setItemIndex(0); }

void TFrmMenu::BitBtn2Click(ui::Component*) { Close(); }

// Accepting does exactly what cancelling does: no operation of the module reads the choice.
void TFrmMenu::BitBtnAceptarClick(ui::Component* Sender) { BitBtn2Click(Sender); }

}  // namespace payslip
