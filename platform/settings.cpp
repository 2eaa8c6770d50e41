#include "platform/settings.h"

#include <cstdlib>
#include <string>

namespace {

const char* raw_setting(const char* name) {
    const std::string variable = std::string("KSTV_") + name;
    const char* value = std::getenv(variable.c_str());
    return value != nullptr && *value != '\0' ? value : nullptr;
}

} // namespace

std::string setting_text(const char* name, const std::string& fallback) {
    const char* value = raw_setting(name);
    return value != nullptr ? std::string(value) : fallback;
}

uint64_t setting_number(const char* name, uint64_t fallback) {
    const char* value = raw_setting(name);
    if (value == nullptr) return fallback;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(value, &end, 10);
    if (end == value || *end != '\0' || *value == '-') return fallback;
    return number;
}
