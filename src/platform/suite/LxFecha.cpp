/*
 * Asks for a date through a replaceable picker and keeps the answer both as a value and as text.
 * One picker, held in a function-local static, serves all the buttons.
 */
#include "suite/LxFecha.h"

#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace suite {
namespace {

const ui::ClassRegistrar<TLxFecha> kLxFecha("TLxFecha");

DatePicker& installedPicker() {
    static DatePicker picker;
    return picker;
}

// Asks the picker between the application's modal-begin and modal-end events, as any dialog.
std::optional<rtl::DateTime> askDate() {
    // Calls a copy, so a picker that installs another while running does not replace the function
    // being executed.
    DatePicker picker = installedPicker();
    if (!picker) return std::nullopt;
    std::optional<rtl::DateTime> date;
    ui::runModal([&] { date = picker(); });
    return date;
}

}  // namespace

DatePicker setDatePicker(DatePicker picker) {
    DatePicker former = std::move(installedPicker());
    installedPicker() = std::move(picker);
    return former;
}

void TLxFecha::Click() {
    // Set before OnClick so that the handler reads the new answer; taking no date clears the
    // former one.
    fecha_ = askDate();
    textoFecha_ = fecha_ ? rtl::dateToStr(*fecha_) : std::string("Unknown");
    ui::TSpeedButton::Click();
}

}  // namespace suite
