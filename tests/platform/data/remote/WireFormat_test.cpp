/*
 * Checks that values, packets, requests and exceptions survive the trip through the protocol
 * messages that client and server exchange. Each test encodes an object into a message, decodes
 * the message and compares the result with the original. Single values also pass through
 * serialized bytes, while the other tests decode the message object directly. What cannot be
 * carried, or is not recognised on arrival, must raise an error instead of turning into some other
 * value.
 */
#include "data/remote/WireFormat.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "support/ExpectThrowMsg.h"

namespace {

using rtl::Variant;
using rtl::VarType;

// An unsupported value makes encode throw before anything is parsed, and the exception leaves this
// helper, which the Dispatch check below relies on.
Variant roundTrip(const Variant& v) {
    nubero::wire::Variant message;
    data::wire::encode(v, message);
    // Through the bytes, as on the wire.
    nubero::wire::Variant parsed;
    EXPECT_TRUE(parsed.ParseFromString(message.SerializeAsString()));
    return data::wire::decode(parsed);
}

TEST(WireFormat, everyValueTypeKeepsItsTypeAndValue) {
    // Many of the numbers sit at the edge of their type, where a narrower or signed carrier would
    // change them. For example, -9007199254740993 is -(2^53 + 1), which a double cannot hold, and
    // 4294967295 does not fit a signed 32-bit integer.
    const Variant cases[] = {
        Variant(),
        Variant::null(),
        Variant(true),
        Variant::smallint(-32768),
        Variant(std::int32_t{2147483647}),
        Variant(std::int64_t{-9007199254740993}),
        Variant::integer(VarType::Byte, 255),
        Variant::integer(VarType::LongWord, 4294967295),
        Variant(1234.5678),
        Variant::single(0.1f),
        Variant::currency(12.3456),
        Variant::date(45657.75),
        Variant("Niño ñandú"),
        Variant::oleStr("OLE"),
        // A blob is text of any bytes.
        Variant(std::string("\xff\x00\xfe\x80", 4)),
        Variant(rtl::VarArray(std::vector<Variant>{Variant(1), Variant(rtl::VarArray(std::vector<Variant>{Variant("x")}, 5)),
                                                   Variant::null()},
                              1)),
    };
    for (const Variant& v : cases) {
        SCOPED_TRACE(std::string(rtl::varTypeName(v.type())));
        const Variant back = roundTrip(v);
        // The type is compared apart from the value, so that a number which arrives equal but with
        // another type still fails.
        EXPECT_EQ(back.type(), v.type());
        EXPECT_TRUE(back == v) << back.toText();
        if (v.isText()) {
            EXPECT_EQ(back.toString(), v.toString());
        }
        // The only array among the cases starts at index 1, so [2] is its second element, the
        // nested array, whose own lower bound of 5 must survive as well.
        if (v.isArray()) {
            EXPECT_EQ(back.array().lowBound(), 1);
            EXPECT_EQ(back.array()[2].array().lowBound(), 5);
        }
    }
    // The pointer inside is null, yet the value is still refused, because its type is what rules
    // it out.
    EXPECT_THROW_MSG(roundTrip(Variant(std::shared_ptr<rtl::Dispatch>())), rtl::EOleError,
                     "Un valor de tipo Dispatch no puede viajar al servidor de aplicaciones");
    // The message is built by hand because encode offers no way here to produce a type number that
    // decode does not know.
    nubero::wire::Variant unknown;
    unknown.set_type(999);
    EXPECT_THROW_MSG(data::wire::decode(unknown), rtl::EOleError,
                     "Tipo de variante desconocido en la comunicación con el servidor de aplicaciones: 999");
}

TEST(WireFormat, packetsAndRequestsKeepEveryPart) {
    data::DataPacket packet;
    // The last two flags of a field are required and fixedChar. They are set the opposite way
    // round in the two fields, so swapping them in the encoding would be noticed.
    packet.fields = {{"COD_EMPR", data::FieldType::Smallint, 0, true, false},
                     {"INI_EMPR", data::FieldType::String, 10, false, true}};
    packet.rows = {{Variant::smallint(1), Variant("ZEL")}, {Variant::smallint(2), Variant::null()}};
    nubero::wire::DataPacket message;
    data::wire::encode(packet, message);
    const data::DataPacket back = data::wire::decode(message);
    ASSERT_EQ(back.fields.size(), 2u);
    EXPECT_EQ(back.fields[1].name, "INI_EMPR");
    EXPECT_EQ(back.fields[1].type, data::FieldType::String);
    EXPECT_EQ(back.fields[1].size, 10);
    EXPECT_TRUE(back.fields[0].required);
    EXPECT_TRUE(back.fields[1].fixedChar);
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_TRUE(back.rows[1][1].isNull());
    EXPECT_EQ(back.rows[0][1].toString(), "ZEL");

    // Both parameters share one name, so they can be told apart only by position. A decoder that
    // gathered them by name would lose one and fail the size check below.
    data::ProviderRequest request{"DtsPVacaciones", "SELECT * FROM NM_DIASN\r\n",
                                  {{"FEC_INIC", data::FieldType::DateTime, data::ParamType::Input, Variant::date(45627)},
                                   {"FEC_INIC", data::FieldType::DateTime, data::ParamType::Unknown, Variant::null()}}};
    nubero::wire::RecordsRequest requestMessage;
    data::wire::encode(request, requestMessage);
    const data::ProviderRequest requestBack = data::wire::decode(requestMessage);
    EXPECT_EQ(requestBack.provider, "DtsPVacaciones");
    EXPECT_EQ(requestBack.commandText, request.commandText);
    ASSERT_EQ(requestBack.params.size(), 2u);
    EXPECT_EQ(requestBack.params[1].name, "FEC_INIC");
    EXPECT_EQ(requestBack.params[1].paramType, data::ParamType::Unknown);
    EXPECT_EQ(requestBack.params[0].dataType, data::FieldType::DateTime);
    EXPECT_EQ(requestBack.params[0].value.type(), VarType::Date);
}

TEST(WireFormat, anExceptionIsRaisedAgainWithItsClassAndText) {
    // Sends an exception through a Failure message and returns the class name and text of what is
    // raised at the other end. Catching by reference to the base keeps the dynamic type, so typeid
    // names the class really thrown and not rtl::Exception.
    auto again = [](const std::exception& original) {
        nubero::wire::Failure failure;
        data::wire::encode(original, failure);
        try {
            data::wire::raise(failure);
        } catch (const rtl::Exception& e) {
            return std::make_pair(std::string(typeid(e).name()), e.message());
        }
        // Reached only if raise returns without throwing; the empty pair then matches none of the
        // expected results.
        return std::make_pair(std::string(), std::string());
    };
    EXPECT_EQ(again(rtl::EDatabaseError("DtsPX: no existe")),
              std::make_pair(std::string(typeid(rtl::EDatabaseError).name()), std::string("DtsPX: no existe")));
    EXPECT_EQ(again(rtl::EVariantTypeCastError("no")).first, typeid(rtl::EVariantTypeCastError).name());
    EXPECT_EQ(again(rtl::EOleError("Método desconocido: X")).first, typeid(rtl::EOleError).name());
    EXPECT_EQ(again(rtl::EOutOfResources("sin recursos")).first, typeid(rtl::EOutOfResources).name());
    // Anything else arrives as the platform's plain exception.
    EXPECT_EQ(again(std::runtime_error("disk I/O error")),
              std::make_pair(std::string(typeid(rtl::Exception).name()), std::string("disk I/O error")));
}

}  // namespace
