// The screen-driver and printer pages: pick one driver of the library, or
// "None", and copy it into the paint program's resource file on F10.
#pragma once
#include "installer/installer_state.h"

// Returns when F9 (no change) or F10 (choice applied) is pressed.
void driver_page(const DriverLibrary& library, DosHandle resources);
