// How a long load or save reports its progress and learns of a cancel
// (the progress box and Esc of the program; nothing in the converter).
#pragma once
#include <cstdint>

struct PictureProgress {
    // Before the first row, with the file's name and extension.
    void (*open)(void* context, const char* title);
    // After each row: rows done so far and the total. False cancels.
    bool (*step)(void* context, uint32_t done, uint32_t total);
    // After the last row or a failure.
    void (*close)(void* context);
    void* context;
};

// Each call does nothing for a null progress or member.
void progress_begin(const PictureProgress* progress, const char* path);
bool progress_step(const PictureProgress* progress, uint32_t done, uint32_t total);
void progress_end(const PictureProgress* progress);
