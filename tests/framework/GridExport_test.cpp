// The base report form's grid export, its grid colour commands and its help command.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ReportForm_support.h"
#include "data/ClientDataSet.h"
#include "data/Field.h"
#include "framework/SessionValues.h"
#include "framework/UPARAREP.h"
#include "os/System.h"
#include "rtl/Colors.h"
#include "rtl/Exceptions.h"
#include "rtl/IniFile.h"
#include "support/ExpectThrowMsg.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace {

using reportform::TFrmPrueba;
using Kind = ui::RecordingDialogs::Kind;

// A column needs only a name: the defaults make it a stored string field, so {"NOM_EMPL"} is a
// complete entry, while computed columns have to state their kind.
struct Columna {
    const char* nombre;
    data::FieldType tipo = data::FieldType::String;
    data::FieldKind clase = data::FieldKind::Data;
};

// Binary mode keeps CR LF pairs and single bytes above 0x7F as they are on disk, which the exact
// comparisons depend on. A file that can't be opened also reads as "", so a test that expects an
// empty file has to check for its existence separately.
std::string leer(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The changed-colours flag is a global that outlives the form, so it is cleared on both sides of a
// test. Otherwise a colour change in one test could make the close in another one ask whether to
// save.
class ExportarGrilla : public reportform::FormaReporte {
protected:
    void SetUp() override {
        reportform::FormaReporte::SetUp();
        framework::gBoColoresCambiados = false;
    }
    void TearDown() override {
        framework::gBoColoresCambiados = false;
        reportform::FormaReporte::TearDown();
    }

    // A client dataset of the form, shown in the grid: one field per column, opened on `filas`
    // (values of the data columns only). Computed columns read "calc" and note the cursor and
    // the controls' state each time a record is loaded.
    data::TClientDataSet& tabla(TFrmPrueba& form, const std::vector<Columna>& columnas,
                                const std::vector<std::vector<rtl::Variant>>& filas) {
        // The counter keeps component names apart when one test builds several datasets on the
        // same form: CdsExportar1, then CdsExportar2.
        auto& cds = form.add<data::TClientDataSet>("CdsExportar" + std::to_string(++tablas_));
        data::DataPacket packet;
        std::vector<data::TField*> calculados;
        for (const Columna& c : columnas) {
            // The component name carries the dataset's name as a prefix, for example
            // CdsExportar1NOM_EMPL, while the field name set below stays the bare NOM_EMPL that
            // the export compares and fieldByName looks up.
            const std::string nombre = cds.name() + c.nombre;
            data::TField* campo = nullptr;
            if (c.tipo == data::FieldType::Integer) {
                campo = &form.add<data::TIntegerField>(nombre);
            } else {
                auto& texto = form.add<data::TStringField>(nombre);
                texto.setSize(40);
                campo = &texto;
            }
            campo->setFieldName(c.nombre);
            campo->setFieldKind(c.clase);
            campo->setDataSet(&cds);
            // Computed columns stay out of the packet, so a row holds one value per Data column,
            // in column order. With kEmpleados that is two values for four columns.
            if (c.clase == data::FieldKind::Data)
                packet.fields.push_back({c.nombre, c.tipo, c.tipo == data::FieldType::String ? 40 : 0});
            else
                calculados.push_back(campo);
        }
        // The handler is attached before the data goes in, so records loaded while opening are
        // already covered. It takes the field list by value because the local vector is gone when
        // the handler runs later. What it records therefore includes loads from before an export,
        // and a test interested in the export alone has to clear both vectors first.
        if (!calculados.empty())
            cds.onCalcFields = [this, calculados](data::TDataSet& ds) {
                cursores.push_back(ui::screen().cursor());
                controlesInactivos.push_back(ds.controlsDisabled());
                for (data::TField* campo : calculados) campo->setAsString("calc");
            };
        packet.rows = filas;
        cds.setData(packet);
        // ExportarGrilla receives no dataset, so this link is what selects the one to export. A
        // further call to tabla on the same form moves the link to the newest dataset.
        form.DtsFrm->setDataSet(&cds);
        return cds;
    }

    std::filesystem::path archivo(const std::string& nombre) const { return dir_ / nombre; }
    // The program uses a fixed c: path; the mapping gives the place where the suite really keeps
    // that file.
    static std::filesystem::path textosIni() { return os::mapSuitePath("c:\\Nubero\\Version\\textos.ini"); }

    std::vector<ui::Cursor> cursores;
    std::vector<bool> controlesInactivos;

private:
    int tablas_ = 0;
};

// Two stored columns followed by two computed ones. Rows built on it give a name and a code, and
// exported lines show those two values and never "calc".
const std::vector<Columna> kEmpleados = {{"NOM_EMPL"},
                                         {"COD_EMPL", data::FieldType::Integer},
                                         {"DtfCargo", data::FieldType::String, data::FieldKind::Calculated},
                                         {"DtfArea", data::FieldType::String, data::FieldKind::Lookup}};

// ---------------------------------------------------------------------------------------------
// Text export

TEST_F(ExportarGrilla, textExportWritesOneTabSeparatedLinePerRecordInWindows1252) {
    TFrmPrueba& form = abrir();
    auto& cds = tabla(form, kEmpleados,
                      {{rtl::Variant::null(), rtl::Variant(41)},
                       {rtl::Variant("con\ttab"), rtl::Variant(42)},
                       {rtl::Variant("línea\r\ndos"), rtl::Variant(43)},
                       {rtl::Variant("Peña € Ω 😀"), rtl::Variant(44)}});
    // Record 3 of 4 is neither the first nor the last, so finding the cursor there afterwards
    // shows that it was put back and not just left at an end of the walk.
    cds.setRecNo(3);
    // Opening the dataset and moving to record 3 can run the calculation handler outside the
    // export, with the normal cursor and the controls enabled. Without this clearing, those
    // entries would fail the checks at the end.
    cursores.clear();
    controlesInactivos.clear();

    form.ExportarGrilla(1, archivo("grilla.txt").string());

    // The empty first value starts its line with a tab; the calculated and lookup fields are
    // not there; values go in unchanged, in the ANSI code page ('?' where it has no code).
    EXPECT_EQ(leer(archivo("grilla.txt")),
              "\t41\r\n"
              "con\ttab\t42\r\n"
              "l\xED" "nea\r\ndos\t43\r\n"
              "Pe\xF1" "a \x80 ? ?\t44\r\n");
    EXPECT_EQ(cds.recNo(), 3);
    EXPECT_FALSE(cds.controlsDisabled());
    EXPECT_EQ(ui::screen().cursor(), ui::crDefault);
    // Every record of the walk was loaded with the controls off under the hourglass.
    ASSERT_GE(cursores.size(), 4u);
    // These loops would pass on empty vectors; the size check above, one load for each of the four
    // rows, is what gives them meaning.
    for (ui::Cursor c : cursores) EXPECT_EQ(c, ui::crHourGlass);
    for (bool inactivo : controlesInactivos) EXPECT_TRUE(inactivo);
    EXPECT_TRUE(dialogs.calls.empty());
}

// The three rows hold the 27 characters that Windows-1252 places between 0x80 and 0x9F. The codes
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character there and so are absent from the expected
// bytes.
TEST_F(ExportarGrilla, everyCharacterOfTheCodePagesUpperControlRangeKeepsItsOwnCode) {
    TFrmPrueba& form = abrir();
    tabla(form, kEmpleados,
          {{rtl::Variant("€‚ƒ„…†‡ˆ‰"), rtl::Variant(1)},
           {rtl::Variant("Š‹ŒŽ‘’“”•"), rtl::Variant(2)},
           {rtl::Variant("–—˜™š›œžŸ"), rtl::Variant(3)}});
    form.ExportarGrilla(1, archivo("altos.txt").string());
    EXPECT_EQ(leer(archivo("altos.txt")),
              "\x80\x82\x83\x84\x85\x86\x87\x88\x89\t1\r\n"
              "\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\t2\r\n"
              "\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F\t3\r\n");
}

TEST_F(ExportarGrilla, anEmptyDatasetReplacesTheFileWithAnEmptyOne) {
    TFrmPrueba& form = abrir();
    tabla(form, kEmpleados, {});
    // The old content makes a skipped write visible: the file would still read "anterior".
    std::ofstream(archivo("grilla.txt")) << "anterior";
    form.ExportarGrilla(1, archivo("grilla.txt").string());
    // Needed next to the content check, because leer also returns "" for a missing file.
    EXPECT_TRUE(std::filesystem::exists(archivo("grilla.txt")));
    EXPECT_EQ(leer(archivo("grilla.txt")), "");
}

TEST_F(ExportarGrilla, auditFieldsGoOnlyInAuditModeComparedInTheCaseOfTheSelection) {
    struct Caso {
        bool auditoria;
        bool mayusculas;
        std::vector<const char*> nombres;
        const char* linea;
    };
    // Outside audit mode an audit field is dropped only if its name has the case that the
    // selection is set to. With mayusculas false, act_usua is dropped but ACT_USUA is exported
    // like any other column; with true it is the reverse. In audit mode the names go in
    // regardless.
    const Caso casos[] = {
        {false, false, {"COD_EMPL", "act_usua", "act_hora", "act_esta"}, "COD_EMPL"},
        {true, false, {"COD_EMPL", "act_usua", "act_hora", "act_esta"}, "COD_EMPL\tact_usua\tact_hora\tact_esta"},
        {false, true, {"COD_EMPL", "act_usua", "act_hora", "act_esta"}, "COD_EMPL\tact_usua\tact_hora\tact_esta"},
        {false, true, {"COD_EMPL", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}, "COD_EMPL"},
        {false, false, {"COD_EMPL", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}, "COD_EMPL\tACT_USUA\tACT_HORA\tACT_ESTA"},
    };
    TFrmPrueba& form = abrir();
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        framework::gBoAuditoria = c.auditoria;
        form.DBQbe1->setCamposMayusculas(c.mayusculas);
        std::vector<Columna> columnas;
        std::vector<rtl::Variant> fila;
        for (const char* nombre : c.nombres) {
            columnas.push_back({nombre});
            // The value is the column's own name, so the exported line reads as the list of
            // columns that were let through.
            fila.emplace_back(nombre);
        }
        // Computed fields stay out even for an audit user.
        columnas.push_back({"DtfCargo", data::FieldType::String, data::FieldKind::Calculated});
        columnas.push_back({"DtfArea", data::FieldType::String, data::FieldKind::Lookup});
        tabla(form, columnas, {fila});
        // A separate file per case, so output from an earlier case can't satisfy a later
        // comparison.
        const auto destino = archivo("caso" + std::to_string(++n) + ".txt");
        form.ExportarGrilla(1, destino.string());
        EXPECT_EQ(leer(destino), std::string(c.linea) + "\r\n");
    }
}

