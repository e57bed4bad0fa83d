/*
 * Checks bitmap buttons, grouped speed buttons and glyph loading. The first two tests build a form
 * from a text definition and read back what a button's Kind supplies and what clicks do to the
 * form, the group and the handler's log. The last test needs no form: it registers a bitmap under
 * a name and loads it back.
 */
#include "ui/Buttons.h"

#include <gtest/gtest.h>

#include "ui/Forms.h"

namespace {

// A glyph as definitions hold it: its size in four bytes, then a 25 x 25, 24-bit bitmap header.
constexpr std::string_view kGlyph =
    "{22000000424D22000000000000003600000028000000190000001900000001001800}";

class TFrmBotones : public ui::Form {
public:
    static std::vector<std::string_view> definitions() {
        // The text is put together at run time to insert the glyph. It is static because the
        // returned views point into it and must stay valid after the call.
        static const std::string text = std::string(R"(object FrmBotones: TFrmBotones
  object BitBtnCancelar: TBitBtn
    Kind = bkCancel
  end
  object BitBtnAceptar: TBitBtn
    Caption = '&Aceptar'
    Kind = bkOK
    NumGlyphs = 2
    Glyph.Data = )") + std::string(kGlyph) + R"(
  end
  object BitBtnCerrar: TBitBtn
    Kind = bkClose
    OnClick = Registrar
  end
  object SbA: TSpeedButton
    GroupIndex = 1
    Down = True
    Flat = True
  end
  object SbB: TSpeedButton
    GroupIndex = 1
    OnClick = Registrar
  end
end)";
        return {text};
    }
    TFrmBotones() { publish("Registrar", &TFrmBotones::Registrar); }
    void Registrar(ui::Component* sender) { log += sender->name() + ";"; }
    std::string log;
};

TEST(Buttons, kindGivesCaptionModalResultAndDefaultUnlessTheDefinitionSaysOtherwise) {
    ui::Component owner;
    auto& form = ui::createRoot<TFrmBotones>(owner);
    auto& cancelar = form.get<ui::TBitBtn>("BitBtnCancelar");
    EXPECT_EQ(cancelar.caption(), "Cancel");
    EXPECT_EQ(cancelar.modalResult(), ui::mrCancel);
    EXPECT_TRUE(cancelar.cancel());
    auto& aceptar = form.get<ui::TBitBtn>("BitBtnAceptar");
    // The definition gives this caption before the Kind, and setting bkOK must not overwrite it.
    EXPECT_EQ(aceptar.caption(), "&Aceptar");
    EXPECT_EQ(aceptar.modalResult(), ui::mrOk);
    EXPECT_TRUE(aceptar.isDefault());
    EXPECT_EQ(aceptar.glyph().width(), 25);
    EXPECT_EQ(aceptar.glyph().height(), 25);
    EXPECT_EQ(aceptar.glyph().bitsPerPixel(), 24);
    // The data is kept whole, with the four size bytes in front: 4 + 30 = 34.
    EXPECT_EQ(aceptar.glyph().data().size(), 34u);
    EXPECT_EQ(aceptar.numGlyphs(), 2);

    // A click hands the button's modal result to the form, even when the form is not shown
    // modally.
    aceptar.Click();
    EXPECT_EQ(form.modalResult(), ui::mrOk);
    // A close button closes its form in place of its click handler.
    form.Show();
    form.get<ui::TBitBtn>("BitBtnCerrar").Click();
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(form.log, "");
}

TEST(Buttons, speedButtonsOfAGroupStayDownOneAtATime) {
    ui::Component owner;
    auto& form = ui::createRoot<TFrmBotones>(owner);
    auto& a = form.get<ui::TSpeedButton>("SbA");
    auto& b = form.get<ui::TSpeedButton>("SbB");
    EXPECT_TRUE(a.down());
    EXPECT_TRUE(a.flat());
    // Both buttons have GroupIndex 1, so pressing one releases the other.
    b.clickByUser();
    EXPECT_TRUE(b.down());
    EXPECT_FALSE(a.down());
    b.clickByUser();  // the pressed one stays down while all may not be up
    EXPECT_TRUE(b.down());
    // The handler runs on both clicks, also on the second, which changes no state.
    EXPECT_EQ(form.log, "SbB;SbB;");
    EXPECT_FALSE(b.CanFocus());
}

TEST(Buttons, glyphsComeFromTheModuleResourcesByNameIgnoringCase) {
    ui::Bitmap fecha;
    fecha.setSize(50, 25, 8);
    ui::registerBitmapResource("FECHA", fecha);
    ui::Bitmap loaded;
    loaded.LoadFromResourceName("Fecha");
    EXPECT_EQ(loaded.width(), 50);
    EXPECT_EQ(loaded.bitsPerPixel(), 8);
    // The name is kept as it was asked for, not as it was registered.
    EXPECT_EQ(loaded.resourceName(), "Fecha");
    try {
        loaded.LoadFromResourceName("NOTASB");
        FAIL();
    } catch (const rtl::EResNotFound& e) {
        EXPECT_EQ(e.message(), "Resource NOTASB not found");
    }
    EXPECT_EQ(loaded.width(), 50);  // unchanged by the failed load
}

}  // namespace
