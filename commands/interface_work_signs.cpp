/*
 * Fills the table of callbacks through which image operations show the pointer and progress box,
 * without their code naming the interface.
 */
#include "commands/interface_work_signs.h"

#include "resources/messages.h"
#include "screen/pointer_shapes.h"
#include "ui/progress.h"

namespace {

// The handle travels as a plain void pointer; the other two functions cast it back to
// ProgressHandle.
void* open_progress_box(uint16_t caption_slot) { return progress_open(message(caption_slot), false); }
void show_progress_box(void* box, uint32_t done, uint32_t total) {
    progress_update(static_cast<ProgressHandle>(box), done, total);
}
void close_progress_box(void* box) { progress_close(static_cast<ProgressHandle>(box)); }

} // namespace

const WorkSigns interface_work_signs = {busy_pointer, arrow_pointer, open_progress_box, show_progress_box,
                                        close_progress_box};
