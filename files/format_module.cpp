#include "files/format_module.h"

#include <cstring>
#include <new>

#include "platform/dos_memory.h"
#include "resources/config_block.h"
#include "resources/format_scramble.h"
#include "resources/resource_file.h"

namespace {

constexpr uint32_t header_size = KSTV_FORMAT_MODULE_HEADER_SIZE;
constexpr uint32_t signature_size = FORMAT_MODULE_SIGNATURE_SIZE;

uint8_t* allocate_image(uint32_t size, void (*make_room)()) {
    auto* image = static_cast<uint8_t*>(dos_alloc(size));
    if (image == nullptr && make_room != nullptr) {
        make_room();
        image = static_cast<uint8_t*>(dos_alloc(size));
    }
    return image;
}

uint16_t header_word(const uint8_t* image, uint32_t at) {
    return static_cast<uint16_t>(image[at] | image[at + 1] << 8);
}

} // namespace

FormatModule* format_module_load(DosHandle handle, uint16_t id, void (*make_room)()) {
    ResourceEntry entry{};
    const auto wide_id = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(id)));
    if (!res_find(handle, "IFMT", wide_id, &entry) || entry.length <= signature_size + header_size)
        return nullptr;
    uint8_t* image = allocate_image(entry.length, make_room);
    if (image == nullptr) return nullptr;
    const uint32_t rest = entry.length - signature_size;
    const uint32_t code_size = rest - header_size;
    LoadedPart* part = nullptr;
    if (res_read(image, handle, signature_size) &&
        std::memcmp(image, FORMAT_MODULE_SIGNATURE, signature_size) == 0 &&
        res_read(image, handle, static_cast<uint16_t>(rest)) &&
        header_word(image, FORMAT_HEADER_ENTRY_COUNT_AT) >= FORMAT_MODULE_ENTRY_COUNT) {
        format_scramble(image + header_size, code_size);
        part = part_load(image + header_size, code_size, kstv_part_format_module,
                         header_word(image, FORMAT_HEADER_ENTRY_COUNT_AT), image, header_size);
    }
    auto* module = part != nullptr ? new (std::nothrow) FormatModule{} : nullptr;
    if (module == nullptr) {
        part_unload(part);
        dos_free(image);
        return nullptr;
    }
    *module = {image, part, reinterpret_cast<FormatReadInfo>(part_entry(part, FORMAT_ENTRY_READ_INFO)),
               reinterpret_cast<FormatLoad>(part_entry(part, FORMAT_ENTRY_LOAD)),
               reinterpret_cast<FormatSave>(part_entry(part, FORMAT_ENTRY_SAVE))};
    return module;
}

FormatModule* format_module_unload(FormatModule* module) {
    if (module == nullptr) return nullptr;
    part_unload(module->part);
    dos_free(module->image);
    delete module;
    return nullptr;
}

uint16_t format_option_word(const FormatModule* module) {
    const uint16_t flags = header_word(module->image, FORMAT_HEADER_FLAGS_AT);
    if ((flags & FORMAT_FLAG_MACBINARY) != 0) return config_block.macbinary_flags;
    if ((flags & FORMAT_FLAG_IFF) != 0) return config_block.iff_flags;
    if ((flags & FORMAT_FLAG_TIFF) != 0) return config_block.tiff_flags;
    if ((flags & FORMAT_FLAG_GIF) != 0) return config_block.gif_flags;
    return 0;
}
