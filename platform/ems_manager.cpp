#include "platform/ems_manager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/dos_file.h"
#include "platform/ems_frame.h"
#include "platform/settings.h"
#include "platform/xms_ems_storage.h"

namespace {

constexpr uint16_t frame_segment = 0xE000;
constexpr uint16_t no_page = 0xFFFF;
// Handle 0 belongs to the operating system on the real machine.
constexpr size_t handle_count = 255;

struct Handle {
    int descriptor = -1; // -1: free
    uint16_t pages = 0;
};

// What one physical page of the frame shows.
struct Slot {
    uint16_t handle = 0;
    uint16_t page = no_page;
};

struct Manager {
    bool configured = false;
    uint16_t total_pages = 0;
    uint16_t used_pages = 0;
    std::unique_ptr<EmsFrame> frame;
    std::array<Handle, handle_count> handles{};
    std::array<Slot, ems_physical_pages> slots{};
};

Manager& manager() {
    static Manager instance;
    return instance;
}

bool enabled() { return manager().frame != nullptr; }

uint8_t function_of(const EmsRegisters& registers) { return static_cast<uint8_t>(registers.ax >> 8); }

void finish(EmsRegisters& registers, uint8_t status) {
    registers.ax = static_cast<uint16_t>((status << 8) | (registers.ax & 0x00FF));
}

Handle* handle_of(uint16_t number) {
    if (number == 0 || number > handle_count) return nullptr;
    Handle& handle = manager().handles[number - 1];
    return handle.descriptor >= 0 ? &handle : nullptr;
}

void clear_slot(uint16_t slot) {
    Manager& state = manager();
    state.frame->clear(slot);
    state.slots[slot] = Slot{};
}

void allocate(EmsRegisters& registers) {
    Manager& state = manager();
    const uint16_t pages = registers.bx;
    if (pages == 0) return finish(registers, ems_error_zero_pages);
    if (pages > state.total_pages) return finish(registers, ems_error_more_than_total);
    if (pages > state.total_pages - state.used_pages) return finish(registers, ems_error_more_than_free);
    const auto free_handle = std::find_if(state.handles.begin(), state.handles.end(),
                                          [](const Handle& handle) { return handle.descriptor < 0; });
    if (free_handle == state.handles.end()) return finish(registers, ems_error_no_handles);
    const int descriptor = storage_memory_create(static_cast<uint64_t>(pages) * ems_page_bytes);
    if (descriptor < 0) return finish(registers, ems_error_internal);
    *free_handle = Handle{descriptor, pages};
    state.used_pages = static_cast<uint16_t>(state.used_pages + pages);
    registers.dx = static_cast<uint16_t>(free_handle - state.handles.begin() + 1);
    finish(registers, 0);
}

void map_page(EmsRegisters& registers) {
    Manager& state = manager();
    const uint16_t slot = registers.ax & 0x00FF;
    const Handle* handle = handle_of(registers.dx);
    if (handle == nullptr) return finish(registers, ems_error_invalid_handle);
    if (slot >= ems_physical_pages) return finish(registers, ems_error_physical_page);
    if (registers.bx == no_page) {
        clear_slot(slot);
        return finish(registers, 0);
    }
    if (registers.bx >= handle->pages) return finish(registers, ems_error_logical_page);
    Slot& shown = state.slots[slot];
    if (shown.handle == registers.dx && shown.page == registers.bx) return finish(registers, 0);
    if (!state.frame->show(slot, handle->descriptor, static_cast<uint64_t>(registers.bx) * ems_page_bytes)) {
        state.slots[slot] = Slot{};
        return finish(registers, ems_error_internal);
    }
    shown = Slot{registers.dx, registers.bx};
    finish(registers, 0);
}

void release(EmsRegisters& registers) {
    Manager& state = manager();
    Handle* handle = handle_of(registers.dx);
    if (handle == nullptr) return finish(registers, ems_error_invalid_handle);
    for (uint16_t slot = 0; slot < ems_physical_pages; ++slot)
        if (state.slots[slot].handle == registers.dx) clear_slot(slot);
    storage_close(handle->descriptor);
    state.used_pages = static_cast<uint16_t>(state.used_pages - handle->pages);
    *handle = Handle{};
    finish(registers, 0);
}

} // namespace

void ems_install() {
    Manager& state = manager();
    if (state.configured) return;
    state.configured = true;
    const uint64_t by_memory = storage_memory_free_bytes() / ems_page_bytes;
    const uint64_t pages = std::min<uint64_t>(setting_number("EMS_PAGES", by_memory), 0xFFFF);
    if (pages == 0) return;
    auto frame = std::make_unique<EmsFrame>();
    if (frame->base() == nullptr) return;
    state.frame = std::move(frame);
    state.total_pages = static_cast<uint16_t>(pages);
    dos_register_device(ems_device_name);
}

void ems_call(EmsRegisters& registers) {
    if (!enabled()) return finish(registers, ems_error_internal);
    Manager& state = manager();
    switch (function_of(registers)) {
    case 0x40:
        return finish(registers, 0);
    case 0x41:
        registers.bx = frame_segment;
        return finish(registers, 0);
    case 0x42:
        registers.bx = static_cast<uint16_t>(state.total_pages - state.used_pages);
        registers.dx = state.total_pages;
        return finish(registers, 0);
    case 0x43:
        return allocate(registers);
    case 0x44:
        return map_page(registers);
    case 0x45:
        return release(registers);
    default:
        return finish(registers, ems_error_unknown_function);
    }
}

uint8_t* ems_frame_address(uint16_t segment) {
    return enabled() && segment == frame_segment ? manager().frame->base() : nullptr;
}

void ems_reset() {
    Manager& state = manager();
    for (Handle& handle : state.handles) storage_close(handle.descriptor);
    if (enabled()) dos_unregister_device(ems_device_name);
    state = Manager{};
}
