#include "ui/dialog_press.h"

#include "screen/events.h"
#include "ui/button.h"
#include "ui/dialog_keys.h"
#include "ui/hit_test.h"

DialogPress next_dialog_press(WindowRecord& window) {
    DialogPress press{};
    do {
        dialog_keys(window);
        press.buttons = get_event(press.at);
    } while (press.buttons == 0);
    press.bits = hit_test(press.at, window);
    press.button = (press.bits & kind_button) != 0 ? find_button(press.at, window) : nullptr;
    if (press.button != nullptr) press_button(press.button);
    return press;
}
