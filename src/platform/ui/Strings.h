#pragma once
// The platform's string list, as list boxes, combo boxes and radio groups hold their items.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Strings {
public:
    Strings() = default;
    Strings(std::initializer_list<std::string> items) : items_(items) {}
    // A copy takes the items, not the control that follows the original.
    Strings(const Strings& other) : items_(other.items_), sorted_(other.sorted_) {}
    Strings& operator=(const Strings& other) {
        if (this != &other) {
            sorted_ = other.sorted_;
            setStrings(other.items_);
        }
        return *this;
    }

    int Count() const { return static_cast<int>(items_.size()); }
    // An index outside the list raises rtl::EListError "List index out of bounds (N)".
    const std::string& operator[](int index) const;
    void setString(int index, std::string text);
    // Adds at the end, or in its place when the list is sorted; returns the index.
    int Add(std::string text);
    void Insert(int index, std::string text);
    void Delete(int index);
    void Clear();
    // The first item equal to the text, a-z compared without case; -1 when none is.
    int IndexOf(std::string_view text) const;

    // Every item followed by CR LF.
    std::string Text() const;
    // Lines separated by CR LF, LF or CR.
    void setText(std::string_view text);
    std::string CommaText() const;
    void setCommaText(std::string_view text);
    const std::vector<std::string>& strings() const { return items_; }
    void setStrings(std::vector<std::string> items);
    void Assign(const Strings& other) { setStrings(other.items_); }

    // A sorted list keeps its items in order, a-z compared without case.
    bool sorted() const { return sorted_; }
    void setSorted(bool sorted);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Told after every change, so that the control holding the list can follow it.
    std::function<void()> onChange;

private:
    void changed();
    void sort();

    std::vector<std::string> items_;
    bool sorted_ = false;
};

}  // namespace ui
