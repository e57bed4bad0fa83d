#pragma once
// The library's project unit: the load and unload entries, the resize entries and the server
// identity getters behind the twelve exports, and the module-wide references that tie them.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Component.h"

namespace framework {
class TfrmFormaReporte;
}

namespace payslip {

class TDtmNmTavix;
class TFrmNmTavix;
class TFrmMenu;

extern ui::Ref<TDtmNmTavix> DtmNmTavix;
extern ui::Ref<TFrmNmTavix> FrmNmTavix;
extern ui::Ref<TFrmMenu> FrmMenu;
extern ui::Ref<framework::TfrmFormaReporte> gFrmPrincipal;

// The fixed identities of the application server.
inline constexpr std::string_view kGuidDcom = "{F43B72E5-2B0A-4B04-9006-44D821E826E4}";
inline constexpr std::string_view kNombreDcom = "KNmTavix.KNmTavixDmr";
inline constexpr std::string_view kGuidNet = "{F5805B5A-B9D2-4F37-AB93-EBE93A089974}";
inline constexpr std::string_view kNombreNet = "KNmTavixBD.KNmTavix";
inline constexpr std::string_view kTokenNet = "7a51e8b36f04c2d9";

using WindowHandle = std::uintptr_t;

// The nine load parameters as UTF-8 texts (a null pointer at the boundary is the empty text).
struct ParametrosCarga {
    std::string p[9];
};

// Steps 1 to 10 of the load entry: the session values of the load parameters and the fixed
// server identities.
void GuardarParametros(const ParametrosCarga& parametros);

// The load entry: stores the session values, creates the data module, the pay slip form and
// the options dialog, and returns the pay slip form's window handle. A failure to create one
// of the three objects leaves this function with its exception; those created before stay.
WindowHandle ZebLoad(const ParametrosCarga& parametros);
// The unload entry: frees the options dialog, closes and frees the form, frees the data module.
void ZebUnLoad();

// The reduction of the host's extra condition: the first item that begins with "AND".
std::string SepararFiltro(std::string_view filtro);

void CambiarAltura(int alto);
void CambiarTamano(int alto, int ancho);
// Texts that are not decimal integers change nothing.
void CambiarTamanoTexto(std::string_view alto, std::string_view ancho);

}  // namespace payslip
