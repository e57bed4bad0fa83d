// The base report form's application events, error channel, preview hook and dressing.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "ReportForm_support.h"
#include "data/DBGrids.h"
#include "report/PDFExport.h"
#include "report/Report.h"
#include "rtl/Format.h"
#include "suite/FrmGnAcerc.h"
#include "suite/KNavegador.h"
#include "suite/KPQuery.h"
#include "suite/LxFecha.h"
#include "ui/Automation.h"

namespace {

using reportform::kTitulo;

constexpr const char* kMarca = "Nubero HCM";  // the hint panel's fixed caption
// Its last part is the TituloForma in the definition below, so the two must change together. The
// tests also expect this hint on NotasOtra, which sets no title itself.
constexpr const char* kHintNotas = "Notas Reporte Boleta ZELORIA";

// The small report form with one of each suite component that the dressing knows, hidden so
// that they stay out of the tab order, and a second grid.
constexpr std::string_view kDefinicionEventos = R"(
inherited FrmEventos: TFrmEventos
  inherited NotasNubero: TKNotas
    TituloForma = 'Reporte Boleta ZELORIA'
  end
  object QryPrueba: SClientDataSet
    SQL.Strings = (
      'SELECT COD_EMPL FROM NM_CONTR WHERE 1=1')
    ProviderName = 'DtsPPrueba'
    RemoteServer = DCOMCnction
  end
  object DBGOtra: TDBGrid
    Width = 100
    Height = 50
    Visible = False
  end
  object NotasOtra: TKNotas
    Width = 22
    Height = 22
    Visible = False
  end
  object QbeOtro: TLxDBQbe
    Width = 22
    Height = 22
    Visible = False
  end
  object FecOtra: TLxFecha
    Width = 22
    Height = 22
    Visible = False
  end
  object NavLleno: TKNavegador
    Height = 25
    Hints.Strings = (
      'Uno'
      'Dos')
    Visible = False
  end
  object NavVacio: TKNavegador
    Height = 25
    Visible = False
  end
  object CampoOtro: TKPField
    Width = 22
    Height = 22
    Visible = False
  end
  object ConsultaOtra: TKPQuery
    Width = 22
    Height = 22
    Visible = False
  end
  object DivPolOtra: TLxDivPol
    Width = 22
    Height = 22
    Visible = False
  end
  object HoraOtra: TLxHora
    Width = 22
    Height = 22
    Visible = False
  end
  object NivelOtro: TKNivel
    Width = 22
    Height = 22
    Visible = False
  end
end
)";

// The test form of the support header with more components; it starts up the same way.
class TFrmEventos : public reportform::TFrmPrueba {
public:
    NM_COMPONENT_CLASS(TFrmEventos)
    static std::vector<std::string_view> definitions() {
        // Starts from the base report form's definitions, not from those of the direct parent
        // class. The new text goes last because it is an inherited definition, which changes and
        // extends components that the earlier ones created.
        auto list = framework::TfrmFormaReporte::definitions();
        list.push_back(kDefinicionEventos);
        return list;
    }
};
// The name must match the class name written in the definition text above.
const ui::ClassRegistrar<TFrmEventos> kRegistrar("TFrmEventos");

class Eventos : public reportform::FormaReporte {
protected:
    // The version is set after the base set-up and before a test creates its form; the about box
    // test expects this same 2.5.
    void SetUp() override {
        FormaReporte::SetUp();
        framework::gStVersionCliente = "2.5";
    }
    TFrmEventos& abrirEventos() {
        TFrmEventos& form = ui::application().createForm<TFrmEventos>();
        // front() is evaluated only when the check fails, that is, when there is at least one
        // text, so it is never called on an empty list.
        EXPECT_TRUE(textos().empty()) << textos().front();
        return form;
    }
    // The message that the error library showed last, checking its caption.
    std::string ultimoError() const {
        // Gives the caller a text that no case expects, so a missing message appears as a failed
        // comparison instead of an access to the back of an empty list.
        if (dialogs.calls.empty()) return "(none)";
        EXPECT_EQ(dialogs.calls.back().kind, ui::RecordingDialogs::Kind::MessageBox);
        EXPECT_EQ(dialogs.calls.back().caption, kTitulo);
        return dialogs.calls.back().text;
    }
};

