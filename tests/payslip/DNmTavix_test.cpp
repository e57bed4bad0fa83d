/*
 * Tests how the payslip data is built, with the module loaded against the real application server
 * on a demo database. Helper functions compose the SQL of hand-made employees, nearly all in
 * October 2019, with amounts chosen so that each total can be worked out by hand. Opening the
 * employees' query on one of them makes the data module look up the calculated fields and assemble
 * the slip into globals, which the report later reads by variable name. The tests therefore open
 * an employee first and then compare globals, calculated fields and report variables. The period
 * and the number formats must be set after the load and before that opening.
 */
#include "payslip/DNmTavix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "appserver/Database.h"
#include "appserver/DemoDatabase.h"
#include "appserver/LocalServer.h"
#include "appserver/TestDatabase.h"
#include "framework/SessionValues.h"
#include "payslip/CNmTavix.h"
#include "payslip/UNmTavix.h"
#include "rtl/DateTime.h"
#include "rtl/Text.h"
#include "ui/Automation.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/StdCtrls.h"

namespace {

using payslip::DtmNmTavix;
using payslip::FrmNmTavix;

// A date as the whole number of days that the tables store, ready to be put into an SQL text.
std::string dia(int year, int month, int day) {
    return std::to_string(static_cast<long long>(rtl::encodeDate(year, month, day)));
}

// One movement row of October 2019, of company 1 unless told, in the pre-payroll or the
// accumulated table.
std::string movimiento(const std::string& tabla, int empleado, const std::string& contrato, int concepto,
                       const std::string& cantidad, double valor, int centro = 2, int costo = 999,
                       int empresa = 1) {
    // One amount goes into VAL_ACUM, VAL_TOTA and VAL_REAL alike. The quantity is a text so that a
    // caller can pass NULL, and the movement is dated 15 October, inside a period that runs from
    // the 1st to the 31st.
    const std::string v = std::to_string(valor);
    return "INSERT INTO " + tabla +
           " (COD_EMPR, RMT_NOMI, COD_EMPL, NRO_CONT, COD_TNOM, COD_CENP, COD_CONC, SEC_CONC, COD_ACUM,"
           " PER_ACUM, MES_ACUM, FEC_ACUM, FEC_INIC, FEC_FINA, CAN_ACUM, VAL_ACUM, VAL_TOTA, NUM_DIAR,"
           " VAL_REAL, COD_CCOS, ACT_USUA, ACT_HORA, ACT_ESTA) VALUES (" + std::to_string(empresa) + ", 1, " +
           std::to_string(empleado) + ", '" + contrato + "', 1, " + std::to_string(centro) + ", " +
           std::to_string(concepto) + ", 1, 1, 2019, 10, " + dia(2019, 10, 15) + ", " + dia(2019, 10, 1) +
           ", " + dia(2019, 10, 31) + ", " + cantidad + ", " + v + ", " + v + ", 0, " + v + ", " +
           std::to_string(costo) + ", 'DEMO', 0, 'A');\n";
}

std::string contrato(int empleado, const std::string& nro, const std::string& cargo, const std::string& nivel,
                     const std::string& formaPago, const std::string& nacionalidad, const std::string& pais,
                     int empresa = 1) {
    // Writes the contract and the person together. Position, level, pay form, nationality and
    // country go in as SQL literals, so the caller brings the quotes ("'ANA01'") or writes NULL,
    // while the contract number is quoted here. Surname and name come out as "EMPLEADO 42" and
    // "PRUEBA", which is what the notices about a slip show later.
    const std::string e = std::to_string(empleado);
    const std::string c = std::to_string(empresa);
    return "INSERT INTO NM_CONTR (COD_EMPR, COD_EMPL, NRO_CONT, IND_ACTI, COD_CARG, COD_TNOM, FOR_PAGO,"
           " RMT_NIVE) VALUES (" + c + ", " + e + ", '" + nro + "', 'A', " + cargo + ", 1, " + formaPago + ", " +
           nivel + ");\nINSERT INTO BI_EMPLE (COD_EMPR, COD_EMPL, NOM_EMPL, APE_EMPL, NAC_IONA, PAI_EXTR) VALUES (" +
           c + ", " + e + ", 'PRUEBA', 'EMPLEADO " + e + "', " + nacionalidad + ", " + pais + ");\n";
}

std::string aporte(int empleado, const std::string& nro, int proveedor, double valor) {
    // Dated on the last day of October, so it counts only while the end of the period is included.
    // The percentage printed beside it is not stored here; it belongs to the provider's row in
    // NM_BEPRO.
    return "INSERT INTO NM_PROPA (COD_EMPR, COD_EMPL, NRO_CONT, COD_PROV, FEC_LIQU, VAL_LIQU, IND_PROV) VALUES (1, " +
           std::to_string(empleado) + ", '" + nro + "', " + std::to_string(proveedor) + ", " + dia(2019, 10, 31) +
           ", " + std::to_string(valor) + ", 'A');\n";
}

std::string vacacion(int id, int empleado, const std::string& nro, const std::string& desde, const std::string& hasta) {
    // The id is the row's key. The permanent rows use 900001 to 900007, and the test that adds its
    // own starts above 910000, so it can delete them again by number without touching these.
    return "INSERT INTO NM_DIASN (COD_EMPR, RMT_DIAS, COD_EMPL, NRO_CONT, COD_CONC, FEC_DESD, FEC_HAST) VALUES (1, " +
           std::to_string(id) + ", " + std::to_string(empleado) + ", '" + nro + "', 6, " + desde + ", " + hasta + ");\n";
}

// The employees of the slip tests, all of company 1 and of October 2019, a period that the
// generated movements never reach.
std::string empleadosDePrueba() {
    std::string sql =
        "INSERT INTO NM_CONCE (COD_EMPR, COD_CONC, NOM_CONC, TIP_CONC) VALUES (1, 60, 'DESCUENTO ESPECIAL', 'E');\n"
        "INSERT INTO NM_CONCE (COD_EMPR, COD_CONC, NOM_CONC, TIP_CONC) VALUES (1, 99, 'LICENCIA DE PRUEBA', 'I');\n"
        // The maternity-leave concept sorts after every other earning, so it can be the 15th.
        "UPDATE NM_PAINC SET COD_CONC = 99 WHERE COD_EMPR = 1 AND TIP_INCA = 'LMA';\n"
        "INSERT INTO GN_PAPAI (COD_PAIS, NOM_PAIS, NAC_IONA) VALUES (999, 'PRUEBA', 'Española');\n";

    // 42: one salary and one deduction line, two contributions, three vacation periods and
    // every looked-up field.
    sql += contrato(42, "C42", "'ANA01'", "5", "'G'", "'C'", "NULL");
    // The pre-payroll gives 1500 of salary against 1750 of deductions, so the net pay is negative.
    sql += movimiento("NM_PRENO", 42, "C42", 1, "30", 1500) + movimiento("NM_PRENO", 42, "C42", 55, "NULL", 1750);
    // The accumulated table has another amount, work centre and cost centre, so a slip read from
    // the wrong table is recognised at once.
    sql += movimiento("NM_ACUMU", 42, "C42", 1, "30", 1400, 3, 100);
    sql += aporte(42, "C42", 1, 135) + aporte(42, "C42", 2, 7.95);
    // Stored out of order on purpose of the checks below: the period that starts on the 28th comes
    // before the one that starts on the 15th, so a slip that took the rows as stored would show
    // the wrong second vacation.
    sql += vacacion(900001, 42, "C42", dia(2019, 9, 25), dia(2019, 10, 5));
    sql += vacacion(900002, 42, "C42", dia(2019, 10, 28), dia(2019, 11, 3));
    sql += vacacion(900003, 42, "C42", dia(2019, 10, 15), dia(2019, 10, 16));
    sql += "INSERT INTO AC_PLANT (COD_EMPR, RMT_NIVE, COD_CARG, NUM_PLAZ, COD_EMPL, TIP_CARG) VALUES (1, 5, 'ANA01', 900, 42, 'EMP');\n"
           "INSERT INTO NM_PESUN (COD_EMPR, COD_EMPL, NRO_CONT, FEC_INIC, TIP_TTRA, DES_TTRA) VALUES (1, 42, 'C42', 0, '20', 'EMPLEADO');\n"
           "INSERT INTO NM_HCUEN (COD_EMPR, COD_EMPL, NRO_CONT, COD_ENTI, COD_SUCU, NRO_CUEN, CLA_CUEN, FEC_INIC) VALUES (1, 42, 'C42', 2, 0, '0011-0222', 'AHORROS', 0);\n"
           "INSERT INTO NM_HCUEN (COD_EMPR, COD_EMPL, NRO_CONT, COD_ENTI, COD_SUCU, NRO_CUEN, CLA_CUEN, FEC_INIC) VALUES (1, 42, 'C42', 31, 0, 'CUSPP-123', NULL, 0);\n"
           "INSERT INTO NM_HSUEL (COD_EMPR, COD_EMPL, NRO_CONT, FEC_NOVE, SUE_BASI, CON_FIJ1, CON_FIJ2, CON_FIJ3) VALUES (1, 42, 'C42', 0, 1000, 200, 50, NULL);\n";

    // 43: no position, no tree node, nothing in the pre-payroll; a public pension fund.
    sql += contrato(43, "C43", "NULL", "NULL", "'C'", "'E'", "999");
    sql += movimiento("NM_ACUMU", 43, "C43", 1, "30", 900);
    sql += "INSERT INTO NM_HCUEN (COD_EMPR, COD_EMPL, NRO_CONT, COD_ENTI, COD_SUCU, NRO_CUEN, CLA_CUEN, FEC_INIC) VALUES (1, 43, 'C43', 34, 0, 'ONP-1', NULL, 0);\n";

    // 44: fifteen earnings (the last one the maternity leave), two deductions, three
    // contributions.
    sql += contrato(44, "C44", "NULL", "NULL", "'A'", "'N'", "NULL");
    sql += movimiento("NM_ACUMU", 44, "C44", 1, "25", 100);
    // Fourteen concepts, since 8 is left out, and concept 99 below makes the fifteenth. The total
    // is 14 x 100 + 1000 = 2400. The days come from the quantities: 25 of salary, 2 of concept 7
    // and 3 of concept 99.
    for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15})
        sql += movimiento("NM_PRENO", 44, "C44", c, c == 1 ? "25" : c == 7 ? "2" : "1", 100);
    sql += movimiento("NM_PRENO", 44, "C44", 99, "3", 1000);
    sql += movimiento("NM_PRENO", 44, "C44", 50, "15.5", 10) + movimiento("NM_PRENO", 44, "C44", 60, "NULL", 5);
    sql += aporte(44, "C44", 1, 9) + aporte(44, "C44", 2, 1) + aporte(44, "C44", 3, 0.75);

    // 49: a salary, fifteen deductions, twelve contributions, a vacation that covers the
    // whole period and one that ends before it.
    for (int c = 201; c <= 215; ++c)
        sql += "INSERT INTO NM_CONCE (COD_EMPR, COD_CONC, NOM_CONC, TIP_CONC) VALUES (1, " + std::to_string(c) +
               ", 'DESCUENTO " + std::to_string(c) + "', 'D');\n";
    for (int p = 201; p <= 212; ++p)
        sql += "INSERT INTO NM_BEPRO (COD_EMPR, COD_PROV, NOM_PROV, POR_PROV) VALUES (1, " + std::to_string(p) +
               ", 'APORTE " + std::to_string(p) + "', 1);\n";
    sql += contrato(49, "C49", "NULL", "NULL", "'A'", "'C'", "NULL");
    sql += movimiento("NM_ACUMU", 49, "C49", 1, "30", 3000);
    sql += movimiento("NM_PRENO", 49, "C49", 1, "30", 3000);
    // Fifteen deductions, one more than the column holds: 14 x 10 + 100 = 240. The last one is ten
    // times the others, so leaving it out of the total would be plain to see.
    for (int c = 201; c <= 215; ++c) sql += movimiento("NM_PRENO", 49, "C49", c, "1", c == 215 ? 100 : 10);
    // Twelve contributions for eleven places: 11 x 1 + 50 = 61.
    for (int p = 201; p <= 212; ++p) sql += aporte(49, "C49", p, p == 212 ? 50 : 1);
    sql += vacacion(900006, 49, "C49", dia(2019, 9, 20), dia(2019, 11, 10));
    sql += vacacion(900007, 49, "C49", dia(2019, 8, 1), dia(2019, 8, 10));

    // 45: half a month of salary.
    sql += contrato(45, "C45", "NULL", "NULL", "NULL", "'E'", "NULL");
    // The same 15.5 days in both tables, which leaves 14.5 of a month of 30 unaccounted for.
    sql += movimiento("NM_ACUMU", 45, "C45", 1, "15.5", 700) + movimiento("NM_PRENO", 45, "C45", 1, "15.5", 700);

    // 46: lower-case codes match nothing.
    sql += contrato(46, "C46", "NULL", "NULL", "'g'", "'D'", "NULL");
    sql += movimiento("NM_ACUMU", 46, "C46", 1, "30", 900);

    // 47: a raise and a change of bank and of pension fund on 20 October; a position
    // without level.
    sql += contrato(47, "C47", "'SEG01'", "NULL", "'G'", "'C'", "NULL");
    sql += movimiento("NM_ACUMU", 47, "C47", 1, "30", 1300);
    // Salary rows have a start and no end, so the one in force is the latest that began by the end
    // of the period: 1300, from 20 October, and not the 1000 that began before.
    sql += "INSERT INTO NM_HSUEL (COD_EMPR, COD_EMPL, NRO_CONT, FEC_NOVE, SUE_BASI) VALUES (1, 47, 'C47', 0, 1000);\n"
           "INSERT INTO NM_HSUEL (COD_EMPR, COD_EMPL, NRO_CONT, FEC_NOVE, SUE_BASI) VALUES (1, 47, 'C47', " +
           dia(2019, 10, 20) + ", 1300);\n";
    // Two banks (2, then 3) and two pension funds (30, then 32). The old account of each pair ends
    // on the 19th and the new one begins on the 20th without an end, so just one of each is valid
    // on the 31st.
    for (const auto& [entidad, cuenta, desde, hasta] :
         {std::tuple{2, "BBVA-47", std::string("0"), dia(2019, 10, 19)},
          std::tuple{3, "IBK-47", dia(2019, 10, 20), std::string("NULL")},
          std::tuple{30, "CUSPP-VIEJO", std::string("0"), dia(2019, 10, 19)},
          std::tuple{32, "CUSPP-NUEVO", dia(2019, 10, 20), std::string("NULL")}})
        sql += "INSERT INTO NM_HCUEN (COD_EMPR, COD_EMPL, NRO_CONT, COD_ENTI, COD_SUCU, NRO_CUEN, FEC_INIC, FEC_FINA)"
               " VALUES (1, 47, 'C47', " + std::to_string(entidad) + ", 0, '" + cuenta + "', " + desde + ", " +
               hasta + ");\n";

    // 48: every row of every column filled with its own text, the last deduction of a
    // lower-case type, and two vacations.
    sql += "INSERT INTO NM_CONCE (COD_EMPR, COD_CONC, NOM_CONC, TIP_CONC) VALUES (1, 61, 'CUOTA SINDICAL', 'D');\n"
           "INSERT INTO NM_CONCE (COD_EMPR, COD_CONC, NOM_CONC, TIP_CONC) VALUES (1, 62, 'SEGURO ONCOLOGICO', 'D');\n"
           "INSERT INTO NM_CONCE (COD_EMPR, COD_CONC, NOM_CONC, TIP_CONC) VALUES (1, 63, 'DESCUENTO COMEDOR', 'D');\n"
           "INSERT INTO NM_CONCE (COD_EMPR, COD_CONC, NOM_CONC, TIP_CONC) VALUES (1, 64, 'TIPO EN MINUSCULA', 'i');\n"
           "INSERT INTO NM_BEPRO (COD_EMPR, COD_PROV, NOM_PROV, POR_PROV) VALUES (1, 6, 'APORTE SEIS', 2);\n"
           "INSERT INTO NM_BEPRO (COD_EMPR, COD_PROV, NOM_PROV, POR_PROV) VALUES (1, 7, 'APORTE SIETE', 3);\n"
           "INSERT INTO NM_BEPRO (COD_EMPR, COD_PROV, NOM_PROV, POR_PROV) VALUES (1, 8, 'APORTE OCHO', 4);\n"
           "INSERT INTO NM_BEPRO (COD_EMPR, COD_PROV, NOM_PROV, POR_PROV) VALUES (1, 9, 'APORTE NUEVE', 5);\n";
    sql += contrato(48, "C48", "NULL", "NULL", "'G'", "'C'", "NULL");
    sql += movimiento("NM_ACUMU", 48, "C48", 1, "20", 1001);
    // Each amount is 1000 plus the concept's number, so a text that lands in the wrong row shows
    // where it came from. The sum is 14 x 1000 + 112 = 14,112.
    for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15})
        sql += movimiento("NM_PRENO", 48, "C48", c, c == 1 ? "20" : std::to_string(c), 1000 + c);
    // Amount and quantity both carry the concept's number: 50 shows 50.00 and 50.5. Together the
    // fourteen deductions make 486 + 310 = 796.
    for (int c : {50, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 64})
        sql += movimiento("NM_PRENO", 48, "C48", c, std::to_string(c) + ".5", c);
    // Eleven contributions fill the column exactly: 66 + 11 x 0.25 = 68.75.
    for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) sql += aporte(48, "C48", p, p + 0.25);
    sql += vacacion(900004, 48, "C48", dia(2019, 10, 3), dia(2019, 10, 5));
    sql += vacacion(900005, 48, "C48", dia(2019, 10, 20), dia(2019, 10, 22));

    // 70, of company 2: every looked-up text is one that company 1 does not have, and the
    // company has a bank of its own.
    sql += "INSERT INTO BI_CARGO (COD_EMPR, COD_CARG, NOM_CARG, COD_NIVE) VALUES (2, 'CAR70', 'CARGO DE LA DOS', '07');\n"
           "INSERT INTO AC_NIVEL (COD_EMPR, COD_NIVE, NOM_NIVE) VALUES (2, '07', 'NIVEL DE LA DOS');\n"
           "INSERT INTO NM_CENTP (COD_EMPR, COD_CENP, NOM_CENP) VALUES (2, 7, 'CENTRO DE LA DOS');\n"
           "INSERT INTO GN_CCOST (COD_EMPR, COD_CCOS, NOM_CCOS) VALUES (2, 777, 'COSTO DE LA DOS');\n"
           "INSERT INTO GN_ANIVE (COD_EMPR, RMT_ANIV, COD_ARBO, NIV_ANIV, RMT_PADR, NOM_NIVE) VALUES (2, 77, 1, 3, 1, 'NODO DE LA DOS');\n"
           "INSERT INTO AC_PLANT (COD_EMPR, RMT_NIVE, COD_CARG, NUM_PLAZ, COD_EMPL, TIP_CARG) VALUES (2, 77, 'CAR70', 1, 70, 'OBR');\n"
           "INSERT INTO NM_PESUN (COD_EMPR, COD_EMPL, NRO_CONT, FEC_INIC, TIP_TTRA, DES_TTRA) VALUES (2, 70, 'C70', 0, '19', 'OBRERO DE LA DOS');\n"
           "INSERT INTO NM_ENTID (COD_EMPR, COD_ENTI, COD_SUCU, NOM_ENTI, TIP_ENTI) VALUES (2, 70, 0, 'BANCO DE LA DOS', 'BAN');\n"
           "INSERT INTO NM_HCUEN (COD_EMPR, COD_EMPL, NRO_CONT, COD_ENTI, COD_SUCU, NRO_CUEN, CLA_CUEN, FEC_INIC) VALUES (2, 70, 'C70', 70, 0, '7070', 'CORRIENTE', 0);\n"
           "INSERT INTO NM_HCUEN (COD_EMPR, COD_EMPL, NRO_CONT, COD_ENTI, COD_SUCU, NRO_CUEN, FEC_INIC) VALUES (2, 70, 'C70', 33, 0, 'CUSPP-70', 0);\n"
           "INSERT INTO NM_HSUEL (COD_EMPR, COD_EMPL, NRO_CONT, FEC_NOVE, SUE_BASI) VALUES (2, 70, 'C70', 0, 2222);\n";
    sql += contrato(70, "C70", "'CAR70'", "77", "'G'", "'C'", "NULL", 2);
    // Work centre 7 and cost centre 777 belong to company 2 alone, so a lookup that used the wrong
    // company would not find these names.
    sql += movimiento("NM_ACUMU", 70, "C70", 1, "30", 2222, 7, 777, 2);
    sql += movimiento("NM_PRENO", 70, "C70", 1, "30", 2222, 7, 777, 2);
    return sql;
}

