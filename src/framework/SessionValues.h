#pragma once
// The module's session values: one set per loaded module, read and written by name by the
// load entry, the base report form and the pay slip form. They start empty, zero or false.

#include <cstdint>
#include <string>

namespace framework {

// Stored by the load entry from the host's load parameters.
extern std::string gStProtocolo;       // "DCOM" selects the remote data module
extern std::string gStLogin0;          // first sign-on value, passed through
extern std::string gStServidorApp;     // computer of the application server
extern std::string gStUsuarioCarga;    // suite user code as handed over
extern std::string gStLogin2Carga;     // second sign-on value as handed over
extern std::string gStDerechos;        // rights string; replaced by the sign-on answer's
extern std::string gStFiltro;          // extra condition of the host
extern std::string gStVersionCliente;  // the client's version
extern std::string gStFechaCliente;    // the client's date and time, as text

// The fixed server identities, stored by the load entry.
extern std::string gStGuidDcom;
extern std::string gStNombreDcom;
extern std::string gStGuidNet;
extern std::string gStNombreNet;
extern std::string gStTokenNet;

// Written by the forms.
extern std::string gStPrograma;        // program code
extern std::string gStUsuario;         // suite user code; empty means no user
extern std::string gStUsuarioWin;      // logon name of the operating-system user
extern std::string gStLogin2;          // second sign-on value
extern std::string gStEmpresa;         // current company code, as text
extern std::string gStEmpresaInicial;  // the company the session started with
extern std::int16_t gSmPosTipo;        // 1-based position of the user-type letter
extern std::string gStTipoUsuario;     // "C", "D" or "A"
extern bool gBoAuditoria;              // audit mode
extern std::string gStDireccionIP;     // first IPv4 address of the host
extern bool gBoColoresCambiados;       // grid colours changed in this session
extern std::uintptr_t gHAdmonTareas;   // window of the suite's task manager; never assigned

// Releases every text of the session, as the unit's finalization does when the library leaves
// the process. Flags and numbers go back to their start values too.
void LiberarSesion();

}  // namespace framework
