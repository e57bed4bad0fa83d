/*
 * Gives the tests of the base report form a minimal concrete form and a fixture that signs it on
 * against a fake server inside the process. The fixture fills the session globals and registers
 * the server's members and providers first; a test then adjusts the prepared answer if needed and
 * creates the form. Calls from the form end up in the fixture's lists, where the test reads them.
 * Format settings, session values and the mark in the parameter library belong to the whole
 * process, so they are put back or cleared after each test.
 */
#pragma once
// A report form of the suite as small as the base form allows, signed on against a fake
// application server, shared by the tests of the base report form.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SessionValues.h"
#include "framework/UPARAREP.h"
#include "os/Library.h"
#include "os/Registry.h"
#include "os/System.h"
#include "platform/data/FakeServer_support.h"
#include "platform/os/OsTestSupport.h"
#include "rtl/Colors.h"
#include "rtl/FormatSettings.h"
#include "rtl/OleString.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace reportform {

// The two class identifiers are both registered with the fixture's factory, so either way of
// connecting reaches the same fake server.
inline constexpr const char* kGuidNet = "{F5805B5A-B9D2-4F37-AB93-EBE93A089974}";
inline constexpr const char* kGuidDcom = "{F43B72E5-2B0A-4B04-9006-44D821E826E4}";
// The definition below repeats this title as literal text, so a change has to be made in both
// places.
inline constexpr const char* kTitulo = "Reporte Boleta ZELORIA";

// A report of the suite as small as the base form allows: one employees-like dataset bound to
// the grid and the selection button, as the pay slip form binds its own.
inline constexpr std::string_view kDefinicionPrueba = R"(
inherited FrmPrueba: TFrmPrueba
  inherited NotasNubero: TKNotas
    TituloForma = 'Reporte Boleta ZELORIA'
  end
  object QryPrueba: SClientDataSet
    SQL.Strings = (
      'SELECT COD_EMPL FROM NM_CONTR WHERE 1=1')
    ProviderName = 'DtsPPrueba'
    RemoteServer = DCOMCnction
  end
end
)";

class TFrmPrueba : public framework::TfrmFormaReporte {
public:
    NM_COMPONENT_CLASS(TFrmPrueba)
    TFrmPrueba() { publish("FormCreate", &TFrmPrueba::FormCreate); }
    // The base definitions come first because this one only extends them: its inherited entries
    // refer to objects that must already be defined.
    static std::vector<std::string_view> definitions() {
        auto list = framework::TfrmFormaReporte::definitions();
        list.push_back(kDefinicionPrueba);
        return list;
    }
    // The program name and the dataset bindings are set before the base FormCreate runs, so the
    // base code already finds them in place.
    void FormCreate(ui::Component* Sender) {
        framework::gStPrograma = "KNmTavix";
        auto& qry = get<data::SClientDataSet>("QryPrueba");
        DtsFrm->setDataSet(&qry);
        DBQbe1->SetDataset(&qry);
        framework::TfrmFormaReporte::FormCreate(Sender);
    }
    data::SClientDataSet& qry() { return get<data::SClientDataSet>("QryPrueba"); }
};
// One registration for every test file that includes this header.
inline const ui::ClassRegistrar<TFrmPrueba> kRegistrarPrueba("TFrmPrueba");

// The sign-on answer that the fake server gives, element by element.
struct Respuesta {
    std::string motor = "ORA";
    std::string base = "XE";
    std::string servidorBd = "srvdb01";
    std::string mensajeBloqueo;
    bool bloqueado = false;
    bool conEmpresas = true;
    // Codes and names are parallel comma lists matched by position, so both need the same number
    // of entries; the names are quoted because they contain spaces.
    std::string codigos = "1,2,3";
    std::string nombres = "\"Empresa Uno\",\"Empresa Dos\",\"Empresa Tres\"";
    std::string derechos = "2D0000S";
    std::string formato = "yyyy/mm/dd";
    // The full answer has 16 elements. A smaller number cuts off the end, for example 12 keeps
    // everything up to derechos; a larger one pads with default variants. It must not be negative,
    // as it is cast to an unsigned size.
    int elementos = 16;
    std::int16_t hilos = 4;
    bool traza = false;

