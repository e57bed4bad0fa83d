/*
 * Builds the payroll database from SQL text and answers questions about its columns from what was
 * built. createSchema runs the tables, the indexes and the version row in one transaction;
 * schemaVersion and checkSchemaVersion later hold that row against kSchemaVersion. A
 * ColumnDictionary is filled from a database's own catalogue and is only read afterwards.
 * schemaDictionary makes the shared one by building the schema in memory, so declared types and
 * sizes come from the same SQL as the stored tables. The order of the CREATE TABLE statements
 * carries meaning, because findByName answers from the table created first.
 */
#include "appserver/Schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

// The movement columns shared by the pre-payroll (NM_PRENO) and the accumulated payroll
// (NM_ACUMU), in the order that the movement lookups answer them. They have no FOR_PAGO: the
// employee query's pay-form line names the contract's column unqualified.
constexpr std::string_view kMovementColumns = R"(
    COD_EMPR SMALLINT NOT NULL,
    RMT_NOMI INTEGER NOT NULL,
    COD_EMPL FLOAT NOT NULL,
    NRO_CONT CHAR(12) NOT NULL,
    TIP_SALA CHAR(1),
    COD_TNOM SMALLINT NOT NULL,
    COD_CENP SMALLINT,
    COD_CONC SMALLINT NOT NULL,
    SEC_CONC INTEGER,
    COD_ACUM SMALLINT NOT NULL,
    NUM_CUOT SMALLINT,
    TIP_NOMI CHAR(1),
    PER_ACUM SMALLINT NOT NULL,
    MES_ACUM SMALLINT NOT NULL,
    NUM_DIAS FLOAT,
    FEC_ACUM DATETIME NOT NULL,
    FEC_INIC DATETIME NOT NULL,
    FEC_FINA DATETIME NOT NULL,
    CAN_ACUM FLOAT,
    VAL_ACUM FLOAT NOT NULL,
    VAL_TOTA FLOAT NOT NULL,
    NUM_DIAR FLOAT NOT NULL,
    VAL_REAL FLOAT NOT NULL,
    COD_ARBO SMALLINT,
    IDE_ARBO CHAR(2),
    COD_CCOS SMALLINT,
    COD_NIV1 INTEGER, COD_NIV2 INTEGER, COD_NIV3 INTEGER, COD_NIV4 INTEGER,
    COD_NIV5 INTEGER, COD_NIV6 INTEGER, COD_NIV7 INTEGER,
    RMT_NIVE INTEGER,
    OBS_ERVA VARCHAR(255),
    ACT_USUA CHAR(8) NOT NULL,
    ACT_HORA DATETIME NOT NULL,
    ACT_ESTA CHAR(1) NOT NULL,
    COD_CARG CHAR(6),
    COD_GPRO SMALLINT,
    COD_TERC FLOAT,
    IND_PRO1 CHAR(1), IND_PRO2 CHAR(1), IND_PRO3 CHAR(1), IND_PRO4 CHAR(1), IND_PRO5 CHAR(1),
    IND_PRO6 CHAR(1), IND_PRO7 CHAR(1), IND_PRO8 CHAR(1), IND_PRO9 CHAR(1), IND_PR10 CHAR(1),
    FEC_RES1 DATETIME, FEC_RES2 DATETIME, FEC_RES3 DATETIME,
    STR_RES1 VARCHAR(20), STR_RES2 VARCHAR(20), STR_RES3 VARCHAR(20),
    VAL_RES1 FLOAT, VAL_RES2 FLOAT, VAL_RES3 FLOAT,
    EST_LOGA CHAR(1),
    CAS_CONT INTEGER,
    IND_PR11 VARCHAR(1), IND_PR12 VARCHAR(1), IND_PR13 VARCHAR(1), IND_PR14 VARCHAR(1),
    IND_PR15 VARCHAR(1),
    STR_RES4 VARCHAR(20), STR_RES5 VARCHAR(20), STR_RES6 VARCHAR(20), STR_RES7 VARCHAR(20),
    STR_RES8 VARCHAR(20),
    VAL_RES4 FLOAT, VAL_RES5 FLOAT, VAL_RES6 FLOAT, VAL_RES7 FLOAT, VAL_RES8 FLOAT,
    FEC_RES4 DATETIME, FEC_RES5 DATETIME, FEC_RES6 DATETIME, FEC_RES7 DATETIME, FEC_RES8 DATETIME
)";

