/*
 * Runs the start-up, session and screen behaviour of a report form that works against a remote
 * server. Once loading has resolved the components, FormCreate connects, signs on, checks the
 * rights and fills the company list; each step leaves in the session values or the controls what a
 * later one reads, so their order matters. Choosing a company informs the server and reopens what
 * depends on it. Application-wide hints and exceptions go to the form that installed its handlers
 * last. Closing offers to save changed grid colours and notifies the server.
 */
#include "framework/UPARAREP.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fstream>
#include <limits>

#include "framework/Recursos.h"
#include "framework/SessionValues.h"
#include "os/Registry.h"
#include "os/System.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/IniFile.h"
#include "rtl/OleString.h"
#include "rtl/Text.h"
#include "rtl/Colors.h"
#include "suite/FrmGnAcerc.h"
#include "suite/KNavegador.h"
#include "suite/KPQuery.h"
#include "suite/LxFecha.h"
#include "suite/Pickers.h"
#include "ui/Dialogs.h"

namespace framework {

extern const std::string_view kDefinicionUPARAREP;

namespace {

const ui::ClassRegistrar<TfrmFormaReporte> kRegistrar("TfrmFormaReporte");

using ErrorLibraryEntry = void(std::uintptr_t handle, OleStr title, OleStr kind,
                               std::int32_t zero, rtl::Exception* e);
using GetParamsEntry = void(OleStr* result);
using SetParamsEntry = void(OleStr text);

constexpr rtl::Color kColorOracle = 0x000000FF;
constexpr rtl::Color kColorMssql = 0x00FF0000;
constexpr rtl::Color kColorPostgres = 0x00008000;
constexpr rtl::Color kColorTraza = 0x0006FFFF;

// The 1-based character position of a letter in a text, 0 when absent. Positions count
// characters, so a rights string with accented letters keeps its layout.
std::int16_t posicion(std::string_view letra, const std::string& texto) {
    // The result is narrowed to 16 bits to fit gSmPosTipo. An absent letter gives 0, which
    // PrepararConexion tests before it tries the next letter.
    return static_cast<std::int16_t>(rtl::pos(letra, texto));
}

// The one character at a 1-based character position, empty when the text is shorter.
std::string caracterEn(const std::string& texto, int posicion) {
    // The test comes before the cast to an unsigned size, which would turn a negative position
    // into a huge one. Position 0, the mark of a letter not found, reads as no character.
    if (posicion < 1) return {};
    return rtl::copyChars(texto, static_cast<std::size_t>(posicion), 1);
}

// Windows-1252 codes 0x80 to 0x9F; 0 where the code page has no character. The other codes
// are the Latin-1 characters of the same number.
constexpr char16_t kAnsiAltos[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The text in the system's ANSI code page, Windows-1252 on the suite's computers; a character
// without a code becomes '?', once for each character.
std::string aAnsi(std::string_view utf8) {
    // In UTF-16 each character of the basic plane is one unit and gives one byte here. For example
    // "Año €" becomes 41 F1 6F 20 80: the first four codes are copied as they are, and U+20AC
    // stands at index 0 of the table, giving 0x80 + 0.
    const std::u16string texto = rtl::toUtf16(utf8);
    std::string result;
    result.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            result += static_cast<char>(c);
            continue;
        }
        char codigo = '?';
        // The zero entries of the table cannot match, because a unit of 0 was already copied by
        // the test for codes under 0x80. The controls U+0080 to U+009F are not in the table and
        // end as '?'.
        for (int j = 0; j < 32; ++j)
            if (kAnsiAltos[j] == c) codigo = static_cast<char>(0x80 + j);
        // A character outside the basic plane takes two units but gets one mark.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < texto.size() && texto[i + 1] >= 0xDC00 &&
            texto[i + 1] <= 0xDFFF)
            ++i;
        result += codigo;
    }
    return result;
}

}  // namespace

TfrmFormaReporte::TfrmFormaReporte() {
    // The bitmaps have to be registered before FormCreate, whose dressing loads them by name. The
    // names published below are plain texts, so renaming a handler method does not rename its
    // entry.
    RegistrarRecursos();
    publish("FormCreate", &TfrmFormaReporte::FormCreate);
    publish("cmbEmpresaChange", &TfrmFormaReporte::cmbEmpresaChange);
    publish("FormClose", &TfrmFormaReporte::FormClose);
    publish("FormKeyPress", &TfrmFormaReporte::FormKeyPress);
    publish("AppException", &TfrmFormaReporte::AppException);
    publish("MostrarAyuda", &TfrmFormaReporte::MostrarAyuda);
    publish("ObjectMouseEnter", &TfrmFormaReporte::ObjectMouseEnter);
    publish("ObjectMouseLeave", &TfrmFormaReporte::ObjectMouseLeave);
    publish("ApplicationEventsModalBegin", &TfrmFormaReporte::ApplicationEventsModalBegin);
    publish("ApplicationEventsModalEnd", &TfrmFormaReporte::ApplicationEventsModalEnd);
    publish("ImgNuberoClick", &TfrmFormaReporte::ImgNuberoClick);
    publish("NotasNuberoClick", &TfrmFormaReporte::NotasNuberoClick);
    publish("ActivarQBE", &TfrmFormaReporte::ActivarQBE);
    publish("QBE1Click", &TfrmFormaReporte::QBE1Click);
    publish("MostrarAdmonTareas", &TfrmFormaReporte::MostrarAdmonTareas);
    publish("BitBtnCancelarClick", &TfrmFormaReporte::BitBtnCancelarClick);
    publish("BitBtnAyudaClick", &TfrmFormaReporte::BitBtnAyudaClick);
    publish("VlRptPreview", &TfrmFormaReporte::VlRptPreview);
    publish("Texto1Click", &TfrmFormaReporte::Texto1Click);
    publish("CustomColor", &TfrmFormaReporte::CustomColor);
    publish("ColorFoco1Click", &TfrmFormaReporte::ColorFoco1Click);
    publish("ColorFilaA1Click", &TfrmFormaReporte::ColorFilaA1Click);
    publish("ColorFilaB1Click", &TfrmFormaReporte::ColorFilaB1Click);
    publish("ColoresDefault1Click", &TfrmFormaReporte::ColoresDefault1Click);
    publish("DesactivarColores1Click", &TfrmFormaReporte::DesactivarColores1Click);
}

namespace {
// The form whose handlers the application object holds, if any.
TfrmFormaReporte* gFormaEventos = nullptr;
}  // namespace