    // The position of each value is its only identification, so the order here must not change.
    // The array is built at each call and reflects the members as they are then.
    rtl::VarArray array() const {
        std::vector<rtl::Variant> items = {
            rtl::Variant(motor),          rtl::Variant(base),        rtl::Variant(servidorBd),
            rtl::Variant(mensajeBloqueo), rtl::Variant(bloqueado),   rtl::Variant(false),
            rtl::Variant(conEmpresas),    rtl::Variant(codigos),     rtl::Variant(nombres),
            rtl::Variant("5.2.1"),        rtl::Variant("20/01/2024"), rtl::Variant(derechos),
            rtl::Variant(0),              rtl::Variant(formato),     rtl::Variant::smallint(hilos),
            rtl::Variant(traza)};
        items.resize(static_cast<std::size_t>(elementos));
        return rtl::VarArray(std::move(items));
    }
};

inline std::filesystem::path carpetaLibrerias() {
    // The platform library lives in the build's library folder, next to the suite's helpers.
    std::filesystem::path folder = os::moduleFolder();
    // A module already in lib uses its own folder; one in build/bin gets the sibling build/lib.
    if (folder.filename() != "lib") folder = folder.parent_path() / "lib";
    return folder;
}

class FormaReporte : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept as a copy, because the next line takes a reference to the global settings and
        // changes them in place; TearDown writes the copy back.
        settings_ = rtl::formatSettings();
        rtl::FormatSettings& fs = rtl::formatSettings();
        fs.shortDateFormat = "dd/mm/yyyy";
        fs.dateSeparator = "/";
        fs.timeSeparator = ":";
        fs.longTimeFormat = "hh:nn:ss";

        zebParams_ = os::Library::load("ZebParams.dll");
        // On failure this leaves SetUp at once, but TearDown still runs, so the code there has to
        // cope with a null library.
        ASSERT_NE(zebParams_, nullptr) << "ZebParams.so not found in " << carpetaLibrerias();
        marcarLibreria("");

        // These globals stand for what the loading program hands over, and must be set before a
        // form is created.
        framework::gStProtocolo = "TCP";
        framework::gStLogin0 = "L0";
        framework::gStServidorApp = "appsrv01";
        framework::gStUsuarioCarga = "JPEREZ";
        framework::gStLogin2Carga = "clave";
        framework::gStDerechos = "2D0000S";
        framework::gStFechaCliente = "15/03/2024 10:30:00";
        framework::gStGuidDcom = kGuidDcom;
        framework::gStNombreDcom = "KNmTavix.KNmTavixDmr";
        framework::gStGuidNet = kGuidNet;
        framework::gStNombreNet = "KNmTavixBD.KNmTavix";
        framework::gStTokenNet = "7a51e8b36f04c2d9";

        server_->setMember("Set_Appserver", [this](std::span<rtl::Variant> args) {
            setAppserver.push_back(args[0].toText() + "|" + args[1].toText());
            return rtl::Variant();
        });
        // The first argument is the request, the next two are filled in as results, and the status
        // is the return value. The answer is read at call time, so changes made by a test after
        // SetUp still take effect.
        server_->setMember("ProgramLogin", [this](std::span<rtl::Variant> args) {
            solicitudes.push_back(args[0]);
            args[1] = rtl::Variant(respuesta.array());
            args[2] = rtl::Variant(textoError);
            return rtl::Variant(estado);
        });
        server_->setMember("AsignaEmpresa", [this](std::span<rtl::Variant> args) {
            empresasAsignadas.push_back(args[0]);
            return rtl::Variant();
        });
        server_->setMember("ActualizarSalidas", [this](std::span<rtl::Variant> args) {
            salidas.push_back(args[0].toText());
            return rtl::Variant();
        });
        server_->setProvider("DtsGnEmpre", [](const data::ProviderRequest& r) {
            data::DataPacket p;
            p.fields = {{"COD_EMPR", data::FieldType::Smallint},  {"INI_EMPR", data::FieldType::String, 10},
                        {"NOM_EMPR", data::FieldType::String, 80}, {"BMP_REPO", data::FieldType::Blob},
                        {"NIT_EMPR", data::FieldType::Float},      {"PAI_EMPR", data::FieldType::Smallint}};
            // The single company row echoes the requested code: code 2 gives the initials EMP2. A
            // request without parameters throws here.
            const rtl::Variant codigo = r.params.at(0).value;
            p.rows.push_back({codigo, rtl::Variant("EMP" + codigo.toText()), rtl::Variant("Empresa"),
                              rtl::Variant::null(), rtl::Variant(20100000001.0), rtl::Variant::smallint(1)});
            return p;
        });
        // Three employees, none for a query that holds a condition no row meets.
        server_->setProvider("DtsPPrueba", [](const data::ProviderRequest& r) {
            data::DataPacket p;
            p.fields = {{"COD_EMPL", data::FieldType::Integer}};
            if (r.commandText.find("1=0") == std::string::npos)
                for (int i = 41; i <= 43; ++i) p.rows.push_back({rtl::Variant(i)});
            return p;
        });
    }

    void TearDown() override {
        ui::application().reset();
        framework::LiberarSesion();
        marcarLibreria("");
        rtl::formatSettings() = settings_;
    }

    TFrmPrueba& abrir() { return ui::application().createForm<TFrmPrueba>(); }
    // A fresh session for the next case of a table, as after an unload and a new load.
    void reiniciar() {
        // The fixture object itself stays, so the temporary folder, the server and the recording
        // lists keep their contents. Only the dialog calls are cleared; a test that counts in
        // other lists clears them itself.
        TearDown();
        SetUp();
        dialogs.calls.clear();
    }

    void marcarLibreria(const std::string& marca) {
        // TearDown comes through here even when SetUp could not load the library.
        if (!zebParams_) return;
        auto* set = zebParams_->function<void(OleStr)>("SetParams");
        rtl::OleString texto(marca);
        set(texto.get());
    }
    // Unlike marcarLibreria this has no null check, so it needs a SetUp that succeeded. The
    // library writes its string into the OleString through the address passed.
    std::string marcaLibreria() {
        auto* get = zebParams_->function<void(OleStr*)>("GetParams");
        rtl::OleString texto;
        get(texto.address());
        return texto.utf8();
    }
    static void marcarRegistro(const std::string& marca) {
        os::Registry registro;
        registro.openKey("CoSymUndoAsq", true);
        registro.writeString("CusVerK", marca);
    }
    // An empty optional means that the key does not exist, which is different from a key holding
    // an empty mark.
    static std::optional<std::string> marcaRegistro() {
        os::Registry registro;
        if (!registro.openKey("CoSymUndoAsq", false)) return std::nullopt;
        return registro.readString("CusVerK");
    }
    // Counts over the whole life of the server object, which includes sessions before a reiniciar.
    int llamadas(const std::string& miembro) const {
        return static_cast<int>(std::count(server_->calls().begin(), server_->calls().end(), miembro));
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> result;
        for (const auto& c : dialogs.calls) result.push_back(c.text);
        return result;
    }
    static std::vector<std::string> lista(const ui::Strings& strings) {
        std::vector<std::string> result;
        for (int i = 0; i < strings.Count(); ++i) result.push_back(strings[i]);
        return result;
    }
    static std::vector<rtl::Color> panelColors(TFrmPrueba& form) {
        return {form.PnlHint->color(), form.pnlUsuario->color(), form.pnlPrograma->color(),
                form.pnlEmpresa->color()};
    }

    // Declared ahead of the environment overrides because their initialisers use its path; it is
    // also destroyed after them.
    os::test::TempDir dir_;
    os::test::ScopedEnv registro_{"NUBERO_REGISTRY", (dir_ / "registro.ini").string()};
    os::test::ScopedEnv librerias_{"NUBERO_LIBRARY_PATH", carpetaLibrerias().string()};
    // The suite's fixed files (textos.ini, help.ini) go below the temporary folder.
    os::test::ScopedEnv raiz_{"NUBERO_ROOT", dir_.path().string()};
    std::unique_ptr<os::Library> zebParams_;
    rtl::FormatSettings settings_;

    std::shared_ptr<datatest::FakeServer> server_ = std::make_shared<datatest::FakeServer>();
    std::vector<data::ServerIdentity> identidades;
    // Every connection is noted with its identity and receives the one shared server. The member
    // must precede the two registrations that take it.
    data::ServerFactory factory_ = [this](const data::ServerIdentity& id) -> std::shared_ptr<data::AppServer> {
        identidades.push_back(id);
        return server_;
    };
    datatest::ScopedServerClass net_{kGuidNet, factory_};
    datatest::ScopedServerClass dcom_{kGuidDcom, factory_};
    ui::RecordingDialogs dialogs;

    // Returned by ProgramLogin as its status, with textoError as the accompanying text.
    int estado = 0;
    std::string textoError;
    Respuesta respuesta;
    // From here on the lists hold what the server received, in order of arrival.
    std::vector<rtl::Variant> solicitudes;
    std::vector<std::string> setAppserver;
    std::vector<rtl::Variant> empresasAsignadas;
    std::vector<std::string> salidas;
};

}  // namespace reportform
