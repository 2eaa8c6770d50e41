// The TIFF format module.
#include "modules/common/module_binding.h"
#include "modules/tif/tif_codec.h"

extern "C" KSTV_PART_EXPORT const KstvPartExports* kstv_part_bind(const KstvHostServices* host, void*,
                                                                  uint32_t) {
    return FormatModuleBinding<tif_codec>::bind(host);
}
