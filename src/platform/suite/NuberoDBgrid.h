#pragma once
// The suite's data grid: the platform's grid with row colours. Rows alternate between colour A
// (odd records) and colour B (even records) and the current record takes the focus colour,
// unless row colouring is switched off.

#include "data/DBGrids.h"
#include "rtl/Colors.h"
#include "rtl/Variant.h"

namespace suite {

class TNuberoDBgrid : public data::TDBGrid {
public:
    NM_COMPONENT_CLASS(TNuberoDBgrid)

    rtl::Color colorFilaA() const { return colorFilaA_; }
    void setColorFilaA(rtl::Color color) {
        colorFilaA_ = color;
        notifyPeer(ui::Change::Style);
    }
    rtl::Color colorFilaB() const { return colorFilaB_; }
    void setColorFilaB(rtl::Color color) {
        colorFilaB_ = color;
        notifyPeer(ui::Change::Style);
    }
    rtl::Color colorFoco() const { return colorFoco_; }
    void setColorFoco(rtl::Color color) {
        colorFoco_ = color;
        notifyPeer(ui::Change::Style);
    }
    bool coloresActivos() const { return coloresActivos_; }

    // Changes the colours: with `desactivar` row colouring is switched off (the colours are
    // kept); otherwise `tipo` 'G' restores the defaults (white rows, blue focus) and switches
    // colouring on, and 'F', 'A' or 'B' sets the focus colour or row colour A or B to `color`
    // (an integer colour value) and switches colouring on. The letters are read in either
    // case; another letter raises rtl::Exception "Tipo de color no válido: <letter>", a
    // colour that is no number the variant's conversion error.
    void EstablecerColores(bool desactivar, char tipo, const rtl::Variant& color);

    // The colour that a record (1-based) is painted in: the focus colour for the current
    // record, else colour A or B; the grid's colour for every record when colouring is off.
    rtl::Color colorFila(int recNo, bool actual) const;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    rtl::Color colorFilaA_ = rtl::clWhite;
    rtl::Color colorFilaB_ = rtl::clWhite;
    rtl::Color colorFoco_ = rtl::clBlue;
    bool coloresActivos_ = true;
};

}  // namespace suite
