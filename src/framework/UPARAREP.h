#pragma once
// The suite's base report form: every report of the suite derives from it. Its start-up turns
// the session values of the host into a working session: it connects to the application
// server, signs on, consumes the session hand-off, checks the block and the rights, lists the
// user's companies, applies the session's date format and shows the connection in the menu bar
// and the status panels. It also owns the company change, the application-wide error channel,
// the closing notice and the size limits that the host sets, and offers the export of its grid,
// the grid's colour commands and the module's help.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ClientDataSet.h"
#include "data/DBCtrls.h"
#include "data/DataSource.h"
#include "data/SClientDataSet.h"
#include "data/SDCOMConnection.h"
#include "os/Library.h"
#include "report/Report.h"
#include "rtl/Variant.h"
#include "suite/FrmCliAncestro.h"
#include "suite/KNotas.h"
#include "suite/LxCmbCodigo.h"
#include "suite/LxDBQbe.h"
#include "suite/NuberoDBgrid.h"
#include "ui/Dialogs.h"
#include "ui/ExtCtrls.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

namespace framework {

class TfrmFormaReporte : public suite::TFrmCliAncestro {
public:
    NM_COMPONENT_CLASS(TfrmFormaReporte)
    TfrmFormaReporte();
    ~TfrmFormaReporte() override;

    // The base definition; a derived form appends its own.
    static std::vector<std::string_view> definitions();

    // Published handlers, bound by name from the definitions.
    void FormCreate(ui::Component* Sender);
    void cmbEmpresaChange(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormKeyPress(ui::Component* Sender, char16_t& Key);
    void AppException(ui::Component* Sender, rtl::Exception* E);
    void MostrarAyuda(ui::Component* Sender);
    void ObjectMouseEnter(ui::Component* Sender);
    void ObjectMouseLeave(ui::Component* Sender);
    void ApplicationEventsModalBegin(ui::Component* Sender);
    void ApplicationEventsModalEnd(ui::Component* Sender);
    void ImgNuberoClick(ui::Component* Sender);
    void NotasNuberoClick(ui::Component* Sender);
    void ActivarQBE(ui::Component* Sender);
    void QBE1Click(ui::Component* Sender);
    void MostrarAdmonTareas(ui::Component* Sender);
    void BitBtnCancelarClick(ui::Component* Sender);
    void BitBtnAyudaClick(ui::Component* Sender);
    void VlRptPreview(ui::Component* Sender);
    void Texto1Click(ui::Component* Sender);
    void ColorFoco1Click(ui::Component* Sender);
    void ColorFilaA1Click(ui::Component* Sender);
    void ColorFilaB1Click(ui::Component* Sender);
    void ColoresDefault1Click(ui::Component* Sender);
    void DesactivarColores1Click(ui::Component* Sender);
    // Chooses the grid colour that the sender names: ColorFoco1, ColorFilaA1 or ColorFilaB1.
    void CustomColor(ui::Component* Sender);

    // Public methods.
    int ExecRemoteFunction(const std::string& FunctionName, const rtl::Variant& pDataIn,
                           rtl::Variant& pDataOut, std::string& pStError);
    // Hooks the preview event of every report component directly owned by the modules.
    void VlAsignarRptPreview(const std::vector<ui::Component*>& Modules);
    void CambiarAltura(int Alto);
    void CambiarTamano(int Alto, int Ancho);
    // Kind 1 writes the grid's dataset as tab-separated text in Windows-1252, one line per
    // record; kind 2 as the XML data packet of its client dataset; other kinds do nothing.
    // A file that cannot be written raises rtl::EFCreateError naming it; the dataset is back
    // on its record with its controls enabled either way.
    void ExportarGrilla(std::int16_t Kind, const std::string& FileName);
    // Whether a field goes into the text export: no calculated or lookup field, and the audit
    // fields only in audit mode.
    bool CampoExportable(const data::TField& Field) const;
    // Writes the grid's three colours to section GRILLA of the texts file.
    void GuardarColoresGrilla();
    bool TrazaActiva() const { return gBoTraza; }
    std::int16_t gSmCantHilos = 0;

    // The steps of the start-up and of the company change, in the order the start-up runs them.
    void PrepararConexion();
    std::vector<std::string> ListarDireccionesIP();
    bool ValidarRespuestaLogin(const std::string& mensajeBloqueo, bool bloqueado);
    void ValidarAccesoPrograma();
    void MostrarInfoConexion(const std::string& motor, const std::string& base,
                             const std::string& servidor);
    void AplicarFormatoFecha(const std::string& formato);
    void CargarEmpresas(const std::vector<std::string>& codigos,
                        const std::vector<std::string>& nombres);
    void SeleccionarEmpresaSesion();
    void InicializarQbe();
    void ColorearPaneles(rtl::Color color);
    void PrepararGrilla();
    void InstalarEventosAplicacion();
    void DecorarComponentes();
    void AsignarServidorComponentes();
    void PrepararInterfaz();
    void ActualizarGlifoNotas();

    const std::string& svrVersion() const { return gStSvrVersion; }
    const std::string& svrDate() const { return gStSvrDate; }

    // Components of the definition.
    suite::TKNotas* NotasNubero = nullptr;
    suite::TLxDBQbe* DBQbe1 = nullptr;
    data::SDCOMConnection* DCOMCnction = nullptr;
    suite::TLxCmbCodigo* cmbEmpresa = nullptr;
    suite::TNuberoDBgrid* DBGFrm = nullptr;
    data::TDataSource* DtsFrm = nullptr;
    data::TClientDataSet* CdsGnEmpre = nullptr;
    data::TDataSource* DtsGnEmpre = nullptr;
    ui::TPanel* PnlHint = nullptr;
    ui::TPanel* pnlUsuario = nullptr;
    ui::TPanel* pnlPrograma = nullptr;
    ui::TPanel* pnlEmpresa = nullptr;
    ui::TPanel* pnlMotor = nullptr;
    ui::TMenuItem* InfoBde = nullptr;
    ui::TMenuItem* Exportar1 = nullptr;
    ui::TMenuItem* Texto1 = nullptr;
    ui::TMenuItem* Dbase1 = nullptr;
    ui::TMenuItem* Paradox1 = nullptr;
    ui::TPopupMenu* PpMGrilla = nullptr;
    ui::TMenuItem* ColorFoco1 = nullptr;
    ui::TMenuItem* DesactivarColores1 = nullptr;
    ui::TMenuItem* ColoresDefault1 = nullptr;
    ui::TMenuItem* ColorFilaA1 = nullptr;
    ui::TMenuItem* ColorFilaB1 = nullptr;
    ui::TSaveDialog* Exportar = nullptr;
    ui::TColorDialog* ColorGrilla = nullptr;

    void loaded() override;

private:
    // Reads and clears both marks of the session hand-off; true when either was present.
    bool ConsumirMarcasSesion();
    void ExportarTexto(const std::string& FileName);
    // The fixed caption of the hint panel, as the definition gives it.
    std::string captionHint_;

    bool gBoTraza = false;
    std::string gStSvrVersion;
    std::string gStSvrDate;
    std::unique_ptr<os::Library> gHZebError;  // the error library, loaded at the first error
};

}  // namespace framework
