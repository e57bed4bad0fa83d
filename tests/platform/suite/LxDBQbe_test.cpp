/*
 * Tests the selection button that lets a user narrow a query and open its dataset. A press runs
 * the form's OnClick, then its OnSetupParametros, then the query dialog, and only then opens the
 * dataset, whose request goes to a fake server. The tests follow that path through a shared log of
 * event names, the last command text the server received and the rows in the grid. They also check
 * that text added for a single open is gone from the dataset afterwards, on success and on
 * failure.
 */
#include "suite/LxDBQbe.h"

#include <gtest/gtest.h>

#include "SuiteForm_support.h"
#include "rtl/Exceptions.h"
#include "ui/Dialogs.h"
#include "ui/Reader.h"

namespace {

using suitetest::kDefinedText;

// The selection button of a report form, bound as the pay slip form binds it: its click checks
// the parameters, its set-up event adds a line to the query.
class QbeForm : public suitetest::SuiteForm {
public:
    NM_COMPONENT_CLASS(TQbeForm)
    QbeForm() {
        // The definition text below refers to the handlers by these names, so the names must match
        // on both sides for the events to be connected.
        publish("DBQbe1Click", &QbeForm::DBQbe1Click);
        publish("DBQbe1SetupParametros", &QbeForm::DBQbe1SetupParametros);
    }
    void DBQbe1Click(ui::Component*) {
        log.push_back("OnClick");
        // The exception is the only way this handler can stop the press; it returns nothing.
        if (!parametersValid) throw rtl::Exception("No Existe Ordenamiento de Datos Seleccionado!!!");
    }
    void DBQbe1SetupParametros() {
        log.push_back("OnSetupParametros");
        // The dataset is closed and its text set afresh before the line is added. Without that
        // reset a second press would add the company condition twice.
        qry.close();
        qry.setCommandText(kDefinedText);
        qry.sql().add("AND A.COD_EMPR = 3");
    }
    bool parametersValid = true;
    suite::TLxDBQbe& qbe() { return get<suite::TLxDBQbe>("DBQbe1"); }
};

constexpr std::string_view kDefinition = R"(
object FrmQbe: TQbeForm
  object DBQbe1: TLxDBQbe
    Tag = 1
    Caption = '&Selecci'#243'n'
    Flat = True
    FormatoFecha = 'dd/mm/yyyy'
    CamposMayusculas = True
    ExcluirCampos.Strings = (
      'CON_FIJ1'
      'SUE_BASI')
    OnClick = DBQbe1Click
    OnSetupParametros = DBQbe1SetupParametros
  end
end
)";

struct Fixture {
    QbeForm form;
    Fixture() {
        ui::Reader::read(form, {kDefinition});
        // The dataset is set in code after reading, because the button only exists once the
        // definition has been read.
        form.qbe().SetDataset(&form.qry);
    }
};

TEST(LxDBQbe, aPressRaisesOnClickThenOnSetupParametrosThenOpensItsDataset) {
    Fixture f;
    auto& qbe = f.form.qbe();
    EXPECT_EQ(qbe.tag(), 1);
    EXPECT_TRUE(qbe.flat());
    EXPECT_TRUE(qbe.camposMayusculas());
    EXPECT_EQ(qbe.formatoFecha(), "dd/mm/yyyy");
    EXPECT_EQ(qbe.excluirCampos().strings(), (std::vector<std::string>{"CON_FIJ1", "SUE_BASI"}));

    qbe.clickByUser();
    // BeforeOpen comes last: the query text has to be complete before the dataset opens.
    EXPECT_EQ(f.form.log, (std::vector<std::string>{"OnClick", "OnSetupParametros", "BeforeOpen"}));
    // The text sent is the defined query, the line added by the set-up event, and an order clause
    // put on for this open.
    EXPECT_EQ(f.form.server().lastRequest().commandText,
              std::string(kDefinedText) + "AND A.COD_EMPR = 3\r\n ORDER BY A.COD_EMPL\r\n");
    EXPECT_EQ(f.form.grid.rows().size(), 3u);
    // The open's order clause is gone again, so that the next open appends it only once.
    EXPECT_EQ(f.form.qry.commandText(), std::string(kDefinedText) + "AND A.COD_EMPR = 3\r\n");

    // Code presses the same way; the dataset is closed and opened again.
    f.form.log.clear();
    qbe.Click();
    EXPECT_EQ(f.form.log, (std::vector<std::string>{"OnClick", "OnSetupParametros", "BeforeOpen"}));
    // One request per press, so the second press really asked the server again and did not reuse
    // the open data.
    EXPECT_EQ(f.form.server().requestCount(), 2);
}

