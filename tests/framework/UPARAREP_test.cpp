/*
 * Opens a report form against a fake server and checks what the start-up, company change, date
 * format, closing and size limits do to the session globals, the dialogs and the controls. Session
 * globals and the fake sign-on answer have to be set before abrir(), because the start-up reads
 * them while the form opens. Whatever the form sends is then read back from the fixture's records,
 * such as solicitudes, empresasAsignadas, salidas and identidades. Loops that open a form more
 * than once call reiniciar() between rounds, as their checks count dialogs and calls from zero.
 * How far a start-up got is judged by three signs: the dialog shown, the application's terminated
 * flag and whether AsignaEmpresa was called.
 */
#include "framework/UPARAREP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ReportForm_support.h"
#include "data/DBGrids.h"
#include "framework/SessionValues.h"
#include "os/Library.h"
#include "os/Registry.h"
#include "os/System.h"
#include "platform/data/FakeServer_support.h"
#include "platform/os/OsTestSupport.h"
#include "rtl/Colors.h"
#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"
#include "rtl/OleString.h"
#include "suite/LxDBQbe.h"
#include "ui/Automation.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace {

using reportform::FormaReporte;
using reportform::kGuidDcom;
using reportform::kGuidNet;
using reportform::kTitulo;
using reportform::TFrmPrueba;

// Compared in full with the refusal dialog's text, so its unusual capitals are part of the
// expected value.
constexpr const char* kSinPermiso = "El usuario No Tiene Permisos Para Acceder Al programa";

// ---------------------------------------------------------------------------------------------
// Start-up

