#include "payslip/DNmTavix.h"

#include "payslip/UNmTavix.h"

namespace payslip {

extern const std::string_view kDefinicionDNmTavix;

rtl::DateTime gDtFecIni = 0;
rtl::DateTime gDtFecFin = 0;
std::string gStSqlIngresos;

namespace {
const ui::ClassRegistrar<TDtmNmTavix> kRegistrar("TDtmNmTavix");
}

TDtmNmTavix::TDtmNmTavix() {
    publish("DataModuleCreate", &TDtmNmTavix::DataModuleCreate);
    publish("QryNmContrBeforeOpen", &TDtmNmTavix::QryNmContrBeforeOpen);
    publish("QryNmContrAfterOpen", &TDtmNmTavix::QryNmContrAfterOpen);
}

std::vector<std::string_view> TDtmNmTavix::definitions() { return {kDefinicionDNmTavix}; }

void TDtmNmTavix::loaded() {
    ui::DataModule::loaded();
    QryNmContr = &get<data::SClientDataSet>("QryNmContr");
    QryNmParco = &get<data::SClientDataSet>("QryNmParco");
    QryNmEntid = &get<data::SClientDataSet>("QryNmEntid");
    QryIngresos = &get<data::SClientDataSet>("QryIngresos");
    QryAportes = &get<data::SClientDataSet>("QryAportes");
    QryLicencia = &get<data::SClientDataSet>("QryLicencia");
    QrySubsidio = &get<data::SClientDataSet>("QrySubsidio");
    QryVacaciones = &get<data::SClientDataSet>("QryVacaciones");
    QryGnEmpre = &get<data::SClientDataSet>("QryGnEmpre");
}

void TDtmNmTavix::DataModuleCreate(ui::Component*) {}

// Every open appends the chosen order; the command text then reads back with the order
// clause on a line of its own, after the line break and a blank.
void TDtmNmTavix::QryNmContrBeforeOpen(data::TDataSet&) {
    QryNmContr->setCommandText(QryNmContr->commandText() + " " + gStOrden);
}

void TDtmNmTavix::QryNmContrAfterOpen(data::TDataSet&) {}

}  // namespace payslip
