#include "drivers/printer/common/driver_bind.h"

const KstvPartExports* printer_driver_exports(const PrinterDriverCalls& calls, const void* header,
                                              uint32_t header_size, uint16_t lines_per_band,
                                              int16_t output_kind) {
    static KstvEntry entries[KSTV_PRINTER_DRIVER_ENTRY_COUNT];
    static const KstvPartExports exports = {KSTV_PART_ABI_VERSION, kstv_part_printer_driver,
                                            KSTV_PRINTER_DRIVER_ENTRY_COUNT, 0, entries};
    const auto* image = static_cast<const KstvPrinterImage*>(header);
    if (header_size < sizeof(KstvPrinterImage) || image->lines_per_band != lines_per_band ||
        image->output_kind != output_kind)
        return nullptr;
    entries[kstv_printer_begin_job] = reinterpret_cast<KstvEntry>(calls.begin_job);
    entries[kstv_printer_output_band] = reinterpret_cast<KstvEntry>(calls.output_band);
    entries[kstv_printer_end_job] = reinterpret_cast<KstvEntry>(calls.end_job);
    entries[kstv_printer_finish_job] = reinterpret_cast<KstvEntry>(calls.finish_job);
    return &exports;
}