TEST_F(FormaReporte, readySessionSignsOnListsTheCompaniesAndMakesTheSessionsCurrent) {
    TFrmPrueba& form = abrir();
    ui::Application& app = ui::application();

    // The streamed front() runs only when the expectation fails, that is, when there is at least
    // one text, so it is not called on an empty vector.
    EXPECT_TRUE(textos().empty()) << textos().front();
    EXPECT_FALSE(app.Terminated());
    EXPECT_EQ(app.title(), kTitulo);

    // The sign-on request, in its order and types.
    ASSERT_EQ(solicitudes.size(), 1u);
    const rtl::VarArray& s = solicitudes[0].array();
    ASSERT_EQ(s.count(), 8);
    EXPECT_EQ(s[0].toText(), "L0");
    EXPECT_EQ(s[1].toText(), "JPEREZ");
    EXPECT_EQ(s[2].toText(), "clave");
    EXPECT_EQ(s[3].toText(), "D");
    // The type is checked besides the value: the company is cut out of the rights string "2D0000S"
    // as text, but has to travel as an integer. The type letter of the same string goes
    // separately, as element 3.
    EXPECT_EQ(s[4].type(), rtl::VarType::Integer);
    EXPECT_EQ(s[4].toInt(), 2);
    EXPECT_EQ(s[5].toText(), "KNmTavix");
    EXPECT_EQ(s[6].toText(), framework::gStDireccionIP);
    EXPECT_EQ(s[7].toText(), "TCP");
    EXPECT_EQ(setAppserver, (std::vector<std::string>{"TCP|appsrv01"}));

    EXPECT_EQ(lista(form.cmbEmpresa->codigos()), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(lista(form.cmbEmpresa->items()),
              (std::vector<std::string>{"Empresa Uno", "Empresa Dos", "Empresa Tres"}));
    // The index is the place in the list and the tag is the company's code: code 2 stands second
    // in 1, 2, 3, which gives index 1 and tag 2.
    EXPECT_EQ(form.cmbEmpresa->itemIndex(), 1);
    EXPECT_EQ(app.tag(), 2);
    EXPECT_EQ(framework::gStEmpresa, "2");
    EXPECT_EQ(framework::gStEmpresaInicial, "2");
    EXPECT_EQ(framework::gStDerechos, "2D0000S");
    EXPECT_FALSE(framework::gBoAuditoria);

    // One entry means that the start-up selects the company once. The argument is an array holding
    // a single integer, not a bare integer.
    ASSERT_EQ(empresasAsignadas.size(), 1u);
    ASSERT_TRUE(empresasAsignadas[0].isArray());
    ASSERT_EQ(empresasAsignadas[0].array().count(), 1);
    EXPECT_EQ(empresasAsignadas[0].array()[0].type(), rtl::VarType::Integer);
    EXPECT_EQ(empresasAsignadas[0].array()[0].toInt(), 2);

    EXPECT_TRUE(form.CdsGnEmpre->active());
    ASSERT_EQ(server_->requestCount("DtsGnEmpre"), 1);
    // The assertion on the request count guarantees that the loop finds a match, so the pointer is
    // not null when it is dereferenced below.
    const data::ProviderRequest* empre = nullptr;
    for (const auto& r : server_->requests())
        if (r.provider == "DtsGnEmpre") empre = &r;
    ASSERT_EQ(empre->params.size(), 1u);
    EXPECT_EQ(empre->params[0].name, "PSM_COD_EMPR");
    EXPECT_EQ(empre->params[0].dataType, data::FieldType::Smallint);
    EXPECT_EQ(empre->params[0].value.toInt(), 2);
    EXPECT_EQ(form.CdsGnEmpre->fieldByName("INI_EMPR").asString(), "EMP2");

    // The change of the start-up leaves the grid without rows of any company.
    EXPECT_EQ(form.DBQbe1->empresa(), "2");
    EXPECT_TRUE(form.qry().active());
    EXPECT_TRUE(form.qry().isEmpty());

    EXPECT_EQ(form.pnlUsuario->caption(), "JPEREZ:" + os::userLogonName());
    EXPECT_EQ(form.NotasNubero->usuario(), "JPEREZ");
    EXPECT_EQ(form.pnlPrograma->caption(), "KNmTavix");
    // The four panels have the button-face colour while the current company is the session's
    // initial one. They turn to clInfoBk when the two differ, as the company change tests show.
    EXPECT_EQ(panelColors(form), std::vector<rtl::Color>(4, rtl::clBtnFace));
    EXPECT_EQ(form.svrVersion(), "5.2.1");
    EXPECT_EQ(form.svrDate(), "20/01/2024");
    EXPECT_EQ(form.DBQbe1->formatoFecha(), "yyyy/mm/dd");
    // The start-up rewrites this value with the session's date format. It begins as "15/03/2024
    // 10:30:00", the text that remains when the start-up ends before that step.
    EXPECT_EQ(framework::gStFechaCliente, "2024/03/15 10:30:00");

    // The local server component of this computer, not the remote data module.
    ASSERT_FALSE(identidades.empty());
    EXPECT_EQ(identidades.back().classId, kGuidNet);
    EXPECT_EQ(identidades.back().programId, "KNmTavixBD.KNmTavix");
    EXPECT_EQ(identidades.back().computerName, "");
    EXPECT_EQ(identidades.back().publicKeyToken, "7a51e8b36f04c2d9");
}

// One row of the connection table: the first five fields are fed to the session and the sign-on
// answer, the last four are what the opened form has to show.
struct CasoConexion {
    const char* protocolo;
    const char* motor;
    // Length of the sign-on answer. The rows with 14 and 15 elements show that a shorter answer is
    // still accepted, with one thread and no trace.
    int elementos;
    // Thread count in the answer. Zero becomes 1 in the form, while 6 and 3 are taken as they are.
    std::int16_t hilos;
    bool traza;
    const char* linea;
    rtl::Color color;
    std::int16_t cantHilos;
    bool trazaActiva;
};
// GoogleTest finds this overload by argument-dependent lookup. Without it, a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const CasoConexion& c, std::ostream* os) {
    *os << c.protocolo << " " << c.motor << " " << c.elementos << " elements";
}

// WithParamInterface is added to the fixture instead of deriving from TestWithParam, since
// FormaReporte already brings in the testing::Test base.
class InfoConexion : public FormaReporte, public ::testing::WithParamInterface<CasoConexion> {};

TEST_P(InfoConexion, showsTheConnectionLineTheEngineColourAndTheThreadCount) {
    const CasoConexion& c = GetParam();
    framework::gStProtocolo = c.protocolo;
    respuesta.motor = c.motor;
    respuesta.elementos = c.elementos;
    respuesta.hilos = c.hilos;
    respuesta.traza = c.traza;
    TFrmPrueba& form = abrir();

    EXPECT_TRUE(textos().empty()) << textos().front();
    EXPECT_EQ(form.InfoBde->caption(), c.linea);
    EXPECT_EQ(form.pnlMotor->color(), c.color);
    EXPECT_EQ(form.gSmCantHilos, c.cantHilos);
    EXPECT_EQ(form.TrazaActiva(), c.trazaActiva);

    // Only "DCOM" itself reaches the remote data module on the server computer.
    const bool dcom = std::string(c.protocolo) == "DCOM";
    // The comparison is case-sensitive, so the "dcom" row follows the same path as TCP: one
    // Set_Appserver call, the local class and an empty computer name.
    EXPECT_EQ(llamadas("Set_Appserver"), dcom ? 0 : 1);
    ASSERT_FALSE(identidades.empty());
    EXPECT_EQ(identidades.back().classId, dcom ? kGuidDcom : kGuidNet);
    EXPECT_EQ(identidades.back().computerName, dcom ? "appsrv01" : "");
    EXPECT_EQ(identidades.back().programId, dcom ? "KNmTavix.KNmTavixDmr" : "KNmTavixBD.KNmTavix");
}

