// The exercise menu: its twenty entries, the opening rule and its release, the lights, the
// one credits window, and "&Quitter" as the only way out, once no exercise is open, without
// its key reaching the report it opens.
#include "testsupport.h"

#include "controls/label.h"
#include "controls/picture.h"
#include "controls/sealedwindow.h"
#include "framework/exercisewindow.h"
#include "framework/menulink.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>

using namespace TestSupport;

namespace {

// Box and title names carry the entry's own number, 1 to 20, so entry 7 is "chkExo7" here and
// "lblExo7" in title(). The lights count from zero instead; see light().
QCheckBox *box(QWidget *menu, int n)
{
    return control<QCheckBox>(menu, QStringLiteral("chkExo%1").arg(n));
}
Label *title(QWidget *menu, int n)
{
    return control<Label>(menu, QStringLiteral("lblExo%1").arg(n));
}
// The index i starts at zero, so the light of entry n is asked for with n - 1: entry 20 has
// "imgFeuvert(19)" and "imgFeurouge(19)".
QWidget *light(QWidget *menu, const char *family, int i)
{
    return control(menu, QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(i));
}

// Counts instead of just looking a window up, so that a test can tell one window from two of the
// same name. A hidden window is left out; a minimised one still counts, since Qt reports it as
// visible.
int visibleWindows(const QString &name)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->objectName() == name && w->isVisible();
    return n;
}

// One event of a left click at a point of the screen, sent to a widget with the time the
// mouse gives it (ms).
void sendMouse(QWidget *widget, QEvent::Type type, QPoint global, ulong time)
{
    // Qt's buttons() describes the state after the event: nothing is held any more on a release,
    // while the left button is down on a press or a double click.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // The caller gives a point of the screen, and the local position is worked out for the widget
    // that receives the event. The same point can thus be sent first to a button of the exercise
    // and then to whatever lies beneath it on the menu.
    QMouseEvent event(type, widget->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton, held,
                      Qt::NoModifier);
    // Sets the time by hand, so the gap between two clicks is the one the test chose and does not
    // depend on how fast the machine runs.
    event.setTimestamp(time);
    QApplication::sendEvent(widget, &event);
}

// Counts the presses and releases that reach a widget.
struct PressCounter : QObject
{
    // The filter sits on the watched widget itself. Filters of the application run before it, so
    // an event they swallow is never counted. Qt drops the filter when the counter is destroyed.
    explicit PressCounter(QWidget *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds one for whichever of the three types the event has: a press, a double click and a
        // release that all get through make 3.
        count += event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
                || event->type() == QEvent::MouseButtonRelease;
        // Returning false lets the event go on to the widget; counting must not change what the
        // click does.
        return false;
    }
    int count = 0;
};

// The menu's state a click could change: its ticked boxes and its open windows.
QString menuState(QWidget *menu)
{
    // Twenty characters for the boxes, then the names of the other visible windows. With entry 7
    // ticked and its exercise open this gives "......x............. Exercice7". Two such strings
    // are compared to show that a click changed nothing.
    QString state;
    for (int n = 1; n <= 20; ++n)
        state += box(menu, n)->isChecked() ? QLatin1Char('x') : QLatin1Char('.');
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != menu)
            state += QLatin1Char(' ') + w->objectName();
    return state;
}

// The pupil comes back to the menu beneath the exercises with the system's window switching.
void reachMenu(QWidget *menu)
{
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
}

// Quitter, clicked or through Alt+Q.
void quit(QWidget *menu, bool withKeyboard)
{
    if (withKeyboard)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    else
        click(control(menu, QStringLiteral("cmdQuitter")));
}

} // namespace

