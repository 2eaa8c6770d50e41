#include "files/picture_save.h"

#include <cstdio>
#include <cstring>

#include "files/format_table.h"
#include "files/row_packing.h"
#include "imagemem/bitmap.h"
#include "platform/dos_memory.h"
#include "platform/replacing_write.h"
#include "platform/termination_signal.h"
#include "resources/config_block.h"

namespace {

// The caller's rows on their way to the module: counted for the progress
// report and, at 1 bit, packed.
struct SaveSource {
    PictureRowSource source;
    void* context;
    const PictureInfo* info;
    const PictureProgress* progress;
    uint8_t* packed; // (width + 7) / 8 bytes at 1 bit, else null
    uint32_t rows_done;
};

// A request to end the program stops the save like a failed row, so the
// module's failure path and save_replacing leave the old file and no
// temporary one.
const uint8_t* next_row(void* context, uint16_t y) {
    auto& save = *static_cast<SaveSource*>(context);
    if (y >= save.info->height || termination_signal() != 0 ||
        !progress_step(save.progress, save.rows_done++, save.info->height))
        return nullptr;
    const uint8_t* row = save.source(save.context, y);
    if (row == nullptr || save.packed == nullptr) return row;
    pack_row(row, save.info->width, save.packed);
    return save.packed;
}

// The module writing the temporary file of a replacing save.
struct ModuleWrite {
    const FormatModule* module;
    const PictureInfo* info;
    const char* path; // the target, as the progress box names it
    PictureRowSource source;
    void* context;
    uint16_t options;
    const PictureProgress* progress;
    uint16_t result;
};

bool write_through_module(const char* temporary, void* context) {
    auto& write = *static_cast<ModuleWrite*>(context);
    progress_begin(write.progress, write.path);
    write.result = write.module->save(write.info, temporary, write.source, write.context, write.options);
    progress_end(write.progress);
    return write.result == PICTURE_OK;
}

} // namespace

const uint8_t* bitmap_row_source(void* bitmap, uint16_t y) {
    return bitmap_get_row(y, static_cast<Bitmap*>(bitmap));
}

void set_creator_text(char* creator) {
    std::memset(creator, 0, PICTURE_CREATOR_SIZE);
    std::snprintf(creator, PICTURE_CREATOR_SIZE, "Kestrane 256 %u.%u%c",
                  static_cast<unsigned>(config_block.version_major % 10),
                  static_cast<unsigned>(config_block.version_minor % 10),
                  static_cast<char>(config_block.version_letter));
}

void picture_info_for(const Bitmap* picture, const uint8_t* palette, PictureInfo* info) {
    std::memset(info, 0, sizeof *info);
    info->width = picture->width;
    info->height = picture->height;
    info->bits_per_pixel = picture->depth;
    info->bytes_per_row =
        picture->depth == 1 ? static_cast<uint16_t>((picture->width + 7u) / 8u) : picture->width;
    info->size = static_cast<uint32_t>(picture->width) * picture->height;
    std::memcpy(info->palette, palette, (1u << picture->depth) * 3u);
    set_creator_text(info->creator);
}

uint16_t save_picture(const char* path, const PictureInfo* info, PictureRowSource source, void* context,
                      const PictureProgress* progress) {
    fmt_unload_others(path);
    const FormatModule* module = fmt_lookup(path);
    if (module == nullptr) return PICTURE_ERROR_NO_MODULE;
    uint16_t options = format_option_word(module);
    if (info->bits_per_pixel > 1) options |= PICTURE_OPTION_MORE_THAN_ONE_BIT;

    SaveSource save{source, context, info, progress, nullptr, 0};
    if (info->bits_per_pixel == 1) {
        save.packed = static_cast<uint8_t*>(dos_alloc((info->width + 7u) / 8u + 1u));
        if (save.packed == nullptr) return PICTURE_ERROR_MEMORY;
    }
    const uint16_t result = save_replacing(*module, info, path, next_row, &save, options, progress);
    dos_free(save.packed);
    return result;
}

uint16_t save_replacing(const FormatModule& module, const PictureInfo* info, const char* path,
                        PictureRowSource source, void* context, uint16_t options,
                        const PictureProgress* progress) {
    ModuleWrite write{&module, info, path, source, context, options, progress, PICTURE_OK};
    switch (write_replacing(path, write_through_module, &write)) {
    case ReplacingWrite::done:
        return PICTURE_OK;
    case ReplacingWrite::not_created:
        return PICTURE_ERROR_CREATE;
    case ReplacingWrite::not_written:
        return write.result;
    case ReplacingWrite::not_replaced:
        return PICTURE_ERROR_WRITE;
    }
    return PICTURE_ERROR_WRITE;
}