// For ORA the line leaves the base blank and shows XE as the server, whereas the other engines
// show XE as the base and srvdb01 as the server. The two MSSQL rows expect different colours, so
// the engine name alone does not decide the colour; these rows also differ in protocol, threads
// and trace.
INSTANTIATE_TEST_SUITE_P(
    FormaReporte, InfoConexion,
    ::testing::Values(
        // The database server does not appear for Oracle.
        CasoConexion{"DCOM", "ORA", 14, 0, false,
                     "    Motor :ORA  Base :   Servidor : XE     Protocolo: DCOM", 0x000000FF, 1, false},
        // A lower-case engine is another engine: the full line and the resource's colour.
        CasoConexion{"TCP", "ora", 15, 0, false,
                     "    Motor :ora  Base : XE  Servidor : srvdb01     Protocolo: TCP", rtl::clBtnFace, 1,
                     false},
        CasoConexion{"TCP", "MSSQL", 16, 6, true,
                     "    Motor :MSSQL  Base : XE  Servidor : srvdb01     Protocolo: TCP", 0x0006FFFF, 6,
                     true},
        CasoConexion{"dcom", "MSSQL", 16, 3, false,
                     "    Motor :MSSQL  Base : XE  Servidor : srvdb01     Protocolo: dcom", 0x00FF0000, 3,
                     false},
        CasoConexion{"TCP", "PG", 16, 0, false,
                     "    Motor :PG  Base : XE  Servidor : srvdb01     Protocolo: TCP", 0x00008000, 1, false}));

// The refusals of the start-up. `error` is the text that reaches the error library (and so the
// message box that it shows); the other dialogs are the start-up's own.
TEST_F(FormaReporte, statusOneReachesTheErrorLibraryAsAPlainError) {
    // Status 1 ends the start-up before a company is assigned but leaves the application running.
    // The expected text is built in layers: the server's message, the sign-on prefix before it,
    // and "Error: " in front of both.
    estado = 1;
    textoError = "Usuario bloqueado por el administrador";
    abrir();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, ui::RecordingDialogs::Kind::MessageBox);
    EXPECT_EQ(dialogs.calls[0].caption, kTitulo);
    EXPECT_EQ(dialogs.calls[0].text, "Error: Error al iniciar sesión: Usuario bloqueado por el administrador");
    EXPECT_EQ(llamadas("AsignaEmpresa"), 0);
    EXPECT_FALSE(ui::application().Terminated());
}

TEST_F(FormaReporte, aCompanyThatIsNotANumberFailsAsAConversionErrorBeforeTheSignOn) {
    struct Caso {
        const char* derechos;
        // Position of the type letter counted from 1, with 0 for no letter. In "5D0C" the C is the
        // fourth character, so the company is the three characters before it.
        std::int16_t posTipo;
        const char* texto;
    };
    // "C" wins over "D" wherever it stands, so the company part of 5D0C is "5D0"; an empty
    // rights string leaves the company empty.
    const Caso casos[] = {
        {"5D0C", 4, "Error de conversión: '5D0' is not a valid integer value"},
        {"", 0, "Error de conversión: '' is not a valid integer value"},
    };
    // The rights string is changed before each abrir(), and reiniciar() at the end of the round
    // clears the recorded dialogs, so each round expects exactly one text.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.derechos);
        framework::gStDerechos = c.derechos;
        abrir();
        EXPECT_EQ(framework::gSmPosTipo, c.posTipo);
        EXPECT_EQ(textos(), (std::vector<std::string>{c.texto}));
        // No ProgramLogin call may be recorded: the company has to become an integer for the
        // request, so a failed conversion leaves nothing to send.
        EXPECT_EQ(llamadas("ProgramLogin"), 0);
        reiniciar();
    }
}

