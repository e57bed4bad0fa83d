// The pay slip report as its user gets it: from the form's four commands to the preview, its
// pages and the PDF exported from there.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Modulo_support.h"
#include "platform/report/PdfWords_support.h"
#include "appserver/Database.h"
#include "appserver/DemoDatabase.h"
#include "payslip/DNmTavix.h"
#include "payslip/UNmTavix.h"
#include "report/Preview.h"
#include "report/Report.h"
#include "rtl/DateTime.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Text.h"
#include "ui/Automation.h"

namespace {

using payslip::testing::parametros;

constexpr const char* kTitulo = "Reporte Boleta ZELORIA";

// A day of December in the last year of the demo data, the month that this fixture selects.
rtl::DateTime dia(int d) { return rtl::encodeDate(appserver::kDemoLastYear, 12, d); }

// Runs a shell command and returns what it wrote to standard output, read in blocks until fread
// gives 0. A pipe that can't be opened gives an empty string, and the exit status is dropped, so
// callers judge by the text alone.
std::string ejecutar(const std::string& comando) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(comando.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

// The value of a "Key:   value" line of pdfinfo.
std::string valorInfo(const std::string& info, const std::string& clave) {
    // The key counts only at the start of a line: either the text begins with it, or it follows a
    // line break, which the increment below steps over. For "Pages:   6" the key is at 0, the
    // search for a non-blank starts at 6, just after the colon, and the result is "6".
    auto at = info.rfind(clave + ":", 0) == 0 ? 0 : info.find("\n" + clave + ":");
    if (at == std::string::npos) return "<none>";
    if (at != 0) ++at;
    auto start = info.find_first_not_of(' ', at + clave.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

// What the preview showed while it was open.
struct Vista {
    // Holds copies, so a test can examine the pages after the preview has been closed.
    std::string caption;
    ui::BorderIcons iconos;
    int paginas = 0;
    std::vector<report::PreparedPage> hojas;
};

// The pay slip form with the employees of December selected.
class ReporteTest : public payslip::testing::ModuloTest {
protected:
    void SetUp() override {
        ModuloTest::SetUp();
        ASSERT_NE(payslip::ZebLoad(parametros()), 0u);
        ASSERT_TRUE(mensajes().empty()) << mensajes().front();
        // The form exists only once ZebLoad has run, so the automation is built here and not with
        // the fixture.
        usuario_.emplace(*payslip::FrmNmTavix.get());
        for (auto [edit, fecha] : {std::pair{"EdtFecInicial", dia(1)}, std::pair{"EdtFecFinal", dia(31)}}) {
            ASSERT_TRUE(usuario().type(edit, rtl::dateToStr(fecha)));
            // The form stores a typed date when the edit is left; without this the selection below
            // would run with no period.
            usuario().leave(edit);
        }
        usuario().click("DBQbe1");
        ASSERT_TRUE(mensajes().empty()) << mensajes().front();
        // With two employees or more, the page tests can tell one employee's page from another's.
        ASSERT_GE(empleados().recordCount(), 2);
    }
    void TearDown() override {
        // The automation works on the module's form, so it goes before the base class unloads the
        // module.
        usuario_.reset();
        ModuloTest::TearDown();
    }
    ui::Automation& usuario() { return *usuario_; }
    static data::SClientDataSet& empleados() { return *payslip::DtmNmTavix->QryNmContr; }
    static report::TfrxReport& reporte() { return *payslip::DtmNmTavix->frxTavix; }

    // Runs a command of the form; the preview is seen and closed as the user would, after
    // `dentro` has acted on it.
    Vista mostrar(const char* comando,
                  const std::function<void(report::TfrxPreviewForm&)>& dentro = {}) {
        Vista vista;
        // The handler is only stored here; it runs inside the click below, when the command opens
        // its modal form. That is why it can capture the locals by reference. A form of another
        // class makes the reference cast throw.
        dialogs.answerModal([&](ui::Form& form) {
            auto& preview = dynamic_cast<report::TfrxPreviewForm&>(form);
            vista.caption = preview.caption();
            vista.iconos = preview.borderIcons();
            vista.paginas = preview.pageCount();
            // Preview pages count from 1 and the vector from 0, so page 1 becomes hojas[0].
            for (int i = 1; i <= preview.pageCount(); ++i) vista.hojas.push_back(preview.page(i));
            if (dentro) dentro(preview);
        });
        // Set to the hourglass beforehand so that the check after the click means something: the
        // default cursor can only be back if the command restored it.
        ui::screen().setCursor(ui::crHourGlass);
        EXPECT_TRUE(usuario().click(comando)) << comando;
        EXPECT_EQ(ui::screen().cursor(), ui::crDefault) << comando;
        return vista;
    }

    std::optional<ui::Automation> usuario_;
};

TEST_F(ReporteTest, theFourCommandsShowTheSamePreviewAndPreparePageDoesNothing) {
    const char* const comandos[] = {"BitBtnPrelimin", "BitBtnImprimir", "PresentacinPreliminar1", "Imprimir1"};
    // Filled by the first command with the texts of its first page; the other three commands are
    // compared with it.
    std::optional<std::vector<std::string>> primeros;
    for (const char* comando : comandos) {
        SCOPED_TRACE(comando);
        // The calls are cleared for each command, so the count of one below means one window per
        // command and not a running total.
        dialogs.calls.clear();
        const Vista vista = mostrar(comando);
        ASSERT_EQ(dialogs.calls.size(), 1u) << mensajes().back();
        EXPECT_EQ(dialogs.calls[0].kind, ui::RecordingDialogs::Kind::ShowModal);
        EXPECT_EQ(vista.caption, kTitulo);
        EXPECT_EQ(vista.iconos, ui::BorderIcons{ui::biSystemMenu});
        // The report gives one page to each record of the employee dataset.
        EXPECT_EQ(vista.paginas, empleados().recordCount());
        // Nothing is printed: the preview is where printing is done.
        EXPECT_EQ(reporte().preview(), nullptr);
        std::vector<std::string> textos;
        for (const auto& item : vista.hojas.at(0).items) textos.push_back(item.text);
        if (!primeros) primeros = textos;
        EXPECT_EQ(textos, *primeros);
        // A report shown again starts from no pages.
        EXPECT_EQ(reporte().preparedPages().size(), static_cast<std::size_t>(vista.paginas));
    }

    dialogs.calls.clear();
    ASSERT_TRUE(usuario().click("PrepararPgina1"));
    // The click is accepted but opens no window, and the pages prepared by the last of the four
    // commands are still there in the same number.
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(reporte().preparedPages().size(), static_cast<std::size_t>(empleados().recordCount()));
}

// The memo of the template that shows `contenido` in `banda`: its text, or "=" and the field
// of a bound memo.
report::TfrxMemoView* memoQue(const std::string& banda, const std::string& contenido) {
    for (report::TfrxReportPage* page : payslip::DtmNmTavix->frxTavix->pages())
        for (report::TfrxBand* band : page->bands()) {
            if (band->name() != banda) continue;
            for (report::TfrxMemoView* memo : band->memos())
                if ((memo->bound() ? "=" + memo->dataField : memo->text) == contenido) return memo;
        }
    ADD_FAILURE() << banda << " has no memo for " << contenido;
    return nullptr;
}

std::string memoDe(const std::string& banda, const std::string& contenido) {
    report::TfrxMemoView* memo = memoQue(banda, contenido);
    return memo ? memo->name() : std::string();
}

// What the memo printed on the page; a memo whose text is empty prints nothing, which reads
// here as an empty text.
const report::PreparedText& en(const report::PreparedPage& hoja, const std::string& banda,
                               const std::string& contenido) {
    static const report::PreparedText ninguno;
    const report::PreparedText* item = hoja.find(memoDe(banda, contenido));
    return item ? *item : ninguno;
}

int cuantos(const report::PreparedPage& hoja, const std::string& banda, const std::string& contenido) {
    const std::string nombre = memoDe(banda, contenido);
    int n = 0;
    // The comparison adds 1 for each printed item that carries the memo's name and 0 for the
    // others.
    for (const auto& item : hoja.items) n += item.name == nombre;
    return n;
}

TEST_F(ReporteTest, theMemosStandAtTheTemplatesPlacesOnThePaper) {
    struct Caso {
        const char* banda;
        const char* contenido;
        double left, top, width, height;
        ui::Alignment alineacion;
        int fuente;  // the font's height
    };
    // Bands on paper: the title 10 to 18, the slip 18 to 131, the title again 131 to 139, the
    // copy 139 to 223; the left margin is 10.
    const Caso casos[] = {
        {"PageHeader1", "[gStFecTitulo]", 85.00, 10.00, 115.00, 5.00, ui::taRightJustify, -13},
        {"MasterData1", "[QryNmContr.\"COD_INTE\"]", 10.00, 18.00, 20.00, 4.00, ui::taLeftJustify, -8},
        {"MasterData1", "S/. [QryNmContr.\"DtfSueldoBasico\"]", 180.00, 18.00, 30.00, 4.00, ui::taLeftJustify, -8},
        {"MasterData1", "[QryNmContr.\"DtfCcost\"]", 105.00, 22.00, 55.00, 3.00, ui::taLeftJustify, -8},
        {"MasterData1", "[gstConcepto1]", 10.00, 36.00, 40.00, 4.00, ui::taLeftJustify, -8},
        {"MasterData1", "[gstConcepto3]", 10.00, 44.47, 40.00, 4.00, ui::taLeftJustify, -8},
        {"MasterData1", "[gStImporte14]", 60.21, 89.00, 15.00, 4.00, ui::taRightJustify, -8},
        {"MasterData1", "[gStImporteA11]", 184.64, 77.00, 15.00, 4.00, ui::taRightJustify, -8},
        {"MasterData1", "[gStLabel40]", 184.91, 89.00, 15.00, 4.00, ui::taLeftJustify, -8},
        {"MasterData1", "[gStLabel37]", 60.20, 96.00, 40.00, 4.00, ui::taLeftJustify, -8},
        {"MasterData1", "[gStLabel46]", 10.00, 101.00, 190.00, 5.00, ui::taLeftJustify, -13},
        {"Child1", "[gStFecTitulo]", 85.00, 131.00, 115.00, 5.00, ui::taRightJustify, -13},
        {"Child2", "[QryNmContr.\"COD_INTE\"]", 10.00, 139.00, 20.00, 4.00, ui::taLeftJustify, -8},
        {"Child2", "[gStImporteE3]", 132.00, 165.00, 15.00, 4.00, ui::taRightJustify, -8},
        {"Child2", "[gstConcepto14]", 10.00, 210.00, 40.00, 4.00, ui::taLeftJustify, -8},
        {"Child2", "[gStLabel40]", 184.91, 210.00, 15.00, 4.00, ui::taLeftJustify, -8},
    };
    // An empty text prints nothing: a mark after each memo's text makes every one print.
    std::map<const Caso*, std::string> nombres;
    for (const Caso& c : casos) {
        report::TfrxMemoView* memo = memoQue(c.banda, c.contenido);
        ASSERT_NE(memo, nullptr);
        nombres[&c] = memo->name();
        memo->text += "|";
    }
    const Vista vista = mostrar("BitBtnPrelimin");
    ASSERT_FALSE(vista.hojas.empty());
    for (const report::PreparedPage& hoja : vista.hojas)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.banda) + " " + c.contenido);
            const report::PreparedText* impreso = hoja.find(nombres[&c]);
            ASSERT_NE(impreso, nullptr);
            const report::PreparedText& item = *impreso;
            EXPECT_NEAR(item.left, c.left, 0.005);
            EXPECT_NEAR(item.top, c.top, 0.005);
            EXPECT_NEAR(item.width, c.width, 0.005);
            EXPECT_NEAR(item.height, c.height, 0.005);
            EXPECT_EQ(item.alignment, c.alineacion);
            EXPECT_EQ(item.font.name, "Arial");
            EXPECT_EQ(item.font.height, c.fuente);
            EXPECT_EQ(item.font.style.contains(ui::fsBold), c.fuente == -13);
        }
}

TEST_F(ReporteTest, eachPageShowsItsOwnEmployeeTwiceWithTheTitleTwiceAndThePlaceOnce) {
    const Vista vista = mostrar("BitBtnPrelimin");
    ASSERT_EQ(vista.hojas.size(), static_cast<std::size_t>(empleados().recordCount()));

    const rtl::FormatSettings& fs = rtl::formatSettings();
    const std::string anio = std::to_string(appserver::kDemoLastYear);
    // Month names are indexed from 0, so 11 is December. The title has it in capitals, while the
    // place line below keeps the spelling of the format settings.
    const std::string titulo = rtl::upperCase(fs.longMonthNames[11] + " " + anio);
    const std::string lugar = "Tresmonte, 24 de " + fs.longMonthNames[11] + " de " + anio;

    // The slip's strings follow the dataset: sitting on an employee they are that one's.
    auto variable = [](const char* nombre) {
        rtl::Variant valor;
        // Asks the data module through its handler for a report variable, so the expected text
        // comes from the record the dataset is on at the moment of the call. The loop below must
        // therefore move the dataset before it uses this.
        payslip::DtmNmTavix->frxTavixGetValue(nombre, valor);
        return valor.toText();
    };
    std::map<std::string, int> codigos;
    std::size_t i = 0;
    // The dataset and the page index advance together, so page i is compared with record i; this
    // holds as long as the report prints in dataset order. The size check above keeps the index
    // within the pages.
    for (empleados().first(); !empleados().eof(); empleados().next(), ++i) {
        const report::PreparedPage& hoja = vista.hojas[i];
        auto campo = [](const char* nombre) -> data::TField& { return empleados().fieldByName(nombre); };
        const std::string codigo = campo("COD_INTE").asString();
        SCOPED_TRACE("page " + std::to_string(i + 1) + ", " + codigo);
        // The key joins employee code and contract number, so an employee with two contracts has
        // two keys, each of which must be seen once.
        ++codigos[codigo + "/" + campo("NRO_CONT").asString()];

        EXPECT_EQ(cuantos(hoja, "PageHeader1", "[gStFecTitulo]") + cuantos(hoja, "Child1", "[gStFecTitulo]"), 2);
        EXPECT_EQ(en(hoja, "PageHeader1", "[gStFecTitulo]").text, titulo);
        EXPECT_EQ(en(hoja, "Child1", "[gStFecTitulo]").text, titulo);
        // Counts by text over the whole page, so a second place line would be noticed in whatever
        // band it stood; the next check then ties the single one to MasterData1.
        int lugares = 0;
        for (const auto& item : hoja.items) lugares += item.text == lugar;
        EXPECT_EQ(lugares, 1);
        EXPECT_EQ(en(hoja, "MasterData1", "[gStLabel46]").text, lugar);

        // The salary memo mixes fixed text with a field, so its expected text is put together here
        // from the number, whereas bound memos are compared with the field's own display text.
        const rtl::Variant sueldo[] = {rtl::Variant(campo("DtfSueldoBasico").asFloat())};
        const std::pair<const char*, std::string> esperados[] = {
            {"[QryNmContr.\"COD_INTE\"]", codigo},
            {"[QryNmContr.\"APE_EMPL\"] [QryNmContr.\"NOM_EMPL\"]",
             campo("APE_EMPL").asString() + " " + campo("NOM_EMPL").asString()},
            {"=DtfCargo", campo("DtfCargo").displayText()},
            {"=FEC_INGR", campo("FEC_INGR").displayText()},
            {"=NAC_IONA", campo("NAC_IONA").displayText()},
            {"S/. [QryNmContr.\"DtfSueldoBasico\"]", "S/. " + rtl::format("%2.2n", sueldo)},
            {"[gstConcepto1]", variable("gstConcepto1")},
            {"[gStImporte1]", variable("gStImporte1")},
            {"[gStLabel37]", variable("gStLabel37")},
            {"[gStLabel39]", variable("gStLabel39")},
            {"[gStLabel40]", variable("gStLabel40")},
        };
        // Both the slip and its copy must show each value, so every pair is checked in the two
        // bands.
        for (const auto& [contenido, texto] : esperados)
            for (const char* banda : {"MasterData1", "Child2"})
                EXPECT_EQ(en(hoja, banda, contenido).text, texto) << banda << " " << contenido;
        // Two empty strings would have passed the comparison above, so this makes sure that the
        // label really has text.
        EXPECT_FALSE(en(hoja, "MasterData1", "[gStLabel39]").text.empty());
    }
    // The walk through the dataset ended exactly at the last page, with none left unchecked.
    EXPECT_EQ(i, vista.hojas.size());
    // One page per employee and contract.
    for (const auto& [clave, n] : codigos) EXPECT_EQ(n, 1) << clave;
}

TEST_F(ReporteTest, thePreviewExportsEveryPageAsAPdfOfFastReport) {
    appserver::testing::TempFolder carpeta;
    const std::string pdf = (carpeta / "boleta.pdf").string();
    const Vista vista = mostrar("BitBtnPrelimin", [&](report::TfrxPreviewForm& preview) {
        preview.exportToPdf(pdf);
    });
    const std::string info = ejecutar("pdfinfo '" + pdf + "' 2>&1");
    EXPECT_EQ(valorInfo(info, "Pages"), std::to_string(vista.paginas)) << info;
    EXPECT_EQ(valorInfo(info, "Author"), "FastReport") << info;
    EXPECT_EQ(valorInfo(info, "Subject"), "FastReport PDF export") << info;
    // The preview was the only window: no error reached the user.
    ASSERT_EQ(dialogs.calls.size(), 1u) << mensajes().back();
    EXPECT_EQ(dialogs.calls[0].kind, ui::RecordingDialogs::Kind::ShowModal);

    // Page for page the same words at the same places as each text drawn on its own; cairo
    // places a run of texts to a few hundredths of a point.
    const std::string plano = (carpeta / "plano.pdf").string();
    reporttest::writeOneCallPerText(reporte().preparedPages(), plano);
    std::vector<std::string> palabras = reporttest::expectSameWords(pdf, plano, 0.1);
    EXPECT_GT(palabras.size(), static_cast<std::size_t>(40 * vista.paginas));
}

}  // namespace

