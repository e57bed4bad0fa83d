/*
 * Checks that the suite's special buttons can be created by class name from a form definition and
 * looked up by component name. Those that talk to the server receive their connection from code
 * afterwards, and must drop it when the connection is destroyed.
 */
#include "suite/KPQuery.h"

#include <gtest/gtest.h>

#include "platform/data/FakeServer_support.h"
#include "suite/Pickers.h"
#include "ui/Forms.h"
#include "ui/Reader.h"

namespace {

TEST(KPQuery, theDressedButtonsAreReadFromDefinitionsAndTheServerBoundOnesTakeTheirConnection) {
    ui::Form form;
    auto& connection = form.add<datatest::FakeConnection>("DCOMCnction");
    ui::Reader::read(form, {R"(
object FrmKp: TForm
  object KPQuery1: TKPQuery
    Width = 22
    Height = 22
    Flat = True
    NumGlyphs = 2
    Programa = 'KNmTavix'
  end
  object KPField1: TKPField
  end
  object KNivel1: TKNivel
  end
  object LxDivPol1: TLxDivPol
  end
  object LxHora1: TLxHora
  end
end
)"});
    // Values from the definition are read back through the getters, which shows that the reader
    // set the properties and did not just create the component.
    auto& query = form.get<suite::TKPQuery>("KPQuery1");
    EXPECT_EQ(query.programa(), "KNmTavix");
    EXPECT_EQ(query.numGlyphs(), 2);
    query.SetServidor(&connection);
    query.setUsuario("JPEREZ");
    EXPECT_EQ(query.servidor(), &connection);
    auto& field = form.get<suite::TKPField>("KPField1");
    field.SetServidor(&connection);
    form.destroy(connection);
    EXPECT_EQ(field.servidor(), nullptr);  // the reference does not outlive the connection
    // The lookup by the base class succeeds only if each of these is a speed button.
    for (const char* name : {"KNivel1", "LxDivPol1", "LxHora1"})
        EXPECT_NE(form.find<ui::TSpeedButton>(name), nullptr) << name;
    EXPECT_EQ(form.get<suite::TLxHora>("LxHora1").className(), "TLxHora");
}

}  // namespace
