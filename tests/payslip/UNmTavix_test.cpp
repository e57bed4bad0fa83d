#include "payslip/UNmTavix.h"

#include <gtest/gtest.h>

#include "rtl/Text.h"

#include <optional>
#include <set>
#include <utility>

#include "Modulo_support.h"
#include "appserver/Database.h"
#include "payslip/DNmTavix.h"
#include "rtl/DateTime.h"
#include "suite/LxFecha.h"
#include "ui/Automation.h"

namespace {

using payslip::testing::parametros;

// The controls that a successful selection disables and BtnParametros enables again. The edits
// listed after them also change colour; the groups keep theirs.
const char* const kControlesParametro[] = {
    "EdtFecInicial", "EdtFecFinal", "KFInicial",  "KFFinal",
    "RdGrpTablas",   "GrpBoxtip_nomi", "GrpBoxSalBase", "RdGrpOrden",
    "GrpBoxFormaPagoNomina", "EdtBanco", "LxCmbCdgBanco", "EdtMensaje"};
const char* const kEdits[] = {"EdtFecInicial", "EdtFecFinal", "EdtBanco", "EdtMensaje"};

rtl::DateTime dia(int d, int m = 12) { return rtl::encodeDate(appserver::kDemoLastYear, m, d); }
std::string texto(rtl::DateTime fecha) { return rtl::dateToStr(fecha); }
// A message as the application's error handler shows a plain exception.
std::string error(const char* mensaje) { return std::string("Error: ") + mensaje; }

// The pay slip form, loaded and signed on, driven as its user drives it.
class ParametrosTest : public payslip::testing::ModuloTest {
protected:
    void SetUp() override {
        ModuloTest::SetUp();
        ASSERT_NE(payslip::ZebLoad(parametros()), 0u);
        ASSERT_TRUE(mensajes().empty()) << mensajes().front();
        // A plain pointer to the form that the module owns: valid from ZebLoad until the base
        // TearDown unloads it.
        forma_ = payslip::FrmNmTavix.get();
        auto_.emplace(*forma_);
    }
    void TearDown() override {
        // The date picker hook is set globally and may hold references to locals of the test that
        // has just ended, so it is emptied here.
        suite::setDatePicker({});
        auto_.reset();
        ModuloTest::TearDown();
    }
    payslip::TFrmNmTavix& forma() { return *forma_; }
    ui::Automation& usuario() { return *auto_; }
    data::SClientDataSet& empleados() { return *payslip::DtmNmTavix->QryNmContr; }

    // Types into a date edit and leaves it; returns the message shown, if any.
    std::string escribir(const char* edit, const std::string& valor) {
        dialogs.calls.clear();
        EXPECT_TRUE(usuario().type(edit, valor));
        // Typing alone changes nothing in the period; leaving the edit is what makes the form
        // check and store the date.
        usuario().leave(edit);
        return dialogs.calls.empty() ? "" : dialogs.calls.back().text;
    }
    void periodoDeDiciembre() {
        // A fatal assertion in a helper only leaves the helper, so the test that called it goes
        // on, already marked as failed.
        ASSERT_EQ(escribir("EdtFecInicial", texto(dia(1))), "");
        ASSERT_EQ(escribir("EdtFecFinal", texto(dia(31))), "");
    }
    // Presses "Selección"; returns the message shown, if any.
    std::string seleccionar() {
        dialogs.calls.clear();
        usuario().click("DBQbe1");
        return dialogs.calls.empty() ? "" : dialogs.calls.back().text;
    }
    // The text of the last employee query that the server received.
    std::string ultimoTexto() const {
        auto lista = pedidos("DtsPNmContr");
        // Gives an empty string when no employee query has reached the server yet, so back() isn't
        // called on an empty list.
        return lista.empty() ? "" : lista.back().commandText;
    }
    std::size_t consultas() const { return pedidos("DtsPNmContr").size(); }

