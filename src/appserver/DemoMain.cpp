// nmtavix-demo-db: writes the demo payroll database of the local application server.

#include <charconv>
#include <filesystem>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appserver/Backend.h"
#include "appserver/DemoDatabase.h"
#include "appserver/PgSchema.h"
#include "os/System.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"

namespace {

// Turns the command line and the environment into a DemoOptions and has the library write the
// payroll data either to a new SQLite file or to the PostgreSQL database of the server's
// configuration. Arguments, password and option ranges are all checked first, so a mistake there
// ends the run before either target is touched. The two targets then take separate paths, each
// with its own error handling. The exit code is 0 on success or help, 1 when the writing fails or
// is refused, and 2 for bad input.
constexpr std::string_view kUsage =
    "Uso: nmtavix-demo-db (--out ARCHIVO | --postgres) [--employees N]\n"
    "                     [--contracts-per-employee N] [--months M] [--seed S] [--force]\n"
    "\n"
    "Escribe una base de datos de planillas de demostración para el servidor de aplicaciones.\n"
    "  --out ARCHIVO               archivo SQLite a crear\n"
    "  --postgres                  la escribe en la base PostgreSQL de la configuración del\n"
    "                              servidor (sección [BaseDatos] de appserver.ini o variables\n"
    "                              NUBERO_PG_*), como su propietario; crea los roles de lectura\n"
    "                              y de escritura que falten\n"
    "  --employees N               empleados (40)\n"
    "  --contracts-per-employee N  contratos por empleado, de 1 a 3 (1; algunos tienen uno más)\n"
    "  --months M                  meses de planilla que terminan en diciembre de 2024 (3)\n"
    "  --seed S                    semilla: la misma semilla da el mismo archivo (1)\n"
    "  --force                     reemplaza el archivo, o las tablas, si ya existen\n"
    "\n"
    "La clave de los usuarios de demostración se lee de la variable de entorno\n"
    "NUBERO_DEMO_PASSWORD, y las de PostgreSQL de la configuración, para que no queden en la\n"
    "lista de procesos.\n";

// Thrown for mistakes in how the program was called; main answers it with the message followed by
// the whole usage text, while a range error from validate prints its message alone.
struct UsageError {
    std::string message;
};

// Accepts the text only if all of it is one decimal number that fits T. "12x" stops at the x, ""
// and "+5" give no number, and a value too large for T sets the error code; each ends in
// UsageError. "-5" passes for an int, so the range is left to validate, but fails for the unsigned
// seed.
template <class T>
T parseNumber(std::string_view option, std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError{"valor no válido para " + std::string(option) + ": '" + std::string(text) + "'"};
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    appserver::DemoOptions options;
    std::string out;
    std::optional<std::string> password;
    bool force = false;
    bool postgres = false;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            std::string_view arg = args[i];
            // Takes the next argument and moves i past it, so the loop doesn't read it again as an
            // option. arg is a view of its own and still names the option after the move, which
            // the error messages rely on.
            auto value = [&]() -> std::string_view {
                if (i + 1 >= args.size()) throw UsageError{"falta el valor de " + std::string(arg)};
                return args[++i];
            };
            if (arg == "--help" || arg == "-h") {
                std::cout << kUsage;
                return 0;
            } else if (arg == "--out") {
                out = value();
            } else if (arg == "--employees") {
                options.employees = parseNumber<int>(arg, value());
            } else if (arg == "--contracts-per-employee") {
                options.contractsPerEmployee = parseNumber<int>(arg, value());
            } else if (arg == "--months") {
                options.months = parseNumber<int>(arg, value());
            } else if (arg == "--seed") {
                options.seed = parseNumber<std::uint64_t>(arg, value());
            } else if (arg == "--postgres") {
                postgres = true;
            } else if (arg == "--force") {
                force = true;
            } else {
                throw UsageError{"opción desconocida: " + std::string(arg)};
            }
        }
        // Both sides are equal exactly when neither or both targets were given: with no option,
        // true == true; with --out x --postgres, false == false. One target alone makes them
        // differ and passes.
        if (out.empty() == !postgres) throw UsageError{"indique --out ARCHIVO o --postgres, uno de los dos"};
        password = os::environment("NUBERO_DEMO_PASSWORD");
        // An unset variable and an empty one are refused alike.
        if (!password || password->empty())
            throw UsageError{"falta la clave de los usuarios de demostración: defina NUBERO_DEMO_PASSWORD"};
        options.password = *password;
        appserver::validate(options);
    } catch (const UsageError& e) {
        std::cerr << "nmtavix-demo-db: " << e.message << "\n\n" << kUsage;
        return 2;
    } catch (const rtl::Exception& e) {
        std::cerr << "nmtavix-demo-db: " << e.message() << "\n";
        return 2;
    }

    if (postgres) {
        try {
            appserver::DatabaseSettings settings = appserver::readDatabaseSettings();
            if (settings.engine != appserver::Engine::PostgreSQL)
                throw rtl::EDatabaseError("la configuración del servidor no indica PostgreSQL (Motor=PG o NUBERO_DB_MOTOR=PG)");
            settings.owner.applicationName = settings.reader.applicationName = "nmtavix-demo-db";
            {
                appserver::PgConnection owner(settings.owner);
                appserver::ensurePgRole(owner, settings.reader.user, settings.reader.password);
                appserver::ensurePgRole(owner, settings.writer.user, settings.writer.password);
            }
            // Without --force, tables already present make this call throw, which happens after
            // the roles have been dealt with.
            auto summary = appserver::writeDemoDatabase(settings.owner, {settings.reader.user, settings.writer.user},
                                                        options,
                                                        force ? appserver::Overwrite::Yes : appserver::Overwrite::No);
            std::cout << "Base de datos de demostración escrita en PostgreSQL (" << settings.owner.database
                      << "): " << summary.employees << " empleados, " << summary.contracts << " contratos.\n";
            return 0;
        } catch (const std::exception& e) {
            std::cerr << "nmtavix-demo-db: " << e.what() << "\n";
            return 1;
        }
    }

    std::error_code error;
    // This early test gives a message that mentions --force. With the error_code overload a failed
    // lookup doesn't throw but counts as not existing; writeDemoDatabase still refuses an existing
    // file by itself.
    if (!force && std::filesystem::exists(out, error)) {
        std::cerr << "nmtavix-demo-db: el archivo " << out << " ya existe; use --force para reemplazarlo\n";
        return 1;
    }
    try {
        auto summary = appserver::writeDemoDatabase(
            out, options, force ? appserver::Overwrite::Yes : appserver::Overwrite::No);
        std::cout << "Base de datos de demostración escrita en " << out << ": " << summary.employees
                  << " empleados, " << summary.contracts << " contratos, " << options.months
                  << " meses (" << rtl::formatDateTime("dd/mm/yyyy", summary.firstDay) << " a "
                  << rtl::formatDateTime("dd/mm/yyyy", summary.lastDay) << "), "
                  << summary.accumulatedRows << " movimientos acumulados y " << summary.prePayrollRows
                  << " de prenómina.\n"
                  << "Usuarios: DEMO, AUDITOR, BLOQUEADO, SINEMPRESA y SOLOMENU, con la clave dada.\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "nmtavix-demo-db: " << e.what() << "\n";
        return 1;
    }
}