// ---------------------------------------------------------------------------------------------
// Hint line

TEST_F(Eventos, theHintLineShowsTheHintUnderThePointerAndThenTheMakersMark) {
    TFrmEventos& form = abrirEventos();
    ui::Automation user(form);
    ASSERT_EQ(form.PnlHint->caption(), kMarca);

    struct Caso {
        const char* control;
        const char* hint;
    };
    const Caso casos[] = {{"DBQbe1", "Selección y ordenamientos"},
                          {"BitBtnImprimir", "Imprimir"},
                          {"BitBtnPrelimin", "Presentación Preliminar"},
                          {"ImgNubero", "Acerca de Nubero"},
                          {"NotasNubero", kHintNotas}};
    for (const Caso& c : casos) {
        // Entering and leaving are checked in pairs, so each control starts from the mark and a
        // hint left behind by one control would fail on that control.
        user.mouseEnter(c.control);
        EXPECT_EQ(form.PnlHint->caption(), c.hint) << c.control;
        user.mouseLeave(c.control);
        EXPECT_EQ(form.PnlHint->caption(), kMarca) << c.control;
    }

    // The application's hint event alone shows whatever hint the platform has.
    ui::application().setHint("Texto de la aplicación");
    EXPECT_EQ(form.PnlHint->caption(), "Texto de la aplicación");
    // A control without a hint, or a sender that is no control, leaves the panel alone.
    form.ObjectMouseEnter(&form.get<ui::TPanel>("PnlOkCancel"));
    form.ObjectMouseEnter(form.DtsFrm);
    EXPECT_EQ(form.PnlHint->caption(), "Texto de la aplicación");
}

// ---------------------------------------------------------------------------------------------
// Tab key

TEST_F(Eventos, tabMovesOneControlInTabOrderAndIsConsumedButTheGridKeepsIt) {
    TFrmEventos& form = abrirEventos();
    ui::Automation user(form);
    auto& edit = form.get<ui::TEdit>("EdtTitulo");

    edit.SetFocus();
    // The handler takes the key by reference and sets it to 0 to consume it. A letter must come
    // back unchanged, and the focus must not move.
    char16_t key = u'a';
    form.FormKeyPress(&form, key);
    EXPECT_EQ(key, u'a');
    EXPECT_EQ(user.focused(), "EdtTitulo");

    // The form moves the focus itself and consumes the key, so the focus moves only once.
    form.get<ui::WinControl>("BitBtnPrelimin").SetFocus();
    user.pressTab();
    EXPECT_EQ(user.focused(), "BitBtnImprimir");
    user.pressTab(ui::ShiftState{ui::ssShift});
    EXPECT_EQ(user.focused(), "BitBtnPrelimin");

    // Backwards out of the edit: the last visible button of the panel before it.
    edit.SetFocus();
    user.pressTab(ui::ShiftState{ui::ssShift});
    EXPECT_EQ(user.focused(), "BitBtnImprimir");

    // Calls the handler directly, without the platform's own Tab handling, to show that the form
    // itself moves the focus and clears the key.
    edit.SetFocus();
    key = u'\t';
    form.FormKeyPress(&form, key);
    EXPECT_EQ(key, 0);
    EXPECT_NE(user.focused(), "EdtTitulo");

    // In the grid the Tab stays in the key for the grid to use. Both ways are tried, the direct
    // call and the simulated key press, and the focus must not leave in either.
    form.DBGFrm->SetFocus();
    ASSERT_EQ(user.focused(), "DBGFrm");
    key = u'\t';
    form.FormKeyPress(&form, key);
    EXPECT_EQ(key, u'\t');
    user.pressTab();
    EXPECT_EQ(user.focused(), "DBGFrm");
}

// ---------------------------------------------------------------------------------------------
// Modal windows and the about box

