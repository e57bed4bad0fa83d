#pragma once
// The pay slip form: the module's main form, the window the host embeds. It derives from the
// suite's base report form, points the grid and the selection button at the employees and
// reloads the company's data on every company change.

#include <string>
#include <string_view>
#include <vector>

#include "framework/UPARAREP.h"
#include "suite/LxCmbCodigo.h"
#include "suite/LxFecha.h"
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
    void BitBtnReporte(ui::Component* Sender);
    // The information message naming the slips of the last report that left rows unshown;
    // nothing when every row was shown.
    static void AvisarFilasOcultas();
    void LxCmbCdgBancoChange(ui::Component* Sender);
    // The report parameters.
    void KFInicialClick(ui::Component* Sender);
    void KFFinalClick(ui::Component* Sender);
    void EdtFecInicialExit(ui::Component* Sender);
    void EdtFecFinalExit(ui::Component* Sender);
    void RdGrpTablasClick(ui::Component* Sender);
    void RdGrpOrdenClick(ui::Component* Sender);
    void DBQbe1Click(ui::Component* Sender);
    void BtnParametrosClick(ui::Component* Sender);
    // Rebuilds the employee query from the text saved at start-up, before the selection
    // button opens it.
    void DBQbe1SetupParametros();

    // The session's user code.
    std::string CodiUsua() const;

    suite::TLxCmbCodigo* LxCmbCdgBanco = nullptr;
    ui::TEdit* EdtBanco = nullptr;
    ui::TLabel* LblNroReg = nullptr;
    ui::TButton* BtnParametros = nullptr;
    ui::TEdit* EdtFecInicial = nullptr;
    ui::TEdit* EdtFecFinal = nullptr;
    suite::TLxFecha* KFInicial = nullptr;
    suite::TLxFecha* KFFinal = nullptr;
    ui::TRadioGroup* RdGrpTablas = nullptr;
    ui::TRadioGroup* RdGrpOrden = nullptr;
    ui::TGroupBox* GrpBoxtip_nomi = nullptr;
    ui::TGroupBox* GrpBoxSalBase = nullptr;
    ui::TGroupBox* GrpBoxFormaPagoNomina = nullptr;
    ui::TEdit* EdtMensaje = nullptr;
    ui::TCheckBox* ChkBoxnom_norm = nullptr;
    ui::TCheckBox* ChkBoxnom_adic = nullptr;
    ui::TCheckBox* ChkBoxnom_extr = nullptr;
    ui::TCheckBox* ChkBoxnom_vaca = nullptr;
    ui::TCheckBox* ChkBoxnom_cesa = nullptr;
    ui::TCheckBox* ChkBoxnom_prim = nullptr;
    ui::TCheckBox* ChkBoxnom_defi = nullptr;
    ui::TCheckBox* ChkBoxnom_prix = nullptr;
    ui::TCheckBox* ChkBoxConFij1 = nullptr;
    ui::TCheckBox* ChkBoxConFij2 = nullptr;
    ui::TCheckBox* ChkBoxConFij3 = nullptr;
    ui::TCheckBox* ChcBoxConsignacion = nullptr;
    ui::TCheckBox* ChcBoxCheque = nullptr;

    void loaded() override;

private:
    void CargarBancos();
    // The checked payroll types and pay forms as quoted codes joined by ", "; empty when none.
    std::string ListaTiposNomina() const;
    std::string ListaFormasPago() const;
    // Raises the first failed check's message; stores both code lists on the way.
    void ValidarParametros();
    // Enables (true) or locks (false) the parameter controls.
    void HabilitarParametros(bool habilitar);
};

// Releases the unit's texts, as its finalization does.
void LiberarEstadoFormulario();

}  // namespace payslip
