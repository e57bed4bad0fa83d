/*
 * Builds the two query texts by editing the client's constants, and picks one contract of the demo
 * database to run them for. The builders only join and replace strings, so the lists and the order
 * clause must arrive as finished SQL, quotes included. The colon-named parameters stay in the text
 * for the caller to bind. busiestContract opens its own read-only connection for the call.
 */
#include "ClientTexts.h"

#include <gtest/gtest.h>

#include "appserver/Database.h"
#include "appserver/TestDatabase.h"
#include "rtl/Text.h"

namespace appserver::testing {

std::string employeeQuery(std::string_view table, std::string_view payForms, std::string_view types,
                          int company, std::string_view order) {
    // The constant names NM_ACUMU once, in the FROM clause with alias B, so the swap leaves the
    // column references as they are.
    std::string text = rtl::replaceAllIgnoreCase(kEmployees, "NM_ACUMU", table);
    text += "AND FOR_PAGO IN (" + std::string(payForms) + ")\r\n";
    text += "AND TIP_NOMI IN (" + std::string(types) + ")\r\n";
    text += "AND A.COD_EMPR = " + std::to_string(company) + "\r\n";
    return text + " " + std::string(order);
}

std::string conceptQuery(std::string_view table, std::string_view types) {
    std::string text = kConcepts + "AND TIP_NOMI IN (" + std::string(types) + ")\r\n";
    text = rtl::replaceAllIgnoreCase(text, "NM_PRENO", table);
    // The table name and the type list are already in the text here, so they are upper-cased with
    // it.
    text = rtl::upperCase(text) + "GROUP BY A.COD_CONC, B.NOM_CONC, B.TIP_CONC" + "\r\n";
    return rtl::upperCase(text) + "ORDER BY B.TIP_CONC, A.COD_CONC, B.NOM_CONC" + "\r\n";
}

// The contract of company 1 with the most movement rows in the period.
Contract busiestContract() {
    Database db(demoDatabase(), OpenMode::ReadOnly);
    // Equal counts are settled by the lower employee code. A position without a level gives an
    // empty text instead of null.
    Statement s(db,
                "SELECT A.COD_EMPR, A.COD_EMPL, A.NRO_CONT, A.COD_CARG, IFNULL(G.COD_NIVE, ''), A.RMT_NIVE,"
                " A.COD_CCOS, A.COD_CENP, (SELECT MAX(PAI_EXTR) FROM BI_EMPLE)"
                " FROM NM_CONTR A JOIN BI_CARGO G ON G.COD_EMPR = A.COD_EMPR AND G.COD_CARG = A.COD_CARG"
                " WHERE A.COD_EMPR = 1 ORDER BY (SELECT COUNT(*) FROM NM_ACUMU B WHERE B.COD_EMPR = A.COD_EMPR"
                " AND B.COD_EMPL = A.COD_EMPL AND B.NRO_CONT = A.NRO_CONT) DESC, A.COD_EMPL LIMIT 1");
    // The step must come before the column reads below. It is an EXPECT because a fatal assertion
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(s.step());
    return {static_cast<int>(s.integer(0)), s.real(1), s.text(2), s.text(3), s.text(4),
            static_cast<int>(s.integer(5)), static_cast<int>(s.integer(6)), static_cast<int>(s.integer(7)),
            static_cast<int>(s.integer(8))};
}

rtl::Variant periodStart() { return date(2024, 10, 1); }
rtl::Variant periodEnd() { return date(2024, 12, 31); }

}  // namespace appserver::testing
