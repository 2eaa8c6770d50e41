// The GIF format module.
#include "modules/common/module_binding.h"
#include "modules/gif/gif_codec.h"

// Returns what FormatModuleBinding gives for gif_codec; only the host pointer is passed on.
extern "C" KSTV_PART_EXPORT const KstvPartExports* kstv_part_bind(const KstvHostServices* host, void*,
                                                                  uint32_t) {
    return FormatModuleBinding<gif_codec>::bind(host);
}