class MenuTest : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void entriesAsDesigned();
    void tickingAMissingExerciseGreysItsEntry();
    void spaceBarTicksTheFocusedBox();
    void tickedEntryPassesTheFocusToNoOtherEntry_data();
    void tickedEntryPassesTheFocusToNoOtherEntry();
    void abandonReleasesTheEntry();
    void keyboardWaitsOnTheFirstExerciseToDo();
    void secondClickOfAClosingDoubleClick_data();
    void secondClickOfAClosingDoubleClick();
    void releaseMenuEntryUnticksAndEnables();
    void lightsComeOnAndStay();
    void ladybirdOpensOneCreditsWindow();
    void systemCloseIsRefused();
    void quitterOpensTheReport_data();
    void quitterOpensTheReport();
    void quitterWaitsForTheOpenExercise_data();
    void quitterWaitsForTheOpenExercise();
    void quitterKeyDoesNotReachTheReport_data();
    void quitterKeyDoesNotReachTheReport();
};

void MenuTest::entriesAsDesigned()
{
    QCOMPARE(m_menu->windowTitle(), QStringLiteral("Génétique 3ème - Unité et diversité des êtres humains"));
    QVERIFY(m_menu->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_menu->geometry(), QRect(0, 0, 1024, 768));
    QVERIFY(!m_menu->windowIcon().isNull());
    QCOMPARE(control<QPushButton>(m_menu, QStringLiteral("cmdQuitter"))->text(), QStringLiteral("&Quitter"));
    QCOMPARE(control(m_menu, QStringLiteral("Image2"))->toolTip(), QStringLiteral("Cliquez sur moi !"));
    // At the start every title is enabled, no box is ticked and no light shows; the other tests
    // take this state for granted.
    for (int n = 1; n <= 20; ++n) {
        QCOMPARE(title(m_menu, n)->text(), ExerciseRegistry::entry(n).menuTitle);
        QVERIFY(title(m_menu, n)->isEnabled());
        QVERIFY(!box(m_menu, n)->isChecked());
        QCOMPARE(box(m_menu, n)->size(), QSize(25, 25));
        QVERIFY(!light(m_menu, "imgFeuvert", n - 1)->isVisible());
        QVERIFY(!light(m_menu, "imgFeurouge", n - 1)->isVisible());
    }
    QCOMPARE(title(m_menu, 19)->text(), QStringLiteral("Exercice 19 - La transmission du daltonisme"));
    // Column 2, row 7 (exercise 18, wider) and the one-line title of exercise 10.
    QCOMPARE(title(m_menu, 18)->geometry(), QRect(440, 24 + 56 * 7, 321, 49));
    // Entries stand 56 pixels apart from y = 24, with rows counted from zero. Exercise 10 is row 9
    // of the first column, so y = 528; exercise 18 is row 7 of the second, which starts with
    // exercise 11, so y = 416.
    QCOMPARE(title(m_menu, 10)->geometry(), QRect(16, 24 + 56 * 9, 313, 25));
    QCOMPARE(box(m_menu, 11)->geometry(), QRect(784, 24, 25, 25));
    // Index 10 is the light of entry 11, whose box is checked just above.
    QCOMPARE(light(m_menu, "imgFeuvert", 10)->geometry(), QRect(808, 16, 32, 32));
    // The keyboard walks the entries in their order, then reaches "&Quitter".
    box(m_menu, 19)->setFocus();
    QTest::keyClick(box(m_menu, 19), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box(m_menu, 20));
    QTest::keyClick(box(m_menu, 20), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdQuitter"));
}

void MenuTest::tickingAMissingExerciseGreysItsEntry()
{
    // The last exercise that has no window yet.
    int n = 20;
    // Walks down from 20 and stops at the first number without a window. When all have one, n
    // reaches 0 and the test is skipped, as no entry is left to try it on.
    while (n > 0 && ExerciseRegistry::hasWindow(n))
        --n;
    if (n == 0)
        QSKIP("every exercise has its window");
    click(box(m_menu, n));
    settle();
    QVERIFY(box(m_menu, n)->isChecked());
    QVERIFY(!box(m_menu, n)->isEnabled());
    QVERIFY(!title(m_menu, n)->isEnabled());
    // Were the box still enabled, this second click would untick it, and the next check would
    // fail.
    click(box(m_menu, n)); // greyed: nothing more happens
    QVERIFY(box(m_menu, n)->isChecked());
    QVERIFY(!window(QStringLiteral("Exercice%1").arg(n)));
    QVERIFY(window(QStringLiteral("frmAccueil")));
    // Picks an entry other than n, whose box is still unticked: 19 as a rule, 18 when n is itself
    // 19.
    const int other = n == 19 ? 18 : 19;
    click(title(m_menu, other)); // a title opens nothing
    QVERIFY(!box(m_menu, other)->isChecked());
}

void MenuTest::spaceBarTicksTheFocusedBox()
{
    box(m_menu, 20)->setFocus();
    // The key goes straight to the box, which must take the same path as a mouse click: ticked,
    // then greyed.
    QTest::keyClick(box(m_menu, 20), Qt::Key_Space);
    settle();
    QVERIFY(box(m_menu, 20)->isChecked());
    QVERIFY(!box(m_menu, 20)->isEnabled());
}

// Disabled under the focus, the ticked box would hand it on to the next entry (or to Quitter),
// which a screen reader would read out before the exercise; the menu gives it back on return.
void MenuTest::tickedEntryPassesTheFocusToNoOtherEntry_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("fromQuitter"); // ticked by a screen reader, the keyboard left on Quitter
    QTest::newRow("first entry, before another") << 1 << false;
    QTest::newRow("last entry, before Quitter") << 20 << false;
    QTest::newRow("ticked with the keyboard on Quitter") << 2 << true;
}

