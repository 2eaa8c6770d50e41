// The printer types: four LaserJet resolutions, four PostScript ones, and
// up to eight modes of the loaded printer driver from type 8 on.
#pragma once
#include <cstdint>

#include "print/printer_driver.h"

constexpr uint16_t builtin_printer_types = 8;
constexpr uint16_t printer_type_count = builtin_printer_types + KSTV_PRINTER_DRIVER_MODES;

enum class PrinterKind : uint8_t { laserjet, postscript, driver };

PrinterKind printer_kind(uint16_t type);
// The resolution command of a LaserJet type ("\033*t75R" and so on).
const char* laserjet_resolution(uint16_t type);
// Points per printed dot of a PostScript type, as stored: 1.04, 1.39,
// 2.08, 4.16; a length of n dots is n / divisor points.
double postscript_divisor(uint16_t type);

// The names the Print dialog offers: entries 0 to 7 fixed, 8 and up the
// driver's modes. Returns how many entries there are (8 to 16).
uint16_t printer_type_names(const PrinterDriver* driver, PrinterModeName names[printer_type_count]);