TEST_F(ExportarGrilla, aFailingValueKeepsTheLinesBuiltSoFarAndRestoresTheDataset) {
    TFrmPrueba& form = abrir();
    auto& cds = tabla(form, kEmpleados,
                      {{rtl::Variant("Ana"), rtl::Variant(41)},
                       {rtl::Variant("Luis"), rtl::Variant(42)},
                       {rtl::Variant("Eva"), rtl::Variant(43)}});
    // The failure is raised while the text of a field is being read, in the middle of the walk.
    // Record 1 yields "Ana", record 2 throws at its name, and record 3 is never written, so the
    // file ends after "Ana\t41\r\n" with nothing of Luis in it.
    cds.fieldByName("NOM_EMPL").onGetText = [&cds](data::TField& campo, std::string& texto, bool) {
        if (cds.recNo() == 2) throw rtl::EConvertError("Valor no convertible");
        texto = campo.asString();
    };
    // The starting record differs from record 2, where the walk breaks off, so the check on recNo
    // tells a restored position from an abandoned one.
    cds.setRecNo(3);
    EXPECT_THROW_MSG(form.ExportarGrilla(1, archivo("grilla.txt").string()), rtl::EConvertError,
                     "Valor no convertible");
    EXPECT_EQ(leer(archivo("grilla.txt")), "Ana\t41\r\n");
    EXPECT_EQ(cds.recNo(), 3);
    EXPECT_FALSE(cds.controlsDisabled());
    EXPECT_EQ(ui::screen().cursor(), ui::crDefault);
}

