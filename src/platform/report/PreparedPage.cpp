/*
 * Stores prepared pages as compact byte records and rebuilds them on demand. What texts have in
 * common, such as font and width, is kept once as a memo, and each text refers to its memo by
 * number. Pages are appended to tail_, which moves to a scratch file once it is large enough;
 * offsets_ holds each page's start, counted through the file and then tail_ as one stream. bytesOf
 * finds a page's bytes for reading and for saveToFile, and loadFromFile checks each page as it
 * takes it in.
 */
#include "report/PreparedPage.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "os/ScratchFile.h"
#include "rtl/Exceptions.h"
#include "rtl/RawBytes.h"

namespace report {
namespace {

// A page: its width and height, then the number of its texts; a text: its memo's number, its
// top, the length of its characters and the characters.
constexpr std::size_t kPageHeader = 2 * sizeof(double) + sizeof(std::uint32_t);
// With 8-byte doubles the count is at byte 16 and the header is 20 bytes long.
constexpr std::size_t kCountAt = 2 * sizeof(double);

template <class T>
void put(std::string& out, T value) {
    rtl::appendRaw(out, value);
}

// Takes the value off the front of `in`, so the calls must follow the order in which the fields
// were put.
template <class T>
T take(std::string_view& in) {
    T value;
    if (!rtl::takeRaw(in, value)) throw std::runtime_error("damaged page record");
    return value;
}

// The first bytes of a saved report; the digit is the layout's version.
constexpr std::string_view kSignature = "NMPREPARED1\n";

void putText(std::string& out, std::string_view text) {
    put(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
}

std::string takeText(std::string_view& in) {
    const auto length = take<std::uint32_t>(in);
    // Checked first because substr would quietly shorten the text and remove_prefix must not go
    // past the end.
    if (in.size() < length) throw std::runtime_error("damaged page record");
    std::string text(in.substr(0, length));
    in.remove_prefix(length);
    return text;
}

}  // namespace

PreparedReport::PreparedReport(std::size_t keptInMemory) : keptInMemory_(keptInMemory) {}
PreparedReport::~PreparedReport() = default;
PreparedReport::PreparedReport(PreparedReport&&) noexcept = default;
PreparedReport& PreparedReport::operator=(PreparedReport&&) noexcept = default;

// The number is the memo's index. Equal memos are not merged, and a number stays valid until
// clear.
std::uint32_t PreparedReport::addMemo(PreparedMemo memo) {
    memos_.push_back(std::move(memo));
    return static_cast<std::uint32_t>(memos_.size() - 1);
}

// The sum of spilled_ and the tail's size stays the same, so the offsets remain right. With 1000
// bytes spilled, a page at 1200 is at tail_[200]; afterwards it is at byte 1200 of the file.
void PreparedReport::spill() {
    if (!file_) file_ = std::make_unique<os::ScratchFile>();
    file_->append(tail_);
    spilled_ += tail_.size();
    tail_.clear();
}

// keptInMemory_ is a threshold and not a limit, since the tail is tested only when a page begins
// and one page can take it far beyond. With 0, each new page spills what came before.
void PreparedReport::beginPage(double width, double height) {
    // Only whole pages go to the file, so that a page is read from one place.
    if (tail_.size() >= keptInMemory_) spill();
    offsets_.push_back(spilled_ + tail_.size());
    put(tail_, width);
    put(tail_, height);
    put(tail_, std::uint32_t{0});
}

// `memo` must come from addMemo; an unknown number is not noticed until the page is read. An empty
// text adds nothing and opens no page, while any other text before the first beginPage opens one
// of 210 by 297.
void PreparedReport::addText(std::uint32_t memo, double top, std::string_view text) {
    if (text.empty()) return;
    if (offsets_.empty()) beginPage(210, 297);
    put(tail_, memo);
    put(tail_, top);
    put(tail_, static_cast<std::uint32_t>(text.size()));
    tail_.append(text);
    // The current page is still wholly in tail_, because spilling happens only before a new page
    // starts. With 1000 bytes spilled and the page at 1200, the count is at 200 + 16 = 216. It is
    // copied out and back because that position need not be aligned for an integer.
    std::size_t countAt = static_cast<std::size_t>(offsets_.back() - spilled_) + kCountAt;
    std::uint32_t count;
    std::memcpy(&count, tail_.data() + countAt, sizeof count);
    ++count;
    std::memcpy(tail_.data() + countAt, &count, sizeof count);
}

// The view points into tail_ or into `buffer`, so it lasts only until the report changes or the
// buffer is used again. A page ends where the next begins, and the last one at the end of the
// tail.
std::string_view PreparedReport::bytesOf(std::size_t index, std::string& buffer) const {
    std::uint64_t begin = offsets_.at(index);
    std::uint64_t end = index + 1 < offsets_.size() ? offsets_[index + 1] : spilled_ + tail_.size();
    if (begin >= spilled_)
        return std::string_view(tail_).substr(static_cast<std::size_t>(begin - spilled_),
                                              static_cast<std::size_t>(end - begin));
    file_->read(begin, static_cast<std::size_t>(end - begin), buffer);
    return buffer;
}

// The texts in `into` are views of the page's bytes and not copies, so they last no longer than
// those bytes. Reusing `into` and `buffer` for several pages saves allocations.
void PreparedReport::read(std::size_t index, PageRecord& into, std::string& buffer) const {
    std::string_view bytes = bytesOf(index, buffer);
    if (bytes.size() < kPageHeader) throw std::runtime_error("damaged page record");
    into.width = take<double>(bytes);
    into.height = take<double>(bytes);
    std::uint32_t count = take<std::uint32_t>(bytes);
    into.texts.clear();
    into.texts.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        TextRecord text;
        text.memo = take<std::uint32_t>(bytes);
        text.top = take<double>(bytes);
        std::uint32_t length = take<std::uint32_t>(bytes);
        // Checking the memo number here lets operator[] index memos_ without a test of its own.
        if (bytes.size() < length || text.memo >= memos_.size()) throw std::runtime_error("damaged page record");
        text.text = bytes.substr(0, length);
        bytes.remove_prefix(length);
        into.texts.push_back(text);
    }
}

PreparedPage PreparedReport::operator[](std::size_t index) const {
    PageRecord record;
    std::string buffer;
    read(index, record, buffer);
    PreparedPage page{record.width, record.height, {}};
    page.items.reserve(record.texts.size());
    for (const TextRecord& text : record.texts) {
        const PreparedMemo& m = memos_[text.memo];
        // Only the top and the characters belong to the text itself. The characters are copied, as
        // the local buffer ends with this call.
        page.items.push_back(PreparedText{m.name, m.left, text.top, m.width, m.height,
                                          std::string(text.text), m.font, m.alignment});
    }
    return page;
}

PreparedPage PreparedReport::at(std::size_t index) const {
    // The index counts from 0, so asking for index 3 of three pages reports "page 3 of 3".
    if (index >= size()) throw std::out_of_range("page " + std::to_string(index) + " of " + std::to_string(size()));
    return (*this)[index];
}

// Memo numbers given out earlier are void after this. keptInMemory_ stays, so the report can be
// filled again.
void PreparedReport::clear() {
    memos_.clear();
    offsets_.clear();
    file_.reset();
    spilled_ = 0;
    tail_.clear();
    tail_.shrink_to_fit();
}

void PreparedReport::saveToFile(const std::string& fileName) const {
    namespace fs = std::filesystem;
    // loadFromFile reads the fields in exactly this order, so the two must change together, along
    // with the signature's digit.
    std::string out(kSignature);
    put(out, static_cast<std::uint32_t>(memos_.size()));
    for (const PreparedMemo& m : memos_) {
        putText(out, m.name);
        put(out, m.left);
        put(out, m.width);
        put(out, m.height);
        putText(out, m.font.name);
        put(out, static_cast<std::int32_t>(m.font.height));
        put(out, static_cast<std::int32_t>(m.font.style.bits()));
        put(out, static_cast<std::int32_t>(m.font.color));
        put(out, static_cast<std::int32_t>(m.font.charset));
        put(out, static_cast<std::int32_t>(m.alignment));
    }
    put(out, static_cast<std::uint32_t>(size()));
    std::string buffer;
    for (std::size_t i = 0; i < size(); ++i) {
        const std::string_view bytes = bytesOf(i, buffer);
        put(out, static_cast<std::uint64_t>(bytes.size()));
        out.append(bytes);
    }

    const fs::path target(fileName);
    std::random_device random;
    fs::path temporary = target;
    // The temporary file is beside the target, so the rename stays within one directory and the
    // old file is replaced only by a completely written one.
    temporary += ".tmp" + std::to_string(random());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        // Closing first brings out errors from the last flush; a failed open is caught by the same
        // test.
        file.close();
        if (!file) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw rtl::EFCreateError("Cannot create file \"" + fileName + "\"");
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw rtl::EFCreateError("Cannot create file \"" + fileName + "\": " + error.message());
    }
}

