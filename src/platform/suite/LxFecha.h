#pragma once
// The suite's date button: a click offers the user a date, keeps its text and then raises
// OnClick. The date is asked through a picker that the host installs (a test too); without
// one no date is taken.

#include <functional>
#include <optional>
#include <string>

#include "rtl/DateTime.h"
#include "ui/Buttons.h"

namespace suite {

// What the user answers when offered a date: the date, or nothing when none is taken.
using DatePicker = std::function<std::optional<rtl::DateTime>()>;
// Installs the picker (an empty one: none is taken); returns the former one.
DatePicker setDatePicker(DatePicker picker);

class TLxFecha : public ui::TSpeedButton {
public:
    NM_COMPONENT_CLASS(TLxFecha)

    // The text of the date taken at the last click, in the session's short date format, or
    // "Unknown" when none was taken (and before the first click).
    const std::string& textoFecha() const { return textoFecha_; }
    // The date taken at the last click.
    std::optional<rtl::DateTime> fecha() const { return fecha_; }

    // Offers the date as a modal dialog, then raises OnClick.
    void Click() override;

private:
    std::string textoFecha_ = "Unknown";
    std::optional<rtl::DateTime> fecha_;
};

}  // namespace suite
