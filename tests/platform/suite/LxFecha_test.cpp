/*
 * Checks the date button, which asks a replaceable picker function for a date on each click and
 * then raises its click event. The answer is kept as an optional date and shown in the session's
 * short format, or as "Unknown" when there is none. The picker and the format are shared by the
 * process, so the test restores both.
 */
#include "suite/LxFecha.h"

#include <gtest/gtest.h>

#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"
#include "ui/Forms.h"

namespace {

// Installs a picker for one test and puts the former one back.
class ScopedPicker {
public:
    // Installing a picker returns the former one, which is kept for the destructor to put back.
    explicit ScopedPicker(suite::DatePicker picker) : former_(suite::setDatePicker(std::move(picker))) {}
    ~ScopedPicker() { suite::setDatePicker(std::move(former_)); }

private:
    suite::DatePicker former_;
};

TEST(LxFecha, aClickTakesTheDateInTheSessionsShortFormatOrUnknownThenRaisesOnClick) {
    ui::Form form;
    auto& button = form.add<suite::TLxFecha>("KFInicial");
    std::vector<std::string> seen;
    // The text is read inside the event, which proves that the new date is in place before OnClick
    // is raised.
    button.OnClick = [&](ui::Component*) { seen.push_back(button.textoFecha()); };
    EXPECT_EQ(button.textoFecha(), "Unknown");

    rtl::FormatSettings saved = rtl::formatSettings();
    rtl::formatSettings().shortDateFormat = "dd/mm/yyyy";
    std::optional<rtl::DateTime> answer = rtl::encodeDate(2019, 10, 5);
    int modalEnds = 0;
    ui::application().OnModalEnd = [&](ui::Component*) { ++modalEnds; };
    {
        // The picker captures the answer by reference, so resetting it makes the next click act
        // like a cancelled dialog.
        ScopedPicker picker([&] { return answer; });
        button.clickByUser();
        answer.reset();
        button.Click();
    }
    button.Click();  // without a picker no date is taken
    rtl::formatSettings() = saved;
    ui::application().OnModalEnd = nullptr;

    EXPECT_EQ(seen, (std::vector<std::string>{"05/10/2019", "Unknown", "Unknown"}));
    EXPECT_FALSE(button.fecha().has_value());
    // Two clicks had a picker, even though one gave no date; the third had none and so ended no
    // dialog.
    EXPECT_EQ(modalEnds, 2);  // the picker is a modal dialog
}

}  // namespace
