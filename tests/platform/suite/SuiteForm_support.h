#pragma once
// A report form of the suite for the component tests: a connection to a fake server, the
// employees dataset with its fields (one of them calculated), a data source and a grid. Like
// the pay slip's, the dataset appends its order clause to its command text before every open.

#include <string>
#include <vector>

#include "data/DataSource.h"
#include "data/SClientDataSet.h"
#include "platform/data/FakeServer_support.h"
#include "rtl/Text.h"
#include "suite/NuberoDBgrid.h"
#include "ui/Forms.h"

namespace suitetest {

inline constexpr const char* kDefinedText =
    "SELECT A.COD_EMPL, A.NOM_EMPL\r\nFROM NM_CONTR A\r\nWHERE A.IND_ACTI = 'S'\r\n";
inline constexpr const char* kOrder = "ORDER BY A.COD_EMPL";

class SuiteForm : public ui::Form {
public:
    NM_COMPONENT_CLASS(TSuiteForm)
    datatest::FakeConnection& connection = add<datatest::FakeConnection>("DCOMCnction");
    data::SClientDataSet& qry = add<data::SClientDataSet>("QryNmContr");
    data::TFloatField& codEmpl = field<data::TFloatField>("COD_EMPL", "Código");
    data::TStringField& nomEmpl = field<data::TStringField>("NOM_EMPL", "Nombres");
    data::TStringField& dtfCodigo = field<data::TStringField>("DtfCodigo", "Cód.");
    data::TDataSource& dts = add<data::TDataSource>("DtsFrm");
    suite::TNuberoDBgrid& grid = add<suite::TNuberoDBgrid>("DBGFrm");
    std::vector<std::string> log;

    SuiteForm() {
        qry.setRemoteServer(&connection);
        qry.setProviderName("DtsPNmContr");
        qry.setCommandText(kDefinedText);
        qry.beforeOpen = [this](data::TDataSet&) {
            log.push_back("BeforeOpen");
            qry.setCommandText(qry.commandText() + " " + kOrder);
        };
        dtfCodigo.setFieldKind(data::FieldKind::Calculated);
        qry.onCalcFields = [this](data::TDataSet&) { dtfCodigo.setAsString("E-" + codEmpl.asString()); };
        dts.setDataSet(&qry);
        grid.setDataSource(&dts);
        grid.setParent(this);
        // Employees 41 to 43; a text that holds a condition no row meets gets none.
        connection.server->setProvider("DtsPNmContr", [](const data::ProviderRequest& r) {
            data::DataPacket p;
            p.fields = {{"COD_EMPL", data::FieldType::Float}, {"NOM_EMPL", data::FieldType::String, 30}};
            if (r.commandText.find("1=0") == std::string::npos)
                for (int i = 1; i <= 3; ++i)
                    p.rows.push_back({rtl::Variant(40.0 + i), rtl::Variant("Empleado " + std::to_string(i))});
            return p;
        });
    }
    datatest::FakeServer& server() { return *connection.server; }

private:
    template <class F>
    F& field(const std::string& fieldName, const std::string& label) {
        auto& f = add<F>("QryNmContr" + fieldName);
        f.setFieldName(fieldName);
        f.setDisplayLabel(label);
        f.setDataSet(&qry);
        return f;
    }
};

}  // namespace suitetest