TfrmFormaReporte::~TfrmFormaReporte() {
    // The application keeps no handler of a form that is gone. This runs for a form freed
    // half-made as well, whose creation failed after the start-up installed the handlers.
    if (gFormaEventos == this) {
        ui::Application& app = ui::application();
        app.OnException = nullptr;
        app.OnHint = nullptr;
        gFormaEventos = nullptr;
    }
}

std::vector<std::string_view> TfrmFormaReporte::definitions() { return {kDefinicionUPARAREP}; }

// Resolves the components by name once the base class has finished its own loading. The other
// methods use these pointers without testing them, so none of those may run earlier, and a
// component renamed in the form definition has to be renamed here too.
void TfrmFormaReporte::loaded() {
    suite::TFrmCliAncestro::loaded();
    NotasNubero = &get<suite::TKNotas>("NotasNubero");
    DBQbe1 = &get<suite::TLxDBQbe>("DBQbe1");
    DCOMCnction = &get<data::SDCOMConnection>("DCOMCnction");
    cmbEmpresa = &get<suite::TLxCmbCodigo>("cmbEmpresa");
    DBGFrm = &get<suite::TNuberoDBgrid>("DBGFrm");
    DtsFrm = &get<data::TDataSource>("DtsFrm");
    CdsGnEmpre = &get<data::TClientDataSet>("CdsGnEmpre");
    DtsGnEmpre = &get<data::TDataSource>("DtsGnEmpre");
    PnlHint = &get<ui::TPanel>("PnlHint");
    pnlUsuario = &get<ui::TPanel>("pnlUsuario");
    pnlPrograma = &get<ui::TPanel>("pnlPrograma");
    pnlEmpresa = &get<ui::TPanel>("pnlEmpresa");
    pnlMotor = &get<ui::TPanel>("pnlMotor");
    InfoBde = &get<ui::TMenuItem>("InfoBde");
    Exportar1 = &get<ui::TMenuItem>("Exportar1");
    Texto1 = &get<ui::TMenuItem>("Texto1");
    Dbase1 = &get<ui::TMenuItem>("Dbase1");
    Paradox1 = &get<ui::TMenuItem>("Paradox1");
    PpMGrilla = &get<ui::TPopupMenu>("PpMGrilla");
    ColorFoco1 = &get<ui::TMenuItem>("ColorFoco1");
    DesactivarColores1 = &get<ui::TMenuItem>("DesactivarColores1");
    ColoresDefault1 = &get<ui::TMenuItem>("ColoresDefault1");
    ColorFilaA1 = &get<ui::TMenuItem>("ColorFilaA1");
    ColorFilaB1 = &get<ui::TMenuItem>("ColorFilaB1");
    Exportar = &get<ui::TSaveDialog>("Exportar");
    ColorGrilla = &get<ui::TColorDialog>("ColorGrilla");
    // The caption as loaded is kept because hints overwrite it; ObjectMouseLeave puts it back.
    captionHint_ = PnlHint->caption();
}

// ---------------------------------------------------------------------------------------------
// Start-up

void TfrmFormaReporte::FormCreate(ui::Component* Sender) {
    // Start-up in a fixed order: dress the components, prepare and open the connection, sign on,
    // check the answer, then fill the screen from it. A failure throws and leaves the later steps
    // undone; a refused user or one without companies returns early instead.
    ui::Application& app = ui::application();
    app.setTitle(NotasNubero->tituloForma());

    {
        std::vector<std::string> direcciones = ListarDireccionesIP();
        gStDireccionIP = direcciones.empty() ? std::string() : direcciones.front();
    }

    DBQbe1->setFlat(false);
    DecorarComponentes();
    PrepararConexion();
    // Installed before the first contact with the server, so an exception from the connection or
    // the sign-on that reaches the application object already finds AppException.
    InstalarEventosAplicacion();

    DCOMCnction->setConnected(true);
    rtl::Variant servidor = DCOMCnction->AppServer();
    // This has to precede ProgramLogin: on this path the connected component runs on this computer
    // and learns here which server the sign-on is meant for.
    if (gStProtocolo != "DCOM") {
        rtl::Variant args[] = {rtl::Variant(gStProtocolo), rtl::Variant(gStServidorApp)};
        servidor.dispatch()->invoke("Set_Appserver", args);
    }

    // Sign-on. The company goes as an integer; a code that is not one fails here, before
    // anything is sent.
    rtl::VarArray solicitud(0, 7);
    // Bounds are inclusive, so 0 to 7 gives eight elements. The server reads them by position; a
    // new value cannot be slipped in between without shifting the rest.
    solicitud[0] = rtl::Variant(gStLogin0);
    solicitud[1] = rtl::Variant(gStUsuario);
    solicitud[2] = rtl::Variant(gStLogin2);
    solicitud[3] = rtl::Variant(gStTipoUsuario);
    solicitud[4] = rtl::Variant(rtl::strToInt(gStEmpresa));
    solicitud[5] = rtl::Variant(gStPrograma);
    solicitud[6] = rtl::Variant(gStDireccionIP);
    solicitud[7] = rtl::Variant(gStProtocolo);
    // The second and third arguments go out empty and are read back after the call: the answer
    // lands in login[1] and the error text in login[2]. solicitud is moved from and must not be
    // used afterwards.
    rtl::Variant login[] = {rtl::Variant(std::move(solicitud)), rtl::Variant(rtl::VarArray()),
                            rtl::Variant(std::string())};
    const int estado = servidor.dispatch()->invoke("ProgramLogin", login).toInt();
    // This reference, and the array reference taken from it below, point into login, which
    // therefore has to stay unchanged while the answer is read.
    const rtl::Variant& respuestaVar = login[1];
    const std::string textoError = login[2].toText();

    if (estado == 1) throw rtl::Exception("Error al iniciar sesión: " + textoError);

    // The marks are consumed before the state is tested, so they are used up for every state that
    // gets this far; state 1 has already thrown and leaves them in place. Only state 2 needs a
    // mark to go on.
    const bool hayMarca = ConsumirMarcasSesion();
    if (estado == 2 && !hayMarca)
        throw rtl::Exception(
            "No ha ejecutado el programa a través del Menú NUBERO HCM o el tiempo de sesión ha "
            "sido superado.");

    if (!respuestaVar.isArray())
        throw rtl::EVariantBadIndexError("Variant or safe array index out of bounds");
    // Positions used below: 0 to 2 engine, base and server; 3 and 4 block message and flag; 6
    // whether the user has companies; 7 and 8 their codes and names; 9 and 10 server version and
    // date; 11 rights; 13 date format; 14 threads; 15 trace. The last two are optional and are
    // read only when the upper bound reaches them.
    const rtl::VarArray& respuesta = respuestaVar.array();

    if (!ValidarRespuestaLogin(respuesta[3].toText(), respuesta[4].toBool())) {
        app.Terminate();
        return;
    }

    app.setTitle(NotasNubero->tituloForma());
    // The answer replaces the rights text, but gSmPosTipo keeps the position found in the host's
    // text, so the new text must have the same layout. ValidarAccesoPrograma reads it and has to
    // come afterwards.
    gStDerechos = respuesta[11].toText();
    ValidarAccesoPrograma();
    AsignarServidorComponentes();

    if (!respuesta[6].toBool()) {
        ui::MessageBox("El Usuario \"" + gStUsuario +
                           "\" no tiene permisos para la(s) empresa(s) del sistema.",
                       app.title(), ui::MB_ICONERROR | ui::MB_OK);
        return;
    }

    // The list is filled before a company is selected, and the selection is made before
    // InicializarQbe, whose change handler reads the selected index. The date format is set before
    // that handler runs its first query.
    CargarEmpresas(rtl::commaTextToList(respuesta[7].toText()),
                   rtl::commaTextToList(respuesta[8].toText()));
    SeleccionarEmpresaSesion();
    AplicarFormatoFecha(respuesta[13].toText());
    InicializarQbe();
    PrepararInterfaz();
    ActualizarGlifoNotas();
    gStSvrVersion = respuesta[9].toText();
    gStSvrDate = respuesta[10].toText();
    if (respuesta.highBound() >= 14) gSmCantHilos = respuesta[14].toSmallint();
    // An answer without a thread count, or with a count of 0, ends as one thread unless an earlier
    // value is already stored.
    if (gSmCantHilos == 0) gSmCantHilos = 1;
    if (respuesta.highBound() >= 15) gBoTraza = respuesta[15].toBool();
    // Called after gBoTraza has been read, because trace mode decides the colour of the engine
    // panel.
    MostrarInfoConexion(respuesta[0].toText(), respuesta[1].toText(), respuesta[2].toText());
}