TEST_F(FormaReporte, aRightsStringWithoutATypeLetterIsRefusedBeforeTheErrorChannelExists) {
    // None of the type letters A, C or D appears here, so there is no position at which to split
    // off the company.
    framework::gStDerechos = "123XYZ";
    abrir();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, "Tipo de Usuario Invalido");
    EXPECT_EQ(dialogs.calls[0].caption, kTitulo);
    // The whole call record is empty, not just ProgramLogin: the refusal comes before any contact
    // with the server. The dialog text also lacks the "Error: " prefix that the error library puts
    // in front.
    EXPECT_TRUE(server_->calls().empty());
}

TEST_F(FormaReporte, anAnswerWithTooFewElementsFailsWithTheArrayIndexError) {
    respuesta.elementos = 11;  // element 11, the rights string, is missing
    abrir();
    // Elements are indexed from 0, so an answer of eleven ends at index 10 and reading index 11 is
    // out of bounds. The error arrives through the usual channel and no company is assigned.
    EXPECT_EQ(textos(), (std::vector<std::string>{"Error: Variant or safe array index out of bounds"}));
    EXPECT_EQ(llamadas("AsignaEmpresa"), 0);
}

TEST_F(FormaReporte, aBlockedAnswerShowsTheServersMessageAndTerminates) {
    respuesta.bloqueado = true;
    respuesta.mensajeBloqueo = "Sistema en mantenimiento";
    abrir();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, ui::RecordingDialogs::Kind::MessageBox);
    EXPECT_EQ(dialogs.calls[0].text, "Nubero\rSistema en mantenimiento");
    EXPECT_EQ(dialogs.calls[0].caption, kTitulo);
    // The mask keeps just the icon bits, so this check does not depend on which buttons the box
    // was given.
    EXPECT_EQ(dialogs.calls[0].flags & ui::MB_ICONMASK, ui::MB_ICONERROR);
    EXPECT_TRUE(ui::application().Terminated());
    EXPECT_EQ(llamadas("AsignaEmpresa"), 0);
}

TEST_F(FormaReporte, anEmptyUserShowsOnlyTheNoUserDialogAndTerminatesEvenWhenBlocked) {
    // The second round fixes the order of the two checks: with both conditions true, the missing
    // user is reported and the server's blocking message does not appear, so the dialog count
    // stays at one.
    for (bool bloqueado : {false, true}) {
        SCOPED_TRACE(bloqueado ? "blocked" : "not blocked");
        framework::gStUsuarioCarga = "";
        respuesta.bloqueado = bloqueado;
        respuesta.mensajeBloqueo = "Sistema en mantenimiento";
        abrir();
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, ui::RecordingDialogs::Kind::MessageDlg);
        EXPECT_EQ(dialogs.calls[0].text, "Nubero\rNo Existe Usuario de Conexión a Nubero!!");
        EXPECT_EQ(dialogs.calls[0].type, ui::mtError);
        EXPECT_EQ(dialogs.calls[0].buttons, ui::MsgDlgButtons{ui::mbOK});
        EXPECT_TRUE(ui::application().Terminated());
        EXPECT_EQ(llamadas("AsignaEmpresa"), 0);
        reiniciar();
    }
}

TEST_F(FormaReporte, aUserWithoutCompaniesIsToldSoAndTheFormStaysOpenWithAnEmptyList) {
    respuesta.conEmpresas = false;
    TFrmPrueba& form = abrir();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, ui::RecordingDialogs::Kind::MessageBox);
    EXPECT_EQ(dialogs.calls[0].text,
              "El Usuario \"JPEREZ\" no tiene permisos para la(s) empresa(s) del sistema.");
    EXPECT_EQ(dialogs.calls[0].caption, kTitulo);
    EXPECT_EQ(dialogs.calls[0].flags & ui::MB_ICONMASK, ui::MB_ICONERROR);
    // Unlike a blocked answer or an empty user, a missing company list does not terminate the
    // application, although the dialog has the same error icon.
    EXPECT_FALSE(ui::application().Terminated());
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.cmbEmpresa->items().Count(), 0);
    EXPECT_EQ(llamadas("AsignaEmpresa"), 0);
    // The connection line and the client date below it are filled in by later steps. Their
    // untouched values show that the start-up stopped at the empty list.
    EXPECT_EQ(form.InfoBde->caption(), "");
    EXPECT_EQ(framework::gStFechaCliente, "15/03/2024 10:30:00");
}

