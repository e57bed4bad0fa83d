#pragma once
// The report's view of a dataset: a report names it by its user name ([QryNmContr."FIELD"])
// and may offer only some of its fields, under aliases.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataSet.h"
#include "ui/Component.h"

namespace report {

class TfrxDBDataset : public ui::Component {
public:
    NM_COMPONENT_CLASS(TfrxDBDataset)

    const std::string& userName() const { return userName_; }
    void setUserName(std::string name) { userName_ = std::move(name); }
    // The dataset; a definition may name one of another root ("DtmNmTavix.QryNmContr").
    data::TDataSet* dataSet() const { return dataSet_.get(); }
    void setDataSet(data::TDataSet* dataSet) { dataSet_ = dataSet; }
    // Whether the report closes the dataset once it is prepared.
    bool closeDataSource = false;
    bool bcdToCurrency = false;
    // "ALIAS=FIELD" pairs. Without any, every field is offered under its own name.
    std::vector<std::string> fieldAliases;

    // The field offered under `alias`. A missing dataset, a closed one or an alias that is
    // not offered raises rtl::EDatabaseError naming the user name and the alias.
    data::TField& field(std::string_view alias) const;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    std::string userName_;
    ui::Ref<data::TDataSet> dataSet_;
};

}  // namespace report
