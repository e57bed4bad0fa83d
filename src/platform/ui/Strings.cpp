/*
 * Keeps a list of strings, optionally sorted, and reports its changes to the owning control. The
 * bulk setters for lines and comma text parse into a fresh vector and meet in setStrings, which
 * sorts if needed and notifies once. Changes to single items restore the order themselves before
 * they call changed(), so a listener finds a list that is already in order.
 */
#include "ui/Strings.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace ui {
namespace {

// Both sides are lowered, so "b" sorts after "A" and items that differ only in case count as
// equal.
bool lessText(const std::string& a, const std::string& b) {
    return rtl::lowerCase(a) < rtl::lowerCase(b);
}

[[noreturn]] void outOfBounds(int index) {
    throw rtl::EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

const std::string& Strings::operator[](int index) const {
    if (index < 0 || index >= Count()) outOfBounds(index);
    return items_[static_cast<std::size_t>(index)];
}

void Strings::setString(int index, std::string text) {
    if (index < 0 || index >= Count()) outOfBounds(index);
    items_[static_cast<std::size_t>(index)] = std::move(text);
    // Sorting can move the new text, so the index passed in may afterwards hold another item.
    if (sorted_) sort();
    changed();
}

int Strings::Add(std::string text) {
    std::size_t at = items_.size();
    if (sorted_)
        at = static_cast<std::size_t>(
            std::upper_bound(items_.begin(), items_.end(), text, lessText) - items_.begin());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(text));
    changed();
    return static_cast<int>(at);
}

void Strings::Insert(int index, std::string text) {
    // An index equal to Count() is allowed and appends. In a sorted list the index is only a
    // starting place, since the sort below decides the position.
    if (index < 0 || index > Count()) outOfBounds(index);
    items_.insert(items_.begin() + index, std::move(text));
    if (sorted_) sort();
    changed();
}

void Strings::Delete(int index) {
    if (index < 0 || index >= Count()) outOfBounds(index);
    items_.erase(items_.begin() + index);
    changed();
}

void Strings::Clear() {
    items_.clear();
    changed();
}

int Strings::IndexOf(std::string_view text) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (rtl::sameText(items_[i], text)) return static_cast<int>(i);
    return -1;
}

std::string Strings::Text() const {
    std::string out;
    for (const auto& s : items_) out += s + "\r\n";
    return out;
}

void Strings::setText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\n\r\nb" gives "a", an empty item and "b". A final line break adds no empty item, so the
    // output of Text() reads back to the same list if no item contains a line break.
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    setStrings(std::move(lines));
}

std::string Strings::CommaText() const {
    return rtl::listToCommaText(items_);
}

void Strings::setCommaText(std::string_view text) {
    setStrings(rtl::commaTextToList(text));
}

void Strings::setStrings(std::vector<std::string> items) {
    items_ = std::move(items);
    if (sorted_) sort();
    changed();
}

void Strings::setSorted(bool sorted) {
    if (sorted_ == sorted) return;
    sorted_ = sorted;
    // Switching sorting off leaves the items as they stand, so there is nothing to report.
    if (sorted_) {
        sort();
        changed();
    }
}

void Strings::sort() {
    // The stable sort keeps items that differ only in case in their previous relative order.
    std::stable_sort(items_.begin(), items_.end(), lessText);
}

void Strings::changed() {
    if (onChange) onChange();
}

}  // namespace ui
