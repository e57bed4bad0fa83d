/*
 * Checks how typed fields convert, format, cut and refuse values. The tests set a value through
 * one accessor and read it back through others, comparing the plain text with the display text
 * where a format or handler is involved. They share a fixture that puts default format settings in
 * place before each test and restores the previous ones after it, since the expected dates and
 * numbers depend on them.
 */
#include "data/Field.h"

#include <gtest/gtest.h>

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"

namespace {

using data::TField;

// Fields format through the process-wide settings; the tests fix them.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps a copy rather than a reference, because the next statement overwrites the settings
        // in place.
        saved_ = rtl::formatSettings();
        rtl::formatSettings() = rtl::FormatSettings{};
    }
    void TearDown() override { rtl::formatSettings() = saved_; }

private:
    rtl::FormatSettings saved_;
};

TEST_F(FieldTest, nullReadsAsZeroFalseAndEmptyText) {
    data::TIntegerField integer;
    data::TFloatField number;
    data::TStringField text;
    data::TDateTimeField date;
    data::TBooleanField flag;
    // The loop goes through the base class to show that null gives empty text in each of the five
    // types. The typed readings come after it, since they need the accessor that suits the type.
    for (TField* f : std::initializer_list<TField*>{&integer, &number, &text, &date, &flag}) {
        EXPECT_TRUE(f->isNull());
        EXPECT_EQ(f->asString(), "");
        EXPECT_EQ(f->text(), "");
        EXPECT_EQ(f->displayText(), "");
        EXPECT_TRUE(f->asVariant().isNull());
    }
    EXPECT_EQ(integer.asInteger(), 0);
    EXPECT_EQ(number.asFloat(), 0);
    EXPECT_EQ(text.asInteger(), 0);
    EXPECT_EQ(text.asFloat(), 0);
    EXPECT_EQ(date.asDateTime(), 0);
    EXPECT_FALSE(flag.asBoolean());
}

TEST_F(FieldTest, conversionsBetweenTypes) {
    data::TStringField text;
    text.setFieldName("NRO_CONT");
    text.setAsString("12.5");
    EXPECT_EQ(text.asFloat(), 12.5);
    text.setAsInteger(42);
    EXPECT_EQ(text.asString(), "42");
    EXPECT_EQ(text.asInteger(), 42);

    data::TFloatField number;
    number.setFieldName("COD_EMPL");
    number.setAsFloat(2.5);
    EXPECT_EQ(number.asInteger(), 2);  // half to even, as the platform rounds
    number.setAsString("1234.5");
    EXPECT_EQ(number.asString(), "1234.5");
    // Empty text clears a numeric field to null; it does not raise a conversion error or store
    // zero.
    number.setAsString("");
    EXPECT_TRUE(number.isNull());

    data::TSmallintField smallint;
    smallint.setFieldName("COD_EMPR");
    // The value is rounded, not truncated, so 3.7 becomes 4, and it is stored as a Smallint
    // variant although it arrived as a float.
    smallint.setAsFloat(3.7);
    EXPECT_EQ(smallint.asInteger(), 4);
    EXPECT_EQ(smallint.asVariant().type(), rtl::VarType::Smallint);

    data::TDateField date;
    date.setFieldName("FEC");
    // The added 0.5 is noon. The date field keeps the whole day, so it reads back equal to the
    // bare date.
    date.setAsDateTime(rtl::encodeDate(2019, 10, 5) + 0.5);
    EXPECT_EQ(date.asDateTime(), rtl::encodeDate(2019, 10, 5));  // the time of day goes
    EXPECT_EQ(date.asString(), "05/10/2019");

    data::TBooleanField flag;
    flag.setFieldName("IND");
    // A shortened "tr" is accepted as true, and the field then reads back the full word.
    flag.setAsString("tr");
    EXPECT_TRUE(flag.asBoolean());
    EXPECT_EQ(flag.asString(), "True");
}

