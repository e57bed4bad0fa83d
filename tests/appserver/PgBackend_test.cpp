/*
 * Exercises the PostgreSQL side on one database that the tests share: first the rights of the
 * reading and writing roles, then the checks and limits on client texts, then the server's own
 * statements with numbered values and nested transactions. Rows that a test commits stay for the
 * later ones, so the checks rest on the single GN_EMPRE row from the setup, which no test changes,
 * or on values that a test picks out itself.
 */
#include "appserver/PgBackend.h"

#include <gtest/gtest.h>

#include "PgTestServer.h"
#include "appserver/PgSchema.h"
#include "appserver/SqlText.h"

namespace appserver {
namespace {

using testing::PgTestServer;

// A database with the schema, made once per test program.
const DatabaseSettings& schemaOnly() {
    // The initializer runs on the first call, and the reference stays valid until the program
    // ends. If the setup throws, the next call tries it again.
    static const DatabaseSettings settings = [] {
        PgTestServer& server = PgTestServer::shared();
        DatabaseSettings s = server.newDatabase("esquema");
        PgConnection owner(server.admin("esquema"));
        createPgSchema(owner, {s.reader.user, s.writer.user});
        owner.exec("INSERT INTO GN_EMPRE (COD_EMPR, INI_EMPR, NOM_EMPR, NIT_EMPR) VALUES (1, 'UNO', 'EMPRESA UNO', 20100)");
        owner.exec("INSERT INTO GN_CLAVE VALUES ('DEMO', 'PBKDF2-SHA256', 'aa', 1, 'bb')");
        // These low limits are what the runaway texts in the client test run into: 300
        // milliseconds, 50 rows and 20000 bytes.
        owner.exec("INSERT INTO GN_PARSV VALUES ('TIEMPO_MAXIMO_MS', '300'), ('FILAS_MAXIMAS', '50'),"
                   " ('BYTES_MAXIMOS', '20000')");
        return s;
    }();
    return settings;
}

// Returns a marker that is no valid SQLSTATE when the action succeeds, so a statement wrongly let
// through shows up as a mismatch. Exceptions other than PgError pass through and fail the test.
std::string sqlStateOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const PgError& e) {
        return e.sqlState();
    }
    return "no error";
}

TEST(PgBackend, rolesReadAndWriteOnlyWhatTheyMay) {
    const DatabaseSettings& s = schemaOnly();
    PgConnection owner(PgTestServer::shared().admin("esquema"));
    EXPECT_EQ(pgSchemaVersion(owner), kSchemaVersion);

    PgConnection reader(s.reader);
    EXPECT_EQ(reader.execOnce("SELECT COUNT(*) FROM GN_EMPRE", {}).text(0, 0), "1");
    // Read-only by default, and without rights to write even in a read-write transaction.
    EXPECT_EQ(sqlStateOf([&] { reader.exec("INSERT INTO GN_EMPRE (COD_EMPR, INI_EMPR, NOM_EMPR, NIT_EMPR) VALUES (2, 'D', 'D', 1)"); }),
              kSqlStateReadOnlyTransaction);
    // BEGIN READ WRITE lifts the read-only default, so this refusal can come only from the missing
    // table privilege. That is why the expected state differs from the one above.
    EXPECT_EQ(sqlStateOf([&] {
                  reader.exec("BEGIN READ WRITE; DELETE FROM GN_EMPRE");
              }),
              kSqlStateInsufficientPrivilege);
    // The failed DELETE leaves the transaction aborted. Without this rollback the queries in the
    // loop would report the aborted transaction, not the missing privilege.
    reader.exec("ROLLBACK");
    for (const std::string& table : privateTables()) {
        SCOPED_TRACE(table);
        EXPECT_EQ(sqlStateOf([&] { reader.exec("SELECT * FROM " + table); }), kSqlStateInsufficientPrivilege);
    }

    PgSqlConnection writer{std::make_shared<PgPool>(s.writer)};
    SqlRows session = writer.query(
        "INSERT INTO GN_SESIO (COD_USUA, EST_SESI, FEC_INGR) VALUES (?1, 'A', ?2) RETURNING NUM_SESI",
        {std::string("DEMO"), 45000.5});
    ASSERT_EQ(session.rows.size(), 1u);
    // The database assigns the number and RETURNING hands it back; std::get throws if the value is
    // not held as a 64-bit integer.
    EXPECT_GT(std::get<std::int64_t>(session.rows[0][0]), 0);
    // The writing role could insert a session just now, but it may neither change that row nor
    // touch the company and user tables.
    EXPECT_EQ(sqlStateOf([&] { writer.query("DELETE FROM GN_EMPRE"); }), kSqlStateInsufficientPrivilege);
    EXPECT_EQ(sqlStateOf([&] { writer.query("UPDATE GN_SESIO SET EST_SESI = 'X'"); }), kSqlStateInsufficientPrivilege);
    EXPECT_EQ(sqlStateOf([&] { writer.query("INSERT INTO GN_USUAR (COD_USUA, NOM_USUA, TIP_USUA) VALUES ('X', 'X', 'C')"); }),
              kSqlStateInsufficientPrivilege);
}