std::vector<std::string> TfrmFormaReporte::ListarDireccionesIP() {
    return os::hostIPv4Addresses();
}

void TfrmFormaReporte::PrepararConexion() {
    // The session values are shared by the whole module, so the forms' copies are emptied first
    // and nothing of an earlier form remains. The values stored by the load entry are only read,
    // and can serve the next form again.
    gStUsuarioWin = os::userLogonName();
    gStUsuario.clear();
    gStLogin2.clear();
    gStEmpresa.clear();

    if (!gStUsuarioCarga.empty()) {
        gStUsuario = gStUsuarioCarga;
        pnlUsuario->setCaption(gStUsuario + ":" + gStUsuarioWin);
        NotasNubero->setUsuario(gStUsuario);
    }
    if (!gStLogin2Carga.empty()) gStLogin2 = gStLogin2Carga;

    if (!gStDerechos.empty()) {
        // For "12C0000S" the C is at position 3, so the company is the first 3 - 1 = 2 characters,
        // "12", and the user type is "C". C is sought through the whole text before D, and D
        // before A, so the order of the searches decides when several occur. A text with none of
        // them stops the start-up.
        gSmPosTipo = posicion("C", gStDerechos);
        if (gSmPosTipo == 0) gSmPosTipo = posicion("D", gStDerechos);
        if (gSmPosTipo == 0) gSmPosTipo = posicion("A", gStDerechos);
        if (gSmPosTipo == 0) throw rtl::Exception("Tipo de Usuario Invalido");
        gStEmpresa = rtl::leftChars(gStDerechos, static_cast<std::size_t>(gSmPosTipo) - 1);
        gStEmpresaInicial = gStEmpresa;
        gStTipoUsuario = caracterEn(gStDerechos, gSmPosTipo);
    }

    // First the remote data module, then, for every protocol but DCOM, the local server
    // component on this computer, which learns protocol and server from Set_Appserver.
    DCOMCnction->setComputerName(gStServidorApp);
    DCOMCnction->setServerGUID(gStGuidDcom);
    DCOMCnction->setServerName(gStNombreDcom);
    // SetServerGUID and setServerGUID are two different methods, as are the two for the server
    // name. The capitalised pair gets the identity only when the protocol is not DCOM, and is
    // given an empty text otherwise.
    DCOMCnction->SetServerGUID("");
    DCOMCnction->SetServerName("");
    DCOMCnction->setPublicKeyToken("");
    if (gStProtocolo != "DCOM") {
        DCOMCnction->setComputerName("");
        DCOMCnction->setServerGUID(gStGuidNet);
        DCOMCnction->setServerName(gStNombreNet);
        DCOMCnction->SetServerGUID(gStGuidNet);
        DCOMCnction->SetServerName(gStNombreNet);
        DCOMCnction->setPublicKeyToken(gStTokenNet);
    }
}

bool TfrmFormaReporte::ConsumirMarcasSesion() {
    // Tells whether the library or the registry held a mark. Both places are visited even when the
    // first has one, and a mark that counts is emptied in the same visit, so it does not count
    // again at the next start.
    std::string marcaLibreria;
    if (auto libreria = os::Library::load("ZebParams.dll")) {
        auto* getParams = libreria->function<GetParamsEntry>("GetParams");
        auto* setParams = libreria->function<SetParamsEntry>("SetParams");
        // Both entries must exist before either is called: a mark that could be read but not
        // emptied would count again.
        if (getParams && setParams) {
            rtl::OleString marca;
            getParams(marca.address());
            marcaLibreria = marca.utf8();
            rtl::OleString vacia("");
            setParams(vacia.get());
        }
    }

    std::string marcaRegistro;
    std::unique_ptr<os::Registry> registro;
    try {
        registro = std::make_unique<os::Registry>();
        if (!registro->keyExists("CoSymUndoAsq") || !registro->openKey("CoSymUndoAsq", false))
            registro.reset();
    } catch (const rtl::Exception&) {
        registro.reset();  // a store that cannot be read holds no mark
    }
    if (registro) {
        // A key that cannot be written is a key that cannot be opened with full access: it
        // holds no mark.
        try {
            // The mark waits in a local until the write has succeeded. If reading or writing
            // throws EStreamError, marcaRegistro stays empty, and the key is still closed below.
            std::string marca = registro->readString("CusVerK");
            registro->writeString("CusVerK", "");
            marcaRegistro = std::move(marca);
        } catch (const rtl::EStreamError&) {
        }
        registro->closeKey();
    }
    return !marcaLibreria.empty() || !marcaRegistro.empty();
}

