#include "platform/dos_device.h"

#include <set>
#include <string>

#include "platform/dos_file.h"
#include "platform/dos_names.h"

namespace {

std::set<std::string>& devices() {
    static std::set<std::string> names;
    return names;
}

} // namespace

void dos_register_device(const char* name) { devices().insert(dos_upper(name)); }

void dos_unregister_device(const char* name) { devices().erase(dos_upper(name)); }

bool dos_names_device(const char* path) {
    const std::string text = path;
    const size_t cut = text.find_last_of("\\/:");
    return devices().count(dos_upper(cut == std::string::npos ? text : text.substr(cut + 1))) != 0;
}
