/*
 * Fills a payroll database with invented companies, employees, contracts, pay movements and
 * sign-on users, driven by one seeded random sequence. The two writeDemoDatabase functions prepare
 * an SQLite file or a PostgreSQL database and hand over to fillDemoDatabase, which runs a
 * Generator inside a transaction. The Generator writes the fixed catalogues, draws employees and
 * contracts into memory, stores them, and then derives the movements of each contract month by
 * month from that memory. Its steps share the random sequence, so adding, dropping or moving a
 * draw changes what follows it for the same seed. The catalogues refer to one another by code, and
 * some are also indexed by position, so their order matters.
 */
#include "appserver/DemoDatabase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <system_error>
#include <vector>

#include "appserver/PgBackend.h"
#include "appserver/Random.h"
#include "appserver/SqliteBackend.h"
#include "appserver/Schema.h"
#include "appserver/SignOn.h"
#include "rtl/Exceptions.h"

namespace appserver {
namespace {

namespace fs = std::filesystem;
using rtl::DateTime;

// ---------------------------------------------------------------------------------------
// Fixed catalogues.

constexpr double kMinimumWage = 1025.0;          // remuneración mínima vital of 2024
// The tax-free part of the annual pay and the upper limits of the tax brackets are multiples of
// this amount, so changing it moves the whole scale in annualIncomeTax.
constexpr double kTaxUnit = 5150.0;              // UIT of 2024
// Pay above this cap adds nothing to the premium of concept 51: at 1.37 percent the deduction
// stops growing at 167.62.
constexpr double kMaxInsurablePay = 12234.98;    // cap of the AFP insurance premium
// These four codes must match the rows of kConcepts. writeMonth tests them to tell vacations from
// subsidies and to decide what counts towards pensions and contributions.
constexpr int kSalaryConcept = 1;
constexpr int kVacationConcept = 6;
constexpr int kSicknessConcept = 7;
constexpr int kMaternityConcept = 8;

struct Concept {
    int code;
    const char* name;
    char type;  // I earning, D deduction
};

// Codes below 50 are earnings and codes from 50 up are deductions. writeMonth relies on that split
// when it sums the base for the employer contributions, so a new earning needs a code under 50.
const std::vector<Concept> kConcepts = {
    {1, "SUELDO BASICO", 'I'},
    {2, "ASIGNACION FAMILIAR", 'I'},
    {3, "HORAS EXTRAS 25%", 'I'},
    {4, "HORAS EXTRAS 35%", 'I'},
    {5, "MOVILIDAD", 'I'},
    {6, "VACACIONES", 'I'},
    {7, "SUBSIDIO POR INCAPACIDAD TEMPORAL", 'I'},
    {8, "SUBSIDIO POR MATERNIDAD", 'I'},
    {9, "GRATIFICACION", 'I'},
    {10, "BONIFICACION EXTRAORDINARIA LEY 30334", 'I'},
    {11, "COMPENSACION POR TIEMPO DE SERVICIOS", 'I'},
    {12, "BONIFICACION POR CARGO", 'I'},
    {13, "VACACIONES TRUNCAS", 'I'},
    {14, "COMISIONES POR VENTAS", 'I'},
    {15, "BONO POR PRODUCTIVIDAD", 'I'},
    {50, "AFP APORTE OBLIGATORIO", 'D'},
    {51, "AFP PRIMA DE SEGURO", 'D'},
    {52, "AFP COMISION SOBRE FLUJO", 'D'},
    {53, "ONP SISTEMA NACIONAL DE PENSIONES", 'D'},
    {54, "RENTA DE QUINTA CATEGORIA", 'D'},
    {55, "ADELANTO DE QUINCENA", 'D'},
    {56, "TARDANZAS E INASISTENCIAS", 'D'},
    {57, "PRESTAMO PERSONAL", 'D'},
    {58, "RETENCION JUDICIAL", 'D'},
};

struct Contribution {
    int code;
    const char* name;
    double rate;  // percent
};

// Codes from 10 up are provisions, computed on the contract's salary plus family allowance and
// stored with the mark P. The lower ones are computed on what the month really paid and stored
// with A. Codes 3, 4 and 5 apply to workers of an industrial company alone.
const std::vector<Contribution> kContributions = {
    {1, "ESSALUD", 9.0},
    {2, "SEGURO VIDA LEY", 0.53},
    {3, "SENATI", 0.75},
    {4, "SCTR SALUD", 1.23},
    {5, "SCTR PENSION", 0.71},
    {10, "PROVISION CTS", 9.72},
    {11, "PROVISION GRATIFICACIONES", 16.67},
};

// One row per pair of code and branch, where branch 0 is the entity itself. The commission matters
// just for the pension funds, which have a single row each, so writeMonth can look them up by code
// without the branch.
struct Entity {
    int code;
    int branch;
    const char* name;
    const char* type;
    const char* regime;  // RIF_ENTI of the pension funds: PR private, PU public
    double commission;   // AFP commission on pay, percent
};

const std::vector<Entity> kEntities = {
    {1, 0, "BANCO DE CREDITO DEL PERU", "BAN", nullptr, 0},
    {1, 12, "BANCO DE CREDITO - SUCURSAL AREQUIPA", "BAN", nullptr, 0},
    {2, 0, "BBVA PERU", "BAN", nullptr, 0},
    {3, 0, "INTERBANK", "BAN", nullptr, 0},
    {3, 5, "INTERBANK - SUCURSAL TRUJILLO", "BAN", nullptr, 0},
    {4, 0, "SCOTIABANK PERU", "BAN", nullptr, 0},
    {5, 0, "BANCO DE LA NACION", "BAN", nullptr, 0},
    {20, 0, "CAJA MUNICIPAL DE AREQUIPA", "COR", nullptr, 0},
    {21, 0, "AGENTE CORRESPONSAL KASNET", "COR", nullptr, 0},
    {21, 3, "AGENTE CORRESPONSAL KASNET - CUSCO", "COR", nullptr, 0},
    {30, 0, "AFP HABITAT", "AFP", "PR", 1.47},
    {31, 0, "AFP INTEGRA", "AFP", "PR", 1.55},
    {32, 0, "PRIMA AFP", "AFP", "PR", 1.60},
    {33, 0, "PROFUTURO AFP", "AFP", "PR", 1.69},
    {34, 0, "ONP - OFICINA DE NORMALIZACION PREVISIONAL", "AFP", "PU", 0},
    {40, 0, "PACIFICO EPS", "EPS", nullptr, 0},
};
// Repeated codes act as weights for a uniform pick: bank 1 stands three times among nine entries,
// so it is drawn in a third of the cases.
const std::vector<int> kBanks = {1, 1, 1, 2, 2, 3, 3, 4, 5};
// Weighted by repetition like kBanks: the public fund 34 fills two of eight entries, a quarter of
// the draws.
const std::vector<int> kPensionFunds = {30, 31, 31, 32, 32, 33, 34, 34};
// Members of this fund pay the single deduction 53 instead of the three of the private funds, and
// get a member code of another shape.
constexpr int kPublicPensionFund = 34;

struct Country {
    int code;
    const char* name;
    const char* nationality;
};

const std::vector<Country> kCountries = {
    {604, "PERU", "PERUANA"},         {170, "COLOMBIA", "COLOMBIANA"},
    {862, "VENEZUELA", "VENEZOLANA"}, {32, "ARGENTINA", "ARGENTINA"},
    {724, "ESPAÑA", "ESPAÑOLA"},      {68, "BOLIVIA", "BOLIVIANA"},
    {152, "CHILE", "CHILENA"},        {218, "ECUADOR", "ECUATORIANA"},
    {76, "BRASIL", "BRASILEÑA"},
};

// A unit of the organisation tree. The parent is the id of another node, or 0 at the root, which
// is stored as null and ends the climb from a position's node to the top.
struct Node {
    int id;
    int parent;
    int level;
    const char* name;
};

// Ids run from 1 without gaps in the order of the list, because the node with id n is fetched as
// kNodes[n - 1]. Inserting or reordering rows without renumbering would give positions the wrong
// path.
const std::vector<Node> kNodes = {
    {1, 0, 1, "GERENCIA GENERAL"},
    {2, 1, 2, "GERENCIA DE ADMINISTRACION Y FINANZAS"},
    {3, 1, 2, "GERENCIA DE OPERACIONES"},
    {4, 1, 2, "GERENCIA COMERCIAL"},
    {5, 2, 3, "DEPARTAMENTO DE RECURSOS HUMANOS"},
    {6, 2, 3, "DEPARTAMENTO DE CONTABILIDAD Y TESORERIA"},
    {7, 3, 3, "DEPARTAMENTO DE LOGISTICA Y DISTRIBUCION"},
    {8, 3, 3, "DEPARTAMENTO DE PRODUCCION"},
    {9, 4, 3, "VENTAS LIMA METROPOLITANA"},
    {10, 4, 3, "VENTAS PROVINCIAS"},
};

struct Named {
    int code;
    const char* name;
};

const std::vector<Named> kCostCentres = {
    {100, "GERENCIA GENERAL"},
    {110, "ADMINISTRACION Y FINANZAS"},
    {120, "RECURSOS HUMANOS"},
    {200, "OPERACIONES"},
    {210, "PRODUCCION"},
    {220, "LOGISTICA Y ALMACENES"},
    {300, "COMERCIAL"},
    {999, "SEGURIDAD PATRIMONIAL Y SERVICIOS GENERALES DE LAS PLANTAS INDUSTRIALES Y ALMACENES"},
};

const std::vector<Named> kWorkCentres = {
    {1, "SEDE CENTRAL - SAN ISIDRO"},
    {2, "PLANTA INDUSTRIAL - ATE"},
    {3, "ALMACEN CENTRAL - CALLAO"},
    {4, "OFICINA REGIONAL - AREQUIPA"},
};

struct Level {
    const char* code;
    const char* name;
};

const std::vector<Level> kLevels = {
    {"01", "GERENCIAL"},  {"02", "JEFATURA"},  {"03", "PROFESIONAL"},
    {"04", "TECNICO"},    {"05", "OPERATIVO"}, {"06", "FORMATIVO"},
};

// A post together with all that a contract inherits from it: node, cost centre and work centre are
// codes of the tables above, and the two salary limits bound the draw of the pay. The weight is
// the relative chance of being drawn, not a percentage.
struct Position {
    const char* code;
    const char* name;
    const char* level;  // empty: a position without level
    int node;
    int costCentre;
    int workCentre;
    int salaryLow;
    int salaryHigh;
    const char* staffType;
    const char* workTypeCode;
    const char* workType;
    int payrollKind;  // 1 empleados, 2 obreros
    int weight;
};

// The weights add up to 33, so the production operator with weight 8 gets about a quarter of the
// contracts. makeContracts picks entries 6, 7 and 9 by index for its fixed roles, and writeMonth
// recognises sales posts by the code prefix VEN, so keep the order and those codes, or change both
// sides together.
const std::vector<Position> kPositions = {
    {"GG001", "GERENTE GENERAL", "01", 1, 100, 1, 18000, 25000, "FUN", "21", "EJECUTIVO", 1, 1},
    {"GA001", "GERENTE DE ADMINISTRACION Y FINANZAS", "01", 2, 110, 1, 12000, 16000, "FUN", "21", "EJECUTIVO", 1, 1},
    {"GO001", "GERENTE DE OPERACIONES", "01", 3, 200, 2, 12000, 16000, "FUN", "21", "EJECUTIVO", 1, 1},
    {"JRH01", "JEFE DE RECURSOS HUMANOS", "02", 5, 120, 1, 6000, 9000, "FUN", "20", "EMPLEADO", 1, 1},
    {"CON01", "CONTADOR GENERAL", "02", 6, 110, 1, 6000, 9000, "FUN", "20", "EMPLEADO", 1, 1},
    {"ANA01", "ANALISTA DE PLANILLAS", "03", 5, 120, 1, 3000, 4500, "EMP", "20", "EMPLEADO", 1, 2},
    {"ASI01", "ASISTENTE ADMINISTRATIVO", "04", 6, 110, 1, 1800, 2600, "EMP", "20", "EMPLEADO", 1, 3},
    {"VEN01", "EJECUTIVO DE VENTAS", "03", 9, 300, 1, 2500, 4000, "EMP", "20", "EMPLEADO", 1, 4},
    {"VEN02", "REPRESENTANTE DE VENTAS PROVINCIAS", "03", 10, 300, 4, 2500, 3800, "EMP", "20", "EMPLEADO", 1, 2},
    {"OPE01", "OPERARIO DE PRODUCCION", "05", 8, 210, 2, 1130, 1800, "OBR", "19", "OBRERO", 2, 8},
    {"ALM01", "ALMACENERO", "05", 7, 220, 3, 1200, 1900, "OBR", "19", "OBRERO", 2, 3},
    {"CHO01", "CHOFER REPARTIDOR", "05", 7, 220, 3, 1500, 2200, "OBR", "19", "OBRERO", 2, 2},
    {"SEG01", "AGENTE DE SEGURIDAD", "", 8, 999, 2, 1130, 1500, "OBR", "19", "OBRERO", 2, 2},
    {"PRA01", "PRACTICANTE PROFESIONAL", "06", 5, 120, 1, 1025, 1025, "PRA", "24", "MODALIDAD FORMATIVA - PRACTICANTE", 1, 2},
};

const std::vector<std::string> kMaleNames = {
    "JUAN", "CARLOS", "JOSE", "LUIS", "JORGE", "MIGUEL", "CESAR", "VICTOR", "RAUL", "PEDRO",
    "ALBERTO", "MANUEL", "RICARDO", "FERNANDO", "JULIO", "OSCAR", "ROBERTO", "EDUARDO", "WALTER", "HUGO"};
const std::vector<std::string> kFemaleNames = {
    "MARIA", "ROSA", "ANA", "CARMEN", "LUCIA", "PATRICIA", "ELIZABETH", "SUSANA", "GLADYS", "MILAGROS",
    "ROCIO", "KATHERINE", "JESSICA", "LILIANA", "YOLANDA", "VERONICA", "SOFIA", "CAROLINA", "ANGELA", "NELLY"};
const std::vector<std::string> kSurnames = {
    "QUISPE", "MAMANI", "FLORES", "RODRIGUEZ", "SANCHEZ", "GARCIA", "ROJAS", "HUAMAN", "RAMOS", "MENDOZA",
    "CHAVEZ", "TORRES", "VASQUEZ", "CASTILLO", "ESPINOZA", "LOPEZ", "RAMIREZ", "GUTIERREZ", "DIAZ", "CRUZ",
    "VARGAS", "PEÑA", "NUÑEZ", "IBAÑEZ", "CONDORI", "CCAHUANA", "HUANCA", "PAREDES", "SALAZAR", "CORDOVA"};

struct Company {
    int code;
    const char* shortName;
    const char* name;
    double taxNumber;
    const char* address;
    bool industrial;  // pays SENATI and SCTR for its workers
};

// Codes must run from 1 in list order: the code minus one indexes this list in writeMonth, and the
// per-company counters are sized from its length. makePeople assigns employees to codes 1 and 2 by
// itself, so a third company would get catalogues but no staff.
const std::vector<Company> kCompanies = {
    {1, "ANDINA", "ANDINA DE SERVICIOS GENERALES S.A.C.", 20512345671.0,
     "AV. JAVIER PRADO ESTE 1234, SAN ISIDRO, LIMA", false},
    {2, "PACTEX", "TEXTILES DEL PACIFICO S.A.", 20498765432.0, "AV. NICOLAS AYLLON 4567, ATE, LIMA",
     true},
};

// The position of a type in this list becomes the tens digit of the payroll run number, so
// reordering renumbers the runs, and an eleventh type would spill into the digits of the month.
const std::vector<char> kPayrollTypes = {'N', 'E', 'A', 'C', 'P', 'X', 'V', 'D'};

// ---------------------------------------------------------------------------------------
// Dates and amounts.

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
// The month must lie between 1 and 12, since it indexes the table directly.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}
DateTime day(int year, int month, int d) { return rtl::encodeDate(year, month, d); }
// Rounds to cents, with halves going away from zero as std::round does.
double round2(double value) { return std::round(value * 100.0) / 100.0; }
// Rounds to the nearest ten, so that drawn salaries look like agreed amounts: 2763 becomes 2760.
double round10(double value) { return std::round(value / 10.0) * 10.0; }

// A calendar month with its first and last day, both inclusive, kept ready because nearly every
// period test in writeMonth compares against them.
struct Month {
    int year;
    int month;
    DateTime first;
    DateTime last;
};

Month monthAt(int year, int month) {
    return {year, month, day(year, month, 1), day(year, month, daysInMonth(year, month))};
}

Month shiftMonth(const Month& m, int by) {
    // Counts months from year 0 so that a shift crosses years without special cases. February 2024
    // moved by -3 gives 24288 + 1 - 3 = 24286, which splits into year 2023 and remainder 10, that
    // is November 2023.
    int index = m.year * 12 + (m.month - 1) + by;
    return monthAt(index / 12, index % 12 + 1);
}

// Days of a payroll month, counted as the commercial month of 30 days: a stretch that runs
// to the month's last day counts to day 30.
int commercialDays(const Month& m, DateTime from, DateTime to) {
    // Clipping comes first, so callers may pass periods that begin before the month or run past
    // its end. A period wholly outside ends up with its end before its start and counts 0.
    from = std::max(from, m.first);
    to = std::min(to, m.last);
    if (to < from) return 0;
    int y, mo, fromDay, toDay;
    rtl::decodeDate(from, y, mo, fromDay);
    rtl::decodeDate(to, y, mo, toDay);
    // Must follow the clipping, since it asks whether the stretch reaches the month's end. The
    // whole of February 2024 counts 30 days rather than 29, and 15 to 31 January counts 30 - 15 +
    // 1 = 16.
    if (to == m.last) toDay = 30;
    // A start on day 31 is taken as day 30, so a stretch of just the 31st counts one day instead
    // of none.
    return std::max(0, std::min(toDay, 30) - std::min(fromDay, 30) + 1);
}

// Income tax of the fifth category on a projected annual pay, by the brackets of the law.
double annualIncomeTax(double annualPay) {
    // The first seven tax units are free, 36050 with the present unit, so lower pay yields no tax
    // and thus no deduction row.
    double taxable = annualPay - 7 * kTaxUnit;
    if (taxable <= 0) return 0;
    struct Bracket {
        double upTo;
        double rate;
    };
    // Upper limits are given in tax units and must ascend, since each bracket begins where the
    // previous one stopped. The last limit is merely a number too large to reach.
    static constexpr Bracket kBrackets[] = {
        {5, 0.08}, {20, 0.14}, {35, 0.17}, {45, 0.20}, {1e9, 0.30}};
    double tax = 0, lower = 0;
    for (const Bracket& b : kBrackets) {
        double upper = b.upTo * kTaxUnit;
        // Taxes the slice of pay that falls inside the bracket. An annual pay of 72000 leaves
        // 35950 taxable: 25750 at 8 percent is 2060, the other 10200 at 14 percent is 1428,
        // together 3488.
        if (taxable > lower) tax += (std::min(taxable, upper) - lower) * b.rate;
        lower = upper;
    }
    return tax;
}

// ---------------------------------------------------------------------------------------
// Rows.

using Cell = SqlValue;

Cell null() { return {}; }
Cell num(std::int64_t value) { return value; }
Cell real(double value) { return value; }
Cell str(std::string value) { return value; }
// Turns both a null pointer and an empty text into SQL null. Catalogue texts that may be missing,
// such as a fund's regime or a position's level, must pass through here, because building a
// std::string from a null pointer is undefined.
Cell optText(const char* value) { return value && *value ? Cell(std::string(value)) : Cell(); }

// Inserts rows into one table through a statement text that is built once and sent again with new
// values for each row. It keeps a reference to the connection, which therefore has to outlive it.
class Inserter {
public:
    Inserter(SqlConnection& db, const std::string& table, const std::vector<std::string>& columns)
        : db_(db), sql_(sqlFor(table, columns)), columns_(columns.size()) {}