PreparedReport PreparedReport::loadFromFile(const std::string& fileName, std::size_t keptInMemory) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw rtl::EFOpenError("Cannot open file \"" + fileName + "\"");
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string_view in(all);
    if (!in.starts_with(kSignature)) throw rtl::EReadError("\"" + fileName + "\" is not a saved report");
    in.remove_prefix(kSignature.size());
    PreparedReport report(keptInMemory);
    try {
        const auto memoCount = take<std::uint32_t>(in);
        for (std::uint32_t i = 0; i < memoCount; ++i) {
            PreparedMemo m;
            m.name = takeText(in);
            m.left = take<double>(in);
            m.width = take<double>(in);
            m.height = take<double>(in);
            m.font.name = takeText(in);
            m.font.height = take<std::int32_t>(in);
            const auto styles = static_cast<std::uint32_t>(take<std::int32_t>(in));
            // Each bit stands for the style of that number: 5 inserts styles 0 and 2. Higher bits
            // are ignored.
            for (unsigned bit = 0; bit <= ui::fsStrikeOut; ++bit)
                if (styles & (1u << bit)) m.font.style.insert(static_cast<ui::FontStyle>(bit));
            m.font.color = take<std::int32_t>(in);
            m.font.charset = take<std::int32_t>(in);
            const auto alignment = take<std::int32_t>(in);
            if (alignment < ui::taLeftJustify || alignment > ui::taCenter) throw std::runtime_error("damaged memo");
            m.alignment = static_cast<ui::Alignment>(alignment);
            report.addMemo(std::move(m));
        }
        const auto pageCount = take<std::uint32_t>(in);
        for (std::uint32_t i = 0; i < pageCount; ++i) {
            const auto length = take<std::uint64_t>(in);
            if (in.size() < length) throw std::runtime_error("damaged page record");
            // As in beginPage, spilling comes before the offset is taken, so that the page stays
            // in one place.
            if (report.tail_.size() >= report.keptInMemory_) report.spill();
            report.offsets_.push_back(report.spilled_ + report.tail_.size());
            report.tail_.append(in.substr(0, static_cast<std::size_t>(length)));
            in.remove_prefix(static_cast<std::size_t>(length));
            // Every page must read back whole, with memos that exist.
            PageRecord check;
            std::string unused;
            report.read(i, check, unused);
            // read does not mind bytes left over after the last text, so the size is added up
            // again. Texts of 5 and 3 bytes need 20 + 21 + 19 = 60, and any other length is
            // damage.
            std::size_t used = kPageHeader;
            for (const TextRecord& text : check.texts) used += 2 * sizeof(std::uint32_t) + sizeof(double) + text.text.size();
            if (used != length) throw std::runtime_error("damaged page record");
        }
        // Bytes after the last page are damage too. Each runtime_error in this block reaches the
        // caller as one EReadError, and the half-filled report is dropped.
        if (!in.empty()) throw std::runtime_error("damaged page record");
    } catch (const std::runtime_error&) {
        throw rtl::EReadError("\"" + fileName + "\" is damaged");
    }
    return report;
}

}  // namespace report
