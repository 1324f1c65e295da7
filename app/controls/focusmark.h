// Where the keyboard is, for a pupil who works without a mouse: while the keyboard is in use (a
// key was pressed since the last press of a mouse button or a finger), the control that has the
// focus is framed by a clear mark, two pixels of the design wide, a pixel off the control, in the
// colour that stands out from its window's background (white on a dark window, black on a light
// one), drawn on whole device pixels at every zoom. A press of the mouse takes it away, so that a
// pupil with a mouse sees the windows as they are designed.
//
// The mark is a widget of the window, without a name, in front of every control, through
// which the mouse reaches what lies beneath; it is made the first time the keyboard is used in
// that window. A control in a drop-down or the window itself with the focus has no mark.
#pragma once

class QWidget;

namespace FocusMark {

// Starts following the keyboard and the focus (once per program, with the appearance).
void watch();

// True when the last press was a key's (modifiers alone do not count), false after a press of a
// mouse button or a touch, and before any.
bool keyboardInUse();

// The mark of that window, when it has one and it shows; nullptr otherwise.
QWidget *shownMark(const QWidget *window);

// Keeps every mark off the windows for its lifetime: a window drawn for another use than the
// screen (a printed page) is drawn as designed.
class Away
{
public:
    Away();
    ~Away();
    Away(const Away &) = delete;
    Away &operator=(const Away &) = delete;
};

} // namespace FocusMark
