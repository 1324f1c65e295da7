# atspi.py ATSPIWINDOW: reads the program's windows through AT-SPI as a screen reader does, with
# the states and events it keeps, and acts on them by their actions only:
#  - every list keeps its name once it holds a value;
#  - every push button offers an action, and a picture button pressed so emits what a left click
#    emits, the press and then the click;
#  - after Validation, the controls shown are reported showing and visible, with the events sent,
#    to a client that had read them while hidden; the ones hidden are no longer showing;
#  - each drag source offers "take" and each target "drop", and taking then dropping is a drop,
#    the source then the target told to the client as the focus a reader speaks;
#  - an exercise that opens hands the focus, as told to the client, to its start message, then
#    back to its first control once the client has read the message;
#  - an arrow key that moves a closed pick-only list's value puts the focus, as told to the
#    client, on the item it moved to (a screen reader speaks that item);
#  - while the menu waits, the exercises made ready unseen tell the client of nothing.
# atspi.py ATSPIWINDOW places, on a 1920 x 1080 display, at 96 dpi and then with the desktop at
# 150 % (Xft.dpi 144): the centre of each control's extents, in the screen's coordinates, lies in
# the box where the control is drawn, and a left click there reaches the control and acts, as
# for a screen reader that clicks a control from its review, or a magnifier that follows the focus.
# Run by run.sh inside a private display and buses.
import shutil
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

window_program = sys.argv[1]
part = sys.argv[2] if len(sys.argv) > 2 else "reading"
faults = []
events = []


def check(ok, what):
    if not ok:
        faults.append(what)
        print("FAIL:", what, flush=True)


def on_event(event):
    try:
        events.append((event.type, event.detail1, event.source.name))
        if event.type == "object:state-changed:focused" and event.detail1 \
                and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            event.source.getRelationSet()  # as a screen reader does when it reads the message
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing", "object:state-changed:visible",
                                       "object:state-changed:focused", "object:children-changed")


def pump(seconds):
    """Runs the client's event loop, as a screen reader's runs, so that events reach its cache."""
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()


def in_loop(read):
    """What `read` finds when run inside the event loop, where the client trusts what it has cached."""
    result = []

    def go():
        try:
            result.append(read())
        finally:
            pyatspi.Registry.stop()
        return False

    GLib.idle_add(go)
    pyatspi.Registry.start()
    return result[0]