payslip::ParametrosCarga parametros() {
    payslip::ParametrosCarga p;
    // Slots 0 and 7 stay at their default, so the load gets no filter.
    p.p[1] = "LOCAL";
    p.p[2] = "L0";
    p.p[3] = "servidor";
    p.p[4] = "DEMO";
    p.p[5] = std::string(appserver::testing::kPassword);
    p.p[6] = "1C0000S";
    p.p[8] = "2.5;27/12/2026";
    return p;
}

// The module loaded against the real application server, on a demo database with the test
// employees added.
class DatosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new appserver::testing::TempFolder();
        appserver::DemoOptions options;
        options.employees = 4;
        options.months = 1;
        options.password = std::string(appserver::testing::kPassword);
        options.hashIterations = 1000;
        appserver::writeDemoDatabase(*folder_ / "demo.db", options);
        // The employees are written straight into the finished database. The connection is local
        // to this function and closes when it ends, before a test loads the module on the same
        // file.
        appserver::Database db(*folder_ / "demo.db", appserver::OpenMode::ReadWrite);
        db.exec(empleadosDePrueba());
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        setenv("NUBERO_DB", (*folder_ / "demo.db").c_str(), 1);
        setenv("NUBERO_REGISTRY", (*folder_ / "registro.ini").c_str(), 1);
        // The server has to be registered before the load, which signs on through it, and the
        // database and registry paths have to be in the environment by then.
        appserver::registerLocalServer();
        ASSERT_NE(payslip::ZebLoad(parametros()), 0u);
        ASSERT_TRUE(DtmNmTavix && FrmNmTavix);
        ASSERT_EQ(ui::application().tag(), 1);
        // Kept for TearDown, because the format settings are one object for the whole process.
        saved_ = rtl::formatSettings();
        // Fixed separators, date order and month names make texts such as "1,500.00" and "OCTUBRE
        // 2019" the same on every machine, whatever its locale.
        rtl::FormatSettings& fs = rtl::formatSettings();
        fs.decimalSeparator = ".";
        fs.thousandSeparator = ",";
        fs.dateSeparator = "/";
        fs.shortDateFormat = "dd/mm/yyyy";
        fs.longMonthNames = {"enero", "febrero", "marzo",     "abril",   "mayo",      "junio",
                             "julio", "agosto",  "setiembre", "octubre", "noviembre", "diciembre"};
        // Set after the load, because the start-up puts both dates back to 0.
        payslip::gDtFecIni = rtl::encodeDate(2019, 10, 1);
        payslip::gDtFecFin = rtl::encodeDate(2019, 10, 31);
    }
    void TearDown() override {
        rtl::formatSettings() = saved_;
        // The unload comes before the session and the slip texts are released, as the form and
        // data module may still use them while they close.
        payslip::ZebUnLoad();
        ui::application().reset();
        framework::LiberarSesion();
        payslip::LiberarEstadoDatos();
        // An empty factory takes the place of the server's, so that the next test starts without
        // one until it registers its own.
        data::registerServerClass(std::string(appserver::kLocalServerClassId), {});
    }

    // Opens the employees on one employee of company 1; the open assembles the slip.
    data::SClientDataSet& abrir(int empleado) {
        data::SClientDataSet& q = *DtmNmTavix->QryNmContr;
        // Closed before the text is changed, then built anew from the saved text. Starting from
        // the current text would add this employee's conditions to those of the last one, and no
        // row would satisfy both.
        q.close();
        q.setCommandText(payslip::gStSqlContratos);
        // The tag is the number of the chosen company, so after a switch the same helper opens an
        // employee of the other company.
        q.sql().add("AND A.COD_EMPR = " + std::to_string(ui::application().tag()));
        q.sql().add("AND A.COD_EMPL = " + std::to_string(empleado));
        // The parameters are named in the text, so they get their values once the text is
        // complete. They are the same two globals that the slip uses to clip vacations and to
        // write its title.
        q.params().paramByName("FEC_INIC").setAsDateTime(payslip::gDtFecIni);
        q.params().paramByName("FEC_FINA").setAsDateTime(payslip::gDtFecFin);
        q.open();
        // A wrong count is recorded as a failure here, but the dataset is returned all the same.
        EXPECT_EQ(q.recordCount(), 1) << empleado;
        return q;
    }
    std::string calculado(std::string_view campo) const {
        return DtmNmTavix->QryNmContr->fieldByName(campo).asString();
    }
    void marcar(const char* casilla, bool marcada) {
        FrmNmTavix->get<ui::TCheckBox>(casilla).setChecked(marcada);
    }

    // A member, so it is in place before SetUp loads the module and catches the messages of the
    // load as well.
    ui::RecordingDialogs dialogs;
    rtl::FormatSettings saved_;
    static appserver::testing::TempFolder* folder_;
};
appserver::testing::TempFolder* DatosTest::folder_ = nullptr;

