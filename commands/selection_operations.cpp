#include "commands/selection_operations.h"

#include "abi/picture_info.h"
#include "commands/interface_work_signs.h"
#include "commands/matrix_dialog.h"
#include "imageops/selection_scale.h"
#include "commands/selection_scale_dialog.h"
#include "resources/messages.h"
#include "ui/message_box.h"

namespace {

template <typename Subject>
Subject shown(Subject subject) {
    subject.signs = &interface_work_signs;
    return subject;
}

void show_status(ImageOpStatus status) {
    switch (status) {
    case ImageOpStatus::done:
        break;
    case ImageOpStatus::no_memory:
        error_box(error_no_memory);
        break;
    case ImageOpStatus::no_room:
        message_box(message(msg_area_too_large));
        break;
    case ImageOpStatus::bad_size:
        message_box(message(msg_bad_value));
        break;
    }
}

} // namespace

void invert_selection(const TransformSubject& subject) {
    show_status(invert_selection_image(shown(subject)));
}
void flip_selection_vertical(const TransformSubject& subject) {
    show_status(flip_selection_image_vertical(shown(subject)));
}
void flip_selection_horizontal(const TransformSubject& subject) {
    show_status(flip_selection_image_horizontal(shown(subject)));
}
void rotate_selection_90(const TransformSubject& subject) {
    show_status(rotate_selection_image_90(shown(subject)));
}
void rotate_selection_180(const TransformSubject& subject) {
    show_status(rotate_selection_image_180(shown(subject)));
}
void rotate_selection_270(const TransformSubject& subject) {
    show_status(rotate_selection_image_270(shown(subject)));
}

void scale_selection(const TransformSubject& subject) {
    if (*subject.image == nullptr) return;
    double horizontal = 1.0, vertical = 1.0;
    if (!ask_scale_factors(horizontal, vertical)) return;
    show_status(scale_selection_image(shown(subject), horizontal, vertical));
}

void smudge_selection(const FilterSubject& subject) { show_status(smudge_selection_image(shown(subject))); }
void sharpen_selection(const FilterSubject& subject) { show_status(sharpen_selection_image(shown(subject))); }
void soften_selection(const FilterSubject& subject) { show_status(soften_selection_image(shown(subject))); }

void matrix_selection(const FilterSubject& subject) {
    if (*subject.image == nullptr) return;
    const uint16_t n = ask_matrix_size();
    if (n == 0) return;
    show_status(matrix_selection_image(shown(subject), n));
}