def nodes(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def states(acc):
    return acc.getState()


def actions(acc):
    try:
        a = acc.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def run_action(acc, name):
    a = acc.queryAction()
    a.doAction([a.getName(i) for i in range(a.nActions)].index(name))


class Window:
    def __init__(self, name):
        self.name = name
        self.proc = subprocess.Popen([window_program, name], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.said = []
        threading.Thread(target=self._read, daemon=True).start()
        self.wait_for("ready", 20)
        self.root = None
        for _ in range(50):
            desktop = pyatspi.Registry.getDesktop(0)
            apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
            apps = [a for a in apps if a is not None and a.name == "atspiwindow" and a.childCount > 0]
            if apps:
                self.root = apps[-1].getChildAtIndex(0)
                break
            pump(0.1)
        check(self.root is not None, f"{name}: no window on the accessibility bus")
        pump(0.5)

    def _read(self):
        for line in self.proc.stdout:
            self.said.append(line.strip())

    def wait_for(self, line, seconds=5):
        end = time.time() + seconds
        while time.time() < end:
            if any(s.startswith(line) for s in self.said):
                return True
            pump(0.1)
        return False

    def wait_for_state(self, acc, state, seconds=5, present=True, cached=True):
        """With cached=False the program is asked, as a reader asks of a state it is told no change
        of (Qt 6.4 tells none of a button held down or a list's drop-down opened)."""
        end = time.time() + seconds
        while time.time() < end:
            if (in_loop(lambda: states(acc).contains(state)) if cached else states(acc).contains(state)) == present:
                return True
            pump(0.1)
        return False

    def tell(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()

    def all(self, role=None):
        return [n for n in nodes(self.root) if role is None or n.getRole() == role]

    def named(self, name):
        found = [n for n in nodes(self.root) if n.name == name]
        check(found, f"{self.name}: no control named {name!r}")
        return found[0] if found else None

    def close(self):
        self.proc.kill()
        self.proc.wait()
        pump(0.3)


def lists_keep_their_names(n):
    w = Window(f"Exercice{n}")
    lists = w.all(pyatspi.ROLE_COMBO_BOX)
    before = [l.name for l in lists]
    for l, name in zip(lists, before):
        check(name, f"Exercice{n}: a list without a name")
    w.tell("fill")
    w.wait_for("filled")
    pump(0.5)
    for l, name in zip(lists, before):
        check(l.name == name, f"Exercice{n}: the list {name!r} is now named {l.name!r} once filled")
    for b in w.all(pyatspi.ROLE_PUSH_BUTTON):
        if states(b).contains(pyatspi.STATE_SHOWING):
            check(actions(b), f"Exercice{n}: the button {b.name!r} offers no action")
    w.close()


def validation_shows_its_verdict():
    w = Window("Exercice2")
    shown = ["Correction", "Continuer", "Réponse fausse"]
    hidden = ["Validation", "Abandonner l'exercice"]
    # Read while hidden, as a screen reader reads the whole window when it opens.
    for name in shown:
        acc = w.named(name)
        check(acc and not in_loop(lambda: states(acc).contains(pyatspi.STATE_SHOWING)),
              f"{name!r} showing before Validation")
    validation = w.named("Validation")
    check("Press" in actions(validation), "Validation offers no Press")
    del events[:]
    run_action(validation, "Press")
    check(w.wait_for("clicked imgValidation"), "Validation's Press did not click it")
    check(w.said.index("pressed imgValidation 1") < w.said.index("clicked imgValidation"),
          "Validation's Press is not a press then a click")
    pump(1)
    for name in shown:
        acc = in_loop(lambda: w.named(name))
        if acc:
            s = in_loop(lambda: states(acc))
            check(s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE),
                  f"{name!r} not showing and visible after Validation")
        check(("object:state-changed:showing", 1, name) in events, f"no showing event for {name!r}")
    for name in hidden:
        for acc in in_loop(lambda: [n for n in nodes(w.root) if n.name == name]):
            check(not in_loop(lambda: states(acc).contains(pyatspi.STATE_SHOWING)),
                  f"{name!r} still showing after Validation")
    w.close()


def pictures_pressed(name, buttons, expected):
    w = Window(name)
    for button in buttons:
        acc = w.named(button)
        if acc:
            check("Press" in actions(acc), f"{name}: {button!r} offers no Press")
            run_action(acc, "Press")
    pump(1)
    for line in expected:
        check(line in w.said, f"{name}: pressing did not emit {line!r} (emitted {w.said})")
    w.close()


def drops(n):
    w = Window(f"Exercice{n}")
    sources = [a for a in w.all() if "take" in actions(a)]
    targets = [a for a in w.all() if "drop" in actions(a)]
    check(sources and targets, f"Exercice{n}: no source or target to act on")
    for a in sources + targets:
        check(a.getRole() == pyatspi.ROLE_PUSH_BUTTON, f"Exercice{n}: {a.name!r} reads as {a.getRoleName()}")
    if sources and targets:
        source, target = sources[0].name, targets[-1].name
        del events[:]
        run_action(sources[0], "take")
        pump(0.3)
        # What was taken is told, as the focus a reader speaks; then the target as it now is.
        check(("object:state-changed:focused", 1, source) in events,
              f"Exercice{n}: taking {source!r} told the reader nothing")
        del events[:]
        run_action(targets[-1], "drop")
        check(w.wait_for("dropped"), f"Exercice{n}: taking then dropping delivered no drop")
        pump(0.3)
        # (a target's name may tell what it now holds, as exercise 19's persons do)
        check(any(e[0] == "object:state-changed:focused" and e[1] == 1 for e in events),
              f"Exercice{n}: dropping on {target!r} told the reader nothing")
    w.close()


def opening_reads_the_start_message(n, message, control):
    del events[:]
    w = Window(f"Exercice{n}")
    pump(1)
    focused = [name for (kind, detail, name) in events if kind == "object:state-changed:focused" and detail == 1]
    check(message in focused, f"Exercice{n}: the start message never told focused ({focused})")
    if message in focused:
        after = focused[focused.index(message) + 1:]
        check(after and after[-1] == control, f"Exercice{n}: after the message the focus is told on {after}")
    w.close()


def key(name):
    pyatspi.Registry.generateKeyboardEvent({"Down": 0xFF54, "Up": 0xFF52}[name], None, pyatspi.KEY_SYM)


def arrows_speak_the_item(n):
    w = Window(f"Exercice{n}")
    lists = [l for l in w.all(pyatspi.ROLE_COMBO_BOX) if not states(l).contains(pyatspi.STATE_EDITABLE)]
    check(lists, f"Exercice{n}: no pick-only list")
    if lists:
        acc = lists[0]
        acc.queryComponent().grabFocus()
        check(w.wait_for_state(acc, pyatspi.STATE_FOCUSED), f"Exercice{n}: {acc.name!r} takes no focus")
        for arrow, row in (("Down", 0), ("Down", 1), ("Up", 0)):
            item = acc.getChildAtIndex(0).getChildAtIndex(row).name
            del events[:]
            key(arrow)
            pump(0.5)
            check(("object:state-changed:focused", 1, item) in events,
                  f"Exercice{n}: {arrow} in {acc.name!r} told no focus on its item {item!r} ({events})")
    w.close()


def menu_alone_while_exercises_made_ready():
    """While the menu is read the program makes the exercises ready, building their windows
    unseen: a reader hears of no window but the menu and of no control of theirs (hundreds of
    name changes of controls gone the next moment would keep it busy, lagging behind the pupil)."""
    heard = []

    def on_any(event):
        try:
            heard.append((event.type, event.source.name))
        except Exception:
            heard.append((event.type, None))  # a control already gone

    kinds = ("object:property-change:accessible-name", "object:property-change:accessible-description",
             "object:children-changed", "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_any, *kinds)
    w = Window("frmAccueil")
    pump(3)
    pyatspi.Registry.deregisterEventListener(on_any, *kinds)
    menu_names = {n.name for n in w.all()}
    app = w.root.parent
    check(app is not None and app.childCount == 1,
          f"frmAccueil: the application shows {app.childCount if app else 0} windows to the reader, not the menu alone")
    # A control gone by the time the reader asks is nameless, or unknown to the bus.
    known = (menu_names | {app.name if app else None, pyatspi.Registry.getDesktop(0).name}) - {"", None}
    strangers = [e for e in heard if e[1] not in known]
    check(not strangers, f"frmAccueil: {len(strangers)} events of controls not on the menu, such as {strangers[:3]}")
    w.close()


XDOTOOL = shutil.which("xdotool")


def pointer(x, y, button=None):
    """Moves the pointer to (x, y) on the display, then presses ("down") or releases ("up") the
    left button there, with xdotool, else through AT-SPI's registry as a screen reader would.
    Both queue the events on the display in their order."""
    if XDOTOOL:
        # (no --sync: xdotool 3.2016 then waits for a move even where the pointer already is)
        subprocess.run([XDOTOOL, "mousemove", str(x), str(y)] + ([f"mouse{button}", "1"] if button else []),
                       check=True)
    else:
        pyatspi.Registry.generateMouseEvent(x, y, "abs")
        if button:
            pyatspi.Registry.generateMouseEvent(x, y, {"down": "b1p", "up": "b1r"}[button])


def set_desktop_dpi(dpi):
    """Xft.dpi on the display, as a desktop's scaling sets it: read by the programs started after.
    False where neither xrdb nor xprop is there to set it."""
    if shutil.which("xrdb"):
        return subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {dpi}\n", text=True).returncode == 0
    if shutil.which("xprop"):
        return subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                               f"Xft.dpi:\t{dpi}\n"]).returncode == 0
    return False


def said_line(w, start, seconds=20):
    w.wait_for(start, seconds)
    return next((s for s in w.said if s.startswith(start)), None)


def drawn(w, name):
    """The box where the window draws its control of that objectName, in the display's pixels,
    and the control as the client reads it; None where there is none."""
    w.tell(f"box {name}")
    fields = (said_line(w, f"box {name} ") or "").split(" ", 6)
    check(len(fields) == 7, f"{w.name}: no control {name}")
    if len(fields) != 7:
        return None
    acc = w.named(fields[6])
    if acc is None:
        return None
    check(w.wait_for_state(acc, pyatspi.STATE_SHOWING, 20), f"{w.name}: {fields[6]!r} not showing")
    return tuple(map(int, fields[2:6])), acc


def slide_off(w, acc, name, box, where):
    """Presses the control, then slides off it before the release, as a pupil who changes his
    mind: it is held down, then does nothing."""
    x, y, width, height = box
    check(w.wait_for_state(acc, pyatspi.STATE_PRESSED, 20, cached=False), f"{where}: not held down while pressed")
    del w.said[:]
    pointer(x + width + 40, y + height + 40)
    pointer(x + width + 40, y + height + 40, "up")
    check(w.wait_for(f"mouse release on {name}", 20), f"{where}: the release did not come back to it")
    check(w.wait_for_state(acc, pyatspi.STATE_PRESSED, 20, present=False, cached=False), f"{where}: still held down")
    w.tell(f"box {name}")
    said_line(w, f"box {name} ")  # answered once the release has done all it does
    check(f"clicked {name}" not in w.said, f"{where}: it acted on a release outside it")


def place(window, name, effect, desktop):
    """The centre of the control's extents lies where it is drawn, and a left click there reaches
    it and has `effect`: "ticks" a check box, "acts" for a button (it emits clicked), "focuses" a
    field, "opens" a list's drop-down; "holds" only presses it, then slides off (Imprimer would
    print)."""
    where = f"{window} {name} ({desktop})"
    w = Window(window)
    screen = said_line(w, "screen ")
    check(screen and screen.startswith(f"screen 1920x1080 dpi {dpis[desktop]} "),
          f"{where}: the program sees {screen!r}, not this desktop")
    found = drawn(w, name)
    if found:
        (x, y, width, height), acc = found
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        cx, cy = e.x + e.width // 2, e.y + e.height // 2
        inside = x <= cx < x + width and y <= cy < y + height
        check(inside, f"{where}: the extents ({e.x}, {e.y}, {e.width}, {e.height}) have their centre"
                      f" ({cx}, {cy}) outside the control drawn at ({x}, {y}, {width}, {height})")
        if inside:
            pointer(cx, cy, "down")
            check(w.wait_for(f"mouse press on {name}", 20), f"{where}: a press at ({cx}, {cy}) did not reach it")
            if effect == "holds":
                slide_off(w, acc, name, (x, y, width, height), where)
            else:
                pointer(cx, cy, "up")
                clicked(w, acc, name, effect, where)
    w.close()


def clicked(w, acc, name, effect, where):
    if effect == "ticks":
        check(w.wait_for_state(acc, pyatspi.STATE_CHECKED, 20), f"{where}: a click did not tick it")
    elif effect == "acts":
        check(w.wait_for(f"clicked {name}", 20), f"{where}: a click did not act")
    elif effect == "focuses":
        check(w.wait_for_state(acc, pyatspi.STATE_FOCUSED, 20), f"{where}: a click did not give it the focus")
    elif effect == "opens":
        check(w.wait_for_state(acc, pyatspi.STATE_EXPANDED, 20, cached=False),
              f"{where}: a click did not open its drop-down")


# Each control in a window opened afresh; a list and a field that have not the focus as it opens.
places_cases = [
    ("frmAccueil", "cmdQuitter", "acts"),
    ("frmAccueil", "chkExo20", "ticks"),
    ("Exercice2", "imgValidation", "acts"),
    ("Exercice2", "imgAbandon", "acts"),
    ("Exercice2", "cb9", "opens"),
    ("Exercice3", "Text4", "focuses"),
    ("frmBilan", "cmdPrint", "holds"),
    ("frmBilan", "cmdQuitter", "acts"),
]
dpis = {"96 dpi": 96, "150 %": 144}


def reading():
    validation_shows_its_verdict()
    menu_alone_while_exercises_made_ready()
    pictures_pressed("Exercice7", ["Caryotype 1 à agrandir", "Caryotype de cellule-oeuf à agrandir"],
                     ["pressed img1 1", "clicked img1", "pressed img4 1", "clicked img4"])
    pictures_pressed("frmAccueil", ["Coccinelle"], ["pressed Image2 1", "clicked Image2"])
    pictures_pressed("frmPresentation", ["Chromosome"], ["pressed Image1 1", "clicked Image1"])
    for n in (17, 18, 19):
        drops(n)
    for n in range(1, 21):
        lists_keep_their_names(n)
    for n in (11, 12, 13, 14):
        arrows_speak_the_item(n)
    opening_reads_the_start_message(2, "Réponds aux questions posées puis clique sur Validation.",
                                    "Liste : le rôle de la lapine A")


def places():
    for desktop in dpis:
        if dpis[desktop] != 96 and not set_desktop_dpi(dpis[desktop]):
            print(f"skipped: the desktop at {desktop}: neither xrdb nor xprop to set Xft.dpi", flush=True)
            continue
        for case in places_cases:
            place(*case, desktop)


{"reading": reading, "places": places}[part]()
print(f"{len(faults)} fault(s)")
sys.exit(1 if faults else 0)