TEST(PgBackend, clientTextsStayReadOnlyAndWithinTheirLimits) {
    const DatabaseSettings& s = schemaOnly();
    PgProviderConnection db{std::make_shared<PgPool>(s.reader), std::make_shared<PgPool>(s.writer)};
    EXPECT_EQ(db.limits().time.count(), 300);
    using Kind = QueryError::Kind;
    struct Case {
        const char* text;
        Kind kind;
    };
    // The texts without an end condition or with large results each meet a different limit. The
    // endless COUNT would return a single row, so only time stops it. The 100000 numbers pass 50
    // rows. The doubling text has just 20 rows, but their lengths 1, 2, 4 and so on add up to
    // 32767 at the fifteenth, beyond 20000 bytes; this too is reported as RowLimit.
    const Case cases[] = {
        {"SELECT * FROM GN_CLAVE", Kind::PrivateTable},
        {"SELECT COD_USUA FROM GN_SESIO", Kind::PrivateTable},
        {"SELECT * FROM GN_UEMPR", Kind::PrivateTable},
        {"WITH d AS (DELETE FROM GN_EMPRE RETURNING *) SELECT * FROM d", Kind::NotReadOnly},
        {"SELECT * FROM GN_EMPRE FOR UPDATE", Kind::NotReadOnly},
        {"SELECT pg_sleep(5)", Kind::DeniedFunction},
        {"SELECT pg_catalog.pg_terminate_backend(1)", Kind::DeniedFunction},
        {"SELECT set_config('statement_timeout', '0', true)", Kind::DeniedFunction},
        {"WITH RECURSIVE r AS (SELECT 1 AS n UNION ALL SELECT n + 1 FROM r) SELECT COUNT(*) FROM r", Kind::TimeLimit},
        {"WITH RECURSIVE r AS (SELECT 1 AS n UNION ALL SELECT n + 1 FROM r WHERE n < 100000) SELECT n FROM r",
         Kind::RowLimit},
        {"WITH RECURSIVE r AS (SELECT CAST('x' AS TEXT) AS s, 1 AS n UNION ALL SELECT s || s, n + 1 FROM r"
         " WHERE n < 20) SELECT s FROM r",
         Kind::RowLimit},
        {"SELECT E'\\'' FROM GN_EMPRE", Kind::Invalid},
        {"SELECT FROM WHERE", Kind::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            db.clientText(c.text, {});
            ADD_FAILURE() << "accepted";
        } catch (const QueryError& e) {
            // The kinds are compared as integers so that a failure prints readable numbers.
            EXPECT_EQ(static_cast<int>(e.kind()), static_cast<int>(c.kind)) << e.message();
        }
        // The connection answers the next request.
        data::DataPacket next =
            db.clientText("SELECT COD_EMPR, NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR = ?1", {std::int64_t{1}});
        ASSERT_EQ(next.rows.size(), 1u);
        EXPECT_EQ(next.fields[0].name, "COD_EMPR");
        EXPECT_EQ(next.fields[0].type, data::FieldType::Smallint);
        EXPECT_TRUE(next.fields[0].required);
        EXPECT_EQ(next.fields[1].size, 80);
        EXPECT_TRUE(next.fields[1].fixedChar);
        EXPECT_EQ(next.rows[0][1].toText(), "EMPRESA UNO");
    }
}

TEST(PgBackend, serverStatementsTakeNumberedValues) {
    // Only placeholders in the statement proper are rewritten. Those in a string, a quoted name or
    // a comment stay, and the comment ends at the newline, so ?12 after it is converted. All
    // digits belong to the number: ?12 becomes $12.
    EXPECT_EQ(dollarParameters("SELECT ?1, '?2', \"?3\" -- ?4\n, ?12 FROM T WHERE A = ?100"),
              "SELECT $1, '?2', \"?3\" -- ?4\n, $12 FROM T WHERE A = $100");
    const DatabaseSettings& s = schemaOnly();
    PgSqlConnection db{std::make_shared<PgPool>(s.writer)};
    // A null that the statement compares takes the column's type; a text compares with a number.
    SqlRows rows = db.query("SELECT COD_EMPR FROM GN_EMPRE WHERE COALESCE(?1, COD_EMPR) = COD_EMPR AND NIT_EMPR = ?2",
                            {SqlValue{}, std::string("20100")});
    // With a null first value, COALESCE falls back to COD_EMPR and the comparison holds for the
    // row, so only the NIT_EMPR condition selects.
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(rows.rows[0][0]), 1);
    SqlTransaction outer(db);
    {
        // The inner transaction is destroyed without a commit at the closing brace, while the
        // outer one is still open, so only its own insert is undone.
        SqlTransaction inner(db);
        db.query("INSERT INTO GN_SESIO (EST_SESI, FEC_INGR) VALUES ('X', 1)");
    }  // rolled back to its savepoint
    outer.commit();
    // The outer commit went through, yet the row is gone.
    EXPECT_TRUE(db.query("SELECT 1 FROM GN_SESIO WHERE EST_SESI = 'X'").empty());
}

}  // namespace
}  // namespace appserver