TEST_F(DatosTest, theSlipOfOneSalaryAndOneDeduction) {
    abrir(42);
    EXPECT_EQ(payslip::gstConcepto[0], "SUELDO BASICO");
    EXPECT_EQ(payslip::gStDiasHoras[0], "30");
    EXPECT_EQ(payslip::gStImporte[0], "1,500.00");
    EXPECT_EQ(payslip::gstConcepto[1], "");
    EXPECT_EQ(payslip::gstConceptoE[0], "ADELANTO DE QUINCENA");
    EXPECT_EQ(payslip::gStDiasHorasE[0], "");  // a null quantity
    EXPECT_EQ(payslip::gStImporteE[0], "1,750.00");
    EXPECT_EQ(payslip::gSmIngresos, 1);
    EXPECT_EQ(payslip::gSmDescuentos, 1);
    EXPECT_EQ(payslip::gStLabel37, "1,500.00");
    EXPECT_EQ(payslip::gStLabel38, "1,750.00");
    // 1,500.00 - 1,750.00. The net pay keeps its sign.
    EXPECT_EQ(payslip::gStLabel39, "-250.00");
    EXPECT_EQ(payslip::gStLabel41, "30");
    // A day counts as 8 hours: 30 x 8 = 240.
    EXPECT_EQ(payslip::gStLabel42, "240");
    EXPECT_EQ(payslip::gStLabel43, "0");
    // What is left of a month of 30 days after salary and subsidy: 30 - 30 - 0.
    EXPECT_EQ(payslip::gStLabel44, "0");
    EXPECT_EQ(payslip::gStFecTitulo, "OCTUBRE 2019");
    EXPECT_EQ(payslip::gStLabel46, "Tresmonte, 24 de octubre de 2019");

    // Two contributions leave the third row and its markers empty.
    EXPECT_EQ(payslip::gStAportes[0], "ESSALUD");
    EXPECT_EQ(payslip::gStPorApor[0], "9.00%");
    EXPECT_EQ(payslip::gStImporteA[0], "135.00");
    // A number below one has no zero before the point. An empty total appears as .00 for the same
    // reason.
    EXPECT_EQ(payslip::gStPorApor[1], ".53%");
    EXPECT_EQ(payslip::gStImporteA[1], "7.95");
    EXPECT_EQ(payslip::gStAportes[2], "");
    EXPECT_EQ(payslip::gStAportesP3 + payslip::gStPorAporP3 + payslip::gStImporteAP3, "");
    // 135 + 7.95, all contributions together.
    EXPECT_EQ(payslip::gStLabel40, "142.95");

    // Periods clipped to the report period and taken by their start; the third one, the
    // latest, is ignored.
    EXPECT_EQ(payslip::gStFecIniVaca1, "01/10/2019");
    EXPECT_EQ(payslip::gStFecFinVaca1, "05/10/2019");
    // Stored last but second by its start, ahead of the one of 28 October to 3 November. The first
    // was stored as 25 September to 5 October and lost its September days.
    EXPECT_EQ(payslip::gStFecIniVaca2, "15/10/2019");
    EXPECT_EQ(payslip::gStFecFinVaca2, "16/10/2019");
    // All three periods reach the client; the slip has room for two.
    EXPECT_EQ(DtmNmTavix->QryVacaciones->recordCount(), 3);

    // The concept query reached the server grouped and ordered, each clause on its own line.
    const std::string texto = DtmNmTavix->QryIngresos->commandText();
    EXPECT_NE(texto.find("FROM NM_PRENO A, NM_CONCE B\r\n"), std::string::npos) << texto;
    // Checking the end of the text shows that nothing follows the order clause and that the
    // grouping stands before it, as SQL requires. The order puts the type first, which keeps
    // deductions and earnings apart.
    EXPECT_TRUE(texto.ends_with("BETWEEN :FEC_INIC AND :FEC_FINA\r\n"
                                "GROUP BY A.COD_CONC, B.NOM_CONC, B.TIP_CONC\r\n"
                                "ORDER BY B.TIP_CONC, A.COD_CONC, B.NOM_CONC\r\n"))
        << texto;

    // Moving to the same record again gives the same slip.
    const std::string antes = payslip::gStLabel39 + payslip::gStFecIniVaca1 + payslip::gstConcepto[0];
    // Going to the first record assembles the slip again. If it were added to the earlier one and
    // not built from empty, the count of earnings would be 2.
    DtmNmTavix->QryNmContr->first();
    EXPECT_EQ(payslip::gStLabel39 + payslip::gStFecIniVaca1 + payslip::gstConcepto[0], antes);
    EXPECT_EQ(payslip::gSmIngresos, 1);
}

