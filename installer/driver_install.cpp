#include "installer/driver_install.h"

#include "platform/dos_memory.h"
#include "resources/resource_file.h"

namespace {

void remove_installed_driver(DosHandle resources, const DriverKind& kind) {
    ResourceEntry installed{};
    if (find_installed_entry(resources, kind, &installed)) res_delete(resources, installed);
}

} // namespace

DriverInstallResult install_driver(DosHandle resources, DosHandle library, const DriverKind& kind,
                                   const DriverListEntry& chosen) {
    if (chosen.id == driver_none_id) {
        remove_installed_driver(resources, kind);
        return DriverInstallResult::done;
    }
    ResourceEntry entry{};
    if (!res_find(library, kind.type, chosen.id, &entry)) return DriverInstallResult::not_found;
    void* data = dos_alloc(entry.length == 0 ? 1 : entry.length);
    if (data == nullptr) return DriverInstallResult::no_memory;
    if (!res_read(data, library, entry.length)) {
        dos_free(data);
        return DriverInstallResult::read_error;
    }
    remove_installed_driver(resources, kind);
    const bool appended = res_append(resources, kind.type, kind.installed_id, entry.length, data);
    dos_free(data);
    return appended ? DriverInstallResult::done : DriverInstallResult::write_error;
}

const char* driver_install_message(DriverInstallResult result) {
    switch (result) {
    case DriverInstallResult::not_found:
        return " Error finding new resource for %s";
    case DriverInstallResult::no_memory:
        return " Memory allocation error";
    case DriverInstallResult::read_error:
        return " Error getting new resource for %s";
    case DriverInstallResult::write_error:
        return " Error writing new resource to %s";
    case DriverInstallResult::done:
        break;
    }
    return "";
}
