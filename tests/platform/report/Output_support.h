#pragma once
// A temporary folder for the files a test writes, and the output of a command that reads them.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace reporttest {

struct TempDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("nm_report_" + std::to_string(std::random_device{}()));
    TempDir() { std::filesystem::create_directories(path); }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

inline std::string run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

}  // namespace reporttest
