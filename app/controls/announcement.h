// Messages that a screen reader speaks when they appear, without the pupil moving to them:
// the verdict of an exercise, a refusal of the identification. Screen readers on the desktop
// (Orca) speak a notification as it is shown; a label that carries such messages reads as one,
// named by its text, and tells them each time its message changes.
#pragma once

class QLabel;
class QWidget;

// Makes the label read as a notification; call it before anything asks for its accessibility.
// Its message is read as its window first opens, after the window's name and before the control
// that has the focus.
void carryAnnouncements(QLabel *label);
// Has the screen readers speak the label's message now, as when it first appears.
void announce(QLabel *label);
