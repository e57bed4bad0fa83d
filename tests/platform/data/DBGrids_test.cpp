/*
 * Checks a grid's titles, widths and rows against a dataset fed by a fake server. Columns come
 * from a definition text, from code, or, when there are none, from the dataset's visible fields.
 * Reading the rows walks the real dataset from record to record, so the tests also check that the
 * walk puts the current record back and leaves the controls enabled, even after an error.
 */
#include "data/DBGrids.h"

#include <gtest/gtest.h>

#include "FakeServer_support.h"
#include "data/ClientDataSet.h"
#include "rtl/Exceptions.h"
#include "ui/Forms.h"
#include "ui/Reader.h"

namespace {

using data::FieldType;
using rtl::Variant;

// A form with a grid on a data source of a client dataset, as the report forms hold them.
class GridForm : public ui::Form {
public:
    NM_COMPONENT_CLASS(TGridForm)
    datatest::FakeConnection& connection = add<datatest::FakeConnection>("DCOMCnction");
    data::TClientDataSet& qry = add<data::TClientDataSet>("QryNmContr");
    data::TDataSource& dts = add<data::TDataSource>("DtsFrm");

    GridForm() {
        qry.setRemoteServer(&connection);
        qry.setProviderName("DtsPNmContr");
        dts.setDataSet(&qry);
    }
    // Declares a persistent field and attaches it to the dataset, so it has to be called before
    // the open that should use it. The component name is the dataset's name plus the field name,
    // which keeps names unique within the form as long as field names are.
    template <class F>
    F& field(const std::string& fieldName, const std::string& label = {}) {
        auto& f = add<F>("QryNmContr" + fieldName);
        f.setFieldName(fieldName);
        f.setDisplayLabel(label);
        f.setDataSet(&qry);
        return f;
    }
    // Row i holds 40 + i, "Empleado i" and "Ui", so the first row is 41, "Empleado 1", "U1". The
    // third column is named in lower case so that a lookup in another case can be tested. Call it
    // before the dataset is opened.
    void serve(int rows) {
        data::DataPacket p;
        p.fields = {{"COD_EMPL", FieldType::Float}, {"NOM_EMPL", FieldType::String, 30},
                    {"act_usua", FieldType::String, 10}};
        for (int i = 1; i <= rows; ++i)
            p.rows.push_back({Variant(40.0 + i), Variant("Empleado " + std::to_string(i)), Variant("U" + std::to_string(i))});
        connection.server->setProvider("DtsPNmContr", p);
    }
};

// The three columns differ on purpose: the first has its own width and no title, the second a
// title and no width, and the third names a field that does not exist.
constexpr std::string_view kDefinition = R"(
object FrmGrid: TGridForm
  object DBGFrm: TDBGrid
    Left = 32
    Top = 260
    Width = 604
    Height = 151
    DataSource = DtsFrm
    Options = [dgTitles, dgIndicator, dgColLines, dgRowLines, dgTabs]
    TitleFont.Name = 'Tahoma'
    Columns = <
      item
        Expanded = False
        FieldName = 'COD_EMPL'
        Width = 90
        Visible = True
      end
      item
        Expanded = False
        FieldName = 'NOM_EMPL'
        Title.Caption = 'Nombre'
        Visible = True
      end
      item
        FieldName = 'NO_EXISTE'
        Visible = True
      end>
  end
end
)";

TEST(DBGrids, definitionColumnsTakeTheirTitlesFromTheFieldsDisplayLabels) {
    GridForm form;
    form.field<data::TFloatField>("COD_EMPL", "Código");
    form.field<data::TStringField>("NOM_EMPL", "Nombres").setSize(30);
    ui::Reader::read(form, {kDefinition});
    auto& grid = form.get<data::TDBGrid>("DBGFrm");
    EXPECT_EQ(grid.dataSource(), &form.dts);
    // Follows from dgTabs being in the Options set; dgEditing is not listed there, so it must be
    // off.
    EXPECT_TRUE(grid.wantTabs());
    EXPECT_FALSE(grid.options().contains(data::dgEditing));
    ASSERT_EQ(grid.columns().count(), 3);
    EXPECT_EQ(grid.columns()[0].width(), 90);
    EXPECT_FALSE(grid.columns()[0].expanded());
    // A size of 30 characters at 7 pixels each plus 4 gives 214.
    EXPECT_EQ(grid.columns()[1].width(), 30 * 7 + 4);  // from the field's display width
    // A given title wins; a column without a field shows its field name.
    EXPECT_EQ(grid.titles(), (std::vector<std::string>{"Código", "Nombre", "NO_EXISTE"}));

    form.serve(2);
    form.qry.open();
    // The column without a field gives an empty cell in each row and does not fail the read.
    EXPECT_EQ(grid.rows(), (std::vector<std::vector<std::string>>{{"41", "Empleado 1", ""},
                                                                  {"42", "Empleado 2", ""}}));
    // Indexes start at 0, so with three columns the index 3 is the first one out of range.
    EXPECT_THROW(grid.columns()[3], rtl::EListError);
}

