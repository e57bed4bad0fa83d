#pragma once
// Libraries loaded by name at run time, as the suite loads its helper libraries.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace os {

class Library {
public:
    // Loads a library by its suite name ("ZebParams.dll" or "ZebParams"): the name maps to
    // the system's file name (ZebParams.so) and is looked for in the folders of the setting
    // NUBERO_LIBRARY_PATH (colon-separated), then in the module folder; never in the current
    // folder and never through the system's search path. A name holding a folder is refused.
    // Returns null when it cannot be found or loaded.
    static std::unique_ptr<Library> load(std::string_view name);
    // Loads a library by its full path; null when it cannot be loaded.
    static std::unique_ptr<Library> loadFile(const std::filesystem::path& path);

    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The address of an export; null when the library has none of that name.
    void* symbol(std::string_view name) const;
    template <class Fn>
    Fn* function(std::string_view name) const {
        return reinterpret_cast<Fn*>(symbol(name));
    }
    const std::filesystem::path& path() const { return path_; }

private:
    Library(void* handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}
    void* handle_;
    std::filesystem::path path_;
};

// The folders searched by Library::load, in order.
std::vector<std::filesystem::path> librarySearchFolders();

}  // namespace os
