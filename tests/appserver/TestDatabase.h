#pragma once
// Databases for the server's tests: a generated demo database (made once per test program,
// copied for each test that writes), an empty one with the schema, and requests built the
// way the client builds them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "appserver/Database.h"
#include "appserver/DemoDatabase.h"
#include "data/DataPacket.h"
#include "rtl/Variant.h"

namespace appserver::testing {

inline constexpr std::string_view kPassword = "Clave.De.Prueba-2024";

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The options of the shared demo database: 12 employees, 3 months, seed 7, kPassword.
DemoOptions demoOptions();
// The shared demo database. Read it only.
const std::filesystem::path& demoDatabase();
// A copy of it in `folder`, for tests that write.
std::filesystem::path copyDemoDatabase(const TempFolder& folder, std::string_view name = "demo.db");
// A database with the schema, companies 1 and 2, the program KNmTavix and the user DEMO (kPassword,
// both companies; hashes of few iterations), and what `sql` inserts.
std::filesystem::path schemaDatabase(const TempFolder& folder, std::string_view sql,
                                     std::string_view name = "small.db");

// The request of ProgramLogin as the client sends it.
rtl::VarArray loginRequest(std::string_view user, std::string_view password, int company = 1,
                           std::string_view program = "KNmTavix");
// Signs `user` on with kPassword; fails the test unless the server accepts.
void signOn(data::AppServer& server, std::string_view user = "DEMO", int company = 1);

// A request whose parameters take their names and types from the provider's list.
data::ProviderRequest request(std::string_view provider, std::vector<rtl::Variant> values,
                              std::string commandText = {});

// The platform's date-time of a day.
rtl::Variant date(int year, int month, int day);

std::string fileDigest(const std::filesystem::path& file);
long long count(const std::filesystem::path& file, std::string_view sql);

}  // namespace appserver::testing