TEST_F(Eventos, theAboutBoxIsModalDisablesTheFormAndItsGridsAndGetsItsSixTexts) {
    TFrmEventos& form = abrirEventos();
    ui::Automation user(form);
    auto& otra = form.get<data::TDBGrid>("DBGOtra");

    // A copy of the state while the box is open; the box no longer exists when the checks run.
    struct Visto {
        bool forma, grilla, otra;
        std::array<std::string, 6> textos;
        bool variable;
    };
    // Stays empty if no modal window opens, which the ASSERT below turns into a clear failure.
    std::optional<Visto> visto;
    // Runs while the box is modal, the only time when the disabled form and grids can be seen. The
    // cast to a reference throws if the window is of another class.
    dialogs.answerModal([&](ui::Form& modal) {
        auto& caja = dynamic_cast<suite::TFrmGnAcerc&>(modal);
        visto = Visto{form.enabled(), form.DBGFrm->enabled(), otra.enabled(), caja.textos(),
                      suite::FrmGnAcerc == &caja};
    });
    const int mensajes = ui::application().processMessagesCount();
    // Set to busy first, so that the default cursor at the end proves a reset and not just an
    // untouched cursor.
    ui::screen().setCursor(ui::crHourGlass);
    ASSERT_TRUE(user.click("ImgNubero"));

    ASSERT_TRUE(visto.has_value());
    EXPECT_FALSE(visto->forma);
    EXPECT_FALSE(visto->grilla);
    EXPECT_FALSE(visto->otra);
    EXPECT_TRUE(visto->variable);
    // The server's date comes before its version.
    EXPECT_EQ(visto->textos, (std::array<std::string, 6>{kTitulo, "KNmTavix", framework::gStFechaCliente,
                                                         "2.5", "20/01/2024", "5.2.1"}));
    EXPECT_TRUE(form.enabled());
    EXPECT_TRUE(form.DBGFrm->enabled());
    EXPECT_TRUE(otra.enabled());
    EXPECT_GE(ui::application().processMessagesCount(), mensajes + 2);
    // The box is gone and the package's variable with it.
    EXPECT_EQ(suite::FrmGnAcerc, nullptr);
    // Looks through the form's components to confirm that no about box is still owned by it after
    // closing.
    for (std::size_t i = 0; i < form.componentCount(); ++i)
        EXPECT_EQ(dynamic_cast<suite::TFrmGnAcerc*>(&form.component(i)), nullptr);
    EXPECT_EQ(ui::screen().cursor(), ui::crDefault);
}

// ---------------------------------------------------------------------------------------------
// Error channel

TEST_F(Eventos, everyUncaughtErrorReachesTheErrorLibraryWithTheKindOfItsClass) {
    TFrmEventos& form = abrirEventos();
    // One object for each class of error. The table holds them as pointers to the base class, so
    // the handler has to tell the kind from the object's real class.
    rtl::Exception simple("Tipo de fecha invalida");
    rtl::EConvertError conversion("'abc' is not a valid integer value");
    rtl::EVariantTypeCastError variante("Could not convert variant");
    rtl::EDatabaseError baseDatos("QryPrueba: Field 'NOPE' not found");
    rtl::EOutOfResources recursos("Out of system resources");
    struct Caso {
        rtl::Exception* error;
        const char* texto;
    };
    // The class chooses the prefix and the exception's message follows it. The two conversion
    // classes share one prefix, and a null pointer gives the general text with no message.
    const Caso casos[] = {
        {&simple, "Error: Tipo de fecha invalida"},
        {&conversion, "Error de conversión: 'abc' is not a valid integer value"},
        {&variante, "Error de conversión: Could not convert variant"},
        {&baseDatos, "Error de base de datos: QryPrueba: Field 'NOPE' not found"},
        {&recursos, "Sin recursos: Out of system resources"},
        {nullptr, "Error general"},
    };
    for (const Caso& c : casos) {
        // Made busy again for every case, since the previous one has already put the default
        // cursor back.
        ui::screen().setCursor(ui::crHourGlass);
        ui::application().handleException(c.error, &form);
        EXPECT_EQ(ultimoError(), c.texto);
        EXPECT_EQ(ui::screen().cursor(), ui::crDefault) << c.texto;
    }
    // One message for each case. This also shows that ultimoError() never read a message left by
    // the case before.
    EXPECT_EQ(dialogs.calls.size(), std::size(casos));

    // The same through the platform's own failures, as the event loop reports them.
    ui::application().deliver(&form, [] { rtl::strToInt("abc"); });
    EXPECT_EQ(ultimoError(), "Error de conversión: 'abc' is not a valid integer value");
    ui::application().deliver(&form, [&] { form.qry().fieldByName("NOPE"); });
    EXPECT_EQ(ultimoError(), "Error de base de datos: QryPrueba: Field 'NOPE' not found");
}

