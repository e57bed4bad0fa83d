/*
 * Reopens the button's dataset, as it stands or with one more condition. Both paths close it, save
 * its query text in a KeptText and open it; the guard's destructor then restores the text, whether
 * the open succeeds or raises.
 */
#include "suite/LxDBQbe.h"

#include <vector>

#include "data/DatabaseError.h"
#include "data/SClientDataSet.h"
#include "ui/Definition.h"
#include "ui/Reader.h"

namespace suite {
namespace {

const ui::ClassRegistrar<TLxDBQbe> kLxDBQbe("TLxDBQbe");

// The query text of a dataset as it stands now, put back when the object goes: the SQL lines
// of the suite's client dataset exactly, or the command text of another.
class KeptText {
public:
    // The dynamic type decides which text is kept: suite_ is null for a dataset that is not the
    // suite's, and then text_ is used instead of lines_.
    explicit KeptText(data::TClientDataSet& dataSet)
        : dataSet_(dataSet), suite_(dynamic_cast<data::SClientDataSet*>(&dataSet)) {
        if (suite_) lines_ = suite_->sql().lines();
        else text_ = dataSet.commandText();
    }
    ~KeptText() {
        if (suite_) suite_->sql().setLines(std::move(lines_));
        else dataSet_.setCommandText(std::move(text_));
    }
    // A copy would restore the text a second time, so copying is ruled out.
    KeptText(const KeptText&) = delete;
    KeptText& operator=(const KeptText&) = delete;

    void append(std::string_view condition) {
        // The command text is joined without a separator, so the condition must bring its own
        // leading space: "select * from t" and "where a = 1" would run together as "twhere". An
        // SQL line needs none.
        if (suite_) suite_->sql().add(std::string(condition));
        else dataSet_.setCommandText(text_ + std::string(condition));
    }

private:
    data::TClientDataSet& dataSet_;
    data::SClientDataSet* suite_;
    std::vector<std::string> lines_;
    std::string text_;
};

}  // namespace

void TLxDBQbe::Inicializar(bool auditoria) {
    auditoria_ = auditoria;
}

data::TClientDataSet& TLxDBQbe::requireDataset() {
    if (!dataSet_) data::databaseError("Missing dataset", this);
    return *dataSet_;
}

void TLxDBQbe::Kquery(std::string_view condition) {
    data::TClientDataSet& ds = requireDataset();
    ds.close();
    // Saved before the append and alive until after the open, so this run sees the condition and
    // the next one does not.
    KeptText kept(ds);
    kept.append(condition);
    ds.open();
}

void TLxDBQbe::Click() {
    // OnClick comes first and may refuse the press by raising.
    ui::TSpeedButton::Click();
    // Runs before the dataset is required, so the handler can still assign one. The test is needed
    // because calling an empty std::function throws.
    if (OnSetupParametros) OnSetupParametros();
    data::TClientDataSet& ds = requireDataset();
    ds.close();
    KeptText kept(ds);
    ds.open();
}

bool TLxDBQbe::readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) {
    if (name == "OnSetupParametros") reader.bindEvent(OnSetupParametros, value);
    else if (name == "ExcluirCampos.Strings") excluirCampos_.setStrings(value.asStrings());
    else if (name == "FormatoFecha") formatoFecha_ = value.asString();
    else if (name == "CamposMayusculas") camposMayusculas_ = value.asBool();
    else if (name == "Empresa") empresa_ = value.asString();
    else return ui::TSpeedButton::readProperty(name, value, reader);
    return true;
}

}  // namespace suite
