/*
 * Checks that a data-bound label shows the text of its field in the current record. The path runs
 * from the dataset through the data source to the label, and the label has to react to opening,
 * moving and closing without being told directly. A closed dataset or an unknown field gives an
 * empty caption.
 */
#include "data/DBCtrls.h"

#include <gtest/gtest.h>

#include "FakeServer_support.h"
#include "data/ClientDataSet.h"
#include "ui/Forms.h"
#include "ui/Reader.h"

namespace {

using rtl::Variant;

// The member initializers run before the constructor body, so the components exist when it links
// them. The definition refers to DtsGnEmpre by name, so the data source must be there before the
// text is read.
class LabelForm : public ui::Form {
public:
    NM_COMPONENT_CLASS(TLabelForm)
    datatest::FakeConnection& connection = add<datatest::FakeConnection>("DCOMCnction");
    data::TClientDataSet& qry = add<data::TClientDataSet>("CdsGnEmpre");
    data::TDataSource& dts = add<data::TDataSource>("DtsGnEmpre");

    LabelForm() {
        qry.setRemoteServer(&connection);
        qry.setProviderName("DtsGnEmpre");
        dts.setDataSet(&qry);
        data::DataPacket p;
        p.fields = {{"COD_EMPR", data::FieldType::Smallint}, {"INI_EMPR", data::FieldType::FixedChar, 10}};
        p.rows = {{Variant::smallint(1), Variant("ZEL")}, {Variant::smallint(2), Variant("NUB")}};
        connection.server->setProvider("DtsGnEmpre", p);
    }
};

TEST(DBCtrls, theDataBoundLabelFollowsTheCurrentRecordAndIsEmptyWhenClosed) {
    LabelForm form;
    ui::Reader::read(form, {R"(
object FrmLabel: TLabelForm
  object dbtEmpresa: TDBText
    Left = 2
    Alignment = taCenter
    DataField = 'INI_EMPR'
    DataSource = DtsGnEmpre
  end
end
)"});
    auto& label = form.get<data::TDBText>("dbtEmpresa");
    EXPECT_EQ(label.alignment(), ui::taCenter);
    EXPECT_EQ(label.caption(), "");
    form.qry.open();
    EXPECT_EQ(label.caption(), "ZEL");
    form.qry.next();
    EXPECT_EQ(label.caption(), "NUB");
    // An unknown field name empties the caption and raises nothing. The dataset stays on record 2,
    // so the next binding shows "2".
    label.setDataField("NO_EXISTE");
    EXPECT_EQ(label.caption(), "");
    label.setDataField("COD_EMPR");
    EXPECT_EQ(label.displayText(), "2");
    form.qry.close();
    EXPECT_EQ(label.caption(), "");
}

}  // namespace