bool TfrmFormaReporte::ValidarRespuestaLogin(const std::string& mensajeBloqueo, bool bloqueado) {
    // A missing user is refused first, whatever the server's block flag says. False makes
    // FormCreate terminate the application, and the user has already been told why by then.
    if (gStUsuario.empty()) {
        ui::MessageDlg("Nubero\rNo Existe Usuario de Conexión a Nubero!!", ui::mtError,
                       ui::MsgDlgButtons{ui::mbOK}, 0);
        return false;
    }
    if (!bloqueado) return true;
    const std::string titulo = NotasNubero->tituloForma();
    try {
        // The block message comes from the server; if showing it raises an error, a fixed text
        // takes its place so that the refusal is still explained.
        ui::MessageBox("Nubero\r" + mensajeBloqueo, titulo, ui::MB_ICONERROR);
    } catch (const rtl::Exception&) {
        ui::MessageBox("Nubero\rVerifique Permisos de Usuarios y Empresas. Bloqueado Acceso!",
                       titulo, ui::MB_ICONERROR);
    }
    return false;
}

void TfrmFormaReporte::ValidarAccesoPrograma() {
    // Audit mode is cleared first, so a value from an earlier form does not survive for a user who
    // is not of type A. That type alone turns it on.
    gBoAuditoria = false;
    const std::string tipo = caracterEn(gStDerechos, gSmPosTipo);
    // The program letter stands five characters after the type. With the type at 3 it is read at
    // 8: "12C0000S" grants access and "12C0000N" refuses it. A text that ends earlier gives an
    // empty letter, which also refuses type C; types A and D do not depend on it.
    const std::string programa = caracterEn(gStDerechos, gSmPosTipo + 5);
    bool concedido = false;
    if (tipo == "A") {
        concedido = true;
        gBoAuditoria = true;
    } else if (tipo == "D") {
        concedido = true;
    } else if (tipo == "C") {
        concedido = programa == "S";
    }
    if (!concedido) {
        ui::ShowMessage("El usuario No Tiene Permisos Para Acceder Al programa");
        ui::application().Terminate();
    }
}

void TfrmFormaReporte::MostrarInfoConexion(const std::string& motor, const std::string& base,
                                           const std::string& servidor) {
    // For ORA the base is shown in the server's place and the servidor argument is not used:
    // engine ORA with base PROD reads "Motor :ORA", an empty "Base :" and "Servidor : PROD". An
    // engine with no colour below leaves the panel as it is.
    std::string linea = "    Motor :" + motor;
    if (motor != "ORA")
        linea += "  Base : " + base + "  Servidor : " + servidor;
    else
        linea += "  Base : " + std::string("  Servidor : ") + base;
    linea += "     Protocolo: " + gStProtocolo;
    InfoBde->setCaption(linea);

    if (motor == "ORA")
        pnlMotor->setColor(kColorOracle);
    else if (motor == "MSSQL")
        pnlMotor->setColor(kColorMssql);
    else if (motor == "PG")
        pnlMotor->setColor(kColorPostgres);
    // Tested last so that the trace colour wins over the engine's.
    if (gBoTraza) pnlMotor->setColor(kColorTraza);
}

void TfrmFormaReporte::AplicarFormatoFecha(const std::string& formato) {
    rtl::FormatSettings& fs = rtl::formatSettings();
    // The client's date has to be parsed before the format changes, since its text was written
    // under the old one. Going from dd/mm/yyyy to mm/dd/yyyy, 03/02/2024 is read as 3 February and
    // rewritten with 02/03/2024. Zero marks a text that did not parse, which is then left alone.
    rtl::DateTime fechaCliente = 0;
    if (!rtl::tryStrToDateTime(gStFechaCliente, fechaCliente, fs)) fechaCliente = 0;

    fs.shortDateFormat = formato;
    // Without this the application could reload the system's formats when Windows settings change,
    // and the format from the server would be lost.
    ui::application().setUpdateFormatSettings(false);
    DBQbe1->setFormatoFecha(formato);

    if (fechaCliente != 0) gStFechaCliente = rtl::dateTimeToStr(fechaCliente, fs);

    ui::Application& app = ui::application();
    // Looks at the application's components and at what each of them owns, one level down. The
    // second pass reaches the QBE components placed on open forms and data modules; anything
    // nested deeper is not visited.
    for (std::size_t i = 0; i < app.componentCount(); ++i) {
        ui::Component& modulo = app.component(i);
        if (auto* qbe = dynamic_cast<suite::TLxDBQbe*>(&modulo)) qbe->setFormatoFecha(formato);
        for (std::size_t j = 0; j < modulo.componentCount(); ++j)
            if (auto* qbe = dynamic_cast<suite::TLxDBQbe*>(&modulo.component(j)))
                qbe->setFormatoFecha(formato);
    }
}

// ---------------------------------------------------------------------------------------------
// Companies

void TfrmFormaReporte::CargarEmpresas(const std::vector<std::string>& codigos,
                                      const std::vector<std::string>& nombres) {
    // Codes and names are parallel lists, and the selected index is used on the codes. A missing
    // name is therefore added as a blank to keep both in step, while names beyond the last code
    // are dropped.
    cmbEmpresa->codigos().Clear();
    cmbEmpresa->items().Clear();
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        cmbEmpresa->codigos().Add(codigos[i]);
        cmbEmpresa->items().Add(i < nombres.size() ? nombres[i] : std::string());
    }
}

void TfrmFormaReporte::SeleccionarEmpresaSesion() {
    // A company that is not in the list falls back to the first one. With codes 1, 5 and 9,
    // session company 5 selects index 1 and tag 5, while company 7 selects index 0 and tag 1. The
    // tag takes an integer, so a code that is not one raises a conversion error.
    int indice = cmbEmpresa->codigos().IndexOf(gStEmpresa);
    if (indice < 0) indice = 0;
    cmbEmpresa->setItemIndex(indice);
    ui::application().setTag(rtl::strToInt(cmbEmpresa->codigos()[indice]));
}

void TfrmFormaReporte::InicializarQbe() {
    DBQbe1->Inicializar(gBoAuditoria);
    // The handler is called by hand so that the company selected at start-up goes through the same
    // steps as one picked by the user. The grid is prepared after it, when the server already
    // knows the company.
    if (cmbEmpresa->OnChange) cmbEmpresa->OnChange(cmbEmpresa);
    PrepararGrilla();
}