// Covers three ways in: an exception handed to the handler, one thrown inside an event, and a
// std::bad_alloc, which comes out as EOutOfMemory. No message may appear in any of them.
TEST_F(Eventos, outOfMemoryIsRaisedAgainAndNothingIsShown) {
    TFrmEventos& form = abrirEventos();
    rtl::EOutOfMemory memoria("Out of memory");
    ui::screen().setCursor(ui::crHourGlass);
    try {
        ui::application().handleException(&memoria, &form);
        ADD_FAILURE() << "no exception";
    } catch (const rtl::EOutOfMemory& e) {
        EXPECT_EQ(e.message(), "Out of memory");
    }
    // The cursor has to be restored before the exception is raised again, because nothing after
    // that point in the handler would run.
    EXPECT_EQ(ui::screen().cursor(), ui::crDefault);

    // Raised inside the event loop, the very exception goes on.
    ui::screen().setCursor(ui::crHourGlass);
    EXPECT_THROW(ui::application().deliver(&form, [] { throw rtl::EOutOfMemory("Out of memory"); }),
                 rtl::EOutOfMemory);
    EXPECT_EQ(ui::screen().cursor(), ui::crDefault);
    // The library's own out-of-memory error is the platform's as well.
    EXPECT_THROW(ui::application().deliver(&form, [] { throw std::bad_alloc(); }), rtl::EOutOfMemory);
    EXPECT_TRUE(dialogs.calls.empty());
}

// A library of that name that does not export the entry: the suite's other helper library.
std::filesystem::path libreriaSinEntrada(const os::test::TempDir& dir) {
    // The copy carries the name that the form looks for, so loading succeeds and only the search
    // for the entry fails. copy_file throws if the target exists, so one temporary folder serves
    // one call.
    const std::filesystem::path carpeta = dir / "sinentrada";
    std::filesystem::create_directories(carpeta);
    std::filesystem::copy_file(reportform::carpetaLibrerias() / "ZebParams.so", carpeta / "ZebError.so");
    return carpeta;
}

TEST_F(Eventos, theErrorLibraryIsLoadedOnceAndKeptForTheLifeOfTheForm) {
    TFrmEventos& form = abrirEventos();
    rtl::Exception simple("Primero");
    // The first error makes the form load the library; the path must not change before this, or
    // the test would load the other one.
    ui::application().handleException(&simple, &form);
    EXPECT_EQ(ultimoError(), "Error: Primero");

    // A library found first from now on is never looked at: the loaded one still answers.
    const std::filesystem::path otra = libreriaSinEntrada(dir_);
    // From here the path names only the folder with the unusable library, so a second load could
    // not give the message expected below.
    os::test::ScopedEnv ruta("NUBERO_LIBRARY_PATH", otra.string());
    rtl::Exception segundo("Segundo");
    ui::application().handleException(&segundo, &form);
    EXPECT_EQ(ultimoError(), "Error: Segundo");
    EXPECT_EQ(dialogs.calls.size(), 2u);
}

TEST_F(Eventos, aLibraryWithoutTheEntryDropsTheErrorSilently) {
    const std::filesystem::path otra = libreriaSinEntrada(dir_);
    // The folder without the entry comes first and the good one second. The missing message
    // therefore also shows that the form does not go on to the next folder. The path is set before
    // the form exists, so nothing has been loaded yet.
    os::test::ScopedEnv ruta("NUBERO_LIBRARY_PATH", (otra.string() + ":" + reportform::carpetaLibrerias().string()));
    TFrmEventos& form = abrirEventos();
    rtl::Exception simple("Tipo de fecha invalida");
    ui::screen().setCursor(ui::crHourGlass);
    EXPECT_NO_THROW(ui::application().handleException(&simple, &form));
    EXPECT_TRUE(dialogs.calls.empty());
    // The error is lost, but the cursor is still put back.
    EXPECT_EQ(ui::screen().cursor(), ui::crDefault);
}

