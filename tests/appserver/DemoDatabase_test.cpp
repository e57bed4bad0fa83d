/*
 * Writes small payroll databases into temporary folders and checks them with SQL counts and
 * digests. One group of tests looks at the content: what the seed decides, what is random, and
 * which cases must be there for the payroll slip. The other looks at refusals, both of the
 * function writeDemoDatabase and of the command-line program built on it. Most expectations rest
 * on the options that small() sets, such as 8 employees and 2 hash iterations, so a change there
 * moves the expected numbers too.
 */
#include "appserver/DemoDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "appserver/PasswordHash.h"
#include "appserver/TestDatabase.h"
#include "rtl/Exceptions.h"

namespace appserver {
namespace {

// Few employees, few months and two hash iterations keep the repeated writing quick. Tests change
// single fields of the result when they need another size or a bad value.
DemoOptions small(std::uint64_t seed) {
    DemoOptions options;
    options.employees = 8;
    options.months = 2;
    options.seed = seed;
    options.password = "otra-clave";
    options.hashIterations = 2;
    return options;
}

// Every table's rows in rowid order, but the passwords' salts and hashes.
std::string payrollDigest(const std::filesystem::path& file) {
    Database db(file, OpenMode::ReadOnly);
    std::string content;
    // The tables are read in name order, so the digest does not depend on the order in which they
    // were created. GN_CLAVE is left out because its random values would make two files with one
    // seed differ.
    Statement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> 'GN_CLAVE' ORDER BY name");
    while (tables.step()) {
        Statement rows(db, "SELECT * FROM " + tables.text(0) + " ORDER BY rowid");
        // The bar after each value keeps column limits in the digest: the values ab and c give
        // "ab|c|", while a and bc give "a|bc|".
        while (rows.step())
            for (int i = 0; i < rows.columnCount(); ++i) content += rows.text(i) + "|";
        // The line end closes a table even when it has no rows, so a row that moved to the next
        // table would change the digest.
        content += "\n";
    }
    return toHex(sha256(content));
}

// Returns one flat list with two entries per user, the salt and then the hash, so that a single
// search for duplicates covers both.
std::vector<std::string> saltsAndHashes(const std::filesystem::path& file) {
    Database db(file, OpenMode::ReadOnly);
    Statement read(db, "SELECT SAL_CLAV, HAS_CLAV FROM GN_CLAVE ORDER BY COD_USUA");
    std::vector<std::string> out;
    while (read.step()) {
        out.push_back(read.text(0));
        out.push_back(read.text(1));
    }
    return out;
}

// The same seed gives the same payroll; salts come from the system's random source, so no
// two users and no two files share a salt or a hash, even with one password.
TEST(DemoDatabase, sameSeedGivesTheSamePayrollAndFreshSalts) {
    testing::TempFolder folder;
    writeDemoDatabase(folder / "a.db", small(3));
    writeDemoDatabase(folder / "b.db", small(3));
    writeDemoDatabase(folder / "c.db", small(4));
    EXPECT_EQ(payrollDigest(folder / "a.db"), payrollDigest(folder / "b.db"));
    // Without this check the equality above would also hold for a generator that ignored its seed.
    EXPECT_NE(payrollDigest(folder / "a.db"), payrollDigest(folder / "c.db"));

    std::vector<std::string> all = saltsAndHashes(folder / "a.db");
    const std::vector<std::string> other = saltsAndHashes(folder / "b.db");
    // Five users with a salt and a hash each make ten values. With an empty list the search for
    // duplicates below would pass without proving anything.
    ASSERT_EQ(all.size(), 10u);
    all.insert(all.end(), other.begin(), other.end());
    std::sort(all.begin(), all.end());
    // Sorting has put equal values side by side, and std::unique returns the old end only when it
    // found no such pair among the twenty values of both files.
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    // The iteration count from the options must reach the row of each of the five users and also
    // the server parameter checked next.
    EXPECT_EQ(testing::count(folder / "a.db", "SELECT COUNT(*) FROM GN_CLAVE WHERE ITE_CLAV = 2"), 5);
    EXPECT_EQ(testing::count(folder / "a.db", "SELECT COUNT(*) FROM GN_PARSV"
                                              " WHERE NOM_PARA = 'ITERACIONES_CLAVE' AND VAL_PARA = '2'"),
              1);
}

TEST(DemoDatabase, holdsEveryPayrollTypePayFormAndCatalogue) {
    const auto& file = testing::demoDatabase();
    // The IN list limits the count to these eight letters, so 8 means that each one occurs. A
    // further type in the table would not disturb the result.
    for (const char* table : {"NM_ACUMU", "NM_PRENO"})
        EXPECT_EQ(testing::count(file, std::string("SELECT COUNT(DISTINCT TIP_NOMI) FROM ") + table +
                                           " WHERE TIP_NOMI IN ('N', 'E', 'A', 'C', 'P', 'X', 'V', 'D')"),
                  8)
            << table;
    EXPECT_GT(testing::count(file, "SELECT COUNT(*) FROM NM_PRENO"), testing::count(file, "SELECT COUNT(*) FROM NM_ACUMU"));
    for (const char* form : {"G", "C", "A"})
        EXPECT_GT(testing::count(file, std::string("SELECT COUNT(*) FROM NM_CONTR WHERE FOR_PAGO = '") + form + "'"), 0) << form;
    // Each query yields a single number. A plain COUNT(*) must match exactly, while COUNT(*) > 0
    // yields 1 or 0, for rows whose number may vary with the generator. Where 2 is expected of a
    // table with a company code, the demo data has two companies.
    const std::pair<const char*, long long> checks[] = {
        {"SELECT COUNT(*) FROM GN_EMPRE", 2},
        {"SELECT COUNT(*) FROM NM_PARCO P JOIN NM_CONCE C ON C.COD_EMPR = P.COD_EMPR AND C.COD_CONC = P.COD_SUEL"
         " WHERE C.NOM_CONC = 'SUELDO BASICO'", 2},
        {"SELECT COUNT(*) FROM NM_PARCO P JOIN NM_CONCE C ON C.COD_EMPR = P.COD_EMPR AND C.COD_CONC = P.COD_VACT"
         " WHERE C.NOM_CONC = 'VACACIONES'", 2},
        {"SELECT COUNT(*) > 0 FROM NM_DIASN D JOIN NM_PARCO P ON P.COD_EMPR = D.COD_EMPR AND P.COD_VACT = D.COD_CONC", 1},
        {"SELECT COUNT(DISTINCT TIP_ENTI) FROM NM_ENTID WHERE TIP_ENTI IN ('BAN', 'AFP', 'COR') AND COD_SUCU = 0", 3},
        {"SELECT COUNT(*) > 0 FROM NM_ENTID WHERE COD_SUCU <> 0", 1},
        {"SELECT COUNT(*) FROM NM_PAINC WHERE TIP_INCA = 'LMA'", 2},
        {"SELECT COUNT(*) > 0 FROM NM_BEPRO WHERE NOM_PROV = 'ESSALUD' AND POR_PROV = 9", 1},
        {"SELECT COUNT(*) > 0 FROM NM_PROPA WHERE IND_PROV = 'A'", 1},
        {"SELECT COUNT(*) > 0 FROM NM_HCUEN H JOIN NM_ENTID E ON E.COD_EMPR = H.COD_EMPR AND E.COD_ENTI = H.COD_ENTI"
         " AND E.COD_SUCU = H.COD_SUCU WHERE E.TIP_ENTI = 'AFP' AND E.RIF_ENTI = 'PR'", 1},
        {"SELECT COUNT(*) > 0 FROM NM_ACUMU WHERE COD_CONC = 8", 1},
        {"SELECT COUNT(*) > 0 FROM BI_EMPLE WHERE NAC_IONA = 'E' AND PAI_EXTR IS NOT NULL", 1},
        {"SELECT COUNT(*) FROM GN_USUAR WHERE COD_USUA IN ('DEMO', 'AUDITOR', 'BLOQUEADO', 'SINEMPRESA')", 4},
        {"SELECT COUNT(*) FROM GN_DERPR WHERE COD_USUA = 'DEMO' AND COD_PROG = 'KNmTavix' AND IND_ACCE = 'S'", 1},
    };
    for (const auto& [sql, expected] : checks) EXPECT_EQ(testing::count(file, sql), expected) << sql;
}

// Every path of the slip has data in each company, whatever the seed, even with few
// employees and a single month.
TEST(DemoDatabase, everyCompanyHasEachCaseOfTheSlip) {
    testing::TempFolder folder;
    // Four seeds and two lengths give eight files, and each is checked for both companies.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u})
        for (int months : {1, 3}) {
            DemoOptions options = small(seed);
            options.employees = 12;
            options.months = months;
            const auto file = folder / ("demo" + std::to_string(seed) + "-" + std::to_string(months) + ".db");
            const DemoSummary summary = writeDemoDatabase(file, options);
            // The days go into the SQL as whole numbers, the form in which the date columns are
            // compared below.
            const std::string first = std::to_string(static_cast<long long>(summary.firstDay));
            const std::string last = std::to_string(static_cast<long long>(summary.lastDay));
            // Gives the SQL that turns a day number into year and month. SQLite's date() reads a
            // number as a Julian day, and the sum moves day 0 to 1899-12-30. Day 45566 thus
            // becomes 2024-10-01, of which the first seven characters, 2024-10, are kept.
            auto month = [](const char* column) {
                return std::string("substr(date(") + column + " + 2415018.5), 1, 7)";
            };
            for (int company : {1, 2}) {
                const std::string e = std::to_string(company);
                // The common part of both vacation cases asks only that the vacation starts within
                // the period. Each case then adds its own condition on the end.
                const std::string vacations = "SELECT COUNT(*) FROM NM_DIASN D JOIN NM_PARCO P ON P.COD_EMPR = D.COD_EMPR"
                                              " AND P.COD_VACT = D.COD_CONC WHERE D.COD_EMPR = " + e +
                                              " AND D.FEC_DESD BETWEEN " + first + " AND " + last;
                // The vacation across a month's end has no upper limit on its last day: in a file
                // of one month it can only end after the period. The one inside a month must also
                // end within the period.
                const std::pair<const char*, std::string> cases[] = {
                    {"foreign employee",
                     "SELECT COUNT(*) FROM BI_EMPLE WHERE COD_EMPR = " + e + " AND NAC_IONA = 'E' AND PAI_EXTR IS NOT NULL"},
                    {"vacation inside a month",
                     vacations + " AND D.FEC_HAST <= " + last + " AND " + month("D.FEC_DESD") + " = " + month("D.FEC_HAST")},
                    {"vacation across a month's end", vacations + " AND " + month("D.FEC_DESD") + " <> " + month("D.FEC_HAST")},
                    {"subsidy", "SELECT COUNT(*) FROM NM_ACUMU WHERE COD_EMPR = " + e +
                                    " AND COD_CONC IN (SELECT CON_SUEL FROM NM_PAINC WHERE COD_EMPR = " + e +
                                    " AND TIP_INCA <> 'LMA')"},
                    {"maternity leave", "SELECT COUNT(*) FROM NM_ACUMU WHERE COD_EMPR = " + e +
                                            " AND COD_CONC IN (SELECT COD_CONC FROM NM_PAINC WHERE COD_EMPR = " + e +
                                            " AND TIP_INCA = 'LMA')"},
                    {"second contract", "SELECT COUNT(*) FROM (SELECT COD_EMPL FROM NM_CONTR WHERE COD_EMPR = " + e +
                                            " GROUP BY COD_EMPL HAVING COUNT(*) > 1)"},
                    {"account change", "SELECT COUNT(*) FROM NM_HCUEN WHERE COD_EMPR = " + e + " AND FEC_FINA BETWEEN " +
                                           first + " AND " + last},
                };
                // The message names the case, company, seed and length, since the same line runs
                // for all the files.
                for (const auto& [what, sql] : cases)
                    EXPECT_GT(testing::count(file, sql), 0) << what << ", company " << company << ", seed " << seed
                                                            << ", " << months << " months";
            }
        }
}

TEST(DemoDatabase, refusesToOverwriteAndChecksItsOptions) {
    testing::TempFolder folder;
    const auto file = folder / "demo.db";
    // The stream is a temporary that closes at the end of the statement, so the old content is on
    // disk before the next call looks at the file.
    std::ofstream(file) << "anterior";
    try {
        writeDemoDatabase(file, small(1));
        FAIL();
    } catch (const rtl::EFCreateError& e) {
        EXPECT_EQ(e.message(), "El archivo " + file.string() + " ya existe");
    }
    // The refused call must leave the old file byte for byte as it was, not merely report the
    // error.
    EXPECT_EQ(testing::fileDigest(file), toHex(sha256("anterior")));
    writeDemoDatabase(file, small(1), Overwrite::Yes);
    EXPECT_EQ(testing::count(file, "SELECT COUNT(*) FROM BI_EMPLE"), 8);

    struct Case {
        DemoOptions options;
        const char* message;
    };
    // Each case starts from valid options and spoils one field, so the message it gets can only
    // come from that field.
    std::vector<Case> cases(4, {small(1), ""});
    cases[0].options.employees = 0;
    cases[0].message = "El número de empleados debe estar entre 1 y 100000";
    cases[1].options.contractsPerEmployee = 4;
    cases[1].message = "El número de contratos por empleado debe estar entre 1 y 3";
    cases[2].options.months = 0;
    cases[2].message = "El número de meses debe estar entre 1 y 120";
    cases[3].options.password.clear();
    cases[3].message = "Falta la clave de los usuarios de demostración";
    for (const Case& c : cases) {
        try {
            writeDemoDatabase(folder / "otra.db", c.options);
            // Unlike FAIL, this lets the loop go on to the remaining cases.
            ADD_FAILURE() << c.message;
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // The four cases aim at the same name, so one look is enough to show that the options are
    // checked before a file is left on disk.
    EXPECT_FALSE(std::filesystem::exists(folder / "otra.db"));

    // A file that cannot be written leaves nothing behind.
    EXPECT_THROW(writeDemoDatabase(folder / "no" / "existe.db", small(1)), rtl::EFCreateError);
    // The parent folder is not created on the way to the error either.
    EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

// The program takes the password from the environment only, so that it never shows in the
// list of processes.
TEST(DemoDatabase, programReadsThePasswordFromTheEnvironmentOnly) {
    testing::TempFolder folder;
    const std::string program = NM_DEMO_PROGRAM;
    const std::string out = (folder / "demo.db").string();
    // Runs the program through the shell and returns its exit code, a blank and the first line of
    // its output. The error stream goes into the same file, so the messages of a refusal are seen
    // too.
    auto run = [&](const std::string& environment, const std::string& arguments) {
        // env first drops a password inherited from the shell that runs the tests, then applies
        // the one given here. Without that the case with no password would depend on the caller's
        // environment.
        const std::string command = "env -u NUBERO_DEMO_PASSWORD " + environment + " " + program + " --out " + out +
                                    " --employees 2 --months 1 " + arguments + " > " +
                                    (folder / "salida.txt").string() + " 2>&1";
        // std::system returns a wait status, from which WEXITSTATUS below takes the exit code.
        const int status = std::system(command.c_str());
        std::ifstream in(folder / "salida.txt");
        std::string first;
        std::getline(in, first);
        return std::to_string(WEXITSTATUS(status)) + " " + first;
    };
    EXPECT_EQ(run("", "--password secreto"), "2 nmtavix-demo-db: opción desconocida: --password");
    EXPECT_EQ(run("", ""),
              "2 nmtavix-demo-db: falta la clave de los usuarios de demostración: defina NUBERO_DEMO_PASSWORD");
    EXPECT_FALSE(std::filesystem::exists(out));
    // Only the exit code and the blank are compared, because the wording of the success line is
    // not fixed here.
    EXPECT_EQ(run("NUBERO_DEMO_PASSWORD=secreto", "").substr(0, 2), "0 ");
    // The number of users does not follow the number of employees: two employees still come with
    // five users.
    EXPECT_EQ(testing::count(out, "SELECT COUNT(*) FROM GN_CLAVE"), 5);
}

}  // namespace
}  // namespace appserver
