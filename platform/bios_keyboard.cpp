#include "platform/bios_keyboard.h"

#include <array>
#include <cstddef>

#include "platform/bios_time.h"
#include "platform/termination_signal.h"

namespace {

// A ring like the BIOS's, a little larger so that scripted input and fast
// typists do not lose keys.
constexpr size_t buffer_capacity = 64;

struct Keyboard {
    std::array<uint16_t, buffer_capacity> keys{};
    size_t head = 0;
    size_t count = 0;
    uint8_t shift_flags = 0;
    void (*pump)() = nullptr;
};

Keyboard& keyboard() {
    static Keyboard instance;
    return instance;
}

} // namespace

bool bios_key_waiting() { return keyboard().count != 0; }

uint16_t bios_key_peek() {
    const Keyboard& kb = keyboard();
    return kb.count != 0 ? kb.keys[kb.head] : 0;
}

uint16_t bios_key_read() {
    Keyboard& kb = keyboard();
    while (kb.count == 0) {
        act_on_termination();
        if (kb.pump != nullptr)
            kb.pump();
        else
            host_delay_ms(1);
    }
    const uint16_t key = kb.keys[kb.head];
    kb.head = (kb.head + 1) % buffer_capacity;
    --kb.count;
    return key;
}

uint8_t bios_shift_flags() { return keyboard().shift_flags; }

bool bios_key_push(uint16_t key) {
    Keyboard& kb = keyboard();
    if (kb.count == buffer_capacity) return false;
    kb.keys[(kb.head + kb.count) % buffer_capacity] = key;
    ++kb.count;
    return true;
}

void bios_set_shift_flags(uint8_t flags) { keyboard().shift_flags = flags; }

void bios_key_clear() {
    keyboard().head = 0;
    keyboard().count = 0;
}

void bios_set_key_pump(void (*pump)()) { keyboard().pump = pump; }
