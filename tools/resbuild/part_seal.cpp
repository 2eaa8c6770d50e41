#include "tools/resbuild/part_seal.h"

#include <cstring>

#include "abi/picture_info.h"
#include "abi/printer_driver.h"
#include "abi/screen_driver.h"
#include "platform/part_digest.h"
#include "resources/format_scramble.h"

namespace {

constexpr size_t signature_size = 8;

struct PartLayout {
    const char* type;
    const char* signature;
    KstvPartKind kind;
    uint32_t header_size;
};

const PartLayout part_layouts[] = {
    {"VGAD", KSTV_SCREEN_DRIVER_SIGNATURE, kstv_part_screen_driver, KSTV_SCREEN_DRIVER_HEADER_SIZE},
    {"IFMT", FORMAT_MODULE_SIGNATURE, kstv_part_format_module, KSTV_FORMAT_MODULE_HEADER_SIZE},
    {"PDRV", KSTV_PRINTER_DRIVER_SIGNATURE, kstv_part_printer_driver, KSTV_PRINTER_DRIVER_HEADER_SIZE},
};

} // namespace

void seal_part(ManifestEntry& entry) {
    for (const PartLayout& layout : part_layouts) {
        if (std::memcmp(entry.type, layout.type, 4) != 0) continue;
        if (entry.data.size() <= signature_size + layout.header_size ||
            std::memcmp(entry.data.data(), layout.signature, signature_size) != 0)
            return;
        unsigned char* header = entry.data.data() + signature_size;
        std::vector<unsigned char> object(header + layout.header_size, entry.data.data() + entry.data.size());
        if (layout.kind == kstv_part_format_module)
            format_scramble(object.data(), static_cast<uint32_t>(object.size()));
        part_digest_store(layout.kind, header, layout.header_size, object.data(),
                          static_cast<uint32_t>(object.size()));
        return;
    }
}
