/*
 * Runs the SQLite wrapper against real files, each test in a temporary folder of its own. Writes
 * go in through exec or a stepped statement, and a further statement reads the result back.
 * Failures are compared by the exact text of the exception, so a change of wording breaks these
 * tests.
 */
#include "appserver/Database.h"

#include <gtest/gtest.h>

#include "appserver/TestDatabase.h"
#include "rtl/Exceptions.h"

namespace appserver {
namespace {

TEST(Database, statementsKeepTheirTailAndTransactionsNest) {
    testing::TempFolder folder;
    Database db(folder / "t.db", OpenMode::Create);
    db.exec("CREATE TABLE T (A INTEGER)");
    // Only the first statement is prepared; the DELETE stays unread in the tail, so stepping
    // `moved` inserts a row and removes none.
    Statement first(db, "INSERT INTO T VALUES (1); DELETE FROM T");
    Statement moved = std::move(first);
    EXPECT_EQ(moved.tail(), " DELETE FROM T");
    {
        Transaction outer(db);
        moved.step();
        {
            Transaction inner(db);
            db.exec("INSERT INTO T VALUES (2)");
        }  // not committed: only the inner insert goes
        outer.commit();
    }
    // Row 1 was inserted under the outer transaction and row 2 under the undone inner one, which
    // leaves one row with the sum 1.
    Statement count(db, "SELECT COUNT(*), SUM(A) FROM T");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.integer(0), 1);
    EXPECT_EQ(count.integer(1), 1);
}

TEST(Database, readOnlyConnectionsCannotWriteAndMissingFilesAreNamed) {
    testing::TempFolder folder;
    { Database db(folder / "t.db", OpenMode::Create); db.exec("CREATE TABLE T (A INTEGER)"); }
    Database readOnly(folder / "t.db", OpenMode::ReadOnly);
    try {
        readOnly.exec("INSERT INTO T VALUES (1)");
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "attempt to write a readonly database");
    }
    try {
        Database missing(folder / "no.db", OpenMode::ReadOnly);
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "No se pudo abrir la base de datos " + (folder / "no.db").string() +
                                   ": unable to open database file");
    }
}

}  // namespace
}  // namespace appserver
