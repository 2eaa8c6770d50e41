// The PCX format module.
#include "modules/common/module_binding.h"
#include "modules/pcx/pcx_codec.h"

// The exported entry point: binds pcx_codec to the host and ignores the other two arguments.
extern "C" KSTV_PART_EXPORT const KstvPartExports* kstv_part_bind(const KstvHostServices* host, void*,
                                                                  uint32_t) {
    return FormatModuleBinding<pcx_codec>::bind(host);
}
