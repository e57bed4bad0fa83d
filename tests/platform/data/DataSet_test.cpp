#include "data/DataSet.h"

#include <gtest/gtest.h>

#include "FakeServer_support.h"
#include "data/ClientDataSet.h"
#include "rtl/Exceptions.h"

namespace {

using data::FieldType;
using rtl::Variant;

// A root holding a client dataset on a fake connection, as a data module holds them.
struct Module {
    ui::Component root;
    datatest::FakeConnection& connection = root.add<datatest::FakeConnection>("DCOMCnction");
    data::TClientDataSet& qry = root.add<data::TClientDataSet>("QryNmContr");
    std::vector<std::string> log;

    Module() {
        qry.setRemoteServer(&connection);
        qry.setProviderName("DtsPNmContr");
    }
    datatest::FakeServer& server() { return *connection.server; }

    // Sets the kind before attaching the field, so the dataset receives it already marked as data
    // or calculated. Fields keep the order in which they are attached.
    template <class F>
    F& field(const std::string& fieldName, data::FieldKind kind = data::FieldKind::Data) {
        auto& f = root.add<F>("QryNmContr" + fieldName);
        f.setFieldName(fieldName);
        f.setFieldKind(kind);
        f.setDataSet(&qry);
        return f;
    }
    // Logs every event of the dataset, with the record number where it has one.
    void logEvents() {
        // Returns a handler that keeps the text pointer and this, so the texts must be string
        // literals and the Module must stay where it is while the handlers are set.
        auto at = [this](const char* what) {
            return [this, what](data::TDataSet& d) {
                // The number is left off when the dataset is closed or empty, so a first record
                // gives "AfterOpen1" while an empty open gives "AfterOpen".
                log.push_back(std::string(what) + (d.active() && !d.isEmpty() ? std::to_string(d.recNo()) : ""));
            };
        };
        qry.beforeOpen = at("BeforeOpen");
        qry.afterOpen = at("AfterOpen");
        qry.beforeScroll = at("BeforeScroll");
        qry.afterScroll = at("AfterScroll");
        qry.beforeClose = at("BeforeClose");
        qry.afterClose = at("AfterClose");
    }
};

// Row i holds 40 + i, "Ci" and i: the first is 41, "C1", 1. With 0 rows the packet still describes
// its three columns.
data::DataPacket employees(int rows) {
    data::DataPacket p;
    p.fields = {{"COD_EMPL", FieldType::Float}, {"NRO_CONT", FieldType::String, 12}, {"EXTRA", FieldType::Integer}};
    for (int i = 1; i <= rows; ++i) p.rows.push_back({Variant(40.0 + i), Variant("C" + std::to_string(i)), Variant(i)});
    return p;
}

TEST(DataSet, persistentFieldsMatchThePacketIgnoringCaseAndExtraColumnsAreLeftOut) {
    Module m;
    // Declared in the reverse of the packet's order and in another case, so neither position nor
    // spelling can make the match by accident.
    auto& contract = m.field<data::TStringField>("nro_cont");
    auto& employee = m.field<data::TFloatField>("Cod_Empl");
    m.server().setProvider("DtsPNmContr", employees(2));
    m.qry.open();
    ASSERT_EQ(m.qry.fieldCount(), 2);
    EXPECT_EQ(&m.qry.field(0), &contract);  // the declared order, not the packet's
    EXPECT_EQ(employee.asFloat(), 41);
    EXPECT_EQ(contract.asString(), "C1");
    EXPECT_EQ(m.qry.findField("EXTRA"), nullptr);
    EXPECT_EQ(&m.qry.fieldByName("NRO_CONT"), &contract);
    try {
        m.qry.fieldByName("EXTRA");
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "QryNmContr: Field 'EXTRA' not found");
    }
}

// A declared data field needs its column. The check comes after BeforeOpen and before the dataset
// counts as open, so neither AfterOpen nor a close event is logged.
TEST(DataSet, aPersistentFieldMissingFromThePacketFailsTheOpen) {
    Module m;
    m.logEvents();
    m.field<data::TFloatField>("COD_EMPL");
    auto& missing = m.field<data::TSmallintField>("COD_CENP");
    m.server().setProvider("DtsPNmContr", employees(2));
    try {
        m.qry.open();
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "QryNmContr: Field 'COD_CENP' not found");
    }
    EXPECT_FALSE(m.qry.active());
    EXPECT_EQ(m.log, (std::vector<std::string>{"BeforeOpen"}));
    // A field of a closed dataset raises on reading and does not return 0, so a failed open cannot
    // pass for real data.
    try {
        (void)missing.asInteger();
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "QryNmContr: Cannot perform this operation on a closed dataset");
    }
    EXPECT_THROW(m.qry.first(), rtl::EDatabaseError);
    EXPECT_THROW((void)m.qry.recordCount(), rtl::EDatabaseError);
}

