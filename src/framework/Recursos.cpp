#include "framework/Recursos.h"

#include <mutex>
#include <string>

#include "ui/Graphics.h"

namespace framework {
namespace {

struct Recurso {
    const char* nombre;
    int ancho;
    int alto;
    int bits;
};

// The 50-pixel-wide bitmaps hold two 25 by 25 glyphs side by side: normal and disabled.
constexpr Recurso kRecursos[] = {
    {"KPFIELD", 50, 25, 8}, {"NOTAS", 25, 25, 24},  {"NOTASB", 25, 25, 8},
    {"FECHA", 50, 25, 8},   {"KPQUERY", 50, 25, 24}, {"LXDIVPOL", 50, 25, 24},
    {"LXHORA", 50, 25, 8},  {"QBE", 50, 25, 24},    {"KNIVEL", 50, 25, 8},
};

// A plain picture: a frame in the suite's blue on a light background, one byte per channel
// and pixel at 24 bits, a palette index at 8.
std::string pixeles(const Recurso& r) {
    const int bytesPorPixel = r.bits / 8;
    std::string datos;
    datos.reserve(static_cast<std::size_t>(r.ancho * r.alto * bytesPorPixel));
    for (int y = 0; y < r.alto; ++y)
        for (int x = 0; x < r.ancho; ++x) {
            const int xg = x % 25;
            const bool borde = xg == 2 || xg == 22 || y == 2 || y == 22;
            for (int b = 0; b < bytesPorPixel; ++b)
                datos += static_cast<char>(borde ? (b == 0 ? 0xB0 : 0x40) : 0xF0);
        }
    return datos;
}

}  // namespace

void RegistrarRecursos() {
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        for (const Recurso& r : kRecursos) {
            ui::Bitmap bitmap;
            bitmap.setData(pixeles(r));
            bitmap.setSize(r.ancho, r.alto, r.bits);
            ui::registerBitmapResource(r.nombre, bitmap);
        }
    });
}

}  // namespace framework
