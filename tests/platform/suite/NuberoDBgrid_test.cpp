/*
 * Checks the grid's row and focus colours, set through EstablecerColores or read from a form
 * definition, and then the titles and rows the grid gives for its dataset. The two colour tests
 * use a grid on its own, without data. The last test replaces the support form's grid with one
 * built by the reader, which finds the data source by its name on that form.
 */
#include "suite/NuberoDBgrid.h"

#include <gtest/gtest.h>

#include "SuiteForm_support.h"
#include "rtl/Exceptions.h"
#include "ui/Reader.h"

namespace {

using rtl::Variant;

TEST(NuberoDBgrid, EstablecerColoresSetsResetsAndSwitchesOffTheColours) {
    struct Case {
        bool off;
        char which;
        Variant color;
        rtl::Color a, b, focus;
        bool on;
    };
    const rtl::Color gray = 0xE9E9E9;
    // The first three cases start from a new grid, so the two colours that `which` does not name
    // must read as the defaults: white for A and B, blue for the focus. In the last case `off`
    // wins over 'G': the navy colours stay and just the active flag drops.
    const Case cases[] = {
        {false, 'F', Variant(rtl::clRed), rtl::clWhite, rtl::clWhite, rtl::clRed, true},
        {false, 'A', Variant(gray), gray, rtl::clWhite, rtl::clBlue, true},
        {false, 'b', Variant(rtl::clYellow), rtl::clWhite, rtl::clYellow, rtl::clBlue, true},
        {false, 'G', Variant::null(), rtl::clWhite, rtl::clWhite, rtl::clBlue, true},
        {true, 'G', Variant::null(), rtl::clNavy, rtl::clNavy, rtl::clNavy, false},
    };
    for (const Case& c : cases) {
        suite::TNuberoDBgrid grid;
        if (c.which == 'G') {  // start from other colours, so that the defaults show
            for (char w : {'A', 'B', 'F'}) grid.EstablecerColores(false, w, Variant(rtl::clNavy));
        }
        grid.EstablecerColores(c.off, c.which, c.color);
        EXPECT_EQ(grid.colorFilaA(), c.a) << c.which << c.off;
        EXPECT_EQ(grid.colorFilaB(), c.b) << c.which << c.off;
        EXPECT_EQ(grid.colorFoco(), c.focus) << c.which << c.off;
        EXPECT_EQ(grid.coloresActivos(), c.on) << c.which << c.off;
    }
}

TEST(NuberoDBgrid, rowsTakeTheirColoursUntilColouringIsOffAndBadArgumentsAreRefused) {
    suite::TNuberoDBgrid grid;
    grid.EstablecerColores(false, 'A', Variant(rtl::clAqua));
    grid.EstablecerColores(false, 'B', Variant(rtl::clSilver));
    EXPECT_EQ(grid.colorFila(1, false), rtl::clAqua);
    EXPECT_EQ(grid.colorFila(2, false), rtl::clSilver);
    // Row 2 would be silver, but with the second argument true the focus colour wins, still the
    // default blue.
    EXPECT_EQ(grid.colorFila(2, true), rtl::clBlue);
    grid.EstablecerColores(true, 'G', Variant::null());
    EXPECT_EQ(grid.colorFila(1, true), grid.color());
    EXPECT_EQ(grid.colorFilaA(), rtl::clAqua);  // kept for when colouring comes back

    try {
        grid.EstablecerColores(false, 'Z', Variant(1));
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), "Tipo de color no válido: Z");
    }
    // The refusal has to come before any change: the focus stays blue, and colouring stays off
    // although both refused calls passed false for `off`.
    EXPECT_THROW(grid.EstablecerColores(false, 'F', Variant::null()), rtl::EVariantTypeCastError);
    EXPECT_EQ(grid.colorFoco(), rtl::clBlue);
    EXPECT_FALSE(grid.coloresActivos());
}

TEST(NuberoDBgrid, theDefinitionsColoursAndColumnsAndTheRowsWithCalculatedFields) {
    suitetest::SuiteForm form;
    // The definition creates its own DBGFrm and sibling names must be unique, so the first grid
    // goes before the reading. form.grid refers to a freed object from here on; the new grid is
    // looked up by name.
    form.destroy(form.grid);
    ui::Reader::read(form, {R"(
object FrmGrid: TSuiteForm
  object DBGFrm: TNuberoDBgrid
    DataSource = DtsFrm
    ColorFilaA = clWhite
    ColorFilaB = $00E9E9E9
    ColorFoco = clBlue
    Columns = <
      item
        FieldName = 'COD_EMPL'
        Width = 90
      end
      item
        FieldName = 'DtfCodigo'
      end>
  end
end
)"});
    auto& grid = form.get<suite::TNuberoDBgrid>("DBGFrm");
    EXPECT_EQ(grid.colorFilaB(), 0xE9E9E9);
    EXPECT_EQ(grid.colorFoco(), rtl::clBlue);
    EXPECT_TRUE(grid.wantTabs());
    form.qry.open();
    form.qry.last();
    // The columns define no titles, so these come from the display labels of the fields.
    EXPECT_EQ(grid.titles(), (std::vector<std::string>{"Código", "Cód."}));
    EXPECT_EQ(grid.rows(), (std::vector<std::vector<std::string>>{{"41", "E-41"}, {"42", "E-42"}, {"43", "E-43"}}));
    // Listing the rows visits all three records, yet the cursor must still be on the last one,
    // where last() put it.
    EXPECT_EQ(form.qry.recNo(), 3);
}

}  // namespace