TEST_F(ExportarGrilla, aFileThatCannotBeWrittenRaisesTheFileErrorAfterRestoringTheDataset) {
    TFrmPrueba& form = abrir();
    auto& cds = tabla(form, kEmpleados, {{rtl::Variant("Ana"), rtl::Variant(41)}, {rtl::Variant("Luis"), rtl::Variant(42)}});
    // A regular file stands where the path needs a folder, so creating a file beneath it fails
    // without relying on access rights.
    std::ofstream(archivo("bloqueo")) << "un archivo, no una carpeta";
    const std::string destino = (archivo("bloqueo") / "grilla.txt").string();
    cds.last();
    EXPECT_THROW_MSG(form.ExportarGrilla(1, destino), rtl::EFCreateError,
                     "Cannot create file \"" + destino + "\"");
    EXPECT_EQ(cds.recNo(), 2);
    EXPECT_FALSE(cds.controlsDisabled());
    EXPECT_EQ(ui::screen().cursor(), ui::crDefault);
}

TEST_F(ExportarGrilla, kindTwoWritesTheXmlDataPacketAndOtherKindsNothing) {
    TFrmPrueba& form = abrir();
    auto& cds = tabla(form, kEmpleados, {{rtl::Variant("Peña"), rtl::Variant(41)}});
    form.ExportarGrilla(2, archivo("grilla.xml").string());
    // The expected file comes from the dataset's own XML save, which spares the test a literal
    // packet.
    cds.saveToFile(archivo("esperado.xml").string(), data::DataPacketFormat::XML);
    EXPECT_EQ(leer(archivo("grilla.xml")), leer(archivo("esperado.xml")));
    // Two missing or empty files would also compare equal, so the packet's tag is looked for as
    // well.
    EXPECT_NE(leer(archivo("grilla.xml")).find("<DATAPACKET"), std::string::npos);
    EXPECT_EQ(ui::screen().cursor(), ui::crDefault);

    // The three calls share one path: a file written by any of them would fail the check below.
    for (std::int16_t kind : {0, 3, -1}) form.ExportarGrilla(kind, archivo("nada.txt").string());
    EXPECT_FALSE(std::filesystem::exists(archivo("nada.txt")));
}

