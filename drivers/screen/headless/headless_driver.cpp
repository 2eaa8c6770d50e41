// The headless screen driver: the framebuffer in memory, input from a
// script (KSTV_SCRIPT), a log of beeps, snapshots and palette loads
// (KSTV_LOG). When the script has run out for KSTV_POLL_LIMIT polls the
// process ends with status 3, so a program waiting forever fails its test.
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drivers/screen/common/driver_core.h"
#include "drivers/screen/headless/png_writer.h"
#include "drivers/screen/headless/script.h"

namespace {

constexpr uint64_t default_poll_limit = 1000000;
constexpr int exhausted_status = 3;
constexpr int script_error_status = 4;

struct Headless {
    Script script;
    size_t next = 0;    // next step
    int polls_left = 0; // of the frame being reported
    uint16_t buttons = 0;
    uint64_t polls_past_end = 0;
    uint64_t poll_limit = default_poll_limit;
    bool at_idle = false;    // the current step is an idle step, reached before this poll
    bool idle_armed = false; // the last poll asked for input
    FILE* log = nullptr;
};

Headless state;

const char* setting(const char* name) { return driver_core().host->setting(name); }

void log_line(const std::string& line) {
    if (state.log == nullptr) return;
    std::fputs((line + "\n").c_str(), state.log);
    std::fflush(state.log);
}

[[noreturn]] void end_process(int status, const std::string& reason) {
    log_line(reason);
    std::fflush(nullptr);
    std::_Exit(status);
}

bool read_text(const char* path, std::string* text) {
    FILE* in = std::fopen(path, "rb");
    if (in == nullptr) return false;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text->append(buffer, n);
    std::fclose(in);
    return true;
}

void write_palette(const std::string& path) {
    FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) return;
    const uint8_t* p = driver_core().fb.palette;
    for (int i = 0; i < 256; ++i) std::fprintf(out, "%u %u %u\n", p[i * 3], p[i * 3 + 1], p[i * 3 + 2]);
    std::fclose(out);
}

void act(const Step& step) {
    DriverCore& core = driver_core();
    switch (step.kind) {
    case StepKind::push_key:
        core.host->key_push(step.value);
        break;
    case StepKind::shift_flags:
        core.host->set_shift_flags(static_cast<uint8_t>(step.value));
        break;
    case StepKind::snap:
        png_write_indexed(step.path.c_str(), core.fb.pixels, core.fb.width, core.fb.height, core.fb.palette);
        log_line("snap " + step.path);
        break;
    case StepKind::palette:
        write_palette(step.path);
        break;
    case StepKind::signal:
        std::raise(step.value);
        break;
    case StepKind::wheel:
        if (KSTV_HOST_HAS(core.host, wheel_turned))
            core.host->wheel_turned(static_cast<int16_t>(step.x), static_cast<int16_t>(step.y));
        break;
    case StepKind::drop:
        if (KSTV_HOST_HAS(core.host, file_dropped)) core.host->file_dropped(step.path.c_str());
        break;
    case StepKind::frame:
    case StepKind::idle:
        break;
    }
}

// The idle step is passed at a request for input (a mouse poll, or the
// wait for a key) that follows another with nothing drawn and no poll of a
// working program (get_buttons) in between: the program has dealt with all
// that came before and waits. The core's `changed` marks drawing here, as
// this driver shows no frames.
bool settled(bool asking) {
    DriverCore& core = driver_core();
    const bool quiet = state.idle_armed && asking && !core.changed;
    state.idle_armed = asking;
    core.changed = false;
    return quiet;
}

// One poll (asking: the program waits for input, as poll_mouse and the key
// wait do, rather than polling from busy work, as get_buttons does): the
// actions up to the next frame happen, then that frame (or the rest of a
// wait) is reported; an idle step holds the present state until the program
// has settled, however long its work takes (the poll limit counts only
// after the script).
uint16_t poll(bool asking) {
    if (state.polls_left > 0) {
        --state.polls_left;
        return state.buttons;
    }
    const std::vector<Step>& steps = state.script.steps;
    for (;;) {
        while (state.next < steps.size() && steps[state.next].kind != StepKind::frame &&
               steps[state.next].kind != StepKind::idle)
            act(steps[state.next++]);
        if (state.next == steps.size() || steps[state.next].kind != StepKind::idle) break;
        if (!state.at_idle) state.idle_armed = false;
        state.at_idle = true;
        if (!settled(asking)) return state.buttons;
        state.at_idle = false;
        ++state.next;
    }
    if (state.next == steps.size()) {
        state.buttons = 0;
        if (++state.polls_past_end > state.poll_limit) end_process(exhausted_status, "script exhausted");
        return 0;
    }
    const Step& frame = steps[state.next++];
    if (frame.moves) pointer_move(driver_core().pointer, frame.x, frame.y);
    if (!frame.keeps_buttons) state.buttons = frame.value;
    state.polls_left = frame.polls - 1;
    return state.buttons;
}

// While the program waits for a key, the script goes on.
void key_pump() { poll(true); }

void tone(uint16_t, uint16_t) { log_line("beep"); }

void palette_loaded(uint16_t count) { log_line("set_palette " + std::to_string(count)); }

void set_title(const char* title) { log_line(std::string("title ") + title); }

bool start() {
    const KstvHostServices* host = driver_core().host;
    state = Headless{};
    const char* log_path = setting("LOG");
    if (log_path != nullptr) state.log = std::fopen(log_path, "w");
    const char* limit = setting("POLL_LIMIT");
    if (limit != nullptr) state.poll_limit = std::strtoull(limit, nullptr, 10);
    const char* script_path = setting("SCRIPT");
    std::string text, error;
    if (script_path != nullptr && !read_text(script_path, &text))
        end_process(script_error_status, std::string("cannot read script ") + script_path);
    if (!script_parse(text, &state.script, &error))
        end_process(script_error_status, "script error: " + error);
    host->set_key_pump(key_pump);
    if (KSTV_HOST_HAS(host, set_speaker)) host->set_speaker(tone);
    return true;
}

void stop() {
    const KstvHostServices* host = driver_core().host;
    host->set_key_pump(nullptr);
    if (KSTV_HOST_HAS(host, set_speaker)) host->set_speaker(nullptr);
    if (state.log != nullptr) std::fclose(state.log);
    state.log = nullptr;
}

} // namespace

extern "C" KSTV_PART_EXPORT const KstvPartExports* kstv_part_bind(const KstvHostServices* host, void* header,
                                                                  uint32_t header_size) {
    static const DriverHooks hooks = {start, stop, poll, palette_loaded, set_title};
    return driver_bind(host, header, header_size, hooks);
}