// ---------------------------------------------------------------------------------------------
// Report preview hook

TEST_F(Eventos, hookedReportsOpenAModalPreviewTitledByTheApplicationWithOnlyTheSystemMenu) {
    TFrmEventos& form = abrirEventos();
    // A plain component stands for the module, since the hook goes by the components that it owns.
    ui::Component modulo;
    auto& primero = modulo.add<report::TfrxReport>("frxPrimero");
    modulo.add<report::TfrxPDFExport>("frxPDFExport1");
    auto& segundo = modulo.add<report::TfrxReport>("frxSegundo");
    // A report owned by another component of the module is not the module's own.
    auto& anidado = modulo.add<ui::Component>("Contenedor").add<report::TfrxReport>("frxAnidado");
    bool anterior = false;
    // A handler already present is replaced, not chained: anterior must still be false after both
    // previews have been shown.
    primero.OnPreview = [&](ui::Component*) { anterior = true; };

    form.VlAsignarRptPreview({&modulo});
    EXPECT_TRUE(primero.OnPreview);
    EXPECT_TRUE(segundo.OnPreview);
    EXPECT_FALSE(anidado.OnPreview);

    // Changed after the hook was set, so the captions below prove that the title is read when the
    // preview opens and not when the reports are hooked.
    ui::application().setTitle("Título de la aplicación");
    for (report::TfrxReport* reporte : {&primero, &segundo}) {
        SCOPED_TRACE(reporte->name());
        struct Visto {
            std::string caption;
            ui::BorderIcons iconos;
            bool forma, grilla;
        };
        std::optional<Visto> visto;
        // Reads the window while it is shown; the form and its grid must be disabled then and
        // enabled again once ShowReport returns.
        dialogs.answerModal([&](ui::Form& vista) {
            visto = Visto{vista.caption(), vista.borderIcons(), form.enabled(), form.DBGFrm->enabled()};
        });
        reporte->ShowReport(true);
        ASSERT_TRUE(visto.has_value());
        EXPECT_EQ(visto->caption, "Título de la aplicación");
        // The system menu alone means no minimise or maximise button.
        EXPECT_EQ(visto->iconos, ui::BorderIcons{ui::biSystemMenu});
        EXPECT_FALSE(visto->forma);
        EXPECT_FALSE(visto->grilla);
        EXPECT_TRUE(form.enabled());
        EXPECT_TRUE(form.DBGFrm->enabled());
    }
    EXPECT_FALSE(anterior);

    // The event raised without a preview window of the report's own touches nothing.
    ASSERT_EQ(primero.preview(), nullptr);
    EXPECT_NO_THROW(primero.OnPreview(&primero));
    EXPECT_NO_THROW(form.VlRptPreview(&form));
}

TEST_F(Eventos, everyModuleOfTheListHasItsReportsHooked) {
    TFrmEventos& form = abrirEventos();
    ui::Component primero, segundo, tercero;
    auto& a = primero.add<report::TfrxReport>("frxA");
    auto& b = segundo.add<report::TfrxReport>("frxB");
    auto& c = tercero.add<report::TfrxReport>("frxC");
    // Three modules in one call, so that a loop ending after the first or second would leave a
    // report without its handler.
    form.VlAsignarRptPreview({&primero, &segundo, &tercero});
    EXPECT_TRUE(a.OnPreview);
    EXPECT_TRUE(b.OnPreview);
    EXPECT_TRUE(c.OnPreview);
}