// Tables in the order in which a result column without a table of its own takes its type
// from a column of the same name: the contract and the employee before the movements.
constexpr std::string_view kTables = R"(
CREATE TABLE GN_VERSI (
    NUM_VERS INTEGER NOT NULL,
    FEC_VERS DATETIME
);
CREATE TABLE GN_EMPRE (
    COD_EMPR SMALLINT NOT NULL PRIMARY KEY,
    INI_EMPR CHAR(10) NOT NULL,
    NOM_EMPR CHAR(80) NOT NULL,
    BMP_REPO BLOB,
    NIT_EMPR FLOAT NOT NULL,
    PAI_EMPR SMALLINT,
    DIR_EMPR VARCHAR(80)
);
CREATE TABLE GN_PAPAI (
    COD_PAIS SMALLINT NOT NULL PRIMARY KEY,
    NOM_PAIS VARCHAR(40) NOT NULL,
    NAC_IONA VARCHAR(25)
);
CREATE TABLE NM_CONTR (
    COD_EMPR SMALLINT NOT NULL,
    COD_EMPL FLOAT NOT NULL,
    NRO_CONT VARCHAR(12) NOT NULL,
    IND_ACTI CHAR(1) NOT NULL,
    FEC_CONT DATETIME,
    FEC_INGR DATETIME,
    FEC_VENC DATETIME,
    FEC_DEJA DATETIME,
    TIP_CONT CHAR(1),
    TIP_SALA CHAR(1),
    COD_GPRO SMALLINT,
    COD_CARG VARCHAR(6),
    COD_CENP SMALLINT,
    COD_CCOS SMALLINT,
    COD_TNOM SMALLINT,
    FOR_PAGO CHAR(1),
    COD_AREA INTEGER,
    COD_ARBO SMALLINT,
    IDE_ARBO VARCHAR(2),
    COD_NIV1 INTEGER, COD_NIV2 INTEGER, COD_NIV3 INTEGER, COD_NIV4 INTEGER,
    COD_NIV5 INTEGER, COD_NIV6 INTEGER, COD_NIV7 INTEGER,
    RMT_NIVE INTEGER,
    SUE_BASI FLOAT,
    CON_FIJ1 FLOAT,
    CON_FIJ2 FLOAT,
    CON_FIJ3 FLOAT,
    ACT_USUA CHAR(8),
    ACT_HORA DATETIME,
    ACT_ESTA CHAR(1),
    PRIMARY KEY (COD_EMPR, COD_EMPL, NRO_CONT)
);
CREATE TABLE BI_EMPLE (
    COD_EMPR SMALLINT NOT NULL,
    COD_EMPL FLOAT NOT NULL,
    COD_INTE VARCHAR(10),
    NOM_EMPL VARCHAR(25) NOT NULL,
    APE_EMPL VARCHAR(40) NOT NULL,
    TIP_DOCU CHAR(1),
    SEX_EMPL CHAR(1),
    FEC_NACI DATETIME,
    NAC_IONA CHAR(1),
    PAI_EXTR SMALLINT,
    ACT_USUA CHAR(8),
    ACT_HORA DATETIME,
    ACT_ESTA CHAR(1),
    PRIMARY KEY (COD_EMPR, COD_EMPL)
);
CREATE TABLE NM_CONCE (
    COD_EMPR SMALLINT NOT NULL,
    COD_CONC SMALLINT NOT NULL,
    NOM_CONC VARCHAR(40) NOT NULL,
    TIP_CONC CHAR(1) NOT NULL,
    ACT_USUA CHAR(8),
    ACT_HORA DATETIME,
    ACT_ESTA CHAR(1),
    PRIMARY KEY (COD_EMPR, COD_CONC)
);
CREATE TABLE NM_PARCO (
    COD_EMPR SMALLINT NOT NULL PRIMARY KEY,
    COD_PENS SMALLINT, COD_VOLU SMALLINT, COD_SALU SMALLINT, COD_FONS SMALLINT,
    COD_RETE SMALLINT, COD_VACT SMALLINT, COD_VACD SMALLINT, COD_VACR SMALLINT,
    COD_PRI1 SMALLINT, COD_PRI2 SMALLINT, COD_CESA SMALLINT, COD_CESD SMALLINT,
    COD_INTC SMALLINT, COD_INDE SMALLINT, COD_SUEL SMALLINT, COD_CON1 SMALLINT,
    COD_CON2 SMALLINT, COD_CON3 SMALLINT, COD_INTE SMALLINT, COD_TRAN SMALLINT,
    COD_ALIM SMALLINT, COD_CSCG SMALLINT, COD_RTPL SMALLINT, COD_RTFI SMALLINT,
    COD_RTRE SMALLINT, COD_FORE SMALLINT, COD_PERE SMALLINT, COD_SARE SMALLINT,
    ACT_USUA CHAR(8),
    ACT_HORA DATETIME,
    ACT_ESTA CHAR(1)
);
CREATE TABLE NM_ENTID (
    COD_EMPR SMALLINT NOT NULL,
    COD_ENTI SMALLINT NOT NULL,
    COD_SUCU SMALLINT NOT NULL DEFAULT 0,
    NOM_ENTI VARCHAR(40) NOT NULL,
    TIP_ENTI VARCHAR(3) NOT NULL,
    RIF_ENTI CHAR(20),
    DIR_ENTI VARCHAR(80),
    ACT_USUA CHAR(8),
    ACT_HORA DATETIME,
    ACT_ESTA CHAR(1),
    PRIMARY KEY (COD_EMPR, COD_ENTI, COD_SUCU)
);
CREATE TABLE NM_PAINC (
    COD_EMPR SMALLINT NOT NULL,
    TIP_INCA CHAR(3) NOT NULL,
    NOM_INCA VARCHAR(40),
    COD_CONC SMALLINT NOT NULL,
    CON_SUEL SMALLINT,
    PRIMARY KEY (COD_EMPR, TIP_INCA)
);
CREATE TABLE NM_BEPRO (
    COD_EMPR SMALLINT NOT NULL,
    COD_PROV SMALLINT NOT NULL,
    NOM_PROV VARCHAR(40) NOT NULL,
    POR_PROV FLOAT,
    ACT_USUA CHAR(8),
    ACT_HORA DATETIME,
    ACT_ESTA CHAR(1),
    PRIMARY KEY (COD_EMPR, COD_PROV)
);
CREATE TABLE NM_PROPA (
    COD_EMPR SMALLINT NOT NULL,
    COD_EMPL FLOAT NOT NULL,
    NRO_CONT VARCHAR(12) NOT NULL,
    COD_PROV SMALLINT NOT NULL,
    FEC_LIQU DATETIME NOT NULL,
    BAS_LIQU FLOAT,
    VAL_LIQU FLOAT NOT NULL,
    IND_PROV CHAR(1) NOT NULL,
    ACT_USUA CHAR(8),
    ACT_HORA DATETIME,
    ACT_ESTA CHAR(1)
);
CREATE TABLE NM_DIASN (
    COD_EMPR SMALLINT NOT NULL,
    RMT_DIAS INTEGER NOT NULL,
    COD_EMPL FLOAT NOT NULL,
    NRO_CONT VARCHAR(12) NOT NULL,
    COD_CONC SMALLINT NOT NULL,
    FEC_DESD DATETIME NOT NULL,
    FEC_HAST DATETIME NOT NULL,
    NUM_DIAS FLOAT,
    UNI_AUSE CHAR(1),
    ACT_USUA VARCHAR(8),
    ACT_HORA DATETIME,
    ACT_ESTA CHAR(1),
    DIA_REAL FLOAT,
    NUM_HORA FLOAT,
    PRIMARY KEY (COD_EMPR, RMT_DIAS)
);
CREATE TABLE NM_ACUMU (@MOVEMENT@);
CREATE TABLE NM_PRENO (@MOVEMENT@);
CREATE TABLE BI_CARGO (
    COD_EMPR SMALLINT NOT NULL,
    COD_CARG VARCHAR(6) NOT NULL,
    NOM_CARG VARCHAR(40) NOT NULL,
    COD_NIVE CHAR(2),
    PRIMARY KEY (COD_EMPR, COD_CARG)
);
CREATE TABLE AC_NIVEL (
    COD_EMPR SMALLINT NOT NULL,
    COD_NIVE CHAR(2) NOT NULL,
    NOM_NIVE CHAR(40) NOT NULL,
    PRIMARY KEY (COD_EMPR, COD_NIVE)
);
CREATE TABLE NM_CENTP (
    COD_EMPR SMALLINT NOT NULL,
    COD_CENP SMALLINT NOT NULL,
    NOM_CENP CHAR(40) NOT NULL,
    PRIMARY KEY (COD_EMPR, COD_CENP)
);
CREATE TABLE GN_CCOST (
    COD_EMPR SMALLINT NOT NULL,
    COD_CCOS SMALLINT NOT NULL,
    NOM_CCOS CHAR(90) NOT NULL,
    PRIMARY KEY (COD_EMPR, COD_CCOS)
);
CREATE TABLE GN_ANIVE (
    COD_EMPR SMALLINT NOT NULL,
    RMT_ANIV INTEGER NOT NULL,
    COD_ARBO SMALLINT NOT NULL,
    NIV_ANIV SMALLINT NOT NULL,
    RMT_PADR INTEGER,
    NOM_NIVE CHAR(90) NOT NULL,
    PRIMARY KEY (COD_EMPR, RMT_ANIV)
);
CREATE TABLE AC_PLANT (
    COD_EMPR SMALLINT NOT NULL,
    RMT_NIVE INTEGER NOT NULL,
    COD_CARG VARCHAR(6) NOT NULL,
    NUM_PLAZ SMALLINT NOT NULL,
    COD_EMPL FLOAT,
    TIP_CARG CHAR(3) NOT NULL,
    PRIMARY KEY (COD_EMPR, RMT_NIVE, COD_CARG, NUM_PLAZ)
);
CREATE TABLE NM_PESUN (
    COD_EMPR SMALLINT NOT NULL,
    COD_EMPL FLOAT NOT NULL,
    NRO_CONT VARCHAR(12) NOT NULL,
    FEC_INIC DATETIME NOT NULL,
    TIP_TTRA CHAR(2) NOT NULL,
    DES_TTRA VARCHAR(100) NOT NULL
);
CREATE TABLE NM_HCUEN (
    COD_EMPR SMALLINT NOT NULL,
    COD_EMPL FLOAT NOT NULL,
    NRO_CONT VARCHAR(12) NOT NULL,
    COD_ENTI SMALLINT NOT NULL,
    COD_SUCU SMALLINT NOT NULL DEFAULT 0,
    NRO_CUEN CHAR(30) NOT NULL,
    NUM_CUEN CHAR(30),
    CLA_CUEN CHAR(10),
    FEC_INIC DATETIME NOT NULL,
    FEC_FINA DATETIME
);
CREATE TABLE NM_HSUEL (
    COD_EMPR SMALLINT NOT NULL,
    COD_EMPL FLOAT NOT NULL,
    NRO_CONT VARCHAR(12) NOT NULL,
    FEC_NOVE DATETIME NOT NULL,
    SUE_BASI FLOAT NOT NULL,
    CON_FIJ1 FLOAT,
    CON_FIJ2 FLOAT,
    CON_FIJ3 FLOAT,
    MOT_NOVE VARCHAR(40)
);
CREATE TABLE GN_PROGR (
    COD_PROG VARCHAR(20) NOT NULL PRIMARY KEY,
    NOM_PROG VARCHAR(80) NOT NULL
);
CREATE TABLE GN_USUAR (
    COD_USUA VARCHAR(20) NOT NULL PRIMARY KEY,
    NOM_USUA VARCHAR(60) NOT NULL,
    TIP_USUA CHAR(1) NOT NULL,
    IND_BLOQ CHAR(1) NOT NULL DEFAULT 'N',
    MSG_BLOQ VARCHAR(200),
    IND_MENU CHAR(1) NOT NULL DEFAULT 'N'
);
CREATE TABLE GN_CLAVE (
    COD_USUA VARCHAR(20) NOT NULL PRIMARY KEY,
    ALG_CLAV VARCHAR(20) NOT NULL,
    SAL_CLAV VARCHAR(64) NOT NULL,
    ITE_CLAV INTEGER NOT NULL,
    HAS_CLAV VARCHAR(128) NOT NULL
);
CREATE TABLE GN_UEMPR (
    COD_USUA VARCHAR(20) NOT NULL,
    COD_EMPR SMALLINT NOT NULL,
    PRIMARY KEY (COD_USUA, COD_EMPR)
);
CREATE TABLE GN_DERPR (
    COD_USUA VARCHAR(20) NOT NULL,
    COD_PROG VARCHAR(20) NOT NULL,
    DER_PROG CHAR(4) NOT NULL,
    IND_ACCE CHAR(1) NOT NULL,
    PRIMARY KEY (COD_USUA, COD_PROG)
);
CREATE TABLE GN_PARSV (
    NOM_PARA VARCHAR(30) NOT NULL PRIMARY KEY,
    VAL_PARA VARCHAR(100) NOT NULL
);
CREATE TABLE GN_SESIO (
    NUM_SESI INTEGER PRIMARY KEY,
    COD_USUA VARCHAR(20),
    COD_PROG VARCHAR(20),
    COD_EMPR SMALLINT,
    DIR_IPUS VARCHAR(45),
    PRO_TOCO VARCHAR(20),
    EST_SESI CHAR(1) NOT NULL,
    MOT_SESI VARCHAR(200),
    FEC_INGR DATETIME NOT NULL
);
CREATE TABLE GN_SALID (
    NUM_SALI INTEGER PRIMARY KEY,
    NUM_SESI INTEGER,
    COD_USUA VARCHAR(20),
    COD_PROG VARCHAR(20),
    COD_EMPR SMALLINT,
    FEC_SALI DATETIME NOT NULL
);
)";

