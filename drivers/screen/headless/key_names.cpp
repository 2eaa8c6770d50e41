#include <cstdlib>
#include <strings.h>

#include "drivers/screen/common/bios_keys.h"
#include "drivers/screen/headless/script.h"

namespace {

struct NamedKey {
    const char* name;
    uint16_t code;
};

const NamedKey named_keys[] = {
    {"Enter", bios_key::enter},
    {"Esc", bios_key::escape},
    {"Tab", bios_key::tab},
    {"Backspace", bios_key::backspace},
    {"Up", bios_key::up},
    {"Down", bios_key::down},
    {"Left", bios_key::left},
    {"Right", bios_key::right},
    {"Home", bios_key::home},
    {"End", bios_key::end},
    {"PgUp", bios_key::page_up},
    {"PgDn", bios_key::page_down},
    {"Ins", bios_key::insert},
    {"Del", bios_key::del},
    {"Ctrl+Left", bios_key::ctrl_left},
    {"Ctrl+Right", bios_key::ctrl_right},
    {"Ctrl+Up", bios_key::ctrl_up},
    {"Ctrl+Down", bios_key::ctrl_down},
    {"Ctrl+Home", bios_key::ctrl_home},
    {"Ctrl+End", bios_key::ctrl_end},
    {"Ctrl+PgUp", bios_key::ctrl_page_up},
    {"Ctrl+PgDn", bios_key::ctrl_page_down},
};

bool has_prefix(const std::string& word, const char* prefix, size_t length) {
    return word.size() == length + 1 && strncasecmp(word.c_str(), prefix, length) == 0;
}

bool number(const std::string& word, uint16_t* code) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(word.c_str(), &end, 0);
    if (word.empty() || *end != '\0' || value > 0xFFFF || word[0] == '-' || word[0] == '+') return false;
    *code = static_cast<uint16_t>(value);
    return true;
}

} // namespace

bool script_key_code(const std::string& word, uint16_t* code) {
    if (!word.empty() && word[0] >= '0' && word[0] <= '9') return number(word, code);
    for (const NamedKey& key : named_keys) {
        if (strcasecmp(word.c_str(), key.name) == 0) {
            *code = key.code;
            return true;
        }
    }
    const char last = word.empty() ? '\0' : word.back();
    uint16_t found = 0;
    if (has_prefix(word, "Alt+", 4)) found = bios_alt_key(last);
    if (has_prefix(word, "Ctrl+", 5)) found = bios_ctrl_key(last);
    if ((word.size() == 2 || word.size() == 3) && (word[0] == 'F' || word[0] == 'f')) {
        const int n = std::atoi(word.c_str() + 1);
        if (n >= 1 && n <= 10 && word[1] != '0')
            found = static_cast<uint16_t>(bios_key::f1 + (n - 1) * 0x100);
    }
    if (found == 0) return false;
    *code = found;
    return true;
}
