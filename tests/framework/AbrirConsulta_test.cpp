/*
 * Checks how AbrirConsulta puts a list of values into a dataset's parameters and opens it, using a
 * fake server that counts the requests. The request count is the main evidence: it tells a real
 * reopening from a dataset that was left open, and shows that a failed call stopped before
 * reaching the server. The fixture's tests cover reuse, skipped values and errors. The table test
 * at the end builds its own dataset for each conversion.
 */
#include "framework/AbrirConsulta.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "data/SClientDataSet.h"
#include "platform/data/FakeServer_support.h"
#include "rtl/Exceptions.h"

namespace {

using data::FieldType;
using data::ParamType;

// A vacations-like query of the suite on a fake server that answers `filas` rows.
class AbrirConsultaTest : public ::testing::Test {
protected:
    // The provider reads filas when a request arrives, not here, so a test can change the number
    // of rows at any point before it opens the query.
    AbrirConsultaTest() {
        qry.setRemoteServer(&conexion);
        qry.setProviderName("DtsPNmVacac");
        conexion.server->setProvider("DtsPNmVacac", [this](const data::ProviderRequest&) {
            data::DataPacket p;
            p.fields = {{"NRO_ITEM", FieldType::Integer}};
            for (int i = 1; i <= filas; ++i) p.rows.push_back({rtl::Variant(i)});
            return p;
        });
    }
    void dosParametros() {
        qry.params().add("PSM_COD_EMPR", FieldType::Smallint, ParamType::Input);
        qry.params().add("PIN_COD_EMPL", FieldType::Integer, ParamType::Input);
    }
    int pedidos() const { return conexion.server->requestCount("DtsPNmVacac"); }
    rtl::Variant valor(int i) const { return qry.params().items(i).value(); }

    // Must come first: the two references below are initialised from components added to it, and
    // members are initialised in the order of declaration.
    ui::Component owner;
    datatest::FakeConnection& conexion = owner.add<datatest::FakeConnection>("DCOMCnction");
    data::SClientDataSet& qry = owner.add<data::SClientDataSet>("QryNmVacac");
    int filas = 6;
};

TEST_F(AbrirConsultaTest, theSameValuesCostNoRequestAndRewindToTheFirstRecord) {
    dosParametros();
    framework::AbrirConsulta(qry, {rtl::Variant(1), rtl::Variant(10)});
    ASSERT_EQ(pedidos(), 1);
    // Moves away from the first record, 1 + 4 = 5, so that the rewind of the next call can be
    // seen.
    qry.moveBy(4);
    ASSERT_EQ(qry.recNo(), 5);

    framework::AbrirConsulta(qry, {rtl::Variant(1), rtl::Variant(10)});
    EXPECT_EQ(pedidos(), 1);
    EXPECT_TRUE(qry.active());
    EXPECT_EQ(qry.recNo(), 1);

    // One value that differs reopens with every value, on the first record.
    qry.moveBy(4);
    framework::AbrirConsulta(qry, {rtl::Variant(1), rtl::Variant(11)});
    EXPECT_EQ(pedidos(), 2);
    EXPECT_EQ(qry.recNo(), 1);
    // Both values are sent although only the second one changed from 10 to 11.
    const auto& sent = conexion.server->lastRequest().params;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value.toInt(), 1);
    EXPECT_EQ(sent[1].value.toInt(), 11);
}

// With no rows the dataset is still active, and that is what counts: being empty is no reason to
// ask the server again.
TEST_F(AbrirConsultaTest, anOpenEmptyDatasetWithTheSameValuesIsLeftAlone) {
    filas = 0;
    dosParametros();
    framework::AbrirConsulta(qry, {rtl::Variant(1), rtl::Variant(10)});
    framework::AbrirConsulta(qry, {rtl::Variant(1), rtl::Variant(10)});
    EXPECT_EQ(pedidos(), 1);
    EXPECT_TRUE(qry.active());
    EXPECT_TRUE(qry.isEmpty());
}

// A null or empty value is skipped, yet it still forces a request. The parameters go from (1, 10)
// to (1, 20) with the list (null, 20), and stay (1, 20) with the list (1, empty), which makes the
// third request.
TEST_F(AbrirConsultaTest, anEmptyOrNullValueReopensAndKeepsTheParametersValue) {
    dosParametros();
    framework::AbrirConsulta(qry, {rtl::Variant(1), rtl::Variant(10)});
    framework::AbrirConsulta(qry, {rtl::Variant::null(), rtl::Variant(20)});
    EXPECT_EQ(pedidos(), 2);
    EXPECT_EQ(valor(0).toInt(), 1);
    EXPECT_EQ(valor(1).toInt(), 20);

    framework::AbrirConsulta(qry, {rtl::Variant(1), rtl::Variant()});
    EXPECT_EQ(pedidos(), 3);
    EXPECT_EQ(valor(1).toInt(), 20);
    EXPECT_TRUE(qry.active());
}

