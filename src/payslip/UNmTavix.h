#pragma once
// The pay slip form: the module's main form, the window the host embeds. It derives from the
// suite's base report form, points the grid and the selection button at the employees and
// reloads the company's data on every company change.

#include <string>
#include <string_view>
#include <vector>

#include "framework/UPARAREP.h"
#include "suite/LxCmbCodigo.h"
#include "ui/StdCtrls.h"

namespace payslip {

// The report's parameters, read by the employee query and the slip.
extern std::string gStTabla;
extern std::string gStOrden;
extern std::string gStFormasPago;
extern std::string gStTiposNomina;
extern std::string gStSqlContratos;

class TFrmNmTavix : public framework::TfrmFormaReporte {
public:
    NM_COMPONENT_CLASS(TFrmNmTavix)
    TFrmNmTavix();
    static std::vector<std::string_view> definitions();

    void FormCreate(ui::Component* Sender);
    void cmbEmpresaChange(ui::Component* Sender);
    void DtsFrmDataChange(ui::Component* Sender, data::TField* Field);
    void PrepararPgina1Click(ui::Component* Sender);
    void LxCmbCdgBancoChange(ui::Component* Sender);

    // The session's user code.
    std::string CodiUsua() const;

    suite::TLxCmbCodigo* LxCmbCdgBanco = nullptr;
    ui::TEdit* EdtBanco = nullptr;
    ui::TLabel* LblNroReg = nullptr;
    ui::TButton* BtnParametros = nullptr;

    void loaded() override;

private:
    void CargarBancos();
};

// Releases the unit's texts, as its finalization does.
void LiberarEstadoFormulario();

}  // namespace payslip