// A failing check in OnClick ends everything after it: the set-up event does not run, nothing is
// sent, and the dataset stays closed. The exception itself reaches whoever pressed.
TEST(LxDBQbe, anExceptionOfOnClickStopsThePress) {
    Fixture f;
    f.form.parametersValid = false;
    try {
        f.form.qbe().clickByUser();
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), "No Existe Ordenamiento de Datos Seleccionado!!!");
    }
    EXPECT_EQ(f.form.log, (std::vector<std::string>{"OnClick"}));
    EXPECT_EQ(f.form.server().requestCount(), 0);
    EXPECT_FALSE(f.form.qry.active());
}

// Kquery opens the dataset with an extra condition for that open only. With " AND 1=0 " no row can
// match, so the grid is empty while the dataset stays active.
TEST(LxDBQbe, KqueryEmptiesTheGridAndLeavesTheCommandTextAsItWas) {
    Fixture f;
    auto& qbe = f.form.qbe();
    // The press fills the grid with three rows first, so the empty grid later can only come from
    // Kquery.
    qbe.clickByUser();
    ASSERT_EQ(f.form.grid.rows().size(), 3u);
    const std::string before = f.form.qry.commandText();

    qbe.setEmpresa("3");
    qbe.Kquery(" AND 1=0 ");
    EXPECT_EQ(f.form.server().lastRequest().commandText, before + " AND 1=0 \r\n ORDER BY A.COD_EMPL\r\n");
    EXPECT_TRUE(f.form.qry.active());
    EXPECT_TRUE(f.form.grid.rows().empty());
    EXPECT_EQ(f.form.qry.commandText(), before);
    // The line list is checked as well as the text: it must be back to four lines, with no trace
    // of the condition or the order clause.
    EXPECT_EQ(f.form.qry.sql().count(), 4);

    // A second company change sends the same text: nothing piles up.
    qbe.Kquery(" AND 1=0 ");
    EXPECT_EQ(f.form.server().lastRequest().commandText, before + " AND 1=0 \r\n ORDER BY A.COD_EMPL\r\n");
    // And so does a plain client dataset, whose command text takes the condition directly.
    data::TClientDataSet plain;
    plain.setRemoteServer(&f.form.connection);
    plain.setProviderName("DtsPNmContr");
    // This text ends without a line break, so the condition follows "1=1" on the same line, and no
    // order clause is added.
    plain.setCommandText("SELECT A.COD_EMPL FROM NM_CONTR A WHERE 1=1");
    qbe.SetDataset(&plain);
    qbe.Kquery(" AND 1=0 ");
    EXPECT_EQ(f.form.server().lastRequest().commandText, "SELECT A.COD_EMPL FROM NM_CONTR A WHERE 1=1 AND 1=0 ");
    EXPECT_EQ(plain.commandText(), "SELECT A.COD_EMPL FROM NM_CONTR A WHERE 1=1");
    EXPECT_TRUE(plain.isEmpty());
}

TEST(LxDBQbe, aFailedOpenLeavesTheDatasetClosedWithItsTextAndAMissingDatasetIsNamed) {
    Fixture f;
    // The failure comes from the server while the dataset is opening, when the condition has
    // already been added. The text must be restored on this path too, or the next open would carry
    // "AND 1=0" and find nothing.
    f.form.server().failProvider("DtsPNmContr", "ORA-00942: table or view does not exist");
    try {
        f.form.qbe().Kquery(" AND 1=0 ");
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "DtsPNmContr: ORA-00942: table or view does not exist");
    }
    EXPECT_FALSE(f.form.qry.active());
    EXPECT_EQ(f.form.qry.commandText(), kDefinedText);

    // This button is created in code and given no dataset. Both ways of using it must fail with an
    // error that starts with its own name, which tells the buttons of a form apart.
    suite::TLxDBQbe& second = f.form.add<suite::TLxDBQbe>("DBQbe2");
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types and could not share one braced list without it.
    for (auto press : {+[](suite::TLxDBQbe& q) { q.Kquery(" AND 1=0 "); }, +[](suite::TLxDBQbe& q) { q.Click(); }}) {
        try {
            press(second);
            ADD_FAILURE();
        } catch (const rtl::EDatabaseError& e) {
            EXPECT_EQ(e.message(), "DBQbe2: Missing dataset");
        }
    }
}

}  // namespace