// The session hand-off: status 2 needs a mark in either place; every start-up that gets this
// far consumes both marks.
struct CasoMarcas {
    // Sign-on status returned by the server. With 2 a mark decides the outcome; the row with 7
    // goes through without any mark.
    int estado;
    const char* registro;  // null: no key at all
    const char* libreria;
    bool aceptado;
};
void PrintTo(const CasoMarcas& c, std::ostream* os) {
    *os << "status " << c.estado << ", registry " << (c.registro ? c.registro : "(no key)")
        << ", library '" << c.libreria << "'";
}

class MarcasSesion : public FormaReporte, public ::testing::WithParamInterface<CasoMarcas> {};

TEST_P(MarcasSesion, statusTwoNeedsAMarkAndBothMarksAreConsumed) {
    const CasoMarcas& c = GetParam();
    estado = c.estado;
    // A null skips the call and leaves the registry without the key, while "" creates the key with
    // an empty mark. Both count as no mark, but they have to look different afterwards.
    if (c.registro) marcarRegistro(c.registro);
    marcarLibreria(c.libreria);
    abrir();

    if (c.aceptado) {
        EXPECT_TRUE(textos().empty()) << textos().front();
        EXPECT_EQ(llamadas("AsignaEmpresa"), 1);
    } else {
        EXPECT_EQ(textos(), (std::vector<std::string>{
                                "Error: No ha ejecutado el programa a través del Menú NUBERO HCM o el "
                                "tiempo de sesión ha sido superado."}));
        EXPECT_EQ(llamadas("AsignaEmpresa"), 0);
    }
    // Checked after both outcomes: the library's mark is emptied even when the start-up was
    // refused, so a mark cannot serve a second start-up.
    EXPECT_EQ(marcaLibreria(), "");
    // The key is never created, only emptied when it was there.
    EXPECT_EQ(marcaRegistro(), c.registro ? std::optional<std::string>("") : std::nullopt);
}

// The row with status 0 carries both marks although its acceptance does not depend on them, which
// shows that they are consumed there too.
INSTANTIATE_TEST_SUITE_P(FormaReporte, MarcasSesion,
                         ::testing::Values(CasoMarcas{2, nullptr, "", false},
                                           CasoMarcas{2, "", "", false},
                                           CasoMarcas{2, "menu", "", true},
                                           CasoMarcas{2, nullptr, "menu", true},
                                           CasoMarcas{0, "menu", "menu", true},
                                           CasoMarcas{7, nullptr, "", true}));

TEST_F(FormaReporte, aRegistryThatCannotBeWrittenHoldsNoMark) {
    // The key and its mark are there, but the store cannot be saved: the key cannot be opened
    // with full access, so it counts as no mark and the start-up goes on without an error.
    for (const int estadoLogin : {0, 2}) {
        SCOPED_TRACE(estadoLogin);
        marcarRegistro("menu");
        // Takes the file's exact bytes before the form opens. The stream is local to the lambda,
        // so it is closed again before the start-up tries to use the store.
        const std::string antes = [&] {
            std::ifstream in(dir_ / "registro.ini", std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        estado = estadoLogin;
        {
            // The limit holds only inside this block. It starts after marcarRegistro() has saved
            // the mark and ends before the checks, so the next round can write its own mark.
            os::test::FileSizeLimit limite(8);
            abrir();
        }
        if (estadoLogin == 0) {
            EXPECT_TRUE(textos().empty()) << textos().front();
            EXPECT_EQ(llamadas("AsignaEmpresa"), 1);
        } else {
            EXPECT_EQ(textos(), (std::vector<std::string>{
                                    "Error: No ha ejecutado el programa a través del Menú NUBERO HCM o "
                                    "el tiempo de sesión ha sido superado."}));
        }
        // With a writable store the mark would now be empty. Here it has to survive, and the byte
        // comparison below also rules out a truncated or partly written file.
        EXPECT_EQ(marcaRegistro(), "menu");
        std::ifstream in(dir_ / "registro.ini", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), antes);
        reiniciar();
    }
}

// ---------------------------------------------------------------------------------------------
// Access check: the load's rights string gives the position, the answer's string the letters.

struct CasoAcceso {
    // Only the place of its type letter matters for the check. "2C" gives position 2, and the
    // answer's string is then read at that position.
    const char* derechosCarga;
    const char* derechosRespuesta;
    bool concedido;
    // True just for the A row: type A is granted access whatever its flag says, and it also
    // switches auditing on in the session and in the selection button.
    bool auditoria;
};
void PrintTo(const CasoAcceso& c, std::ostream* os) {
    *os << "load " << c.derechosCarga << ", answer " << c.derechosRespuesta;
}

class AccesoPrograma : public FormaReporte, public ::testing::WithParamInterface<CasoAcceso> {};

TEST_P(AccesoPrograma, grantsByTypeLetterAndProgramFlag) {
    const CasoAcceso& c = GetParam();
    // The two strings are set apart on purpose. A load of "2C" with an answer of "2D0000N" is
    // granted, because the letter that counts is the answer's D.
    framework::gStDerechos = c.derechosCarga;
    respuesta.derechos = c.derechosRespuesta;
    TFrmPrueba& form = abrir();

    EXPECT_EQ(framework::gBoAuditoria, c.auditoria);
    EXPECT_EQ(form.DBQbe1->auditoria(), c.auditoria);
    // The refusal only marks the application as terminated; the start-up continues to its end,
    // which is why the company is still assigned below.
    EXPECT_EQ(ui::application().Terminated(), !c.concedido);
    if (c.concedido) {
        EXPECT_TRUE(textos().empty()) << textos().front();
    } else {
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, ui::RecordingDialogs::Kind::ShowMessage);
        EXPECT_EQ(dialogs.calls[0].text, kSinPermiso);
        EXPECT_EQ(dialogs.calls[0].caption, kTitulo);
    }
    // A refusal does not stop the start-up.
    EXPECT_EQ(llamadas("AsignaEmpresa"), 1);
}

