/*
 * Runs the SQL text scanner on strings alone, with no database behind it. Each test passes a
 * statement in and compares what comes out: the renumbered text with its parameter names, the
 * first keyword, the called functions, or the trailing order. The tests share no state, so they
 * can run in any order. The table-driven ones print the statement that failed.
 */
#include "appserver/SqlText.h"

#include <gtest/gtest.h>

namespace appserver::sql {
namespace {

TEST(SqlText, parametersAreNumberedByAppearanceAndRepeatsCountTwice) {
    // FEC_INIC occurs twice and gets both ?2 and ?4, so names[i] belongs to ?(i+1) and a caller
    // supplies five values for three distinct names. The line breaks and spacing must come through
    // unchanged.
    NumberedText n = numberParameters(
        "SELECT * FROM NM_DIASN \r\nWHERE COD_EMPR = :COD_EMPR \r\n"
        "  AND (FEC_DESD BETWEEN :FEC_INIC AND :FEC_FINA\r\n       OR \r\n"
        "       FEC_HAST BETWEEN :FEC_INIC AND :FEC_FINA)\r\n");
    EXPECT_EQ(n.names, (std::vector<std::string>{"COD_EMPR", "FEC_INIC", "FEC_FINA", "FEC_INIC", "FEC_FINA"}));
    EXPECT_EQ(n.text,
              "SELECT * FROM NM_DIASN \r\nWHERE COD_EMPR = ?1 \r\n"
              "  AND (FEC_DESD BETWEEN ?2 AND ?3\r\n       OR \r\n"
              "       FEC_HAST BETWEEN ?4 AND ?5)\r\n");
    EXPECT_FALSE(n.otherPlaceholders);
}

TEST(SqlText, literalsAndCommentsKeepTheirColons) {
    // The colons sit in a string, a quoted identifier, a line comment and a block comment. The \n
    // after :C ends the line comment; without it :E would be commented out too.
    NumberedText n = numberParameters("SELECT ':A', \":B\" -- :C\n /* :D */ FROM T WHERE X = :E");
    EXPECT_EQ(n.names, std::vector<std::string>{"E"});
    EXPECT_EQ(n.text, "SELECT ':A', \":B\" -- :C\n /* :D */ FROM T WHERE X = ?1");
    EXPECT_TRUE(numberParameters("SELECT ?").otherPlaceholders);
    EXPECT_TRUE(numberParameters("SELECT @X").otherPlaceholders);
    EXPECT_FALSE(numberParameters("SELECT '?'").otherPlaceholders);
}

TEST(SqlText, statementsAndKeywords) {
    struct Case {
        const char* text;
        // Expected in upper case even for "select"; empty when the text opens with something other
        // than a word, as "(SELECT 1)" does.
        const char* keyword;
        // True only when something other than blanks, comments and semicolons follows the first
        // semicolon: "; ;  -- done" gives false, "; DELETE FROM X" gives true.
        bool second;
    };
    const Case cases[] = {
        {"SELECT 1", "SELECT", false},
        {"  -- note\n select 1;", "SELECT", false},
        {"SELECT 1; ;  -- done", "SELECT", false},
        {"SELECT 1; DELETE FROM X", "SELECT", true},
        {"SELECT ';DELETE'", "SELECT", false},
        {"/* x */ WITH a AS (SELECT 1) SELECT * FROM a", "WITH", false},
        {"DELETE FROM NM_CONTR", "DELETE", false},
        {"(SELECT 1)", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstKeyword(c.text), c.keyword) << c.text;
        EXPECT_EQ(hasSecondStatement(c.text), c.second) << c.text;
    }
    EXPECT_TRUE(isBlank(" ; -- x\n /* y */ "));
    EXPECT_FALSE(isBlank("; x"));
}

TEST(SqlText, calledFunctionsAreTheNamesBeforeParentheses) {
    struct Case {
        const char* text;
        // In order of appearance with repeats kept, without schema prefix or quotes. Words such as
        // IN, EXISTS, CAST and VARCHAR are left out although a parenthesis follows them.
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"SELECT SUM(VAL_ACUM) VAL_ACUM, AVG (VAL_TOTA), RTRIM(C.NOM_EMPL) FROM T", {"SUM", "AVG", "RTRIM"}},
        {"SELECT (CASE WHEN A IN ('x(') THEN 1 END) FROM T WHERE EXISTS (SELECT 1) AND (B = 1)", {}},
        {"SELECT CAST(X AS VARCHAR(10)), COUNT(*) FROM (SELECT 1) Q JOIN R USING (K)", {"COUNT"}},
        {"SELECT pg_catalog.pg_sleep(1), \"pg_sleep\"(1) /* f( */ -- g(\n FROM generate_series(1, 2)",
         {"pg_sleep", "pg_sleep", "generate_series"}},
        // A common table's column list reads as a call: refused rather than missed.
        {"WITH w (a) AS (SELECT 1) SELECT a FROM w", {"w"}},
    };
    for (const Case& c : cases) EXPECT_EQ(calledFunctions(c.text), c.calls) << c.text;
}

TEST(SqlText, trailingOrderByOfColumnNames) {
    auto order = splitTrailingOrderBy("SELECT A.X FROM T A\r\nAND 1=1\r\n order by cod_empl,nro_cont DESC;");
    ASSERT_TRUE(order);
    // The line break before "order by" and the final semicolon belong to neither the body nor the
    // terms.
    EXPECT_EQ(order->body, "SELECT A.X FROM T A\r\nAND 1=1");
    ASSERT_EQ(order->terms.size(), 2u);
    EXPECT_EQ(order->terms[0].name, "cod_empl");
    EXPECT_EQ(order->terms[0].qualifier, "");
    EXPECT_EQ(order->terms[1].name, "nro_cont");
    EXPECT_EQ(order->terms[1].direction, "DESC");

    auto qualified = splitTrailingOrderBy("SELECT 1 FROM T A ORDER BY A.COD_EMPL, \"A\".\"NRO CONT\"\r\n");
    ASSERT_TRUE(qualified);
    EXPECT_EQ(qualified->terms[1].qualifier, "A");
    EXPECT_EQ(qualified->terms[1].name, "NRO CONT");

    // Only a top-level clause of plain names counts.
    for (const char* text : {"SELECT ROW_NUMBER() OVER (ORDER BY X) FROM T", "SELECT X FROM T ORDER BY 1",
                             "SELECT X FROM T ORDER BY X LIMIT 5", "SELECT X FROM T ORDER BY UPPER(X)",
                             "SELECT X FROM T"})
        EXPECT_FALSE(splitTrailingOrderBy(text)) << text;
}

}  // namespace
}  // namespace appserver::sql
