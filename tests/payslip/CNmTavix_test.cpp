/*
 * Drives the module's load and unload entries and the parsing of the load parameters. A load
 * copies its nine texts into session globals, creates the data module, the form and the menu,
 * signs on and fills the company list; an unload takes the objects down again. The fixture's tests
 * run that path against a server and read the result from the module's globals, from the controls
 * and from the recorded dialogs. Because session, period and application state are global, each
 * test or case has to unload and reset before the next load.
 */
#include "payslip/CNmTavix.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <new>
#include <span>
#include <string_view>

#include "Modulo_support.h"
#include "framework/SessionValues.h"
#include "payslip/DNmTavix.h"
#include "payslip/UNmRMenu.h"
#include "payslip/UNmTavix.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/OleString.h"
#include "suite/LxCmbCodigo.h"
#include "ui/Automation.h"

// The library's OLE-string load entry, built into this test program.
extern "C" payslip::WindowHandle ZebLoadDll(OleStr p1, OleStr p2, OleStr p3, OleStr p4, OleStr p5, OleStr p6,
                                            OleStr p7, OleStr p8, OleStr p9);

namespace {

using payslip::ParametrosCarga;
using payslip::testing::ModuloTest;
using payslip::testing::parametros;

// The text falls into items at blanks, and a double quote at the start of an item keeps a phrase
// together. The first item whose letters begin with "and", in either case, is the answer. In the
// first case DEPTO is passed over, the quoted phrase matches and comes back without its quotes,
// and the bare AND after it is not reached.
TEST(SepararFiltro, keepsTheFirstItemThatBeginsWithAnd) {
    struct Case {
        const char* filtro;
        const char* esperado;
    };
    // The last three cases fix the edges of the quoting: blanks just inside the quotes are
    // trimmed, a phrase that is never closed runs to the end of the text, and a quote in the
    // middle of a word opens nothing, so the AND after pala"bra is an item of its own.
    const Case cases[] = {
        {R"(DEPTO "AND A.COD_CCOS = 5" AND)", "AND A.COD_CCOS = 5"},
        {"and x = 1", "and"},
        {"nada que filtrar", ""},
        {"ANDINA otra", "ANDINA"},  // no word boundary is asked after the letters
        {R"(  uno   "  and dos  "  )", "and dos"},
        {R"(x "AND sin cierre)", "AND sin cierre"},
        {R"(pala"bra AND)", "AND"},
    };
    for (const auto& c : cases) EXPECT_EQ(payslip::SepararFiltro(c.filtro), c.esperado) << c.filtro;

    // A long condition: the phrase after many words is still found, and only it.
    std::string largo;
    // 200,000 characters in front of the phrase. ANDES after it would match as well, so the result
    // also shows that the search stops at the first hit.
    for (int i = 0; i < 100000; ++i) largo += "x ";
    EXPECT_EQ(payslip::SepararFiltro(largo + "\"AND A.COD_CCOS = 5\" ANDES"), "AND A.COD_CCOS = 5");
}

TEST(GuardarParametros, splitsTheClientVersionAndDate) {
    struct Case {
        const char* parametro;
        const char* version;
        const char* fecha;
    };
    // The semicolon separates the fields and whatever follows a second one is dropped. The order
    // of the cases matters: the globals are not cleared in between, so "2.5" after a text with a
    // date shows that the old date is wiped, and the empty text shows the same for the version.
    const Case cases[] = {
        {"2.5;27/12/2026 10:00:00", "2.5", "27/12/2026 10:00:00"},
        {"2.5", "2.5", ""},
        {"", "", ""},
        {"2.5;", "2.5", ""},
        {"2.5;27/12/2026;sobra", "2.5", "27/12/2026"},
    };
    for (const auto& c : cases) {
        payslip::GuardarParametros(parametros(c.parametro));
        EXPECT_EQ(framework::gStVersionCliente, c.version) << c.parametro;
        EXPECT_EQ(framework::gStFechaCliente, c.fecha) << c.parametro;
    }
    // The session values outlive the test, so they are emptied here by hand.
    framework::LiberarSesion();
}

TEST(GuardarParametros, storesTheSessionValuesAndTheServerIdentities) {
    // A filter of blanks alone is kept as it is. It does not pass through the phrase search, which
    // would have turned it into an empty text.
    payslip::GuardarParametros(parametros("", "   "));
    EXPECT_EQ(framework::gStProtocolo, "LOCAL");
    EXPECT_EQ(framework::gStLogin0, "L0");
    EXPECT_EQ(framework::gStServidorApp, "servidor");
    EXPECT_EQ(framework::gStUsuarioCarga, "DEMO");
    EXPECT_EQ(framework::gStDerechos, "1C0000S");
    EXPECT_EQ(framework::gStFiltro, "   ");  // blanks only stay as they came
    EXPECT_EQ(framework::gStGuidDcom, "{F43B72E5-2B0A-4B04-9006-44D821E826E4}");
    EXPECT_EQ(framework::gStNombreDcom, "KNmTavix.KNmTavixDmr");
    EXPECT_EQ(framework::gStGuidNet, "{F5805B5A-B9D2-4F37-AB93-EBE93A089974}");
    EXPECT_EQ(framework::gStNombreNet, "KNmTavixBD.KNmTavix");
    EXPECT_EQ(framework::gStTokenNet, "7a51e8b36f04c2d9");
    // A second call over the same globals: this filter is not blank, so the phrase search runs and
    // its result replaces the blanks.
    payslip::GuardarParametros(parametros("", "x \"and y\""));
    EXPECT_EQ(framework::gStFiltro, "and y");
    framework::LiberarSesion();
}

TEST_F(ModuloTest, loadSignsOnListsTheCompaniesAndUnloadFreesEverything) {
    payslip::WindowHandle handle = payslip::ZebLoad(parametros());
    ASSERT_NE(handle, 0u);
    EXPECT_TRUE(mensajes().empty()) << mensajes().front();
    ASSERT_TRUE(payslip::DtmNmTavix && payslip::FrmNmTavix && payslip::FrmMenu);
    EXPECT_EQ(payslip::gFrmPrincipal.get(), payslip::FrmNmTavix.get());
    EXPECT_EQ(ui::Form::fromHandle(handle), payslip::FrmNmTavix.get());

    payslip::TFrmNmTavix& forma = *payslip::FrmNmTavix;
    EXPECT_EQ(framework::gStPrograma, "KNmTavix");
    EXPECT_EQ(ui::application().title(), "Reporte Boleta ZELORIA");
    EXPECT_EQ(ui::application().tag(), 1);
    // Two companies are open to the user and the first, at position 0, is chosen by the load
    // itself.
    EXPECT_EQ(forma.cmbEmpresa->codigos().Count(), 2);
    EXPECT_EQ(forma.cmbEmpresa->itemIndex(), 0);
    EXPECT_FALSE(forma.BtnParametros->enabled());
    // The company change has run: bank list, company header, employees emptied.
    EXPECT_EQ(forma.LxCmbCdgBanco->items()[0], "TODAS");
    EXPECT_EQ(forma.LxCmbCdgBanco->codigos()[0], "0");
    EXPECT_EQ(forma.EdtBanco->text(), "0");
    // Starts at 1 because entry 0 is TODAS, which has no kind in front of its name.
    for (int i = 1; i < forma.LxCmbCdgBanco->items().Count(); ++i) {
        const std::string& item = forma.LxCmbCdgBanco->items()[i];
        EXPECT_TRUE(item.rfind("BAN-", 0) == 0 || item.rfind("COR-", 0) == 0) << item;
    }
    // Choosing a bank shows its code, taken from the parallel code list.
    ASSERT_GT(forma.LxCmbCdgBanco->items().Count(), 1);
    // Captions and codes sit in two lists with the same positions, so entry 1 of one must belong
    // to entry 1 of the other. An insertion or a sort in just one of them would show a wrong code
    // here.
    ui::Automation(forma).pick("LxCmbCdgBanco", 1);
    EXPECT_EQ(forma.EdtBanco->text(), forma.LxCmbCdgBanco->codigos()[1]);
    EXPECT_NE(forma.EdtBanco->text(), "0");
    EXPECT_TRUE(payslip::DtmNmTavix->QryGnEmpre->active());
    EXPECT_TRUE(payslip::DtmNmTavix->QryNmContr->active());
    // The employees' query is open but has no rows until somebody asks for a selection, hence the
    // count of 0 in the label.
    EXPECT_TRUE(payslip::DtmNmTavix->QryNmContr->isEmpty());
    EXPECT_EQ(forma.LblNroReg->caption(), "Número de Registros : 0");
    // The saved query texts carry no order clause, and the employees' text did not pile up.
    EXPECT_EQ(payslip::gStSqlContratos.find("ORDER BY"), std::string::npos);
    // Further conditions are appended to the end of this saved text, as "AND ..." lines. An order
    // clause left in it would stand before them and break the statement, and a text that grew with
    // each opening would repeat them.
    EXPECT_EQ(payslip::DtmNmTavix->QryNmContr->commandText(), payslip::gStSqlContratos);

    // Height comes first, width second, and the limits are 600 - 18 = 582 and 800 - 2 = 798.
    payslip::CambiarTamanoTexto("600", "800");
    EXPECT_EQ(forma.constraints().maxHeight(), 582);
    EXPECT_EQ(forma.constraints().maxWidth(), 798);
    // One unreadable text cancels the whole call: the height stays at 582 although "500" alone
    // would give 482.
    payslip::CambiarTamanoTexto("500", "ancho");
    EXPECT_EQ(forma.constraints().maxHeight(), 582);
    // Hexadecimal texts are not decimal integers: neither limit changes.
    payslip::CambiarTamanoTexto("$1F4", "$320");
    EXPECT_EQ(forma.constraints().maxHeight(), 582);
    EXPECT_EQ(forma.constraints().maxWidth(), 798);
    // The extremes of the integers saturate (a width below the smallest limit is no limit).
    payslip::CambiarTamanoTexto("2147483647", "-2147483648");
    EXPECT_EQ(forma.constraints().maxHeight(), 2147483647 - 18);
    // The smallest integer minus 2 would overflow, so the result stops at the smallest integer.
    EXPECT_EQ(forma.constraints().maxWidth(), std::numeric_limits<int>::min());
    payslip::CambiarTamanoTexto("600", "800");

    payslip::ZebUnLoad();
    EXPECT_FALSE(payslip::DtmNmTavix || payslip::FrmNmTavix || payslip::FrmMenu ||
                 payslip::gFrmPrincipal);
    // The handle a caller may still hold no longer leads to a form.
    EXPECT_EQ(ui::Form::fromHandle(handle), nullptr);
    payslip::ZebUnLoad();      // a second unload does nothing
    payslip::CambiarAltura(600);  // nor does a resize without a form
}

TEST_F(ModuloTest, switchingCompanyReopensTheCompanyData) {
    ASSERT_NE(payslip::ZebLoad(parametros()), 0u);
    ui::Automation automation(*payslip::FrmNmTavix);
    // The choice travels from the combo's position to the code at the same position, and from
    // there to the session text, to the application's tag as a number and to the queries that are
    // opened again.
    automation.pick("cmbEmpresa", 1);
    EXPECT_EQ(framework::gStEmpresa, payslip::FrmNmTavix->cmbEmpresa->codigos()[1]);
    EXPECT_EQ(ui::application().tag(), std::stoi(framework::gStEmpresa));
    EXPECT_EQ(payslip::DtmNmTavix->QryGnEmpre->fieldByName("COD_EMPR").asInteger(),
              ui::application().tag());
    EXPECT_EQ(payslip::DtmNmTavix->QryNmParco->fieldByName("COD_EMPR").asInteger(),
              ui::application().tag());
    // The panel's colour tells the two companies apart: clInfoBk with the second one chosen,
    // clBtnFace with the first.
    EXPECT_EQ(payslip::FrmNmTavix->pnlEmpresa->color(), rtl::clInfoBk);
    automation.pick("cmbEmpresa", 0);
    EXPECT_EQ(payslip::FrmNmTavix->pnlEmpresa->color(), rtl::clBtnFace);
}

TEST_F(ModuloTest, aRefusedSignOnIsReportedAndTheLoadStillReturnsTheWindow) {
    ParametrosCarga p = parametros();
    // The slots count from 0: 4 holds the user, 5 the password and 6 the rights.
    p.p[5] = "otra clave";
    const payslip::WindowHandle handle = payslip::ZebLoad(p);
    // The refusal is shown in a dialog and goes no further: form and menu stay, the company list
    // stays empty, and the unload still has to free everything.
    EXPECT_NE(handle, 0u);
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_NE(dialogs.calls.back().text.find("Error al iniciar sesión: "), std::string::npos)
        << dialogs.calls.back().text;
    EXPECT_TRUE(payslip::FrmMenu);
    EXPECT_EQ(payslip::FrmNmTavix->cmbEmpresa->items().Count(), 0);
    payslip::ZebUnLoad();
    EXPECT_FALSE(payslip::DtmNmTavix || payslip::FrmNmTavix || payslip::FrmMenu);
}

TEST_F(ModuloTest, refusalsThatEndTheApplication) {
    struct Case {
        const char* usuario;
        const char* derechos;
        std::string mensaje;
        bool termina;
    };
    const Case cases[] = {
        {"BLOQUEADO", "1C0000S", "Nubero\r", true},
        // The server refuses a sign-on without a user before the module's own check.
        {"", "1C0000S", "Error: Error al iniciar sesión: ", false},
        {"SINEMPRESA", "1C0000S",
         "El Usuario \"SINEMPRESA\" no tiene permisos para la(s) empresa(s) del sistema.", false},
    };
    // Each case is a full load and unload in the same process, so whatever one leaves behind would
    // be seen by the next.
    for (const auto& c : cases) {
        ParametrosCarga p = parametros();
        p.p[4] = c.usuario;
        p.p[6] = c.derechos;
        EXPECT_NE(payslip::ZebLoad(p), 0u) << c.usuario;
        ASSERT_FALSE(dialogs.calls.empty()) << c.usuario;
        // Compares just the beginning, as long as the expected text. The case without a user fixes
        // the lead-in and leaves open the reason the server adds after it.
        EXPECT_EQ(dialogs.calls.front().text.substr(0, c.mensaje.size()), c.mensaje) << c.usuario;
        EXPECT_EQ(ui::application().Terminated(), c.termina) << c.usuario;
        payslip::ZebUnLoad();
        // The blocked user leaves the application marked as terminated, and the next case expects
        // it not to be. The dialogs are cleared too, because the check above looks at the first
        // one recorded.
        ui::application().reset();
        dialogs.calls.clear();
    }
}

// The server runs out of memory while it signs on: the error library is present, so the
// out-of-memory error is raised again out of the form's creation and the half-made form goes.
class SinMemoria final : public data::AppServer {
public:
    // The flag picks the kind of error: the platform's own EOutOfMemory, or the standard
    // std::bad_alloc.
    SinMemoria(std::shared_ptr<data::AppServer> inner, bool propia) : inner_(std::move(inner)), propia_(propia) {}
    data::DataPacket getRecords(const data::ProviderRequest& request) override {
        return inner_->getRecords(request);
    }
    // Throws for ProgramLogin alone. Every other call goes to the real server, so the load runs as
    // usual up to the sign-on and the form already exists when memory runs out.
    rtl::Variant invoke(std::string_view member, std::span<rtl::Variant> args) override {
        if (member == "ProgramLogin") {
            if (propia_) throw rtl::EOutOfMemory("Out of memory");
            throw std::bad_alloc();
        }
        return inner_->invoke(member, args);
    }

private:
    std::shared_ptr<data::AppServer> inner_;
    bool propia_;
};

TEST_F(ModuloTest, outOfMemoryDuringTheSignOnFreesTheFormAndLeavesNoHandlerOfIt) {
    for (const bool propia : {true, false}) {
        // Puts the failing server behind the class id the module asks for. The flag is captured by
        // value, because the factory is called later, during the load.
        data::registerServerClass(std::string(appserver::kLocalServerClassId),
                                  [propia](const data::ServerIdentity&) {
                                      return std::make_shared<SinMemoria>(
                                          appserver::LocalServer::fromSettings(), propia);
                                  });
        // A std::bad_alloc is the platform's out-of-memory error as well.
        EXPECT_THROW(payslip::ZebLoad(parametros()), rtl::EOutOfMemory) << propia;
        // The form and the global that names it are gone, and so is the menu, but the data module
        // survives a failed load. It is the unload further down that frees it.
        EXPECT_FALSE(payslip::FrmNmTavix || payslip::gFrmPrincipal || payslip::FrmMenu) << propia;
        EXPECT_TRUE(payslip::DtmNmTavix) << propia;
        EXPECT_FALSE(ui::application().OnException) << propia;
        EXPECT_FALSE(ui::application().OnHint) << propia;
        EXPECT_TRUE(dialogs.calls.empty()) << propia;
        // The next error goes to the application's own report, not to the freed form.
        rtl::Exception siguiente("Siguiente");
        // The text arrives bare, without a lead-in. A handler still bound to the freed form would
        // be called at this point.
        ui::application().handleException(&siguiente);
        ASSERT_EQ(dialogs.calls.size(), 1u) << propia;
        EXPECT_EQ(dialogs.calls.back().text, "Siguiente");
        payslip::ZebUnLoad();
        EXPECT_FALSE(payslip::DtmNmTavix) << propia;
        ui::application().reset();
        dialogs.calls.clear();
    }
}

TEST_F(ModuloTest, theUnloadClosesTheFormSoTheServerHearsTheClosingNotice) {
    ASSERT_NE(payslip::ZebLoad(parametros()), 0u);
    // Loading alone sends no notice, so the single call counted below belongs to the unload.
    EXPECT_EQ(llamadasA("ActualizarSalidas"), 0);
    payslip::ZebUnLoad();
    EXPECT_EQ(llamadasA("ActualizarSalidas"), 1);
}

TEST_F(ModuloTest, theStartUpForgetsTheLastPeriod) {
    // Left over as if from an earlier session. The load must set both dates to 0, or a new user
    // would begin with the period of the last one. A test that needs a period therefore sets it
    // after the load.
    payslip::gDtFecIni = rtl::encodeDate(2024, 12, 1);
    payslip::gDtFecFin = rtl::encodeDate(2024, 12, 31);
    ASSERT_NE(payslip::ZebLoad(parametros()), 0u);
    EXPECT_EQ(payslip::gDtFecIni, 0);
    EXPECT_EQ(payslip::gDtFecFin, 0);
}

// The nine OLE strings of the load entry, each one different, land each in its own place; the
// first one is not used. No server is registered, so the start-up stops at its connection.
TEST(ZebLoadDll, eachOfTheNineStringsReachesItsOwnSessionValue) {
    // Declared first and so destroyed last, after the dialogs and strings below it.
    appserver::testing::TempFolder carpeta;
    setenv("NUBERO_REGISTRY", (carpeta / "registro.ini").c_str(), 1);
    ui::RecordingDialogs dialogs;
    // Since no two texts are alike, two swapped parameters would put a wrong text in at least two
    // session values. The eighth and ninth also go through their parsing: the filter keeps its
    // quoted phrase, and "9.1;02/01/2025" splits into version and date.
    rtl::OleString p[9] = {rtl::OleString("sin uso"),   rtl::OleString("TCP"),
                           rtl::OleString("L0-dos"),    rtl::OleString("servidor-tres"),
                           rtl::OleString("USUARIO4"),  rtl::OleString("clave-cinco"),
                           rtl::OleString("1C0000S"),   rtl::OleString("siete \"AND ocho = 8\""),
                           rtl::OleString("9.1;02/01/2025")};
    // Without a registered server the sign-on cannot work, and still a window handle comes back,
    // as with a refused password.
    EXPECT_NE(ZebLoadDll(p[0].get(), p[1].get(), p[2].get(), p[3].get(), p[4].get(), p[5].get(), p[6].get(),
                         p[7].get(), p[8].get()),
              0u);
    EXPECT_EQ(framework::gStProtocolo, "TCP");
    EXPECT_EQ(framework::gStLogin0, "L0-dos");
    EXPECT_EQ(framework::gStServidorApp, "servidor-tres");
    EXPECT_EQ(framework::gStUsuarioCarga, "USUARIO4");
    EXPECT_EQ(framework::gStLogin2Carga, "clave-cinco");
    EXPECT_EQ(framework::gStDerechos, "1C0000S");
    EXPECT_EQ(framework::gStFiltro, "AND ocho = 8");
    EXPECT_EQ(framework::gStVersionCliente, "9.1");
    EXPECT_EQ(framework::gStFechaCliente, "02/01/2025");
    // There is no fixture around this test, so it takes down the module, the application state and
    // the session by itself.
    payslip::ZebUnLoad();
    ui::application().reset();
    framework::LiberarSesion();
}

}  // namespace
