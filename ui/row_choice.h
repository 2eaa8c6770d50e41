// A row of controls of which exactly one is chosen at a time, such as the
// colour counts of New or the brushes of the brush editor.
#pragma once

// Moves the choice from row[chosen] to `pressed`, a control of the row:
// shows the press, then redraws the old one unmarked and the pressed one
// marked. mark(control, on) sets or clears a control's mark. Returns the
// pressed control's index.
template <typename Control, typename Press, typename Mark, typename Draw>
int choose_in_row(Control* row, int chosen, Control& pressed, Press press, Mark mark, Draw draw) {
    press(pressed);
    mark(row[chosen], false);
    draw(row[chosen]);
    mark(pressed, true);
    draw(pressed);
    return static_cast<int>(&pressed - row);
}
