// A double click whose first click closes a window must not act, with its second click, on
// the window that the closing reveals: over exercises 7 to 10 the menu's ladybird lies under
// Abandon, and Continuer lies over the menu's own controls too.
#pragma once

namespace SecondClick {

// Starts watching the mouse (once per program).
void watch();

// A window is closing. When a left click has just ended, the next press near it within the
// double-click time, and that press's release, go to no window.
void windowClosing();

} // namespace SecondClick
