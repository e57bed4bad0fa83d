/*
 * Checks that a query's command text and its list of SQL lines are two views of one text, and that
 * a request sends the text as the handlers left it. Text given to setCommandText is split into
 * lines, changes made through sql() show in commandText(), and reading closes each line with CR
 * LF. The last test opens a dataset on a fake server and reads the text from the request that
 * server kept.
 */
#include "data/SClientDataSet.h"

#include <gtest/gtest.h>

#include "FakeServer_support.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace {

TEST(SClientDataSet, commandTextAndSqlLinesAreOneText) {
    struct Case {
        std::string commandText;
        std::vector<std::string> lines;
    };
    // CR LF, a lone LF and a lone CR each end one line, and a break at the very end adds no empty
    // line after it. So "\r\n" is one empty line, while "" is no line at all.
    const Case cases[] = {
        {"SELECT *\r\nFROM NM_PARCO\r\n", {"SELECT *", "FROM NM_PARCO"}},
        {"SELECT *\nFROM NM_PARCO", {"SELECT *", "FROM NM_PARCO"}},
        {"SELECT *\rFROM NM_PARCO\r", {"SELECT *", "FROM NM_PARCO"}},
        {"A\r\n\r\nB", {"A", "", "B"}},
        {"\r\n", {""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        data::SClientDataSet qry;
        qry.setCommandText(c.commandText);
        EXPECT_EQ(qry.sql().lines(), c.lines) << c.commandText;
        std::string readBack;
        // The last line is closed too, so a text set without a final break reads back with one.
        for (const auto& line : c.lines) readBack += line + "\r\n";
        EXPECT_EQ(qry.commandText(), readBack);
    }
}

TEST(SClientDataSet, addedLinesAndAppendedClausesStartLinesOfTheirOwn) {
    data::SClientDataSet qry;
    qry.setCommandText("SELECT A.COD_CONC\r\nFROM NM_PRENO A");
    qry.sql().add("AND TIP_NOMI IN ('N')");
    EXPECT_EQ(qry.commandText(), "SELECT A.COD_CONC\r\nFROM NM_PRENO A\r\nAND TIP_NOMI IN ('N')\r\n");

    // Cutting at a clause and appending another one directly, as the module's clause
    // routines do: each clause still arrives on a line of its own.
    std::string text = rtl::upperCase(qry.commandText());
    // No separator is needed here, because commandText() already ends in CR LF.
    qry.setCommandText(text + "GROUP BY A.COD_CONC");
    qry.setCommandText(qry.commandText() + "ORDER BY A.COD_CONC");
    EXPECT_EQ(qry.sql().count(), 5);
    EXPECT_EQ(qry.sql()[3], "GROUP BY A.COD_CONC");
    EXPECT_EQ(qry.commandText(),
              "SELECT A.COD_CONC\r\nFROM NM_PRENO A\r\nAND TIP_NOMI IN ('N')\r\nGROUP BY A.COD_CONC\r\n"
              "ORDER BY A.COD_CONC\r\n");

    qry.sql().set(1, rtl::replaceAllIgnoreCase(qry.sql()[1], "nm_preno", "NM_ACUMU"));
    EXPECT_EQ(qry.sql()[1], "FROM NM_ACUMU A");
    // Five lines have the indexes 0 to 4, so 5 is the first one refused.
    try {
        (void)qry.sql()[5];
        ADD_FAILURE();
    } catch (const rtl::EListError& e) {
        EXPECT_EQ(e.message(), "List index out of bounds (5)");
    }
}

TEST(SClientDataSet, theRequestCarriesTheTextAsBeforeOpenLeftIt) {
    ui::Component root;
    auto& connection = root.add<datatest::FakeConnection>("DCOMCnction");
    auto& qry = root.add<data::SClientDataSet>("QryNmContr");
    qry.setRemoteServer(&connection);
    qry.setProviderName("DtsPNmContr");
    qry.setCommandText("SELECT A.COD_EMPL\r\nFROM NM_CONTR A\r\n");
    // The clause starts with a blank, which is kept, and it becomes a third line because the text
    // read back ends in a break.
    qry.beforeOpen = [&](data::TDataSet&) { qry.setCommandText(qry.commandText() + " ORDER BY A.COD_EMPL"); };
    connection.server->setProvider("DtsPNmContr", data::DataPacket{});
    qry.open();
    EXPECT_EQ(connection.server->lastRequest().commandText,
              "SELECT A.COD_EMPL\r\nFROM NM_CONTR A\r\n ORDER BY A.COD_EMPL\r\n");
    EXPECT_EQ(qry.company(), 0);
    EXPECT_FALSE(qry.sAuditFields());
}

}  // namespace
