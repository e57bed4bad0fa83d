/*
 * Keeps a byte store in a descriptor whose file has no name, so closing it frees the space.
 * Appending advances size_, which serves as both the next write position and the limit for reads.
 * Positional calls leave the descriptor's own offset unused.
 */
#include "os/ScratchFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "rtl/Exceptions.h"

namespace os {
namespace {

// Takes the error by value, so building the message cannot change the errno being reported.
[[noreturn]] void fail(const char* what, int error) {
    throw rtl::EInOutError(std::string(what) + ": " + std::strerror(error));
}

}  // namespace

ScratchFile::ScratchFile() {
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ignored);
    if (folder.empty()) folder = "/tmp";
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        // Not every file system has unnamed files: make a named one and remove its name at once.
        std::string pattern = (folder / "nmscratch-XXXXXX").string();
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0) fail("Cannot create a temporary file", errno);
        ::unlink(pattern.c_str());
    }
}

ScratchFile::~ScratchFile() {
    if (fd_ >= 0) ::close(fd_);
}

void ScratchFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(size_));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("Cannot write a temporary file", errno);
        }
        if (n == 0) fail("Cannot write a temporary file", ENOSPC);
        // Counts partial writes at once: if 6 of 10 bytes go out, the next pass writes 4 at the
        // advanced size_.
        size_ += static_cast<std::uint64_t>(n);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void ScratchFile::read(std::uint64_t offset, std::size_t length, std::string& out) const {
    // Testing offset first keeps the subtraction from wrapping; with size_ 10 and offset 8, length
    // 2 passes and 3 fails.
    if (offset > size_ || length > size_ - offset) fail("Cannot read a temporary file", EINVAL);
    out.resize(length);
    std::size_t done = 0;
    while (done < length) {
        ssize_t n = ::pread(fd_, out.data() + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("Cannot read a temporary file", errno);
        }
        // Zero means end of file; without this the loop would never finish.
        if (n == 0) fail("Cannot read a temporary file", EIO);
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace os
