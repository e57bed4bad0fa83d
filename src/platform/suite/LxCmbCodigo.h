#pragma once
// The suite's code list: a combo box whose items (names) go with a parallel list of codes,
// entry i of one belonging to entry i of the other. The caller fills both lists; the
// component leaves the codes as they were filled.

#include <string>

#include "ui/StdCtrls.h"
#include "ui/Strings.h"

namespace suite {

class TLxCmbCodigo : public ui::TComboBox {
public:
    NM_COMPONENT_CLASS(TLxCmbCodigo)

    ui::Strings& codigos() { return codigos_; }
    const ui::Strings& codigos() const { return codigos_; }
    // The code of the selected item; empty when none is selected. A selected item without a
    // code raises rtl::EListError "List index out of bounds (<i>)".
    std::string codigo() const;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    ui::Strings codigos_;
};

}  // namespace suite