    void row(const std::vector<Cell>& cells) {
        // Values are matched to columns by position, and this check sees the count alone: two
        // swapped cells of a row pass unnoticed, so a change of the column list needs the same
        // change in the place of the values.
        if (cells.size() != columns_) throw rtl::EDatabaseError("número de valores incorrecto");
        db_.query(sql_, cells);
    }

private:
    // Joins the names into the text and numbers the placeholders from 1. The columns COD_PAIS and
    // NOM_PAIS give "(COD_PAIS, NOM_PAIS) VALUES (?1, ?2)". The values themselves travel as
    // parameters.
    static std::string sqlFor(const std::string& table, const std::vector<std::string>& columns) {
        std::string names, marks;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            names += (i ? ", " : "") + columns[i];
            marks += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        return "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    }
    SqlConnection& db_;
    std::string sql_;
    std::size_t columns_;
};

// ---------------------------------------------------------------------------------------
// The people and their contracts.

struct Period {
    // Both ends are inclusive, so the length in days is to - from + 1.
    DateTime from;
    DateTime to;
    int conceptCode;
};

struct SalaryChange {
    DateTime date;
    double salary;
};

// One employment drawn by makeContracts and read later by writePeople and writeMovements. Dates of
// 0 stand for "not set" and are stored as null.
struct Contract {
    int company = 1;
    double employee = 0;
    std::string number;
    // Points into kPositions, which lives as long as the program. It has to be set before
    // trainee() is called, as that follows the pointer.
    const Position* position = nullptr;
    DateTime start = 0;
    DateTime end = 0;  // 0: still running
    char type = 'I';
    DateTime expiry = 0;
    char payForm = 'G';
    std::vector<SalaryChange> salaries;  // in date order
    double familyAllowance = 0;
    double transport = 0;
    double positionBonus = 0;
    int pensionFund = 0;  // 0: none (trainees)
    bool advance = false;
    double loanInstalment = 0;
    bool garnishment = false;
    std::vector<Period> absences;  // vacations and subsidies
    int staffPost = 0;
    bool bonusEveryMonth = false;
    bool accountChange = false;  // the pay account changes inside the period

