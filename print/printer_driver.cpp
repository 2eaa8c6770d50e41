#include "print/printer_driver.h"

#include <cstring>
#include <new>

#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"

namespace {

constexpr uint32_t signature_size = sizeof KSTV_PRINTER_DRIVER_SIGNATURE - 1;
constexpr uint32_t header_size = KSTV_PRINTER_DRIVER_HEADER_SIZE;
constexpr uint16_t name_at = offsetof(KstvPrinterImage, name);

// A mode list offset is usable when it points into the name area.
bool valid_image(const KstvPrinterImage& image) {
    return image.lines_per_band >= 1 && image.output_kind >= KSTV_PRINTER_OUTPUT_PACKED &&
           memchr(image.name, 0, sizeof image.name) != nullptr &&
           (image.mode_list == 0 || (image.mode_list >= name_at && image.mode_list < header_size));
}

PrinterDriver* bind_driver(uint8_t* image, uint32_t object_size) {
    LoadedPart* part = part_load(image + header_size, object_size, kstv_part_printer_driver,
                                 KSTV_PRINTER_DRIVER_ENTRY_COUNT, image, header_size);
    auto* driver = part != nullptr ? new (std::nothrow) PrinterDriver{} : nullptr;
    if (driver == nullptr) {
        part_unload(part);
        return nullptr;
    }
    *driver = {image,
               reinterpret_cast<const KstvPrinterImage*>(image),
               part,
               reinterpret_cast<KstvPrinterBeginJob>(part_entry(part, kstv_printer_begin_job)),
               reinterpret_cast<KstvPrinterOutputBand>(part_entry(part, kstv_printer_output_band)),
               reinterpret_cast<KstvPrinterEndJob>(part_entry(part, kstv_printer_end_job)),
               reinterpret_cast<KstvPrinterFinishJob>(part_entry(part, kstv_printer_finish_job))};
    return driver;
}

void copy_mode_name(const char* name, size_t length, PrinterModeName out) {
    const size_t kept = length < KSTV_PRINTER_DRIVER_MODE_NAME ? length : KSTV_PRINTER_DRIVER_MODE_NAME;
    memcpy(out, name, kept);
    out[kept] = '\0';
}

} // namespace

PrinterDriver* load_printer_driver() {
    ResourceEntry entry{};
    if (!res_find_nth(resource_file, "PDRV", 0, &entry) || entry.length <= signature_size + header_size)
        return nullptr;
    char signature[signature_size];
    if (!res_read(signature, resource_file, signature_size) ||
        memcmp(signature, KSTV_PRINTER_DRIVER_SIGNATURE, signature_size) != 0)
        return nullptr;
    auto* image = static_cast<uint8_t*>(dos_alloc(entry.length));
    if (image == nullptr) return nullptr;
    const uint32_t rest = entry.length - signature_size;
    PrinterDriver* driver = nullptr;
    if (res_read(image, resource_file, static_cast<uint16_t>(rest)) &&
        valid_image(*reinterpret_cast<const KstvPrinterImage*>(image)))
        driver = bind_driver(image, rest - header_size);
    if (driver == nullptr) dos_free(image);
    return driver;
}

PrinterDriver* release_printer_driver(PrinterDriver* driver) {
    if (driver == nullptr) return nullptr;
    part_unload(driver->part);
    dos_free(driver->image);
    delete driver;
    return nullptr;
}

uint16_t printer_driver_mode_names(const PrinterDriver* driver,
                                   PrinterModeName names[KSTV_PRINTER_DRIVER_MODES]) {
    const KstvPrinterImage& image = *driver->header;
    if (image.mode_list == 0) {
        copy_mode_name(image.name, strlen(image.name), names[0]);
        return 1;
    }
    const auto* bytes = reinterpret_cast<const char*>(driver->image);
    uint32_t at = image.mode_list;
    uint16_t count = 0;
    // Each entry: a non-zero byte, the name, a NUL; a name that runs past
    // the image's fixed part ends the list.
    while (count < KSTV_PRINTER_DRIVER_MODES && at < header_size && bytes[at] != '\0') {
        const char* name = bytes + at + 1;
        const auto* end = static_cast<const char*>(memchr(name, 0, header_size - (at + 1)));
        if (end == nullptr) break;
        copy_mode_name(name, static_cast<size_t>(end - name), names[count++]);
        at = static_cast<uint32_t>(end - bytes) + 1;
    }
    return count;
}
