#pragma once
// The pay slip's data module: every server dataset of the report, fed by named providers of
// the application server through the pay slip form's connection.

#include <string>
#include <string_view>
#include <vector>

#include "data/SClientDataSet.h"
#include "rtl/DateTime.h"
#include "ui/Forms.h"

namespace payslip {

// The report period, written by the parameter form.
extern rtl::DateTime gDtFecIni;
extern rtl::DateTime gDtFecFin;
// The concept query's text as the definition gives it, saved at start-up.
extern std::string gStSqlIngresos;

class TDtmNmTavix : public ui::DataModule {
public:
    NM_COMPONENT_CLASS(TDtmNmTavix)
    TDtmNmTavix();
    static std::vector<std::string_view> definitions();

    void DataModuleCreate(ui::Component* Sender);
    void QryNmContrBeforeOpen(data::TDataSet& DataSet);
    void QryNmContrAfterOpen(data::TDataSet& DataSet);

    data::SClientDataSet* QryNmContr = nullptr;
    data::SClientDataSet* QryNmParco = nullptr;
    data::SClientDataSet* QryNmEntid = nullptr;
    data::SClientDataSet* QryIngresos = nullptr;
    data::SClientDataSet* QryAportes = nullptr;
    data::SClientDataSet* QryLicencia = nullptr;
    data::SClientDataSet* QrySubsidio = nullptr;
    data::SClientDataSet* QryVacaciones = nullptr;
    data::SClientDataSet* QryGnEmpre = nullptr;

    void loaded() override;
};

}  // namespace payslip