    payslip::TFrmNmTavix* forma_ = nullptr;
    std::optional<ui::Automation> auto_;
};

TEST_F(ParametrosTest, dateEditsStoreTheirDateOnExitAndReportBadOnes) {
    EXPECT_EQ(escribir("EdtFecInicial", "   "), "");  // blanks are ignored
    // 0 is the value of a date that hasn't been stored.
    EXPECT_EQ(payslip::gDtFecIni, 0);

    // 13 and 31 are both too large for a month, so the text is no date whether day or month is
    // read first. The edit keeps the focus and the stored date stays at 0.
    EXPECT_EQ(escribir("EdtFecInicial", "31/13/2024"), error("Tipo de fecha invalida"));
    EXPECT_EQ(usuario().focused(), "EdtFecInicial");
    EXPECT_EQ(payslip::gDtFecIni, 0);

    EXPECT_EQ(escribir("EdtFecInicial", texto(dia(10))), "");
    EXPECT_EQ(payslip::gDtFecIni, dia(10));
    EXPECT_NE(usuario().focused(), "EdtFecInicial");

    // An end before the start is reported, and the end is stored all the same.
    EXPECT_EQ(escribir("EdtFecFinal", texto(dia(9))), error("Fecha Inicial mayor a Fecha Final"));
    EXPECT_EQ(usuario().focused(), "EdtFecFinal");
    EXPECT_EQ(payslip::gDtFecFin, dia(9));
    EXPECT_EQ(escribir("EdtFecFinal", texto(dia(10))), "");  // equal dates pass
    EXPECT_EQ(payslip::gDtFecFin, dia(10));

    // The same check from the other side: the end is day 10, a start on day 11 is reported and
    // stored too. Day 1 then puts the period back in order.
    EXPECT_EQ(escribir("EdtFecInicial", texto(dia(11))),
              error("Fecha Inicial mayor a Fecha Final"));
    EXPECT_EQ(usuario().focused(), "EdtFecInicial");
    EXPECT_EQ(payslip::gDtFecIni, dia(11));
    EXPECT_EQ(escribir("EdtFecInicial", texto(dia(1))), "");

    // A date typed but not left is not part of the period.
    EXPECT_TRUE(usuario().type("EdtFecFinal", texto(dia(20))));
    EXPECT_EQ(payslip::gDtFecFin, dia(10));
}

TEST_F(ParametrosTest, dateButtonsFillTheirEditAndStoreTheDate) {
    std::optional<rtl::DateTime> respuesta = dia(24);
    // The picker reads the variable by reference, so each new value given to it below is what the
    // next button click receives.
    suite::setDatePicker([&] { return respuesta; });
    usuario().click("KFFinal");
    EXPECT_EQ(usuario().text("EdtFecFinal"), texto(dia(24)));
    EXPECT_EQ(payslip::gDtFecFin, dia(24));

    respuesta = dia(25);
    // Day 25 lies after the stored end, day 24. A date taken with the button passes through the
    // same order check as a typed one and is likewise stored despite the message.
    usuario().click("KFInicial");
    EXPECT_EQ(mensajes().back(), error("Fecha Inicial mayor a Fecha Final"));
    EXPECT_EQ(payslip::gDtFecIni, dia(25));

    // No date taken: "Unknown" leaves the edit and the period alone.
    respuesta.reset();
    usuario().click("KFInicial");
    EXPECT_EQ(usuario().text("EdtFecInicial"), texto(dia(25)));
    EXPECT_EQ(payslip::gDtFecIni, dia(25));
}

TEST_F(ParametrosTest, theCheckReportsTheFirstMissingChoiceAndLocksNothing) {
    // An index of -1 leaves a group with no choice. With the two initially checked boxes cleared
    // as well, every check has something to report, and the steps below repair one at a time to
    // bring up the next message: order, source, dates, payment form, payroll type.
    forma().RdGrpOrden->setItemIndex(-1);
    forma().RdGrpTablas->setItemIndex(-1);
    usuario().check("ChcBoxConsignacion", false);
    usuario().check("ChkBoxnom_norm", false);
    const std::size_t antes = consultas();

    EXPECT_EQ(seleccionar(), error("No Existe Ordenamiento de Datos Seleccionado!!!"));
    usuario().pick("RdGrpOrden", 0);
    EXPECT_EQ(seleccionar(), error("No Existe Fuente de Datos Seleccionada!!!"));
    usuario().pick("RdGrpTablas", 0);
    EXPECT_EQ(seleccionar(), error("No existe Rango de Fechas Seleccionado Para el Reporte!!!"));
    escribir("EdtFecInicial", texto(dia(1)));
    // A start without an end still counts as no range, so the message stays the same.
    EXPECT_EQ(seleccionar(), error("No existe Rango de Fechas Seleccionado Para el Reporte!!!"));
    // Blanks are not an empty range: the period keeps the end stored before, 0 here.
    escribir("EdtFecFinal", "  ");
    EXPECT_EQ(seleccionar(), error("No Existe Selección de Formas de Pago Para Reporte!!!"));
    EXPECT_EQ(payslip::gStFormasPago, "");
    usuario().check("ChcBoxCheque", true);
    EXPECT_EQ(seleccionar(), error("No Existe Tipo de Nómina Seleccionada Para Reporte!!!"));
    // The list of payment forms is already stored although the selection fails on the payroll
    // type, because the payment forms are gathered first.
    EXPECT_EQ(payslip::gStFormasPago, "'C'");
    EXPECT_EQ(payslip::gStTiposNomina, "");

    // None of the failed attempts reached the server, and the parameters stayed free, so the
    // button that frees them is still disabled.
    EXPECT_EQ(consultas(), antes);
    EXPECT_FALSE(usuario().enabled("BtnParametros"));
    for (const char* nombre : {"EdtFecInicial", "RdGrpOrden", "EdtMensaje"})
        EXPECT_TRUE(usuario().enabled(nombre)) << nombre;

    usuario().check("ChkBoxnom_norm", true);
    EXPECT_EQ(seleccionar(), "");
    // The end is still 0, which lies before the start, so the selection succeeds but lists nobody.
    EXPECT_EQ(payslip::gDtFecFin, 0);
    EXPECT_TRUE(empleados().isEmpty());
}

TEST_F(ParametrosTest, codeListsFollowTheQueryOrderWhateverTheClicks) {
    struct Case {
        std::vector<const char*> tipos;  // checked in this order, besides the initial ones
        std::vector<const char*> quitar;
        const char* tiposEsperados;
        const char* formasEsperadas;
    };
    // The boxes for 'N' and 'G' are checked when the form loads, so the first case clicks nothing.
    // The second clicks the boxes in a mixed order and still expects the fixed one. In the third,
    // 'C' turns up in both lists, once for ChkBoxnom_cesa and once for ChcBoxCheque, and clearing
    // ChcBoxConsignacion takes out 'G'.
    const Case cases[] = {
        {{}, {}, "'N'", "'G'"},
        {{"ChkBoxnom_prix", "ChkBoxnom_defi", "ChkBoxnom_vaca", "ChkBoxnom_prim", "ChkBoxnom_cesa",
          "ChkBoxnom_extr", "ChkBoxnom_adic", "ChcBoxCheque"},
         {},
         "'N', 'E', 'A', 'C', 'P', 'X', 'V', 'D'",
         "'G', 'C'"},
        {{"ChkBoxnom_cesa", "ChcBoxCheque"}, {"ChcBoxConsignacion"}, "'N', 'C'", "'C'"},
    };
    periodoDeDiciembre();
    for (const Case& c : cases) {
        for (const char* caja : c.tipos) usuario().check(caja, true);
        for (const char* caja : c.quitar) usuario().check(caja, false);
        ASSERT_EQ(seleccionar(), "") << c.tiposEsperados;
        EXPECT_EQ(payslip::gStTiposNomina, c.tiposEsperados);
        EXPECT_EQ(payslip::gStFormasPago, c.formasEsperadas);
        // The slip of the first employee has already run the concept query, which adds its
        // grouping and order after the payroll-type line, upper-casing the whole text.
        const std::string conTipos =
            rtl::upperCase(payslip::gStSqlIngresos + "AND TIP_NOMI IN (" + c.tiposEsperados + ")\r\n");
        // Only the beginning is compared, as long as the expected text, since the command goes on
        // after the payroll types. Both sides are put in capitals so that case plays no part.
        EXPECT_EQ(rtl::upperCase(payslip::DtmNmTavix->QryIngresos->commandText()).substr(0, conTipos.size()),
                  conTipos);
        // The boxes are locked after a selection and have to be freed before they can be clicked
        // again. The two loops then undo this case's clicks, so that the next one starts from the
        // initial 'N' and 'G'.
        usuario().click("BtnParametros");
        for (const char* caja : c.tipos) usuario().check(caja, false);
        for (const char* caja : c.quitar) usuario().check(caja, true);
    }
}

TEST_F(ParametrosTest, aSelectionLocksTheParametersAndParametrosFreesThem) {
    // Kept to show that locking and freeing change the colour of the edits but not of the groups.
    const rtl::Color colorGrupo = forma().RdGrpTablas->color();
    periodoDeDiciembre();
    ASSERT_EQ(seleccionar(), "");
    for (const char* nombre : kControlesParametro)
        EXPECT_FALSE(usuario().enabled(nombre)) << nombre;
    for (const char* nombre : kEdits) EXPECT_EQ(usuario().color(nombre), 0xE9E9E9) << nombre;
    EXPECT_EQ(forma().RdGrpTablas->color(), colorGrupo);
    EXPECT_TRUE(usuario().enabled("BtnParametros"));
    ASSERT_TRUE(empleados().active());
    ASSERT_FALSE(empleados().isEmpty());

    // Selecting again while locked checks the unchanged choices and stays locked.
    ASSERT_EQ(seleccionar(), "");
    EXPECT_FALSE(usuario().enabled("EdtFecInicial"));
    EXPECT_EQ(payslip::gStTiposNomina, "'N'");

    usuario().click("BtnParametros");
    for (const char* nombre : kControlesParametro) EXPECT_TRUE(usuario().enabled(nombre)) << nombre;
    for (const char* nombre : kEdits) EXPECT_EQ(usuario().color(nombre), 0xFFFFFF) << nombre;
    EXPECT_EQ(forma().RdGrpTablas->color(), colorGrupo);
    EXPECT_FALSE(usuario().enabled("BtnParametros"));
    // Freeing the parameters also drops the result: the employee dataset is closed and both code
    // lists are emptied, to be built again by the next selection.
    EXPECT_FALSE(empleados().active());
    EXPECT_EQ(payslip::gStFormasPago, "");
    EXPECT_EQ(payslip::gStTiposNomina, "");
}

TEST_F(ParametrosTest, theServerReceivesTheSetUpTextWithTheOrderAppendedOnce) {
    // Splits the module's own query text into lines, so the expected texts below follow from it
    // and only the table and the added lines are spelled out here.
    const std::vector<std::string> definidas = [] {
        data::SqlLines lineas;
        lineas.setText(payslip::gStSqlContratos);
        return lineas.lines();
    }();
    ASSERT_EQ(definidas.size(), 11u);
    ASSERT_EQ(definidas[7], "FROM NM_CONTR A, NM_ACUMU B, BI_EMPLE C ");
    // Builds the whole text expected at the server: the eleven lines with the chosen table in the
    // FROM line, then payment forms, payroll types, company and order, each ended by a line break.
    // The company number is the application's tag, and the order line starts with a blank.
    auto enviado = [&](const char* tabla, const char* orden) {
        std::string text;
        const std::string desde = "FROM NM_CONTR A, " + std::string(tabla) + " B, BI_EMPLE C ";
        for (std::size_t i = 0; i < definidas.size(); ++i)
            text += (i == 7 ? desde : definidas[i]) + "\r\n";
        return text + "AND FOR_PAGO IN ('G')\r\nAND TIP_NOMI IN ('N')\r\nAND A.COD_EMPR = " +
               std::to_string(ui::application().tag()) + "\r\n " + orden + "\r\n";
    };

    periodoDeDiciembre();
    // Two picks in a row, by index and by caption: only the last one may show in the query.
    usuario().pick("RdGrpOrden", 1);
    usuario().pick("RdGrpOrden", "Identificación");
    ASSERT_EQ(seleccionar(), "");
    EXPECT_EQ(ultimoTexto(), enviado("NM_PRENO", "order by cod_empl,nro_cont"));
    const data::ProviderRequest pedido = pedidos("DtsPNmContr").back();
    // The period travels as two parameters in this order, not as text inside the command.
    ASSERT_EQ(pedido.params.size(), 2u);
    EXPECT_EQ(pedido.params[0].name, "FEC_INIC");
    EXPECT_EQ(pedido.params[0].value.toDouble(), dia(1));
    EXPECT_EQ(pedido.params[1].name, "FEC_FINA");
    EXPECT_EQ(pedido.params[1].value.toDouble(), dia(31));

    // The same choices again: the same text, nothing piled up.
    ASSERT_EQ(seleccionar(), "");
    EXPECT_EQ(ultimoTexto(), enviado("NM_PRENO", "order by cod_empl,nro_cont"));

    // Each order item changes only the last line.
    const std::pair<int, const char*> ordenes[] = {{1, "order by ape_empl,nom_empl"},
                                                   {2, "order by cod_ccos,cod_empl"},
                                                   {3, "order by rmt_nive,cod_empl"},
                                                   {0, "order by cod_empl,nro_cont"}};
    for (const auto& [item, clausula] : ordenes) {
        usuario().click("BtnParametros");
        usuario().pick("RdGrpOrden", item);
        ASSERT_EQ(seleccionar(), "") << clausula;
        EXPECT_EQ(ultimoTexto(), enviado("NM_PRENO", clausula));
    }

    usuario().click("BtnParametros");
    // The other table: earlier selections have already put NM_PRENO in the FROM line, and it has
    // to change to NM_ACUMU with the rest of the text unchanged.
    usuario().pick("RdGrpTablas", "Acumulados");
    ASSERT_EQ(seleccionar(), "");
    EXPECT_EQ(ultimoTexto(), enviado("NM_ACUMU", "order by cod_empl,nro_cont"));
}

TEST_F(ParametrosTest, untilAnOrderIsPickedTheSelectionOrdersByEmployeeAndContract) {
    periodoDeDiciembre();
    ASSERT_EQ(seleccionar(), "");
    EXPECT_TRUE(ultimoTexto().ends_with("\r\n ORDER BY A.COD_EMPL, A.NRO_CONT\r\n")) << ultimoTexto();
}

TEST_F(ParametrosTest, theSelectionListsEachContractWithMovementsInThePeriodOnce) {
    // The contracts that the demo database holds for the initial choices, asked directly.
    std::set<std::pair<std::int64_t, std::string>> esperados;
    int movimientos = 0;
    {
        // Opens the same database file read-only, beside the server, in a block of its own so that
        // it is closed before the form runs its query.
        appserver::Database db(baseDatos(), appserver::OpenMode::ReadOnly);
        appserver::Statement st(db,
                                "SELECT A.COD_EMPL, A.NRO_CONT FROM NM_CONTR A "
                                "JOIN NM_PRENO B ON B.COD_EMPR = A.COD_EMPR "
                                "AND B.COD_EMPL = A.COD_EMPL AND B.NRO_CONT = A.NRO_CONT "
                                "WHERE A.FOR_PAGO = 'G' AND B.TIP_NOMI = 'N' AND A.COD_EMPR = ?1 "
                                "AND B.FEC_ACUM BETWEEN ?2 AND ?3");
        st.bindInteger(1, ui::application().tag());
        st.bindDouble(2, dia(1));
        st.bindDouble(3, dia(31));
        while (st.step()) {
            // The set keeps a contract once however many movements it has, while the counter takes
            // every row.
            esperados.emplace(st.integer(0), st.text(1));
            ++movimientos;
        }
    }
    ASSERT_FALSE(esperados.empty());
    // At least one contract must have several movements. Otherwise a query that returned one row
    // per movement would pass the checks below unnoticed.
    ASSERT_GT(movimientos, static_cast<int>(esperados.size()));

    periodoDeDiciembre();
    ASSERT_EQ(seleccionar(), "");
    // A vector, unlike the set, keeps repeated rows and the order in which the dataset gave them.
    std::vector<std::pair<std::int64_t, std::string>> filas;
    for (empleados().first(); !empleados().eof(); empleados().next())
        filas.emplace_back(empleados().fieldByName("COD_EMPL").asInteger(),
                           empleados().fieldByName("NRO_CONT").asString());
    // Three checks complete one another: the sets show that the contracts are the right ones, the
    // sizes that none is repeated, and the sort that they come by employee and then contract, the
    // pair's own comparison order. The set alone would hide a repeated row.
    EXPECT_EQ(std::set(filas.begin(), filas.end()), esperados);
    EXPECT_EQ(filas.size(), esperados.size());
    EXPECT_TRUE(std::is_sorted(filas.begin(), filas.end()));
    EXPECT_EQ(usuario().caption("LblNroReg"),
              "Número de Registros : " + std::to_string(esperados.size()));

    usuario().click("BtnParametros");
    // Once freed, the dataset is closed and also reports itself as empty.
    EXPECT_FALSE(empleados().active());
    EXPECT_TRUE(empleados().isEmpty());
}

}  // namespace
