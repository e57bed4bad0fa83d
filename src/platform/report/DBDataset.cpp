/*
 * Finds the dataset field behind a name used in a report and reads the component's properties from
 * a definition. The properties set the dataset, the user name and the alias list, and field
 * depends on all three: it checks the dataset first, then translates the alias, then looks up the
 * real field name.
 */
#include "report/DBDataset.h"

#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "ui/Reader.h"

namespace report {
namespace {
const ui::ClassRegistrar<TfrxDBDataset> kDBDataset("TfrxDBDataset");
}  // namespace

data::TField& TfrxDBDataset::field(std::string_view alias) const {
    const std::string& shown = userName_.empty() ? name() : userName_;
    if (!dataSet_) throw rtl::EDatabaseError(shown + ": Missing dataset");
    dataSet_->checkActive();
    std::string fieldName(alias);
    // A filled list is exclusive: a field missing from it is refused even if the dataset has it.
    // The first matching entry wins.
    if (!fieldAliases.empty()) {
        fieldName.clear();
        for (const std::string& pair : fieldAliases) {
            auto eq = pair.find('=');
            std::string_view key = std::string_view(pair).substr(0, eq);
            if (rtl::sameText(key, alias)) {
                // "CODE=COD_EMPR" turns CODE into COD_EMPR. An entry without "=" is its own key
                // and field name, while "CODE=" leaves the name empty and ends in the error below.
                fieldName = eq == std::string::npos ? pair : pair.substr(eq + 1);
                break;
            }
        }
        if (fieldName.empty())
            throw rtl::EDatabaseError(shown + ": Field '" + std::string(alias) + "' not found");
    }
    data::TField* f = dataSet_->findField(fieldName);
    if (!f) throw rtl::EDatabaseError(shown + ": Field '" + std::string(alias) + "' not found");
    return *f;
}

bool TfrxDBDataset::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "UserName") userName_ = v.asString();
    else if (name == "DataSet")
        reader.reference<data::TDataSet>(v, [this](data::TDataSet* d) { dataSet_ = d; });
    else if (name == "CloseDataSource") closeDataSource = v.asBool();
    else if (name == "BCDToCurrency") bcdToCurrency = v.asBool();
    else if (name == "FieldAliases.Strings") fieldAliases = v.asStrings();
    else return ui::Component::readProperty(name, v, reader);
    return true;
}

}  // namespace report
