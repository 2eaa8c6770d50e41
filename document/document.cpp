#include "document/document.h"

#include "imagemem/bitmap.h"

AppState app_state = {0xFF, 0, 0, 0, 0, no_tool, 0};
Bitmap* picture = nullptr;
UndoHistory undo_history = {};
uint8_t current_palette[768] = {};
char picture_name[picture_name_size] = "";
CanvasPlace canvas_place = {};

void reset_document() {
    clear_undo_history(); // its steps are of the picture released here
    picture = bitmap_release(picture);
    app_state = {0xFF, 0, 0, 0, 0, no_tool, 0};
    picture_name[0] = '\0';
    canvas_place = {};
}
