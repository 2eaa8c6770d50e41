#include "platform/unfinished_file.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace {

char path_buffer[PATH_MAX];
volatile std::sig_atomic_t path_valid = 0;

} // namespace

void unfinished_file_set(const char* host_path) {
    path_valid = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const size_t length = std::strlen(host_path);
    if (length >= sizeof path_buffer) return;
    std::memcpy(path_buffer, host_path, length + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    path_valid = 1;
}

void unfinished_file_clear() { path_valid = 0; }

const char* unfinished_file() { return path_valid != 0 ? path_buffer : nullptr; }
