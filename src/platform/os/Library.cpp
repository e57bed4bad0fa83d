/*
 * Turns a suite library name into a file name, tries it in each search folder and opens the first
 * file the loader accepts. Library::load does the searching and passes each regular file it finds
 * to loadFile, the step that calls dlopen. The resulting object owns the handle and gives it back
 * when destroyed, so an address from symbol must not be used after that.
 */
#include "os/Library.h"

#include <dlfcn.h>

#include <optional>
#include <system_error>

#include "os/System.h"
#include "rtl/Text.h"

namespace os {
namespace {

namespace fs = std::filesystem;

// The system's file name of a suite library, or nothing for a name that holds a folder.
std::optional<std::string> libraryFileName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set; a NUL inside the name would cut the path
    // short once it is passed on as a C string.
    if (name.empty() || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return std::nullopt;
    std::string file(name);
    // "ZebParams.dll" has 13 characters, is cut to 9 and becomes "ZebParams.so" below.
    if (file.size() > 4 && rtl::sameText(std::string_view(file).substr(file.size() - 4), ".dll"))
        file.resize(file.size() - 4);
    if (file.size() < 3 || file.compare(file.size() - 3, 3, ".so") != 0) file += ".so";
    return file;
}

}  // namespace

std::vector<fs::path> librarySearchFolders() {
    std::vector<fs::path> folders;
    if (auto setting = environment("NUBERO_LIBRARY_PATH")) {
        std::string_view list = *setting;
        std::size_t start = 0;
        // With <= an empty setting still gives one empty entry, which the absolute-path test
        // drops.
        while (start <= list.size()) {
            std::size_t end = list.find(':', start);
            if (end == std::string_view::npos) end = list.size();
            fs::path folder(std::string(list.substr(start, end - start)));
            start = end + 1;
            // A relative entry would make the current folder part of the search.
            if (folder.is_absolute()) folders.push_back(std::move(folder));
        }
    }
    if (fs::path module = moduleFolder(); !module.empty()) folders.push_back(std::move(module));
    return folders;
}

std::unique_ptr<Library> Library::load(std::string_view name) {
    auto file = libraryFileName(name);
    if (!file) return nullptr;
    for (const fs::path& folder : librarySearchFolders()) {
        fs::path candidate = folder / *file;
        std::error_code error;
        if (!fs::is_regular_file(candidate, error)) continue;
        // A file that the loader refuses does not end the search; the next folder gets its turn.
        if (auto library = loadFile(candidate)) return library;
    }
    return nullptr;
}

std::unique_ptr<Library> Library::loadFile(const fs::path& path) {
    // Only a full path keeps the loader from searching folders of its own.
    if (!path.is_absolute()) return nullptr;
    // RTLD_NOW makes a library with unresolved functions fail here instead of at a later call, and
    // RTLD_LOCAL keeps its exports from resolving symbols of libraries loaded afterwards.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return std::unique_ptr<Library>(new Library(handle, path));
}

Library::~Library() {
    if (handle_) dlclose(handle_);
}

void* Library::symbol(std::string_view name) const {
    if (name.empty()) return nullptr;
    return dlsym(handle_, std::string(name).c_str());
}

}  // namespace os