TEST(DBGrids, anUnknownColumnPropertyFailsTheDefinition) {
    GridForm form;
    try {
        ui::Reader::read(form, {R"(
object FrmGrid: TGridForm
  object DBGFrm: TDBGrid
    Columns = <
      item
        Ancho = 3
      end>
  end
end
)"});
        ADD_FAILURE();
    } catch (const rtl::EReadError& e) {
        // Looks for part of the message only, so the test does not depend on the path written
        // before it.
        EXPECT_NE(e.message().find("Property Ancho does not exist"), std::string::npos) << e.message();
    }
}

TEST(DBGrids, columnsAddedInCodeAreBoundToTheFieldNamedAndAMissingOneFailsClearly) {
    GridForm form;
    auto& grid = form.add<data::TDBGrid>("DBGFrm");
    try {
        // Without a data source there is no dataset to look the field up in. The error carries the
        // grid's name, whereas a field that is not found is reported under the dataset's name.
        grid.addColumn("act_usua");
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "DBGFrm: Missing data set");
    }
    grid.setDataSource(&form.dts);
    form.serve(1);
    form.qry.open();  // fields made from the packet
    grid.addColumn("ACT_USUA");
    // The column takes the field's own spelling, not the one passed to addColumn.
    EXPECT_EQ(grid.columns()[0].fieldName(), "act_usua");
    EXPECT_EQ(grid.titles(), (std::vector<std::string>{"act_usua"}));
    try {
        grid.addColumn("act_hora");
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "QryNmContr: Field 'act_hora' not found");
    }
    // The failed call must not leave an unbound column behind.
    EXPECT_EQ(grid.columns().count(), 1);
}

// With no columns defined the grid uses the dataset's fields in their order: NOM_EMPL is left out
// because it is not visible, and the calculated field is shown under its label.
TEST(DBGrids, withoutColumnsTheGridShowsTheVisibleFieldsAndTheWalkReturnsToItsRecord) {
    GridForm form;
    auto& grid = form.add<data::TDBGrid>("DBGFrm");
    grid.setDataSource(&form.dts);
    EXPECT_TRUE(grid.rows().empty());  // closed
    form.field<data::TFloatField>("COD_EMPL");
    form.field<data::TStringField>("NOM_EMPL").setVisible(false);
    auto& calc = form.field<data::TStringField>("DtfCodigo", "Cód.");
    calc.setFieldKind(data::FieldKind::Calculated);
    form.qry.onCalcFields = [&](data::TDataSet& d) { calc.setAsString("E-" + d.fieldByName("COD_EMPL").asString()); };
    int changes = 0;
    form.dts.onDataChange = [&](ui::Component*, data::TField*) { ++changes; };
    form.serve(3);
    form.qry.open();
    form.qry.next();
    // Opening and moving also notify the data source, so the counter is cleared to count what
    // reading the rows causes.
    changes = 0;

    EXPECT_EQ(grid.titles(), (std::vector<std::string>{"COD_EMPL", "Cód."}));
    EXPECT_EQ(grid.rows(), (std::vector<std::vector<std::string>>{{"41", "E-41"}, {"42", "E-42"}, {"43", "E-43"}}));
    EXPECT_EQ(form.qry.recNo(), 2);
    EXPECT_EQ(calc.asString(), "E-42");  // the current record computed again
    EXPECT_FALSE(form.qry.controlsDisabled());
    // The controls are disabled during the walk over three records, so the data source reports one
    // change at the end, not one per record.
    EXPECT_EQ(changes, 1);  // the walk itself is not followed

    // An error inside the walk still returns to the record and enables the controls.
    form.qry.onCalcFields = [&](data::TDataSet& d) {
        // Fails on record 3, not on 2: going back to record 2 computes its calculated fields
        // again, and a handler that failed there would break the return being tested.
        if (d.recNo() == 3) throw rtl::EDatabaseError("DtsPBiCargo: caído");
        calc.setAsString("ok");
    };
    EXPECT_THROW(grid.rows(), rtl::EDatabaseError);
    EXPECT_EQ(form.qry.recNo(), 2);
    EXPECT_FALSE(form.qry.controlsDisabled());
}

}  // namespace
