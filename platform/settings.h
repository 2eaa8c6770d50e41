// Settings of the platform layer: environment variables named KSTV_*.
// They describe the machine (drives, memory, ports, drivers' options), so
// only the platform layer and the loadable parts read them.
#pragma once
#include <cstdint>
#include <string>

// The value of KSTV_<name>, or fallback when unset or empty.
std::string setting_text(const char* name, const std::string& fallback);
// A decimal value of KSTV_<name>; fallback when unset or not a number.
uint64_t setting_number(const char* name, uint64_t fallback);
