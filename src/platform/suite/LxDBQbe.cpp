/*
 * Narrows a dataset's query by conditions and reopens it, either from text the caller passes or
 * from criteria the user picks in a dialog. Both paths close the dataset, hold its query text in a
 * KeptText, append conditions and open again. When the holder goes out of scope the original text
 * returns, so conditions of one search do not pile up on the next. Conditions start with AND, so
 * the query must already end in a WHERE clause that can take them.
 */
#include "suite/LxDBQbe.h"

#include <cctype>
#include <vector>

#include "data/DatabaseError.h"
#include "data/SClientDataSet.h"
#include "rtl/Text.h"
#include "ui/Definition.h"
#include "ui/Reader.h"

namespace suite {
namespace {

const ui::ClassRegistrar<TLxDBQbe> kLxDBQbe("TLxDBQbe");

// The query text of a dataset as it stands now, put back when the object goes: the SQL lines
// of the suite's client dataset exactly, or the command text of another.
class KeptText {
public:
    explicit KeptText(data::TClientDataSet& dataSet)
        : dataSet_(dataSet), suite_(dynamic_cast<data::SClientDataSet*>(&dataSet)) {
        if (suite_) lines_ = suite_->sql().lines();
        else text_ = dataSet.commandText();
    }
    // Runs after a successful open and also when open raises, so the query text is restored either
    // way.
    ~KeptText() {
        if (suite_) suite_->sql().setLines(std::move(lines_));
        else dataSet_.setCommandText(std::move(text_));
    }
    // A copy would put the text back a second time, from its own saved state.
    KeptText(const KeptText&) = delete;
    KeptText& operator=(const KeptText&) = delete;

    void append(std::string_view condition) {
        if (suite_) suite_->sql().add(std::string(condition));
        else dataSet_.setCommandText(dataSet_.commandText() + std::string(condition));
    }

private:
    data::TClientDataSet& dataSet_;
    // Null for a dataset of another class; it decides whether lines_ or text_ holds the saved
    // query.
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
    KeptText kept(ds);
    kept.append(condition);
    ds.open();
}

std::string TLxDBQbe::condicion(const std::string& queryText, const ui::QueryCriterion& criterion) {
    // The column of the field as the select list names it: "A.COD_EMPL" for COD_EMPL.
    std::string column = criterion.field;
    std::string upper = rtl::upperCase(queryText);
    std::string wanted = "." + rtl::upperCase(criterion.field);
    // Takes the first whole-word match: for COD_EMPL in "SELECT A.COD_EMPL2, B.COD_EMPL", the
    // first hit is followed by "2" and skipped, and the result is "B.COD_EMPL". Without a match
    // the bare field name stays. Offsets found in the upper-case copy are used on queryText, so
    // both must have the same length.
    for (std::size_t at = upper.find(wanted); at != std::string::npos; at = upper.find(wanted, at + 1)) {
        std::size_t end = at + wanted.size();
        auto word = [&](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        if (end < upper.size() && word(upper[end])) continue;
        std::size_t start = at;
        while (start > 0 && word(upper[start - 1])) --start;
        // No qualifier stands directly before the dot, so the search goes on.
        if (start == at) continue;
        column = queryText.substr(start, end - start);
        break;
    }
    // A value is never part of the SQL text itself: quotes are doubled.
    std::string value;
    for (char c : criterion.value) value += c == '\'' ? std::string("''") : std::string(1, c);
    // With Contains, column A.NOMBRE and value O'Neil, this gives " AND A.NOMBRE LIKE
    // '%O''Neil%'".
    switch (criterion.op) {
    case ui::QueryCriterion::Op::Contains: return " AND " + column + " LIKE '%" + value + "%'";
    case ui::QueryCriterion::Op::From: return " AND " + column + " >= '" + value + "'";
    case ui::QueryCriterion::Op::UpTo: return " AND " + column + " <= '" + value + "'";
    default: return " AND " + column + " = '" + value + "'";
    }
}

void TLxDBQbe::Click() {
    // OnClick comes first and may refuse the press by raising.
    ui::TSpeedButton::Click();
    // Runs before the dataset is required, so the handler can still assign one.
    if (OnSetupParametros) OnSetupParametros();
    data::TClientDataSet& ds = requireDataset();
    std::vector<ui::QueryField> fields;
    for (data::TField* f : ds.fields())
        if (f->fieldKind() == data::FieldKind::Data && f->visible() && excluirCampos_.IndexOf(f->fieldName()) < 0)
            fields.push_back({f->fieldName(), f->displayLabel()});
    std::optional<std::vector<ui::QueryCriterion>> criteria;
    ui::runModal([&] { criteria = ui::dialogService().ExecuteQueryDialog("Selección", fields); });
    // No criteria object leaves the dataset as it was; an empty list still closes and reopens it.
    if (!criteria) return;
    ds.close();
    KeptText kept(ds);
    for (const ui::QueryCriterion& c : *criteria) kept.append(condicion(ds.commandText(), c));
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
