#include "installer/installer_main.h"

#include <cstdio>

#include "installer/defaults_page.h"
#include "installer/driver_page.h"
#include "installer/installer_state.h"
#include "installer/page_menu.h"
#include "platform/console/console.h"
#include "platform/console/console_keys.h"
#include "resources/config_file.h"
#include "resources/resource_file.h"

namespace {

const char* const no_driver_warning =
    "\r\nWarning!\r\nYou have not installed a Kestrane 256 screen driver. You will\r\n"
    "not be able to run Kestrane without a driver installed. See the\r\n"
    "Kestrane 256 documentation for help with drivers.\r\n";

// Opens a driver library and builds its list; a library whose list cannot
// be built is closed again, so its page is not offered.
void open_library(DriverLibrary& library) {
    library.handle = res_open(library.file_name);
    if (library.handle == 0) return;
    if (!build_driver_list(library.handle, *library.kind, &library.list)) {
        res_close(library.handle);
        library.handle = 0;
    }
}

void close_library(DriverLibrary& library) {
    if (library.handle == 0) return;
    free_driver_list(&library.list);
    res_close(library.handle);
    library.handle = 0;
}

// Closes the driver libraries and the resource file, whichever are open.
void close_resources(InstallerState& state) {
    if (state.resources == 0) return;
    close_library(state.screen_drivers);
    close_library(state.printer_drivers);
    res_close(state.resources);
    state.resources = 0;
}

// The page loop; returns F9 or F10.
uint16_t run_pages(InstallerState& state) {
    for (;;) {
        const uint16_t key = page_menu(state);
        if (key == key_f9 || key == key_f10) return key;
        if (key == key_f1) defaults_page(state.block);
        if (key == key_f2 && state.screen_drivers.handle != 0)
            driver_page(state.screen_drivers, state.resources);
        if (key == key_f3 && state.printer_drivers.handle != 0)
            driver_page(state.printer_drivers, state.resources);
    }
}

bool has_screen_driver(DosHandle resources) {
    ResourceEntry entry{};
    return res_find_nth(resources, "VGAD", 0, &entry);
}

} // namespace

int installer_main() {
    const DosHandle program = dos_open(program_file_name, dos_read_write);
    if (program == 0) {
        // A file that is there but may not be written: an installation of
        // another user's.
        if (dos_file_exists(program_file_name))
            std::printf("The installer needs write access to %s.\r\n", program_file_name);
        else
            std::printf("Error locating %s.\r\n", program_file_name);
        return 1;
    }
    InstallerState state{};
    uint32_t block_offset = 0;
    switch (config_file_locate(program, &block_offset, &state.block)) {
    case ConfigLocate::found:
        break;
    case ConfigLocate::wrong_version:
        std::printf("Incorrect installer version.\r\n");
        dos_close(program);
        return 1;
    case ConfigLocate::no_block:
    case ConfigLocate::read_error:
        std::printf("Error locating configuration block.\r\n");
        dos_close(program);
        return 1;
    }

    state.screen_drivers = {"KSTVDRVR.RES", &screen_driver_kind, 0, {}};
    state.printer_drivers = {"KSTVPDR.RES", &printer_driver_kind, 0, {}};
    state.resources = res_open(resource_file_name);
    if (state.resources != 0) {
        open_library(state.screen_drivers);
        open_library(state.printer_drivers);
    }

    if (!console_open()) {
        std::printf("The installer needs a terminal.\r\n");
        close_resources(state);
        dos_close(program);
        return 1;
    }
    const uint16_t last_key = run_pages(state);
    console_clear(attribute_normal);
    console_close();

    int status = 0;
    if (last_key == key_f10) {
        if (config_file_write(program, block_offset, state.block)) {
            std::printf("%s updated.\r\n", program_file_name);
        } else {
            std::printf("Update error - %s is corrupted.\r\n", program_file_name);
            status = 1;
        }
    } else {
        std::printf("Aborted\r\n");
    }
    dos_close(program);

    if (state.resources != 0 && !has_screen_driver(state.resources)) std::printf("%s", no_driver_warning);
    close_resources(state);
    std::fflush(stdout);
    return status;
}
