/*
 * Builds a bar of twelve buttons and turns a press into a move of the linked dataset. The index
 * ties everything together: a button's NavBtn value, component name, place in the bar and hint all
 * come from it. A press goes from the button to the navigator's BtnClick, which finds the dataset
 * through the data link.
 */
#include "suite/KNavegador.h"

#include <string>

#include "ui/Definition.h"
#include "ui/Reader.h"

namespace suite {
namespace {

const ui::ClassRegistrar<TKNavegador> kKNavegador("TKNavegador");

constexpr std::array<std::string_view, 12> kButtonNames{
    "nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert", "nbDelete", "nbEdit", "nbPost", "nbCancel",
    "nbRefresh", "nbSearch", "nbPrint"};

}  // namespace

void TNavButton::Click() {
    // OnClick runs first, so a handler that raises keeps the dataset from moving.
    ui::TSpeedButton::Click();
    navigator_.BtnClick(kind_);
}

TKNavegador::TKNavegador() {
    setTabStop(true);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto& b = add<TNavButton>(std::string(kButtonNames[i]), *this, static_cast<NavBtn>(i));
        b.setParent(this);
        // Buttons are 25 wide and stand edge to edge: index 3 starts at 75.
        b.SetBounds(static_cast<int>(i) * 25, 0, 25, 25);
        buttons_[i] = &b;
    }
    // Connected only after the loop, because applyHints dereferences every entry of buttons_.
    hints_.onChange = [this] { applyHints(); };
}

void TKNavegador::applyHints() {
    // Buttons beyond the end of the list have their hint cleared: with four hints, buttons 4 to 11
    // get an empty one.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setHint(static_cast<int>(i) < hints_.Count() ? hints_[static_cast<int>(i)] : std::string());
}

void TKNavegador::BtnClick(NavBtn kind) {
    data::TDataSet* ds = link_.dataSet();
    // Without a dataset, or with a closed one, the press is ignored.
    if (!ds || !ds->active()) return;
    switch (kind) {
        case NavBtn::Primero: ds->first(); break;
        case NavBtn::Anterior: ds->prior(); break;
        case NavBtn::Siguiente: ds->next(); break;
        case NavBtn::Ultimo: ds->last(); break;
        case NavBtn::Refrescar: ds->refresh(); break;
        default: break;
    }
}

bool TKNavegador::readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) {
    if (name == "Hints.Strings") hints_.setStrings(value.asStrings());
    else if (name == "DataSource")
        reader.reference<data::TDataSource>(value, [this](data::TDataSource* s) { setDataSource(s); });
    else if (keep(name, value, {"VisibleButtons", "Flat", "ConfirmDelete", "Kind"})) {
    } else return ui::WinControl::readProperty(name, value, reader);
    return true;
}

}  // namespace suite