TEST(DataSet, withoutPersistentFieldsTheyAreMadeFromThePacketAndGoOnClose) {
    Module m;
    m.server().setProvider("DtsPNmContr", employees(1));
    m.qry.open();
    ASSERT_EQ(m.qry.fieldCount(), 3);
    EXPECT_FALSE(m.qry.hasPersistentFields());
    // The class of the field follows the column's type and the size is taken over: String with 12
    // gives a TStringField of size 12.
    EXPECT_NE(dynamic_cast<data::TFloatField*>(&m.qry.field(0)), nullptr);
    auto* contract = dynamic_cast<data::TStringField*>(&m.qry.field(1));
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->size(), 12);
    EXPECT_NE(dynamic_cast<data::TIntegerField*>(&m.qry.field(2)), nullptr);
    m.qry.close();
    // Fields made from the packet are destroyed by the close, so pointers to them, such as
    // contract, must not be used afterwards.
    EXPECT_EQ(m.qry.fieldCount(), 0);
}

// The declared field decides the type of the value, not the column: an Integer column read through
// a TFloatField gives a Double, and the text "7" through a TSmallintField gives 7.
TEST(DataSet, packetValuesAreConvertedToTheFieldsTypes) {
    Module m;
    auto& date = m.field<data::TDateTimeField>("FEC_INGR");
    auto& number = m.field<data::TFloatField>("SUE_BASI");
    auto& code = m.field<data::TSmallintField>("COD_CENP");
    auto& name = m.field<data::TStringField>("NOM_EMPL");
    name.setSize(3);
    data::DataPacket p;
    p.fields = {{"FEC_INGR", FieldType::Float}, {"SUE_BASI", FieldType::Integer},
                {"COD_CENP", FieldType::String}, {"NOM_EMPL", FieldType::String}};
    p.rows = {{Variant(43743.5), Variant(1500), Variant("7"), Variant("Señora")},
              {Variant::null(), Variant::null(), Variant::null(), Variant::null()}};
    m.qry.setData(p);
    EXPECT_EQ(date.asVariant().type(), rtl::VarType::Date);
    EXPECT_EQ(date.asDateTime(), 43743.5);
    EXPECT_EQ(number.asVariant().type(), rtl::VarType::Double);
    EXPECT_EQ(code.asVariant().type(), rtl::VarType::Smallint);
    EXPECT_EQ(code.asInteger(), 7);
    // The size counts characters, not bytes: in UTF-8 the ñ takes two bytes, and a cut after three
    // bytes would split it.
    EXPECT_EQ(name.asString(), "Señ");
    m.qry.next();
    EXPECT_TRUE(date.isNull());
    // A null reads as 0 through asFloat, so isNull is needed to tell it from a stored zero.
    EXPECT_EQ(number.asFloat(), 0);

    // The text "x" cannot become a Smallint. The message counts rows from 1, and the dataset, open
    // until then, ends up closed instead of keeping the earlier rows.
    p.rows = {{Variant(1.0), Variant(1), Variant("x"), Variant("a")}};
    try {
        m.qry.setData(p);
        ADD_FAILURE();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.message(), "QryNmContr: Field 'COD_CENP', row 1: 'x' is not a valid integer value");
    }
    EXPECT_FALSE(m.qry.active());
}

