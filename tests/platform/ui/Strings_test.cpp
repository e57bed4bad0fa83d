/*
 * Checks a string list for sorted insertion, splitting and joining of text, bounds errors and
 * copying.
 */
#include "ui/Strings.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"

namespace {

TEST(Strings, sortedListsTextsAndBounds) {
    ui::Strings list;
    list.setSorted(true);
    EXPECT_EQ(list.Add("banco"), 0);
    EXPECT_EQ(list.Add("Acumulados"), 0);
    // Sorting ignores case: by plain character codes TODAS would come before banco and land at 1.
    EXPECT_EQ(list.Add("TODAS"), 2);
    EXPECT_EQ(list.IndexOf("todas"), 2);
    EXPECT_EQ(list.IndexOf("Todos"), -1);
    EXPECT_EQ(list.Text(), "Acumulados\r\nbanco\r\nTODAS\r\n");

    ui::Strings lines;
    // All three line endings separate lines, and the one at the end adds no empty fourth line.
    lines.setText("uno\r\ndos\nTres\r");
    EXPECT_EQ(lines.strings(), (std::vector<std::string>{"uno", "dos", "Tres"}));
    try {
        (void)lines[3];
        FAIL();
    } catch (const rtl::EListError& e) {
        EXPECT_EQ(e.message(), "List index out of bounds (3)");
    }
    // A copy does not tell the original's control about its own changes.
    int told = 0;
    lines.onChange = [&] { ++told; };
    ui::Strings copy = lines;
    copy.Clear();
    EXPECT_EQ(told, 0);
    EXPECT_EQ(lines.Count(), 3);
}

}  // namespace
