/*
 * Checks the record navigator, read from a form definition and tied to the form's dataset through
 * its data source. Its buttons take their hints from a list by position, and user clicks on them
 * move the dataset's current record.
 */
#include "suite/KNavegador.h"

#include <gtest/gtest.h>

#include "SuiteForm_support.h"
#include "ui/Reader.h"

namespace {

TEST(KNavegador, itsButtonsShowTheHintListAndMoveTheDataset) {
    suitetest::SuiteForm form;
    ui::Reader::read(form, {R"(
object FrmNav: TSuiteForm
  object KNavegador1: TKNavegador
    Height = 22
    DataSource = DtsFrm
  end
end
)"});
    auto& nav = form.get<suite::TKNavegador>("KNavegador1");
    ASSERT_EQ(nav.controlCount(), 12u);
    // The hints stay blank until the list is filled; later additions must reach buttons that
    // already exist.
    for (ui::Control* c : nav.controls()) {
        EXPECT_EQ(c->className(), "TNavButton");
        EXPECT_EQ(c->hint(), "");
    }
    EXPECT_EQ(form.findComponent("nbFirst"), nullptr);  // the navigator's own, not the form's

    ASSERT_TRUE(nav.hints().Count() == 0);
    for (std::string_view h : suite::BtnHintOpcion) nav.hints().Add(std::string(h));
    EXPECT_EQ(nav.button(suite::NavBtn::Primero).hint(), "Primer registro");
    EXPECT_EQ(nav.button(suite::NavBtn::Ultimo).hint(), "Último registro");
    EXPECT_EQ(nav.button(suite::NavBtn::Imprimir).hint(), "Imprimir");

    form.qry.open();
    // The dataset holds three records, so the last is number 3 and one step back gives 2.
    nav.button(suite::NavBtn::Ultimo).clickByUser();
    EXPECT_EQ(form.qry.recNo(), 3);
    nav.button(suite::NavBtn::Anterior).clickByUser();
    EXPECT_EQ(form.qry.recNo(), 2);
    nav.button(suite::NavBtn::Borrar).clickByUser();  // records are read only here
    EXPECT_EQ(form.qry.recordCount(), 3);
}

}  // namespace
