/*
 * Reads a picture file into a new 8-bit clipboard bitmap, translating its colours to the working
 * palette on the way. import_clipboard gets the name, and import_file looks up the format's
 * module, checks the file's information and only then replaces the old clipboard. The module's
 * load hands each row to store_clipboard_row, which translates it through the table built by
 * build_remap. The row buffer and that table travel in an ImportSink, so both must be ready before
 * load is called.
 */
#include "commands/clipboard_import.h"

#include <cstring>
#include <string>

#include "commands/clipboard_window_selector.h"
#include "commands/command_state.h"
#include "files/format_table.h"
#include "imagemem/bitmap.h"
#include "paint/selection_commands.h"
#include "paint/selection_menu.h"
#include "document/document.h"
#include "platform/dos_memory.h"
#include "imagemem/nearest_colour.h"
#include "screen/pointer_shapes.h"
#include "screen/screen_driver.h"
#include "ui/message_box.h"
#include "resources/messages.h"

namespace {

// A file as large as the screen still fits; one column or row more brings this message.
constexpr uint16_t msg_clipboard_too_large = 54;
constexpr uint16_t msg_too_many_colours = 93;
constexpr uint16_t palette_entries = 256;

struct ImportSink {
    uint8_t remap[palette_entries]; // file palette index to working palette index
    uint8_t* row;                   // the clipboard's width
};

// Rows go into the clipboard picture only while it exists and the row is
// one of its own.
int store_clipboard_row(void* context, const uint8_t* pixels, uint16_t y) {
    auto& sink = *static_cast<ImportSink*>(context);
    Bitmap* target = clipboard.picture;
    if (target == nullptr || y >= target->height) return 0;
    std::memset(sink.row, 0, target->width);
    // The file's pixels arrive as one index a byte, at least as many as the clipboard is wide. The
    // table starts zeroed, so an index beyond the file's own colours becomes 0.
    for (uint16_t x = 0; x < target->width; ++x) sink.row[x] = sink.remap[pixels[x]];
    bitmap_put_row(sink.row, y, target);
    return 1;
}

// The colours the file's are matched against.
uint16_t working_colour_count() {
    // A picture of depth 4 offers the first 16 palette entries, one of depth 8 all 256.
    if (app_state.picture_open != 0 && picture != nullptr) return static_cast<uint16_t>(1u << picture->depth);
    return palette_entries;
}

// The file may have at most 8 bits a pixel, which import_file checks first, since remap holds 256
// entries. A 4-bit file fills entries 0 to 15, and entry 5 takes its colour from palette bytes 15
// to 17.
void build_remap(const PictureInfo& info, uint8_t* remap) {
    const uint16_t count = working_colour_count();
    for (unsigned i = 0; i < (1u << info.bits_per_pixel); ++i) {
        const uint8_t* rgb = info.palette + 3 * i;
        remap[i] = static_cast<uint8_t>(nearest_colour(rgb[0], rgb[1], rgb[2], current_palette, count));
    }
}

void empty_clipboard() {
    clipboard.picture = bitmap_release(clipboard.picture);
    clipboard.mask.reset();
}

// A failure once the file has been chosen: Paste has nothing to paste.
bool refuse(const char* text) {
    message_box(text);
    set_paste_entry(false);
    return false;
}
// The counterpart of refuse for an error code. Both return false so that the caller can return
// their result directly.
bool fail(uint16_t code) {
    error_box(code);
    set_paste_entry(false);
    return false;
}

bool fits_screen(const PictureInfo& info) {
    const KstvScreenTable& table = *screen_driver.table;
    return info.width <= table.screen_width && info.height <= table.screen_height;
}

// Reads the chosen file into a new clipboard picture.
bool import_file(PictureInfo& info, const std::string& path) {
    fmt_unload_all();
    const FormatModule* module = fmt_lookup(path.c_str());
    if (module == nullptr) {
        error_box(PICTURE_ERROR_NO_MODULE);
        return false;
    }
    std::memset(&info, 0, sizeof info);
    const uint16_t read = module->read_info(&info, path.c_str());
    if (read != PICTURE_OK) return fail(read);
    if (info.bits_per_pixel > 8) return refuse(message(msg_too_many_colours));
    // This does not go through refuse: the old clipboard is still there, so the Paste entry is
    // left as it is.
    if (!fits_screen(info)) {
        message_box(message(msg_clipboard_too_large));
        return false;
    }
    if (info.width == 0 || info.height == 0 || info.bits_per_pixel == 0) return fail(PICTURE_ERROR_BAD_DATA);

    // The old picture is given up only here, after the checks that need no more than the file's
    // information. A failure from here on leaves no clipboard.
    empty_clipboard();
    // The depth is 8 whatever the file's own, because the rows stored are indices into the working
    // palette.
    clipboard.picture = bitmap_create(info.width, info.height, 8, 0);
    if (clipboard.picture == nullptr) return fail(PICTURE_ERROR_MEMORY);
    ImportSink sink{};
    build_remap(info, sink.remap);
    sink.row = static_cast<uint8_t*>(dos_alloc(info.width));
    if (sink.row == nullptr) {
        empty_clipboard();
        return fail(PICTURE_ERROR_MEMORY);
    }
    busy_pointer();
    const uint16_t result =
        module->load(&info, path.c_str(), store_clipboard_row, &sink, PICTURE_OPTION_MORE_THAN_ONE_BIT);
    arrow_pointer();
    // Freed before the result is looked at, so that success and failure both release it.
    dos_free(sink.row);
    if (result != PICTURE_OK) {
        empty_clipboard();
        return fail(result);
    }
    // Pasting needs an open picture as well as a clipboard; without one the entry is not enabled
    // here.
    if (app_state.picture_open != 0) set_paste_entry(true);
    return true;
}

} // namespace

bool import_clipboard() {
    auto* info = static_cast<PictureInfo*>(dos_alloc(sizeof(PictureInfo)));
    if (info == nullptr) return false;
    char name[file_selector_name_size];
    bool imported = false;
    if (select_support_name("*.*", registered_format_name, name))
        imported = import_file(*info, support_path(name));
    dos_free(info);
    return imported;
}
