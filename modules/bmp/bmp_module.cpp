// The BMP format module.
#include "modules/bmp/bmp_codec.h"
#include "modules/common/module_binding.h"

extern "C" KSTV_PART_EXPORT const KstvPartExports* kstv_part_bind(const KstvHostServices* host, void*,
                                                                  uint32_t) {
    return FormatModuleBinding<bmp_codec>::bind(host);
}
