#pragma once
// A prepared report: pages of texts at fixed places, ready to be drawn or exported. Every
// measure is in millimetres from the paper's top-left corner.

#include <string>
#include <vector>

#include "ui/Graphics.h"
#include "ui/Types.h"

namespace report {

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

}  // namespace report
