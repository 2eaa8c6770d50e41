#include "resources/messages.h"

#include <cstring>

#include "resources/message_texts.h"

namespace {

char table[message_count][message_size];
bool loaded = false;

void ensure_loaded() {
    if (!loaded) reset_messages();
}

constexpr uint16_t first_file_error = 84; // codes 1 to 13
constexpr uint16_t last_plain_code = 13;
constexpr uint16_t first_extended_code = 0x4000;
constexpr uint16_t first_extended_slot = 97; // codes 0x4000 to 0x4002
constexpr uint16_t last_extended_code = 0x4002;

} // namespace

const char* message(uint16_t slot) {
    ensure_loaded();
    return slot < message_count ? table[slot] : "";
}

void reset_messages() {
    for (uint16_t slot = 0; slot < message_count; ++slot) {
        std::strncpy(table[slot], builtin_messages[slot], message_size - 1);
        table[slot][message_size - 1] = '\0';
    }
    loaded = true;
}

void apply_message_replacements(const StartupResources& found) {
    ensure_loaded();
    for (uint16_t slot = 0; slot < message_count; ++slot) {
        if (!found.message_found[slot]) continue;
        std::memcpy(table[slot], found.messages[slot], message_size);
        table[slot][message_size - 1] = '\0';
    }
}

uint16_t error_slot(uint16_t code) {
    if (code == 0) return msg_ok;
    if (code <= last_plain_code) return static_cast<uint16_t>(first_file_error + code - 1);
    if (code >= first_extended_code && code <= last_extended_code)
        return static_cast<uint16_t>(first_extended_slot + code - first_extended_code);
    return msg_unknown_error;
}
