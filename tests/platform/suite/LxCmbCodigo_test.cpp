#include "suite/LxCmbCodigo.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "ui/Forms.h"
#include "ui/Reader.h"

namespace {

class ComboForm : public ui::Form {
public:
    NM_COMPONENT_CLASS(TComboForm)
    ComboForm() { publish("cmbEmpresaChange", &ComboForm::cmbEmpresaChange); }
    void cmbEmpresaChange(ui::Component* sender) {
        picked.push_back(static_cast<suite::TLxCmbCodigo*>(sender)->codigo());
    }
    std::vector<std::string> picked;
};

TEST(LxCmbCodigo, theCodeOfTheSelectedItemComesFromTheParallelList) {
    ComboForm form;
    ui::Reader::read(form, {R"(
object FrmCombo: TComboForm
  object cmbEmpresa: TLxCmbCodigo
    Style = csDropDownList
    OnChange = cmbEmpresaChange
  end
end
)"});
    auto& combo = form.get<suite::TLxCmbCodigo>("cmbEmpresa");
    EXPECT_EQ(combo.style(), ui::csDropDownList);
    for (auto [code, name] : {std::pair{"3", "ZELORIA S.A."}, {"7", "NUBERO"}}) {
        combo.codigos().Add(code);
        combo.items().Add(name);
    }
    EXPECT_EQ(combo.codigo(), "");  // nothing selected yet
    combo.setItemIndex(1);
    EXPECT_EQ(combo.text(), "NUBERO");
    EXPECT_EQ(combo.codigo(), "7");
    EXPECT_TRUE(form.picked.empty());  // selecting in code raises no change
    combo.pickByUser(0);
    EXPECT_EQ(form.picked, (std::vector<std::string>{"3"}));

    // The codes stay as filled: clearing the items leaves them, and an item without a code
    // is an error, not a crash.
    combo.items().Clear();
    EXPECT_EQ(combo.codigos().Count(), 2);
    combo.codigos().Clear();
    combo.items().Add("TODAS");
    combo.setItemIndex(0);
    try {
        (void)combo.codigo();
        ADD_FAILURE();
    } catch (const rtl::EListError& e) {
        EXPECT_EQ(e.message(), "List index out of bounds (0)");
    }
}

}  // namespace