namespace {

// A user who answers the selection's query dialog with prepared criteria, or cancels it.
class QueryUser : public ui::RecordingDialogs {
public:
    // An empty list means the user accepted without criteria, while an empty optional means the
    // user cancelled. The default is to accept, so a press goes on to open the dataset.
    std::optional<std::vector<ui::QueryCriterion>> answer = std::vector<ui::QueryCriterion>{};
    std::vector<ui::QueryField> offered;
    std::optional<std::vector<ui::QueryCriterion>> ExecuteQueryDialog(const std::string&,
                                                                      const std::vector<ui::QueryField>& fields) override {
        // The list is copied because the reference is only sure to hold during the call.
        offered = fields;
        return answer;
    }
};

TEST(LxDBQbe, theQueryDialogOffersTheDataFieldsAndItsCriteriaNarrowTheSelection) {
    Fixture f;
    QueryUser user;
    // The apostrophe is doubled in the SQL, so O'Neil is sent as '%O''Neil%' and cannot end the
    // string early.
    user.answer = std::vector<ui::QueryCriterion>{{"NOM_EMPL", ui::QueryCriterion::Op::Contains, "O'Neil"}};
    f.form.qbe().clickByUser();
    // Calculated fields are not columns of the query.
    ASSERT_EQ(user.offered.size(), 2u);
    EXPECT_EQ(user.offered[0].name, "COD_EMPL");
    EXPECT_EQ(user.offered[0].label, "Código");
    // The criterion goes between the set-up event's line and the order clause, which has to stay
    // last in the statement.
    EXPECT_EQ(f.form.server().lastRequest().commandText,
              std::string(kDefinedText) + "AND A.COD_EMPR = 3\r\n AND A.NOM_EMPL LIKE '%O''Neil%'\r\n ORDER BY A.COD_EMPL\r\n");
    // The criteria hold for that press only.
    EXPECT_EQ(f.form.qry.commandText(), std::string(kDefinedText) + "AND A.COD_EMPR = 3\r\n");

    // A cancel stops the press before anything is opened.
    user.answer.reset();
    // The log is cleared so that it shows this press alone. Both form events have run by the time
    // the dialog is cancelled, but BeforeOpen is missing and the request count stays at the one
    // from the first press.
    f.form.log.clear();
    f.form.qbe().clickByUser();
    EXPECT_EQ(f.form.log, (std::vector<std::string>{"OnClick", "OnSetupParametros"}));
    EXPECT_EQ(f.form.server().requestCount(), 1);
}

// The field's name is looked up in the select list to find the column behind it.
// "RTRIM(C.NOM_EMPL) as NOM_EMPL" gives C.NOM_EMPL, since a condition cannot use the alias, and
// "nom_empl" finds it in any case.
TEST(LxDBQbe, aCriterionNamesTheColumnAsTheQueryTextDoesAndQuotesItsValue) {
    const std::string text = "SELECT A.COD_EMPL, RTRIM(C.NOM_EMPL) as NOM_EMPL, A.NRO_CONT FROM NM_CONTR A, BI_EMPLE C";
    using Op = ui::QueryCriterion::Op;
    struct Case {
        ui::QueryCriterion criterion;
        const char* condition;
    } cases[] = {
        {{"COD_EMPL", Op::Equals, "0001"}, " AND A.COD_EMPL = '0001'"},
        {{"nom_empl", Op::Contains, "ANA"}, " AND C.NOM_EMPL LIKE '%ANA%'"},
        {{"NRO_CONT", Op::From, "2"}, " AND A.NRO_CONT >= '2'"},
        {{"NRO_CONT", Op::UpTo, "9"}, " AND A.NRO_CONT <= '9'"},
        // A prefix of another column's name is not that column; an unknown field stays bare.
        {{"COD", Op::Equals, "1"}, " AND COD = '1'"},
        {{"APE_EMPL", Op::Equals, "x' OR '1'='1"}, " AND APE_EMPL = 'x'' OR ''1''=''1'"},
    };
    // The function is static and takes the query text as an argument, so no form, dataset or
    // server is needed. Values are quoted even when they look like numbers, as in A.NRO_CONT >=
    // '2'.
    for (const Case& c : cases) EXPECT_EQ(suite::TLxDBQbe::condicion(text, c.criterion), c.condition) << c.condition;
}

}  // namespace