void TfrmFormaReporte::cmbEmpresaChange(ui::Component* Sender) {
    // Carries a new company through the form: session value and application tag first, then the
    // server, then the queries. The server has to be told before the QBE and the company dataset
    // ask it for data.
    const int indice = cmbEmpresa->itemIndex();
    gStEmpresa = cmbEmpresa->codigos()[indice];
    ui::application().setTag(rtl::strToInt(gStEmpresa));

    rtl::VarArray empresa(0, 0);
    empresa[0] = rtl::Variant(static_cast<std::int32_t>(ui::application().tag()));
    rtl::Variant args[] = {rtl::Variant(std::move(empresa))};
    DCOMCnction->AppServer().dispatch()->invoke("AsignaEmpresa", args);

    DBQbe1->setEmpresa(cmbEmpresa->codigos()[indice]);
    // The condition can never hold, so the QBE is set up for the new company without bringing any
    // rows.
    DBQbe1->Kquery(" AND 1=0 ");

    // Closed before the parameter changes and opened again after it, so that the dataset fetches
    // the new company's record instead of keeping the old one.
    CdsGnEmpre->close();
    CdsGnEmpre->params().paramByName("PSM_COD_EMPR").setAsSmallInt(ui::application().tag());
    CdsGnEmpre->open();

    // The panels show their normal colour while the user works in the company the session started
    // with, and a different one as a reminder after a change to another.
    ColorearPaneles(gStEmpresa == gStEmpresaInicial ? rtl::clBtnFace : rtl::clInfoBk);
}

void TfrmFormaReporte::ColorearPaneles(rtl::Color color) {
    PnlHint->setColor(color);
    pnlUsuario->setColor(color);
    pnlPrograma->setColor(color);
    pnlEmpresa->setColor(color);
}

void TfrmFormaReporte::PrepararGrilla() {
    // A form without a dataset on its source skips both steps and only gets its cursor back. The
    // audit columns are added by name, and only after the dataset is open.
    data::TDataSet* dataset = DtsFrm->dataSet();
    if (dataset && !dataset->active()) dataset->open();
    if (gBoAuditoria && dataset) {
        // A dataset without audit fields shows no audit columns rather than failing.
        for (const char* nombre : {"act_usua", "act_hora", "act_esta"})
            if (dataset->findField(nombre)) DBGFrm->addColumn(nombre);
    }
    ui::screen().setCursor(ui::crDefault);
}

// ---------------------------------------------------------------------------------------------
// Application events and the error channel

void TfrmFormaReporte::InstalarEventosAplicacion() {
    ui::Application& app = ui::application();
    app.OnHint = [this](ui::Component* s) { MostrarAyuda(s); };
    app.OnException = [this](ui::Component* s, rtl::Exception* e) { AppException(s, e); };
    // The two handlers hold this form's address. Remembering the installer lets the destructor
    // remove its own handlers while leaving those of a form that installed later ones.
    gFormaEventos = this;
}

void TfrmFormaReporte::MostrarAyuda(ui::Component*) {
    PnlHint->setCaption(ui::application().hint());
}

void TfrmFormaReporte::ObjectMouseEnter(ui::Component* Sender) {
    // A control without a hint leaves the panel as it is, and a sender that is not a control is
    // ignored.
    if (auto* control = dynamic_cast<ui::Control*>(Sender))
        if (!control->hint().empty()) PnlHint->setCaption(control->hint());
}

void TfrmFormaReporte::ObjectMouseLeave(ui::Component*) { PnlHint->setCaption(captionHint_); }

void TfrmFormaReporte::FormKeyPress(ui::Component*, char16_t& Key) {
    // The focus may be null; the cast then gives null and the search for the next control is still
    // made.
    ui::WinControl* foco = ui::screen().activeControl();
    if (dynamic_cast<data::TDBGrid*>(foco)) return;  // the grid keeps Tab for its cells
    if (Key == u'\t') {
        // GetKeyState returns a negative value while the key is held down, so Shift+Tab walks
        // backwards.
        const bool atras = ui::GetKeyState(ui::VK_SHIFT) < 0;
        if (ui::WinControl* siguiente = FindNextControl(foco, !atras, true))
            siguiente->SetFocus();
        // Clearing the key stops the control from receiving the Tab as a character, even when
        // there was no control to move to.
        Key = 0;
    }
}

void TfrmFormaReporte::ApplicationEventsModalBegin(ui::Component*) {
    // The grids are disabled one by one, besides the form itself, and the pending messages are
    // processed at once so that the change is in force before the dialog goes on.
    // ApplicationEventsModalEnd reverses both.
    setEnabled(false);
    for (std::size_t i = 0; i < componentCount(); ++i)
        if (auto* grid = dynamic_cast<data::TDBGrid*>(&component(i))) grid->setEnabled(false);
    ui::application().ProcessMessages();
}

void TfrmFormaReporte::ApplicationEventsModalEnd(ui::Component*) {
    setEnabled(true);
    for (std::size_t i = 0; i < componentCount(); ++i)
        if (auto* grid = dynamic_cast<data::TDBGrid*>(&component(i))) grid->setEnabled(true);
    ui::application().ProcessMessages();
}

void TfrmFormaReporte::AppException(ui::Component*, rtl::Exception* E) {
    ui::DefaultCursorOnExit cursor;

    // The library is loaded on the first error and its handle kept for later ones. If it cannot be
    // loaded, the failure itself is thrown.
    if (!gHZebError) gHZebError = os::Library::load("ZebError.dll");
    if (!gHZebError)
        throw rtl::Exception("No se ha sido posible cargar la librería de Errores: ZebError.dll.");
    auto* mostrar = gHZebError->function<ErrorLibraryEntry>("PGnMostrarError");
    if (!mostrar) return;

    // One letter tells the library the kind of error: G without an exception object, R resources,
    // D database, C conversion, X anything else. The tests run from top to bottom, so a new kind
    // derived from one listed here has to be tested before it.
    const char* tipo = "G";
    if (E) {
        if (dynamic_cast<rtl::EOutOfResources*>(E))
            tipo = "R";
        else if (dynamic_cast<rtl::EOutOfMemory*>(E)) {
            // Running out of memory is passed on instead of shown. Inside a handler the original
            // exception continues with its own type; outside one a bare throw would end the
            // program, so a new exception is made from the message.
            if (std::current_exception()) throw;
            throw rtl::EOutOfMemory(E->message());
        } else if (dynamic_cast<rtl::EDatabaseError*>(E))
            tipo = "D";
        else if (dynamic_cast<rtl::EConvertError*>(E))
            tipo = "C";
        else
            tipo = "X";
    }
    // Both texts are named locals because the library is given their raw pointers, which have to
    // stay valid until the call returns.
    rtl::OleString titulo(NotasNubero->tituloForma());
    rtl::OleString clase(tipo);
    mostrar(Handle(), titulo.get(), clase.get(), 0, E);
}