// One index for each lookup that the module and the sign-on make.
constexpr std::string_view kIndexes = R"(
CREATE INDEX NM_ACUMU_CONTRATO ON NM_ACUMU (COD_EMPR, COD_EMPL, NRO_CONT, FEC_ACUM);
CREATE INDEX NM_ACUMU_PERIODO ON NM_ACUMU (COD_EMPR, FEC_ACUM);
CREATE INDEX NM_PRENO_CONTRATO ON NM_PRENO (COD_EMPR, COD_EMPL, NRO_CONT, FEC_ACUM);
CREATE INDEX NM_PRENO_PERIODO ON NM_PRENO (COD_EMPR, FEC_ACUM);
CREATE INDEX NM_PROPA_CONTRATO ON NM_PROPA (COD_EMPR, COD_EMPL, NRO_CONT, FEC_LIQU);
CREATE INDEX NM_DIASN_CONTRATO ON NM_DIASN (COD_EMPR, COD_EMPL, NRO_CONT, COD_CONC);
CREATE INDEX NM_ENTID_TIPO ON NM_ENTID (COD_EMPR, TIP_ENTI, COD_SUCU);
CREATE INDEX AC_PLANT_EMPLEADO ON AC_PLANT (COD_EMPR, COD_EMPL, COD_CARG, RMT_NIVE, NUM_PLAZ);
CREATE INDEX NM_PESUN_CONTRATO ON NM_PESUN (COD_EMPL, NRO_CONT, COD_EMPR, FEC_INIC);
CREATE INDEX NM_HCUEN_CONTRATO ON NM_HCUEN (COD_EMPR, COD_EMPL, NRO_CONT, FEC_INIC);
CREATE INDEX NM_HSUEL_CONTRATO ON NM_HSUEL (COD_EMPR, COD_EMPL, NRO_CONT, FEC_NOVE);
CREATE INDEX GN_SALID_SESION ON GN_SALID (NUM_SESI);
)";