// Rows already as the fields keep them become the records as they are; from the first row a
// field changes, the records are made apart, and the rows before it must come along.
TEST(DataSet, everyRecordIsRightWhereverTheFirstRowThatAFieldChangesIs) {
    for (int changed : {-1, 0, 1, 3}) {
        SCOPED_TRACE(changed);
        Module m;
        auto& employee = m.field<data::TFloatField>("COD_EMPL");
        auto& contract = m.field<data::TStringField>("NRO_CONT");
        contract.setSize(3);
        data::DataPacket p;
        p.fields = {{"COD_EMPL", FieldType::Float}, {"NRO_CONT", FieldType::String, 3}};
        std::vector<std::string> expected;
        for (int r = 0; r < 4; ++r) {
            const bool longer = r == changed;
            p.rows.push_back({Variant(41.0 + r), Variant((longer ? "LARGO" : "C") + std::to_string(r))});
            expected.push_back(longer ? "LAR" : "C" + std::to_string(r));
        }
        m.qry.setData(p);
        ASSERT_EQ(m.qry.recordCount(), 4);
        for (int r = 0; r < 4; ++r, m.qry.next()) {
            EXPECT_EQ(employee.asFloat(), 41.0 + r) << r;
            EXPECT_EQ(contract.asString(), expected[static_cast<std::size_t>(r)]) << r;
        }
    }
}

TEST(DataSet, openAndMovesRaiseTheirEventsInOrder) {
    Module m;
    m.logEvents();
    m.server().setProvider("DtsPNmContr", employees(3));
    m.qry.open();
    EXPECT_EQ(m.log, (std::vector<std::string>{"BeforeOpen", "AfterOpen1", "AfterScroll1"}));
    EXPECT_TRUE(m.qry.bof());
    EXPECT_FALSE(m.qry.eof());

    m.log.clear();
    m.qry.next();
    m.qry.next();
    // Standing on the last record is not yet the end; eof becomes true when a move tries to go
    // past it.
    EXPECT_FALSE(m.qry.eof());
    m.qry.next();  // past the last record: no move, no events
    EXPECT_TRUE(m.qry.eof());
    EXPECT_EQ(m.qry.recNo(), 3);
    m.qry.first();
    m.qry.last();
    m.qry.prior();
    // The number after BeforeScroll is the record being left, the one after AfterScroll the record
    // reached. The pairs are 1 to 2, 2 to 3, 3 to 1 by first, 1 to 3 by last and 3 to 2 by prior.
    EXPECT_EQ(m.log, (std::vector<std::string>{"BeforeScroll1", "AfterScroll2", "BeforeScroll2", "AfterScroll3",
                                               "BeforeScroll3", "AfterScroll1", "BeforeScroll1", "AfterScroll3",
                                               "BeforeScroll3", "AfterScroll2"}));
    // Returns the distance actually moved: from record 2 of 3 a move by 5 stops after 1, and from
    // record 3 a move by -9 stops after -2.
    EXPECT_EQ(m.qry.moveBy(5), 1);
    EXPECT_TRUE(m.qry.eof());
    EXPECT_EQ(m.qry.moveBy(-9), -2);
    EXPECT_TRUE(m.qry.bof());

    m.log.clear();
    m.qry.close();
    // BeforeClose still sees record 1, while AfterClose runs when the dataset is already closed
    // and so has no number.
    EXPECT_EQ(m.log, (std::vector<std::string>{"BeforeClose1", "AfterClose"}));
    EXPECT_TRUE(m.qry.eof() && m.qry.bof() && m.qry.isEmpty());
}

// With no records there is nothing to scroll to, so first and next raise no events, both ends are
// true at once and the record number is 0. Field values read as null and raise nothing, since the
// dataset is open.
TEST(DataSet, anEmptyOpenRaisesNoScroll) {
    Module m;
    m.logEvents();
    m.server().setProvider("DtsPNmContr", employees(0));
    m.qry.open();
    m.qry.first();
    m.qry.next();
    EXPECT_EQ(m.log, (std::vector<std::string>{"BeforeOpen", "AfterOpen"}));
    EXPECT_TRUE(m.qry.isEmpty());
    EXPECT_TRUE(m.qry.eof() && m.qry.bof());
    EXPECT_EQ(m.qry.recNo(), 0);
    EXPECT_TRUE(m.qry.fieldByName("COD_EMPL").isNull());
}

