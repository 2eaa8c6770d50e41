#include "installer/driver_kind.h"

#include <cstddef>

#include "abi/printer_driver.h"
#include "abi/screen_driver.h"

// Names sit where the drivers' image layouts put them; a printer driver's
// installed name is read from the first 69 image bytes (24 characters past
// offset 45), a screen driver's from the first 269.
const DriverKind screen_driver_kind = {
    "VGAD", KSTV_SCREEN_DRIVER_SIGNATURE, offsetof(KstvScreenTable, name), KSTV_SCREEN_DRIVER_NAME_END, true,
    1};
const DriverKind printer_driver_kind = {"PDRV",
                                        KSTV_PRINTER_DRIVER_SIGNATURE,
                                        offsetof(KstvPrinterImage, name),
                                        offsetof(KstvPrinterImage, name) + driver_name_max,
                                        false,
                                        0};