void MenuTest::tickedEntryPassesTheFocusToNoOtherEntry()
{
    QFETCH(int, entry);
    QFETCH(bool, fromQuitter);
    if (fromQuitter) {
        control(m_menu, QStringLiteral("cmdQuitter"))->setFocus();
        QAccessibleInterface *tick = QAccessible::queryAccessibleInterface(box(m_menu, entry));
        QVERIFY(tick && tick->actionInterface());
        tick->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    } else {
        box(m_menu, entry)->setFocus();
        QTest::keyClick(box(m_menu, entry), Qt::Key_Space);
    }
    settle();
    QVERIFY(box(m_menu, entry)->isChecked());
    QCOMPARE(m_menu->focusWidget(), nullptr);
    ExerciseWindow *exercise = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QStringLiteral("Exercice%1").arg(entry))
            exercise = qobject_cast<ExerciseWindow *>(w);
    QVERIFY(exercise);
    reachMenu(m_menu);
    QCOMPARE(QApplication::focusWidget(), box(m_menu, entry == 1 ? 2 : 1)); // the first still to do
    click(control(exercise, QStringLiteral("imgAbandon")));
    settle();
    QCOMPARE(m_menu->focusWidget(), box(m_menu, 1));
}

void MenuTest::abandonReleasesTheEntry()
{
    ExerciseWindow *exercise = openExercise(m_menu, 1);
    QVERIFY(exercise);
    QCOMPARE(visibleWindows(QStringLiteral("Exercice1")), 1);
    QVERIFY(box(m_menu, 1)->isChecked());
    QVERIFY(!box(m_menu, 1)->isEnabled());
    QVERIFY(!title(m_menu, 1)->isEnabled());
    // The guarded pointer turns null when the window is destroyed, so the check after the click
    // proves that it is gone and not merely hidden. The plain pointer must not be used after that
    // click.
    QPointer<QWidget> first(exercise);
    click(control(exercise, QStringLiteral("imgAbandon")));
    settle();
    QVERIFY(!first);
    QVERIFY(!box(m_menu, 1)->isChecked());
    QVERIFY(box(m_menu, 1)->isEnabled());
    QVERIFY(title(m_menu, 1)->isEnabled());
    QVERIFY(!light(m_menu, "imgFeuvert", 0)->isVisible());
    QVERIFY(!light(m_menu, "imgFeurouge", 0)->isVisible());
    // An abandoned exercise leaves no trace: neither light comes on and the session still holds it
    // as not attempted.
    QCOMPARE(session().result(1), ExerciseResult::NotAttempted);
    // Ticked again, it opens afresh.
    ExerciseWindow *again = openExercise(m_menu, 1);
    QVERIFY(again);
    QCOMPARE(again->phase(), ExercisePhase::Answering);
    QCOMPARE(visibleWindows(QStringLiteral("Exercice1")), 1);
}