TEST_F(DatosTest, fifteenEarningsShowFourteenAndCountTheFifteenthInTheTotalsAndDays) {
    // The fifteenth earning is concept 99, the maternity leave, and the column has 14 places.
    // Leaving a row unshown must not leave it uncounted: neither its 1000 in the total nor its 3
    // days.
    abrir(44);
    EXPECT_EQ(payslip::gSmIngresos, 14);
    EXPECT_EQ(payslip::gstConcepto[13], "BONO POR PRODUCTIVIDAD");
    EXPECT_EQ(payslip::gStLabel37, "2,400.00");  // the 15th, 1000, is not shown but counts
    EXPECT_EQ(payslip::gStLabel43, "5");          // subsidy 2 and the 15th row's leave 3
    // 30 - 25 days of salary - 5 of subsidy and leave.
    EXPECT_EQ(payslip::gStLabel44, "0");
    // Type "D" sorts before "E"; both are deductions.
    EXPECT_EQ(payslip::gSmDescuentos, 2);
    EXPECT_EQ(payslip::gstConceptoE[0], "AFP APORTE OBLIGATORIO");
    EXPECT_EQ(payslip::gStDiasHorasE[0], "15.5");
    EXPECT_EQ(payslip::gstConceptoE[1], "DESCUENTO ESPECIAL");
    EXPECT_EQ(payslip::gStLabel38, "15.00");
    // 2,400.00 - 15.00, so the net pay includes the unshown row too.
    EXPECT_EQ(payslip::gStLabel39, "2,385.00");
    // Three contributions set the markers.
    EXPECT_EQ(payslip::gStAportes[2], "SENATI");
    EXPECT_EQ(payslip::gStPorApor[2], ".75%");
    EXPECT_EQ(payslip::gStAportesP3, "xxxx");
    EXPECT_EQ(payslip::gStPorAporP3, "xxxx");
    EXPECT_EQ(payslip::gStImporteAP3, "xxxx");
    // 9 + 1 + 0.75.
    EXPECT_EQ(payslip::gStLabel40, "10.75");
    EXPECT_EQ(payslip::gStFecIniVaca1, "");
}

TEST_F(DatosTest, fullDeductionAndContributionColumnsShowTheirFirstRowsAndCountAll) {
    abrir(49);
    // Fourteen deductions of 10 shown; the 15th, 100, only in the total.
    EXPECT_EQ(payslip::gSmDescuentos, 14);
    // Index 13 is the fourteenth and last place. Concepts 201 to 214 fill the column and 215 falls
    // outside it.
    EXPECT_EQ(payslip::gstConceptoE[13], "DESCUENTO 214");
    EXPECT_EQ(payslip::gStImporteE[13], "10.00");
    EXPECT_EQ(payslip::gStLabel38, "240.00");
    // 3000 - (14 x 10 + 100) = 2760.
    EXPECT_EQ(payslip::gStLabel39, "2,760.00");
    // Eleven contributions of 1 shown; the 12th, 50, only in the total.
    EXPECT_EQ(payslip::gSmAportes, 11);
    EXPECT_EQ(payslip::gStAportes[10], "APORTE 211");
    EXPECT_EQ(payslip::gStImporteA[10], "1.00");
    // 11 x 1 + 50 = 61.
    EXPECT_EQ(payslip::gStLabel40, "61.00");
    EXPECT_EQ(payslip::gStLabel41, "30");
    // A slip with unshown rows is put on a list by identification, surname, name and contract.
    // Deductions and contributions both overflow here, yet the slip has one entry.
    EXPECT_EQ(payslip::BoletasConFilasOcultas(),
              std::vector<std::string>{"Empleado 49 EMPLEADO 49 PRUEBA, Contrato C49"});

    // A vacation from before the period to after it shows the whole period; one that ended
    // before the period is not fetched.
    EXPECT_EQ(DtmNmTavix->QryVacaciones->recordCount(), 1);
    EXPECT_EQ(payslip::gStFecIniVaca1, "01/10/2019");
    EXPECT_EQ(payslip::gStFecFinVaca1, "31/10/2019");
    EXPECT_EQ(payslip::gStFecIniVaca2, "");

    // A slip that shows every row is not named; one met twice is named once.
    abrir(42);
    // The list lives on between openings, so this second visit to 49 would add a second line if
    // names were not compared. It is emptied on request, which the next lines do.
    abrir(49);
    EXPECT_EQ(payslip::BoletasConFilasOcultas().size(), 1u);
    payslip::OlvidarFilasOcultas();
    EXPECT_TRUE(payslip::BoletasConFilasOcultas().empty());
}

