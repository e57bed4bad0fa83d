#pragma once
// A prepared report: pages of texts at fixed places, ready to be drawn or exported. Every
// measure is in millimetres from the paper's top-left corner.

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Graphics.h"
#include "ui/Types.h"

namespace os {
class ScratchFile;
}

namespace report {

// A memo as the prepared report keeps it: once, for every text it printed.
struct PreparedMemo {
    std::string name;
    double left = 0;
    double width = 0;
    double height = 0;
    ui::Font font;
    ui::Alignment alignment = ui::taLeftJustify;
};

// A text with everything about its memo, as a page is looked at.
struct PreparedText {
    std::string name;  // the memo that printed it
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    std::string text;  // lines separated by "\n"
    ui::Font font;
    ui::Alignment alignment = ui::taLeftJustify;
};

struct PreparedPage {
    double width = 210;
    double height = 297;
    std::vector<PreparedText> items;

    // The first text printed by the memo of that name, or null.
    const PreparedText* find(const std::string& memoName) const {
        for (const PreparedText& item : items)
            if (item.name == memoName) return &item;
        return nullptr;
    }
};

// A text as the report keeps it: its memo by number, its top, its characters.
struct TextRecord {
    std::uint32_t memo = 0;
    double top = 0;
    std::string_view text;
};

// A page as the report keeps it; the texts point into the buffer it was read with.
struct PageRecord {
    double width = 0;
    double height = 0;
    std::vector<TextRecord> texts;
};

// The pages of a prepared report. Each memo is kept once; a page keeps, for each text that is
// not empty, the memo's number, the text's top and its characters. Pages go to a page file
// once they pass a few megabytes, so that a long report takes no more memory than a short
// one; the preview and the export read them back one page at a time.
class PreparedReport {
public:
    // Pages past `keptInMemory` bytes go to the page file.
    explicit PreparedReport(std::size_t keptInMemory = 4 << 20);
    ~PreparedReport();
    PreparedReport(PreparedReport&&) noexcept;
    PreparedReport& operator=(PreparedReport&&) noexcept;

    std::uint32_t addMemo(PreparedMemo memo);
    const PreparedMemo& memo(std::uint32_t index) const { return memos_[index]; }
    std::size_t memoCount() const { return memos_.size(); }

    void beginPage(double width, double height);
    // A text of the page begun last; an empty text is not kept.
    void addText(std::uint32_t memo, double top, std::string_view text);

    std::size_t size() const { return offsets_.size(); }
    bool empty() const { return offsets_.empty(); }
    // The page (counted from 0) with its memos written out: a copy to look at.
    PreparedPage operator[](std::size_t index) const;
    // The same; out of range raises std::out_of_range.
    PreparedPage at(std::size_t index) const;
    // The page as kept. The texts point into `buffer` and stay valid until it changes.
    void read(std::size_t index, PageRecord& into, std::string& buffer) const;

    // Forgets every page and memo.
    void clear();

    // The whole report in a file of ours: a signature, the memos, then the pages as kept.
    // Written to a file beside it first and moved over it, so that a failure leaves any
    // former file whole. A file that cannot be written raises rtl::EFCreateError.
    void saveToFile(const std::string& fileName) const;
    // A report read back from such a file. A file that cannot be opened raises
    // rtl::EFOpenError; one that is not ours, or is damaged, rtl::EReadError. The pages past
    // `keptInMemory` bytes go to the page file, as prepared ones do.
    static PreparedReport loadFromFile(const std::string& fileName, std::size_t keptInMemory = 4 << 20);

    // The pages in order, each as a copy.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = PreparedPage;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = PreparedPage;
        const_iterator(const PreparedReport* report, std::size_t index) : report_(report), index_(index) {}
        PreparedPage operator*() const { return (*report_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const PreparedReport* report_;
        std::size_t index_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    void spill();
    // The bytes of a page as kept; they may live in `buffer`.
    std::string_view bytesOf(std::size_t index, std::string& buffer) const;

    std::size_t keptInMemory_;
    std::vector<PreparedMemo> memos_;
    std::vector<std::uint64_t> offsets_;  // where each page starts
    std::unique_ptr<os::ScratchFile> file_;  // the pages before `tail_`, once there are many
    std::uint64_t spilled_ = 0;             // bytes in the file
    std::string tail_;                      // the latest pages, the one being made among them
};

}  // namespace report
