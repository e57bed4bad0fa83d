#pragma once
// The client's query texts of the employee selection and the slip's concept lines, as the
// module sends them, and a contract of the demo database that has data for every provider:
// shared by the tests that run the providers on either engine.

#include <string>
#include <string_view>

#include "rtl/Variant.h"

namespace appserver::testing {

// The client's query texts, as its datasets define them.
inline const std::string kEmployees =
    "SELECT DISTINCT A.COD_EMPL, C.COD_INTE, RTRIM(C.NOM_EMPL) as NOM_EMPL, RTRIM(C.APE_EMPL) as APE_EMPL, A.NRO_CONT, C.TIP_DOCU, A.IND_ACTI,\r\n"
    "       (CASE WHEN A.IND_ACTI = 'I' THEN A.FEC_DEJA ELSE NULL END) FEC_DEJA,\r\n"
    "       A.FEC_CONT, A.FEC_INGR, A.FEC_VENC, A.TIP_CONT, A.TIP_SALA, A.COD_GPRO, \r\n"
    "       A.COD_CARG, A.COD_CENP, A.COD_CCOS, A.COD_TNOM, A.FOR_PAGO, A.COD_AREA, C.SEX_EMPL,\r\n"
    "       A.COD_ARBO, A.IDE_ARBO, A.COD_NIV1, A.COD_NIV2, A.COD_NIV3, A.COD_NIV4, A.COD_NIV5, \r\n"
    "       A.COD_NIV6, A.COD_NIV7, A.RMT_NIVE, A.SUE_BASI, C.NAC_IONA, A.CON_FIJ1, A.CON_FIJ2,\r\n"
    "       A.CON_FIJ3, C.PAI_EXTR\r\n"
    "FROM NM_CONTR A, NM_ACUMU B, BI_EMPLE C \r\n"
    "WHERE B.COD_EMPR = A.COD_EMPR AND B.COD_EMPL = A.COD_EMPL AND B.NRO_CONT = A.NRO_CONT\r\n"
    "  AND C.COD_EMPR = A.COD_EMPR AND C.COD_EMPL = A.COD_EMPL\r\n"
    "  AND B.FEC_ACUM BETWEEN :FEC_INIC AND :FEC_FINA\r\n";
inline const std::string kConcepts =
    "SELECT A.COD_CONC, B.NOM_CONC, B.TIP_CONC, SUM(VAL_ACUM) VAL_ACUM, SUM(CAN_ACUM) CAN_ACUM, AVG(VAL_TOTA) VAL_TOTA\r\n"
    "FROM NM_PRENO A, NM_CONCE B\r\n"
    "WHERE B.COD_EMPR = A.COD_EMPR \r\n"
    "  AND B.COD_CONC = A.COD_CONC \r\n"
    "  AND A.COD_EMPR = :COD_EMPR\r\n"
    "  AND A.COD_EMPL = :COD_EMPL\r\n"
    "  AND A.NRO_CONT = :NRO_CONT\r\n"
    "  AND A.FEC_ACUM BETWEEN :FEC_INIC AND :FEC_FINA\r\n";

// The employee query as the selection sends it: table swapped, three lines added, then a
// blank and the order clause.
std::string employeeQuery(std::string_view table, std::string_view payForms, std::string_view types,
                          int company, std::string_view order);

// The concept query as the slip assembly sends it: the payroll-type line, the table swapped,
// then the whole text upper-cased with GROUP BY and ORDER BY each appended as a line.
std::string conceptQuery(std::string_view table, std::string_view types);

struct Contract {
    int company;
    double employee;
    std::string number;
    std::string position;
    std::string level;
    int node;
    int costCentre;
    int workCentre;
    int country;
};

// The contract of company 1 with the most movement rows in the period.
Contract busiestContract();

// The demo period. Functions, not constants: dates must not be computed during static
// initialisation, before the date library's own constants exist.
rtl::Variant periodStart();
rtl::Variant periodEnd();

}  // namespace appserver::testing