TEST_F(DatosTest, theReportNamesOnceTheSlipsThatLeftRowsUnshown) {
    data::SClientDataSet& q = *DtmNmTavix->QryNmContr;
    q.close();
    q.setCommandText(payslip::gStSqlContratos);
    // Three employees in one opening, which the helper cannot do: 42 fits on its slip, while 44
    // and 49 each have a column with more rows than places.
    q.sql().add("AND A.COD_EMPR = 1 AND A.COD_EMPL IN (42, 44, 49)");
    q.params().paramByName("FEC_INIC").setAsDateTime(payslip::gDtFecIni);
    q.params().paramByName("FEC_FINA").setAsDateTime(payslip::gDtFecFin);
    q.open();
    ASSERT_EQ(q.recordCount(), 3);
    // Drops earlier dialogs, so that the count below is that of the click alone.
    dialogs.calls.clear();
    ASSERT_TRUE(ui::Automation(*FrmNmTavix).click("BitBtnPrelimin"));
    ASSERT_EQ(dialogs.calls.size(), 2u);
    const auto& aviso = dialogs.calls[0];
    EXPECT_EQ(aviso.kind, ui::RecordingDialogs::Kind::MessageDlg);
    EXPECT_EQ(aviso.type, ui::mtInformation);
    // The notice comes before the preview opens and names the slips that overflow, in the order of
    // the report and separated by carriage returns. Employee 42 is not among them.
    EXPECT_EQ(aviso.text,
              "Las siguientes boletas tienen más conceptos de los que caben en el formato; los que "
              "no se muestran sí están sumados en los totales y en el neto a pagar:\r"
              "Empleado 44 EMPLEADO 44 PRUEBA, Contrato C44\r"
              "Empleado 49 EMPLEADO 49 PRUEBA, Contrato C49");
    EXPECT_EQ(dialogs.calls[1].kind, ui::RecordingDialogs::Kind::ShowModal);

    // A report whose slips all fit says nothing.
    abrir(42);
    dialogs.calls.clear();
    ASSERT_TRUE(ui::Automation(*FrmNmTavix).click("BitBtnPrelimin"));
    // Only the preview. The names of the report before, 44 and 49, must not come up again.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, ui::RecordingDialogs::Kind::ShowModal);
}

TEST_F(DatosTest, theVacationsOfThePeriodComeByStartThenEnd) {
    // Every period that overlaps October: ending inside, inside, starting inside, covering.
    struct Caso {
        const char* desde;
        const char* hasta;
        bool dentro;
    };
    // A period belongs to October when it starts by the 31st and ends on or after the 1st. The
    // cases sit on the edges: an end on 30 September is out and on 1 October in, a start on 31
    // October is in and on 1 November out. That makes five. The last case has the same start as
    // the third but ends a day earlier, which tests the second sort key.
    const Caso casos[] = {
        {"2019-09-01", "2019-09-30", false}, {"2019-09-15", "2019-10-01", true},
        {"2019-10-10", "2019-10-12", true},  {"2019-10-31", "2019-11-05", true},
        {"2019-09-01", "2019-12-01", true},  {"2019-11-01", "2019-11-30", false},
        {"2019-10-10", "2019-10-11", true},
    };
    appserver::Database db(*folder_ / "demo.db", appserver::OpenMode::ReadWrite);
    std::string sql;
    int id = 910000, esperadas = 0;
    for (const Caso& c : casos) {
        // Cuts year, month and day out of a text like 2019-10-31 by position.
        auto fecha = [](const char* texto) {
            const std::string t = texto;
            return dia(std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), std::stoi(t.substr(8, 2)));
        };
        // The id is raised before use, so the rows are 910001 to 910007 and the deletion below,
        // above 910000, takes exactly these.
        sql += vacacion(++id, 45, "C45", fecha(c.desde), fecha(c.hasta));
        esperadas += c.dentro;
    }
    db.exec(sql);
    abrir(45);
    // The rows are already in the client dataset, so the database can be cleaned at once. Doing it
    // before the first ASSERT keeps a failure here from leaving vacations behind for the other
    // tests.
    db.exec("DELETE FROM NM_DIASN WHERE RMT_DIAS > 910000;");
    data::SClientDataSet& q = *DtmNmTavix->QryVacaciones;
    ASSERT_EQ(q.recordCount(), esperadas);
    std::vector<std::pair<double, double>> filas;
    for (q.first(); !q.eof(); q.next())
        filas.emplace_back(q.fieldByName("FEC_DESD").asDateTime(), q.fieldByName("FEC_HAST").asDateTime());
    // Pairs compare by their first value and then by their second, which is just the order
    // expected: start, then end.
    EXPECT_TRUE(std::is_sorted(filas.begin(), filas.end())) << "rows by start, then end";
    // The first two, clipped: the covering one, which starts first, then the one that ends on
    // the period's first day.
    EXPECT_EQ(payslip::gStFecIniVaca1 + " " + payslip::gStFecFinVaca1, "01/10/2019 31/10/2019");
    EXPECT_EQ(payslip::gStFecIniVaca2 + " " + payslip::gStFecFinVaca2, "01/10/2019 01/10/2019");
}

TEST_F(DatosTest, daysAndHoursOfTheSalaryConcept) {
    struct Case {
        int empleado;
        const char* dias;
        const char* horas;
        const char* subsidio;
        const char* resto;
    };
    // Hours are days x 8 (15.5 x 8 = 124) and the rest is 30 - days - subsidy: 30 - 15.5 - 0 =
    // 14.5 for employee 45, and 30 - 25 - 5 = 0 for 44. Employee 43 has to stay last, because the
    // checks after the loop look for an empty slip.
    const Case cases[] = {
        {42, "30", "240", "0", "0"},
        {45, "15.5", "124", "0", "14.5"},
        {44, "25", "200", "5", "0"},
        {43, "0", "0", "0", "30"},  // nothing in the pre-payroll
    };
    for (const Case& c : cases) {
        abrir(c.empleado);
        EXPECT_EQ(payslip::gStLabel41, c.dias) << c.empleado;
        EXPECT_EQ(payslip::gStLabel42, c.horas) << c.empleado;
        EXPECT_EQ(payslip::gStLabel43, c.subsidio) << c.empleado;
        EXPECT_EQ(payslip::gStLabel44, c.resto) << c.empleado;
    }
    // The last employee's slip left nothing of the earlier ones.
    EXPECT_EQ(payslip::gSmIngresos + payslip::gSmDescuentos + payslip::gSmAportes, 0);
    EXPECT_EQ(payslip::gstConcepto[0] + payslip::gstConceptoE[0] + payslip::gStAportes[0], "");
    // Four totals of zero, each written as .00 and joined.
    EXPECT_EQ(payslip::gStLabel37 + payslip::gStLabel38 + payslip::gStLabel39 + payslip::gStLabel40,
              ".00.00.00.00");
    EXPECT_EQ(payslip::gStFecIniVaca1 + payslip::gStFecFinVaca2, "");
}

TEST_F(DatosTest, theAccumulatedSourceSwapsTheMovementTable) {
    // Both the choice on the form and the table name are set before the opening, as the employees
    // are opened by the helper and not through the form.
    FrmNmTavix->get<ui::TRadioGroup>("RdGrpTablas").setItemIndex(1);
    payslip::gStTabla = "NM_ACUMU";
    abrir(42);
    // The text is also a list of lines counted from 0, and the table stands in its second line.
    EXPECT_EQ(DtmNmTavix->QryIngresos->sql()[1], "FROM NM_ACUMU A, NM_CONCE B");
    EXPECT_EQ(payslip::gStImporte[0], "1,400.00");
    // The work and cost centres come from the accumulated movement row too.
    EXPECT_EQ(calculado("DtfNomCenp"), "ALMACEN CENTRAL - CALLAO");
    EXPECT_EQ(calculado("DtfCcost"), "GERENCIA GENERAL");
}

