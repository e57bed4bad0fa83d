/*
 * Checks the tables and columns that schemaDatabase lays down, read back through Statement and
 * ColumnDictionary. Both tests build a database that holds the schema and no extra rows in a
 * folder of their own, then open it read-only. The folder is declared before the connection, so
 * the file is closed before the folder is removed.
 */
#include "appserver/Schema.h"

#include <gtest/gtest.h>

#include "appserver/TestDatabase.h"

namespace appserver {
namespace {

TEST(Schema, createsTheVersionedSchema) {
    testing::TempFolder folder;
    Database db(testing::schemaDatabase(folder, ""), OpenMode::ReadOnly);
    EXPECT_EQ(schemaVersion(db), kSchemaVersion);
    ColumnDictionary columns(db);
    for (const char* table : {"NM_ACUMU", "NM_PRENO"}) {
        Statement count(db, std::string("SELECT COUNT(*) FROM pragma_table_info('") + table + "')");
        count.step();
        EXPECT_EQ(count.integer(0), 82) << table;
    }
    // Asked in lower case here and in upper case below, so the lookup has to ignore case.
    ASSERT_TRUE(columns.find("nm_contr", "fec_deja"));
    EXPECT_EQ(columns.find("NM_CONTR", "FEC_DEJA")->declaredType, "DATETIME");
    EXPECT_TRUE(columns.find("NM_ACUMU", "COD_EMPR")->notNull);
    EXPECT_EQ(columns.findByName("NOM_EMPL")->table, "BI_EMPLE");
}

// The added lines and the concept sums name their columns unqualified, so each must belong to
// one table of its join only.
TEST(Schema, unqualifiedNamesOfTheClientTextsBelongToOneTableOfEachJoin) {
    testing::TempFolder folder;
    Database db(testing::schemaDatabase(folder, ""), OpenMode::ReadOnly);
    ColumnDictionary columns(db);
    struct Join {
        std::vector<const char*> tables;
        std::vector<const char*> names;
    };
    const Join joins[] = {
        {{"NM_CONTR", "NM_ACUMU", "BI_EMPLE"}, {"FOR_PAGO", "TIP_NOMI"}},
        {{"NM_CONTR", "NM_PRENO", "BI_EMPLE"}, {"FOR_PAGO", "TIP_NOMI"}},
        {{"NM_PRENO", "NM_CONCE"}, {"VAL_ACUM", "CAN_ACUM", "VAL_TOTA", "TIP_NOMI"}},
        {{"NM_ACUMU", "NM_CONCE"}, {"VAL_ACUM", "CAN_ACUM", "VAL_TOTA", "TIP_NOMI"}},
    };
    for (const Join& join : joins)
        for (const char* name : join.names) {
            int owners = 0;
            // No owner would mean an unknown column, and two an ambiguous name that SQLite refuses
            // to prepare.
            for (const char* table : join.tables) owners += columns.find(table, name) ? 1 : 0;
            EXPECT_EQ(owners, 1) << name << " in " << join.tables[0] << " join";
        }
}

}  // namespace
}  // namespace appserver