// The menu opens with the keyboard on the first exercise still to do, and comes back to it
// after each exercise; Quitter, which ends the work, only once every entry is done.
void MenuTest::keyboardWaitsOnTheFirstExerciseToDo()
{
    QCOMPARE(m_menu->focusWidget(), box(m_menu, 1));
    ExerciseWindow *abandoned = openExercise(m_menu, 2);
    click(control(abandoned, QStringLiteral("imgAbandon")));
    settle();
    QCOMPARE(m_menu->focusWidget(), box(m_menu, 1));
    for (int n = 1; n <= 20; ++n) {
        ExerciseWindow *exercise = openExercise(m_menu, n);
        QVERIFY(exercise);
        // Reached while the exercise is open, before and after its Validation, the menu waits
        // on the next entry; with none left, on no control: Quitter would find the exercise
        // still open.
        QWidget *whileOpen = n < 20 ? static_cast<QWidget *>(box(m_menu, n + 1)) : m_menu.data();
        reachMenu(m_menu);
        QCOMPARE(QApplication::focusWidget(), whileOpen);
        exercise->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(exercise));
        click(control(exercise, QStringLiteral("imgValidation")));
        reachMenu(m_menu);
        QCOMPARE(QApplication::focusWidget(), whileOpen);
        click(control(exercise, QStringLiteral("imgContinuer")));
        settle();
        QWidget *next =
                n < 20 ? static_cast<QWidget *>(box(m_menu, n + 1)) : control(m_menu, QStringLiteral("cmdQuitter"));
        QCOMPARE(m_menu->focusWidget(), next);
    }
}

// The first click of a double click closes the exercise; its second press lands on the menu
// beneath, where the mouse now is (over exercises 7 to 10 the ladybird lies under Abandon).
void MenuTest::secondClickOfAClosingDoubleClick_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pause"); // ms between the first release and the second press
    QTest::addColumn<bool>("secondClickActs");

    // clang-format off
    QTest::newRow("Abandon over the ladybird") << 7 << "imgAbandon" << 120 << false;
    QTest::newRow("Abandon of exercise 10") << 10 << "imgAbandon" << 60 << false;
    QTest::newRow("Continuer over the menu") << 3 << "imgContinuer" << 120 << false;
    // Takes the interval from the platform and goes 50 ms beyond it, so the row stays outside a
    // double click whatever the setting. With an interval of 400 ms the pause would be 450.
    QTest::newRow("two clicks, not a double click") << 7 << "imgAbandon"
                                                    << QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50
                                                    << true;
    // clang-format on
}

