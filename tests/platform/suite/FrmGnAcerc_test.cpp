/*
 * Checks the about box from creation to destruction: filling its six texts, closing it with its
 * button, and clearing the global pointer when its owner destroys it.
 */
#include "suite/FrmGnAcerc.h"

#include <gtest/gtest.h>

#include "ui/Dialogs.h"

namespace {

TEST(FrmGnAcerc, PGn_AcercadeFillsTheSixTextsInOrderAndTheBoxClosesWithOk) {
    ui::Form owner;
    suite::FrmGnAcerc = &ui::createRoot<suite::TFrmGnAcerc>(owner);
    suite::TFrmGnAcerc& box = *suite::FrmGnAcerc;
    EXPECT_EQ(box.name(), "FrmGnAcerc");
    EXPECT_FALSE(box.visible());
    box.PGn_Acercade("Reporte Boleta ZELORIA", "KNmTavix", "15/03/2024", "2.1.0", "20/03/2024", "5.4");
    EXPECT_EQ(box.textos(), (std::array<std::string, 6>{"Reporte Boleta ZELORIA", "KNmTavix", "15/03/2024",
                                                        "2.1.0", "20/03/2024", "5.4"}));
    EXPECT_EQ(box.get<ui::TLabel>("LblFechaServidor").caption(), "20/03/2024");

    ui::RecordingDialogs dialogs;
    // The answer is set up before the box is shown, because ShowModal does not return until
    // something closes the box.
    dialogs.answerModal([](ui::Form& f) { f.get<ui::TButton>("BtnAceptar").clickByUser(); });
    EXPECT_EQ(box.ShowModal(), ui::mrOk);
    owner.destroy(box);
    EXPECT_EQ(suite::FrmGnAcerc, nullptr);
}

}  // namespace
