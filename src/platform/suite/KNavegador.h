#pragma once
// The suite's data navigator: a bar of navigation buttons (class name "TNavButton") over a
// data source. Button i shows hint i of the navigator's hint list, when there is one.

#include <array>
#include <string_view>

#include "data/DataSource.h"
#include "ui/Buttons.h"
#include "ui/Control.h"
#include "ui/Strings.h"

namespace suite {

// The package's hint texts of the navigator's buttons, in button order.
inline constexpr std::array<std::string_view, 12> BtnHintOpcion{
    "Primer registro",  "Registro anterior", "Siguiente registro", "Último registro",
    "Insertar registro", "Borrar registro",  "Editar registro",    "Grabar cambios",
    "Cancelar cambios", "Refrescar datos",   "Buscar",             "Imprimir"};

class TKNavegador;

enum class NavBtn { Primero, Anterior, Siguiente, Ultimo, Insertar, Borrar, Editar, Grabar, Cancelar,
                    Refrescar, Buscar, Imprimir };

class TNavButton : public ui::TSpeedButton {
public:
    NM_COMPONENT_CLASS(TNavButton)
    TNavButton(TKNavegador& navigator, NavBtn kind) : navigator_(navigator), kind_(kind) {}
    NavBtn kind() const { return kind_; }
    // Raises OnClick, then does the button's move.
    void Click() override;

private:
    TKNavegador& navigator_;
    NavBtn kind_;
};

class TKNavegador : public ui::WinControl {
public:
    NM_COMPONENT_CLASS(TKNavegador)
    // Makes its twelve buttons, owned and shown by the navigator.
    TKNavegador();

    ui::Strings& hints() { return hints_; }
    const ui::Strings& hints() const { return hints_; }
    TNavButton& button(NavBtn kind) const { return *buttons_[static_cast<std::size_t>(kind)]; }

    data::TDataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(data::TDataSource* source) { link_.setDataSource(source); }

    // Moves the dataset as the button says: first, prior, next, last record, or a refresh. The
    // other buttons change records, which the read-only datasets here do not allow, or open
    // dialogs of their own; they do nothing.
    void BtnClick(NavBtn kind);

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    void applyHints();

    ui::Strings hints_;
    std::array<TNavButton*, 12> buttons_{};
    data::TDataLink link_;
};

}  // namespace suite