void MenuTest::secondClickOfAClosingDoubleClick()
{
    QFETCH(int, exercise);
    QFETCH(QString, button);
    QFETCH(int, pause);
    QFETCH(bool, secondClickActs);

    QPointer<ExerciseWindow> window = openExercise(m_menu, exercise);
    QVERIFY(window);
    // Continuer is used after a validation, so that step comes first; Abandon needs none.
    if (button == QLatin1String("imgContinuer"))
        click(control(window, QStringLiteral("imgValidation")));
    QWidget *target = control(window, button);
    QVERIFY(target->isVisible());
    // The point must be taken now, since the button goes away with its window on the first click.
    const QPoint at = target->mapToGlobal(target->rect().center());
    // childAt() gives null where the menu has no control; the second click would then fall on the
    // menu itself.
    QWidget *beneath = m_menu->childAt(m_menu->mapFromGlobal(at));
    if (!beneath)
        beneath = m_menu;
    // Makes sure that these rows test something: over the ladybird, a click that got through would
    // open the credits window.
    if (exercise == 7 || exercise == 10)
        QCOMPARE(beneath->objectName(), QStringLiteral("Image2"));

    const ulong t = 100000;
    sendMouse(target, QEvent::MouseButtonPress, at, t);
    sendMouse(target, QEvent::MouseButtonRelease, at, t + 60);
    settle();
    QVERIFY(!window);
    // Taken once the exercise has gone, so that its closing does not count as a change made by the
    // second click.
    const QString before = menuState(m_menu);
    PressCounter presses(beneath);
    // The second press is sent both as a press and as a double click, because a widget can be
    // given either. With a pause of 120 they come at 100180 and the release at 100240.
    sendMouse(beneath, QEvent::MouseButtonPress, at, t + 60 + pause);
    sendMouse(beneath, QEvent::MouseButtonDblClick, at, t + 60 + pause);
    sendMouse(beneath, QEvent::MouseButtonRelease, at, t + 120 + pause);
    settle();
    if (secondClickActs) {
        // The late click must act, and just once, although it includes both a press and a double
        // click.
        QCOMPARE(visibleWindows(QStringLiteral("frmAuteur")), 1);
    } else {
        // None of the three events may reach the widget. This is stricter than an unchanged menu,
        // which could also come from a click on an empty spot.
        QCOMPARE(presses.count, 0);
        QCOMPARE(visibleWindows(QStringLiteral("frmAuteur")), 0);
        QCOMPARE(menuState(m_menu), before);
        // The next click acts as ever.
        auto *ladybird = control(m_menu, QStringLiteral("Image2"));
        const QPoint onLadybird = ladybird->mapToGlobal(ladybird->rect().center());
        // Almost two seconds later, a click must work again: what held back the second click may
        // not stay in force. It aims at the ladybird itself, as the earlier point may lie
        // elsewhere.
        sendMouse(ladybird, QEvent::MouseButtonPress, onLadybird, t + 2000);
        sendMouse(ladybird, QEvent::MouseButtonRelease, onLadybird, t + 2060);
        settle();
        QCOMPARE(visibleWindows(QStringLiteral("frmAuteur")), 1);
    }
}

void MenuTest::releaseMenuEntryUnticksAndEnables()
{
    click(box(m_menu, 15));
    settle();
    // The entry is released through MenuLink, without pressing Abandon in an exercise, so this
    // checks the menu's side of the release alone.
    MenuLink::current()->releaseMenuEntry(15);
    QVERIFY(!box(m_menu, 15)->isChecked());
    QVERIFY(box(m_menu, 15)->isEnabled());
    QVERIFY(title(m_menu, 15)->isEnabled());
    QVERIFY(window(QStringLiteral("frmAccueil")));
}

void MenuTest::lightsComeOnAndStay()
{
    click(box(m_menu, 20));
    settle();
    // showLight() takes the exercise number, from 1, and the flag picks the light: false for red,
    // true for green. The widget checked for exercise 20 is therefore index 19.
    MenuLink::current()->showLight(20, false);
    QVERIFY(light(m_menu, "imgFeurouge", 19)->isVisible());
    QVERIFY(!light(m_menu, "imgFeuvert", 19)->isVisible());
    // Entry 7 was never ticked here; its light comes on all the same.
    MenuLink::current()->showLight(7, true);
    QVERIFY(light(m_menu, "imgFeuvert", 6)->isVisible());
}