TEST_F(DatosTest, theLookedUpFieldsOfAFullRow) {
    abrir(42);
    // The identification is filled up with zeros to eight digits: 42 becomes 00000042.
    EXPECT_EQ(calculado("DtfCodEmpl"), "DNI - 00000042");
    EXPECT_EQ(calculado("DtfCargo"), "ANALISTA DE PLANILLAS");
    // trimRight takes off the blanks that may pad a text from a column of fixed width.
    EXPECT_EQ(rtl::trimRight(calculado("DtfNivelCargo")), "PROFESIONAL");
    EXPECT_EQ(rtl::trimRight(calculado("DtfNomCenp")), "PLANTA INDUSTRIAL - ATE");
    // The first 60 of the name's 90 characters.
    EXPECT_EQ(calculado("DtfCcost"), "SEGURIDAD PATRIMONIAL Y SERVICIOS GENERALES DE LAS PLANTAS I");
    EXPECT_EQ(calculado("DtfNomNivel"), "DEPARTAMENTO DE RECURSOS HUMANOS");
    EXPECT_EQ(calculado("DtfCategoria"), "EMP");
    EXPECT_EQ(calculado("DtfTipoTrabajo"), "EMPLEADO");
    EXPECT_EQ(calculado("DtfEntidad"), "BBVA PERU");
    EXPECT_EQ(rtl::trimRight(calculado("DtfNroCuenta")), "0011-0222");
    EXPECT_EQ(rtl::trimRight(calculado("DtfTipoCuenta")), "AHORROS");
    // Employee 42 has two accounts, entity 2 and entity 31. The first is the bank shown above and
    // the second the pension fund below, so the code must come from the bank's row.
    EXPECT_EQ(DtmNmTavix->QryNmContr->fieldByName("DtfCodEntid").asInteger(), 2);
    EXPECT_EQ(calculado("DtfEntiPension"), "AFP INTEGRA");
    EXPECT_EQ(rtl::trimRight(calculado("DtfCuspp")), "CUSPP-123");
}

TEST_F(DatosTest, theLookupsAndTheBankListAreTheCurrentCompanys) {
    ui::Automation usuario(*FrmNmTavix);
    // A reference, so each check after a switch sees the list as it is then.
    const ui::Strings& bancos = FrmNmTavix->LxCmbCdgBanco->items();
    ASSERT_TRUE(usuario.pick("cmbEmpresa", 1));
    ASSERT_EQ(ui::application().tag(), 2);
    // At least 1, because entry 0 is TODAS. The entry is the entity's type, a dash and its name.
    EXPECT_GE(bancos.IndexOf("BAN-BANCO DE LA DOS"), 1);
    ASSERT_TRUE(usuario.pick("cmbEmpresa", 0));
    // -1 means not found: the list is built again for each company and does not grow by the
    // other's banks.
    EXPECT_EQ(bancos.IndexOf("BAN-BANCO DE LA DOS"), -1);
    ASSERT_TRUE(usuario.pick("cmbEmpresa", 1));
    EXPECT_TRUE(dialogs.calls.empty()) << dialogs.calls.front().text;

    // The helper reads the company from the application's tag, which is 2 since the last choice.
    data::SClientDataSet& q = abrir(70);
    // Each text exists for company 2 alone, except the pension fund's name, so a lookup without
    // the company condition would come back empty or with another text. Numbers are compared as
    // text too.
    const std::pair<const char*, const char*> campos[] = {
        {"DtfCargo", "CARGO DE LA DOS"},        {"DtfNivelCargo", "NIVEL DE LA DOS"},
        {"DtfNomCenp", "CENTRO DE LA DOS"},     {"DtfCcost", "COSTO DE LA DOS"},
        {"DtfNomNivel", "NODO DE LA DOS"},      {"DtfCategoria", "OBR"},
        {"DtfTipoTrabajo", "OBRERO DE LA DOS"}, {"DtfEntidad", "BANCO DE LA DOS"},
        {"DtfNroCuenta", "7070"},               {"DtfTipoCuenta", "CORRIENTE"},
        {"DtfCodEntid", "70"},                  {"DtfEntiPension", "PROFUTURO AFP"},
        {"DtfCuspp", "CUSPP-70"},               {"DtfSueldoBasico", "2222"},
    };
    for (const auto& [campo, esperado] : campos) EXPECT_EQ(rtl::trimRight(calculado(campo)), esperado) << campo;
    // The field's value is the bare 2222; the separators belong to its display text.
    EXPECT_EQ(q.fieldByName("DtfSueldoBasico").displayText(), "2,222.00");
    EXPECT_EQ(payslip::gStImporte[0], "2,222.00");
}

TEST_F(DatosTest, theSalaryAndTheAccountsAreTheOnesInForceAtThePeriodsEnd) {
    abrir(47);
    // The raise of 20 October falls inside the period, and the slip shows the salary valid on the
    // 31st for the whole of it.
    EXPECT_EQ(DtmNmTavix->QryNmContr->fieldByName("DtfSueldoBasico").asFloat(), 1300);
    EXPECT_EQ(calculado("DtfEntidad"), "INTERBANK");
    EXPECT_EQ(rtl::trimRight(calculado("DtfNroCuenta")), "IBK-47");
    EXPECT_EQ(calculado("DtfEntiPension"), "PRIMA AFP");
    EXPECT_EQ(rtl::trimRight(calculado("DtfCuspp")), "CUSPP-NUEVO");
    // A position without level still asks for the level, and shows none.
    EXPECT_EQ(calculado("DtfCargo"), "AGENTE DE SEGURIDAD");
    // Active but without a row: the query was sent, unlike for an employee without position, where
    // it stays closed.
    EXPECT_TRUE(DtmNmTavix->QryAcNivel->active());
    EXPECT_EQ(calculado("DtfNivelCargo"), "");
}

TEST_F(DatosTest, aPeriodOverTwoMonthsIsTitledByTheMonthItEndsIn) {
    // From 15 October to 14 November. Both the title and the dated line take month and year from
    // the last day, so October does not appear in them.
    payslip::gDtFecIni = rtl::encodeDate(2019, 10, 15);
    payslip::gDtFecFin = rtl::encodeDate(2019, 11, 14);
    abrir(42);
    EXPECT_EQ(payslip::gStFecTitulo, "NOVIEMBRE 2019");
    EXPECT_EQ(payslip::gStLabel46, "Tresmonte, 24 de noviembre de 2019");
}

TEST_F(DatosTest, theGridShowsTheIdentificationAsADocumentAndExportsThePlainNumber) {
    data::SClientDataSet& q = abrir(42);
    // The "DNI - " and the zeros exist only in the display text; the field itself holds the
    // number.
    EXPECT_EQ(q.fieldByName("COD_EMPL").displayText(), "DNI - 00000042");
    appserver::testing::TempFolder carpeta;
    FrmNmTavix->ExportarGrilla(1, (carpeta / "grilla.txt").string());
    std::ifstream archivo(carpeta / "grilla.txt", std::ios::binary);
    std::string linea;
    ASSERT_TRUE(std::getline(archivo, linea));
    // Columns are separated by tabs and the first line is already a record, so the text before the
    // first tab is the identification. A line without a tab would be taken whole and fail the
    // comparison.
    EXPECT_EQ(linea.substr(0, linea.find('\t')), "42") << linea;
    EXPECT_EQ(linea.find("DNI"), std::string::npos) << linea;
}

TEST_F(DatosTest, aRowWithoutPositionNodeOrMovementsAsksLess) {
    abrir(43);
    EXPECT_EQ(calculado("DtfCargo") + calculado("DtfNivelCargo") + calculado("DtfCategoria"), "");
    EXPECT_EQ(calculado("DtfNomNivel"), "");
    // An inactive query was never opened, which is more than a query that found nothing. Each of
    // these four needs a code that this contract lacks: the position, or the node of the tree.
    EXPECT_FALSE(DtmNmTavix->QryBiCargo->active());
    EXPECT_FALSE(DtmNmTavix->QryAcNivel->active());
    EXPECT_FALSE(DtmNmTavix->QryAcPlant->active());
    EXPECT_FALSE(DtmNmTavix->QryGnAnive->active());
    // No pre-payroll row: no work or cost centre lookup.
    EXPECT_TRUE(DtmNmTavix->QryNmPreno->isEmpty());
    // Both centres are read from the movement row, and with none in the pre-payroll there is no
    // code to ask for. The row this employee has in the accumulated table does not count here.
    EXPECT_FALSE(DtmNmTavix->QryNmCentp->active());
    EXPECT_FALSE(DtmNmTavix->QryGnCcost->active());
    // A public pension fund: its name, cut to 40 characters, but no account number.
    EXPECT_EQ(calculado("DtfEntiPension"), "ONP - OFICINA DE NORMALIZACION PREVISION");
    // An account number, ONP-1, is stored for this fund, so the empty text is a decision about
    // public funds and not a missing row.
    EXPECT_EQ(calculado("DtfCuspp"), "");
    EXPECT_EQ(calculado("DtfEntidad"), "");
    // The pension fund is the single account, so the bank's code stays 0 and its name empty.
    EXPECT_EQ(DtmNmTavix->QryNmContr->fieldByName("DtfCodEntid").asInteger(), 0);
    EXPECT_EQ(DtmNmTavix->QryNmContr->fieldByName("DtfSueldoBasico").asFloat(), 0);
}

