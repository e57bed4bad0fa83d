/*
 * Checks how form definitions in text become live components. A small widget and two forms serve
 * as targets: the reader creates the widgets by their registered class name, hands them their
 * properties, binds events to methods the form has published and resolves references by name. The
 * tests cover a single definition, a derived one laid over its base, a reference that waits for
 * another form, and the exact text of each failure.
 */
#include "ui/Reader.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"

namespace {

// A small component with a text, a number, an event and a reference.
class Widget : public ui::Component {
public:
    NM_COMPONENT_CLASS(TWidget)
    bool readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& r) override {
        // A name that matches none of these goes to the base class, which is how an unknown one
        // such as Colour ends in the error expected below.
        if (name == "Caption") caption = v.asString();
        else if (name == "Left") left = static_cast<int>(v.asInteger());
        else if (name == "Items.Strings") items = v.asStrings();
        else if (name == "OnClick") r.bindEvent(onClick, v);
        else if (name == "Partner") r.reference<Widget>(v, [this](Widget* w) { partner = w; });
        else return ui::Component::readProperty(name, v, r);
        return true;
    }
    // Receives the component whose block encloses this one, which differs from the owner: Btn has
    // Panel as parent but the form as owner.
    void readParent(ui::Component& enclosing) override { parent = &enclosing; }
    std::string caption;
    int left = 0;
    std::vector<std::string> items;
    std::function<void(ui::Component*)> onClick;
    // Filled by the callback given to the reader, which may run long after this widget was read if
    // the target belongs to a form not yet loaded.
    ui::Ref<Widget> partner;
    ui::Component* parent = nullptr;
};
// Without this registration the reader would not find TWidget and would fail as it does for
// TNoSuchClass.
const ui::ClassRegistrar<Widget> kWidget("TWidget");

class Form : public ui::Component {
public:
    NM_COMPONENT_CLASS(TForm)
    Form() { publish("BtnClick", &Form::BtnClick); }
    void BtnClick(ui::Component* sender) { clicks += sender->name() + ";"; }
    std::string clicks;
};

// BtnClick is not virtual, so the override works through publishing: the base constructor
// publishes the name first and this one then publishes it again with its own method.
class DerivedForm : public Form {
public:
    DerivedForm() { publish("BtnClick", &DerivedForm::BtnClick); }
    void BtnClick(ui::Component* sender) {
        clicks += "derived:";
        Form::BtnClick(sender);
    }
};

// The caption covers the string syntax: #241 is the character ñ, a doubled quote stands for one
// quote, and + joins the pieces into Señor O'Hara.
constexpr std::string_view kBase = R"(
object FrmBase: TForm
  object Panel: TWidget
    Caption = 'Se'#241'or ' + 'O''Hara'
    object Btn: TWidget
      Left = 12
      OnClick = BtnClick
      Partner = Panel
    end
  end
end
)";

// Btn is named directly under the root although the base nests it in Panel; it is found by name.
// Its Left goes from 12 to 40 and its OnClick stays as the base gave it.
constexpr std::string_view kDerived = R"(
inherited FrmDerived: TDerivedForm
  inherited Btn: TWidget
    Left = 40
  end
  object Extra: TWidget
    Items.Strings = (
      'Detallado'
      'Resumido')
  end
end
)";

TEST(Reader, readsComponentsPropertiesEventsAndReferences) {
    Form form;
    ui::Reader::read(form, {kBase});
    EXPECT_EQ(form.name(), "FrmBase");
    auto& panel = form.get<Widget>("Panel");
    auto& btn = form.get<Widget>("Btn");
    EXPECT_EQ(panel.caption, "Señor O'Hara");
    EXPECT_EQ(btn.owner(), &form);   // the root owns every component
    EXPECT_EQ(btn.parent, &panel);   // nesting gives the parent
    EXPECT_EQ(btn.partner.get(), &panel);
    btn.onClick(&btn);
    EXPECT_EQ(form.clicks, "Btn;");
}

TEST(Reader, derivedDefinitionChangesAndAddsAndItsHandlerWins) {
    DerivedForm form;
    ui::Reader::read(form, {kBase, kDerived});
    EXPECT_EQ(form.name(), "FrmDerived");
    auto& btn = form.get<Widget>("Btn");
    EXPECT_EQ(btn.left, 40);
    EXPECT_EQ(form.get<Widget>("Extra").items, (std::vector<std::string>{"Detallado", "Resumido"}));
    btn.onClick(&btn);
    EXPECT_EQ(form.clicks, "derived:Btn;");
}

// A dotted name points into another root, so its absence leaves the reference empty. An undotted
// one that is not found, like Nobody below, is an error.
TEST(Reader, referenceToAnotherRootWaitsUntilItIsRead) {
    Form first;
    ui::Reader::read(first, {R"(object FrmFirst: TForm
      object W: TWidget
        Partner = DtmLater.Target
      end
    end)"});
    EXPECT_FALSE(first.get<Widget>("W").partner);
    Form later;
    ui::Reader::read(later, {R"(object DtmLater: TForm
      object Target: TWidget
      end
    end)"});
    EXPECT_EQ(first.get<Widget>("W").partner.get(), &later.get<Widget>("Target"));
}

TEST(Reader, failuresNameTheFormTheComponentAndTheProperty) {
    struct Case {
        std::string_view text;
        std::string message;
    };
    // Errors in a property carry the path of names down to it. Errors in the syntax carry the
    // class of the form instead, since no name has been read into it yet.
    const Case cases[] = {
        {"object F: TForm\n object B: TWidget\n OnClick = Missing\n end\nend",
         "Error reading F.B.OnClick: the form has no published method Missing"},
        {"object F: TForm\n object B: TWidget\n Colour = 3\n end\nend",
         "Error reading F.B.Colour: Property Colour does not exist"},
        {"object F: TForm\n object B: TWidget\n Left = 'x'\n end\nend",
         "Error reading F.B.Left: Invalid property value (line 3)"},
        {"object F: TForm\n object B: TNoSuchClass\n end\nend",
         "Error reading F: class TNoSuchClass not found"},
        {"object F: TForm\n object B: TWidget\n Partner = Nobody\n end\nend",
         "Error reading F.B.Partner: component Nobody not found"},
        {"object F: TForm\n object B: TWidget\n Caption = 'open\n end\nend",
         "Error reading TForm: Error in definition, line 3: unterminated string"},
        {"object F: TForm\n", "Error reading TForm: Error in definition, line 2: 'end' expected for F"},
    };
    // Nesting deep enough to exhaust the stack is refused, in values and in objects alike.
    const std::string parentesis = "object F: TForm\n Tag = " + std::string(5000, '(') + "\nend";
    std::string objetos = "object F: TForm\n";
    for (int i = 0; i < 5000; ++i) objetos += "object O" + std::to_string(i) + ": TWidget\n";
    // The cases hold views of the two strings, which must be complete by now and must outlive the
    // loop.
    const Case profundos[] = {
        {parentesis, "Error reading TForm: Error in definition, line 2: nested more than 200 levels deep"},
        {objetos, "Error reading TForm: Error in definition, line 201: nested more than 200 levels deep"},
    };
    for (const auto& c : profundos) {
        Form form;
        try {
            ui::Reader::read(form, {c.text});
            ADD_FAILURE() << c.message;
        } catch (const rtl::EReadError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    for (const auto& c : cases) {
        Form form;
        try {
            ui::Reader::read(form, {c.text});
            ADD_FAILURE() << c.text;
        } catch (const rtl::EReadError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

}  // namespace
