#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "QtSupport.h"
#include "ui/Native.h"
#include "ui/StdCtrls.h"

namespace {

using nmqt::testing::NativeTest;
using nmqt::testing::widgetNamed;

// A small form made in code: a label, an edit and a button that copies the edit's text.
class FrmPrueba : public ui::Form {
public:
    FrmPrueba() {
        setBorderStyle(ui::bsNone);
        SetBounds(0, 0, 300, 200);
        auto& label = add<ui::TLabel>("LblNombre");
        label.setParent(this);
        label.SetBounds(8, 10, 60, 14);
        label.setCaption("Nombre");
        auto& edit = add<ui::TEdit>("EdtNombre");
        edit.setParent(this);
        edit.SetBounds(70, 8, 120, 22);
        auto& button = add<ui::TButton>("BtnCopiar");
        button.setParent(this);
        button.SetBounds(200, 8, 75, 25);
        button.setCaption("&Copiar");
        button.OnClick = [this, &label, &edit](ui::Component*) {
            label.setCaption(edit.text());
            ++clicks;
        };
    }
    int clicks = 0;
};

// The form, named (a root made by createRoot has no name of its own).
ui::RootPtr<FrmPrueba> makeForm() {
    auto form = ui::createRoot<FrmPrueba>();
    form->setName("FrmPrueba");
    return form;
}

TEST_F(NativeTest, controlsGetWidgetsWhenTheirFormShowsAndTheWidgetsFollowTheModel) {
    auto form = makeForm();
    EXPECT_EQ(form->peer(), nullptr);
    EXPECT_EQ(widgetNamed("LblNombre"), nullptr);
    form->Show();
    ASSERT_NE(form->peer(), nullptr);

    auto* label = widgetNamed<QLabel>("LblNombre");
    auto* edit = widgetNamed<QLineEdit>("EdtNombre");
    auto* button = widgetNamed<QPushButton>("BtnCopiar");
    ASSERT_TRUE(label && edit && button);
    EXPECT_EQ(label->geometry(), QRect(8, 10, 60, 14));
    EXPECT_EQ(edit->geometry(), QRect(70, 8, 120, 22));
    EXPECT_EQ(button->text(), "&Copiar");

    // Setters store and forward.
    auto& model = form->get<ui::TButton>("BtnCopiar");
    model.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    model.setEnabled(true);
    model.SetBounds(210, 40, 80, 30);
    EXPECT_EQ(button->geometry(), QRect(210, 40, 80, 30));
    form->get<ui::TLabel>("LblNombre").setVisible(false);
    EXPECT_TRUE(label->isHidden());
}

TEST_F(NativeTest, typingAndClickingOnTheScreenRunTheModelsHandlers) {
    auto form = makeForm();
    form->Show();
    auto* edit = widgetNamed<QLineEdit>("EdtNombre");
    auto* button = widgetNamed<QPushButton>("BtnCopiar");
    ASSERT_TRUE(edit && button);

    // Typed keys reach the model as the user's typing; a key of no plain letter comes with
    // its text, as a keyboard layout gives it.
    QTest::keyClicks(edit, "N");
    for (const char* letter : {"ú", "ñ"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(letter));
        QApplication::sendEvent(edit, &press);
    }
    QTest::keyClicks(edit, "ez");
    EXPECT_EQ(form->get<ui::TEdit>("EdtNombre").text(), "Núñez");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form->clicks, 1);
    EXPECT_EQ(form->get<ui::TLabel>("LblNombre").caption(), "Núñez");
    EXPECT_EQ(widgetNamed<QLabel>("LblNombre")->text(), QString::fromUtf8("Núñez"));
    // The click took the focus to the button first, as the automation's click does.
    EXPECT_EQ(form->activeControl(), &form->get<ui::TButton>("BtnCopiar"));
}

TEST_F(NativeTest, peersGoBeforeTheirControls) {
    auto form = makeForm();
    form->Show();
    ASSERT_NE(widgetNamed("EdtNombre"), nullptr);
    ASSERT_NE(widgetNamed("FrmPrueba"), nullptr);
    form.reset();
    EXPECT_EQ(widgetNamed("EdtNombre"), nullptr);
    EXPECT_EQ(widgetNamed("FrmPrueba"), nullptr);
}

}  // namespace

namespace {

TEST_F(NativeTest, closingTheWindowClosesTheFormAsItsModelDecides) {
    auto form = makeForm();
    form->setBorderStyle(ui::bsSizeable);
    bool allowed = false;
    int asked = 0;
    form->OnCloseQuery = [&](ui::Component*, bool& canClose) {
        ++asked;
        canClose = allowed;
    };
    form->Show();
    QWidget* window = widgetNamed("FrmPrueba");
    ASSERT_NE(window, nullptr);
    // The person closes the window: the form asks its handler, which refuses once.
    window->close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form->visible());
    EXPECT_TRUE(window->isVisible());
    allowed = true;
    window->close();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(form->visible());
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