TEST_F(DatosTest, aNullIdentificationShowsEightZeros) {
    data::SClientDataSet& q = abrir(42);
    // The same row with a null identification, opened without a request.
    data::DataPacket paquete;
    // Rebuilds the open record as a packet, field by field and with a null in place of COD_EMPL.
    // Calculated fields are skipped, because the dataset works them out again from the stored ones
    // when the packet is loaded.
    std::vector<rtl::Variant> fila;
    for (data::TField* f : q.fields()) {
        if (f->isComputed()) continue;
        paquete.fields.push_back({f->fieldName(), f->dataType(), f->size(), false,
                                  f->dataType() == data::FieldType::FixedChar});
        fila.push_back(f->fieldName() == "COD_EMPL" ? rtl::Variant::null() : q.recordValue(0, *f));
    }
    paquete.rows.push_back(fila);
    // Loading the packet makes the record current and assembles a slip for it, with no request for
    // the employees.
    q.setData(paquete);
    EXPECT_EQ(calculado("DtfCodEmpl"), "DNI - 00000000");
    // No movement belongs to a null identification, so the slip is empty; the salary line of
    // employee 42 must not remain from the opening above.
    EXPECT_EQ(payslip::gstConcepto[0], "");
}

TEST_F(DatosTest, theBaseSalaryAddsTheCheckedFixedConcepts) {
    struct Case {
        bool fijo1, fijo2, fijo3;
        double sueldo;
    };
    // The base is 1000, the first fixed concept 200 and the second 50. With all three checked the
    // sum is 1000 + 200 + 50 = 1250: a null third concept adds nothing and does not turn the whole
    // sum null.
    const Case cases[] = {
        {true, false, false, 1200},
        {true, true, true, 1250},  // CON_FIJ3 is null
        {false, false, false, 1000},
        {false, true, false, 1050},
    };
    for (const Case& c : cases) {
        // All three boxes are set in each case, so none keeps its state from the case before, and
        // they are set before the opening, which is when the salary is calculated.
        marcar("ChkBoxConFij1", c.fijo1);
        marcar("ChkBoxConFij2", c.fijo2);
        marcar("ChkBoxConFij3", c.fijo3);
        abrir(42);
        EXPECT_EQ(DtmNmTavix->QryNmContr->fieldByName("DtfSueldoBasico").asFloat(), c.sueldo) << c.sueldo;
    }
}

TEST_F(DatosTest, nationalityAndPayFormTexts) {
    struct Case {
        int empleado;
        const char* nacionalidad;
        const char* formaPago;
    };
    // The stored codes are C, E, N, E and D for the nationality and G, C, A, null and a lower-case
    // g for the pay form. Code E asks for the country's own text: "Española" turns into
    // "ESPAñOLA", as the upper-casing changes plain letters only.
    const Case cases[] = {
        {42, "PERUANA", "BANCO"},
        {43, "ESPAñOLA", "CHEQUE"},  // the country's text, accented letters kept
        {44, "NACIONALIZADO", ""},
        {45, "", ""},  // a foreigner without country, a null pay form
        {46, "DOBLE", ""},
    };
    for (const Case& c : cases) {
        data::SClientDataSet& q = abrir(c.empleado);
        EXPECT_EQ(q.fieldByName("NAC_IONA").displayText(), c.nacionalidad) << c.empleado;
        // The text offered for editing has to agree with the one displayed.
        EXPECT_EQ(q.fieldByName("NAC_IONA").text(), c.nacionalidad) << c.empleado;
        EXPECT_EQ(q.fieldByName("FOR_PAGO").displayText(), c.formaPago) << c.empleado;
    }
}

TEST(ReemplazarClausulas, upperCaseTheTextAndAppendTheClause) {
    struct Case {
        const char* texto;
        bool agrupar;
        const char* esperado;
    };
    // Everything from the clause's first words to the end of the text is cut off, and the new
    // clause takes its place. In the third case the old ORDER BY stands after the GROUP BY and
    // goes with it, so a query that needs both must have its grouping replaced first and its order
    // second.
    const Case cases[] = {
        {"select a\r\nfrom t where x = 'b'", false, "SELECT A\r\nFROM T WHERE X = 'B'\r\nORDER BY K\r\n"},
        {"select a from t order by b", false, "SELECT A FROM T ORDER BY K\r\n"},
        {"select a\r\ngroup by a\r\norder by a\r\n", true, "SELECT A\r\nGROUP BY K\r\n"},
        {"select ñ from t group by x", true, "SELECT ñ FROM T GROUP BY K\r\n"},
        // Two blanks are no match; the text read back ends its line, so the clause starts one.
        {"select a from t group  by x", true, "SELECT A FROM T GROUP  BY X\r\nGROUP BY K\r\n"},
    };
    payslip::TDtmNmTavix modulo;
    for (const Case& c : cases) {
        // A fresh dataset for each case, as the text of one would otherwise be the start of the
        // next.
        data::SClientDataSet consulta;
        consulta.setCommandText(c.texto);
        if (c.agrupar)
            modulo.ReemplazarGroupBy(consulta, "GROUP BY K");
        else
            modulo.ReemplazarOrderBy(consulta, "ORDER BY K");
        EXPECT_EQ(consulta.commandText(), c.esperado) << c.texto;
    }
}

// The 134 slot variables, named as the template names them.
std::vector<std::string> variablesDeCadena() {
    // Six families of 14, three of 11 and 17 single names: 84 + 33 + 17 = 134. The names count
    // from 1 and the arrays from 0, so gstConcepto1 is gstConcepto[0].
    std::vector<std::string> nombres;
    for (const char* familia : {"gstConcepto", "gStDiasHoras", "gStImporte", "gstConceptoE", "gStDiasHorasE", "gStImporteE"})
        for (int k = 1; k <= 14; ++k) nombres.push_back(familia + std::to_string(k));
    for (const char* familia : {"gStAportes", "gStPorApor", "gStImporteA"})
        for (int k = 1; k <= 11; ++k) nombres.push_back(familia + std::to_string(k));
    for (const char* nombre :
         {"gStAportesP3", "gStPorAporP3", "gStImporteAP3", "gStFecTitulo", "gStLabel37", "gStLabel38", "gStLabel39",
          "gStLabel40", "gStLabel41", "gStLabel42", "gStLabel43", "gStLabel44", "gStLabel46", "gStFecIniVaca1",
          "gStFecFinVaca1", "gStFecIniVaca2", "gStFecFinVaca2"})
        nombres.push_back(nombre);
    return nombres;
}

