#include "suite/LxFecha.h"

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
    DatePicker picker = installedPicker();
    if (!picker) return std::nullopt;
    ui::Application& app = ui::application();
    app.ModalStarted();
    std::optional<rtl::DateTime> date;
    try {
        date = picker();
    } catch (...) {
        // The picker's error is the one to report; one of the end event would hide it.
        try {
            app.ModalFinished();
        } catch (...) {
        }
        throw;
    }
    app.ModalFinished();
    return date;
}

}  // namespace

DatePicker setDatePicker(DatePicker picker) {
    DatePicker former = std::move(installedPicker());
    installedPicker() = std::move(picker);
    return former;
}

void TLxFecha::Click() {
    fecha_ = askDate();
    textoFecha_ = fecha_ ? rtl::dateToStr(*fecha_) : std::string("Unknown");
    ui::TSpeedButton::Click();
}

}  // namespace suite
