#include "app/signal_ending.h"

#include <cstdlib>
#include <set>

#include "abi/picture_info.h"
#include "app/main_loop.h"
#include "app/startup.h"
#include "commands/recovery_copy.h"
#include "paint/tool_state.h"
#include "platform/dos_path.h"
#include "platform/dos_resolve.h"
#include "platform/termination_signal.h"
#include "platform/text_screen.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

const StartupSteps* ending_steps = nullptr;
std::string untitled_folder;

// The host path the user knows, or the DOS path when there is none.
std::string shown_path(const std::string& dos_path) {
    std::string host;
    return dos_path_to_host(dos_path.c_str(), DosPathUse::existing, &host) ? host : dos_path;
}

// Painting not yet stored goes in too, unless a menu or dialog covers the
// canvas: then the picture as last stored is what there is.
void write_unsaved_changes() {
    if (app_state.picture_open == 0) return;
    if (open_window_count() == 0) settle_canvas();
    if (app_state.modified == 0) return;
    std::string dos_path;
    const uint16_t result = write_recovery_copy(untitled_folder, &dos_path);
    if (result == PICTURE_OK)
        host_report_line(("Kestrane 256: unsaved changes written to " + shown_path(dos_path)).c_str());
    else
        host_report_line(
            ("Kestrane 256: unsaved changes lost, " + dos_path + ": " + message(error_slot(result))).c_str());
}

[[noreturn]] void end_on_signal(int signal) {
    write_unsaved_changes();
    tear_down_run(*ending_steps);
    std::exit(128 + signal);
}

} // namespace

void prepare_signal_ending(const StartupSteps& steps, const std::string& start_folder) {
    ending_steps = &steps;
    untitled_folder = start_folder;
    set_termination_action(end_on_signal);
    install_termination_handlers();
}

void name_recovery_copies(const std::string& start_folder, const std::string& picture_path) {
    std::set<std::string> folders{start_folder};
    std::string picture_folder, name;
    dos_split_last(picture_path, &picture_folder, &name);
    if (!picture_folder.empty()) folders.insert(picture_folder);
    for (const std::string& folder : folders)
        for (const std::string& copy : recovery_copies_in(folder))
            host_report_line(("Kestrane 256: recovery copy of unsaved changes: " + shown_path(copy)).c_str());
}
