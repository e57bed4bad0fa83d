/*
 * Checks how the columns of a query become packet fields. The first test hands declared type texts
 * straight to fieldForDeclaredType. The second runs one query on a temporary database, passes the
 * statement and a dictionary of the same database to readPacket, and checks both the field
 * definitions and the variant types of the cells.
 */
#include "appserver/PacketReader.h"

#include <gtest/gtest.h>

#include "appserver/TestDatabase.h"

namespace appserver {
namespace {

using data::FieldType;

TEST(PacketReader, declaredTypesMapToFieldTypes) {
    struct Case {
        const char* declared;
        FieldType type;
        // Zero for types that carry no length; a VARCHAR declared without one gets 20.
        int size;
        bool fixed;
    };
    const Case cases[] = {
        {"SMALLINT", FieldType::Smallint, 0, false}, {"INTEGER", FieldType::Integer, 0, false},
        {"int", FieldType::Integer, 0, false},       {"FLOAT", FieldType::Float, 0, false},
        {"REAL", FieldType::Float, 0, false},        {"DATETIME", FieldType::DateTime, 0, false},
        {"VARCHAR(40)", FieldType::String, 40, false}, {"CHAR(12)", FieldType::String, 12, true},
        {"varchar", FieldType::String, 20, false},   {"BLOB", FieldType::Blob, 0, false},
        {"TEXT", FieldType::Memo, 0, false},
        // Sizes beyond the integers saturate.
        {"VARCHAR(2147483647)", FieldType::String, 2147483647, false},
        {"VARCHAR(2147483648)", FieldType::String, 2147483647, false},
        {"VARCHAR(99999999999)", FieldType::String, 2147483647, false},
    };
    for (const Case& c : cases) {
        auto def = fieldForDeclaredType("X", c.declared, true);
        // The result can be empty, so the test has to stop here before def is dereferenced.
        ASSERT_TRUE(def) << c.declared;
        EXPECT_EQ(def->type, c.type) << c.declared;
        EXPECT_EQ(def->size, c.size) << c.declared;
        EXPECT_EQ(def->fixedChar, c.fixed) << c.declared;
        EXPECT_TRUE(def->required);
    }
    EXPECT_FALSE(fieldForDeclaredType("X", "", false));
    EXPECT_FALSE(fieldForDeclaredType("X", "JSON", false));
}

TEST(PacketReader, typesComeFromColumnsThenNamesThenValues) {
    testing::TempFolder folder;
    // 40000 is above 32767, the largest 16-bit value, but SQLite stores it in a SMALLINT column
    // all the same.
    Database db(testing::schemaDatabase(folder,
                                        "INSERT INTO NM_CONCE (COD_EMPR, COD_CONC, NOM_CONC, TIP_CONC) VALUES (1, 7, 'UNO', 'I');"
                                        "INSERT INTO NM_CONCE (COD_EMPR, COD_CONC, NOM_CONC, TIP_CONC) VALUES (1, 40000, 'DOS', 'D');"),
                OpenMode::ReadOnly);
    ColumnDictionary dictionary(db);
    // The row checks below count on the ORDER BY: code 7 comes first, 40000 second.
    Statement s(db,
                "SELECT * FROM (SELECT COD_CONC, UPPER(NOM_CONC) AS NOM_EMPL, COD_CONC * 1.5 AS CALC, 'abcd' AS LIT,"
                " NULL AS NADA, x'0001' AS BIN, COD_EMPR + 1 AS ENTERO FROM NM_CONCE ORDER BY COD_CONC)");
    data::DataPacket p = readPacket(s, dictionary);
    ASSERT_EQ(p.fields.size(), 7u);
    EXPECT_EQ(p.fields[0].type, FieldType::Smallint);  // through the subquery
    EXPECT_TRUE(p.fields[0].required);
    EXPECT_EQ(p.fields[1].type, FieldType::String);  // a schema column of that name
    EXPECT_EQ(p.fields[1].size, 25);
    EXPECT_EQ(p.fields[2].type, FieldType::Float);
    EXPECT_EQ(p.fields[3].type, FieldType::String);
    EXPECT_EQ(p.fields[3].size, 4);
    // A column of nulls offers no value to measure, so it gets 20, while the literal 'abcd' above
    // is sized by its four characters.
    EXPECT_EQ(p.fields[4].size, 20);
    EXPECT_EQ(p.fields[5].type, FieldType::Blob);
    EXPECT_EQ(p.fields[6].type, FieldType::Integer);
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.rows[0][0].type(), rtl::VarType::Smallint);
    // A value too large for its small integer field keeps its value.
    EXPECT_EQ(p.rows[1][0].type(), rtl::VarType::Integer);
    EXPECT_EQ(p.rows[1][0].toInt(), 40000);
    // The explicit length is needed because a plain C string would end at the leading zero byte.
    EXPECT_EQ(p.rows[0][5].toText(), std::string("\0\1", 2));
    EXPECT_TRUE(p.rows[0][4].isNull());
}

}  // namespace
}  // namespace appserver