TEST_F(Eventos, anEmptyListOrAModuleWithoutReportsChangesNothing) {
    TFrmEventos& form = abrirEventos();
    ui::Component modulo;
    // The module does have a component of its own, just not a report, while the only report sits
    // one level deeper and must be ignored.
    modulo.add<report::TfrxPDFExport>("frxPDFExport1");
    auto& suelto = modulo.add<ui::Component>("Contenedor").add<report::TfrxReport>("frxSuelto");
    form.VlAsignarRptPreview({});
    form.VlAsignarRptPreview({&modulo});
    EXPECT_FALSE(suelto.OnPreview);

    // Shows the contrast with a hooked report: without the handler the window keeps the caption
    // Preview and does not take the application's title.
    std::optional<std::string> caption;
    dialogs.answerModal([&](ui::Form& vista) { caption = vista.caption(); });
    suelto.ShowReport(true);
    EXPECT_EQ(caption, "Preview");
}

// ---------------------------------------------------------------------------------------------
// Dressing

TEST_F(Eventos, theSuitesButtonsGetTheirPictureSizeAndHover) {
    // Must be set before the form is created, as the check for notes runs while it starts. With
    // the answer true, NotasNubero gets NOTASB, whereas NotasOtra gets NOTAS from the dressing.
    server_->setMember("ExistenNotas", [](std::span<rtl::Variant>) { return rtl::Variant(true); });
    TFrmEventos& form = abrirEventos();
    struct Caso {
        const char* boton;
        const char* recurso;  // null: the definition's glyph stays
        bool hover;
    };
    const Caso casos[] = {
        {"FecOtra", "Fecha", false},
        {"NotasOtra", "NOTAS", true},
        {"QbeOtro", "QBE", true},
        {"CampoOtro", "KPFIELD", true},
        {"ConsultaOtra", "KPQUERY", true},
        {"DivPolOtra", "LxDivPol", false},
        {"HoraOtra", "LxHora", false},
        {"NivelOtro", "KNivel", false},
        {"NotasNubero", "NOTASB", true},  // from the notes check, not from the dressing
        {"DBQbe1", nullptr, true},
    };
    // Dressing again shows what it touches: the form's own buttons keep their pictures.
    form.DecorarComponentes();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        auto& boton = form.get<ui::TSpeedButton>(c.boton);
        // A null resource is compared as an empty name: the picture of DBQbe1 was not loaded from
        // a named resource.
        EXPECT_EQ(boton.glyph().resourceName(), c.recurso ? c.recurso : "");
        EXPECT_EQ(bool(boton.OnMouseEnter), c.hover);
        EXPECT_EQ(bool(boton.OnMouseLeave), c.hover);
        // This button keeps its width of 75, so the checks for the 28 by 28 size must not run on
        // it.
        if (std::string_view(c.boton) == "DBQbe1") {
            EXPECT_EQ(boton.width(), 75);
            continue;
        }
        EXPECT_EQ(boton.width(), 28);
        EXPECT_EQ(boton.height(), 28);
        // The picture of NotasNubero comes from the notes check, so the count of two that the
        // dressing sets does not apply to it.
        if (std::string_view(c.boton) != "NotasNubero") {
            EXPECT_EQ(boton.numGlyphs(), 2);
        }
    }
    // The bitmap holds two pictures side by side: 50 / 2 = 25 wide each and 25 high, which agrees
    // with the numGlyphs() of 2 checked above.
    const ui::Bitmap& fecha = form.get<ui::TSpeedButton>("FecOtra").glyph();
    EXPECT_EQ(fecha.width(), 50);
    EXPECT_EQ(fecha.height(), 25);
    EXPECT_EQ(fecha.bitsPerPixel(), 8);

    // The hover of a dressed button is the form's own.
    auto& otra = form.get<suite::TKNotas>("NotasOtra");
    // Nothing in the definition gives NotasOtra a title, server or form name; the dressing fills
    // in all of them from the form.
    EXPECT_EQ(otra.hint(), kHintNotas);
    EXPECT_EQ(otra.servidor(), form.DCOMCnction);
    EXPECT_EQ(otra.forma(), "FrmEventos");
    // Calling the handlers directly shows that they lead to the form's hint panel, beyond the
    // earlier check that they are set.
    otra.OnMouseEnter(&otra);
    EXPECT_EQ(form.PnlHint->caption(), kHintNotas);
    otra.OnMouseLeave(&otra);
    EXPECT_EQ(form.PnlHint->caption(), kMarca);

    // The server lookups ask through the form's connection, the query in the program's and
    // the user's name.
    EXPECT_EQ(form.get<suite::TKPField>("CampoOtro").servidor(), form.DCOMCnction);
    const auto& consulta = form.get<suite::TKPQuery>("ConsultaOtra");
    EXPECT_EQ(consulta.servidor(), form.DCOMCnction);
    EXPECT_EQ(consulta.programa(), "KNmTavix");
    EXPECT_EQ(consulta.usuario(), "JPEREZ");

    // A navigator's own hints win over the package's; both grow to 28 and give hover.
    struct Navegador {
        const char* nombre;
        std::vector<std::string> hints;
    };
    // NavLleno brings two hints and keeps exactly those, without being filled up from the
    // package's list. NavVacio brings none and gets the whole list.
    const Navegador navegadores[] = {
        {"NavLleno", {"Uno", "Dos"}},
        {"NavVacio", std::vector<std::string>(suite::BtnHintOpcion.begin(), suite::BtnHintOpcion.end())},
    };
    for (const Navegador& n : navegadores) {
        SCOPED_TRACE(n.nombre);
        auto& nav = form.get<suite::TKNavegador>(n.nombre);
        EXPECT_EQ(lista(nav.hints()), n.hints);
        EXPECT_EQ(nav.height(), 28);
        // The navigator's buttons are its child controls, and each needs a handler of its own for
        // the hint line.
        for (ui::Control* boton : nav.controls()) EXPECT_TRUE(boton->OnMouseEnter);
    }
}

