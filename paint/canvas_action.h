// Actions on the canvas as steps of the undo history. The canvas is read
// when an action begins and again when it ends; the rectangle in which the
// two differ becomes the step. An action that leaves a selection floating
// or text being typed goes on until the selection is dropped or the entry
// ends, so lifting, moving and dropping a selection is one step.
#pragma once
#include <cstdint>

// Marks the extent of one action: the outermost object of a nesting reads
// the canvas when it begins (unless an unfinished action has read it
// already) and records the step when it ends.
class CanvasAction {
public:
    // Edit-menu commands are steps of their own even while the selection
    // still floats afterwards.
    enum Extent : uint8_t { until_settled, this_command };

    explicit CanvasAction(Extent extent = until_settled);
    ~CanvasAction();
    CanvasAction(const CanvasAction&) = delete;
    CanvasAction& operator=(const CanvasAction&) = delete;

private:
    Extent extent_;
};

// Empties the history and forgets any unfinished action (a new picture,
// Close, the tear-down).
void reset_canvas_history();
