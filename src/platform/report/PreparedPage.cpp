#include "report/PreparedPage.h"

#include <cstring>
#include <stdexcept>

#include "os/ScratchFile.h"

namespace report {
namespace {

// A page: its width and height, then the number of its texts; a text: its memo's number, its
// top, the length of its characters and the characters.
constexpr std::size_t kPageHeader = 2 * sizeof(double) + sizeof(std::uint32_t);
constexpr std::size_t kCountAt = 2 * sizeof(double);

template <class T>
void put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

template <class T>
T take(std::string_view& in) {
    if (in.size() < sizeof(T)) throw std::runtime_error("damaged page record");
    T value;
    std::memcpy(&value, in.data(), sizeof(T));
    in.remove_prefix(sizeof(T));
    return value;
}

}  // namespace

PreparedReport::PreparedReport(std::size_t keptInMemory) : keptInMemory_(keptInMemory) {}
PreparedReport::~PreparedReport() = default;
PreparedReport::PreparedReport(PreparedReport&&) noexcept = default;
PreparedReport& PreparedReport::operator=(PreparedReport&&) noexcept = default;

std::uint32_t PreparedReport::addMemo(PreparedMemo memo) {
    memos_.push_back(std::move(memo));
    return static_cast<std::uint32_t>(memos_.size() - 1);
}

void PreparedReport::spill() {
    if (!file_) file_ = std::make_unique<os::ScratchFile>();
    file_->append(tail_);
    spilled_ += tail_.size();
    tail_.clear();
}

void PreparedReport::beginPage(double width, double height) {
    // Only whole pages go to the file, so that a page is read from one place.
    if (tail_.size() >= keptInMemory_) spill();
    offsets_.push_back(spilled_ + tail_.size());
    put(tail_, width);
    put(tail_, height);
    put(tail_, std::uint32_t{0});
}

void PreparedReport::addText(std::uint32_t memo, double top, std::string_view text) {
    if (text.empty()) return;
    if (offsets_.empty()) beginPage(210, 297);
    put(tail_, memo);
    put(tail_, top);
    put(tail_, static_cast<std::uint32_t>(text.size()));
    tail_.append(text);
    std::size_t countAt = static_cast<std::size_t>(offsets_.back() - spilled_) + kCountAt;
    std::uint32_t count;
    std::memcpy(&count, tail_.data() + countAt, sizeof count);
    ++count;
    std::memcpy(tail_.data() + countAt, &count, sizeof count);
}

void PreparedReport::read(std::size_t index, PageRecord& into, std::string& buffer) const {
    std::uint64_t begin = offsets_.at(index);
    std::uint64_t end = index + 1 < offsets_.size() ? offsets_[index + 1] : spilled_ + tail_.size();
    std::string_view bytes;
    if (begin >= spilled_) {
        bytes = std::string_view(tail_).substr(static_cast<std::size_t>(begin - spilled_),
                                               static_cast<std::size_t>(end - begin));
    } else {
        file_->read(begin, static_cast<std::size_t>(end - begin), buffer);
        bytes = buffer;
    }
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
        page.items.push_back(PreparedText{m.name, m.left, text.top, m.width, m.height,
                                          std::string(text.text), m.font, m.alignment});
    }
    return page;
}

PreparedPage PreparedReport::at(std::size_t index) const {
    if (index >= size()) throw std::out_of_range("page " + std::to_string(index) + " of " + std::to_string(size()));
    return (*this)[index];
}

void PreparedReport::clear() {
    memos_.clear();
    offsets_.clear();
    file_.reset();
    spilled_ = 0;
    tail_.clear();
    tail_.shrink_to_fit();
}

}  // namespace report