TEST(DataSet, calculatedFieldsAreClearedAndComputedForEveryRecordReached) {
    Module m;
    auto& employee = m.field<data::TFloatField>("COD_EMPL");
    auto& label = m.field<data::TStringField>("DtfCodEmpl", data::FieldKind::Calculated);
    auto& note = m.field<data::TStringField>("DtfNota", data::FieldKind::Calculated);
    label.setSize(10);
    std::vector<int> computed;
    // Runs in the CalcFields state, the one in which calculated fields may be written. The checks
    // inside the handler show that values from the previous record do not leak in: note is set for
    // 42 alone and must be null again at 43.
    m.qry.onCalcFields = [&](data::TDataSet& d) {
        EXPECT_EQ(d.state(), data::DataSetState::CalcFields);
        EXPECT_TRUE(note.isNull());  // cleared before each computation
        EXPECT_TRUE(label.isNull());
        computed.push_back(employee.asInteger());
        label.setAsString("DNI - " + employee.asString() + " más de diez");
        if (employee.asInteger() == 42) note.setAsString("segundo");
    };
    m.server().setProvider("DtsPNmContr", employees(3));
    m.qry.open();
    EXPECT_EQ(m.qry.state(), data::DataSetState::Browse);
    // The full text is "DNI - 41 más de diez"; the first ten characters end with the m.
    EXPECT_EQ(label.asString(), "DNI - 41 m");  // cut to the field's size
    m.qry.next();
    EXPECT_EQ(note.asString(), "segundo");
    data::TBookmark mark = m.qry.bookmark();
    m.qry.next();
    EXPECT_TRUE(note.isNull());
    m.qry.gotoBookmark(mark);
    EXPECT_EQ(note.asString(), "segundo");
    m.qry.next();
    m.qry.next();  // at the end: nothing is loaded
    // One computation per record loaded: 41 by the open, 42 and 43 by next, 42 again by the
    // bookmark, 43 by next. The last call finds the end and adds nothing.
    EXPECT_EQ(computed, (std::vector<int>{41, 42, 43, 42, 43}));

    try {
        label.setAsString("x");  // outside the computation
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "QryNmContr: Dataset not in edit or insert mode");
    }
    // A data field cannot be written while browsing either.
    EXPECT_THROW(employee.setAsFloat(1), rtl::EDatabaseError);
}

TEST(DataSet, bookmarksAreValidOnlyForTheOpenTheyWereTakenIn) {
    Module m;
    m.server().setProvider("DtsPNmContr", employees(3));
    m.qry.open();
    m.qry.last();
    data::TBookmark mark = m.qry.getBookmark();
    EXPECT_TRUE(m.qry.bookmarkValid(mark));
    m.qry.first();
    m.qry.setBookmark(mark);
    EXPECT_EQ(m.qry.recNo(), 3);
    // Freeing clears the caller's mark, which from then on counts as empty.
    m.qry.freeBookmark(mark);
    EXPECT_TRUE(mark.empty());
    m.qry.gotoBookmark(mark);  // an empty mark, as an empty dataset gives, goes nowhere
    EXPECT_EQ(m.qry.recNo(), 3);

    data::TBookmark old = m.qry.bookmark();
    m.qry.close();
    m.qry.open();
    // The new open has the same three records, yet the old mark is refused: its validity is tied
    // to the open, not to the record number it stood for.
    EXPECT_FALSE(m.qry.bookmarkValid(old));
    try {
        m.qry.gotoBookmark(old);
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "QryNmContr: Record not found");
    }
    // Record numbers start at 1, so 2 is the row with "C2".
    m.qry.setRecNo(2);
    EXPECT_EQ(m.qry.fieldByName("NRO_CONT").asString(), "C2");
}

// Contrasts two handlers that fail during open. AfterScroll runs when the open is complete, so the
// error reaches the caller but the dataset stays active. OnCalcFields runs while the first record
// is being loaded, so its error undoes the open.
TEST(DataSet, afterScrollErrorsLeaveTheDatasetOpen) {
    Module m;
    m.server().setProvider("DtsPNmContr", employees(2));
    m.qry.afterScroll = [](data::TDataSet&) { throw rtl::EDatabaseError("DtsPIngresos: sin conexión"); };
    EXPECT_THROW(m.qry.open(), rtl::EDatabaseError);
    EXPECT_TRUE(m.qry.active());

    Module failing;
    failing.field<data::TFloatField>("COD_EMPL");
    failing.field<data::TStringField>("DtfCargo", data::FieldKind::Calculated);
    failing.server().setProvider("DtsPNmContr", employees(2));
    failing.qry.onCalcFields = [](data::TDataSet&) { throw rtl::EDatabaseError("DtsPBiCargo: caído"); };
    EXPECT_THROW(failing.qry.open(), rtl::EDatabaseError);
    EXPECT_FALSE(failing.qry.active());  // the first record could not be loaded
}

}  // namespace