// ---------------------------------------------------------------------------------------------
// Dressing

void TfrmFormaReporte::DecorarComponentes() {
    auto vestir = [](ui::TSpeedButton& boton, std::string_view recurso) {
        ui::Bitmap glifo;
        glifo.LoadFromResourceName(recurso);
        boton.setNumGlyphs(2);
        boton.setGlyph(glifo);
        boton.setHeight(28);
        boton.setWidth(28);
    };
    auto conHover = [this](ui::Control& control) {
        control.OnMouseEnter = [this](ui::Component* s) { ObjectMouseEnter(s); };
        control.OnMouseLeave = [this](ui::Component* s) { ObjectMouseLeave(s); };
    };
    // Each type has its own test rather than an else branch, so a component that matches several
    // gets all of their settings, the last glyph winning. NotasNubero and DBQbe1 are left out: the
    // first gets its glyph from ActualizarGlifoNotas, and FormCreate sets the second's look.
    for (std::size_t i = 0; i < componentCount(); ++i) {
        ui::Component& c = component(i);
        if (auto* campo = dynamic_cast<suite::TKPField*>(&c)) {
            vestir(*campo, "KPFIELD");
            conHover(*campo);
        }
        if (auto* notas = dynamic_cast<suite::TKNotas*>(&c); notas && c.name() != "NotasNubero") {
            vestir(*notas, "NOTAS");
            conHover(*notas);
        }
        if (auto* fecha = dynamic_cast<suite::TLxFecha*>(&c)) vestir(*fecha, "Fecha");
        if (auto* consulta = dynamic_cast<suite::TKPQuery*>(&c)) {
            vestir(*consulta, "KPQUERY");
            conHover(*consulta);
        }
        if (auto* divPol = dynamic_cast<suite::TLxDivPol*>(&c)) vestir(*divPol, "LxDivPol");
        if (auto* hora = dynamic_cast<suite::TLxHora*>(&c)) vestir(*hora, "LxHora");
        if (auto* qbe = dynamic_cast<suite::TLxDBQbe*>(&c); qbe && qbe != DBQbe1) {
            vestir(*qbe, "QBE");
            conHover(*qbe);
        }
        if (auto* nivel = dynamic_cast<suite::TKNivel*>(&c)) vestir(*nivel, "KNivel");
        if (auto* navegador = dynamic_cast<suite::TKNavegador*>(&c)) {
            navegador->setHeight(28);
            // The suite's standard hints are added only when the navigator brings none, so texts
            // set in the form definition are kept.
            if (navegador->hints().Count() == 0)
                for (std::string_view texto : suite::BtnHintOpcion) navegador->hints().Add(std::string(texto));
            // The buttons belong to the navigator and not to the form, so the outer loop does not
            // meet them; they are picked by class name among its controls.
            for (ui::Control* boton : navegador->controls())
                if (boton->className() == "TNavButton") conHover(*boton);
        }
    }
}

void TfrmFormaReporte::AsignarServidorComponentes() {
    // Hands the signed-on connection to the components that query the server themselves. Unlike
    // the dressing, it includes NotasNubero, which needs connection, user and form name before
    // ActualizarGlifoNotas asks it for notes. The hint uses the application title, so the title
    // must be set earlier.
    for (std::size_t i = 0; i < componentCount(); ++i) {
        ui::Component& c = component(i);
        if (auto* campo = dynamic_cast<suite::TKPField*>(&c)) campo->SetServidor(DCOMCnction);
        if (auto* consulta = dynamic_cast<suite::TKPQuery*>(&c)) {
            consulta->SetServidor(DCOMCnction);
            consulta->setPrograma(gStPrograma);
            consulta->setUsuario(gStUsuario);
        }
        if (auto* notas = dynamic_cast<suite::TKNotas*>(&c)) {
            notas->SetServidor(DCOMCnction);
            notas->setUsuario(gStUsuario);
            notas->setForma(name());
            notas->setHint("Notas " + ui::application().title());
            notas->setShowHint(true);
        }
    }
}

void TfrmFormaReporte::PrepararInterfaz() {
    ui::screen().setCursor(ui::crDefault);
    pnlPrograma->setCaption(gStPrograma);

    // The two menu entries are created in code and owned by the form, so no pointer is kept. They
    // put the shortcuts Alt+Q and Ctrl+Q in place, and are added only after a successful sign-on
    // with at least one company.
    auto& admon = add<ui::TMenuItem>("");
    admon.setCaption("Administrador de Tareas");
    admon.setShortCut(ui::TextToShortCut("Alt+Q"));
    admon.OnClick = [this](ui::Component* s) { MostrarAdmonTareas(s); };
    Exportar1->Add(admon);

    auto& qbe = add<ui::TMenuItem>("");
    qbe.setCaption("QBE");
    qbe.setShortCut(ui::TextToShortCut("Ctrl+Q"));
    qbe.OnClick = [this](ui::Component* s) { ActivarQBE(s); };
    Exportar1->Add(qbe);
}

void TfrmFormaReporte::ActualizarGlifoNotas() {
    ui::Bitmap glifo;
    // The notes component is asked each time, so calling this again after a click shows whether
    // notes exist by then.
    glifo.LoadFromResourceName(NotasNubero->ExistenNotas() ? "NOTASB" : "NOTAS");
    NotasNubero->setGlyph(glifo);
    NotasNubero->Repaint();
}

void TfrmFormaReporte::MostrarAdmonTareas(ui::Component*) {
    // Nothing in the module assigns the task manager's window, so there is none to bring
    // forward; a host that sets one finds it restored and focused.
    if (auto* ventana = ui::WinControl::fromHandle(gHAdmonTareas)) {
        ventana->Show();
        if (ventana->CanFocus()) ventana->SetFocus();
    }
}

void TfrmFormaReporte::ActivarQBE(ui::Component*) { DBQbe1->Click(); }
void TfrmFormaReporte::QBE1Click(ui::Component*) { DBQbe1->Click(); }

