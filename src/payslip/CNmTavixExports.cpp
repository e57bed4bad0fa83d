// The twelve exports of the library. Register and stdcall have no counterpart on x86-64 Linux:
// every entry uses the platform's C calling convention with the same names, argument order,
// types and ownership. OLE strings are the platform library's length-prefixed UTF-16 strings;
// wide text pointers are NUL-terminated UTF-16; a null pointer is the empty text.

#include <cstdint>

#include "payslip/CNmTavix.h"
#include "rtl/OleString.h"
#include "rtl/Text.h"
#include "ui/Application.h"

#define NM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Constant texts of the module: valid until the library leaves the process.
constexpr char16_t kGuidNetW[] = u"{F5805B5A-B9D2-4F37-AB93-EBE93A089974}";
constexpr char16_t kNombreNetW[] = u"KNmTavixBD.KNmTavix";
constexpr char16_t kTokenNetW[] = u"7a51e8b36f04c2d9";

// A failure must not cross the C boundary: the load entry reports it through the application's
// error handling, which tells the classes apart as it does for every other error, and returns
// no handle.
template <class Fn>
payslip::WindowHandle guardedLoad(Fn&& load) {
    try {
        return load();
    } catch (...) {
        try {
            ui::application().HandleException(&ui::application());
        } catch (...) {
        }
    }
    return 0;
}

template <class Fn>
void guarded(Fn&& fn) {
    try {
        fn();
    } catch (...) {
        // The resize and unload entries have no failure of their own to report.
    }
}

}  // namespace

NM_EXPORT payslip::WindowHandle ZebLoadDll(OleStr p1, OleStr p2, OleStr p3, OleStr p4, OleStr p5,
                                           OleStr p6, OleStr p7, OleStr p8, OleStr p9) {
    return guardedLoad([&] {
        payslip::ParametrosCarga carga;
        OleStr all[9] = {p1, p2, p3, p4, p5, p6, p7, p8, p9};
        for (int i = 0; i < 9; ++i) carga.p[i] = rtl::oleStringToUtf8(all[i]);
        return payslip::ZebLoad(carga);
    });
}

NM_EXPORT payslip::WindowHandle ZebLoadDllW(const char16_t* p1, const char16_t* p2,
                                            const char16_t* p3, const char16_t* p4,
                                            const char16_t* p5, const char16_t* p6,
                                            const char16_t* p7, const char16_t* p8,
                                            const char16_t* p9) {
    return guardedLoad([&] {
        payslip::ParametrosCarga carga;
        const char16_t* all[9] = {p1, p2, p3, p4, p5, p6, p7, p8, p9};
        for (int i = 0; i < 9; ++i) carga.p[i] = rtl::toUtf8(all[i]);
        return payslip::ZebLoad(carga);
    });
}

NM_EXPORT void ZebUnLoadDll() { guarded([] { payslip::ZebUnLoad(); }); }

NM_EXPORT void getServerGuidNet(OleStr* variable) {
    if (variable) NmSysReAllocString(variable, kGuidNetW);
}
NM_EXPORT void getServerNameNet(OleStr* variable) {
    if (variable) NmSysReAllocString(variable, kNombreNetW);
}
NM_EXPORT void getServerPublicT(OleStr* variable) {
    if (variable) NmSysReAllocString(variable, kTokenNetW);
}

NM_EXPORT const char16_t* getServerGuidNetW(const char16_t** variable) {
    if (variable) *variable = kGuidNetW;
    return kGuidNetW;
}
NM_EXPORT const char16_t* getServerNameNetW(const char16_t** variable) {
    if (variable) *variable = kNombreNetW;
    return kNombreNetW;
}
NM_EXPORT const char16_t* getServerPublicTW(const char16_t** variable) {
    if (variable) *variable = kTokenNetW;
    return kTokenNetW;
}

NM_EXPORT void CambiarAltura(std::int32_t alto) { guarded([&] { payslip::CambiarAltura(alto); }); }

NM_EXPORT void CambiarTamano(std::int32_t alto, std::int32_t ancho) {
    guarded([&] { payslip::CambiarTamano(alto, ancho); });
}

NM_EXPORT void CambiarTamanoW(const char16_t* alto, const char16_t* ancho) {
    guarded([&] { payslip::CambiarTamanoTexto(rtl::toUtf8(alto), rtl::toUtf8(ancho)); });
}