// Type D is granted without a flag, and type C needs a capital S as character 7. So "2C0000S"
// passes, "2C0000s" has the wrong case and "2C000" is too short to have a flag. In the last row
// the C is character 2 but byte 3 in UTF-8, since the first letter takes two bytes; reading by
// bytes would refuse it.
INSTANTIATE_TEST_SUITE_P(FormaReporte, AccesoPrograma,
                         ::testing::Values(CasoAcceso{"2A", "2A0000N", true, true},
                                           CasoAcceso{"2C", "2C0000S", true, false},
                                           CasoAcceso{"2D", "2D", true, false},
                                           CasoAcceso{"2C", "2C0000s", false, false},
                                           CasoAcceso{"2C", "2C0000N", false, false},
                                           CasoAcceso{"2C", "2C000", false, false},
                                           CasoAcceso{"2C", "2D0000N", true, false},
                                           CasoAcceso{"2D", "2C0000N", false, false},
                                           CasoAcceso{"2D", "2X0000S", false, false},
                                           CasoAcceso{"2D", "2", false, false},
                                           // Positions count characters, not bytes.
                                           CasoAcceso{"2C", "2C\u00f1\u00f1\u00f1\u00f1S", true, false},
                                           CasoAcceso{"2C", "\u00d1C0000S", true, false}));

// ---------------------------------------------------------------------------------------------
// Company change

TEST_F(FormaReporte, aSessionCompanyMissingFromTheListSelectsTheFirst) {
    // Company 9 is not among 1, 2 and 3, so index 0 is selected and company 1 becomes current. The
    // initial company remains 9, and that difference gives the panels the clInfoBk colour.
    framework::gStDerechos = "9D0000S";
    TFrmPrueba& form = abrir();
    EXPECT_EQ(form.cmbEmpresa->itemIndex(), 0);
    EXPECT_EQ(ui::application().tag(), 1);
    EXPECT_EQ(framework::gStEmpresa, "1");
    EXPECT_EQ(framework::gStEmpresaInicial, "9");
    ASSERT_EQ(empresasAsignadas.size(), 1u);
    EXPECT_EQ(empresasAsignadas[0].array()[0].toInt(), 1);
    EXPECT_EQ(panelColors(form), std::vector<rtl::Color>(4, rtl::clInfoBk));
}