void TfrmFormaReporte::NotasNuberoClick(ui::Component*) { ActualizarGlifoNotas(); }

void TfrmFormaReporte::ImgNuberoClick(ui::Component*) {
    // The guard destroys the box and resets the cursor on every way out, also when filling or
    // showing it throws. If the creation itself throws, box is still null and only the cursor is
    // reset.
    struct Final {
        ui::Component& owner;
        suite::TFrmGnAcerc* box = nullptr;
        ~Final() {
            if (box) owner.destroy(*box);
            ui::screen().setCursor(ui::crDefault);
        }
    } final{*this};
    final.box = &ui::createRoot<suite::TFrmGnAcerc>(*this);
    // The package's form variable names the box while it exists; its destructor clears it.
    suite::FrmGnAcerc = final.box;
    final.box->PGn_Acercade(NotasNubero->tituloForma(), gStPrograma, gStFechaCliente,
                            gStVersionCliente, gStSvrDate, gStSvrVersion);
    // The call returns when the box is closed, which is why the guard may destroy it straight
    // afterwards.
    final.box->ShowModal();
}

void TfrmFormaReporte::BitBtnCancelarClick(ui::Component*) { Close(); }

void TfrmFormaReporte::BitBtnAyudaClick(ui::Component*) {
    // Characters 2 and 3 of the program code, in capitals, are the key in the help index: the code
    // "knm01" gives "NM".
    const std::string clave = rtl::upperCase(rtl::copyChars(gStPrograma, 2, 2));
    const auto indice = os::mapSuitePath("c:\\Nubero\\Version\\help.ini");
    ui::DefaultCursorOnExit cursor;
    if (!std::filesystem::exists(indice)) {
        ui::MessageDlg("Archivo c:\\Nubero\\Version\\help.ini\rNo Existe en el Disco Duro!!",
                       ui::mtInformation, ui::MsgDlgButtons{ui::mbOK}, 0);
        return;
    }
    rtl::IniFile ini(indice);
    const std::string archivo = ini.readString("AYUDAS", clave);
    if (archivo.empty()) {
        ui::MessageDlg("No Existe Seccion en Archivo c:\\Nubero\\Version\\help.ini\rPara Modulo " +
                           clave,
                       ui::mtInformation, ui::MsgDlgButtons{ui::mbOK}, 0);
        return;
    }
    // The help file is set before the topic is requested, because HelpContext opens the file that
    // is current. Without a main form the topic is 0.
    ui::application().setHelpFile(archivo);
    ui::Form* principal = ui::application().mainForm();
    ui::application().HelpContext(principal ? principal->helpContext() : 0);
}

// ---------------------------------------------------------------------------------------------
// Grid export and colours

void TfrmFormaReporte::ExportarGrilla(std::int16_t Kind, const std::string& FileName) {
    // Kind 1 writes tab-separated text and kind 2 the dataset's XML packet; any other value does
    // nothing. The second needs a client dataset and throws for another kind of dataset or for
    // none.
    if (Kind == 1) {
        ExportarTexto(FileName);
    } else if (Kind == 2) {
        ui::screen().setCursor(ui::crHourGlass);
        ui::DefaultCursorOnExit cursor;
        auto* clientes = dynamic_cast<data::TClientDataSet*>(DtsFrm->dataSet());
        if (!clientes) throw rtl::Exception("Invalid class typecast");
        clientes->saveToFile(FileName, data::DataPacketFormat::XML);
    }
}

void TfrmFormaReporte::ExportarTexto(const std::string& FileName) {
    data::TDataSet* dataset = DtsFrm->dataSet();
    if (!dataset) throw rtl::EDatabaseError(DtsFrm->name() + ": Missing DataSet property");

    std::string texto;
    ui::screen().setCursor(ui::crHourGlass);
    // The walk moves the dataset's current record, so the linked controls are detached to keep the
    // grid from following it, and a bookmark remembers where the user was.
    dataset->disableControls();
    data::TBookmark marca = dataset->bookmark();

    // The lines built so far are saved and the dataset restored whatever fails; as in a
    // finally block, an error of the saving replaces one of the walk.
    std::exception_ptr error;
    try {
        dataset->first();
        while (!dataset->eof()) {
            std::string linea;
            bool primero = true;
            for (const data::TField* campo : dataset->fields()) {
                if (!CampoExportable(*campo)) continue;
                // The separator goes before every field but the first exported one, so skipped
                // fields leave no empty columns. Two fields holding 10 and Ana give "10", a tab,
                // "Ana" and the line end. An empty dataset gives an empty file.
                if (!primero) linea += '\t';
                primero = false;
                linea += campo->text();
            }
            texto += aAnsi(linea);
            texto += "\r\n";
            dataset->next();
        }
    } catch (...) {
        error = std::current_exception();
    }
    try {
        std::ofstream salida(FileName, std::ios::binary | std::ios::trunc);
        if (salida) salida.write(texto.data(), static_cast<std::streamsize>(texto.size()));
        // Closing flushes what is still buffered, so the stream is tested once more afterwards; a
        // disk that fills up may show only at that point.
        if (salida) salida.close();
        if (!salida) throw rtl::EFCreateError("Cannot create file \"" + FileName + "\"");
    } catch (...) {
        error = std::current_exception();
    }
    try {
        dataset->gotoBookmark(marca);
    } catch (...) {
        // Failing to return to the old record is reported only if nothing else went wrong, so it
        // does not hide the error that came first.
        if (!error) error = std::current_exception();
    }
    // These steps stand outside the try blocks so that bookmark, controls and cursor are put right
    // before the stored error is thrown again.
    dataset->freeBookmark(marca);
    dataset->enableControls();
    ui::screen().setCursor(ui::crDefault);
    if (error) std::rethrow_exception(error);
}

bool TfrmFormaReporte::CampoExportable(const data::TField& Field) const {
    // Calculated and lookup fields are left out in every mode, audit mode included, as this test
    // comes first.
    if (Field.fieldKind() == data::FieldKind::Calculated || Field.fieldKind() == data::FieldKind::Lookup)
        return false;
    if (gBoAuditoria) return true;
    for (std::string_view auditoria : {"act_usua", "act_hora", "act_esta"}) {
        // The comparison is exact, so the audit names are put in capitals when the QBE works with
        // capital field names. Only outside audit mode are these fields held back.
        const std::string nombre =
            DBQbe1->camposMayusculas() ? rtl::upperCase(auditoria) : std::string(auditoria);
        if (Field.fieldName() == nombre) return false;
    }
    return true;
}

