// How an image operation shows that it is working. The operations draw
// nothing themselves: the commands hand them these steps of the interface,
// and the tests and tools steps that show nothing.
#pragma once
#include <cstdint>

struct WorkSigns {
    void (*busy)(); // before the rows are changed: the busy pointer
    void (*idle)(); // after the last row: the arrow again
    // A progress box with the caption of the message slot; null when none
    // could be opened, which show_progress and close_progress accept.
    void* (*open_progress)(uint16_t caption_slot);
    void (*show_progress)(void* box, uint32_t done, uint32_t total);
    void (*close_progress)(void* box);
};

// What an operation answers. It has changed nothing unless done.
enum class ImageOpStatus : uint8_t {
    done,
    no_memory, // "Error allocating memory"
    no_room,   // the new image cannot lie inside the canvas window: "Area too large"
    bad_size,  // the new image comes to 0 pixels: "Bad value"
};
