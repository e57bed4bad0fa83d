#pragma once
// The suite's about box: a modal form with the program's title, code, and the client's and
// server's dates and versions, and an OK button. The caller creates it, fills it with
// PGn_Acercade, shows it modally and frees it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Forms.h"
#include "ui/StdCtrls.h"

namespace suite {

class TFrmGnAcerc;

// The package's form variable: the about box while one exists (set by the caller that creates
// it, cleared when that box is freed).
extern TFrmGnAcerc* FrmGnAcerc;

class TFrmGnAcerc : public ui::Form {
public:
    NM_COMPONENT_CLASS(TFrmGnAcerc)
    ~TFrmGnAcerc() override;

    static std::vector<std::string_view> definitions();

    // Fills the box's six value labels, in this order.
    void PGn_Acercade(const std::string& titulo, const std::string& programa, const std::string& fechaCliente,
                      const std::string& versionCliente, const std::string& fechaServidor,
                      const std::string& versionServidor);
    // The captions of the six value labels, in the order above.
    std::array<std::string, 6> textos() const;

    static constexpr std::array<std::string_view, 6> kValueLabels{
        "LblTitulo", "LblPrograma", "LblFechaCliente", "LblVersionCliente", "LblFechaServidor",
        "LblVersionServidor"};
};

}  // namespace suite
