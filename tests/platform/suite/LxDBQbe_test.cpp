/*
 * Checks the selection button that runs a report's query. A press raises the click event, then the
 * set-up event that writes the query text, and then reopens the dataset; an exception in the click
 * event ends the press before anything is sent. Kquery instead reopens the dataset with one extra
 * condition. Text added for a single open, whether condition or order clause, is taken out
 * afterwards so that repeated opens do not pile it up.
 */
#include "suite/LxDBQbe.h"

#include <gtest/gtest.h>

#include "SuiteForm_support.h"
#include "rtl/Exceptions.h"
#include "ui/Reader.h"

namespace {

using suitetest::kDefinedText;

// The selection button of a report form, bound as the pay slip form binds it: its click checks
// the parameters, its set-up event adds a line to the query.
class QbeForm : public suitetest::SuiteForm {
public:
    NM_COMPONENT_CLASS(TQbeForm)
    QbeForm() {
        publish("DBQbe1Click", &QbeForm::DBQbe1Click);
        publish("DBQbe1SetupParametros", &QbeForm::DBQbe1SetupParametros);
    }
    void DBQbe1Click(ui::Component*) {
        log.push_back("OnClick");
        // Throwing is how a form refuses the press when its parameters are wrong.
        if (!parametersValid) throw rtl::Exception("No Existe Ordenamiento de Datos Seleccionado!!!");
    }
    void DBQbe1SetupParametros() {
        log.push_back("OnSetupParametros");
        // The text is set afresh before the line is added, so a second press does not add the
        // condition twice.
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

// Reads the definition and then binds the dataset in code, since the definition names none.
// Without this step a press would fail for lack of a dataset.
struct Fixture {
    QbeForm form;
    Fixture() {
        ui::Reader::read(form, {kDefinition});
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
    // BeforeOpen comes last, so the query text is complete by the time the dataset opens.
    EXPECT_EQ(f.form.log, (std::vector<std::string>{"OnClick", "OnSetupParametros", "BeforeOpen"}));
    // The server receives the order clause after the line added by the set-up event, as SQL
    // requires.
    EXPECT_EQ(f.form.server().lastRequest().commandText,
              std::string(kDefinedText) + "AND A.COD_EMPR = 3\r\n ORDER BY A.COD_EMPL\r\n");
    EXPECT_EQ(f.form.grid.rows().size(), 3u);
    // The open's order clause is gone again, so that the next open appends it only once.
    EXPECT_EQ(f.form.qry.commandText(), std::string(kDefinedText) + "AND A.COD_EMPR = 3\r\n");

    // Code presses the same way; the dataset is closed and opened again.
    f.form.log.clear();
    qbe.Click();
    EXPECT_EQ(f.form.log, (std::vector<std::string>{"OnClick", "OnSetupParametros", "BeforeOpen"}));
    // One request per press: the second is sent although the dataset was already open.
    EXPECT_EQ(f.form.server().requestCount(), 2);
}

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
    // No request was sent and the dataset was never opened, so the press stopped at the first
    // event.
    EXPECT_EQ(f.form.server().requestCount(), 0);
    EXPECT_FALSE(f.form.qry.active());
}

TEST(LxDBQbe, KqueryEmptiesTheGridAndLeavesTheCommandTextAsItWas) {
    Fixture f;
    auto& qbe = f.form.qbe();
    qbe.clickByUser();
    ASSERT_EQ(f.form.grid.rows().size(), 3u);
    const std::string before = f.form.qry.commandText();

    qbe.setEmpresa("3");
    // The condition 1=0 holds for no row, so the dataset opens with its columns but the grid has
    // nothing to show.
    qbe.Kquery(" AND 1=0 ");
    // The condition becomes a line of its own, placed before the order clause; behind it the SQL
    // would be invalid.
    EXPECT_EQ(f.form.server().lastRequest().commandText, before + " AND 1=0 \r\n ORDER BY A.COD_EMPL\r\n");
    EXPECT_TRUE(f.form.qry.active());
    EXPECT_TRUE(f.form.grid.rows().empty());
    EXPECT_EQ(f.form.qry.commandText(), before);
    EXPECT_EQ(f.form.qry.sql().count(), 4);

    // A second company change sends the same text: nothing piles up.
    qbe.Kquery(" AND 1=0 ");
    EXPECT_EQ(f.form.server().lastRequest().commandText, before + " AND 1=0 \r\n ORDER BY A.COD_EMPL\r\n");
    // And so does a plain client dataset, whose command text takes the condition directly.
    data::TClientDataSet plain;
    plain.setRemoteServer(&f.form.connection);
    plain.setProviderName("DtsPNmContr");
    plain.setCommandText("SELECT A.COD_EMPL FROM NM_CONTR A WHERE 1=1");
    qbe.SetDataset(&plain);
    qbe.Kquery(" AND 1=0 ");
    // Here the condition follows the text directly, with no line break, so its own leading blank
    // is what separates it from 1=1.
    EXPECT_EQ(f.form.server().lastRequest().commandText, "SELECT A.COD_EMPL FROM NM_CONTR A WHERE 1=1 AND 1=0 ");
    EXPECT_EQ(plain.commandText(), "SELECT A.COD_EMPL FROM NM_CONTR A WHERE 1=1");
    EXPECT_TRUE(plain.isEmpty());
}

TEST(LxDBQbe, aFailedOpenLeavesTheDatasetClosedWithItsTextAndAMissingDatasetIsNamed) {
    Fixture f;
    f.form.server().failProvider("DtsPNmContr", "ORA-00942: table or view does not exist");
    try {
        f.form.qbe().Kquery(" AND 1=0 ");
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "DtsPNmContr: ORA-00942: table or view does not exist");
    }
    EXPECT_FALSE(f.form.qry.active());
    // The temporary condition is removed even when the open throws. No press came before, so the
    // text is still the one first defined.
    EXPECT_EQ(f.form.qry.commandText(), kDefinedText);

    suite::TLxDBQbe& second = f.form.add<suite::TLxDBQbe>("DBQbe2");
    // The unary plus turns each lambda into a function pointer; otherwise the two would have
    // different types and could not share one list.
    for (auto press : {+[](suite::TLxDBQbe& q) { q.Kquery(" AND 1=0 "); }, +[](suite::TLxDBQbe& q) { q.Click(); }}) {
        try {
            press(second);
            ADD_FAILURE();
        } catch (const rtl::EDatabaseError& e) {
            // The message begins with the component's name, which tells a form with several such
            // buttons which one lacks its dataset.
            EXPECT_EQ(e.message(), "DBQbe2: Missing dataset");
        }
    }
}

}  // namespace
