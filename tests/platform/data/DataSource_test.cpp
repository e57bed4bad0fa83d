/*
 * Checks which events a data source passes on from its dataset and when it holds them back. Each
 * test builds a Bound, loads rows into the client dataset and moves the cursor, then compares the
 * recorded events, or a link's change count, with the expected ones.
 */
#include "data/DataSource.h"

#include <gtest/gtest.h>

#include "data/ClientDataSet.h"

namespace {

using data::FieldType;
using rtl::Variant;

data::DataPacket rows(int count) {
    data::DataPacket p;
    p.fields = {{"COD_EMPL", FieldType::Float}};
    for (int i = 0; i < count; ++i) p.rows.push_back({Variant(1.0 + i)});
    return p;
}

// Members initialise in declaration order, so root must stay first: qry and dts are references
// obtained from it.
struct Bound {
    ui::Component root;
    data::TClientDataSet& qry = root.add<data::TClientDataSet>("QryNmContr");
    data::TDataSource& dts = root.add<data::TDataSource>("DtsFrm");
    std::vector<std::string> heard;

    Bound() {
        dts.setDataSet(&qry);
        dts.onDataChange = [this](ui::Component* sender, data::TField* field) {
            EXPECT_EQ(sender, &dts);
            heard.push_back(field ? "data:" + field->fieldName() : "data");
        };
        dts.onStateChange = [this](ui::Component*) { heard.push_back("state"); };
    }
};

TEST(DataSource, hearsOpenMovesAndClose) {
    Bound b;
    b.qry.setData(rows(3));
    EXPECT_EQ(b.dts.state(), data::DataSetState::Browse);
    b.qry.next();
    b.qry.last();
    b.qry.close();
    // Loading gives the first state and data, next and last one data each; closing gives a state
    // without a data.
    EXPECT_EQ(b.heard, (std::vector<std::string>{"state", "data", "data", "data", "state"}));
    EXPECT_EQ(b.dts.state(), data::DataSetState::Inactive);
}

TEST(DataSource, disabledControlsHearNothingUntilTheLastEnable) {
    Bound b;
    b.qry.setData(rows(3));
    b.heard.clear();
    int scrolls = 0;
    b.qry.afterScroll = [&](data::TDataSet&) { ++scrolls; };
    b.qry.disableControls();
    b.qry.disableControls();
    b.qry.first();
    while (!b.qry.eof()) b.qry.next();
    // Disabling nests: after two disables, the first enable still leaves the controls disabled and
    // the list empty.
    b.qry.enableControls();
    EXPECT_TRUE(b.qry.controlsDisabled());
    EXPECT_TRUE(b.heard.empty());
    b.qry.enableControls();
    EXPECT_FALSE(b.qry.controlsDisabled());
    EXPECT_EQ(b.heard, (std::vector<std::string>{"data"}));  // one change for the whole walk
    EXPECT_EQ(scrolls, 3);  // the dataset's own events still ran

    b.heard.clear();
    b.qry.disableControls();
    // A close while disabled is also held back, and comes out at the enable as state instead of
    // data.
    b.qry.close();
    b.qry.enableControls();
    EXPECT_EQ(b.heard, (std::vector<std::string>{"state"}));
}

TEST(DataSource, aDisabledSourceOrAFreedDatasetIsQuiet) {
    Bound b;
    b.dts.setEnabled(false);
    b.qry.setData(rows(2));
    b.qry.next();
    EXPECT_TRUE(b.heard.empty());
    EXPECT_EQ(b.dts.state(), data::DataSetState::Inactive);

    struct Link : data::TDataLink {
        int changes = 0;
        void activeChanged() override { ++changes; }
    } link;
    link.setDataSource(&b.dts);
    b.dts.setEnabled(true);
    EXPECT_TRUE(link.active());
    // This destroys the object behind b.qry, so the reference must not be used afterwards.
    b.root.destroy(b.qry);
    EXPECT_EQ(b.dts.dataSet(), nullptr);
    EXPECT_FALSE(link.active());
    EXPECT_EQ(link.changes, 3);
}

}  // namespace