TEST_F(AbrirConsultaTest, anEmptyListAlwaysReopensWithTheValuesThatTheParametersHold) {
    dosParametros();
    framework::AbrirConsulta(qry, {rtl::Variant(3), rtl::Variant(30)});
    framework::AbrirConsulta(qry, {});
    framework::AbrirConsulta(qry, {});
    // One request for the first call and one for each empty list, although nothing changed between
    // them.
    EXPECT_EQ(pedidos(), 3);
    const auto& sent = conexion.server->lastRequest().params;
    EXPECT_EQ(sent[0].value.toInt(), 3);
    EXPECT_EQ(sent[1].value.toInt(), 30);
}

TEST_F(AbrirConsultaTest, anUnassignedInputParameterStopsTheOpenNamingItsPositionAndTheDataset) {
    dosParametros();
    qry.params().add("PDT_FEC_INIC", FieldType::Date, ParamType::Input);
    try {
        framework::AbrirConsulta(qry, {rtl::Variant(1), rtl::Variant(10), rtl::Variant::null()});
        FAIL() << "no exception";
    } catch (const rtl::Exception& e) {
        // Positions in the message count from 1, so the parameter at index 2 is named as 3.
        EXPECT_EQ(e.message(), "No se ha asignado el parámetro 3 de la consulta QryNmVacac");
        // A plain exception: the error channel reports it as a general one.
        EXPECT_TRUE(typeid(e) == typeid(rtl::Exception));
    }
    EXPECT_FALSE(qry.active());
    EXPECT_EQ(pedidos(), 0);
    // The values before the unassigned one stay in their parameters: assigning comes first, and
    // the check stops only the open.
    EXPECT_EQ(valor(0).toInt(), 1);
    EXPECT_EQ(valor(1).toInt(), 10);
}

TEST_F(AbrirConsultaTest, onlyInputParametersAreChecked) {
    qry.params().add("PSM_COD_EMPR", FieldType::Smallint, ParamType::Unknown);
    qry.params().add("PIN_RESULTADO", FieldType::Integer, ParamType::Output);
    qry.params().add("PIN_COD_EMPL", FieldType::Integer, ParamType::Input);
    // The two skipped values belong to an Unknown and an Output parameter, so both stay unassigned
    // and the open goes on; the first one reaches the server as null.
    framework::AbrirConsulta(qry, {rtl::Variant(), rtl::Variant(), rtl::Variant(10)});
    EXPECT_TRUE(qry.active());
    ASSERT_EQ(pedidos(), 1);
    EXPECT_TRUE(conexion.server->lastRequest().params[0].value.isNull());
}

TEST_F(AbrirConsultaTest, anUnassignedParameterOfAnyOtherKindDoesNotStopTheOpen) {
    for (ParamType clase : {ParamType::Unknown, ParamType::Output, ParamType::InputOutput, ParamType::Result}) {
        // Each round needs a closed dataset without parameters; otherwise the active() check could
        // pass on the dataset opened in the round before.
        qry.close();
        qry.params().clear();
        qry.params().add("PIN_COD_EMPL", FieldType::Integer, ParamType::Input);
        qry.params().add("PIN_OTRO", FieldType::Integer, clase);
        // The list is shorter than the parameters, which is allowed: the second one simply gets no
        // value.
        EXPECT_NO_THROW(framework::AbrirConsulta(qry, {rtl::Variant(10)})) << data::paramTypeName(clase);
        EXPECT_TRUE(qry.active()) << data::paramTypeName(clase);
    }
}

// "uno" cannot become the Smallint of the first parameter, so the conversion error comes out
// before any request is made.
TEST_F(AbrirConsultaTest, aValueThatDoesNotConvertFailsAndLeavesTheDatasetClosed) {
    dosParametros();
    EXPECT_THROW(framework::AbrirConsulta(qry, {rtl::Variant("uno"), rtl::Variant(10)}), rtl::EConvertError);
    EXPECT_FALSE(qry.active());
    EXPECT_EQ(pedidos(), 0);
}

// The third value has no parameter at index 2. The list error leaves before the open, hence no
// request.
TEST_F(AbrirConsultaTest, moreValuesThanParametersIsAnIndexError) {
    dosParametros();
    EXPECT_THROW(framework::AbrirConsulta(qry, {rtl::Variant(1), rtl::Variant(10), rtl::Variant(5)}),
                 rtl::EListError);
    EXPECT_EQ(pedidos(), 0);
}

