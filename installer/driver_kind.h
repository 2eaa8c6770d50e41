// The two kinds of driver the installer copies into the paint program's
// resource file: where each keeps its signature and name, and under which
// type and id the paint program looks for it.
#pragma once
#include <cstdint>

struct DriverKind {
    const char* type;               // resource type in all three files
    const char* signature;          // first 8 bytes of the entry's data
    uint16_t name_offset;           // of the NUL-terminated name in the image
    uint16_t installed_image_bytes; // image bytes read to name the installed one
    bool installed_by_id;           // installed entry found by id, else first of type
    uint32_t installed_id;          // id given to the copy in the resource file
};

constexpr uint16_t driver_signature_size = 8;
constexpr uint16_t driver_name_max = 24;
// The most image bytes any kind reads to name its installed driver.
constexpr uint16_t installed_image_bytes_max = 269;

extern const DriverKind screen_driver_kind;
extern const DriverKind printer_driver_kind;
