// What the tests share: the program's own appearance, finding controls by name and
// driving them as a pupil does.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <source_location>

class ExerciseWindow;
class Picture;
class QScreen;

namespace TestSupport {

// The look the program gives itself (style, palette, bundled fonts).
void prepareApplication(QApplication &app);

// Starts a new run: an empty session and no window left open.
void resetRun();

// The visible top-level window of that name, or nullptr.
QWidget *window(const QString &name);

// Records the failure of the current test: the control is not in the window.
void failMissingControl(const QString &name, const QWidget *window, const std::source_location &where);
// A hidden window holding one control of each kind the windows are built of. A missing
// control is stood in for by one of these, so that the case fails at the name it looked for
// and goes on harmlessly, instead of crashing on a null pointer and hiding the cases after it.
QWidget *standIns();

// A control found by name; fails the test, naming the control, when it is missing.
template<class T = QWidget>
T *control(QWidget *window, const QString &name, const std::source_location &where = std::source_location::current())
{
    if (T *found = window ? window->findChild<T *>(name) : nullptr)
        return found;
    failMissingControl(name, window, where);
    return standIns()->findChild<T *>();
}

// A left click in the middle of a control, as the pupil makes it.
void click(QWidget *widget);
// Picks an item of a drop-down list with the mouse (open, click the item).
void pick(QComboBox *list, const QString &item);
// Types text into a control that has been given the focus.
void type(QWidget *widget, const QString &text);

// The menu reached through the start-up chain with the given surname.
QWidget *menuAfterStartUp(const QString &nom = QStringLiteral("Martin"), const QString &prenom = QStringLiteral("Léa"),
                          const QString &classe = QStringLiteral("B"));
// Ticks the entry of exercise N on the menu and returns its window.
ExerciseWindow *openExercise(QWidget *menu, int n);

// How the pupil fills a list: picking an item, or typing into its text field.
enum class Entry { Pick, Type };
// Fills the named lists in order; an empty text leaves its list untouched.
void fillLists(QWidget *window, const QStringList &lists, Entry how, const QStringList &texts);

// Checks the frame as Validation leaves it: phase, result of the exercise, its light on the
// menu, the message, the marks and the picture buttons.
void verifyValidated(ExerciseWindow *window, QWidget *menu, bool right, const QString &errorMessage);

// Checks the named lists as Validation leaves them: disabled, each still showing its text.
void verifyListsKept(QWidget *window, const QStringList &lists, const QStringList &texts);

// Drags a control with the left button as the pupil does: a press in its middle, a few
// moves, and the release over the point `at` of `over` (its middle by default). The
// events go to the dragged control, as the mouse sends them while its button is down.
void drag(QWidget *source, QWidget *over, QPoint at = QPoint());

// Lets deferred deletions and posted events run.
void settle();

// The screen of that name in the offscreen configuration; fails the test, naming it, when there
// is none (and gives the primary screen).
QScreen *screenNamed(const QString &name, const std::source_location &where = std::source_location::current());
// A window of the catalog in its opening state, made for a screen and shown there as the program
// shows it; the caller's to delete, closed or not.
std::unique_ptr<QWidget> openOn(const QString &name, QScreen *screen);

// Checks the menu after Continuer: the entry of exercise N ticked and greyed, its light on,
// its result written.
void verifyBackOnMenu(QWidget *menu, int n, bool right);

// Clicks Continuer on a window after Validation and checks that the window is gone and the
// menu is as verifyBackOnMenu expects it.
void continueToMenu(ExerciseWindow *window, QWidget *menu, bool right);

// Checks that every list, field, check box and push button of a window has an accessible
// name of its own.
void verifyInputsNamed(QWidget *window);

// The items a list offers, in order.
QStringList itemsOf(const QComboBox *list);

// Whether the named control of a window is on view; fails the test when it is missing.
bool shown(QWidget *window, const QString &name);
// The text of the window's message area, lblInfo.
QString infoText(QWidget *window);

// Another window takes the keyboard and then gives it back to `window`, as the pupil's
// Alt+Tab there and back does.
void switchAwayAndBack(QWidget *window);

// A key held down after its press: the keyboard repeats it, each time up and down again, both
// flagged as autorepeat.
void repeatKey(QWidget *focus, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text, int times);

// The double-click time, set for as long as it lives: a key "pressed again within the
// double-click time" is, whatever the machine's load.
class DoubleClickTime
{
public:
    explicit DoubleClickTime(int ms);
    ~DoubleClickTime();
    DoubleClickTime(const DoubleClickTime &) = delete;
    DoubleClickTime &operator=(const DoubleClickTime &) = delete;

private:
    int m_given;
};

// The fixture of the tests whose every case starts on the menu: before each case the
// start-up chain is walked with the default pupil, after it the run is forgotten.
class MenuCase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

protected:
    QPointer<QWidget> m_menu;
};

} // namespace TestSupport

Q_DECLARE_METATYPE(TestSupport::Entry)

// A QtTest main with the program's look.
#define HELIXOR_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        TestSupport::prepareApplication(app);                                                                          \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