    bool active() const { return end == 0; }
    bool trainee() const { return std::string(position->staffType) == "PRA"; }
    // Returns the last salary whose date is not after the given one, which works because the
    // changes are in date order. A date before the first change gets the first salary. The list
    // must not be empty, and makeContracts puts at least one entry in it.
    double salaryAt(DateTime date) const {
        double value = salaries.front().salary;
        for (const SalaryChange& s : salaries)
            if (s.date <= date) value = s.salary;
        return value;
    }
};

struct Employee {
    int company = 1;
    double code = 0;
    std::string internalCode;
    std::string names;
    std::string surnames;
    char document = 'D';
    char sex = 'M';
    DateTime birth = 0;
    char nationality = 'C';
    int country = 0;
    DateTime hired = 0;
};

// One pay line before it becomes a table row. A missing quantity and an instalment of 0 are stored
// as null. The full value is the rate or whole monthly amount behind the line, while the amount is
// what was earned or deducted.
struct Movement {
    char payroll;
    int conceptCode;
    std::optional<double> quantity;
    double amount;
    double fullValue;
    DateTime paid;
    int instalment = 0;
};

class Generator {
public:
    Generator(SqlConnection& db, const DemoOptions& options) : db_(db), options_(options), rng_(options.seed) {
        Month last = monthAt(kDemoLastYear, kDemoLastMonth);
        // Fills the list from the oldest month to the newest, so front() and back() bound the
        // whole period. With three months the offsets are -2, -1 and 0. At least one month is
        // needed, since back() is read right after, and validate() sees to that.
        for (int i = options.months - 1; i >= 0; --i) months_.push_back(shiftMonth(last, -i));
        // Dates are counted in days, so 0.75 stands for 18:00 on the last day of the period. Using
        // the period rather than the clock keeps the stamp equal from run to run.
        stamp_ = months_.back().last + 0.75;
    }

    // The order matters twice: makePeople fills the lists that the two writers after it read, and
    // the random draws of each step continue where the previous step stopped.
    DemoSummary run() {
        writeCatalogues();
        makePeople();
        writePeople();
        writeMovements();
        writeUsers();
        DemoSummary summary;
        summary.employees = static_cast<int>(employees_.size());
        summary.contracts = static_cast<int>(contracts_.size());
        summary.accumulatedRows = accumulatedRows_;
        summary.prePayrollRows = prePayrollRows_;
        summary.firstDay = months_.front().first;
        summary.lastDay = months_.back().last;
        return summary;
    }

private:
    // The audit columns that most tables carry.
    std::vector<Cell> audit() const { return {str("DEMO"), real(stamp_), str("A")}; }

    void writeCatalogues();
    void makePeople();
    void makeContracts(const Employee& employee, int count, int localIndex);
    void writePeople();
    void writeMovements();
    void writeMonth(const Contract& c, std::size_t monthIndex, Inserter& acumu, Inserter& preno,
                    Inserter& contributions);
    void writeUsers();

