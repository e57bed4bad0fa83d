#pragma once
// The suite's selection button. A press raises OnClick first (an exception there stops the
// press and goes on to the caller), then OnSetupParametros, then closes and opens the
// button's dataset. Kquery reruns the dataset with one more condition at the end of its query
// text. Both leave the dataset's command text as it was before they opened it, so that a
// before-open handler that appends a clause finds the text without that clause again at the
// next open.

#include <functional>
#include <string>
#include <string_view>

#include "data/ClientDataSet.h"
#include "ui/Buttons.h"
#include "ui/Dialogs.h"
#include "ui/Strings.h"

namespace suite {

class TLxDBQbe : public ui::TSpeedButton {
public:
    NM_COMPONENT_CLASS(TLxDBQbe)
    // The set-up event takes no arguments: its handler works on the dataset it knows.
    using SetupParametrosEvent = std::function<void()>;

    // Audit mode: the audit fields of the dataset take part in the selection.
    void Inicializar(bool auditoria);
    bool auditoria() const { return auditoria_; }

    // The dataset that a press opens and Kquery reruns; null while none was given or after it
    // was freed.
    void SetDataset(data::TClientDataSet* dataSet) { dataSet_ = dataSet; }
    data::TClientDataSet* dataset() const { return dataSet_.get(); }

    // The current company's code, as text.
    const std::string& empresa() const { return empresa_; }
    void setEmpresa(std::string code) { empresa_ = std::move(code); }
    // The date format of the selection's date values.
    const std::string& formatoFecha() const { return formatoFecha_; }
    void setFormatoFecha(std::string format) { formatoFecha_ = std::move(format); }
    // Whether the dataset's field names are upper case.
    bool camposMayusculas() const { return camposMayusculas_; }
    void setCamposMayusculas(bool value) { camposMayusculas_ = value; }
    // Fields that the selection leaves out.
    ui::Strings& excluirCampos() { return excluirCampos_; }
    const ui::Strings& excluirCampos() const { return excluirCampos_; }

    // Reruns the dataset with `condition` appended to its query text: as one more SQL line of
    // the suite's client dataset, or at the end of the command text of another. Without a
    // dataset it raises EDatabaseError "<button>: Missing dataset"; an error of the open goes
    // on to the caller, the dataset closed.
    void Kquery(std::string_view condition);

    SetupParametrosEvent OnSetupParametros;

    // The press, by the user or by code: after OnSetupParametros the button's query dialog
    // offers the dataset's fields (but those of ExcluirCampos); the user's criteria narrow the
    // selection, and a cancel stops the press before the dataset is opened.
    void Click() override;

    // The condition of one criterion, as one more line of the query text: the field's column
    // as the query text names it (A.COD_EMPL), the value always as a quoted literal.
    static std::string condicion(const std::string& queryText, const ui::QueryCriterion& criterion);

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    data::TClientDataSet& requireDataset();

    ui::Ref<data::TClientDataSet> dataSet_;
    std::string empresa_;
    std::string formatoFecha_;
    bool camposMayusculas_ = false;
    bool auditoria_ = false;
    ui::Strings excluirCampos_;
};

}  // namespace suite
