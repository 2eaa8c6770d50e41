#include "platform/bios_time.h"

#include <chrono>
#include <ctime>
#include <thread>

uint32_t bios_ticks_since_midnight() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const uint32_t seconds = static_cast<uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    // The BIOS timer runs at 1193180 / 65536 ticks a second.
    return static_cast<uint32_t>(static_cast<uint64_t>(seconds) * 1193180 / 65536);
}

uint32_t host_milliseconds() {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void host_delay_ms(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
