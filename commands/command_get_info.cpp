/*
 * Lets the user pick a picture file and shows what its format module and its directory entry say
 * about it. get_file_info drives the whole sequence: start_path seeds the selector, the chosen
 * folder is stored back through file_command_hooks, and the file's name selects the module. The
 * window opens before the file is read, so that a failed read can be reported inside it. describe
 * turns the results into InfoLines, which InfoWindow draws and keeps up until "Ok".
 */
#include "commands/command_get_info.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "commands/command_state.h"
#include "files/file_time_text.h"
#include "files/format_table.h"
#include "files/message_fill.h"
#include "platform/dos_search.h"
#include "resources/config_block.h"
#include "screen/coordinate.h"
#include "ui/button.h"
#include "ui/dialog_press.h"
#include "ui/drawing.h"
#include "ui/file_selector.h"
#include "ui/file_selector_path.h"
#include "ui/hit_test.h"
#include "ui/label.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

constexpr int16_t selector_corner = 48;
constexpr Rect frame = {48, 48, 340, 188};
constexpr size_t drive_root_length = 3; // "C:\"
constexpr uint16_t msg_file = 22, msg_title = 29, msg_infinite = 30, msg_error_reading = 31;
constexpr int line_count = 7; // slots msg_file to msg_file + 6
constexpr int16_t line_spacing = 10;
constexpr uint16_t true_colour_depth = 24;
constexpr int line_size = 2 * message_size + file_selector_path_size;

std::string number_text(unsigned long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%lu", value);
    return text;
}

// "Infinite" for true colour, else 2 to the depth.
std::string colours_text(uint16_t depth) {
    // The second test keeps large depths away from the shift, which is undefined once the depth
    // reaches the width of unsigned long. A depth of 8 gives 1 << 8 = 256.
    if (depth == true_colour_depth || depth >= 32) return message(msg_infinite);
    return number_text(1ul << depth);
}

// What the window shows: one text per line, filled from the message slots.
struct InfoLines {
    char text[line_count][line_size]{};
    int count = 0;

    // Callers pass at most two values and add at most line_count lines, which is all that texts
    // and text have room for. The c_str pointers stay valid because the caller's strings live
    // until the call ends.
    void add(uint16_t slot, std::initializer_list<std::string> values) {
        const char* texts[2] = {};
        int n = 0;
        for (const std::string& v : values) texts[n++] = v.c_str();
        fill_message(text[count++], line_size, message(slot), texts, n);
    }
};

// The seven lines of a file the module could read; false when the file's
// directory entry cannot be found.
bool describe(const char* path, const char* name, const PictureInfo& info, InfoLines& lines) {
    DosFindData entry{};
    // The search comes first, so a missing entry leaves the lines empty. The entry supplies the
    // file size, date and time; the module supplied the rest in info.
    if (!dos_find_first(path, 0, &entry)) return false;
    dos_find_close(&entry);
    lines.add(msg_file, {name});
    lines.add(msg_file + 1, {number_text(entry.size)});
    lines.add(msg_file + 2, {number_text(info.size)});
    lines.add(msg_file + 3, {number_text(info.width), number_text(info.height)});
    lines.add(msg_file + 4, {colours_text(info.bits_per_pixel)});
    lines.add(msg_file + 5, {format_date(entry.date)});
    lines.add(msg_file + 6, {format_time(entry.time)});
    return true;
}

struct InfoWindow {
    WindowRecord window{};
    Label title{};
    Label labels[line_count]{};
    Button ok{};

    void show(const InfoLines& lines) {
        add_label(window, title, at(frame.left, 8), at(frame.top, 10), message(msg_title), control_enabled);
        sunken_panel(at(frame.left, 8), at(frame.top, 28), at(frame.right, -8),
                     at(frame.top, 34 + line_spacing * line_count));
        // Runs to count rather than line_count, because an error fills one line only. Seven lines
        // take offsets 34 to 34 + 10 * 6 = 94, within the panel that ends at 34 + 10 * 7 = 104.
        for (int i = 0; i < lines.count; ++i)
            add_label(window, labels[i], at(frame.left, 16), at(frame.top, 34 + line_spacing * i),
                      lines.text[i], control_enabled);
        add_button_row(window, frame, {{ok, msg_ok}});
    }

    void wait_for_ok() {
        while (next_dialog_press(window).button != &ok) beep();
    }
};

// The selector's starting path: the support folder and "*.*", or the
// folder's drive root when that does not fit.
void start_path(char* path) {
    const std::string folder = file_command_hooks.support_dir;
    std::string start = folder + "*.*";
    // A length equal to the buffer size is already too long, as the copy below adds the NUL.
    if (start.size() >= file_selector_path_size) start = folder.substr(0, drive_root_length) + "*.*";
    std::memcpy(path, start.c_str(), start.size() + 1);
}

} // namespace

void get_file_info() {
    char path[file_selector_path_size];
    char name[file_selector_name_size];
    start_path(path);
    if (file_select(path, name, selector_corner, selector_corner, config_block.drive_map,
                    registered_format_name) == 0)
        return;
    // The selector's folder is shorter than the support folder's buffer.
    const size_t folder = selector_folder_length(path);
    // Stored before the module lookup, so the folder is kept even when the file is then refused.
    std::memcpy(file_command_hooks.support_dir, path, folder);
    file_command_hooks.support_dir[folder] = '\0';
    const std::string file = std::string(path, folder) + name;
    FormatModule* module = fmt_lookup(file.c_str());
    if (module == nullptr) {
        beep();
        return;
    }
    InfoWindow shown;
    if (!open_window(shown.window, frame, window_light_grey)) {
        beep();
        return;
    }
    PictureInfo info{};
    InfoLines lines;
    // The order matters: describe prints the fields that read_info has filled in.
    const bool read =
        module->read_info(&info, file.c_str()) == PICTURE_OK && describe(file.c_str(), name, info, lines);
    if (!read) {
        lines = InfoLines{};
        lines.add(msg_error_reading, {name});
    }
    shown.show(lines);
    if (!read) beep();
    shown.wait_for_ok();
    close_window(shown.window);
}