TEST_F(DatosTest, theReportVariables) {
    abrir(44);
    // Every slot variable answers its own string as text.
    std::map<const std::string*, std::string> vistas;
    const std::vector<std::string> nombres = variablesDeCadena();
    ASSERT_EQ(nombres.size(), 134u);
    for (const std::string& nombre : nombres) {
        const std::string* cadena = payslip::CadenaDeVariable(nombre);
        ASSERT_NE(cadena, nullptr) << nombre;
        // The strings' addresses are the keys, so two names that lead to the same string collide
        // here, even when both are empty and their texts could not tell them apart.
        EXPECT_TRUE(vistas.emplace(cadena, nombre).second) << nombre << " shares " << vistas[cadena];
        rtl::Variant valor;
        DtmNmTavix->frxTavixGetValue(nombre, valor);
        EXPECT_TRUE(valor.isText()) << nombre;
        EXPECT_EQ(valor.toString(), *cadena) << nombre;
    }
    struct Case {
        const char* nombre;
        std::string esperado;
    };
    const Case cases[] = {
        {"gstConcepto1", "SUELDO BASICO"},
        {"gstConceptoE2", "DESCUENTO ESPECIAL"},
        {"gStImporteAP3", "xxxx"},
        {"gStLabel46", "Tresmonte, 24 de octubre de 2019"},
        {"gStNomProg", "KNmTavix"},
        {"gStDateFormat", "dd/mm/yyyy"},
        {"gStCodUsua", FrmNmTavix->CodiUsua()},
    };
    for (const Case& c : cases) {
        rtl::Variant valor;
        DtmNmTavix->frxTavixGetValue(c.nombre, valor);
        EXPECT_TRUE(valor.isText()) << c.nombre;
        EXPECT_EQ(valor.toString(), c.esperado) << c.nombre;
    }
    EXPECT_FALSE(FrmNmTavix->CodiUsua().empty());

    // Starts as a text, so the checks below show that the value was replaced and that its type is
    // a number, unlike the slot variables.
    rtl::Variant empresa("sin tocar");
    DtmNmTavix->frxTavixGetValue("gSmCodEmpr", empresa);
    EXPECT_EQ(empresa.type(), rtl::VarType::Integer);
    EXPECT_EQ(empresa.toInt(), 1);

    // Names that differ in case, headings and unknown names leave the value as it came.
    for (const char* nombre : {"gStConcepto1", "GSTCONCEPTO1", " Globales", " Reporte", "gstConcepto15",
                               "gStLabel45", "gStLabel37 ", ""}) {
        // An unknown name must leave the value alone, so it enters as the number 7 and has to
        // leave as such. Among the names, gstConcepto15 is one past the last place, and a single
        // blank at the end is enough to make a name unknown.
        rtl::Variant valor(std::int32_t{7});
        DtmNmTavix->frxTavixGetValue(nombre, valor);
        EXPECT_EQ(valor.type(), rtl::VarType::Integer) << nombre;
        EXPECT_EQ(valor.toInt(), 7) << nombre;
    }
    EXPECT_EQ(payslip::CadenaDeVariable("gStConcepto1"), nullptr);
}

TEST_F(DatosTest, everyVariableOfAFullSlipShowsItsOwnText) {
    abrir(48);
    std::map<std::string, std::string> esperados;
    // Gives the k-th text of a list the name with number k + 1, as the variables are numbered.
    auto familia = [&](const char* nombre, const std::vector<const char*>& textos) {
        for (std::size_t k = 0; k < textos.size(); ++k) esperados[nombre + std::to_string(k + 1)] = textos[k];
    };
    familia("gstConcepto", {"SUELDO BASICO", "ASIGNACION FAMILIAR", "HORAS EXTRAS 25%", "HORAS EXTRAS 35%",
                            "MOVILIDAD", "VACACIONES", "SUBSIDIO POR INCAPACIDAD TEMPORAL", "GRATIFICACION",
                            "BONIFICACION EXTRAORDINARIA LEY 30334", "COMPENSACION POR TIEMPO DE SERVICIOS",
                            "BONIFICACION POR CARGO", "VACACIONES TRUNCAS", "COMISIONES POR VENTAS",
                            "BONO POR PRODUCTIVIDAD"});
    familia("gStDiasHoras", {"20", "2", "3", "4", "5", "6", "7", "9", "10", "11", "12", "13", "14", "15"});
    familia("gStImporte", {"1,001.00", "1,002.00", "1,003.00", "1,004.00", "1,005.00", "1,006.00", "1,007.00",
                           "1,009.00", "1,010.00", "1,011.00", "1,012.00", "1,013.00", "1,014.00", "1,015.00"});
    // The lower-case type "i" is a deduction: it sorts last, after "D" and "E".
    familia("gstConceptoE", {"AFP APORTE OBLIGATORIO", "AFP PRIMA DE SEGURO", "AFP COMISION SOBRE FLUJO",
                             "ONP SISTEMA NACIONAL DE PENSIONES", "RENTA DE QUINTA CATEGORIA",
                             "ADELANTO DE QUINCENA", "TARDANZAS E INASISTENCIAS", "PRESTAMO PERSONAL",
                             "RETENCION JUDICIAL", "CUOTA SINDICAL", "SEGURO ONCOLOGICO", "DESCUENTO COMEDOR",
                             "DESCUENTO ESPECIAL", "TIPO EN MINUSCULA"});
    // The order is that of the types and then of the concepts: 61, 62 and 63 are of type D and
    // come before 60, which is of type E. Concept 64, of type i, closes the list.
    familia("gStDiasHorasE", {"50.5", "51.5", "52.5", "53.5", "54.5", "55.5", "56.5", "57.5", "58.5", "61.5",
                              "62.5", "63.5", "60.5", "64.5"});
    familia("gStImporteE", {"50.00", "51.00", "52.00", "53.00", "54.00", "55.00", "56.00", "57.00", "58.00",
                            "61.00", "62.00", "63.00", "60.00", "64.00"});
    familia("gStAportes", {"ESSALUD", "SEGURO VIDA LEY", "SENATI", "SCTR SALUD", "SCTR PENSION", "APORTE SEIS",
                           "APORTE SIETE", "APORTE OCHO", "APORTE NUEVE", "PROVISION CTS",
                           "PROVISION GRATIFICACIONES"});
    familia("gStPorApor", {"9.00%", ".53%", ".75%", "1.23%", ".71%", "2.00%", "3.00%", "4.00%", "5.00%", "9.72%",
                           "16.67%"});
    familia("gStImporteA", {"1.25", "2.25", "3.25", "4.25", "5.25", "6.25", "7.25", "8.25", "9.25", "10.25",
                            "11.25"});
    // The totals follow from the rows: 14,112 - 796 = 13,316 of net pay, 20 x 8 = 160 hours, 7
    // days of subsidy from concept 7, and 30 - 20 - 7 = 3 days left.
    const std::pair<const char*, std::string> sueltas[] = {
        {"gStAportesP3", "xxxx"},
        {"gStPorAporP3", "xxxx"},
        {"gStImporteAP3", "xxxx"},
        {"gStFecTitulo", "OCTUBRE 2019"},
        {"gStLabel37", "14,112.00"},
        {"gStLabel38", "796.00"},
        {"gStLabel39", "13,316.00"},
        {"gStLabel40", "68.75"},
        {"gStLabel41", "20"},
        {"gStLabel42", "160"},
        {"gStLabel43", "7"},
        {"gStLabel44", "3"},
        {"gStLabel46", "Tresmonte, 24 de octubre de 2019"},
        {"gStFecIniVaca1", "03/10/2019"},
        {"gStFecFinVaca1", "05/10/2019"},
        {"gStFecIniVaca2", "20/10/2019"},
        {"gStFecFinVaca2", "22/10/2019"},
        {"gStDateFormat", "dd/mm/yyyy"},
        {"gSmCodEmpr", "1"},
        {"gStCodUsua", "DEMO"},
        {"gStNomProg", "KNmTavix"},
    };
    for (const auto& [nombre, texto] : sueltas) esperados[nombre] = texto;
    // The 134 slot variables and four more: date format, company, user and program. A name typed
    // twice would overwrite its first entry and lower the count.
    ASSERT_EQ(esperados.size(), 138u);
    for (const auto& [nombre, texto] : esperados) {
        rtl::Variant valor;
        DtmNmTavix->frxTavixGetValue(nombre, valor);
        // toText gives a written form for numbers as well, so the company, an integer, is compared
        // as "1".
        EXPECT_EQ(valor.toText(), texto) << nombre;
    }
}

TEST_F(DatosTest, creationZeroesTheCountersAndTheFinalizationReleasesTheTexts) {
    abrir(44);
    // Calls the creation handler again on a module that still holds the slip of employee 44. With
    // counters already at zero the check would prove nothing.
    DtmNmTavix->DataModuleCreate(DtmNmTavix.get());
    EXPECT_EQ(payslip::gSmIngresos + payslip::gSmDescuentos + payslip::gSmAportes, 0);
    EXPECT_EQ(payslip::gExTotIngresos + payslip::gExTotDescuentos + payslip::gExTotAportes, 0);
    // TearDown releases the same state once more, so the function has to work on texts that are
    // already empty.
    payslip::LiberarEstadoDatos();
    // The name still leads to its string after the release; what goes is the content. A null here
    // would break the report's reading of the variables.
    for (const std::string& nombre : variablesDeCadena())
        EXPECT_TRUE(payslip::CadenaDeVariable(nombre)->empty()) << nombre;
    EXPECT_TRUE(payslip::gStSqlIngresos.empty());
}

}  // namespace