void MenuTest::ladybirdOpensOneCreditsWindow()
{
    auto *ladybird = control<Picture>(m_menu, QStringLiteral("Image2"));
    // Three clicks in a row before settle(), so a second window would show up if a click did not
    // take account of the one just asked for.
    for (int i = 0; i < 3; ++i)
        click(ladybird);
    settle();
    QCOMPARE(visibleWindows(QStringLiteral("frmAuteur")), 1);
    QWidget *credits = window(QStringLiteral("frmAuteur"));
    QCOMPARE(credits->windowTitle(), QStringLiteral("Auteur"));
    QCOMPARE(credits->size(), QSize(277, 63));
    // Closed, it opens again; the menu stays.
    credits->close();
    settle();
    QVERIFY(window(QStringLiteral("frmAccueil")));
    click(ladybird);
    click(ladybird);
    settle();
    QCOMPARE(visibleWindows(QStringLiteral("frmAuteur")), 1);
    // Minimised, it comes back to the front on the next click.
    credits = window(QStringLiteral("frmAuteur"));
    // The window is looked up again because the first one was closed, and the old pointer may no
    // longer be valid.
    credits->showMinimized();
    settle();
    click(ladybird);
    settle();
    QVERIFY(!credits->isMinimized());
    // A minimised window still counts as visible, so a second window opened in place of restoring
    // the first would give 2 here.
    QCOMPARE(visibleWindows(QStringLiteral("frmAuteur")), 1);
}

void MenuTest::systemCloseIsRefused()
{
    // close() returns false when the window ignores the close event.
    QVERIFY(!m_menu->close());
    QCloseEvent event;
    // A close event starts out accepted, so finding it refused proves that the menu's own handler
    // turned it down.
    QApplication::sendEvent(m_menu, &event);
    QVERIFY(!event.isAccepted());
    settle();
    QVERIFY(m_menu);
    QVERIFY(window(QStringLiteral("frmAccueil")));
}

void MenuTest::quitterOpensTheReport_data()
{
    QTest::addColumn<bool>("withKeyboard");
    QTest::newRow("click") << false;
    QTest::newRow("Alt+Q") << true;
}

void MenuTest::quitterOpensTheReport()
{
    QFETCH(bool, withKeyboard);
    if (withKeyboard) {
        // The shortcut needs the menu to be the active window; without this, focusWidget() could
        // be null and the key would have no receiver.
        m_menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_menu));
        // Alt+Q comes from the "&" before the Q in the button's text. It is sent to whichever
        // control has the focus, not to the button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
        QTRY_VERIFY(window(QStringLiteral("frmBilan")));
    } else {
        click(control(m_menu, QStringLiteral("cmdQuitter")));
    }
    settle();
    // Leaving by Quitter destroys the menu, as the null pointer shows, and the report window takes
    // over.
    QVERIFY(!m_menu);
    QVERIFY(window(QStringLiteral("frmBilan")));
}

// The report is the end: while an exercise is open behind the menu (the pupil switched
// windows), Quitter brings the exercise back in front, before its Validation and after it;
// once the exercise is over, Quitter opens a report that shows how it went.
void MenuTest::quitterWaitsForTheOpenExercise_data()
{
    QTest::addColumn<bool>("withKeyboard");
    QTest::addColumn<QString>("leftWith");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("mark");

    // clang-format off
    QTest::newRow("click, Continuer")  << false << "imgContinuer" << "Réussite" << "1/20";
    QTest::newRow("Alt+Q, Continuer")  << true  << "imgContinuer" << "Réussite" << "1/20";
    QTest::newRow("click, Abandon")    << false << "imgAbandon"   << "Echec"    << "0/20";
    QTest::newRow("Alt+Q, Abandon")    << true  << "imgAbandon"   << "Echec"    << "0/20";
    // clang-format on
}

