#include "paint/tool_state.h"

#include "imagemem/bitmap.h"
#include "screen/screen_driver.h"

DrawingColours drawing_colours = {0, 0};

void reset_app_state() {
    reset_document();
    drawing_colours = {0, 0};
}

void show_canvas() {
    if (picture == nullptr) return;
    const Rect& w = canvas_place.window;
    screen_driver.show_view(w.left, w.top, w.right, w.bottom, picture, canvas_place.v, canvas_place.h,
                            &memory_back_end);
}

void store_canvas() {
    if (picture != nullptr) {
        const Rect& w = canvas_place.window;
        screen_driver.store_view(w.left, w.top, w.right, w.bottom, picture, canvas_place.v, canvas_place.h,
                                 &memory_back_end);
    }
    app_state.canvas_newer = 0;
}

void commit_canvas() {
    if (app_state.canvas_newer != 0) store_canvas();
}
