#include "files/picture_progress.h"

void progress_begin(const PictureProgress* progress, const char* path) {
    if (progress == nullptr || progress->open == nullptr) return;
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p == '\\' || *p == ':') name = p + 1;
    progress->open(progress->context, name);
}

bool progress_step(const PictureProgress* progress, uint32_t done, uint32_t total) {
    return progress == nullptr || progress->step == nullptr || progress->step(progress->context, done, total);
}

void progress_end(const PictureProgress* progress) {
    if (progress != nullptr && progress->close != nullptr) progress->close(progress->context);
}