    SqlConnection& db_;
    // Held by reference, so the caller's options must live as long as the generator.
    const DemoOptions& options_;
    SplitMix64 rng_;
    std::vector<Month> months_;
    DateTime stamp_ = 0;
    std::vector<Employee> employees_;
    std::vector<Contract> contracts_;
    // Last contract number given out per company, indexed by company code. Slot 0 stays unused
    // because the codes begin at 1.
    std::vector<int> contractSequence_ = std::vector<int>(kCompanies.size() + 1, 0);
    int accumulatedRows_ = 0;
    int prePayrollRows_ = 0;
    // Runs on across companies and contracts, so no absence number occurs twice in the database.
    std::int64_t nextAbsence_ = 1;
};

void Generator::writeCatalogues() {
    Inserter companies(db_, "GN_EMPRE", {"COD_EMPR", "INI_EMPR", "NOM_EMPR", "BMP_REPO", "NIT_EMPR", "PAI_EMPR", "DIR_EMPR"});
    for (const Company& c : kCompanies)
        companies.row({num(c.code), str(c.shortName), str(c.name), null(), real(c.taxNumber), num(604), str(c.address)});

    Inserter countries(db_, "GN_PAPAI", {"COD_PAIS", "NOM_PAIS", "NAC_IONA"});
    for (const Country& c : kCountries) countries.row({num(c.code), str(c.name), str(c.nationality)});

    Inserter concepts(db_, "NM_CONCE", {"COD_EMPR", "COD_CONC", "NOM_CONC", "TIP_CONC", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
    Inserter parameters(db_, "NM_PARCO",
                        {"COD_EMPR", "COD_PENS", "COD_VOLU", "COD_SALU", "COD_FONS", "COD_RETE", "COD_VACT",
                         "COD_VACD", "COD_VACR", "COD_PRI1", "COD_PRI2", "COD_CESA", "COD_CESD", "COD_INTC",
                         "COD_INDE", "COD_SUEL", "COD_CON1", "COD_CON2", "COD_CON3", "COD_INTE", "COD_TRAN",
                         "COD_ALIM", "COD_CSCG", "COD_RTPL", "COD_RTFI", "COD_RTRE", "COD_FORE", "COD_PERE",
                         "COD_SARE", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
    Inserter entities(db_, "NM_ENTID", {"COD_EMPR", "COD_ENTI", "COD_SUCU", "NOM_ENTI", "TIP_ENTI", "RIF_ENTI", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
    Inserter incapacities(db_, "NM_PAINC", {"COD_EMPR", "TIP_INCA", "NOM_INCA", "COD_CONC", "CON_SUEL"});
    Inserter benefits(db_, "NM_BEPRO", {"COD_EMPR", "COD_PROV", "NOM_PROV", "POR_PROV", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
    Inserter positions(db_, "BI_CARGO", {"COD_EMPR", "COD_CARG", "NOM_CARG", "COD_NIVE"});
    Inserter levels(db_, "AC_NIVEL", {"COD_EMPR", "COD_NIVE", "NOM_NIVE"});
    Inserter workCentres(db_, "NM_CENTP", {"COD_EMPR", "COD_CENP", "NOM_CENP"});
    Inserter costCentres(db_, "GN_CCOST", {"COD_EMPR", "COD_CCOS", "NOM_CCOS"});
    Inserter nodes(db_, "GN_ANIVE", {"COD_EMPR", "RMT_ANIV", "COD_ARBO", "NIV_ANIV", "RMT_PADR", "NOM_NIVE"});

    // Apart from companies and countries, the catalogues are written once per company with the
    // same codes, because these tables carry the company code in their rows.
    for (const Company& company : kCompanies) {
        Cell e = num(company.code);
        for (const Concept& c : kConcepts) {
            auto row = std::vector<Cell>{e, num(c.code), str(c.name), str(std::string(1, c.type))};
            for (Cell& a : audit()) row.push_back(a);
            concepts.row(row);
        }
        // Pension 50, voluntary contribution none, health none, public pension 53, income tax
        // 54, vacation 6, bonuses 9, severance 11, salary 1, fixed concepts 2, 5 and 12.
        std::vector<Cell> p = {e,       num(50), num(0),  num(0),  num(53), num(54), num(kVacationConcept),
                               num(6),  num(13), num(9),  num(9),  num(11), num(11), num(0),
                               num(13), num(kSalaryConcept), num(2), num(5), num(12), num(0), num(5),
                               num(0),  num(0),  num(0),  num(0),  num(54), num(0),  num(0),
                               num(0)};
        for (Cell& a : audit()) p.push_back(a);
        parameters.row(p);
        for (const Entity& en : kEntities) {
            auto row = std::vector<Cell>{e, num(en.code), num(en.branch), str(en.name), str(en.type), optText(en.regime)};
            for (Cell& a : audit()) row.push_back(a);
            entities.row(row);
        }
        incapacities.row({e, str("ENF"), str("ENFERMEDAD COMUN"), num(kSicknessConcept), num(kSicknessConcept)});
        incapacities.row({e, str("ACC"), str("ACCIDENTE DE TRABAJO"), num(kSicknessConcept), num(kSicknessConcept)});
        incapacities.row({e, str("LMA"), str("LICENCIA POR MATERNIDAD"), num(kMaternityConcept), num(kMaternityConcept)});
        for (const Contribution& c : kContributions) {
            auto row = std::vector<Cell>{e, num(c.code), str(c.name), real(c.rate)};
            for (Cell& a : audit()) row.push_back(a);
            benefits.row(row);
        }
        for (const Position& p2 : kPositions)
            positions.row({e, str(p2.code), str(p2.name), optText(p2.level)});
        for (const Level& l : kLevels) levels.row({e, str(l.code), str(l.name)});
        for (const Named& w : kWorkCentres) workCentres.row({e, num(w.code), str(w.name)});
        for (const Named& c : kCostCentres) costCentres.row({e, num(c.code), str(c.name)});
        for (const Node& n : kNodes)
            nodes.row({e, num(n.id), num(1), num(n.level), n.parent ? num(n.parent) : null(), str(n.name)});
    }
}

void Generator::makePeople() {
    std::set<double> used;
    // Three fifths of the staff, rounded up, go to company 1. Ten employees give 34 / 5 = 6 and
    // leave 4 for company 2, and a single employee still goes to company 1.
    const int firstCompanyShare = (options_.employees * 3 + 4) / 5;
    for (int i = 0; i < options_.employees; ++i) {
        Employee e;
        e.company = i < firstCompanyShare ? 1 : 2;
        // Place of the employee within the own company, from 0. The fixed roles hang on it, so
        // both companies get them as soon as they are large enough.
        const int localIndex = e.company == 1 ? i : i - firstCompanyShare;
        e.sex = rng_.chance(45) ? 'F' : 'M';
        // Role 3 needs a woman, because makeContracts gives maternity leave to female employees
        // alone. It is set before the first name is drawn, so that the name fits.
        if (localIndex == 3) e.sex = 'F';
        const auto& first = e.sex == 'F' ? kFemaleNames : kMaleNames;
        e.names = rng_.pick(first);
        if (rng_.chance(50)) {
            std::string second = rng_.pick(first);
            if (second != e.names) e.names += " " + second;
        }
        e.surnames = rng_.pick(kSurnames) + " " + rng_.pick(kSurnames);
        int nationality = rng_.between(1, 100);
        // The draw splits into 84 percent C, 10 percent E, 3 percent N and 3 percent D. The letter
        // E also switches the document type, the country and the length of the identity number
        // below.
        e.nationality = nationality <= 84 ? 'C' : nationality <= 94 ? 'E' : nationality <= 97 ? 'N' : 'D';
        if (localIndex == 1) e.nationality = 'E';
        if (e.nationality == 'E') {
            e.document = 'E';
            // Skips entry 0, which is Peru, so a foreigner gets one of the other countries.
            e.country = kCountries[1 + rng_.below(kCountries.size() - 1)].code;
            // Spain's nationality text has an accented capital, which the slip keeps as it is.
            if (localIndex == 1) e.country = 724;
        }
        // A national identity card has eight digits, a foreigner's card nine.
        do {
            e.code = e.document == 'E' ? 100000000.0 + static_cast<double>(rng_.below(900000000))
                                       : 10000000.0 + static_cast<double>(rng_.below(70000000));
        } while (!used.insert(e.code).second);
        e.internalCode = "E" + std::to_string(10001 + i);
        e.birth = day(rng_.between(1962, 2003), rng_.between(1, 12), rng_.between(1, 28));
        e.hired = day(rng_.between(2008, kDemoLastYear - 1), rng_.between(1, 12), rng_.between(1, 28));
        // Moves a hiring date that falls inside or after the period to 400 days before its start,
        // so that the first contract of every employee is already running when the payroll begins.
        if (e.hired >= months_.front().first) e.hired = months_.front().first - 400;
        employees_.push_back(e);

        // The first employee of each company always has an ended contract beside the current one.
        // The next three take fixed roles on a contract that runs through the whole period, so
        // they get no extra one.
        const bool extra = rng_.chance(16);
        const bool fixedRole = localIndex >= 1 && localIndex <= 3;
        // Adds at most one contract, also when the draw and the first place coincide. With one
        // contract per employee, the first of each company gets two and the fixed roles 1 to 3
        // keep one.
        int count = options_.contractsPerEmployee + ((extra && !fixedRole) || localIndex == 0 ? 1 : 0);
        makeContracts(employees_.back(), count, localIndex);
    }
}

// The first employees of each company take fixed roles, so that even a small database has
// every pay form, every payroll type, a foreign employee, a vacation inside a month and one
// across a month's end, a sickness subsidy, a maternity leave and a change of pay account:
// 1 is a foreigner who sells (extranómina), is paid by cheque and takes a vacation inside the
// last month; 2 is a worker paid in cash, off sick in the last month and on vacation across
// its end; 3 is on maternity leave and changes bank in the period.
void Generator::makeContracts(const Employee& employee, int count, int localIndex) {
    const int months = static_cast<int>(months_.size());
    DateTime start = employee.hired;
    // Counts how many earlier contracts were already aimed at each month, so that two of them in
    // the same month get different end days: 10 for the first and 18 for the second.
    std::vector<int> endingIn(months_.size(), 0);
    for (int j = 0; j < count; ++j) {
        Contract c;
        c.company = employee.company;
        c.employee = employee.code;
        const bool newest = j == count - 1;
        if (!newest) {
            // Earlier contracts end inside the period, one after the other, so that each of
            // them still has movements of its own there.
            int monthIndex = std::clamp((j + 1) * months / count - 1, 0, months - 1);
            int dayOfMonth = 10 + 8 * endingIn[monthIndex]++;
            const Month& m = months_[monthIndex];
            // The end lies at least 20 days after the start, and the day is limited to the length
            // of the month, so that neither a very short contract nor an impossible date comes
            // out.
            c.end = std::max(start + 20, day(m.year, m.month, std::min(dayOfMonth, daysInMonth(m.year, m.month))));
        } else if (rng_.chance(5)) {
            const Month& m = months_.back();
            // Some of the newest contracts also end, in the middle of the last month. An ended
            // contract is stored as inactive, and outside the training posts it gets a settlement
            // payroll in its final month.
            c.end = std::max(start + 20, day(m.year, m.month, 15));
        }
        c.start = start;
        int weightTotal = 0;
        for (const Position& p : kPositions) weightTotal += p.weight;
        // Draws a point on the line formed by all the weights and walks along it until it is used
        // up. A draw of 20 is still 4 after the first nine positions, whose weights sum to 16, and
        // the tenth, with weight 8, takes it below zero and is chosen.
        int drawn = rng_.between(1, weightTotal);
        for (const Position& p : kPositions) {
            drawn -= p.weight;
            if (drawn <= 0) {
                c.position = &p;
                break;
            }
        }
        if (newest && localIndex == 1) {
            // Entry 7 is a sales post, whose code makes writeMonth pay commissions, and the
            // monthly bonus adds a payroll of type A in each month worked.
            c.position = &kPositions[7];
            c.bonusEveryMonth = true;
        } else if (newest && localIndex == 2) {
            // Entry 9 is a production worker, paid by the day and of payroll kind 2.
            c.position = &kPositions[9];
        } else if (localIndex == 3 && std::string(c.position->staffType) == "PRA") {
            // Trainees take no leave: the maternity role needs a post of the payroll.
            c.position = &kPositions[6];
        } else if (!newest && localIndex == 0 && std::string(c.position->staffType) == "PRA") {
            // The first employee's ended contract is there to show a settlement, and writeMonth
            // writes none for trainees, so a drawn training post is swapped for an administrative
            // one.
            c.position = &kPositions[6];
        }
        // The sequence runs through the whole company and does not restart with the year, so the
        // number is unique within the company even though it opens with the starting year, as in
        // 2015-00042.
        int seq = ++contractSequence_[static_cast<std::size_t>(c.company)];
        int y, mo, d;
        rtl::decodeDate(c.start, y, mo, d);
        char number[32];
        std::snprintf(number, sizeof number, "%04d-%05d", y, seq);
        c.number = number;

        if (c.trainee()) {
            c.type = 'P';
            c.expiry = day(kDemoLastYear + 1, 3, 31);
        } else if (rng_.chance(30)) {
            c.type = 'F';
            c.expiry = day(kDemoLastYear + 1, rng_.between(1, 12), 28);
        }
        int payForm = rng_.between(1, 100);
        // Splits the draw into 80 percent G, 12 percent C and 8 percent A. The fixed roles
        // overwrite the result afterwards, so the draw takes place for them as well.
        c.payForm = payForm <= 80 ? 'G' : payForm <= 92 ? 'C' : 'A';
        if (newest && localIndex == 1) c.payForm = 'C';
        if (newest && localIndex == 2) c.payForm = 'A';
        if (newest && localIndex == 3) {
            c.payForm = 'G';
            c.accountChange = true;
        }

        // A fixed salary skips the rounding, which would otherwise turn the trainee's 1025 into
        // 1030.
        double salary = c.position->salaryLow == c.position->salaryHigh
                            ? c.position->salaryLow
                            : round10(rng_.between(c.position->salaryLow, c.position->salaryHigh));
        // About a third had a raise, some of them inside the period.
        if (!c.trainee() && rng_.chance(35)) {
            DateTime raise = months_[rng_.below(months_.size())].first + rng_.between(0, 20);
            // The contract begins at 92 percent of the drawn salary and reaches the full one on
            // the day of the raise: 2760, then 3000. If that day is not after the start, the lower
            // salary stays for good. Either way the list is filled and in date order.
            c.salaries.push_back({c.start, round10(salary * 0.92)});
            if (raise > c.start) c.salaries.push_back({raise, salary});
        } else {
            c.salaries.push_back({c.start, salary});
        }
        if (!c.trainee() && rng_.chance(45)) c.familyAllowance = round2(kMinimumWage * 0.10);
        if (rng_.chance(30)) c.transport = 10.0 * rng_.between(10, 25);
        // Managers and heads, levels 01 and 02, get this bonus. An empty level also sorts before
        // "02", so the second test is what keeps positions without a level out.
        if (std::string(c.position->level) <= "02" && *c.position->level) c.positionBonus = 100.0 * rng_.between(5, 15);
        if (!c.trainee()) c.pensionFund = rng_.pick(kPensionFunds);
        c.advance = rng_.chance(30);
        if (rng_.chance(10)) c.loanInstalment = 10.0 * rng_.between(15, 50);
        c.garnishment = rng_.chance(3);

        // Absences: a vacation (some across a month's end, some begun before the period),
        // now and then a sickness, and a maternity leave for a few women.
        if (!c.trainee()) {
            int kind = rng_.between(1, 100);
            const Month& m = months_[rng_.below(months_.size())];
            // Out of a hundred contracts about 8 get a vacation from day 15, 6 one that starts on
            // day 20 and crosses into the next month, 4 one already begun six days before the
            // period, and 2 a long one over three months. The last kind reads months_[2] and so
            // requires three months.
            if (kind <= 8) {
                c.absences.push_back({m.first + 14, m.first + 28, kVacationConcept});
            } else if (kind <= 14) {
                c.absences.push_back({m.first + 19, m.first + 19 + 14, kVacationConcept});
            } else if (kind <= 18) {
                c.absences.push_back({months_.front().first - 6, months_.front().first + 8, kVacationConcept});
            } else if (kind <= 20 && months_.size() >= 3) {
                c.absences.push_back({months_[0].first + 19, months_[2].first + 9, kVacationConcept});
            }
            if (rng_.chance(8)) {
                const Month& s = months_[rng_.below(months_.size())];
                DateTime from = s.first + rng_.between(2, 15);
                c.absences.push_back({from, from + rng_.between(2, 9), kSicknessConcept});
            }
            // The fixed roles' absences replace the drawn ones, so that none overlaps them.
            const Month& lastMonth = months_.back();
            const bool fixedAbsences = newest && (localIndex == 1 || localIndex == 2);
            if (newest && localIndex == 1) {
                c.absences.clear();
                // Both ends count, so this is a vacation of eight days that ends three days before
                // the month does.
                c.absences.push_back({lastMonth.last - 10, lastMonth.last - 3, kVacationConcept});
            }
            if (newest && localIndex == 2) {
                c.absences.clear();
                // Sick from day 3 to day 7, then on vacation from day 20 for fifteen days. In the
                // longest month day 20 plus 14 is already past the end, so part of the vacation
                // falls beyond the period.
                c.absences.push_back({lastMonth.first + 2, lastMonth.first + 6, kSicknessConcept});
                c.absences.push_back({lastMonth.first + 19, lastMonth.first + 19 + 14, kVacationConcept});
            }
            // One leave of 98 days from day 10 of the first month. The draw comes before the test
            // for fixed absences, so it is made for every woman outside the training posts. Role 3
            // gets the leave whatever the draw says, and still just once.
            if (employee.sex == 'F' && ((rng_.chance(6) && !fixedAbsences) || (newest && localIndex == 3)))
                c.absences.push_back({months_.front().first + 9, months_.front().first + 9 + 97, kMaternityConcept});
        }
        contracts_.push_back(std::move(c));
        // The contract has been moved into the list, so its end is read back from there and not
        // from c, whose contents are gone. The next one begins the day after, which keeps the
        // contracts of an employee from overlapping.
        start = contracts_.back().end ? contracts_.back().end + 1 : start;
    }
}

void Generator::writePeople() {
    Inserter people(db_, "BI_EMPLE", {"COD_EMPR", "COD_EMPL", "COD_INTE", "NOM_EMPL", "APE_EMPL", "TIP_DOCU",
                                      "SEX_EMPL", "FEC_NACI", "NAC_IONA", "PAI_EXTR", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
    for (const Employee& e : employees_) {
        auto row = std::vector<Cell>{num(e.company), real(e.code), str(e.internalCode), str(e.names), str(e.surnames),
                                     str(std::string(1, e.document)), str(std::string(1, e.sex)), real(e.birth),
                                     str(std::string(1, e.nationality)), e.country ? num(e.country) : null()};
        for (Cell& a : audit()) row.push_back(a);
        people.row(row);
    }

    Inserter contracts(db_, "NM_CONTR",
                       {"COD_EMPR", "COD_EMPL", "NRO_CONT", "IND_ACTI", "FEC_CONT", "FEC_INGR", "FEC_VENC",
                        "FEC_DEJA", "TIP_CONT", "TIP_SALA", "COD_GPRO", "COD_CARG", "COD_CENP", "COD_CCOS",
                        "COD_TNOM", "FOR_PAGO", "COD_AREA", "COD_ARBO", "IDE_ARBO", "COD_NIV1", "COD_NIV2",
                        "COD_NIV3", "COD_NIV4", "COD_NIV5", "COD_NIV6", "COD_NIV7", "RMT_NIVE", "SUE_BASI",
                        "CON_FIJ1", "CON_FIJ2", "CON_FIJ3", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
    Inserter salaries(db_, "NM_HSUEL", {"COD_EMPR", "COD_EMPL", "NRO_CONT", "FEC_NOVE", "SUE_BASI", "CON_FIJ1",
                                        "CON_FIJ2", "CON_FIJ3", "MOT_NOVE"});
    Inserter staff(db_, "AC_PLANT", {"COD_EMPR", "RMT_NIVE", "COD_CARG", "NUM_PLAZ", "COD_EMPL", "TIP_CARG"});
    Inserter workTypes(db_, "NM_PESUN", {"COD_EMPR", "COD_EMPL", "NRO_CONT", "FEC_INIC", "TIP_TTRA", "DES_TTRA"});
    Inserter accounts(db_, "NM_HCUEN", {"COD_EMPR", "COD_EMPL", "NRO_CONT", "COD_ENTI", "COD_SUCU", "NRO_CUEN",
                                        "NUM_CUEN", "CLA_CUEN", "FEC_INIC", "FEC_FINA"});
    Inserter absences(db_, "NM_DIASN", {"COD_EMPR", "RMT_DIAS", "COD_EMPL", "NRO_CONT", "COD_CONC", "FEC_DESD",
                                        "FEC_HAST", "NUM_DIAS", "UNI_AUSE", "ACT_USUA", "ACT_HORA", "ACT_ESTA",
                                        "DIA_REAL", "NUM_HORA"});
    std::vector<int> posts(kCompanies.size() + 1, 0);

    // Builds the number as text, digit by digit, because leading zeros belong to account numbers
    // and would be lost in an integer.
    auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text.push_back(static_cast<char>('0' + rng_.below(10)));
        return text;
    };

    for (Contract& c : contracts_) {
        const Position& p = *c.position;
        const Node* node = &kNodes[static_cast<std::size_t>(p.node - 1)];
        std::vector<int> path;
        // Climbs from the position's node to the root and inserts at the front, so the path reads
        // from the top down. Node 9 gives 9, 4, 1 on the way and ends as 1, 4, 9.
        for (const Node* n = node; n; n = n->parent ? &kNodes[static_cast<std::size_t>(n->parent - 1)] : nullptr)
            path.insert(path.begin(), n->id);
        std::vector<Cell> row = {num(c.company), real(c.employee), str(c.number), str(c.active() ? "A" : "I"),
                                 real(c.start), real(c.start), c.expiry ? real(c.expiry) : null(),
                                 c.active() ? null() : real(c.end), str(std::string(1, c.type)), str("M"), num(1),
                                 str(p.code), num(p.workCentre), num(p.costCentre), num(p.payrollKind),
                                 str(std::string(1, c.payForm)), num(p.costCentre), num(1), str("OR")};
        // The table has seven level columns while the present tree is three deep, so the columns
        // below the position's node are filled with null.
        for (std::size_t level = 0; level < 7; ++level)
            row.push_back(level < path.size() ? num(path[level]) : null());
        row.push_back(num(p.node));
        // The contract row shows the salary after the last raise. The earlier ones are found in
        // the history rows written just below.
        row.push_back(real(c.salaries.back().salary));
        row.push_back(real(c.familyAllowance));
        row.push_back(real(c.transport));
        row.push_back(c.positionBonus > 0 ? real(c.positionBonus) : null());
        for (Cell& a : audit()) row.push_back(a);
        contracts.row(row);

        for (std::size_t i = 0; i < c.salaries.size(); ++i)
            salaries.row({num(c.company), real(c.employee), str(c.number), real(c.salaries[i].date),
                          real(c.salaries[i].salary), real(c.familyAllowance), real(c.transport),
                          c.positionBonus > 0 ? real(c.positionBonus) : null(), str(i == 0 ? "INGRESO" : "AUMENTO")});

        // Numbers the posts from 1 within each company and keeps the number in the contract, which
        // is why the loop takes contracts by a reference that can be written.
        c.staffPost = ++posts[static_cast<std::size_t>(c.company)];
        staff.row({num(c.company), num(p.node), str(p.code), num(c.staffPost), real(c.employee), str(p.staffType)});
        workTypes.row({num(c.company), real(c.employee), str(c.number), real(c.start), str(p.workTypeCode), str(p.workType)});

        // The pay account: at a bank for transfers and for some others; some changed bank in
        // the period, and a few keep their account at a branch.
        if (c.payForm == 'G' || rng_.chance(40)) {
            int bank = rng_.pick(kBanks);
            int branch = 0;
            // Branches 12 and 5 exist in kEntities for banks 1 and 3 alone. For another bank the
            // branch stays 0, so the account refers to an entity row that is there.
            if (rng_.chance(10)) branch = bank == 1 ? 12 : bank == 3 ? 5 : 0;
            std::string account = digits(3) + "-" + digits(8) + "-" + digits(1) + "-" + digits(2);
            std::string interbank = "00" + digits(18);
            const char* kind = rng_.chance(85) ? "AHORROS" : "CORRIENTE";
            if (rng_.chance(15) || c.accountChange) {
                // The change date closes the old account on the day before and opens the new one,
                // whose end stays null. The two validity ranges therefore meet without sharing a
                // day.
                DateTime change = months_[rng_.below(months_.size())].first + rng_.between(0, 20);
                int oldBank = rng_.pick(kBanks);
                accounts.row({num(c.company), real(c.employee), str(c.number), num(oldBank), num(0),
                              str(digits(3) + "-" + digits(8) + "-" + digits(1) + "-" + digits(2)),
                              str("00" + digits(18)), str("AHORROS"), real(c.start), real(change - 1)});
                accounts.row({num(c.company), real(c.employee), str(c.number), num(bank), num(branch), str(account),
                              str(interbank), str(kind), real(change), null()});
            } else {
                accounts.row({num(c.company), real(c.employee), str(c.number), num(bank), num(branch), str(account),
                              str(interbank), str(kind), real(c.start), null()});
            }
        }
        // The membership in a pension fund is stored in the same table as the pay account, with
        // the fund as the entity and the member code in the place of the account number. Trainees
        // have fund 0 and get no such row.
        if (c.pensionFund) {
            // The private system's member code (CUSPP) has twelve characters.
            std::string code = c.pensionFund == kPublicPensionFund
                                   ? "SNP-" + digits(8)
                                   : digits(6) + std::string(1, static_cast<char>('A' + rng_.below(26))) +
                                         std::string(1, static_cast<char>('A' + rng_.below(26))) +
                                         std::string(1, static_cast<char>('A' + rng_.below(26))) + digits(3);
            accounts.row({num(c.company), real(c.employee), str(c.number), num(c.pensionFund), num(0), str(code),
                          null(), str(c.pensionFund == kPublicPensionFund ? "SNP" : "CUSPP"), real(c.start), null()});
        }

        for (const Period& a : c.absences) {
            // Calendar days with both ends counted, not the 30-day reckoning of writeMonth, and
            // taken over the whole absence even where it leaves the period. A day counts as eight
            // hours in the last column.
            double days = a.to - a.from + 1;
            auto absenceRow = std::vector<Cell>{num(c.company), num(nextAbsence_++), real(c.employee), str(c.number),
                                                num(a.conceptCode), real(a.from), real(a.to), real(days), str("D")};
            absenceRow.push_back(str("DEMO"));
            absenceRow.push_back(real(stamp_));
            absenceRow.push_back(str("A"));
            absenceRow.push_back(real(days));
            absenceRow.push_back(real(days * 8));
            absences.row(absenceRow);
        }
    }
}

void Generator::writeMovements() {
    const std::vector<std::string> columns = {
        "COD_EMPR", "RMT_NOMI", "COD_EMPL", "NRO_CONT", "TIP_SALA", "COD_TNOM", "COD_CENP", "COD_CONC",
        "SEC_CONC", "COD_ACUM", "NUM_CUOT", "TIP_NOMI", "PER_ACUM", "MES_ACUM", "NUM_DIAS", "FEC_ACUM",
        "FEC_INIC", "FEC_FINA", "CAN_ACUM", "VAL_ACUM", "VAL_TOTA", "NUM_DIAR", "VAL_REAL", "COD_ARBO",
        "IDE_ARBO", "COD_CCOS", "COD_NIV1", "COD_NIV2", "COD_NIV3", "RMT_NIVE", "ACT_USUA", "ACT_HORA",
        "ACT_ESTA", "COD_CARG", "COD_GPRO"};
    // Accumulated payroll and pre-payroll have the same columns in the same order, which lets
    // writeMonth build a row once and send it to both.
    Inserter acumu(db_, "NM_ACUMU", columns);
    Inserter preno(db_, "NM_PRENO", columns);
    Inserter contributions(db_, "NM_PROPA", {"COD_EMPR", "COD_EMPL", "NRO_CONT", "COD_PROV", "FEC_LIQU", "BAS_LIQU",
                                             "VAL_LIQU", "IND_PROV", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
    for (const Contract& c : contracts_)
        for (std::size_t m = 0; m < months_.size(); ++m) writeMonth(c, m, acumu, preno, contributions);
}

// Works out one contract's payroll for one month in stages: earnings first, then the deductions
// that depend on them, then the rows, and last the employer's contributions. A later stage reads
// the totals of an earlier one, so their order cannot be changed freely.
void Generator::writeMonth(const Contract& c, std::size_t monthIndex, Inserter& acumu, Inserter& preno,
                           Inserter& contributions) {
    const Month& m = months_[monthIndex];
    const DateTime until = c.active() ? m.last : std::min(c.end, m.last);
    const int daysActive = commercialDays(m, c.start, until);
    // Covers months before the contract starts or after it ends. The return comes before the first
    // draw, so such a month leaves the random sequence untouched.
    if (daysActive == 0) return;
    const bool lastMonth = monthIndex + 1 == months_.size();
    // Takes the salary valid on the month's last day for the whole month, so a raise in the middle
    // already counts from day 1.
    const double salary = c.salaryAt(m.last);
    // 240 hours are 30 days of eight hours.
    const double hourly = salary / 240.0;

    std::vector<Movement> rows;
    auto add = [&](char payroll, int conceptCode, std::optional<double> quantity, double amount, double full,
                   DateTime paid, int instalment = 0) {
        // Lines without an amount are dropped here, so the calls below need no test for a missing
        // transport, bonus or day worked.
        if (amount <= 0) return;
        rows.push_back({payroll, conceptCode, quantity, round2(amount), round2(full), paid, instalment});
    };

    int vacationDays = 0, subsidyDays = 0;
    for (const Period& a : c.absences) {
        int days = commercialDays(m, std::max(a.from, c.start), std::min(a.to, until));
        if (a.conceptCode == kVacationConcept) {
            vacationDays += days;
            // The whole vacation is paid in the month it begins.
            if (a.from >= m.first && a.from <= m.last) {
                double total = a.to - a.from + 1;
                add('V', kVacationConcept, total, salary / 30.0 * total, salary, m.last);
            }
        } else {
            subsidyDays += days;
            // A subsidy, unlike a vacation, is paid month by month for the days that fall in it,
            // within the normal payroll and under its own concept.
            add('N', a.conceptCode, days, salary / 30.0 * days, salary, m.last);
        }
    }
    // Absences can add up to more than the days active, so the result is held at 0. The salary and
    // transport lines are then dropped by add().
    const int worked = std::max(0, daysActive - vacationDays - subsidyDays);
    add('N', kSalaryConcept, worked, salary / 30.0 * worked, salary, m.last);
    // Goes straight into the list because it is paid in full whatever the days worked, with no
    // quantity. The amount was already rounded when the contract was made.
    if (c.familyAllowance > 0) rows.push_back({'N', 2, std::nullopt, c.familyAllowance, c.familyAllowance, m.last, 0});
    add('N', 5, worked, c.transport / 30.0 * worked, c.transport, m.last);
    add('N', 12, 30, c.positionBonus, c.positionBonus, m.last);
    if (c.position->payrollKind == 2 && rng_.chance(45)) {
        // Overtime is for payroll kind 2. The hours at 35 percent are drawn just when there are
        // some at 25 percent, and the full value of both lines is the raised hourly rate.
        int hours = rng_.between(2, 16);
        add('N', 3, hours, hourly * 1.25 * hours, hourly * 1.25, m.last);
        if (rng_.chance(40)) {
            int more = rng_.between(2, 8);
            add('N', 4, more, hourly * 1.35 * more, hourly * 1.35, m.last);
        }
    }
    // rfind with position 0 tests the prefix, so both sales posts, VEN01 and VEN02, get
    // commissions, in a payroll of their own.
    if (std::string(c.position->code).rfind("VEN", 0) == 0)
        add('E', 14, std::nullopt, 10.0 * rng_.between(30, 250), 0, m.last);
    if (rng_.chance(20) || c.bonusEveryMonth) add('A', 15, std::nullopt, 50.0 * rng_.between(4, 20), 0, m.last);
    if (!c.trainee()) {
        // Counts months of service in steps of 30 days and keeps them between 1 and 6. A start on
        // 10 March gives 143 days by 31 July, thus 4 months and four sixths of the bonus.
        int semesterMonths = std::min(6, std::max(1, static_cast<int>((m.last - c.start) / 30.0)));
        if (m.month == 7 || m.month == 12) {
            double bonus = (salary + c.familyAllowance) * semesterMonths / 6.0;
            add('P', 9, semesterMonths, bonus, salary + c.familyAllowance, day(m.year, m.month, 15));
            // The extra bonus is 9 percent of the one above and goes to another payroll type, with
            // no quantity.
            add('X', 10, std::nullopt, bonus * 0.09, 0, day(m.year, m.month, 15));
        }
        if (m.month == 5 || m.month == 11)
            add('C', 11, semesterMonths, (salary + c.familyAllowance + salary / 6.0) / 2.0 * semesterMonths / 6.0,
                salary, day(m.year, m.month, 15));
        if (!c.active() && c.end >= m.first && c.end <= m.last) {
            int y, mo, d;
            rtl::decodeDate(c.end, y, mo, d);
            // Whole months beyond the last full year of service, counted by 30 days. A remainder
            // of 0 is raised to 1, so the settlement has a line for truncated vacations in any
            // case.
            int monthsInYear = std::max(1, static_cast<int>((c.end - c.start) / 30.0) % 12);
            add('D', 13, monthsInYear, salary / 12.0 * monthsInYear, salary, c.end);
            // Counts the months of the running half-year, the final one included: an end in
            // September gives 9 - 6 = 3, so half a salary.
            add('D', 9, mo <= 6 ? mo : mo - 6, salary / 6.0 * (mo <= 6 ? mo : mo - 6), salary, c.end);
            // The remainder gives 1 for an end in June or December and rises to 6 for one in May
            // or November.
            add('D', 11, mo % 6 + 1, salary / 12.0 * (mo % 6 + 1), salary, c.end);
        }
    }

    // Deductions of each payroll: the pension on what counts as pay (not subsidies, bonuses or
    // severance), the income tax and the other discounts on the normal payroll.
    std::vector<Movement> deductions;
    auto deduct = [&](char payroll, int conceptCode, std::optional<double> quantity, double amount, DateTime paid,
                      int instalment = 0) {
        if (amount > 0) deductions.push_back({payroll, conceptCode, quantity, round2(amount), round2(amount), paid, instalment});
    };
    for (char payroll : kPayrollTypes) {
        double insurable = 0, gross = 0;
        for (const Movement& r : rows) {
            if (r.payroll != payroll) continue;
            gross += r.amount;
            // Subsidies, bonuses and severance count towards the gross but not towards the pension
            // base. A payroll made up of those alone has a base of 0, and deduct() then drops its
            // pension lines.
            bool pensionable = r.conceptCode != kSicknessConcept && r.conceptCode != kMaternityConcept &&
                               r.conceptCode != 9 && r.conceptCode != 10 && r.conceptCode != 11;
            if (pensionable) insurable += r.amount;
        }
        if (gross <= 0) continue;
        // A settlement is dated on the contract's last day, the deductions of the other payrolls
        // on the month's last day.
        DateTime paid = payroll == 'D' ? c.end : m.last;
        if (c.pensionFund == kPublicPensionFund) {
            deduct(payroll, 53, 13.0, insurable * 0.13, paid);
        } else if (c.pensionFund) {
            double commission = 0;
            for (const Entity& e : kEntities)
                if (e.code == c.pensionFund) commission = e.commission;
            // The private funds take three parts: 10 percent, the premium on the capped pay and
            // the fund's own commission. Code 31, for instance, charges 1.55 percent.
            deduct(payroll, 50, 10.0, insurable * 0.10, paid);
            deduct(payroll, 51, 1.37, std::min(insurable, kMaxInsurablePay) * 0.0137, paid);
            deduct(payroll, 52, commission, insurable * commission / 100.0, paid);
        }
        // Income tax and the discounts below belong to the normal payroll, so they are worked out
        // once a month and not again for the other types.
        if (payroll != 'N') continue;
        // Projects twelve months of regular pay and two yearly bonuses enlarged by 9 percent. A
        // bare salary of 3000 gives 36000 + 6540 = 42540, of which 6490 is taxable, so the tax is
        // 519.20 a year and 43.27 in the month.
        double projected = (salary + c.familyAllowance + c.transport + c.positionBonus) * 12 + salary * 2 * 1.09;
        deduct('N', 54, std::nullopt, annualIncomeTax(projected) / 12.0, paid);
        if (c.advance) deduct('N', 55, std::nullopt, std::round(salary * 0.4), paid);
        if (rng_.chance(15)) {
            int minutes = rng_.between(15, 240);
            deduct('N', 56, round2(minutes / 60.0), hourly * minutes / 60.0, paid);
        }
        // The instalment number follows the month's place in the period, starting at 1.
        if (c.loanInstalment > 0) deduct('N', 57, std::nullopt, c.loanInstalment, paid, static_cast<int>(monthIndex) + 1);
        if (c.garnishment) deduct('N', 58, 20.0, gross * 0.20, paid);
    }
    // From here on the list holds earnings followed by deductions, and the numbering of the lines
    // keeps that order.
    rows.insert(rows.end(), deductions.begin(), deductions.end());

    const Position& p = *c.position;
    std::vector<int> path;
    for (const Node* n = &kNodes[static_cast<std::size_t>(p.node - 1)]; n;
         n = n->parent ? &kNodes[static_cast<std::size_t>(n->parent - 1)] : nullptr)
        path.insert(path.begin(), n->id);
    int sequence = 0;
    for (const Movement& r : rows) {
        std::size_t typeIndex = static_cast<std::size_t>(
            std::find(kPayrollTypes.begin(), kPayrollTypes.end(), r.payroll) - kPayrollTypes.begin());
        // The run number joins year, month, payroll type and payroll kind. March 2024 with type V,
        // index 6, and kind 1 gives 20240361, so employees of the same company, month, type and
        // kind share a run.
        std::int64_t run = (static_cast<std::int64_t>(m.year) * 100 + m.month) * 100 +
                           static_cast<std::int64_t>(typeIndex) * 10 + p.payrollKind;
        std::vector<Cell> row = {num(c.company), num(run), real(c.employee), str(c.number), str("M"),
                                 num(p.payrollKind), num(p.workCentre), num(r.conceptCode), num(++sequence), num(1),
                                 r.instalment ? num(r.instalment) : null(), str(std::string(1, r.payroll)),
                                 num(m.year), num(m.month),
                                 r.conceptCode == kSalaryConcept && r.quantity ? real(*r.quantity) : null(),
                                 real(r.paid), real(m.first), real(m.last),
                                 r.quantity ? real(*r.quantity) : null(), real(r.amount), real(r.fullValue),
                                 real(round2(r.fullValue / 30.0)), real(r.amount), num(1), str("OR"),
                                 num(p.costCentre)};
        for (std::size_t level = 0; level < 3; ++level)
            row.push_back(level < path.size() ? num(path[level]) : null());
        row.push_back(num(p.node));
        row.push_back(str("PLANILLA"));
        row.push_back(real(r.paid + 0.75));
        row.push_back(str("A"));
        row.push_back(str(p.code));
        row.push_back(num(1));
        acumu.row(row);
        preno.row(row);
        ++accumulatedRows_;
        ++prePayrollRows_;
    }
    // The last month's pre-payroll holds a bonus still to be closed into the accumulated
    // payroll, so that the two sources differ.
    if (lastMonth && !rows.empty() && rng_.chance(25)) {
        double amount = 50.0 * rng_.between(2, 8);
        // The ending 29 is type A, index 2, with a kind of 9. Positions use kinds 1 and 2, so this
        // run cannot coincide with one written above.
        std::vector<Cell> row = {num(c.company), num((static_cast<std::int64_t>(m.year) * 100 + m.month) * 100 + 29),
                                 real(c.employee), str(c.number), str("M"), num(p.payrollKind), num(p.workCentre),
                                 num(15), num(++sequence), num(1), null(), str("A"), num(m.year), num(m.month),
                                 null(), real(m.last), real(m.first), real(m.last), null(), real(amount),
                                 real(amount), real(round2(amount / 30.0)), real(amount), num(1), str("OR"),
                                 num(p.costCentre)};
        for (std::size_t level = 0; level < 3; ++level)
            row.push_back(level < path.size() ? num(path[level]) : null());
        row.push_back(num(p.node));
        row.push_back(str("PLANILLA"));
        row.push_back(real(m.last + 0.75));
        row.push_back(str("P"));
        row.push_back(str(p.code));
        row.push_back(num(1));
        // Goes to the pre-payroll alone and raises its counter alone, which is why the two totals
        // in the summary can differ.
        preno.row(row);
        ++prePayrollRows_;
    }

    // Employer contributions on the month's pay (at least the minimum wage), and the monthly
    // provisions for severance and bonuses, which the slip leaves out.
    if (c.trainee()) return;
    double base = 0;
    for (const Movement& r : rows)
        if ((r.payroll == 'N' || r.payroll == 'V' || r.payroll == 'E' || r.payroll == 'A') && r.conceptCode < 50 &&
            r.conceptCode != kSicknessConcept && r.conceptCode != kMaternityConcept)
            base += r.amount;
    if (base <= 0) return;
    // Applied after the test for an empty base, so that a month without pay is not lifted to the
    // minimum wage. A base of 900 becomes 1025, and the 9 percent contribution is then 92.25.
    base = std::max(base, kMinimumWage);
    const bool industrial = kCompanies[static_cast<std::size_t>(c.company - 1)].industrial;
    for (const Contribution& k : kContributions) {
        bool applies = k.code == 1 || k.code == 2 || k.code >= 10 ||
                       (industrial && c.position->payrollKind == 2 && (k.code == 3 || k.code == 4 || k.code == 5));
        if (!applies) continue;
        // Provisions are computed on the agreed salary and allowance even if part of the month was
        // not worked, while the other contributions follow the pay of the month.
        double onBase = k.code >= 10 ? salary + c.familyAllowance : base;
        contributions.row({num(c.company), real(c.employee), str(c.number), num(k.code), real(m.last), real(round2(onBase)),
                           real(round2(onBase * k.rate / 100.0)), str(k.code >= 10 ? "P" : "A"), str("PLANILLA"),
                           real(m.last + 0.75), str("A")});
    }
}

void Generator::writeUsers() {
    saveProgram(db_, kDemoProgram, "Reporte Boleta de Pago");
    saveProgram(db_, "KNmPlani", "Planilla de Remuneraciones");
    saveServerSetting(db_, "FORMATO_FECHA", "dd/mm/yyyy");
    saveServerSetting(db_, "CANTIDAD_HILOS", "1");
    saveServerSetting(db_, "TRAZA", "N");

    // The stored count and the one given to saveUser below come from the same option, so the
    // setting states how the demo keys were derived.
    saveServerSetting(db_, "ITERACIONES_CLAVE", std::to_string(options_.hashIterations));

    const std::string program(kDemoProgram);
    // A spread of cases for sign-on: an ordinary user, an auditor with narrower rights, a blocked
    // one with its message, one without companies and one with the menu mark set. They share the
    // password of the options.
    std::vector<UserAccount> users = {
        {"DEMO", "USUARIO DE DEMOSTRACION", 'C', false, "", false, {1, 2}, {{program, "SSSS", true}}},
        {"AUDITOR", "AUDITOR INTERNO", 'A', false, "", false, {1, 2}, {{program, "SNNN", false}}},
        {"BLOQUEADO", "USUARIO BLOQUEADO", 'C', true,
         "Su usuario ha sido bloqueado por el administrador. Comuníquese con Recursos Humanos.", false, {1},
         {{program, "SSSS", true}}},
        {"SINEMPRESA", "USUARIO SIN EMPRESAS", 'C', false, "", false, {}, {{program, "SSSS", true}}},
        {"SOLOMENU", "USUARIO DEL MENU NUBERO", 'C', false, "", true, {1, 2}, {{program, "SSSS", true}}},
    };
    // The salt is drawn anew for each user from the system's random source and not from the seeded
    // sequence, so these rows differ between two runs with the same seed.
    for (const UserAccount& user : users) saveUser(db_, user, options_.password, systemRandomBytes(kSaltSize), options_.hashIterations);
}

}  // namespace

// Raises EConvertError at the first option out of range. The generator counts on these limits,
// above all on there being a month, and the functions that write a database call this before
// touching anything.
void validate(const DemoOptions& options) {
    if (options.employees < 1 || options.employees > 100000)
        throw rtl::EConvertError("El número de empleados debe estar entre 1 y 100000");
    if (options.contractsPerEmployee < 1 || options.contractsPerEmployee > 3)
        throw rtl::EConvertError("El número de contratos por empleado debe estar entre 1 y 3");
    if (options.months < 1 || options.months > 120)
        throw rtl::EConvertError("El número de meses debe estar entre 1 y 120");
    if (options.password.empty())
        throw rtl::EConvertError("Falta la clave de los usuarios de demostración");
    if (options.hashIterations < 1) throw rtl::EConvertError("El número de iteraciones debe ser al menos 1");
}

DemoSummary fillDemoDatabase(SqlConnection& db, const DemoOptions& options) {
    validate(options);
    // Opened before the first row is written and committed after the last, so an exception in
    // between leaves the transaction uncommitted.
    SqlTransaction transaction(db);
    Generator generator(db, options);
    DemoSummary summary = generator.run();
    transaction.commit();
    return summary;
}

// Wraps the SQLite database in the general connection interface and hands over. The schema must
// already be there.
DemoSummary fillDemoDatabase(Database& db, const DemoOptions& options) {
    SqliteSqlConnection connection(db);
    return fillDemoDatabase(connection, options);
}

DemoSummary writeDemoDatabase(const fs::path& file, const DemoOptions& options, Overwrite overwrite) {
    validate(options);
    std::error_code error;
    if (fs::exists(file, error) && overwrite == Overwrite::No)
        throw rtl::EFCreateError("El archivo " + file.string() + " ya existe");
    // The data is built under a neighbouring name and moved into place at the end, so a failure
    // while filling leaves an existing file as it was. A leftover of an earlier run is removed
    // first, as Create would open it with its old tables.
    fs::path temporary = file;
    temporary += ".tmp";
    fs::remove(temporary, error);
    DemoSummary summary;
    try {
        {
            // The inner block closes the database before the rename, since some systems refuse to
            // move a file that is still open.
            Database db(temporary, OpenMode::Create);
            // Trades durability for speed. A crash could spoil the file, but at this stage it is
            // just the temporary one, which the next run removes.
            db.exec("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
            createSchema(db);
            summary = fillDemoDatabase(db, options);
            // The planner's statistics, so that every lookup takes its index at any size.
            db.exec("ANALYZE");
        }
        // Replaces an existing target, which can be present here if overwriting was allowed.
        fs::rename(temporary, file);
    } catch (const rtl::Exception& e) {
        // Uses the form with an error code, so that a failed removal does not throw and hide the
        // reason reported below.
        fs::remove(temporary, error);
        throw rtl::EFCreateError("No se pudo crear " + file.string() + ": " + e.message());
    } catch (const fs::filesystem_error& e) {
        fs::remove(temporary, error);
        throw rtl::EFCreateError("No se pudo crear " + file.string() + ": " + e.code().message());
    }
    return summary;
}

DemoSummary writeDemoDatabase(const PgConnectOptions& owner, const PgRoles& roles, const DemoOptions& options,
                              Overwrite overwrite) {
    validate(options);
    const std::string name = owner.database;
    try {
        PgSqlConnection db{PgConnection(owner)};
        const int version = pgSchemaVersion(db.connection());
        // Version 0 means that the database does not hold the server's tables yet. Any other value
        // needs the caller's consent, because those tables are dropped below.
        if (version != 0 && overwrite == Overwrite::No)
            throw rtl::EFCreateError("La base de datos " + name + " ya tiene las tablas del servidor de aplicaciones");
        // One transaction: a failure leaves the database as it was.
        SqlTransaction transaction(db);
        if (version != 0) db.script(pgDropScript());
        // The tables are created in the same transaction that drops the old ones, and the fill
        // opens its own transaction inside this one. The old data is therefore given up just with
        // the outer commit.
        db.script(pgCreateScript(db.connection(), roles));
        DemoSummary summary = fillDemoDatabase(db, options);
        transaction.commit();
        // Gathers the planner's statistics after the commit, so an error here is still reported to
        // the caller although the data is already stored.
        db.script("ANALYZE");
        return summary;
    } catch (const rtl::EFCreateError&) {
        throw;
    } catch (const rtl::Exception& e) {
        throw rtl::EFCreateError("No se pudo escribir la base de datos " + name + ": " + e.message());
    }
}

}  // namespace appserver