void TfrmFormaReporte::Texto1Click(ui::Component*) {
    Exportar->setDefaultExt("txt");
    Exportar->setFilter("Texto|*.txt");
    if (Exportar->Execute()) ExportarGrilla(1, Exportar->fileName());
}

void TfrmFormaReporte::ColorFoco1Click(ui::Component* Sender) { CustomColor(Sender); }
void TfrmFormaReporte::ColorFilaA1Click(ui::Component* Sender) { CustomColor(Sender); }
void TfrmFormaReporte::ColorFilaB1Click(ui::Component* Sender) { CustomColor(Sender); }

void TfrmFormaReporte::CustomColor(ui::Component* Sender) {
    // The sender decides which colour is changed: F the focus, A and B the two row colours.
    // Cancelling the dialog returns before the flag is set, so FormClose does not ask about
    // colours that were not touched.
    char tipo = 0;
    if (Sender == ColorFoco1)
        tipo = 'F';
    else if (Sender == ColorFilaA1)
        tipo = 'A';
    else if (Sender == ColorFilaB1)
        tipo = 'B';
    if (tipo == 0) return;  // no colour of the grid goes with another sender
    if (!ColorGrilla->Execute()) return;
    DBGFrm->EstablecerColores(false, tipo, rtl::Variant(static_cast<std::int32_t>(ColorGrilla->color())));
    gBoColoresCambiados = true;
}

void TfrmFormaReporte::ColoresDefault1Click(ui::Component*) {
    // No single colour is given here: 'G' with a null value addresses the grid's colours as a
    // whole, with false as the first argument. DesactivarColores1Click makes the same call with
    // true.
    DBGFrm->EstablecerColores(false, 'G', rtl::Variant::null());
    gBoColoresCambiados = true;
}

void TfrmFormaReporte::DesactivarColores1Click(ui::Component*) {
    DBGFrm->EstablecerColores(true, 'G', rtl::Variant::null());
    gBoColoresCambiados = true;
}

void TfrmFormaReporte::GuardarColoresGrilla() {
    // Writes the colours the grid holds at this moment, not a record of the changes, so a restored
    // default is saved like a chosen colour.
    rtl::IniFile textos(os::mapSuitePath("c:\\Nubero\\Version\\textos.ini"));
    textos.writeString("GRILLA", "ColorFilaA", rtl::colorToString(DBGFrm->colorFilaA()));
    textos.writeString("GRILLA", "ColorFilaB", rtl::colorToString(DBGFrm->colorFilaB()));
    textos.writeString("GRILLA", "ColorFoco", rtl::colorToString(DBGFrm->colorFoco()));
}

// ---------------------------------------------------------------------------------------------
// Report preview

void TfrmFormaReporte::VlAsignarRptPreview(const std::vector<ui::Component*>& Modules) {
    // Looks only at the components each module owns directly. The handler holds this form's
    // address, so the form has to exist for as long as these reports can be previewed. A null
    // module is not allowed in the list.
    for (ui::Component* modulo : Modules)
        for (std::size_t i = 0; i < modulo->componentCount(); ++i)
            if (auto* reporte = dynamic_cast<report::TfrxReport*>(&modulo->component(i)))
                reporte->OnPreview = [this](ui::Component* s) { VlRptPreview(s); };
}

void TfrmFormaReporte::VlRptPreview(ui::Component* Sender) {
    // A sender that is not a report, or a report without a preview window, is ignored. Otherwise
    // the preview keeps just the system menu and takes the application's title.
    auto* reporte = dynamic_cast<report::TfrxReport*>(Sender);
    if (!reporte) return;
    ui::Form* vista = reporte->preview();
    if (!vista) return;
    vista->setBorderIcons(ui::BorderIcons{ui::biSystemMenu});
    vista->setCaption(ui::application().title());
}

// ---------------------------------------------------------------------------------------------
// Closing and size limits

void TfrmFormaReporte::FormClose(ui::Component*, ui::CloseAction&) {
    // The question appears only after a colour change in this session, and saving happens only on
    // Yes. The close action is not altered, so answering No still closes the form.
    if (gBoColoresCambiados &&
        ui::MessageDlg("Desea Guardar La Nueva Configuración de Colores de La Grilla",
                       ui::mtConfirmation, ui::MsgDlgButtons{ui::mbYes, ui::mbNo}, 0) == ui::mrYes)
        GuardarColoresGrilla();
    try {
        // Getting the server object is inside the try as well, because a lost connection can
        // already fail there.
        rtl::Variant servidor = DCOMCnction->AppServer();
        rtl::Variant args[] = {rtl::Variant(gStPrograma)};
        servidor.dispatch()->invoke("ActualizarSalidas", args);
    } catch (...) {
        // The closing notice never stops the close.
    }
}

namespace {
// The host's size less the frame; a size so small that the difference has no integer stays at
// the smallest one, which reads as no limit like every limit of zero or below.
int limiteTamano(int tamano, int marco) {
    // A height of 600 with a frame of 18 gives 582. The subtraction is done in 64 bits because the
    // smallest int less 18 would overflow in 32; max then brings the result back into range before
    // the cast.
    return static_cast<int>(std::max<std::int64_t>(std::numeric_limits<int>::min(),
                                                   std::int64_t{tamano} - marco));
}
}  // namespace

// Sets only the height limit and leaves the width as it was; CambiarTamano sets both.
void TfrmFormaReporte::CambiarAltura(int Alto) { constraints().setMaxHeight(limiteTamano(Alto, 18)); }

void TfrmFormaReporte::CambiarTamano(int Alto, int Ancho) {
    constraints().setMaxHeight(limiteTamano(Alto, 18));
    constraints().setMaxWidth(limiteTamano(Ancho, 2));
}

int TfrmFormaReporte::ExecRemoteFunction(const std::string& FunctionName,
                                         const rtl::Variant& pDataIn, rtl::Variant& pDataOut,
                                         std::string& pStError) {
    // Both outputs are reset before the call, so a caller never mistakes the result or error text
    // of an earlier call for those of one that failed.
    pDataOut = rtl::Variant();
    pStError.clear();
    // The base class is named explicitly because this method has the same name; it adds the form's
    // own connection to the arguments.
    return suite::TFrmCliAncestro::ExecRemoteFunction(*DCOMCnction, FunctionName, pDataIn,
                                                      pDataOut, pStError);
}

}  // namespace framework
