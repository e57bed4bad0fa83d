/*
 * Checks how a parameter's data type, value and null state follow the setters, and how a parameter
 * list finds and copies its items. The typed setters impose their own type, whereas setValue
 * adopts the variant's type only if none was declared.
 */
#include "data/Param.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"

namespace {

using data::FieldType;
using data::ParamType;
using data::TParam;

TEST(Param, typedSettersSetTheDataType) {
    struct Case {
        std::function<void(TParam&)> set;
        FieldType type;
        rtl::VarType varType;
    };
    // Date and DateTime both store a Date variant, so dataType() is what tells them apart.
    const Case cases[] = {
        {[](TParam& p) { p.setAsString("5"); }, FieldType::String, rtl::VarType::UString},
        {[](TParam& p) { p.setAsSmallInt(70000); }, FieldType::Smallint, rtl::VarType::Smallint},
        {[](TParam& p) { p.setAsInteger(7); }, FieldType::Integer, rtl::VarType::Integer},
        {[](TParam& p) { p.setAsFloat(1.5); }, FieldType::Float, rtl::VarType::Double},
        {[](TParam& p) { p.setAsDate(43743); }, FieldType::Date, rtl::VarType::Date},
        {[](TParam& p) { p.setAsDateTime(43743.5); }, FieldType::DateTime, rtl::VarType::Date},
        {[](TParam& p) { p.setAsBoolean(true); }, FieldType::Boolean, rtl::VarType::Boolean},
    };
    for (const auto& c : cases) {
        // Starts as WideString, a type none of the setters gives, so a setter that failed to
        // change it would show up. The Input direction must survive.
        TParam param("P", FieldType::WideString, ParamType::Input);
        c.set(param);
        EXPECT_EQ(param.dataType(), c.type);
        EXPECT_EQ(param.value().type(), c.varType);
        EXPECT_EQ(param.paramType(), ParamType::Input);
    }
    TParam small;
    // 70000 does not fit in 16 bits and wraps without an error: 70000 - 65536 = 4464. A smallint
    // field refuses the same number.
    small.setAsSmallInt(70000);
    EXPECT_EQ(small.asInteger(), 4464);  // the low 16 bits
}

TEST(Param, valueOnAnUnknownParameterTakesTheVariantsType) {
    struct Case {
        rtl::Variant value;
        FieldType type;
    };
    // A date variant becomes DateTime even without a time of day, and null leaves the type
    // Unknown.
    const Case cases[] = {
        {rtl::Variant::smallint(3), FieldType::Smallint},
        {rtl::Variant(3), FieldType::Integer},
        {rtl::Variant(2.5), FieldType::Float},
        {rtl::Variant::date(43743), FieldType::DateTime},
        {rtl::Variant("x"), FieldType::String},
        {rtl::Variant(true), FieldType::Boolean},
        {rtl::Variant::null(), FieldType::Unknown},
    };
    for (const auto& c : cases) {
        TParam unknown;
        unknown.setValue(c.value);
        EXPECT_EQ(unknown.dataType(), c.type);
    }
    // With a declared type, the string "42" does not turn the parameter into a String; it is read
    // as the number 42.
    TParam declared("COD_EMPL", FieldType::Float, ParamType::Input);
    declared.setValue(rtl::Variant("42"));
    EXPECT_EQ(declared.dataType(), FieldType::Float);
    EXPECT_EQ(declared.asFloat(), 42);
}

TEST(Param, nullParameterReadsAsEmptyAndZero) {
    TParam param("P", FieldType::Integer, ParamType::Input);
    EXPECT_TRUE(param.isNull());
    EXPECT_TRUE(param.value().isNull());
    EXPECT_EQ(param.asString(), "");
    EXPECT_EQ(param.asInteger(), 0);
    EXPECT_EQ(param.asDateTime(), 0);
    param.setAsInteger(5);
    EXPECT_FALSE(param.isNull());
    // Clearing brings back null after a value was set.
    param.clear();
    EXPECT_TRUE(param.isNull());
}

TEST(Params, duplicateNamesStaySeparateAndLookupsFindTheFirst) {
    data::TParams params;
    params.add("FEC_INIC", FieldType::DateTime, ParamType::Input);
    params.add("FEC_FINA", FieldType::DateTime, ParamType::Input);
    params.add("FEC_INIC", FieldType::DateTime, ParamType::Input);
    EXPECT_EQ(params.count(), 3);
    // Sets the second FEC_INIC by position, as a lookup by name would reach the first. The checks
    // below compare addresses and confirm that the first one is still null.
    params.items(2).setAsDateTime(2);
    EXPECT_EQ(&params.paramByName("fec_inic"), &params.items(0));
    EXPECT_TRUE(params.items(0).isNull());
    EXPECT_EQ(params.findParam("NADA"), nullptr);

    try {
        // With three items the valid indexes are 0 to 2, so 3 is the first one refused.
        params.items(3);
        ADD_FAILURE();
    } catch (const rtl::EListError& e) {
        EXPECT_EQ(e.message(), "List index out of bounds (3)");
    }
    try {
        params.paramByName("P_COD_EMPR");
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "Parameter 'P_COD_EMPR' not found");
    }
    data::TParams copy = params;
    copy.items(2).setAsDateTime(9);
    EXPECT_EQ(params.items(2).asDateTime(), 2);  // a copy shares nothing
}

}  // namespace
