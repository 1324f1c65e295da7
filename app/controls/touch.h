// A pupil at a touch screen or an interactive whiteboard. Qt hands a finger's touches to the
// controls as mouse events of the left button, so that most of the windows answer a finger as
// they answer the mouse; this watcher adds what a finger cannot do with them, and only for a
// finger (a mouse's events are left as they are):
// - A finger held still on a control for a moment acts as the right button where a press of
//   it acts (exercise 17's tags show their karyotype); elsewhere it shows the control's
//   tooltip until the finger is lifted. Either way the touch is spent: lifting the finger
//   then clicks nothing and drops nothing.
// - A tap anywhere in a check box's box ticks it as a click on its square does, and a tap on
//   an area given a control of its own (a menu entry's title) goes to that control.
// - A tap on the text of an editable list opens its drop-down.
// - A drop-down's list scrolls by swiping.
#pragma once

class QWidget;

namespace Touch {

// Starts watching the touches (once per program).
void watch();

// Whether the finger now on the screen has been held still long enough to act as held.
bool fingerHeld();

// A finger's tap on `area` goes to `control`, as a tap on its middle.
void tapGoesTo(QWidget *area, QWidget *control);

} // namespace Touch