TEST_F(ExportarGrilla, theTextCommandAsksForATxtFileAndExportsToIt) {
    TFrmPrueba& form = abrir();
    tabla(form, kEmpleados, {{rtl::Variant("Ana"), rtl::Variant(41)}});
    // The first click is answered with a cancel and the second with a file, which gives the two
    // recorded calls with answers 0 and 1.
    dialogs.answerCancel();
    form.Texto1Click(form.Texto1);
    // The chosen name has no extension; the dialog's default extension turns "elegido" into
    // "elegido.txt", and that is the file the export must write.
    dialogs.answerFile((dir_ / "elegido").string());
    form.Texto1Click(form.Texto1);

    EXPECT_EQ(form.Exportar->filter(), "Texto|*.txt");
    EXPECT_EQ(form.Exportar->defaultExt(), "txt");
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::SaveDialog);
    EXPECT_EQ(dialogs.calls[0].caption, "Nubero - Exportar ");
    EXPECT_EQ(dialogs.calls[0].answer, 0);
    EXPECT_EQ(dialogs.calls[1].answer, 1);
    EXPECT_EQ(form.Exportar->fileName(), (dir_ / "elegido.txt").string());
    EXPECT_EQ(leer(archivo("elegido.txt")), "Ana\t41\r\n");
}