// Puts the shared column list in place of each marker in kTables, so that the accumulated payroll
// and the pre-payroll get the same columns from one text. A column added to kMovementColumns
// therefore reaches both tables.
std::string tablesText() {
    std::string text(kTables);
    const std::string marker = "@MOVEMENT@";
    // Each pass searches from the start of the text: the first replaces the marker of NM_ACUMU,
    // the second that of NM_PRENO, and the third finds none and ends the loop. It ends only
    // because kMovementColumns does not itself contain the marker.
    for (std::size_t at; (at = text.find(marker)) != std::string::npos;)
        text.replace(at, marker.size(), kMovementColumns);
    return text;
}

}  // namespace

// SQLite runs CREATE statements inside a transaction, so the tables, the indexes and the version
// row take effect together at the commit. The statements have no IF NOT EXISTS: on a database that
// already holds one of these tables, SQLite reports an error instead of leaving the old table in
// place.
void createSchema(Database& db) {
    Transaction transaction(db);
    db.exec(tablesText());
    // The indexes come after the tables, since CREATE INDEX needs its table to exist.
    db.exec(kIndexes);
    // The number is written into the text because exec takes plain SQL without parameters here; it
    // is an integer constant, so it needs no quoting. FEC_VERS is not given and stays null.
    db.exec("INSERT INTO GN_VERSI (NUM_VERS) VALUES (" + std::to_string(kSchemaVersion) + ")");
    transaction.commit();
}

