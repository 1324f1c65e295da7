// While the pupil reads the menu, the exercises he has not opened yet are built unseen and
// painted once, then thrown away: what their windows draw stays drawn, so that each opens the
// first time as fast as the next times.
#pragma once

class DesignWindow;
class ExerciseWindow;

// Prepares every exercise not ready yet at the zoom it would open at from `menu` (that of the
// menu's screen), in their order, in steps run while the menu waits for the pupil and no
// exercise covers it; again whenever the menu changes zoom. The work stops with the menu.
void prepareExercises(DesignWindow *menu);

// Whether every exercise is ready at the zoom it would open at now.
bool exercisesPrepared();
// Makes exercise N ready at once, unless an exercise is open or it is ready already; its
// costly images are still being made when this returns.
void prepareExercise(int n);

// Exercise N's window, built for the screen of the menu it is ticked on, where it was made
// ready (not for the last active window's, which may be another), or nullptr.
ExerciseWindow *createExerciseWindow(int n);

// For an exercise's window about to be shown: unless it was made ready at its zoom with its
// costly images made, or shown at that zoom before, what its first paint would make is made
// now, before the window is on the screen, so that the paint that follows is short and its
// first frame holds all of it.
void makeReadyToShow(ExerciseWindow *window);
