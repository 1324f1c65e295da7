# control.py focus NAME | kind NAME | index NAME TEXT | do NAME ACTION: on helixor3's active
# window, through AT-SPI as a screen reader sees it, the showing control named NAME:
#   focus   gives it the keyboard focus (where Tab would bring the pupil);
#   kind    prints "edit" for a list that takes a typed text, "pick" for a pick-only list,
#           "other" for anything else;
#   index   prints the place (from 0) of the item TEXT in the list's drop-down;
#   do      runs its action ACTION (of the controls of that name, the one that offers it: a
#           caption may bear the name of the picture it is written under).
# Ends with 1 when there is no such control (or no such item).
import sys

import pyatspi

desktop = pyatspi.Registry.getDesktop(0)
apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
app = next(a for a in apps if a is not None and 'helixor' in (a.name or '').lower())
app.clearCache()


def nodes(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


windows = [app.getChildAtIndex(j) for j in range(app.childCount)]
active = next((w for w in windows if w.getState().contains(pyatspi.STATE_ACTIVE)), windows[0])
command, name = sys.argv[1], sys.argv[2]


def actions(acc):
    try:
        a = acc.queryAction()
    except NotImplementedError:
        return None, []
    return a, [a.getName(i) for i in range(a.nActions)]


named = [x for x in nodes(active) if x.name == name and x.getState().contains(pyatspi.STATE_SHOWING)]
if command == 'do':
    named = [x for x in named if sys.argv[3] in actions(x)[1]]
found = named[0] if named else None
if found is None:
    print(f'no showing control named {name!r} in the active window', file=sys.stderr)
    sys.exit(1)
if command == 'do':
    a, names = actions(found)
    a.doAction(names.index(sys.argv[3]))
elif command == 'focus':
    found.queryComponent().grabFocus()
elif command == 'kind':
    if found.getRole() != pyatspi.ROLE_COMBO_BOX:
        print('other')
    else:
        print('edit' if found.getState().contains(pyatspi.STATE_EDITABLE) else 'pick')
elif command == 'index':
    dropdown = found.getChildAtIndex(0)
    items = [dropdown.getChildAtIndex(i).name for i in range(dropdown.childCount)]
    if sys.argv[3] not in items:
        print(f'{name!r} has no item {sys.argv[3]!r}: {items}', file=sys.stderr)
        sys.exit(1)
    print(items.index(sys.argv[3]))