TEST_F(FormaReporte, pickingACompanyTellsTheServerEmptiesTheGridAndColoursThePanels) {
    TFrmPrueba& form = abrir();
    ui::Automation user(form);

    form.DBQbe1->Click();  // a selection fills the grid
    // The grid must have rows at this point, or finding it empty after the change would prove
    // nothing.
    ASSERT_EQ(form.qry().recordCount(), 3);

    ASSERT_TRUE(user.pick("cmbEmpresa", 2));
    EXPECT_TRUE(textos().empty()) << textos().front();
    EXPECT_EQ(framework::gStEmpresa, "3");
    EXPECT_EQ(framework::gStEmpresaInicial, "2");
    EXPECT_EQ(ui::application().tag(), 3);
    // Entry 0 comes from the start-up and entry 1 from this pick. List index 2 is company 3, which
    // is the number sent.
    ASSERT_EQ(empresasAsignadas.size(), 2u);
    EXPECT_EQ(empresasAsignadas[1].array()[0].toInt(), 3);
    EXPECT_EQ(form.DBQbe1->empresa(), "3");
    EXPECT_TRUE(form.qry().active());
    EXPECT_TRUE(form.qry().isEmpty());
    EXPECT_EQ(form.CdsGnEmpre->fieldByName("INI_EMPR").asString(), "EMP3");
    EXPECT_EQ(panelColors(form), std::vector<rtl::Color>(4, rtl::clInfoBk));

    // Going back to the initial company restores the button-face colour. This works because a pick
    // changes gStEmpresa but leaves gStEmpresaInicial at "2".
    ASSERT_TRUE(user.pick("cmbEmpresa", 1));
    EXPECT_EQ(framework::gStEmpresa, "2");
    EXPECT_EQ(form.CdsGnEmpre->fieldByName("INI_EMPR").asString(), "EMP2");
    EXPECT_EQ(panelColors(form), std::vector<rtl::Color>(4, rtl::clBtnFace));
}

// ---------------------------------------------------------------------------------------------
// Date format

TEST_F(FormaReporte, theClientDateIsRewrittenInTheSessionFormatWhenItParses) {
    TFrmPrueba& form = abrir();
    struct Caso {
        const char* antes;
        const char* despues;
    };
    // The form's start-up applied "yyyy/mm/dd"; this call reads with it and writes "mm/dd/yyyy".
    const Caso casos[] = {
        {"2024/03/15 10:30:00", "03/15/2024 10:30:00"},
        {"2024/03/15", "03/15/2024"},
        {"15 de marzo", "15 de marzo"},
        {"", ""},
    };
    for (const Caso& c : casos) {
        // Each call leaves its new format in these shared settings. Without setting it back, the
        // next case would be read as "mm/dd/yyyy" and "2024/03/15" would not be parsed as
        // intended.
        rtl::formatSettings().shortDateFormat = "yyyy/mm/dd";
        framework::gStFechaCliente = c.antes;
        form.AplicarFormatoFecha("mm/dd/yyyy");
        // A text that is not a date comes back unchanged, and a date without a time gains none, so
        // "2024/03/15" becomes "03/15/2024" alone.
        EXPECT_EQ(framework::gStFechaCliente, c.despues) << c.antes;
    }
    EXPECT_EQ(rtl::formatSettings().shortDateFormat, "mm/dd/yyyy");
    EXPECT_EQ(form.DBQbe1->formatoFecha(), "mm/dd/yyyy");
    EXPECT_FALSE(ui::application().updateFormatSettings());
}

TEST_F(FormaReporte, theSessionDateFormatReachesTheApplicationsSelectionButtonsAndTheirModules) {
    // Made before the form, as the module's data module and its buttons are.
    auto& suelto = ui::application().add<suite::TLxDBQbe>("QbeSuelto");
    // Together with the button above, these make three depths under the application: QbeSuelto at
    // level one, QbeDelModulo at level two and QbeAnidado at level three, which the start-up does
    // not reach.
    auto& modulo = ui::application().add<ui::Component>("DmPrueba");
    auto& delModulo = modulo.add<suite::TLxDBQbe>("QbeDelModulo");
    auto& anidado = modulo.add<ui::Component>("Contenedor").add<suite::TLxDBQbe>("QbeAnidado");
    abrir();
    EXPECT_EQ(suelto.formatoFecha(), "yyyy/mm/dd");
    EXPECT_EQ(delModulo.formatoFecha(), "yyyy/mm/dd");
    // Only two levels below the application are walked.
    EXPECT_EQ(anidado.formatoFecha(), "");
}

// ---------------------------------------------------------------------------------------------
// Audit columns

