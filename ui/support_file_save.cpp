#include "ui/support_file_save.h"

#include <cstring>

#include "platform/dos_file.h"
#include "ui/message_box.h"
#include "resources/messages.h"

namespace {

constexpr uint16_t msg_overwrite = 41;

} // namespace

bool support_file_name(const char* chosen, const char* extension, char* out, size_t size) {
    std::string name = chosen;
    const size_t dot = name.rfind('.');
    const size_t separator = name.find_last_of("\\:");
    if (dot != std::string::npos && (separator == std::string::npos || dot > separator)) name.erase(dot);
    name += '.';
    name += extension;
    if (name.size() + 1 > size) return false;
    std::memcpy(out, name.c_str(), name.size() + 1);
    return true;
}

SupportSave save_support_file(const SupportFolder& folder, const std::string& extension,
                              SupportFileSelector select, SupportFileWriter write, const void* data) {
    char chosen[support_path_size];
    if (!choose_support_file(folder, extension, select, chosen, sizeof chosen))
        return SupportSave::not_written;
    char path[support_path_size];
    const bool named = support_file_name(chosen, extension.c_str(), path, sizeof path);
    if (named && dos_file_exists(path) && confirm_box(message(msg_overwrite), path) == 0)
        return SupportSave::not_written;
    if (named && write(path, data)) return SupportSave::written;
    error_box(error_writing_file);
    return SupportSave::failed;
}