// Conversions: by the declared type where it is one of the listed ones, otherwise by the
// value's own variant type.
struct Conversion {
    // The type declared before the call; tipoFinal is the type afterwards, which can differ, as
    // when a Word parameter ends as Integer.
    FieldType declarado;
    rtl::Variant valor;
    FieldType tipoFinal;
    rtl::VarType varianteFinal;
    rtl::Variant esperado;
};

TEST(AbrirConsulta, convertsEachValueByTheParametersDeclaredTypeOrElseByItsVariantType) {
    // A Smallint keeps the low 16 bits without a range error: 70000 - 65536 = 4464. WideString is
    // not among the listed types, so the value decides: text makes the parameter a String, and 5
    // makes it an Integer.
    const Conversion casos[] = {
        {FieldType::String, rtl::Variant(5), FieldType::String, rtl::Variant("5").type(), rtl::Variant("5")},
        {FieldType::Smallint, rtl::Variant(70000), FieldType::Smallint, rtl::VarType::Smallint,
         rtl::Variant(4464)},
        {FieldType::Smallint, rtl::Variant(-1), FieldType::Smallint, rtl::VarType::Smallint, rtl::Variant(-1)},
        {FieldType::Integer, rtl::Variant("12"), FieldType::Integer, rtl::VarType::Integer, rtl::Variant(12)},
        {FieldType::Word, rtl::Variant(7.0), FieldType::Integer, rtl::VarType::Integer, rtl::Variant(7)},
        {FieldType::Currency, rtl::Variant(3), FieldType::Float, rtl::VarType::Double, rtl::Variant(3.0)},
        {FieldType::Date, rtl::Variant(45366.0), FieldType::Date, rtl::VarType::Date,
         rtl::Variant::date(45366.0)},
        {FieldType::DateTime, rtl::Variant(45366.5), FieldType::DateTime, rtl::VarType::Date,
         rtl::Variant::date(45366.5)},
        {FieldType::WideString, rtl::Variant("texto"), FieldType::String, rtl::Variant("x").type(),
         rtl::Variant("texto")},
        {FieldType::WideString, rtl::Variant(5), FieldType::Integer, rtl::VarType::Integer, rtl::Variant(5)},
        {FieldType::Unknown, rtl::Variant::smallint(7), FieldType::Smallint, rtl::VarType::Smallint,
         rtl::Variant(7)},
        {FieldType::BCD, rtl::Variant::integer(rtl::VarType::UInt64, 42), FieldType::Integer,
         rtl::VarType::Integer, rtl::Variant(42)},
        {FieldType::Time, rtl::Variant::currency(2.5), FieldType::Float, rtl::VarType::Double,
         rtl::Variant(2.5)},
        {FieldType::Unknown, rtl::Variant::date(45000.25), FieldType::DateTime, rtl::VarType::Date,
         rtl::Variant::date(45000.25)},
        // Booleans and 64-bit signed integers go in as they are.
        {FieldType::Boolean, rtl::Variant(true), FieldType::Boolean, rtl::VarType::Boolean, rtl::Variant(true)},
        {FieldType::Largeint, rtl::Variant(std::int64_t{9000000000}), FieldType::Largeint, rtl::VarType::Int64,
         rtl::Variant(std::int64_t{9000000000})},
    };
    // Every case gets a new owner and dataset, because a call can change the parameter's declared
    // type and leaves the query open.
    for (const Conversion& c : casos) {
        SCOPED_TRACE(std::string(data::fieldTypeName(c.declarado)) + " <- " + c.valor.toString());
        ui::Component owner;
        auto& conexion = owner.add<datatest::FakeConnection>("DCOMCnction");
        // The provider answers one field and no rows, since only the parameter is examined.
        conexion.server->setProvider("DtsP", data::DataPacket{{{"X", FieldType::Integer}}, {}});
        auto& qry = owner.add<data::SClientDataSet>("Qry");
        qry.setRemoteServer(&conexion);
        qry.setProviderName("DtsP");
        data::TParam& param = qry.params().add("P", c.declarado, ParamType::Input);

        framework::AbrirConsulta(qry, {c.valor});
        EXPECT_EQ(param.dataType(), c.tipoFinal);
        // The variant type has its own check because the expected value may be of another type:
        // the Smallint cases compare with a Variant made from an int.
        EXPECT_EQ(param.value().type(), c.varianteFinal);
        EXPECT_TRUE(param.value() == c.esperado) << param.value().toString();
    }
}

}  // namespace