// Works in two steps, because a SELECT on a table that does not exist already fails when SQLite
// prepares it. Asking the catalogue first turns a database without GN_VERSI into version 0 rather
// than an error.
int schemaVersion(const Database& db) {
    // COUNT(*) without GROUP BY gives exactly one row, even when nothing matches, so the result of
    // step() needs no test.
    Statement exists(db, "SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = 'GN_VERSI'");
    exists.step();
    if (exists.integer(0) == 0) return 0;
    // The highest number counts when there are several rows: versions 1 and 2 recorded together
    // read as 2.
    Statement version(db, "SELECT MAX(NUM_VERS) FROM GN_VERSI");
    return version.step() ? static_cast<int>(version.integer(0)) : 0;
}

// Takes the reading as a function, not as a number, so that a failure while reading happens inside
// the try below and is reported with the name of the database. The check itself thus knows nothing
// of the engine behind it.
void checkSchemaVersion(const std::string& database, const std::function<int()>& readVersion) {
    int version = 0;
    try {
        version = readVersion();
    } catch (const rtl::EDatabaseError& e) {
        // Only database errors get the new wording; an exception of another kind from readVersion
        // passes through unchanged.
        throw rtl::EDatabaseError("La base de datos " + database + " no se puede leer: " + e.message());
    }
    // Any difference is refused, a newer version as well as an older one. A database without a
    // version table reads as 0 through schemaVersion and fails here too, as kSchemaVersion is 1.
    // The test stands after the try block, so its own error is not wrapped in the message for
    // unreadable databases.
    if (version != kSchemaVersion)
        throw rtl::EDatabaseError("La base de datos " + database +
                                  " no tiene el esquema del servidor de aplicaciones (versión " +
                                  std::to_string(version) + "; se esperaba " +
                                  std::to_string(kSchemaVersion) + ")");
}

