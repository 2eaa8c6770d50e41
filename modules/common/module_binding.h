// The entry table of a format module built from its codec: bind keeps the
// host services and hands back the three entries.
#pragma once
#include <cstddef>

#include "abi/part.h"
#include "modules/common/format_codec.h"

template <const FormatCodec& codec>
class FormatModuleBinding {
public:
    static const KstvPartExports* bind(const KstvHostServices* services) {
        if (services == nullptr || services->abi_version != KSTV_PART_ABI_VERSION ||
            services->size < sizeof(KstvHostServices))
            return nullptr;
        host = services;
        return &exports;
    }

private:
    static uint16_t read_info(PictureInfo* info, const char* path) {
        return codec.read_info(*host, info, path);
    }
    static uint16_t load(PictureInfo* info, const char* path, PictureRowSink sink, void* context,
                         uint16_t options) {
        return codec.load(*host, info, path, sink, context, options);
    }
    static uint16_t save(const PictureInfo* info, const char* path, PictureRowSource source, void* context,
                         uint16_t options) {
        return codec.save(*host, info, path, source, context, options);
    }

    static inline const KstvHostServices* host = nullptr;
    static inline const KstvEntry entries[FORMAT_MODULE_ENTRY_COUNT] = {
        reinterpret_cast<KstvEntry>(&read_info),
        reinterpret_cast<KstvEntry>(&load),
        reinterpret_cast<KstvEntry>(&save),
    };
    static inline const KstvPartExports exports = {KSTV_PART_ABI_VERSION, kstv_part_format_module,
                                                   FORMAT_MODULE_ENTRY_COUNT, 0, entries};
};
