#include "platform/xms_driver.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/settings.h"
#include "platform/xms_block.h"
#include "platform/xms_ems_storage.h"

namespace {

constexpr uint16_t xms_version = 0x0300;
constexpr uint16_t xms_revision = 0x0001;
constexpr size_t handle_count = 128;
constexpr uint64_t largest_16_bit_kb = 0xFFFF;

struct Block {
    std::unique_ptr<XmsBlock> storage; // null: the handle is free
    uint32_t kilobytes = 0;
};

struct Driver {
    bool configured = false;
    uint64_t total_kb = 0;
    uint64_t used_kb = 0;
    std::array<Block, handle_count> blocks{};
};

Driver& driver() {
    static Driver instance;
    if (!instance.configured) {
        const uint64_t available_kb = storage_file_free_bytes() / 1024;
        instance.total_kb = std::min<uint64_t>(setting_number("XMS_KB", available_kb), UINT32_MAX);
        instance.configured = true;
    }
    return instance;
}

bool installed() { return driver().total_kb != 0; }

uint16_t low_word(uint32_t value) { return static_cast<uint16_t>(value & 0xFFFF); }
uint8_t function_of(const XmsRegisters& registers) { return static_cast<uint8_t>(registers.eax >> 8); }

void succeed(XmsRegisters& registers) { registers.eax = 1; }

void fail(XmsRegisters& registers, uint8_t error) {
    registers.eax = 0;
    registers.ebx = (registers.ebx & 0xFFFFFF00u) | error;
}

Block* block_of(uint16_t handle) {
    if (handle == 0 || handle > handle_count) return nullptr;
    Block& block = driver().blocks[handle - 1];
    return block.storage != nullptr ? &block : nullptr;
}

uint64_t free_kb() { return driver().total_kb - driver().used_kb; }

void report_free(XmsRegisters& registers, uint64_t limit) {
    const uint64_t available = std::min(free_kb(), limit);
    registers.eax = static_cast<uint32_t>(available);
    registers.edx = static_cast<uint32_t>(available);
    if (available == 0)
        fail(registers, xms_error_all_allocated);
    else
        registers.ebx &= 0xFFFFFF00u;
}

void allocate(XmsRegisters& registers, uint32_t kilobytes) {
    Driver& state = driver();
    if (kilobytes > free_kb()) return fail(registers, xms_error_all_allocated);
    const auto free_slot = std::find_if(state.blocks.begin(), state.blocks.end(),
                                        [](const Block& block) { return block.storage == nullptr; });
    if (free_slot == state.blocks.end()) return fail(registers, xms_error_no_handles);
    auto storage = std::make_unique<XmsBlock>(static_cast<uint64_t>(kilobytes) * 1024);
    if (!storage->valid()) return fail(registers, xms_error_all_allocated);
    *free_slot = Block{std::move(storage), kilobytes};
    state.used_kb += kilobytes;
    succeed(registers);
    registers.edx = static_cast<uint32_t>(free_slot - state.blocks.begin()) + 1;
}

void release(XmsRegisters& registers) {
    Block* block = block_of(low_word(registers.edx));
    if (block == nullptr) return fail(registers, xms_error_invalid_handle);
    driver().used_kb -= block->kilobytes;
    *block = Block{};
    succeed(registers);
}

// One end of a move, checked: a block range, or conventional memory.
struct MoveEnd {
    Block* block = nullptr;
    uint64_t offset = 0;
    void* address = nullptr;
};

uint8_t check_end(uint16_t handle, const XmsAddress& where, uint32_t length, bool is_source, MoveEnd* end) {
    if (handle == 0) {
        end->address = where.conventional;
        return end->address != nullptr
                   ? 0
                   : (is_source ? xms_error_invalid_source_offset : xms_error_invalid_destination_offset);
    }
    end->block = block_of(handle);
    if (end->block == nullptr)
        return is_source ? xms_error_invalid_source_handle : xms_error_invalid_destination_handle;
    end->offset = where.offset;
    const uint64_t size = end->block->storage->bytes();
    if (end->offset > size)
        return is_source ? xms_error_invalid_source_offset : xms_error_invalid_destination_offset;
    return length > size - end->offset ? xms_error_invalid_length : 0;
}

// In chunks through a buffer; a move within one block towards higher
// offsets runs from the end, so overlapping ranges copy correctly.
bool copy_between_blocks(const MoveEnd& source, const MoveEnd& destination, uint64_t length) {
    static std::array<char, 65536> buffer;
    const bool backwards = source.block == destination.block && source.offset < destination.offset;
    for (uint64_t done = 0; done < length;) {
        const uint64_t chunk = std::min<uint64_t>(buffer.size(), length - done);
        const uint64_t at = backwards ? length - done - chunk : done;
        if (!source.block->storage->read(source.offset + at, buffer.data(), chunk) ||
            !destination.block->storage->write(destination.offset + at, buffer.data(), chunk))
            return false;
        done += chunk;
    }
    return true;
}

bool transfer(const MoveEnd& source, const MoveEnd& destination, uint32_t length) {
    if (length == 0) return true;
    if (source.block == nullptr && destination.block == nullptr) {
        std::memmove(destination.address, source.address, length);
        return true;
    }
    if (source.block == nullptr)
        return destination.block->storage->write(destination.offset, source.address, length);
    if (destination.block == nullptr)
        return source.block->storage->read(source.offset, destination.address, length);
    return copy_between_blocks(source, destination, length);
}

void move(XmsRegisters& registers) {
    const XmsMoveRecord* record = registers.move;
    if (record == nullptr || record->length % 2 != 0) return fail(registers, xms_error_invalid_length);
    MoveEnd source;
    MoveEnd destination;
    uint8_t error = check_end(record->source_handle, record->source, record->length, true, &source);
    if (error == 0)
        error =
            check_end(record->destination_handle, record->destination, record->length, false, &destination);
    if (error != 0) return fail(registers, error);
    if (!transfer(source, destination, record->length)) return fail(registers, xms_error_parity);
    succeed(registers);
}

void report_version(XmsRegisters& registers) {
    registers.eax = xms_version;
    registers.ebx = xms_revision;
    registers.edx = 0;
}

} // namespace

XmsMultiplexResult xms_multiplex(uint16_t ax) {
    if (!installed()) return {ax, nullptr};
    if (ax == 0x4300) return {0x4380, nullptr};
    if (ax == 0x4310) return {ax, &xms_call};
    return {ax, nullptr};
}

void xms_call(XmsRegisters& registers) {
    if (!installed()) return fail(registers, xms_error_not_implemented);
    switch (function_of(registers)) {
    case 0x00:
        return report_version(registers);
    case 0x08:
        return report_free(registers, largest_16_bit_kb);
    case 0x09:
        return allocate(registers, low_word(registers.edx));
    case 0x0A:
        return release(registers);
    case 0x0B:
        return move(registers);
    case 0x88:
        report_free(registers, UINT32_MAX);
        registers.ecx =
            static_cast<uint32_t>(std::min<uint64_t>(0x100000 + driver().total_kb * 1024 - 1, UINT32_MAX));
        return;
    case 0x89:
        return allocate(registers, registers.edx);
    default:
        return fail(registers, xms_error_not_implemented);
    }
}

void xms_reset() { driver() = Driver{}; }
