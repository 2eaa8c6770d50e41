#include "print/print_job.h"

#include <cstring>

#include "imagemem/bitmap.h"
#include "document/document.h"
#include "platform/dos_memory.h"
#include "print/print_stream.h"
#include "print/printer_port.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "screen/pointer_shapes.h"
#include "resources/messages.h"
#include "ui/progress.h"

namespace {

constexpr uint16_t msg_printing = 38;
constexpr uint16_t tone_levels = 256;

// The job's resources: the header buffer, the "PSHD" text (with a NUL
// added) and the "RMAP" tone table, and the packed row.
struct JobBuffers {
    char* header = nullptr;
    char* header_text = nullptr;
    uint8_t* tone = nullptr;
    uint8_t* packed = nullptr;

    ~JobBuffers() {
        dos_free(packed);
        dos_free(tone);
        dos_free(header_text);
        dos_free(header);
    }
};

char* load_header_text(uint32_t id) {
    uint16_t length = 0;
    char* data = static_cast<char*>(res_load("PSHD", id, resource_file, &length));
    if (data == nullptr) return nullptr;
    char* text = static_cast<char*>(dos_alloc(length + 1u));
    if (text != nullptr) {
        std::memcpy(text, data, length);
        text[length] = '\0';
    }
    dos_free(data);
    return text;
}

uint8_t* load_tone_table() {
    uint16_t length = 0;
    auto* tone = static_cast<uint8_t*>(res_load("RMAP", 2, resource_file, &length));
    if (tone != nullptr && length < tone_levels) {
        dos_free(tone);
        return nullptr;
    }
    return tone;
}

// Allocates and loads everything the job needs, before anything is sent.
bool load_buffers(JobBuffers& buffers, const Bitmap& shown) {
    buffers.header = static_cast<char*>(dos_alloc(print_header_size));
    if (buffers.header == nullptr) return false;
    buffers.header_text = load_header_text(shown.depth == 1 ? 1 : 2);
    buffers.tone = load_tone_table();
    buffers.packed = static_cast<uint8_t*>(dos_alloc(packed_row_bytes(shown.width) + 1u));
    return buffers.header_text != nullptr && buffers.tone != nullptr && buffers.packed != nullptr;
}

uint16_t send_rows(PrintJob& job, ProgressHandle box) {
    for (uint16_t y = 0; y < job.height; ++y) {
        progress_update(box, y, job.height);
        if (print_escape_pressed()) return error_cancelled;
        print_row(job, bitmap_get_row(y, job.picture), y);
        if (printer_port_failure() != 0) return printer_port_failure();
    }
    return 0;
}

} // namespace

uint16_t print_job(uint16_t copies, const PrinterDriver* driver) {
    if (picture == nullptr) return 0;
    JobBuffers buffers;
    if (!load_buffers(buffers, *picture)) return error_no_memory;

    PrintJob job{};
    job.picture = picture;
    job.type = config_block.default_printer;
    job.kind = printer_kind(job.type);
    job.width = picture->width, job.height = picture->height, job.depth = picture->depth;
    job.copies = copies;
    job.header_text = buffers.header_text;
    job.header = buffers.header;
    job.tone = buffers.tone;
    job.palette = current_palette;
    make_print_levels(current_palette, buffers.tone, job.levels);
    job.packed = buffers.packed;

    ProgressHandle box = progress_open(message(msg_printing), true);
    busy_pointer();
    printer_port_begin(config_block.printer_port);
    uint16_t result = start_output(job, driver);
    if (result == 0) {
        result = send_rows(job, box);
        // A port that failed (or whose wait Esc broke) takes no cancel
        // sequence and no job end; a driver always gets its job end.
        const bool port_ok = printer_port_failure() == 0;
        if (port_ok || job.kind == PrinterKind::driver) finish_output(job, result != 0);
    }
    const uint16_t port_result = printer_port_end();
    if (result == 0) result = port_result;
    arrow_pointer();
    progress_close(box);
    return result;
}
