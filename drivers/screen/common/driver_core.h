// The state and the 34 entries shared by both screen drivers. A driver
// supplies its display and input through DriverHooks and binds with
// driver_bind; everything else (drawing, palette, interface colours,
// pointer bookkeeping, views) is done here on the framebuffer.
#pragma once
#include <cstdint>

#include "abi/part.h"
#include "abi/screen_driver.h"
#include "drivers/screen/common/framebuffer.h"
#include "drivers/screen/common/pointer.h"

struct DriverHooks {
    // Display and input up at open; false when there is no display or mouse.
    bool (*start)();
    void (*stop)();
    // A mouse poll: updates the core's pointer position, returns the buttons.
    // may_wait: the program polls because it waits for input (poll_mouse),
    // so a driver may sleep until the next input event when nothing has
    // changed; get_buttons polls from busy work and never waits.
    uint16_t (*poll)(bool may_wait);
    // Told of every set_palette; may be null.
    void (*palette_loaded)(uint16_t count);
    // The window title (UTF-8); may be null.
    void (*set_title)(const char* title);
};

struct DriverCore {
    const KstvHostServices* host;
    KstvScreenTable* table;
    Framebuffer fb;
    Pointer pointer;
    bool open;
    bool changed; // something visible changed since the last frame was shown
    uint16_t extra_colour;
};

// The driver's one instance (one per loaded copy of the part).
DriverCore& driver_core();

// Checks the header (size, entry count, a screen of 16 x 16 to 4096 x 4096
// pixels), makes the framebuffer, fills bit_masks and returns the exports;
// null when the header does not fit or there is no memory.
const KstvPartExports* driver_bind(const KstvHostServices* host, void* header, uint32_t header_size,
                                   const DriverHooks& hooks);