TEST_F(FieldTest, badConversionsRaiseWithTheirTexts) {
    data::TStringField text;
    text.setFieldName("NRO_CONT");
    text.setAsString("abc");
    data::TSmallintField smallint;
    smallint.setFieldName("COD_EMPR");
    data::TDateTimeField date;
    date.setFieldName("FEC_INIC");
    data::TBooleanField flag;
    flag.setFieldName("IND_ACTI");
    flag.setDisplayLabel("Indicador");

    // Each closure holds the fields by reference, so the cases work on the same objects one after
    // the other and a change made by one would be seen by the next.
    struct Case {
        std::function<void()> run;
        std::string message;
    };
    // Text that cannot be parsed raises EConvertError, whether it is met on reading a string field
    // or on storing into a number field. The message quotes the text but not the field.
    const Case convertErrors[] = {
        {[&] { (void)text.asFloat(); }, "'abc' is not a valid floating point value"},
        {[&] { (void)text.asInteger(); }, "'abc' is not a valid integer value"},
        {[&] { smallint.setAsString("x1"); }, "'x1' is not a valid integer value"},
    };
    for (const auto& c : convertErrors) {
        try {
            c.run();
            // Reached when the call does not throw. An exception of another type passes the catch
            // and fails the test as well.
            ADD_FAILURE() << c.message;
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // These errors name the field and raise EDatabaseError: a number out of range, an accessor the
    // type does not support, and an unknown boolean word. The last message shows 'Indicador' and
    // not IND_ACTI because a display label was set.
    const Case databaseErrors[] = {
        {[&] { smallint.setAsInteger(70000); },
         "70000 is not a valid value for field 'COD_EMPR'. The allowed range is -32768 to 32767"},
        {[&] { (void)date.asInteger(); }, "Cannot access field 'FEC_INIC' as type Integer"},
        {[&] { flag.setAsString("quizás"); }, "'quizás' is not a valid boolean value for field 'Indicador'"},
    };
    for (const auto& c : databaseErrors) {
        try {
            c.run();
            ADD_FAILURE() << c.message;
        } catch (const rtl::EDatabaseError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    EXPECT_TRUE(smallint.isNull());  // a refused value leaves the field as it was
}

TEST_F(FieldTest, stringsAreCutToSizeInCharacters) {
    data::TStringField text;
    text.setFieldName("NOM");
    EXPECT_EQ(text.size(), 20);
    text.setSize(5);
    // In UTF-8 the ñ takes two bytes, so the five characters kept are six bytes long. Cutting by
    // bytes would have given "Seño".
    text.setAsString("Señorita");
    EXPECT_EQ(text.asString(), "Señor");
    // A number is turned into text first and then cut to the same size, so 1234567 ends as its
    // first five digits.
    text.setAsVariant(rtl::Variant(1234567.0));
    EXPECT_EQ(text.asString(), "12345");
    EXPECT_THROW(text.setSize(0), rtl::EDatabaseError);
}

TEST_F(FieldTest, textIsPlainAndDisplayTextFollowsTheFormat) {
    struct Case {
        std::string format;
        rtl::Variant value;
        std::string text;
        std::string display;
    };
    // The plain text ignores the format in each row. Zeros pad but do not cut, so nine digits
    // survive an eight-zero mask. A mask without decimals rounds 42.6 to 43 for display while the
    // text keeps 42.6. With # before the point, 0.5 shows no leading zero, and null stays empty
    // despite its format.
    const Case floats[] = {
        {"DNI - 00000000", rtl::Variant(42.0), "42", "DNI - 00000042"},
        {"DNI - 00000000", rtl::Variant(123456789.0), "123456789", "DNI - 123456789"},
        {"DNI - 00000000", rtl::Variant(42.6), "42.6", "DNI - 00000043"},
        {"#,##.00", rtl::Variant(1234.5), "1234.5", "1,234.50"},
        {"#,##.00", rtl::Variant(0.5), "0.5", ".50"},
        {"#,##.00", rtl::Variant(-20.0), "-20", "-20.00"},
        {"", rtl::Variant(15.5), "15.5", "15.5"},
        {"#,##.00", rtl::Variant::null(), "", ""},
    };
    for (const auto& c : floats) {
        data::TFloatField field;
        field.setFieldName("SUE_BASI");
        field.setDisplayFormat(c.format);
        field.setAsVariant(c.value);
        EXPECT_EQ(field.text(), c.text) << c.format;
        EXPECT_EQ(field.displayText(), c.display) << c.format;
    }

    data::TIntegerField integer;
    integer.setFieldName("COD_AREA");
    integer.setDisplayFormat("000");
    integer.setAsInteger(7);
    EXPECT_EQ(integer.text(), "7");
    EXPECT_EQ(integer.displayText(), "007");

    data::TDateTimeField date;
    date.setFieldName("FEC_INGR");
    date.setAsDateTime(rtl::encodeDate(2019, 10, 5) + rtl::encodeTime(14, 30, 0, 0));
    EXPECT_EQ(date.text(), "05/10/2019 14:30:00");
    EXPECT_EQ(date.displayText(), "05/10/2019 14:30:00");
    // Changing the format takes effect on the value already stored, and leaves text() as it was.
    date.setDisplayFormat("yyyy-mm-dd");
    EXPECT_EQ(date.displayText(), "2019-10-05");
    EXPECT_EQ(date.text(), "05/10/2019 14:30:00");

    // The case of the placeholder tells whether there is content: lower case for a null blob,
    // upper case once it holds data.
    data::TBlobField blob;
    EXPECT_EQ(blob.displayText(), "(blob)");
    blob.setAsString("\x89PNG");
    EXPECT_EQ(blob.displayText(), "(BLOB)");
}

TEST_F(FieldTest, onGetTextReceivesAnEmptyTextAndDecidesBothTexts) {
    data::TStringField pago;
    pago.setFieldName("FOR_PAGO");
    pago.setSize(1);
    // Records what each call asked for: true for displayText(), false for text(). Three entries at
    // the end also show that neither setting the value nor reading asString() inside the handler
    // fires the event.
    std::vector<bool> flags;
    pago.onGetText = [&](TField& sender, std::string& text, bool displayText) {
        flags.push_back(displayText);
        EXPECT_EQ(text, "");
        if (sender.asString() == "C") text = "CHEQUE";
    };
    pago.setAsString("C");
    EXPECT_EQ(pago.displayText(), "CHEQUE");
    EXPECT_EQ(pago.text(), "CHEQUE");
    pago.setAsString("A");
    // The handler leaves the text untouched for "A", and the result is empty; the stored value is
    // not used as a fallback.
    EXPECT_EQ(pago.displayText(), "");
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
}

TEST_F(FieldTest, labelAndWidthDefaults) {
    data::TFloatField field;
    field.setFieldName("COD_EMPL");
    EXPECT_EQ(field.displayLabel(), "COD_EMPL");
    field.setDisplayLabel("Identificación");
    EXPECT_EQ(field.displayLabel(), "Identificación");
    EXPECT_EQ(field.alignment(), data::Alignment::RightJustify);
    data::TStringField text;
    text.setSize(40);
    // Until a width is set, a string field takes its display width from its size.
    EXPECT_EQ(text.displayWidth(), 40);
    text.setDisplayWidth(12);
    EXPECT_EQ(text.displayWidth(), 12);
    EXPECT_EQ(data::fieldKindName(data::FieldKind::Calculated), "fkCalculated");
}

}  // namespace
