// A key pressed twice, or held, must not act with its second press, or its autorepeat, on the
// window that its first press has just opened: the menu's Alt+Q opens the report, whose own
// Alt+Q ends the program. The keyboard's counterpart of SecondClick.
#pragma once

namespace SecondPress {

// Starts watching the keyboard (once per program). From then on:
// - a key's autorepeat, and its release, act only on the window where the key went down;
// - a window that a key press has just brought up takes no press of that same key within the
//   double-click time of its coming up.
// Modifier keys, and every other key, go on as ever.
void watch();

} // namespace SecondPress