TEST_F(FormaReporte, anAuditUserGetsTheAuditColumnsInTheGrid) {
    struct Caso {
        const char* derechos;
        std::vector<std::string> columnas;
    };
    const Caso casos[] = {
        {"2A0000N", {"act_usua", "act_hora", "act_esta"}},
        {"2D0000S", {}},
    };
    for (const Caso& c : casos) {
        // The reset comes first here, so the provider and rights set below belong to the round
        // that uses them.
        reiniciar();
        // The packet has fields but no rows, so the grid columns can only come from the field
        // definitions. The fields are the same in both rounds, which leaves the user's type as the
        // one difference.
        server_->setProvider("DtsPPrueba", [](const data::ProviderRequest&) {
            data::DataPacket p;
            p.fields = {{"COD_EMPL", data::FieldType::Integer},
                        {"act_usua", data::FieldType::String, 8},
                        {"act_hora", data::FieldType::DateTime},
                        {"act_esta", data::FieldType::String, 1}};
            return p;
        });
        // Both strings are needed: the load's gives the position of the type letter and the
        // answer's gives the letter that turns auditing on.
        framework::gStDerechos = c.derechos;
        respuesta.derechos = c.derechos;
        TFrmPrueba& form = abrir();
        std::vector<std::string> columnas;
        for (const auto& columna : form.DBGFrm->columns()) columnas.push_back(columna->fieldName());
        EXPECT_EQ(columnas, c.columnas) << c.derechos;
    }
}

// ---------------------------------------------------------------------------------------------
// Closing and size limits

TEST_F(FormaReporte, closingSendsTheClosingNoticeWithTheProgramCode) {
    TFrmPrueba& form = abrir();
    form.Close();
    EXPECT_EQ(salidas, (std::vector<std::string>{"KNmTavix"}));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FALSE(form.visible());
}

TEST_F(FormaReporte, aFailingClosingNoticeLeavesNoMessage) {
    TFrmPrueba& form = abrir();
    // Replaced after abrir(), so the start-up works normally and only the closing notice meets the
    // exception.
    server_->setMember("ActualizarSalidas", [](std::span<rtl::Variant>) -> rtl::Variant {
        throw rtl::EOleException("RPC server is unavailable");
    });
    form.Close();
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FALSE(form.visible());

    // A connection that cannot reach its server any more fails the same quiet way.
    form.DCOMCnction->setConnected(false);
    // Disconnecting first forces the next use to connect again, and this factory then throws
    // instead of returning a server. The replacement lasts until the end of the test.
    datatest::ScopedServerClass gone(kGuidNet, [](const data::ServerIdentity&) -> std::shared_ptr<data::AppServer> {
        throw rtl::EOleError("Clase no registrada");
    });
    // Handed to FormClose by reference. It has to come back as caHide, so the failed notice does
    // not alter how the form closes.
    ui::CloseAction action = ui::caHide;
    EXPECT_NO_THROW(form.FormClose(&form, action));
    EXPECT_EQ(action, ui::caHide);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(FormaReporte, theHostsSizeLimitsLeaveRoomForTheFrame) {
    TFrmPrueba& form = abrir();
    struct Caso {
        int alto;
        // A zero chooses the height-only call, which leaves the width limit of the previous row in
        // place.
        int ancho;  // 0: CambiarAltura
        int maxAlto;
        int maxAncho;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The frame takes 18 from the height and 2 from the width, so 600 by 800 gives 582 by 798. The
    // rows share one form and depend on their order: {500, 0} still expects 798 from the row
    // before, and {600, 0} expects the 0 left by {18, 2}. In the last row both subtractions would
    // end one below the smallest int, so both limits stop at that value.
    const Caso casos[] = {{600, 800, 582, 798}, {500, 0, 482, 798}, {18, 2, 0, 0}, {600, 0, 582, 0},
                          // Extreme sizes: the limits saturate instead of overflowing.
                          {kMax, kMin, kMax - 18, kMin}, {kMin, kMax, kMin, kMax - 2},
                          {kMin + 17, kMin + 1, kMin, kMin}};
    for (const Caso& c : casos) {
        if (c.ancho)
            form.CambiarTamano(c.alto, c.ancho);
        else
            form.CambiarAltura(c.alto);
        EXPECT_EQ(form.constraints().maxHeight(), c.maxAlto) << c.alto << "," << c.ancho;
        EXPECT_EQ(form.constraints().maxWidth(), c.maxAncho) << c.alto << "," << c.ancho;
    }
}

TEST_F(FormaReporte, aTallerFormShrinksToItsNewHeightLimit) {
    TFrmPrueba& form = abrir();
    form.setHeight(700);
    // Confirms that no earlier limit has already cut the height; otherwise the shrink below could
    // not be put down to the new limit.
    ASSERT_EQ(form.height(), 700);
    form.CambiarAltura(600);
    // The limit of 600 - 18 = 582 takes effect at once on the open form, without a further
    // setHeight() call.
    EXPECT_EQ(form.height(), 582);
}

}  // namespace
