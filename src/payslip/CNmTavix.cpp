#include "payslip/CNmTavix.h"

#include <algorithm>

#include "framework/SessionValues.h"
#include "payslip/DNmTavix.h"
#include "payslip/UNmRMenu.h"
#include "payslip/UNmTavix.h"
#include "rtl/Format.h"
#include "rtl/Text.h"
#include "ui/Forms.h"

namespace payslip {

ui::Ref<TDtmNmTavix> DtmNmTavix;
ui::Ref<TFrmNmTavix> FrmNmTavix;
ui::Ref<TFrmMenu> FrmMenu;
ui::Ref<framework::TfrmFormaReporte> gFrmPrincipal;

namespace {

// The main reference is set last, so a creation that throws leaves it empty and later resizes do
// nothing.
void CrearFormas() {
    ui::Application& app = ui::application();
    app.createForm<TDtmNmTavix>(DtmNmTavix);
    app.createForm<TFrmNmTavix>(FrmNmTavix);
    app.createForm<TFrmMenu>(FrmMenu);
    gFrmPrincipal = FrmNmTavix.get();
}

// An owned object is destroyed through its owner, and one without an owner is deleted directly. An
// empty reference is accepted, so freeing twice does no harm.
template <class T>
void liberar(ui::Ref<T>& referencia) {
    if (T* objeto = referencia.get()) {
        if (ui::Component* owner = objeto->owner())
            owner->destroy(*objeto);
        else
            delete objeto;
    }
    referencia = nullptr;
}

// The host sends decimal numbers only; the platform's conversion would also read "$1F4" as
// hexadecimal, so the digits are checked first.
bool enteroDecimal(std::string_view texto, std::int32_t& valor) {
    // One leading sign is set aside before the digit check: "-12" passes, while "+", "--5" and the
    // empty text fail. The range is left to the conversion.
    std::string_view digitos = texto;
    if (!digitos.empty() && (digitos.front() == '-' || digitos.front() == '+')) digitos.remove_prefix(1);
    if (digitos.empty() ||
        !std::all_of(digitos.begin(), digitos.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return rtl::tryStrToInt(texto, valor);
}

}  // namespace

std::string SepararFiltro(std::string_view filtro) {
    // The rest of the text is a view that moves forward, so that a long condition is cut in
    // one pass.
    const std::string texto = rtl::trim(filtro);
    std::string_view resto = texto;
    auto saltarBlancos = [&resto] {
        while (!resto.empty() && static_cast<unsigned char>(resto.front()) <= ' ') resto.remove_prefix(1);
    };
    while (!resto.empty()) {
        std::string item;
        std::size_t fin;
        if (resto.front() == '"') {
            // A phrase runs to the next double quote, or to the end when there is none.
            std::size_t cierre = resto.find('"', 1);
            item = resto.substr(1, cierre == std::string_view::npos ? std::string_view::npos : cierre - 1);
            fin = cierre == std::string_view::npos ? resto.size() : cierre + 1;
        } else {
            fin = resto.find(' ');
            if (fin == std::string_view::npos) fin = resto.size();
            item = resto.substr(0, fin);
            // Double quotes are never part of an item.
            std::erase(item, '"');
        }
        item = rtl::trim(item);
        if (rtl::startsWith(rtl::upperCase(item), "AND")) return item;
        resto.remove_prefix(fin);
        saltarBlancos();
    }
    return {};
}

void GuardarParametros(const ParametrosCarga& parametros) {
    using namespace framework;
    gStServidorApp = parametros.p[3];
    gStUsuarioCarga = parametros.p[4];
    gStLogin2Carga = parametros.p[5];
    gStDerechos = parametros.p[6];
    gStFiltro = parametros.p[7];
    gStLogin0 = parametros.p[2];
    // A filter of blanks only is kept as it came.
    if (!rtl::trim(gStFiltro).empty()) gStFiltro = SepararFiltro(gStFiltro);
    gStProtocolo = parametros.p[1];

    gStGuidDcom = kGuidDcom;
    gStNombreDcom = kNombreDcom;
    gStGuidNet = kGuidNet;
    gStNombreNet = kNombreNet;
    gStTokenNet = kTokenNet;

    const std::string& version = parametros.p[8];
    // The ninth parameter is cut at semicolons: "4.1;abc;x" gives version 4.1 and client date text
    // abc, and the rest is dropped. Without a semicolon the whole text is the version.
    const std::size_t primero = version.find(';');
    gStVersionCliente = version.substr(0, primero);
    if (primero == std::string::npos) {
        gStFechaCliente.clear();
    } else {
        const std::size_t segundo = version.find(';', primero + 1);
        gStFechaCliente = version.substr(
            primero + 1, segundo == std::string::npos ? std::string::npos : segundo - primero - 1);
    }
}

WindowHandle ZebLoad(const ParametrosCarga& parametros) {
    // A load while the objects of an earlier one still exist starts from a clean module.
    ZebUnLoad();
    GuardarParametros(parametros);
    CrearFormas();
    return gFrmPrincipal->Handle();
}

void ZebUnLoad() {
    liberar(FrmMenu);
    if (TFrmNmTavix* forma = FrmNmTavix.get()) {
        forma->Close();
        // Cleared before the form is freed, so a resize during its destruction finds no target.
        gFrmPrincipal = nullptr;
        liberar(FrmNmTavix);
    }
    gFrmPrincipal = nullptr;
    liberar(DtmNmTavix);
}

void CambiarAltura(int alto) {
    if (gFrmPrincipal) gFrmPrincipal->CambiarAltura(alto);
}

void CambiarTamano(int alto, int ancho) {
    if (gFrmPrincipal) gFrmPrincipal->CambiarTamano(alto, ancho);
}

// Both texts must convert before either is applied: a bad width leaves the height unchanged as
// well.
void CambiarTamanoTexto(std::string_view alto, std::string_view ancho) {
    std::int32_t a = 0, b = 0;
    if (!enteroDecimal(alto, a) || !enteroDecimal(ancho, b)) return;
    CambiarTamano(a, b);
}

}  // namespace payslip
