// While the pupil reads the menu, the exercises he has not opened yet are built unseen and
// painted once, then thrown away: what their windows draw stays drawn, so that each opens the
// first time as fast as the next times.
#pragma once

class QWidget;

// Prepares every exercise not prepared yet, in their order (the menu waits on the first one to
// do), in steps run while `menu` waits for the pupil and no exercise covers it. The work stops
// with the menu.
void prepareExercises(QWidget *menu);

// Whether every exercise is ready.
bool exercisesPrepared();
// Makes exercise N ready at once, unless an exercise is open or it is ready already; its
// costly images are still being made when this returns.
void prepareExercise(int n);
