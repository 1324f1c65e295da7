// A key pressed twice, or held, must not act with its second press, or its autorepeat, on the
// window that its first press has just brought up: the menu's Alt+Q opens the report, whose own
// Alt+Q ends the program. The keyboard's counterpart of SecondClick.
#pragma once

namespace SecondPress {

// Starts watching the keyboard (once per program). From then on:
// - a key's autorepeat acts only in the window where the key went down;
// - when the keyboard goes to another window after a key press, with no click since, that
//   window takes no press of that same key for the double-click time.
// Modifier keys, and every other key, go on as ever.
void watch();

} // namespace SecondPress
