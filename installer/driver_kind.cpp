#include "installer/driver_kind.h"

const DriverKind screen_driver_kind = {"VGAD", "QUILKSTC", 244, 269, true, 1};
const DriverKind printer_driver_kind = {"PDRV", "QUILPRDR", 45, 69, false, 0};
