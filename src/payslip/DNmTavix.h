#pragma once
// The pay slip's data module: every server dataset of the report, fed by named providers of
// the application server through the pay slip form's connection, the looked-up fields of the
// employees, the assembly of each employee's slip into the slot strings and the value handler
// through which the report reads them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/SClientDataSet.h"
#include "report/Report.h"
#include "rtl/DateTime.h"
#include "rtl/Variant.h"
#include "ui/Forms.h"

namespace payslip {

// The report period, written by the parameter form.
extern rtl::DateTime gDtFecIni;
extern rtl::DateTime gDtFecFin;
// The concept query's text as the definition gives it, saved at start-up.
extern std::string gStSqlIngresos;

// Rows of the earnings and deductions columns, and of the employer contributions.
inline constexpr int kFilasConceptos = 14;
inline constexpr int kFilasAportes = 11;

// The slot strings of one slip, each shown by the report variable of the same name. Row k of
// a column is element k - 1: gstConcepto[0] is the variable gstConcepto1.
extern std::array<std::string, kFilasConceptos> gstConcepto, gStDiasHoras, gStImporte;
extern std::array<std::string, kFilasConceptos> gstConceptoE, gStDiasHorasE, gStImporteE;
extern std::array<std::string, kFilasAportes> gStAportes, gStPorApor, gStImporteA;
extern std::string gStAportesP3, gStPorAporP3, gStImporteAP3;
extern std::string gStFecTitulo;
extern std::string gStLabel37, gStLabel38, gStLabel39, gStLabel40;
extern std::string gStLabel41, gStLabel42, gStLabel43, gStLabel44, gStLabel46;
extern std::string gStFecIniVaca1, gStFecFinVaca1, gStFecIniVaca2, gStFecFinVaca2;

// The number of the last row filled in each column of the current slip; 0 when none.
extern std::int16_t gSmIngresos, gSmDescuentos, gSmAportes;
// The sums of the amounts of every row of each column of the current slip, shown or not.
extern long double gExTotIngresos, gExTotDescuentos, gExTotAportes;

// The slips assembled since the last OlvidarFilasOcultas that had more rows than their
// columns show (their totals count every row), one text per employee and contract, such as
// "Empleado 1001 PEREZ ROJAS JUAN, Contrato C1", in the order first met.
const std::vector<std::string>& BoletasConFilasOcultas();
void OlvidarFilasOcultas();

// The slot string that the report variable of exactly this name shows (case-sensitive), or
// null when the name is not one of the 134 slot variables. The string belongs to the unit.
const std::string* CadenaDeVariable(std::string_view nombre);

// The program code that the report variable gStNomProg shows.
inline constexpr std::string_view kNomProg = "KNmTavix";

class TDtmNmTavix : public ui::DataModule {
public:
    NM_COMPONENT_CLASS(TDtmNmTavix)
    TDtmNmTavix();
    static std::vector<std::string_view> definitions();

    void DataModuleCreate(ui::Component* Sender);
    void QryNmContrBeforeOpen(data::TDataSet& DataSet);
    void QryNmContrAfterOpen(data::TDataSet& DataSet);
    // Assembles the current employee's slip into the slot strings.
    void QryNmContrAfterScroll(data::TDataSet& DataSet);
    // Computes the looked-up fields of the current employee row, asking the server each time.
    void QryNmContrCalcFields(data::TDataSet& DataSet);
    void QryNmContrNAC_IONAGetText(data::TField& Sender, std::string& Text, bool DisplayText);
    void QryNmContrFOR_PAGOGetText(data::TField& Sender, std::string& Text, bool DisplayText);
    void QryIngresosBeforeOpen(data::TDataSet& DataSet);
    // The report's value event: answers the 138 variables of the template by exact name and
    // leaves Value untouched for any other name.
    void frxTavixGetValue(const std::string& VarName, rtl::Variant& Value);

    // Set the dataset's command text to its upper-cased text up to the first "GROUP BY" (or
    // "ORDER BY"), all of it when there is none, followed directly by the clause.
    void ReemplazarGroupBy(data::SClientDataSet& DataSet, std::string_view Clausula);
    void ReemplazarOrderBy(data::SClientDataSet& DataSet, std::string_view Clausula);

    data::SClientDataSet* QryNmContr = nullptr;
    data::SClientDataSet* QryNmParco = nullptr;
    data::SClientDataSet* QryNmEntid = nullptr;
    data::SClientDataSet* QryIngresos = nullptr;
    data::SClientDataSet* QryAportes = nullptr;
    data::SClientDataSet* QryLicencia = nullptr;
    data::SClientDataSet* QrySubsidio = nullptr;
    data::SClientDataSet* QryVacaciones = nullptr;
    data::SClientDataSet* QryGnEmpre = nullptr;
    // The row lookups.
    data::SClientDataSet* QryBiCargo = nullptr;
    data::SClientDataSet* QryAcNivel = nullptr;
    data::SClientDataSet* QryNmPreno = nullptr;
    data::SClientDataSet* QryNmAcumu = nullptr;
    data::SClientDataSet* QryNmCentp = nullptr;
    data::SClientDataSet* QryGnCcost = nullptr;
    data::SClientDataSet* QryGnAnive = nullptr;
    data::SClientDataSet* QryAcPlant = nullptr;
    data::SClientDataSet* QryNmPesun = nullptr;
    data::SClientDataSet* QryNmHcuen = nullptr;
    data::SClientDataSet* QryNmHcuen2 = nullptr;
    data::SClientDataSet* QryNmHsuel = nullptr;
    data::SClientDataSet* QryGnPapai = nullptr;

    report::TfrxReport* frxTavix = nullptr;

    void loaded() override;

private:
    // Notes the current employee record among the slips with rows not shown.
    void AnotarFilasOcultas();
};

// Releases the unit's texts, as its finalization does.
void LiberarEstadoDatos();

}  // namespace payslip