// The definitions reach none of these commands: the menu items and the popup menu stay unbound.
TEST_F(ExportarGrilla, theDefinitionsBindNoExportOrColourCommand) {
    // Since no event is bound, the other tests call the Click methods directly instead of going
    // through the menu items.
    TFrmPrueba& form = abrir();
    for (ui::TMenuItem* item : {form.Texto1, form.Dbase1, form.Paradox1, form.ColorFoco1,
                                form.DesactivarColores1, form.ColoresDefault1, form.ColorFilaA1,
                                form.ColorFilaB1})
        EXPECT_FALSE(item->OnClick) << item->name();
    for (std::size_t i = 0; i < form.componentCount(); ++i) {
        // Components that are not controls can't carry a popup menu, so the cast skips them.
        if (auto* control = dynamic_cast<ui::Control*>(&form.component(i))) {
            EXPECT_NE(control->popupMenu(), form.PpMGrilla) << control->name();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Grid colours

TEST_F(ExportarGrilla, aCancelledColourDialogChangesNothing) {
    TFrmPrueba& form = abrir();
    dialogs.answerCancel();
    form.ColorFilaA1Click(form.ColorFilaA1);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::ColorDialog);
    EXPECT_EQ(form.DBGFrm->colorFilaA(), rtl::clWhite);
    EXPECT_FALSE(framework::gBoColoresCambiados);

    form.Close();  // nothing changed, so nothing is asked
    EXPECT_EQ(dialogs.calls.size(), 1u);
}

TEST_F(ExportarGrilla, eachColourCommandReachesTheGridAndMarksTheColoursChanged) {
    TFrmPrueba& form = abrir();
    suite::TNuberoDBgrid& grid = *form.DBGFrm;
    // The colours are switched off first, so that the first colour command in the loop has to
    // switch them on again.
    form.DesactivarColores1Click(form.DesactivarColores1);
    EXPECT_FALSE(grid.coloresActivos());
    EXPECT_TRUE(framework::gBoColoresCambiados);

    // Pairs a command with the getter of the colour it must change, both as member pointers, so
    // one loop can run the three commands.
    struct Caso {
        void (framework::TfrmFormaReporte::*comando)(ui::Component*);
        ui::TMenuItem* item;
        rtl::Color color;
        rtl::Color (suite::TNuberoDBgrid::*leer)() const;
    };
    // The three colours differ from one another and from the defaults, blue for the focus and
    // white for the rows, so a command that set the wrong colour would be noticed.
    const Caso casos[] = {
        {&framework::TfrmFormaReporte::ColorFoco1Click, form.ColorFoco1, 0x00112233, &suite::TNuberoDBgrid::colorFoco},
        {&framework::TfrmFormaReporte::ColorFilaA1Click, form.ColorFilaA1, 0x00E9E9E9, &suite::TNuberoDBgrid::colorFilaA},
        {&framework::TfrmFormaReporte::ColorFilaB1Click, form.ColorFilaB1, rtl::clAqua, &suite::TNuberoDBgrid::colorFilaB},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item->name());
        // The flag stays set once a command has raised it, so it is lowered before the next one;
        // otherwise only the first command would be tested.
        framework::gBoColoresCambiados = false;
        dialogs.answerColor(c.color);
        (form.*c.comando)(c.item);
        EXPECT_EQ((grid.*c.leer)(), c.color);
        EXPECT_TRUE(grid.coloresActivos());  // only the grid's colour call switches them on
        EXPECT_TRUE(framework::gBoColoresCambiados);
    }

    framework::gBoColoresCambiados = false;
    // The loop has left custom values in the three colours, so blue, white and white can only come
    // from this command.
    form.ColoresDefault1Click(form.ColoresDefault1);
    EXPECT_EQ(grid.colorFoco(), rtl::clBlue);
    EXPECT_EQ(grid.colorFilaA(), rtl::clWhite);
    EXPECT_EQ(grid.colorFilaB(), rtl::clWhite);
    EXPECT_TRUE(framework::gBoColoresCambiados);
}

TEST_F(ExportarGrilla, theCloseOffersToSaveChangedColoursAndYesWritesTheTextsFile) {
    // No goes first: the file that must be absent in that round can't then be left over from the
    // Yes round.
    for (ui::ModalResult respuesta : {ui::mrNo, ui::mrYes}) {
        SCOPED_TRACE(respuesta == ui::mrYes ? "yes" : "no");
        TFrmPrueba& form = abrir();
        dialogs.answerColor(0x00E9E9E9);
        form.ColorFilaA1Click(form.ColorFilaA1);
        dialogs.answer(respuesta);
        form.Close();

        // The colour dialog is the first call and the question asked on closing is the second.
        ASSERT_EQ(dialogs.calls.size(), 2u);
        EXPECT_EQ(dialogs.calls[1].kind, Kind::MessageDlg);
        EXPECT_EQ(dialogs.calls[1].text, "Desea Guardar La Nueva Configuración de Colores de La Grilla");
        EXPECT_EQ(dialogs.calls[1].type, ui::mtConfirmation);
        EXPECT_EQ(dialogs.calls[1].buttons, (ui::MsgDlgButtons{ui::mbYes, ui::mbNo}));
        EXPECT_EQ(salidas, (std::vector<std::string>{"KNmTavix"}));
        if (respuesta == ui::mrNo) {
            EXPECT_FALSE(std::filesystem::exists(textosIni()));
        } else {
            // One colour was changed but the three are written. A colour with a name is stored by
            // it, as in clWhite, and one without as a hexadecimal number: 0x00E9E9E9 becomes
            // "$00E9E9E9".
            rtl::IniFile textos(textosIni());
            EXPECT_EQ(textos.readSection("GRILLA"),
                      (std::vector<std::string>{"ColorFilaA", "ColorFilaB", "ColorFoco"}));
            EXPECT_EQ(textos.readString("GRILLA", "ColorFilaA"), "$00E9E9E9");
            EXPECT_EQ(textos.readString("GRILLA", "ColorFilaB"), "clWhite");
            EXPECT_EQ(textos.readString("GRILLA", "ColorFoco"), "clBlue");
        }
        // The second round needs a fresh start, because its check expects exactly two dialog calls
        // again; salidas is emptied separately for the same reason.
        reiniciar();
        salidas.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Help

TEST_F(ExportarGrilla, theHelpCommandNamesAMissingIndexOrModuleAndOpensTheModulesHelp) {
    TFrmPrueba& form = abrir();
    const auto indice = os::mapSuitePath("c:\\Nubero\\Version\\help.ini");
    struct Caso {
        const char* contenido;  // null: no index file
        const char* mensaje;    // null: the help opens
    };
    // The order matters: the case without an index must run before the others create the file. The
    // second index has a section but only the key RH, so the lookup for module NM fails; the third
    // supplies NM and the help opens.
    const Caso casos[] = {
        {nullptr, "Archivo c:\\Nubero\\Version\\help.ini\rNo Existe en el Disco Duro!!"},
        {"[AYUDAS]\nRH=rrhh.hlp\n", "No Existe Seccion en Archivo c:\\Nubero\\Version\\help.ini\rPara Modulo NM"},
        {"[AYUDAS]\nNM=nomina.hlp\n", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contenido ? c.contenido : "(no index)");
        if (c.contenido) {
            // An output stream creates the file but not its folders. Opening it also truncates, so
            // the index of one case doesn't leak into the next.
            std::filesystem::create_directories(indice.parent_path());
            std::ofstream(indice) << c.contenido;
        }
        dialogs.calls.clear();
        // The hourglass is set beforehand so that finding the default cursor afterwards proves the
        // command reset it, whether it ended in a message or in the help.
        ui::screen().setCursor(ui::crHourGlass);
        form.BitBtnAyudaClick(&form.get<ui::Component>("BitBtnAyuda"));
        EXPECT_EQ(ui::screen().cursor(), ui::crDefault);
        ASSERT_EQ(dialogs.calls.size(), 1u);
        if (c.mensaje) {
            EXPECT_EQ(dialogs.calls[0].kind, Kind::MessageDlg);
            EXPECT_EQ(dialogs.calls[0].text, c.mensaje);
            EXPECT_EQ(dialogs.calls[0].type, ui::mtInformation);
            EXPECT_EQ(dialogs.calls[0].buttons, ui::MsgDlgButtons{ui::mbOK});
        } else {
            EXPECT_EQ(dialogs.calls[0].kind, Kind::Help);
            EXPECT_EQ(dialogs.calls[0].text, "nomina.hlp");
            EXPECT_EQ(ui::application().helpFile(), "nomina.hlp");
        }
    }
}

}  // namespace