// The list is kept by hand and nothing derives it from kTables: a new table that clients must not
// read has to be added here as well. The static is built on the first call and lives until the
// program ends, so callers may keep the reference.
const std::vector<std::string>& privateTables() {
    static const std::vector<std::string> tables = {"GN_USUAR", "GN_DERPR", "GN_UEMPR",
                                                    "GN_CLAVE", "GN_SESIO", "GN_SALID"};
    return tables;
}

// Reads the catalogue in two nested loops, the tables outside and the columns of each inside.
// Names and types are copied into the map, so the dictionary does not need the database once it is
// built.
ColumnDictionary::ColumnDictionary(const Database& db) {
    // sqlite_schema keeps tables in creation order, which is the order of preference.
    Statement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
    while (tables.step()) {
        std::string table = tables.text(0);
        Statement columns(db, "SELECT name, type, \"notnull\" FROM pragma_table_info(?1)");
        columns.bindText(1, table);
        // A column name found in several tables collects one entry for each, in the order of the
        // outer loop: COD_EMPL lists NM_CONTR first and BI_EMPLE second. The third value repeats
        // the declaration only, so a key declared without NOT NULL, such as NUM_SESI in GN_SESIO,
        // is recorded as nullable.
        while (columns.step())
            byColumn_[rtl::upperCase(columns.text(0))].push_back(
                {table, columns.text(1), columns.integer(2) != 0});
    }
}

