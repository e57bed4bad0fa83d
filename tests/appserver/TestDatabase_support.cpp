/*
 * Builds the databases, requests and measurements that the server's tests share. One demo database
 * is generated on first use and then copied for tests that write, while schemaDatabase makes a
 * small one from the schema and a few fixed rows. The request helpers arrange values in the order
 * the server reads them, and fileDigest and count look at a database file from outside the server
 * under test.
 */
#include "appserver/TestDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "appserver/DemoDatabase.h"
#include "appserver/PasswordHash.h"
#include "appserver/Providers.h"
#include "appserver/Schema.h"
#include "appserver/SignOn.h"
#include "rtl/DateTime.h"

namespace appserver::testing {

namespace fs = std::filesystem;

// create_directory returns false when the name already exists, so a true result means this object
// made the folder and may delete it later. A taken name leads to another random number; other
// errors throw at once.
TempFolder::TempFolder() {
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("nmappserver-test-" + std::to_string(device()));
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

// The error_code overload keeps the destructor from throwing when a file cannot be removed.
TempFolder::~TempFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
}

DemoOptions demoOptions() {
    DemoOptions options;
    options.employees = 12;
    options.months = 3;
    options.seed = 7;
    options.password = std::string(kPassword);
    options.hashIterations = 50;
    return options;
}

// Both statics are initialised once, even with several threads calling. The folder comes first
// because the file is written into it, and it is removed when the program exits.
const fs::path& demoDatabase() {
    static TempFolder folder;
    static const fs::path file = [] {
        fs::path path = folder / "demo.db";
        writeDemoDatabase(path, demoOptions());
        return path;
    }();
    return file;
}

fs::path copyDemoDatabase(const TempFolder& folder, std::string_view name) {
    fs::path target = folder / name;
    fs::copy_file(demoDatabase(), target, fs::copy_options::overwrite_existing);
    return target;
}

fs::path schemaDatabase(const TempFolder& folder, std::string_view sql, std::string_view name) {
    fs::path target = folder / name;
    Database db(target, OpenMode::Create);
    createSchema(db);
    db.exec("INSERT INTO GN_EMPRE (COD_EMPR, INI_EMPR, NOM_EMPR, NIT_EMPR) VALUES"
            " (1, 'UNO', 'EMPRESA UNO', 1), (2, 'DOS', 'EMPRESA DOS', 2)");
    saveProgram(db, kDemoProgram, "Reporte Boleta de Pago");
    // The same count of 50 is used for the user's hash below.
    saveServerSetting(db, "ITERACIONES_CLAVE", "50");
    UserAccount user{"DEMO", "USUARIO DE PRUEBA", 'C', false, "", false, {1, 2}, {{std::string(kDemoProgram), "SSSS", true}}};
    saveUser(db, user, kPassword, systemRandomBytes(kSaltSize), 50);
    // Runs last, so the caller's rows can refer to the companies, program and user above.
    if (!sql.empty()) db.exec(sql);
    return target;
}

rtl::VarArray loginRequest(std::string_view user, std::string_view password, int company, std::string_view program) {
    using rtl::Variant;
    // The server reads these by position: user at 1, password at 2, company at 4, program at 5.
    return rtl::VarArray(std::vector<Variant>{Variant("L0"), Variant(std::string(user)), Variant(std::string(password)),
                                              Variant("C"), Variant(company), Variant(std::string(program)),
                                              Variant("192.168.1.20"), Variant("TCP")});
}

void signOn(data::AppServer& server, std::string_view user, int company) {
    std::vector<rtl::Variant> args = {rtl::Variant(loginRequest(user, kPassword, company)), rtl::Variant(rtl::VarArray()),
                                      rtl::Variant("")};
    const int status = server.invoke("ProgramLogin", args).toInt();
    // The call writes its answer back into args, so args[2] can explain a refusal. The failure is
    // not fatal: the calling test goes on.
    EXPECT_NE(status, kLoginRefused) << args[2].toText();
}

data::ProviderRequest request(std::string_view provider, std::vector<rtl::Variant> values,
                              std::string commandText) {
    data::ProviderRequest r;
    r.provider = std::string(provider);
    r.commandText = std::move(commandText);
    const ProviderDef* def = findProvider(provider);
    for (std::size_t i = 0; i < values.size(); ++i) {
        data::RequestParam p;
        // An unknown provider, or a value past the end of its list, gets a plain name instead: the
        // third value for a two-parameter provider becomes P3.
        if (def && i < def->params.size()) {
            p.name = def->params[i].name;
            p.dataType = def->params[i].type;
            p.paramType = def->params[i].kind;
        } else {
            p.name = std::string("P").append(std::to_string(i + 1));
        }
        p.value = std::move(values[i]);
        r.params.push_back(std::move(p));
    }
    return r;
}

rtl::Variant date(int year, int month, int day) { return rtl::Variant::date(rtl::encodeDate(year, month, day)); }

std::string fileDigest(const fs::path& file) {
    // Binary mode keeps the bytes as stored, so equal digests mean an unchanged file.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return toHex(sha256(bytes.str()));
}

long long count(const fs::path& file, std::string_view sql) {
    Database db(file, OpenMode::ReadOnly);
    Statement statement(db, sql);
    // -1 means the query gave no row, which a COUNT(*) cannot do.
    return statement.step() ? statement.integer(0) : -1;
}

}  // namespace appserver::testing
