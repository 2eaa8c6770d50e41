// Opens the SDL screen driver and polls the mouse as an idle main loop
// does, for the seconds given (default 10). Run under GNU time to see the
// CPU an idle program costs: bench/screen/idle_cpu.sh.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "abi/screen_driver.h"
#include "platform/part_digest.h"
#include "platform/part_loader.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sdl_idle DRIVER.so [SECONDS]\n");
        return 2;
    }
    // Text that is not a number gives 0, and the loop below then makes no poll at all.
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
    std::ifstream in(argv[1], std::ios::binary);
    // An object that cannot be opened leaves this vector empty, and the load is still tried with a
    // size of 0.
    const std::vector<char> object{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    KstvScreenTable table{};
    table.entry_count = KSTV_SCREEN_DRIVER_ENTRY_COUNT;
    table.screen_width = 640;
    table.screen_height = 480;
    // The entry count and screen size go into the table before this call, which takes the table
    // together with the object's bytes. part_load is then given the same table and the same bytes.
    part_digest_store(kstv_part_screen_driver, &table, sizeof table, object.data(),
                      static_cast<uint32_t>(object.size()));
    LoadedPart* part = part_load(object.data(), static_cast<uint32_t>(object.size()),
                                 kstv_part_screen_driver, KSTV_SCREEN_DRIVER_ENTRY_COUNT, &table,
                                 sizeof table);
    if (part == nullptr) return 1;
    // Each cast must match the signature of the entry named beside it, since the compiler cannot
    // check it.
    auto open = reinterpret_cast<KstvScreenOpen>(part_entry(part, kstv_screen_open));
    auto clear = reinterpret_cast<KstvScreenClear>(part_entry(part, kstv_screen_clear_screen));
    auto poll = reinterpret_cast<KstvScreenPollMouse>(part_entry(part, kstv_screen_poll_mouse));
    auto close = reinterpret_cast<KstvScreenClose>(part_entry(part, kstv_screen_close));
    if (open(0, 0, 632, 472) == 0) return 1;
    clear(7);
    int16_t xy[2];
    long polls = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The loop itself does not sleep, so any pause between polls comes from the driver's poll. The
    // count printed at the end shows how quickly it returned.
    while (std::chrono::steady_clock::now() < end) {
        poll(xy);
        ++polls;
    }
    // The driver is closed while its code is still loaded; none of the four pointers may be called
    // after part_unload.
    close();
    part_unload(part);
    std::printf("%ld polls in %d s\n", polls, seconds);
    return 0;
}