// Compares the whole name, so the caller has to pass it bare, without a schema prefix or quotes.
bool isPrivateTable(std::string_view name) {
    const auto& tables = privateTables();
    return std::any_of(tables.begin(), tables.end(), [&](const std::string& t) { return rtl::sameText(t, name); });
}

// The column is found through the upper-cased key of the map and the table by a comparison without
// regard to case, so both may be written in any case. The pointer leads into the dictionary's own
// storage and is valid only as long as the dictionary is.
const ColumnInfo* ColumnDictionary::find(std::string_view table, std::string_view column) const {
    auto it = byColumn_.find(rtl::upperCase(column));
    if (it == byColumn_.end()) return nullptr;
    // The list holds just the tables that have a column of this name, so a linear search stays
    // short; a known column in a table that lacks it ends in null.
    for (const ColumnInfo& info : it->second)
        if (rtl::sameText(info.table, table)) return &info;
    return nullptr;
}

// Reads the digits right after the first parenthesis and stops at the first other character:
// VARCHAR(40) goes from 4 to 40 and ends at the closing parenthesis, while a type with two numbers
// gives the first. Without a parenthesis, or with no digit directly after it, the result is 0.
int declaredSize(std::string_view type) {
    auto open = type.find('(');
    if (open == std::string_view::npos) return 0;
    constexpr int kLargest = std::numeric_limits<int>::max();
    int size = 0;
    for (std::size_t i = open + 1; i < type.size() && type[i] >= '0' && type[i] <= '9'; ++i) {
        const int digit = type[i] - '0';
        // Tests for overflow before multiplying, since overflow of a signed integer is undefined.
        // With a 32-bit int, size 214748364 and digit 7, the bound is 214748364 and the result is
        // exactly 2147483647; with digit 8 the bound falls to 214748363 and the size is set to the
        // largest value. Further digits leave it there.
        size = size > (kLargest - digit) / 10 ? kLargest : size * 10 + digit;
    }
    return size;
}

// The answer 0 has two meanings that cannot be told apart here: the column is unknown, or its type
// has no size, as with DATETIME. A caller that must know which one uses find.
std::size_t ColumnDictionary::textSize(std::string_view table, std::string_view column) const {
    const ColumnInfo* info = find(table, column);
    return info ? static_cast<std::size_t>(declaredSize(info->declaredType)) : 0;
}

// A size of 0 means no limit, so a text for an unknown or unsized column comes back whole. For
// COD_PROG of GN_SALID, a VARCHAR(20), a text of 25 characters keeps its first 20.
std::string ColumnDictionary::fit(std::string_view table, std::string_view column, std::string_view text) const {
    const std::size_t size = textSize(table, column);
    return size == 0 ? std::string(text) : rtl::leftChars(std::string(text), size);
}

// The front entry belongs to the table created first, so the order in kTables decides the type.
// NRO_CONT answers VARCHAR(12) from NM_CONTR and not the CHAR(12) of the movement tables; moving a
// table in the text can change the type given to a result column that names no table.
const ColumnInfo* ColumnDictionary::findByName(std::string_view column) const {
    auto it = byColumn_.find(rtl::upperCase(column));
    return it == byColumn_.end() || it->second.empty() ? nullptr : &it->second.front();
}

// Builds the whole schema once, on the first call; C++ makes other threads wait for a static that
// is being initialised. If the building throws, the static stays uninitialised and the next call
// tries again.
const ColumnDictionary& schemaDictionary() {
    static const ColumnDictionary dictionary = [] {
        // SQLite keeps a database of this name in memory, for this connection alone, so no file is
        // touched and the tables vanish with db at the end of the lambda.
        Database db(":memory:", OpenMode::Create);
        createSchema(db);
        return ColumnDictionary(db);
    }();
    return dictionary;
}

}  // namespace appserver
