#pragma once
// A file without a name in the temporary folder ($TMPDIR or /tmp), for data that a program
// keeps out of its memory while it runs. It is readable by its owner only and goes away when
// it is closed, also when the program ends abruptly.

#include <cstdint>
#include <string>
#include <string_view>

namespace os {

class ScratchFile {
public:
    // Raises rtl::EInOutError "Cannot create a temporary file: <reason>".
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Writes at the end; raises rtl::EInOutError "Cannot write a temporary file: <reason>"
    // (a full disk, for one).
    void append(std::string_view bytes);
    // `length` bytes from `offset` into `out`, replacing its content; reading past the end
    // raises rtl::EInOutError "Cannot read a temporary file: ...".
    void read(std::uint64_t offset, std::size_t length, std::string& out) const;
    std::uint64_t size() const { return size_; }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace os