TEST_F(Eventos, theNotesPictureFollowsTheNotesAfterAClick) {
    bool hayNotas = true;
    // Captures the flag by reference, so changing hayNotas later changes the answer of the same
    // member.
    server_->setMember("ExistenNotas", [&](std::span<rtl::Variant>) { return rtl::Variant(hayNotas); });
    TFrmEventos& form = abrirEventos();
    EXPECT_EQ(form.NotasNubero->glyph().resourceName(), "NOTASB");

    // The server's answer changes only after the form has taken its first picture, so the switch
    // from NOTASB to NOTAS has to come from the click.
    hayNotas = false;
    ui::Automation user(form);
    ASSERT_TRUE(user.click("NotasNubero"));
    EXPECT_EQ(textos(), (std::vector<std::string>{"No hay notas"}));
    EXPECT_EQ(form.NotasNubero->glyph().resourceName(), "NOTAS");
    EXPECT_EQ(form.NotasNubero->glyph().width(), 25);
}

TEST_F(Eventos, theExportMenuGainsTheTaskManagerAndTheSelectionWithTheirShortcuts) {
    TFrmEventos& form = abrirEventos();
    ui::Automation user(form);
    EXPECT_EQ(form.pnlPrograma->caption(), "KNmTavix");

    // Each item becomes its caption plus, if it has one, a space and its shortcut, as in "QBE
    // Ctrl+Q". One comparison then covers texts, shortcuts and order.
    std::vector<std::string> menu;
    for (int i = 0; i < form.Exportar1->Count(); ++i) {
        const ui::TMenuItem& item = form.Exportar1->Items(i);
        menu.push_back(item.caption() + (item.shortCut() ? " " + ui::ShortCutToText(item.shortCut()) : ""));
        EXPECT_EQ(item.owner(), &form);
    }
    EXPECT_EQ(menu, (std::vector<std::string>{"Texto", "Dbase", "Paradox", "Administrador de Tareas Alt+Q",
                                              "QBE Ctrl+Q"}));

    // Ctrl+Q runs the same selection as the button; Alt+Q finds no task manager to bring up.
    ASSERT_TRUE(form.qry().isEmpty());
    const int pedidos = server_->requestCount("DtsPPrueba");
    EXPECT_TRUE(user.pressShortcut("Ctrl+Q"));
    EXPECT_EQ(server_->requestCount("DtsPPrueba"), pedidos + 1);
    EXPECT_EQ(form.qry().recordCount(), 3);
    // The shortcut counts as handled even though there is no task manager, and no message is
    // shown.
    EXPECT_TRUE(user.pressShortcut("Alt+Q"));
    EXPECT_TRUE(textos().empty()) << textos().front();
}

}  // namespace
