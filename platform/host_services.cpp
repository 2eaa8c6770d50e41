#include <string>

#include "abi/part.h"
#include "platform/bios_keyboard.h"
#include "platform/bios_printer.h"
#include "platform/bios_time.h"
#include "platform/desktop_input.h"
#include "platform/dos_file.h"
#include "platform/dos_memory.h"
#include "platform/part_loader.h"
#include "platform/settings.h"
#include "platform/speaker.h"

namespace {

int push_key(uint16_t key) { return bios_key_push(key) ? 1 : 0; }

const char* read_setting(const char* name) {
    static std::string value;
    value = setting_text(name, "");
    return value.empty() ? nullptr : value.c_str();
}

uint16_t create_file(const char* path) { return dos_create(path, 0); }

uint16_t open_file(const char* path, uint8_t access) {
    return access <= dos_read_write ? dos_open(path, static_cast<DosAccess>(access)) : 0;
}

int close_file(uint16_t handle) { return dos_close(handle) ? 1 : 0; }

int read_file(uint16_t handle, void* buffer, uint16_t count, uint16_t* done) {
    return dos_read(handle, buffer, count, done) ? 1 : 0;
}

int write_file(uint16_t handle, const void* buffer, uint16_t count, uint16_t* done) {
    return dos_write(handle, buffer, count, done) ? 1 : 0;
}

int seek_file(uint16_t handle, int32_t distance, uint8_t origin, uint32_t* position) {
    if (origin > dos_seek_end) return 0;
    return dos_seek(handle, distance, static_cast<DosSeekOrigin>(origin), position) ? 1 : 0;
}

void* allocate(uint32_t bytes) { return dos_alloc(bytes); }

uint8_t host_printer_write_block(uint8_t port, const void* data, uint16_t count) {
    return bios_printer_write_block(port, static_cast<const uint8_t*>(data), count);
}
int key_waiting() { return bios_key_waiting() ? 1 : 0; }

} // namespace

const KstvHostServices* host_services() {
    static const KstvHostServices services = {
        KSTV_PART_ABI_VERSION,
        sizeof(KstvHostServices),
        push_key,
        bios_set_shift_flags,
        bios_shift_flags,
        bios_set_key_pump,
        host_milliseconds,
        host_delay_ms,
        read_setting,
        create_file,
        open_file,
        close_file,
        read_file,
        write_file,
        seek_file,
        allocate,
        dos_free,
        speaker_set_device,
        bios_printer_status,
        bios_printer_write,
        host_printer_write_block,
        key_waiting,
        wheel_turned,
        file_dropped,
    };
    return &services;
}
