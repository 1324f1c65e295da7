// What an exercise window may do to the menu beneath it, and no more: light an entry,
// release an entry. The menu attaches itself while it is open; once it is gone the
// exercise still records its result in the session but touches nothing else.
#pragma once

class QObject;
class QWidget;

class MenuLink
{
public:
    // A menu that goes away takes itself off the link.
    virtual ~MenuLink();
    // Makes the green (right) or red (wrong) light of exercise N visible.
    virtual void showLight(int n, bool right) = 0;
    // Enables the title and the check box of exercise N, then unticks the box.
    virtual void releaseMenuEntry(int n) = 0;

    // The menu registers itself here; `owner` is the menu window, watched for its deletion.
    static void attach(QObject *owner, MenuLink *link);
    // The open menu, or nullptr once it has closed.
    static MenuLink *current();
    // The open menu's window, or nullptr.
    static QWidget *window();
};