void MenuTest::quitterWaitsForTheOpenExercise()
{
    QFETCH(bool, withKeyboard);
    QFETCH(QString, leftWith);
    QFETCH(QString, result);
    QFETCH(QString, mark);

    QPointer<ExerciseWindow> exercise = openExercise(m_menu, 1);
    QVERIFY(exercise);
    for (const bool validated : {false, true}) {
        if (validated && leftWith == QLatin1String("imgAbandon"))
            break;
        if (validated) {
            pick(control<QComboBox>(exercise, QStringLiteral("cb1")), QStringLiteral("des oreilles de son père"));
            pick(control<QComboBox>(exercise, QStringLiteral("cb2")), QStringLiteral("du nez de sa mère"));
            pick(control<QComboBox>(exercise, QStringLiteral("cb3")), QStringLiteral("caractères héréditaires"));
            click(control(exercise, QStringLiteral("imgValidation")));
            QCOMPARE(session().result(1), ExerciseResult::Succeeded);
        }
        reachMenu(m_menu);
        QVERIFY(QApplication::focusWidget() != control(m_menu, QStringLiteral("cmdQuitter")));
        quit(m_menu, withKeyboard);
        QTRY_VERIFY(exercise && exercise->isActiveWindow());
        settle();
        QVERIFY(m_menu);
        QVERIFY(!window(QStringLiteral("frmBilan")));
        QCOMPARE(visibleWindows(QStringLiteral("Exercice1")), 1);
    }
    click(control(exercise, leftWith));
    settle();
    QVERIFY(!exercise);
    reachMenu(m_menu);
    quit(m_menu, withKeyboard);
    QTRY_VERIFY(window(QStringLiteral("frmBilan")));
    settle();
    QVERIFY(!m_menu);
    QWidget *report = window(QStringLiteral("frmBilan"));
    QCOMPARE(control<QLabel>(report, QStringLiteral("lbl1"))->text(), result);
    QCOMPARE(control<QLabel>(report, QStringLiteral("lblNote"))->text(), mark);
}

// Alt+Q opens the report, which takes the keyboard at once: held until the keyboard repeats
// it, or pressed again within the double-click time (and maybe held), it must not reach the
// report's own Quitter, which ends the program before the report is read or printed. Later,
// it is a press of its own.
void MenuTest::quitterKeyDoesNotReachTheReport_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("again"); // "", "pressed" or "held"
    QTest::addColumn<bool>("timeOver");
    QTest::addColumn<bool>("quits");

    // clang-format off
    QTest::newRow("held")                             << true  << ""        << false << false;
    QTest::newRow("pressed twice")                    << false << "pressed" << false << false;
    QTest::newRow("pressed twice, held the second time") << false << "held" << false << false;
    QTest::newRow("held, then pressed again")         << true  << "pressed" << false << false;
    QTest::newRow("pressed again later: it quits")    << false << "pressed" << true  << true;
    // clang-format on
}

void MenuTest::quitterKeyDoesNotReachTheReport()
{
    QFETCH(bool, held);
    QFETCH(QString, again);
    QFETCH(bool, timeOver);
    QFETCH(bool, quits);

    const int doubleClickTime = timeOver ? 1 : 60000;
    const DoubleClickTime doubleClick(doubleClickTime);
    reachMenu(m_menu);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    if (!held)
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    QTRY_VERIFY(window(QStringLiteral("frmBilan")) && window(QStringLiteral("frmBilan"))->isActiveWindow());
    QElapsedTimer sinceReport;
    sinceReport.start();
    QWidget *report = window(QStringLiteral("frmBilan"));
    auto *reportQuitter = control<QPushButton>(report, QStringLiteral("cmdQuitter"));

    // A mnemonic presses its button at once, and clicks it a moment later.
    const auto holdOn = [&] {
        for (int i = 0; i < 5; ++i) {
            repeatKey(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier, QStringLiteral("q"), 1);
            QVERIFY(!reportQuitter->isDown());
        }
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    };
    if (held)
        holdOn();
    if (timeOver)
        QTRY_VERIFY(sinceReport.elapsed() > doubleClickTime);
    if (!again.isEmpty()) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
        if (again == QLatin1String("held"))
            holdOn();
        else
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    }

    if (quits) {
        QTRY_VERIFY(programEnding());
        QTRY_VERIFY(!window(QStringLiteral("frmBilan")));
        beginProgramAgain();
        return;
    }
    QVERIFY(!reportQuitter->isDown());
    settle();
    QVERIFY(!programEnding());
    QCOMPARE(window(QStringLiteral("frmBilan")), report);
}

HELIXOR_TEST_MAIN(MenuTest)
#include "tst_menu.moc"