namespace {

// The requests of a report, page by page in the order the module makes them: the lookups of
// the row's computation, the slip's queries, then the nationality text of each copy.
TEST_F(ReporteTest, everyRowAndEverySlipAsksTheServerExactlyWhatItMust) {
    // The first employee becomes a foreigner, so that the nationality is asked for too.
    empleados().first();
    {
        appserver::Database db(baseDatos(), appserver::OpenMode::ReadWrite);
        db.exec("UPDATE BI_EMPLE SET NAC_IONA = 'E', PAI_EXTR = 170 WHERE COD_EMPL = " +
                std::to_string(static_cast<long long>(empleados().fieldByName("COD_EMPL").asFloat())));
    }
    usuario().click("DBQbe1");
    ASSERT_TRUE(mensajes().empty()) << mensajes().front();
    // What the first slip's queries were opened with: the selection assembled it already.
    using Clave = std::tuple<double, std::string>;
    empleados().first();
    std::optional<Clave> abiertos = Clave{empleados().fieldByName("COD_EMPL").asFloat(),
                                          empleados().fieldByName("NRO_CONT").asString()};
    requests.clear();
    const Vista vista = mostrar("BitBtnPrelimin");
    std::vector<std::string> hechos;
    for (const auto& r : requests) hechos.push_back(r.provider);

    std::vector<std::string> esperados;
    int filas = 0, extranjeros = 0;
    const bool prenomina = payslip::gStTabla == "NM_PRENO";
    for (empleados().first(); !empleados().eof(); empleados().next(), ++filas) {
        auto nulo = [](const char* campo) { return empleados().fieldByName(campo).isNull(); };
        auto texto = [](const char* campo) { return empleados().fieldByName(campo).asString(); };
        // The row's computation: six lookups always, six more as the row's data asks.
        if (!nulo("COD_CARG")) esperados.insert(esperados.end(), {"DtsPBiCargo", "DtsPAcNivel"});
        esperados.push_back(prenomina ? "DtsPNmPreno" : "DtsPNmAcumu");
        if (!texto("DtfNomCenp").empty()) esperados.push_back("DtsPNmCentp");
        if (!texto("DtfCcost").empty()) esperados.push_back("DtsGnCcost");
        if (!nulo("RMT_NIVE")) esperados.push_back("DtsPGnAnive");
        if (!nulo("COD_CARG") && !nulo("RMT_NIVE")) esperados.push_back("DtsPAcPlant");
        esperados.insert(esperados.end(), {"DtsPNmPesun", "DtsPNmHcuen", "DtsPNmHcuen2", "DtsPNmHcuen", "DtsPNmHsuel"});
        // The slip: the concept lines always, the other two when their values changed.
        esperados.push_back("DtsPIngresos");
        Clave clave{empleados().fieldByName("COD_EMPL").asFloat(), texto("NRO_CONT")};
        if (clave != abiertos) esperados.insert(esperados.end(), {"DtsPAportes", "DtsPVacaciones"});
        abiertos = clave;
        // A foreign employee's nationality, once for each copy of the slip.
        if (texto("NAC_IONA") == "E" && !nulo("PAI_EXTR")) {
            esperados.insert(esperados.end(), {"DtsPGnPapai", "DtsPGnPapai"});
            ++extranjeros;
        }
    }
    ASSERT_EQ(filas, vista.paginas);
    EXPECT_EQ(hechos, esperados);
    // The demo data asks for every kind of request.
    EXPECT_GT(extranjeros, 0);
    for (const char* provider : {"DtsPBiCargo", "DtsPNmCentp", "DtsGnCcost", "DtsPGnAnive", "DtsPAcPlant", "DtsPAportes"})
        EXPECT_NE(std::find(hechos.begin(), hechos.end(), provider), hechos.end()) << provider;
}

}  // namespace
