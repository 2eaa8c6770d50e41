// The MacPaint format module.
#include "modules/common/module_binding.h"
#include "modules/macpaint/macpaint_codec.h"

// Binds the host's services to macpaint_codec; the two unnamed arguments play no part in the
// result.
extern "C" KSTV_PART_EXPORT const KstvPartExports* kstv_part_bind(const KstvHostServices* host, void*,
                                                                  uint32_t) {
    return FormatModuleBinding<macpaint_codec>::bind(host);
}
