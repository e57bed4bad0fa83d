/*
 * Holds the module's session values as plain globals and empties them on request or, through a
 * static object's destructor, when the module is unloaded.
 */
#include "framework/SessionValues.h"

namespace framework {

std::string gStProtocolo;
std::string gStLogin0;
std::string gStServidorApp;
std::string gStUsuarioCarga;
std::string gStLogin2Carga;
std::string gStDerechos;
std::string gStFiltro;
std::string gStVersionCliente;
std::string gStFechaCliente;
std::string gStGuidDcom;
std::string gStNombreDcom;
std::string gStGuidNet;
std::string gStNombreNet;
std::string gStTokenNet;
std::string gStPrograma;
std::string gStUsuario;
std::string gStUsuarioWin;
std::string gStLogin2;
std::string gStEmpresa;
std::string gStEmpresaInicial;
std::int16_t gSmPosTipo = 0;
std::string gStTipoUsuario;
bool gBoAuditoria = false;
std::string gStDireccionIP;
bool gBoColoresCambiados = false;
std::uintptr_t gHAdmonTareas = 0;

void LiberarSesion() {
    // A text added to the session has to be entered in this list as well, or it would keep its
    // value after a release.
    for (std::string* text :
         {&gStProtocolo, &gStLogin0, &gStServidorApp, &gStUsuarioCarga, &gStLogin2Carga,
          &gStDerechos, &gStFiltro, &gStVersionCliente, &gStFechaCliente, &gStGuidDcom,
          &gStNombreDcom, &gStGuidNet, &gStNombreNet, &gStTokenNet, &gStPrograma, &gStUsuario,
          &gStUsuarioWin, &gStLogin2, &gStEmpresa, &gStEmpresaInicial, &gStTipoUsuario,
          &gStDireccionIP}) {
        // Swapping with a temporary hands the text's buffer to the temporary, which frees it at
        // once; clear() would normally keep the memory allocated.
        std::string().swap(*text);
    }
    gSmPosTipo = 0;
    gBoAuditoria = false;
    gBoColoresCambiados = false;
    gHAdmonTareas = 0;
}

namespace {
// The unit's finalization: the texts are released when the library leaves the process.
// Defined after them, so that it runs while they still exist.
struct Finalizacion {
    ~Finalizacion() { LiberarSesion(); }
} const kFinalizacion;
}  // namespace

}  // namespace framework
