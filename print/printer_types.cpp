#include "print/printer_types.h"

#include <cstring>

namespace {

struct BuiltinType {
    const char* name;
    const char* resolution; // LaserJet types
    double divisor;         // PostScript types
};

constexpr BuiltinType builtin[builtin_printer_types] = {
    {"LaserJet 75 DPI", "\033*t75R", 0},   {"LaserJet 100 DPI", "\033*t100R", 0},
    {"LaserJet 150 DPI", "\033*t150R", 0}, {"LaserJet 300 DPI", "\033*t300R", 0},
    {"PostScript 75 DPI", nullptr, 1.04},  {"PostScript 100 DPI", nullptr, 1.39},
    {"PostScript 150 DPI", nullptr, 2.08}, {"PostScript 300 DPI", nullptr, 4.16},
};

constexpr uint16_t laserjet_types = 4;

} // namespace

PrinterKind printer_kind(uint16_t type) {
    if (type < laserjet_types) return PrinterKind::laserjet;
    if (type < builtin_printer_types) return PrinterKind::postscript;
    return PrinterKind::driver;
}

const char* laserjet_resolution(uint16_t type) {
    return type < laserjet_types ? builtin[type].resolution : "";
}

double postscript_divisor(uint16_t type) {
    return printer_kind(type) == PrinterKind::postscript ? builtin[type].divisor : 1.0;
}

uint16_t printer_type_names(const PrinterDriver* driver, PrinterModeName names[printer_type_count]) {
    for (uint16_t i = 0; i < builtin_printer_types; ++i) {
        std::memset(names[i], 0, sizeof names[i]);
        std::memcpy(names[i], builtin[i].name, std::strlen(builtin[i].name));
    }
    if (driver == nullptr) return builtin_printer_types;
    return static_cast<uint16_t>(builtin_printer_types +
                                 printer_driver_mode_names(driver, names + builtin_printer_types));
}
