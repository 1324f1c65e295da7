// A restless pupil: a seeded walk through the whole program, from the title window to the
// report, made of random clicks (left, right and middle buttons, single and double) anywhere
// and on every kind of control, key presses, the keyboard's own way (Tab to a control, then
// Space, Return, Esc or its right click: pictures pressed, drags taken and dropped by keys),
// typing of awkward texts, picks in lists, whole
// drags (press, moves, release) from each drag source onto its targets, beside them and out
// of the window, window closes and window switching, with the frame's buttons pressed in any
// order. After every event the rules that hold the run together are checked: the windows'
// phases and their ways on, results written once, the menu's entries and lights, the
// start-up chain, the report's figures, no control left holding the mouse and no drag left
// under way, and a drop on a window already validated changes nothing in it.
//
// The program runs on five screens side by side (tests/screen-side-by-side.json), from 800 x 600
// to 3840 x 2160, the classroom's 1024 x 768 first, where it starts. Now and then a window goes
// to another screen, before an event, in the middle of a drag or while a list is open: every
// window is fitted to the screen it is on, every control of the menu and the exercises lies on
// it, a new window opens on the screen of the window active last, and nothing the pupil did,
// in any window or in the session, changes with the screen. These changes draw from a stream of
// their own: up to the first of them a seed walks as it walked on one screen.
//
// Each seed is one run of the program in a process of its own (the program ends with its
// report, and a crash or a hang is then seen from outside). A failing seed prints the line
// that replays it:
//   HELIXOR_PUPIL_SEED=<seed> [HELIXOR_PUPIL_EVENTS=<n>] [HELIXOR_PUPIL_TRACE=1] tst_randompupil
// HELIXOR_PUPIL_SEEDS=1-200 runs more seeds than the default few.
//
// The soak (make soak) plays long: with HELIXOR_PUPIL_AGAIN=1 the pupil starts the program
// again each time it ends, until all his events are spent (or HELIXOR_PUPIL_RUNS runs made),
// and every fiftieth of the way he prints the memory the process holds, and at each start what
// the caches hold ("soak: …" lines, passed on by the parent).
#include "testsupport.h"

#include "controls/designed.h"
#include "controls/designwindow.h"
#include "controls/dragdrop.h"
#include "controls/imagejobs.h"
#include "controls/picture.h"
#include "controls/sealedwindow.h"
#include "controls/touch.h"
#include "controls/zoom.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/windowcatalog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyleHints>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <malloc.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

namespace QTestPrivate {
extern Q_TESTLIB_EXPORT Qt::MouseButtons qtestMouseButtons;
}

namespace {

constexpr int defaultEvents = 500;
const QList<quint64> defaultSeeds = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr int hangSeconds = 30;         // one event taking longer than this is a hang
constexpr int childSeconds = 240;       // one whole run taking longer than this is a hang
constexpr int eventsPerRunAgain = 2000; // the length of each run when the program is started again

// The event under way, for the watchdog that reports a hang.
std::mutex currentEventMutex;
QString currentEvent;

const QStringList startUpWindows = {QStringLiteral("frmPresentation"), QStringLiteral("frmInfo1"),
                                    QStringLiteral("frmId")};

// ---------------------------------------------------------------------------------------
// What the pupil does: texts, keys, and the choice of the next event.

// Texts a pupil may type or paste: accents, emoji, markup, spaces, very long lines.
QString awkwardText(std::mt19937_64 &rng)
{
    static const QStringList texts = {
            QStringLiteral("Martin"),
            QStringLiteral("léa"),
            QStringLiteral("B"),
            QStringLiteral(" "),
            QStringLiteral("   "),
            QStringLiteral("Élève Çà où œuf"),
            QStringLiteral("e\u0301\u0301"),
            QStringLiteral("🧬😀"),
            QStringLiteral("👨‍👩‍👧‍👦"),
            QStringLiteral("👍🏽"),
            QStringLiteral("<b>gras</b>"),
            QStringLiteral("<img src=x onerror=1>"),
            QStringLiteral("&amp;&lt;&#65;"),
            QStringLiteral("%1 %2 %n"),
            QStringLiteral("\\n\\t"),
            QStringLiteral("שלום עולם"),
            QStringLiteral("ADN"),
            QStringLiteral("chromosome"),
            QStringLiteral("noyau"),
            QStringLiteral("XX"),
            QStringLiteral("XY"),
            QStringLiteral("46"),
            QStringLiteral("23"),
            QStringLiteral("0"),
            QStringLiteral("-1"),
            QStringLiteral("999999999999"),
    };
    return texts.at(int(rng() % texts.size()));
}

QString veryLongText(std::mt19937_64 &rng)
{
    QString text;
    const int pieces = 200 + int(rng() % 800);
    for (int i = 0; i < pieces; ++i)
        text += awkwardText(rng);
    return text;
}

struct KeyPress
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
};

const KeyPress keys[] = {
        {Qt::Key_Tab, Qt::NoModifier, "\t"},       {Qt::Key_Backtab, Qt::ShiftModifier, ""},
        {Qt::Key_Space, Qt::NoModifier, " "},      {Qt::Key_Return, Qt::NoModifier, "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r"}, {Qt::Key_Escape, Qt::NoModifier, ""},
        {Qt::Key_Up, Qt::NoModifier, ""},          {Qt::Key_Down, Qt::NoModifier, ""},
        {Qt::Key_Down, Qt::AltModifier, ""},       {Qt::Key_Left, Qt::NoModifier, ""},
        {Qt::Key_Right, Qt::NoModifier, ""},       {Qt::Key_Home, Qt::NoModifier, ""},
        {Qt::Key_End, Qt::NoModifier, ""},         {Qt::Key_PageUp, Qt::NoModifier, ""},
        {Qt::Key_PageDown, Qt::NoModifier, ""},    {Qt::Key_Backspace, Qt::NoModifier, ""},
        {Qt::Key_Delete, Qt::NoModifier, ""},      {Qt::Key_F1, Qt::NoModifier, ""},
        {Qt::Key_F4, Qt::AltModifier, ""},         {Qt::Key_Menu, Qt::NoModifier, ""},
        {Qt::Key_L, Qt::AltModifier, ""},          {Qt::Key_S, Qt::AltModifier, ""},
        {Qt::Key_Q, Qt::AltModifier, ""},          {Qt::Key_A, Qt::ControlModifier, ""},
        {Qt::Key_C, Qt::ControlModifier, ""},      {Qt::Key_X, Qt::ControlModifier, ""},
        {Qt::Key_V, Qt::ControlModifier, ""},      {Qt::Key_Z, Qt::ControlModifier, ""},
        {Qt::Key_A, Qt::NoModifier, "a"},          {Qt::Key_E, Qt::ShiftModifier, "E"},
        {Qt::Key_unknown, Qt::NoModifier, "é"},    {Qt::Key_4, Qt::NoModifier, "4"},
};

// One mouse event as the window system delivers it to a window; presses close together make
// a double click, as they do for the pupil.
void sendMouse(QWindow *window, QPoint pos, Qt::MouseButton button, QEvent::Type type)
{
    if (!window)
        return;
    QTest::lastMouseTimestamp += 20;
    QTestPrivate::qtestMouseButtons.setFlag(button, type == QEvent::MouseButtonPress);
    qt_handleMouseEvent(window, pos, window->mapToGlobal(pos), QTestPrivate::qtestMouseButtons, button, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

// One touch of a finger as the touch screen delivers it to a window; Qt makes mouse events of
// it where no control takes touches.
QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

void sendTouch(QWindow *window, QPoint pos, QEventPoint::State state)
{
    if (!window)
        return;
    auto touch = QTest::touchEvent(window, touchScreen());
    if (state == QEventPoint::Pressed)
        touch.press(0, pos, window);
    else if (state == QEventPoint::Released)
        touch.release(0, pos, window);
    else
        touch.move(0, pos, window);
    touch.commit();
    QCoreApplication::processEvents();
}

QString buttonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton     ? QStringLiteral("left")
            : button == Qt::RightButton ? QStringLiteral("right")
                                        : QStringLiteral("middle");
}

// Everything a pupil can see of a window's state, control by control, each with its place in
// the window's pixels or in its design (where a drop put it, whatever the zoom).
enum class Place { InPixels, InDesign };
QString controlStates(QWidget *window, Place place)
{
    QStringList state;
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *c : controls) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_"))
            || c->objectName() == QLatin1String("dragImage"))
            continue;
        const QRect box = place == Place::InPixels ? c->geometry() : designBoxInWindow(c);
        QString line = QStringLiteral("%1 %2 %3").arg(c->objectName()).arg(c->isVisibleTo(window)).arg(c->isEnabled());
        if (place == Place::InPixels || box.isValid()) // a control of the kit has a place in the design
            line += QStringLiteral(" %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
        if (auto *label = qobject_cast<QLabel *>(c))
            line += QLatin1Char(' ') + label->text();
        else if (auto *field = qobject_cast<QLineEdit *>(c))
            line += QStringLiteral(" %1 at %2").arg(field->text()).arg(field->cursorPosition());
        else if (auto *list = qobject_cast<QComboBox *>(c))
            line += QStringLiteral(" %1 (%2)").arg(list->currentText()).arg(list->currentIndex());
        else if (auto *button = qobject_cast<QAbstractButton *>(c))
            line += button->isChecked() ? QStringLiteral(" checked") : QString();
        else if (auto *picture = qobject_cast<Picture *>(c))
            line += QLatin1Char(' ') + picture->source();
        state << line;
    }
    return state.join(QLatin1Char('\n'));
}

// What a drop on a window already validated must leave as it was.
QString visibleState(QWidget *window)
{
    return controlStates(window, Place::InPixels);
}

// What the pupil did in a window, whatever its zoom: the exercise's phase, the focus, and each
// control's state and place in the design. A window that goes to another screen keeps it all.
QString pupilWork(QWidget *window)
{
    QStringList work;
    if (auto *exercise = qobject_cast<ExerciseWindow *>(window))
        work << QStringLiteral("phase %1").arg(int(exercise->phase()));
    QWidget *focus = window->focusWidget();
    work << QStringLiteral("focus %1").arg(focus ? focus->objectName() : QStringLiteral("-"));
    work << controlStates(window, Place::InDesign);
    return work.join(QLatin1Char('\n'));
}

// The first line where two texts differ, for a report.
QString firstDifference(const QString &before, const QString &after)
{
    const QStringList a = before.split(QLatin1Char('\n')), b = after.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString was = a.value(i), is = b.value(i);
        if (was != is)
            return QStringLiteral("\"%1\" became \"%2\"").arg(was.left(120), is.left(120));
    }
    return {};
}

QString screenName(const QScreen *screen)
{
    return screen ? screen->name() : QStringLiteral("no screen");
}

// Keys that press a push button that has the focus.
bool pressesFocusedButton(Qt::Key key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

bool isProgramWindow(const QWidget *w)
{
    static const QStringList names = [] {
        QStringList all = WindowCatalog::names();
        for (int n = 1; n <= exerciseCount; ++n)
            all << ExerciseRegistry::entry(n).windowName;
        return all;
    }();
    return w->isWindow() && names.contains(w->objectName());
}

QList<QWidget *> visibleProgramWindows()
{
    QList<QWidget *> list;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->isVisible() && isProgramWindow(w))
            list << w;
    return list;
}

QWidget *visibleWindow(const QString &name)
{
    const auto windows = visibleProgramWindows();
    for (QWidget *w : windows)
        if (w->objectName() == name)
            return w;
    return nullptr;
}

QList<ExerciseWindow *> openExercises()
{
    QList<ExerciseWindow *> list;
    const auto windows = visibleProgramWindows();
    for (QWidget *w : windows)
        if (auto *e = qobject_cast<ExerciseWindow *>(w))
            list << e;
    return list;
}

// A control the pupil can see: shown, inside its window and on the screen.
bool seen(const QWidget *control)
{
    if (!control || !control->window()->isVisible() || !control->isVisibleTo(control->window()))
        return false;
    const QRect box(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    const QRect screen = control->window()->screen()->geometry().translated(-control->window()->pos());
    return box.intersects(control->window()->rect()) && box.intersects(screen);
}

QString phaseName(ExercisePhase phase)
{
    switch (phase) {
    case ExercisePhase::Answering:
        return QStringLiteral("Answering");
    case ExercisePhase::ShowingRight:
        return QStringLiteral("ShowingRight");
    case ExercisePhase::ShowingWrong:
        return QStringLiteral("ShowingWrong");
    case ExercisePhase::ShowingCorrection:
        return QStringLiteral("ShowingCorrection");
    }
    return QStringLiteral("phase %1").arg(int(phase));
}

QString labelText(QWidget *window, const QString &name)
{
    auto *label = window->findChild<QLabel *>(name);
    return label ? label->text() : QString();
}

// ---------------------------------------------------------------------------------------
// The rules of the run, checked after every event. check() returns what is broken, or an
// empty text.

class RunRules
{
public:
    RunRules();
    QString check();
    // The pupil has put a window on another screen.
    void windowMoved(QWidget *window, QScreen *screen);

private:
    QString checkStartUp();
    QString checkExercise(ExerciseWindow *window);
    QString checkResults();
    QString checkMenu(QWidget *menu);
    QString checkReport(QWidget *report);
    QString checkPlainLabels();
    QString checkFit(DesignWindow *window);
    QString checkPlaces(DesignWindow *window);
    QString checkPopup();
    void noteFocus(QWindow *focused);

    SessionState m_previous;                           // the session after the last event
    std::map<const QObject *, ExercisePhase> m_phases; // the last phase of each open window
    QSet<const QObject *> m_phasesSeen;
    QPointer<QWidget> m_menu, m_report, m_id;
    int m_menusSeen = 0, m_reportsSeen = 0;
    std::optional<SessionState> m_atReport; // the session when the report opened
    bool m_reportUnchecked = false;
    QString m_typedNom, m_typedPrenom, m_typedClasse; // frmId's fields after the last event

    // Where new windows open: the screen of the program's window that was active last, where
    // it was then or where the pupil put it since.
    QObject m_focusContext;
    QList<QPointer<QWidget>> m_known; // the windows that have been active already
    QPointer<QWidget> m_lastActiveWindow;
    QString m_lastActive;
    QPointer<QScreen> m_lastActiveScreen;
    QString m_newWindowFault;
};

RunRules::RunRules()
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &m_focusContext,
                     [this](QWindow *focused) { noteFocus(focused); });
}

// A window of the program active for the first time is a new one: it opened on the screen of
// the window active before it.
void RunRules::noteFocus(QWindow *focused)
{
    QWidget *window = nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (focused && w->windowHandle() == focused && isProgramWindow(w))
            window = w;
    if (!window)
        return;
    m_known.removeIf([](const QPointer<QWidget> &w) { return !w; });
    if (!m_known.contains(window)) {
        m_known << window;
        if (m_lastActiveScreen && focused->screen() != m_lastActiveScreen && m_newWindowFault.isEmpty())
            m_newWindowFault = QStringLiteral("%1 opened on screen %2, not on %3 where %4 was active last")
                                       .arg(window->objectName(), screenName(focused->screen()),
                                            screenName(m_lastActiveScreen), m_lastActive);
    }
    m_lastActiveWindow = window;
    m_lastActive = window->objectName();
    m_lastActiveScreen = focused->screen();
}

void RunRules::windowMoved(QWidget *window, QScreen *screen)
{
    if (!m_known.contains(window))
        m_known << window;
    if (window == m_lastActiveWindow)
        m_lastActiveScreen = screen;
}

QString RunRules::check()
{
    QStringList broken;
    auto add = [&](const QString &fault) {
        if (!fault.isEmpty())
            broken << fault;
    };
    add(checkStartUp());
    const auto exercises = openExercises();
    m_phasesSeen.clear();
    for (ExerciseWindow *w : exercises)
        add(checkExercise(w));
    // A closed window is forgotten, so that a new window at the same address starts afresh.
    std::erase_if(m_phases, [&](const auto &item) { return !m_phasesSeen.contains(item.first); });
    add(checkResults());
    if (QWidget *menu = visibleWindow(QStringLiteral("frmAccueil")))
        add(checkMenu(menu));
    if (QWidget *report = visibleWindow(QStringLiteral("frmBilan")))
        add(checkReport(report));
    add(checkPlainLabels());
    add(std::exchange(m_newWindowFault, QString()));
    for (QWidget *w : visibleProgramWindows())
        if (auto *window = qobject_cast<DesignWindow *>(w)) {
            add(checkFit(window));
            add(checkPlaces(window));
        }
    add(checkPopup());
    if (QWidget *grabber = QWidget::mouseGrabber())
        add(QStringLiteral("%1 of %2 is left holding the mouse")
                    .arg(grabber->objectName(), grabber->window()->objectName()));
    // A source taken with a key is carried with the buttons up, until a key drops or lets it go.
    if (DragDrop::anyDragHeldByTheMouse())
        add(QStringLiteral("a drag is still under way after the buttons were released"));
    m_previous = session();
    return broken.join(QStringLiteral("\n  "));
}

QString RunRules::checkStartUp()
{
    int startUp = 0;
    for (const QString &name : startUpWindows)
        startUp += visibleWindow(name) ? 1 : 0;
    QWidget *menu = visibleWindow(QStringLiteral("frmAccueil"));
    QWidget *report = visibleWindow(QStringLiteral("frmBilan"));
    if (startUp > 1)
        return QStringLiteral("%1 start-up windows on screen at once").arg(startUp);
    if (startUp == 1 && (menu || report || !openExercises().isEmpty()))
        return QStringLiteral("a start-up window is open beside the menu, the report or an exercise");
    if (menu && report)
        return QStringLiteral("the menu is still open under the report");

    // The identity fields are followed as they change: "&Suite" may take them at any moment
    // of an event.
    if (QWidget *id = visibleWindow(QStringLiteral("frmId")); id && id != m_id) {
        m_id = id;
        const std::pair<const char *, QString *> fields[] = {
                {"txtNom", &m_typedNom}, {"txtPrenom", &m_typedPrenom}, {"txtClasse", &m_typedClasse}};
        for (const auto &[name, typed] : fields)
            if (auto *f = id->findChild<QLineEdit *>(QString::fromLatin1(name))) {
                *typed = f->text();
                QObject::connect(f, &QLineEdit::textChanged, f,
                                 [typed = typed](const QString &text) { *typed = text; });
            }
    }
    if (menu && menu != m_menu) {
        m_menu = menu;
        if (++m_menusSeen > 1)
            return QStringLiteral("the menu opened a second time in one run");
        const SessionState &s = session();
        if (s.nom.isEmpty())
            return QStringLiteral("the menu opened with an empty surname");
        if (s.nom != m_typedNom || s.prenom != m_typedPrenom || s.classe != m_typedClasse)
            return QStringLiteral("the identity was not stored as typed: \"%1\" \"%2\" \"%3\"")
                    .arg(s.nom.left(40), s.prenom.left(40), s.classe.left(40));
    }
    if (menu && session().nom.isEmpty())
        return QStringLiteral("the menu is open with an empty surname");
    return {};
}

QString RunRules::checkExercise(ExerciseWindow *w)
{
    const QString name = w->objectName();
    const int phase = int(w->phase());
    m_phasesSeen.insert(w);
    if (phase < 0 || phase > 3)
        return QStringLiteral("%1 is in no phase (%2)").arg(name).arg(phase);
    const ExercisePhase now = w->phase();

    // Validation, then perhaps Correction: the phases only move forward.
    const auto last = m_phases.find(w);
    if (last != m_phases.end() && last->second != now) {
        const ExercisePhase was = last->second;
        const bool forward = (was == ExercisePhase::Answering
                              && (now == ExercisePhase::ShowingRight || now == ExercisePhase::ShowingWrong))
                || (was == ExercisePhase::ShowingWrong && now == ExercisePhase::ShowingCorrection);
        if (!forward)
            return QStringLiteral("%1 went from %2 back to %3").arg(name, phaseName(was), phaseName(now));
    }
    m_phases[w] = now;

    auto shown = [&](const char *control) { return seen(w->findChild<QWidget *>(QString::fromLatin1(control))); };
    const bool validation = shown("imgValidation"), abandon = shown("imgAbandon");
    const bool correction = shown("imgCorrection"), continuer = shown("imgContinuer");
    const bool bon = shown("imgBon"), faux = shown("imgfaux");
    const QString frame =
            QStringLiteral("%1 in %2 shows Validation %3, Abandon %4, Correction %5, Continuer %6, tick %7, cross %8")
                    .arg(name, phaseName(now))
                    .arg(validation)
                    .arg(abandon)
                    .arg(correction)
                    .arg(continuer)
                    .arg(bon)
                    .arg(faux);
    const ExerciseResult result = session().result(w->number());
    switch (now) {
    case ExercisePhase::Answering:
        if (!validation || !abandon || correction || continuer || bon || faux)
            return frame;
        if (result != ExerciseResult::NotAttempted)
            return QStringLiteral("%1 is open for answers though it was already validated").arg(name);
        break;
    case ExercisePhase::ShowingRight:
        if (!bon || !continuer || validation || abandon || correction || faux)
            return frame;
        if (result != ExerciseResult::Succeeded)
            return QStringLiteral("%1 shows a right answer but recorded another result").arg(name);
        if (labelText(w, QStringLiteral("lblInfo")) != Messages::success)
            return QStringLiteral("%1 shows a right answer without the success message").arg(name);
        break;
    case ExercisePhase::ShowingWrong:
        if (!faux || !correction || !continuer || validation || abandon || bon)
            return frame;
        if (result != ExerciseResult::Failed)
            return QStringLiteral("%1 shows a wrong answer but recorded another result").arg(name);
        break;
    case ExercisePhase::ShowingCorrection:
        if (!continuer || validation || abandon || correction || bon)
            return frame;
        if (result != ExerciseResult::Failed)
            return QStringLiteral("%1 shows its correction but did not record a failure").arg(name);
        break;
    }
    return {};
}

QString RunRules::checkResults()
{
    const SessionState &now = session();
    for (int n = 1; n <= exerciseCount; ++n) {
        const ExerciseResult was = m_previous.result(n), is = now.result(n);
        if (was == is)
            continue;
        if (was != ExerciseResult::NotAttempted)
            return QStringLiteral("results[%1] was written a second time").arg(n);
        if (is == ExerciseResult::NotAttempted)
            return QStringLiteral("results[%1] went back to NotAttempted").arg(n);
        bool validatedNow = false;
        const auto exercises = openExercises();
        for (ExerciseWindow *w : exercises)
            validatedNow = validatedNow || (w->number() == n && w->phase() != ExercisePhase::Answering);
        if (!validatedNow)
            return QStringLiteral("results[%1] was written by something other than its own Validation").arg(n);
    }
    if (now.nom != m_previous.nom && !m_previous.nom.isEmpty())
        return QStringLiteral("the surname was written a second time");
    return {};
}

QString RunRules::checkMenu(QWidget *menu)
{
    for (int n = 1; n <= exerciseCount; ++n) {
        const ExerciseEntry &e = ExerciseRegistry::entry(n);
        auto *box = menu->findChild<QCheckBox *>(e.checkName);
        auto *title = menu->findChild<QWidget *>(e.labelName);
        auto *green = menu->findChild<QWidget *>(QStringLiteral("imgFeuvert(%1)").arg(e.lightIndex));
        auto *red = menu->findChild<QWidget *>(QStringLiteral("imgFeurouge(%1)").arg(e.lightIndex));
        if (!box || !title || !green || !red)
            return QStringLiteral("the menu lacks a control of entry %1").arg(n);
        const bool greenOn = green->isVisibleTo(menu), redOn = red->isVisibleTo(menu);
        if (greenOn && redOn)
            return QStringLiteral("entry %1 shows both lights").arg(n);
        const ExerciseResult result = session().result(n);
        if (greenOn != (result == ExerciseResult::Succeeded) || redOn != (result == ExerciseResult::Failed))
            return QStringLiteral("the light of entry %1 (green %2, red %3) does not match its result %4")
                    .arg(n)
                    .arg(greenOn)
                    .arg(redOn)
                    .arg(int(result));

        ExerciseWindow *window = nullptr;
        int windows = 0;
        const auto exercises = openExercises();
        for (ExerciseWindow *w : exercises)
            if (w->number() == n) {
                window = w;
                ++windows;
            }
        if (windows > 1)
            return QStringLiteral("exercise %1 is open %2 times").arg(n).arg(windows);

        const bool lit = greenOn || redOn;
        const bool ticked = box->isChecked(), boxOn = box->isEnabled(), titleOn = title->isEnabled();
        const bool available = !ticked && boxOn && titleOn && !lit && !window;
        const bool inProgress =
                ticked && !boxOn && !titleOn && window && (window->phase() == ExercisePhase::Answering) == !lit;
        const bool done = ticked && !boxOn && !titleOn && lit && !window;
        // An exercise whose window is not built yet: ticking it only greys its entry.
        const bool notBuilt = !ExerciseRegistry::hasWindow(n) && ticked && !boxOn && !titleOn && !lit && !window;
        if (!available && !inProgress && !done && !notBuilt)
            return QStringLiteral(
                           "entry %1 is in no state: ticked %2, box enabled %3, title enabled %4, lit %5, window %6")
                    .arg(n)
                    .arg(ticked)
                    .arg(boxOn)
                    .arg(titleOn)
                    .arg(lit)
                    .arg(window ? phaseName(window->phase()) : QStringLiteral("closed"));
    }
    return {};
}

QString RunRules::checkReport(QWidget *report)
{
    if (report != m_report) {
        m_report = report;
        m_atReport = session();
        if (++m_reportsSeen > 1)
            return QStringLiteral("the report opened a second time in one run");
    }
    if (!report->findChild<QLabel *>(QStringLiteral("lblScore"))) {
        if (!m_reportUnchecked)
            qInfo("frmBilan has no lblScore yet: its figures are not checked");
        m_reportUnchecked = true;
        return {};
    }
    // The report shows the session as it was when it opened, whatever happened since.
    const SessionState &s = *m_atReport;
    const int n = s.succeededCount();
    QStringList faults;
    auto expect = [&](const QString &control, const QString &wanted) {
        const QString shown = labelText(report, control);
        if (shown != wanted)
            faults << QStringLiteral("%1 shows \"%2\" for \"%3\"").arg(control, shown.left(60), wanted.left(60));
    };
    expect(QStringLiteral("lblNom"), s.nom);
    expect(QStringLiteral("lblPrenom"), s.prenom);
    expect(QStringLiteral("lblClasse"), QStringLiteral("3ème ") + s.classe);
    expect(QStringLiteral("lblScore"), QStringLiteral("%1 %").arg(5 * n));
    expect(QStringLiteral("lblNote"), QStringLiteral("%1/20").arg(n));
    for (int k = 1; k <= exerciseCount; ++k) {
        const ExerciseEntry &e = ExerciseRegistry::entry(k);
        const bool right = s.result(k) == ExerciseResult::Succeeded;
        expect(e.resultLabel, right ? QStringLiteral("Réussite") : QStringLiteral("Echec"));
        expect(e.adviceLabel, right ? QString() : e.notion);
    }
    return faults.isEmpty() ? QString() : QStringLiteral("the report: ") + faults.join(QStringLiteral("; "));
}

// Whatever the pupil typed, no label of the program reads it as markup.
QString RunRules::checkPlainLabels()
{
    const auto windows = visibleProgramWindows();
    for (QWidget *w : windows) {
        const auto labels = w->findChildren<QLabel *>();
        for (const QLabel *label : labels)
            if (label->textFormat() != Qt::PlainText && label->text().contains(QLatin1Char('<')))
                return QStringLiteral("%1 of %2 may show its text as markup").arg(label->objectName(), w->objectName());
    }
    return {};
}

// Every window fitted to the screen it is on: one over its screen covers it at the screen's
// zoom, an ordinary one lies within its work area at the zoom that fits it there; and every
// control the pupil can see in a window over its screen lies on that screen, within his reach.
QString RunRules::checkFit(DesignWindow *window)
{
    const QString name = window->objectName();
    QWindow *handle = window->windowHandle();
    QScreen *screen = handle ? handle->screen() : nullptr;
    if (!screen)
        return QStringLiteral("%1 is on no screen").arg(name);
    if (window->screen() != screen)
        return QStringLiteral("%1 is on screen %2, its widget on %3")
                .arg(name, screenName(screen), screenName(window->screen()));
    const auto box = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // The window system's window and the widget agree on where the window is.
    if (handle->geometry() != window->geometry())
        return QStringLiteral("%1 lies at %2 on screen %3, its widget at %4")
                .arg(name, box(handle->geometry()), screenName(screen), box(window->geometry()));
    // The menu and the exercises are shown over their screen, the other windows as ordinary ones.
    const bool overScreen = qobject_cast<SealedWindow *>(window) != nullptr;
    if (overScreen) {
        if (!window->isFullScreen() || !(handle->windowStates() & Qt::WindowFullScreen))
            return QStringLiteral("%1 on screen %2 is no longer over its screen (widget %3, window %4)")
                    .arg(name, screenName(screen))
                    .arg(window->isFullScreen())
                    .arg(bool(handle->windowStates() & Qt::WindowFullScreen));
        if (window->geometry() != screen->geometry())
            return QStringLiteral("%1 lies at %2 over screen %3")
                    .arg(name, box(window->geometry()), screenName(screen));
        if (window->zoom() != designZoom(screen))
            return QStringLiteral("%1 is at zoom %2 on screen %3 of zoom %4")
                    .arg(name)
                    .arg(window->zoom())
                    .arg(screenName(screen))
                    .arg(designZoom(screen));
    } else {
        const QRect frame = window->frameGeometry(), client = window->geometry();
        if (!screen->availableGeometry().contains(frame))
            return QStringLiteral("%1 lies at %2, past the work area of screen %3")
                    .arg(name, box(frame), screenName(screen));
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom());
        const qreal fits = DesignWindow::clientAreaZoom(screen, window->designSize(), margins);
        if (window->zoom() != fits)
            return QStringLiteral("%1 is at zoom %2 on screen %3, where it fits at %4")
                    .arg(name)
                    .arg(window->zoom())
                    .arg(screenName(screen))
                    .arg(fits);
        if (window->size() != zoomed(QRect(QPoint(), window->designSize()), fits).size())
            return QStringLiteral("%1 is %2 at zoom %3").arg(name, box(client)).arg(fits);
        // An ordinary window's design may run past its client area: only the windows over
        // their screen are held to it.
        return {};
    }
    // The design lies on the screen, and so does every control the pupil can see in it (a
    // shape of the design may run past its edge, as it runs past the classroom's screen).
    const QRect design(window->mapToGlobal(window->designOrigin()),
                       zoomed(QRect(QPoint(), window->designSize()), window->zoom()).size());
    if (!screen->geometry().contains(design))
        return QStringLiteral("the design of %1 lies at %2, past screen %3").arg(name, box(design), screenName(screen));
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *c : controls) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")) || !c->isVisibleTo(window))
            continue;
        // A drag's image goes with the pointer, which may stand at the screen's very edge; it is
        // never acted on.
        if (c->objectName() == QLatin1String("dragImage"))
            continue;
        const QRect placed(c->mapToGlobal(QPoint(0, 0)), c->size());
        const QRect seen = dynamic_cast<Designed *>(c) ? placed & design : placed;
        if (!seen.isEmpty() && !screen->geometry().contains(seen))
            return QStringLiteral("%1 of %2 lies at %3, out of reach on screen %4")
                    .arg(c->objectName(), name, box(placed), screenName(screen));
    }
    return {};
}

// An open drop-down (or a field's context menu) lies on the screen of the window it was opened
// from, where the pupil sees the control it belongs to.
QString RunRules::checkPopup()
{
    QWidget *popup = QApplication::activePopupWidget();
    QWidget *owner = popup ? popup->parentWidget() : nullptr;
    if (!owner || !owner->window()->windowHandle())
        return {};
    while (owner->objectName().isEmpty() && !owner->isWindow())
        owner = owner->parentWidget(); // the list of a list's own field
    QScreen *screen = owner->window()->windowHandle()->screen();
    if (popup->screen() != screen || !screen->geometry().contains(popup->geometry()))
        return QStringLiteral("the %1 of %2 lies at %3,%4 on screen %5, %6 on %7")
                .arg(qobject_cast<QComboBox *>(owner) ? QStringLiteral("drop-down") : QStringLiteral("pop-up"),
                     owner->objectName())
                .arg(popup->x())
                .arg(popup->y())
                .arg(screenName(popup->screen()), owner->window()->objectName(), screenName(screen));
    return {};
}

// Every control of the kit lies where its box in the design puts it at its window's zoom: one
// moved or sized by other means would jump back, or lose its place, when the zoom changes.
QString RunRules::checkPlaces(DesignWindow *window)
{
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *c : controls) {
        bool kit = dynamic_cast<Designed *>(c) != nullptr;
        for (QWidget *p = c->parentWidget(); kit && p != window; p = p->parentWidget())
            kit = dynamic_cast<Designed *>(p) != nullptr;
        if (!kit)
            continue;
        const QRect placed = zoomed(designBoxInWindow(c), window->zoom()).translated(window->designOrigin());
        const QRect is(c->mapTo(window, QPoint(0, 0)), c->size());
        if (is != placed)
            return QStringLiteral("%1 of %2 lies at %3,%4 %5x%6 where its design puts it at %7,%8 %9x%10 (zoom %11)")
                    .arg(c->objectName(), window->objectName())
                    .arg(is.x())
                    .arg(is.y())
                    .arg(is.width())
                    .arg(is.height())
                    .arg(placed.x())
                    .arg(placed.y())
                    .arg(placed.width())
                    .arg(placed.height())
                    .arg(window->zoom());
    }
    return {};
}

// A key pressed and let go on a window, as the keyboard does. QTest::sendKeyEvent's Click
// lets go on the window it pressed on, which the press may have closed (Alt+F4, Escape on a list).
void clickKey(QWindow *window, Qt::Key key, const QString &text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointer<QWindow> target = window;
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    if (target)
        QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

// ---------------------------------------------------------------------------------------
// The walk.

class Pupil
{
public:
    Pupil(quint64 seed, int events, bool trace, bool again)
        : m_rng(seed),
          m_screenRng(seed ^ 0x5c4ee95c4ee95c4eULL),
          m_seed(seed),
          m_events(events),
          m_trace(trace),
          m_again(again)
    { }

    // Walks one run; returns what broke, or an empty text.
    QString walk(std::atomic<int> &progress);

private:
    int below(int n) { return n <= 1 ? 0 : int(m_rng() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    QPoint somewhere(QWidget *w) { return QPoint(below(w->width()), below(w->height())); }
    // The screen changes draw from a stream of their own: the rest of the walk draws what it
    // drew without them, up to the first change.
    int screenBelow(int n) { return n <= 1 ? 0 : int(m_screenRng() % quint64(n)); }
    bool screenChance(int percent) { return screenBelow(100) < percent; }

    QWidget *frontWindow();
    void act(QWidget *front);
    void actOnPopup(QWidget *popup);
    void actOnExercise(ExerciseWindow *w);
    void actOnMenu(QWidget *menu);
    void actOnStartUp(QWidget *w);
    void actOnReport(QWidget *report);
    void actAnywhere(QWidget *w);
    void windDown(QWidget *front);

    void clickAt(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton, bool twice = false);
    void clickOn(QWidget *control, Qt::MouseButton button = Qt::LeftButton);
    void pressKey(QWidget *w, const KeyPress &key);
    void byKeys(QWidget *w);
    void typeInto(QWidget *w);
    void pickInList(QWidget *w);
    void drag(QWidget *w);
    void touch(QWidget *w);
    void swipeList(QWidget *popup);
    QPoint dropPoint(QWidget *w, const QList<QWidget *> &targets, QString *where);
    Qt::MouseButton anyButton(int leftPercent);
    void closeByWindowManager(QWidget *w);
    void changeScreen(QWidget *window, const QString &when);
    void keepingWork(const QString &change, const std::function<void()> &make);
    void switchWindow();
    QWidget *anyControl(QWidget *w, bool interactiveOnly);
    bool onPrintButton(QWidget *w, QPoint pos);
    bool holdsBack(QWidget *w);
    bool leavesRun(QWidget *w, QWidget *control) const;

    void note(const QString &event);
    QString failure(int index, const QString &broken) const;
    QString startProgram(RunRules &rules);
    void reportMemory(int index, int runs, const char *when = "event") const;

    std::mt19937_64 m_rng;
    std::mt19937_64 m_screenRng;
    quint64 m_seed;
    int m_events;
    bool m_trace;
    bool m_again;
    std::deque<QString> m_lastEvents;
    QList<QPointer<QWidget>> m_order;     // the program's windows in the order they came up
    int m_index = 0;                      // the event under way
    int m_runStart = 0;                   // the event that started the program this time
    QElapsedTimer m_clock;                // since the walk began
    QPointer<ExerciseWindow> m_droppedOn; // a drop on a validated exercise, compared once its effects have run
    QString m_stateBeforeDrop;
    RunRules *m_rules = nullptr; // the rules of the run under way
    QString m_screenFault;       // what a screen change in the middle of an event broke
};

void Pupil::note(const QString &event)
{
    {
        std::lock_guard<std::mutex> lock(currentEventMutex);
        currentEvent = event;
    }
    if (m_trace)
        std::fprintf(stderr, "  %s\n", qPrintable(event));
    m_lastEvents.push_back(event);
    if (m_lastEvents.size() > 12)
        m_lastEvents.pop_front();
}

QString Pupil::failure(int index, const QString &broken) const
{
    QString text = QStringLiteral("seed %1, event %2: %3\n  last events:").arg(m_seed).arg(index).arg(broken);
    for (const QString &e : m_lastEvents)
        text += QStringLiteral("\n    ") + e;
    return text;
}

// The window the pupil works in: the one he brought to the front last, else the newest.
QWidget *Pupil::frontWindow()
{
    const auto visible = visibleProgramWindows();
    m_order.removeIf([&](const QPointer<QWidget> &w) { return !w || !visible.contains(w.data()); });
    for (QWidget *w : visible)
        if (!m_order.contains(w))
            m_order << w;
    if (m_order.isEmpty())
        return nullptr;
    QWidget *front = m_order.last();
    if (QApplication::activeWindow() != front && !QApplication::activePopupWidget())
        front->activateWindow();
    return front;
}

bool Pupil::onPrintButton(QWidget *w, QPoint pos)
{
    // Printing would reach a real printer: the pupil never presses the report's print button.
    QWidget *under = w->childAt(pos);
    for (; under; under = under->parentWidget())
        if (under->objectName() == QLatin1String("cmdPrint"))
            return true;
    return false;
}

// The pupil ends the run (menu or report Quitter, closing a start-up window or the report)
// seldom before the last fifth of his events, so that a run sees much of the program.
bool Pupil::holdsBack(QWidget *w)
{
    // The report's own Quitter waits longer: the report gets its share of events too.
    const int events = m_again ? std::min(m_events, eventsPerRunAgain) : m_events;
    const int until = w->objectName() == QLatin1String("frmBilan") ? events * 19 / 20 : events * 4 / 5;
    return m_index - m_runStart < until && !chance(3);
}

bool Pupil::leavesRun(QWidget *w, QWidget *control) const
{
    const QString name = w->objectName();
    if (name != QLatin1String("frmAccueil") && name != QLatin1String("frmBilan"))
        return false;
    for (; control; control = control->parentWidget())
        if (control->objectName() == QLatin1String("cmdQuitter"))
            return true;
    return false;
}

void Pupil::clickAt(QWidget *w, QPoint pos, Qt::MouseButton button, bool twice)
{
    if (onPrintButton(w, pos))
        return note(QStringLiteral("(spared the print button)"));
    if (leavesRun(w, w->childAt(pos)) && holdsBack(w))
        return note(QStringLiteral("(held back from Quitter)"));
    QWidget *under = w->childAt(pos);
    note(QStringLiteral("%1 %2 click on %3 at %4,%5 (%6)")
                 .arg(twice ? QStringLiteral("double") : QStringLiteral("single"), buttonName(button), w->objectName())
                 .arg(pos.x())
                 .arg(pos.y())
                 .arg(under ? under->objectName() : QStringLiteral("-")));
    const QPoint global = w->mapToGlobal(pos);
    QPointer<QWindow> window = w->windowHandle();
    sendMouse(window, pos, button, QEvent::MouseButtonPress);
    sendMouse(window, pos, button, QEvent::MouseButtonRelease);
    if (twice) {
        // The second click of a double click lands on whatever lies under the pointer now.
        if (!window || !window->isVisible()) {
            window = nullptr;
            for (auto it = m_order.crbegin(); it != m_order.crend(); ++it)
                if (*it && (*it)->isVisible() && (*it)->geometry().contains(global)) {
                    window = (*it)->windowHandle();
                    break;
                }
        }
        if (window) {
            const QPoint at = window->mapFromGlobal(global);
            sendMouse(window, at, button, QEvent::MouseButtonPress);
            sendMouse(window, at, button, QEvent::MouseButtonRelease);
        }
    }
    QTest::lastMouseTimestamp += 2 * QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void Pupil::clickOn(QWidget *control, Qt::MouseButton button)
{
    QWidget *w = control->window();
    const QPoint inside(below(control->width()), below(control->height()));
    clickAt(w, control->mapTo(w, inside), button);
}

void Pupil::pressKey(QWidget *w, const KeyPress &key)
{
    QWidget *focus = w->focusWidget();
    if (focus && focus->objectName() == QLatin1String("cmdPrint") && pressesFocusedButton(key.key))
        return note(QStringLiteral("(spared the print button)"));
    const bool quitKey = (key.key == Qt::Key_Q && key.modifiers == Qt::AltModifier)
            || (pressesFocusedButton(key.key) && leavesRun(w, focus));
    if (quitKey && (w->objectName() == QLatin1String("frmAccueil") || w->objectName() == QLatin1String("frmBilan"))
        && holdsBack(w))
        return note(QStringLiteral("(held back from Quitter)"));
    note(QStringLiteral("key %1 (modifiers %2) in %3, focus on %4")
                 .arg(QKeySequence(key.key).toString())
                 .arg(int(key.modifiers))
                 .arg(w->objectName(), focus ? focus->objectName() : QStringLiteral("-")));
    clickKey(w->windowHandle(), key.key, QString::fromUtf8(key.text), key.modifiers);
    // An Alt shortcut presses its button with a short animation: its click comes 100 ms later.
    // Waiting for it here keeps every effect within its own event, and the walk replayable.
    if (key.modifiers & Qt::AltModifier)
        QTest::qWait(150);
}

// The way of a pupil without a mouse: Tab (or Shift+Tab) a few times, then the key that presses,
// takes or drops what the keyboard is on, Esc, or the keyboard's right click.
void Pupil::byKeys(QWidget *window)
{
    static const KeyPress moves[] = {{Qt::Key_Tab, Qt::NoModifier, "\t"}, {Qt::Key_Backtab, Qt::ShiftModifier, ""}};
    static const KeyPress acts[] = {{Qt::Key_Space, Qt::NoModifier, " "},
                                    {Qt::Key_Return, Qt::NoModifier, "\r"},
                                    {Qt::Key_Escape, Qt::NoModifier, ""},
                                    {Qt::Key_F10, Qt::ShiftModifier, ""},
                                    {Qt::Key_Menu, Qt::NoModifier, ""}};
    QPointer<QWidget> w = window; // a key may close it
    const KeyPress &move = moves[chance(80) ? 0 : 1];
    for (int tabs = 1 + below(6); tabs > 0 && w && w->isVisible(); --tabs)
        pressKey(w, move);
    if (w && w->isVisible())
        pressKey(w, acts[below(chance(70) ? 2 : int(std::size(acts)))]);
}

// Clicks into a text field (or an editable list) and types, or pastes a very long text.
void Pupil::typeInto(QWidget *window)
{
    QPointer<QWidget> w = window; // a pending click may close and destroy it while typing
    QList<QLineEdit *> fields;
    const auto all = w->findChildren<QLineEdit *>();
    for (QLineEdit *f : all)
        if (seen(f) && f->isEnabled())
            fields << f;
    if (!fields.isEmpty())
        clickOn(fields.at(below(fields.size())));
    if (!w || !w->isVisible())
        return;
    if (chance(10)) {
        QGuiApplication::clipboard()->setText(veryLongText(m_rng));
        note(QStringLiteral("paste a very long text in %1").arg(w->objectName()));
        clickKey(w->windowHandle(), Qt::Key_V, QString(), Qt::ControlModifier);
        return;
    }
    const QString text = awkwardText(m_rng);
    note(QStringLiteral("type \"%1\" in %2").arg(text, w->objectName()));
    // One key event per character as the pupil types it; emoji and other pairs in one piece.
    for (int i = 0; i < text.size() && w && w->isVisible(); ++i) {
        QString piece(text.at(i));
        while (i + 1 < text.size()
               && (text.at(i).isHighSurrogate() || text.at(i + 1).isLowSurrogate()
                   || text.at(i + 1).category() == QChar::Mark_NonSpacing || text.at(i + 1) == QChar(0x200d)
                   || text.at(i) == QChar(0x200d)))
            piece += text.at(++i);
        clickKey(w->windowHandle(), Qt::Key_unknown, piece);
    }
}

// Opens a list and picks an item with the mouse, or only opens it, for the next event.
void Pupil::pickInList(QWidget *w)
{
    QList<QComboBox *> lists;
    const auto all = w->findChildren<QComboBox *>();
    for (QComboBox *l : all)
        if (seen(l) && l->isEnabled())
            lists << l;
    if (lists.isEmpty())
        return actAnywhere(w);
    QComboBox *list = lists.at(below(lists.size()));
    note(QStringLiteral("open the list %1").arg(list->objectName()));
    list->showPopup();
    QPointer<QAbstractItemView> view = list->view();
    QElapsedTimer waited;
    waited.start();
    while (view && !view->isVisible() && waited.elapsed() < 1000)
        QTest::qWait(5);
    if (!view || !view->isVisible() || view->model()->rowCount() == 0 || chance(25))
        return; // left open: the next event meets the open list
    const QModelIndex item = view->model()->index(below(view->model()->rowCount()), 0);
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    note(QStringLiteral("pick \"%1\"").arg(item.data().toString()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void Pupil::actOnPopup(QWidget *popup)
{
    if (chance(10))
        return swipeList(popup);
    auto *view = popup->findChild<QAbstractItemView *>();
    const int roll = below(100);
    if (roll < 50 && view && view->model() && view->model()->rowCount() > 0) {
        const QModelIndex item = view->model()->index(below(view->model()->rowCount()), 0);
        view->scrollTo(item);
        note(QStringLiteral("click the item \"%1\" of the open list").arg(item.data().toString()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(item).center());
    } else if (roll < 65) {
        note(QStringLiteral("Escape on the open list"));
        clickKey(popup->windowHandle(), Qt::Key_Escape);
    } else if (roll < 80) {
        const KeyPress key = keys[below(int(std::size(keys)))];
        note(QStringLiteral("key %1 on the open list").arg(QKeySequence(key.key).toString()));
        // To the list's widget. Sent to the list's window through QTest's window path, a key
        // that closes the list (Alt+F4) crashed inside that path one walk in two (seed 146,
        // after the shortcut it had handled); the list and its window are left whole by it.
        const QPointer<QWidget> list = popup->focusWidget() ? popup->focusWidget() : popup;
        QTest::sendKeyEvent(QTest::Press, list, key.key, QString::fromUtf8(key.text), key.modifiers);
        if (list)
            QTest::sendKeyEvent(QTest::Release, list, key.key, QString::fromUtf8(key.text), key.modifiers);
    } else {
        note(QStringLiteral("click outside the open list"));
        QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(-20 - below(200), popup->height() + below(200)));
    }
}

Qt::MouseButton Pupil::anyButton(int leftPercent)
{
    if (chance(leftPercent))
        return Qt::LeftButton;
    return chance(70) ? Qt::RightButton : Qt::MiddleButton;
}

// Where a drag ends: on a target, just beside one, out of the window or anywhere in it.
QPoint Pupil::dropPoint(QWidget *w, const QList<QWidget *> &targets, QString *where)
{
    const int roll = below(100);
    if (!targets.isEmpty() && roll < 75) {
        QWidget *t = targets.at(below(targets.size()));
        const QRect box(t->mapTo(w, QPoint(0, 0)), t->size());
        if (roll < 50) {
            *where = QStringLiteral("on ") + t->objectName();
            return box.topLeft() + QPoint(below(box.width()), below(box.height()));
        }
        *where = QStringLiteral("beside ") + t->objectName();
        const int gap = 1 + below(6);
        switch (below(4)) {
        case 0:
            return QPoint(box.left() - gap, box.top() + below(box.height()));
        case 1:
            return QPoint(box.right() + gap, box.top() + below(box.height()));
        case 2:
            return QPoint(box.left() + below(box.width()), box.top() - gap);
        default:
            return QPoint(box.left() + below(box.width()), box.bottom() + gap);
        }
    }
    if (roll < 88) {
        *where = QStringLiteral("out of the window");
        const int far = 5 + below(200);
        switch (below(4)) {
        case 0:
            return QPoint(-far, below(w->height()));
        case 1:
            return QPoint(w->width() + far, below(w->height()));
        case 2:
            return QPoint(below(w->width()), -far);
        default:
            return QPoint(below(w->width()), w->height() + far);
        }
    }
    *where = QStringLiteral("anywhere");
    return somewhere(w);
}

// A whole drag: a press, a few moves and the release somewhere else. Mostly from one of the
// window's drag sources, to its targets, beside them or out of the window; else from any
// control. Now and then Escape is pressed on the way.
void Pupil::drag(QWidget *w)
{
    QList<QWidget *> sources, targets;
    const auto dragDrops = w->findChildren<DragDrop *>();
    for (DragDrop *d : dragDrops) {
        for (QWidget *s : d->sources())
            if (seen(s))
                sources << s;
        for (QWidget *t : d->targets())
            if (seen(t))
                targets << t;
    }
    const bool fromSource = !sources.isEmpty() && chance(85);
    QWidget *from = fromSource ? sources.at(below(sources.size())) : anyControl(w, false);
    const QPoint start = from ? from->mapTo(w, QPoint(below(from->width()), below(from->height()))) : somewhere(w);
    if (onPrintButton(w, start))
        return note(QStringLiteral("(spared the print button)"));
    const Qt::MouseButton button = anyButton(fromSource ? 90 : 80);
    QString where;
    const QPoint end = dropPoint(w, targets, &where);
    auto *exercise = qobject_cast<ExerciseWindow *>(w);
    if (fromSource && button == Qt::LeftButton && exercise && exercise->phase() != ExercisePhase::Answering) {
        m_droppedOn = exercise;
        m_stateBeforeDrop = visibleState(exercise);
    }
    QPointer<QWindow> window = w->windowHandle();
    const QPointer<QWidget> dragged = w;
    note(QStringLiteral("%1 drag from %2 at %3,%4 to %5 (%6,%7)")
                 .arg(buttonName(button), from ? from->objectName() : QStringLiteral("-"))
                 .arg(start.x())
                 .arg(start.y())
                 .arg(where)
                 .arg(end.x())
                 .arg(end.y()));
    sendMouse(window, start, button, QEvent::MouseButtonPress);
    const int steps = 2 + below(7);
    // Now and then the window goes to another screen on the way.
    const int changeAt = screenChance(15) ? 1 + screenBelow(steps) : 0;
    for (int i = 1; i <= steps && window; ++i) {
        const QPoint at = start + (end - start) * i / steps + QPoint(below(9) - 4, below(9) - 4);
        QTest::mouseMove(window, i == steps ? end : at);
        if (i == changeAt && dragged && dragged->isVisible())
            changeScreen(dragged, QStringLiteral(" in the middle of the drag"));
        if (i == steps / 2 && chance(4) && window) {
            note(QStringLiteral("  Escape on the way"));
            clickKey(window, Qt::Key_Escape);
        }
    }
    if (window)
        sendMouse(window, end, button, QEvent::MouseButtonRelease);
    QTest::lastMouseTimestamp += 2 * QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// A finger on the touch screen: a tap on a control or anywhere, a double tap whose second tap
// lands a few pixels off, a finger held still on a control until it acts as a held finger
// (its right button, or its tooltip), or a finger dragged from a drag source or anywhere.
void Pupil::touch(QWidget *w)
{
    QWidget *on = chance(75) ? anyControl(w, chance(70)) : nullptr;
    const QPoint start = on ? on->mapTo(w, QPoint(below(on->width()), below(on->height()))) : somewhere(w);
    QWidget *under = w->childAt(start);
    const int roll = below(100);
    if (roll < 70 && onPrintButton(w, start))
        return note(QStringLiteral("(spared the print button)"));
    if (roll < 70 && leavesRun(w, under) && holdsBack(w))
        return note(QStringLiteral("(held back from Quitter)"));
    const QString what = roll < 45 ? QStringLiteral("tap")
            : roll < 70            ? QStringLiteral("double tap")
            : roll < 85            ? QStringLiteral("held finger")
                                   : QStringLiteral("finger drag");
    QPointer<QWindow> window = w->windowHandle();
    if (roll >= 85) {
        QList<QWidget *> sources, targets;
        const auto dragDrops = w->findChildren<DragDrop *>();
        for (DragDrop *d : dragDrops) {
            for (QWidget *s : d->sources())
                if (seen(s) && !onPrintButton(w, s->mapTo(w, QPoint(0, 0))))
                    sources << s;
            for (QWidget *t : d->targets())
                if (seen(t))
                    targets << t;
        }
        QWidget *from = !sources.isEmpty() && chance(80) ? sources.at(below(sources.size())) : nullptr;
        const QPoint down = from ? from->mapTo(w, QPoint(below(from->width()), below(from->height()))) : start;
        if (onPrintButton(w, down))
            return note(QStringLiteral("(spared the print button)"));
        QString where;
        const QPoint end = dropPoint(w, targets, &where);
        note(QStringLiteral("finger drag on %1 from %2 at %3,%4 to %5 (%6,%7)")
                     .arg(w->objectName(), from ? from->objectName() : QStringLiteral("-"))
                     .arg(down.x())
                     .arg(down.y())
                     .arg(where)
                     .arg(end.x())
                     .arg(end.y()));
        if (auto *exercise = qobject_cast<ExerciseWindow *>(w);
            from && exercise && exercise->phase() != ExercisePhase::Answering) {
            m_droppedOn = exercise;
            m_stateBeforeDrop = visibleState(exercise);
        }
        sendTouch(window, down, QEventPoint::Pressed);
        const int steps = 2 + below(7);
        for (int i = 1; i <= steps && window; ++i)
            sendTouch(window, down + (end - down) * i / steps, QEventPoint::Updated);
        sendTouch(window, end, QEventPoint::Released);
        return;
    }
    note(QStringLiteral("%1 on %2 at %3,%4 (%5)")
                 .arg(what, w->objectName())
                 .arg(start.x())
                 .arg(start.y())
                 .arg(under ? under->objectName() : QStringLiteral("-")));
    const QPoint global = w->mapToGlobal(start);
    sendTouch(window, start, QEventPoint::Pressed);
    if (roll >= 70 && window) {
        // Held still, trembling a little, until it acts.
        if (!QTest::qWaitFor([] { return Touch::fingerHeld(); }, 10000))
            note(QStringLiteral("  (the finger was never held)"));
        sendTouch(window, start + QPoint(below(3) - 1, below(3) - 1), QEventPoint::Updated);
    }
    sendTouch(window, start, QEventPoint::Released);
    if (roll >= 45 && roll < 70) {
        // The second tap lands on whatever lies there now, a few pixels off the first.
        const QPoint off(below(9) - 4, below(9) - 4);
        if (!window || !window->isVisible()) {
            window = nullptr;
            for (auto it = m_order.crbegin(); it != m_order.crend(); ++it)
                if (*it && (*it)->isVisible() && (*it)->geometry().contains(global + off)) {
                    window = (*it)->windowHandle();
                    break;
                }
        }
        if (window) {
            const QPoint at = window->mapFromGlobal(global + off);
            sendTouch(window, at, QEventPoint::Pressed);
            sendTouch(window, at, QEventPoint::Released);
        }
    }
}

// A finger swipes the items of an open list up or down, and is lifted.
void Pupil::swipeList(QWidget *popup)
{
    auto *view = popup->findChild<QAbstractItemView *>();
    if (!view)
        return;
    QWidget *items = view->viewport();
    const QRect r(items->mapTo(popup, QPoint(0, 0)), items->size());
    const int x = r.left() + below(r.width());
    const bool up = chance(50);
    const QPoint from(x, up ? r.bottom() - below(r.height() / 3) : r.top() + below(r.height() / 3));
    const QPoint to(x + below(9) - 4, up ? r.top() - below(30) : r.bottom() + below(30));
    note(QStringLiteral("swipe the open list %1").arg(up ? QStringLiteral("up") : QStringLiteral("down")));
    QPointer<QWindow> window = popup->windowHandle();
    sendTouch(window, from, QEventPoint::Pressed);
    const int steps = 3 + below(8);
    for (int i = 1; i <= steps && window; ++i)
        sendTouch(window, from + (to - from) * i / steps, QEventPoint::Updated);
    sendTouch(window, to, QEventPoint::Released);
}

void Pupil::closeByWindowManager(QWidget *w)
{
    const bool endsRun = startUpWindows.contains(w->objectName()) || w->objectName() == QLatin1String("frmBilan");
    if (endsRun && holdsBack(w))
        return note(QStringLiteral("(held back from closing %1)").arg(w->objectName()));
    note(QStringLiteral("close %1 from the window manager").arg(w->objectName()));
    w->close();
}

// Who the pupil is and how each exercise went.
QString sessionText(const SessionState &s)
{
    QString text = QStringLiteral("\"%1\" \"%2\" \"%3\" ").arg(s.nom.left(40), s.prenom.left(40), s.classe.left(40));
    for (int n = 1; n <= exerciseCount; ++n)
        text += QString::number(int(s.result(n)));
    return text;
}

// A window goes to another screen (the screen it was on unplugged, or the window carried over):
// it is fitted to its new screen at once, and all that the pupil did, in it and in the other
// windows, stays as it was.
void Pupil::changeScreen(QWidget *window, const QString &when)
{
    QWindow *handle = window->windowHandle();
    const auto screens = QGuiApplication::screens();
    if (!handle || screens.size() < 2)
        return;
    QScreen *to = screens.at(screenBelow(int(screens.size()) - 1));
    if (to == handle->screen())
        to = screens.last();
    note(QStringLiteral("%1 goes to screen %2%3").arg(window->objectName(), to->name(), when));
    const QPointer<QWidget> moved = window;
    keepingWork(QStringLiteral("%1 went to screen %2").arg(window->objectName(), to->name()), [&] {
        handle->setScreen(to);
        m_rules->windowMoved(window, to);
    });
    if (moved && moved->isVisible() && moved->screen() != to && m_screenFault.isEmpty())
        m_screenFault = QStringLiteral("%1 put on screen %2 is on %3")
                                .arg(moved->objectName(), to->name(), screenName(moved->screen()));
}

// Makes a change of screens and checks that all the pupil did, in every window and in the
// session, is as it was, and that a drag under way carries its image at its window's zoom.
void Pupil::keepingWork(const QString &change, const std::function<void()> &make)
{
    struct Window
    {
        QPointer<QWidget> widget;
        QString name, work;
    };
    struct Drag
    {
        QPointer<DragDrop> drag;
        QPointer<DesignWindow> window;
        QSize image;
        qreal zoom;
    };
    QList<Window> before;
    QList<Drag> drags;
    for (QWidget *w : visibleProgramWindows()) {
        before.append({w, w->objectName(), pupilWork(w)});
        if (auto *designed = qobject_cast<DesignWindow *>(w))
            for (DragDrop *d : w->findChildren<DragDrop *>())
                if (d->isDragging() && d->dragImage())
                    drags.append({d, designed, d->dragImage()->size(), designed->zoom()});
    }
    const QString sessionBefore = sessionText(session());

    make();
    QCoreApplication::processEvents();

    QStringList lost;
    for (const Window &w : std::as_const(before)) {
        if (!w.widget || !w.widget->isVisible())
            lost << QStringLiteral("%1 closed").arg(w.name);
        else if (const QString now = pupilWork(w.widget); now != w.work)
            lost << QStringLiteral("in %1, %2").arg(w.name, firstDifference(w.work, now));
    }
    if (sessionText(session()) != sessionBefore)
        lost << QStringLiteral("the session went from %1 to %2").arg(sessionBefore, sessionText(session()));
    for (const Drag &d : std::as_const(drags)) {
        if (!d.drag || !d.window || !d.drag->isDragging() || !d.drag->dragImage())
            continue; // ended with the change: nothing was dropped
        const qreal zoom = d.window->zoom();
        const QSize wanted = (QSizeF(d.image) * zoom / d.zoom).toSize(), is = d.drag->dragImage()->size();
        if (std::abs(is.width() - wanted.width()) > 1 || std::abs(is.height() - wanted.height()) > 1)
            lost << QStringLiteral("the drag image in %1 is %2x%3 at zoom %4, as it was at zoom %5, not %6x%7")
                            .arg(d.window->objectName())
                            .arg(is.width())
                            .arg(is.height())
                            .arg(zoom)
                            .arg(d.zoom)
                            .arg(wanted.width())
                            .arg(wanted.height());
    }
    if (!lost.isEmpty() && m_screenFault.isEmpty())
        m_screenFault = QStringLiteral("when %1, %2").arg(change, lost.join(QStringLiteral("; ")));
    // A drop on a validated window to come is compared with the window as it is now.
    if (m_droppedOn)
        m_stateBeforeDrop = visibleState(m_droppedOn);
}

// Alt+Tab: another of the program's windows comes to the front.
void Pupil::switchWindow()
{
    if (m_order.size() < 2)
        return;
    const int i = below(int(m_order.size()) - 1);
    QPointer<QWidget> w = m_order.takeAt(i);
    if (!w)
        return;
    note(QStringLiteral("switch to %1").arg(w->objectName()));
    m_order << w;
    w->raise();
    w->activateWindow();
}

// A visible control of the window, chosen at random.
QWidget *Pupil::anyControl(QWidget *w, bool interactiveOnly)
{
    QList<QWidget *> controls;
    const auto all = w->findChildren<QWidget *>();
    for (QWidget *c : all) {
        if (!seen(c) || c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (interactiveOnly && !qobject_cast<QAbstractButton *>(c) && !qobject_cast<QComboBox *>(c)
            && !qobject_cast<QLineEdit *>(c) && !c->inherits("Picture"))
            continue;
        controls << c;
    }
    return controls.isEmpty() ? nullptr : controls.at(below(controls.size()));
}

void Pupil::actAnywhere(QWidget *w)
{
    if (chance(8))
        return touch(w);
    const int roll = below(100);
    if (roll < 30)
        clickAt(w, somewhere(w), anyButton(80));
    else if (roll < 38)
        clickAt(w, somewhere(w), anyButton(80), true);
    else if (roll < 58) {
        if (QWidget *c = anyControl(w, true))
            clickOn(c, anyButton(85));
    } else if (roll < 64)
        pressKey(w, keys[below(int(std::size(keys)))]);
    else if (roll < 70)
        byKeys(w);
    else if (roll < 80)
        typeInto(w);
    else if (roll < 90)
        pickInList(w);
    else if (roll < 97)
        drag(w);
    else if (roll < 98)
        closeByWindowManager(w);
    else
        switchWindow();
}

void Pupil::actOnExercise(ExerciseWindow *w)
{
    // The frame's buttons, pressed in any order, where they are whether shown or not: a second
    // press on Validation lands on what lies beneath it.
    if (chance(12)) {
        static const char *frame[] = {"imgValidation", "imgValidation", "imgCorrection", "imgContinuer", "imgAbandon"};
        const char *name = frame[below(int(std::size(frame)))];
        // Leave the exercise less often than answering it.
        if ((qstrcmp(name, "imgContinuer") == 0 || qstrcmp(name, "imgAbandon") == 0) && chance(50))
            name = "imgValidation";
        if (auto *button = w->findChild<QWidget *>(QString::fromLatin1(name)))
            return clickAt(w, button->mapTo(w, QPoint(button->width() / 2, button->height() / 2)));
    }
    actAnywhere(w);
}

void Pupil::actOnMenu(QWidget *menu)
{
    const int roll = below(100);
    if (roll < 40) {
        // Mostly an entry that can be opened, sometimes any entry or its title.
        QList<int> open;
        for (int n = 1; n <= exerciseCount; ++n) {
            auto *box = menu->findChild<QCheckBox *>(ExerciseRegistry::entry(n).checkName);
            if (box && box->isEnabled() && (ExerciseRegistry::hasWindow(n) || chance(20)))
                open << n;
        }
        const int n = !open.isEmpty() && chance(80) ? open.at(below(open.size())) : 1 + below(exerciseCount);
        const ExerciseEntry &e = ExerciseRegistry::entry(n);
        if (auto *c = menu->findChild<QWidget *>(chance(85) ? e.checkName : e.labelName))
            return clickOn(c, anyButton(90));
    }
    if (roll < 42) {
        if (auto *box = menu->findChild<QCheckBox *>(ExerciseRegistry::entry(1 + below(exerciseCount)).checkName)) {
            box->setFocus(Qt::TabFocusReason);
            return pressKey(menu, {Qt::Key_Space, Qt::NoModifier, " "});
        }
    }
    if (roll < 44) {
        if (auto *ladybird = menu->findChild<QWidget *>(QStringLiteral("Image2")))
            return clickOn(ladybird);
    }
    actAnywhere(menu);
}

void Pupil::actOnStartUp(QWidget *w)
{
    const QString name = w->objectName();
    if (name == QLatin1String("frmPresentation") && chance(5)) {
        const int ms = 100 + below(1700);
        note(QStringLiteral("wait %1 ms on the title window").arg(ms));
        return QTest::qWait(ms);
    }
    if (chance(35)) {
        const char *next = name == QLatin1String("frmPresentation") ? "Image1"
                : name == QLatin1String("frmInfo1")                 ? "cmdOK"
                                                                    : "Command1";
        if (name == QLatin1String("frmId") && chance(50))
            return typeInto(w);
        if (auto *c = w->findChild<QWidget *>(QString::fromLatin1(next)))
            return clickOn(c);
    }
    if (chance(2))
        return closeByWindowManager(w);
    const int roll = below(100);
    if (roll < 97 && roll >= 90)
        return clickAt(w, somewhere(w));
    actAnywhere(w);
}

void Pupil::actOnReport(QWidget *report)
{
    if (chance(4)) {
        if (auto *quit = report->findChild<QWidget *>(QStringLiteral("cmdQuitter")))
            return clickOn(quit);
    }
    actAnywhere(report);
}

void Pupil::act(QWidget *front)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return actOnPopup(popup);
    if (auto *exercise = qobject_cast<ExerciseWindow *>(front))
        return actOnExercise(exercise);
    const QString name = front->objectName();
    if (name == QLatin1String("frmAccueil"))
        return actOnMenu(front);
    if (name == QLatin1String("frmBilan"))
        return actOnReport(front);
    if (startUpWindows.contains(name))
        return actOnStartUp(front);
    // The credits window: the pupil reads it and closes it now and then.
    if (chance(20))
        return closeByWindowManager(front);
    actAnywhere(front);
}

// After the random events: the pupil finishes each exercise, quits the menu and the report,
// taking only the ways the windows show.
void Pupil::windDown(QWidget *front)
{
    auto pressShown = [&](QWidget *w, const char *name) {
        auto *c = w->findChild<QWidget *>(QString::fromLatin1(name));
        if (c && seen(c)) {
            note(QStringLiteral("press %1 of %2 to finish").arg(QString::fromLatin1(name), w->objectName()));
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, c->mapTo(w, c->rect().center()));
            return true;
        }
        return false;
    };
    if (QWidget *popup = QApplication::activePopupWidget()) {
        note(QStringLiteral("Escape on the open list to finish"));
        clickKey(popup->windowHandle(), Qt::Key_Escape);
        return;
    }
    // Every open exercise first, even one left behind the menu by a window switch.
    const auto exercises = openExercises();
    if (!exercises.isEmpty())
        front = exercises.last();
    if (auto *exercise = qobject_cast<ExerciseWindow *>(front)) {
        if (exercise->phase() == ExercisePhase::Answering)
            pressShown(exercise, chance(50) ? "imgValidation" : "imgAbandon");
        else if (exercise->phase() == ExercisePhase::ShowingWrong && chance(50))
            pressShown(exercise, "imgCorrection");
        else
            pressShown(exercise, "imgContinuer");
        return;
    }
    const QString name = front->objectName();
    if (name == QLatin1String("frmPresentation"))
        pressShown(front, "Image1");
    else if (name == QLatin1String("frmInfo1"))
        pressShown(front, "cmdOK");
    else if (name == QLatin1String("frmId")) {
        auto *nom = front->findChild<QLineEdit *>(QStringLiteral("txtNom"));
        if (nom && nom->text().isEmpty() && nom->isEnabled()) {
            note(QStringLiteral("type a surname to finish"));
            nom->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(nom, QStringLiteral("Durand"));
        }
        pressShown(front, "Command1");
    } else if (name == QLatin1String("frmAccueil")) {
        pressShown(front, "cmdQuitter");
    } else if (name == QLatin1String("frmBilan")) {
        if (!pressShown(front, "cmdQuitter"))
            closeByWindowManager(front); // the report without its buttons yet
    } else {
        closeByWindowManager(front);
    }
}

// The program starts on its title window, as main() shows it.
QString Pupil::startProgram(RunRules &rules)
{
    m_rules = &rules;
    QWidget *title = WindowCatalog::create(QStringLiteral("frmPresentation"));
    if (!title)
        return QStringLiteral("no title window");
    title->show();
    TestSupport::settle();
    return rules.check();
}

// The memory the process holds now and at its peak, in KiB; and of its heap, what is in use
// and what has been freed but is kept by malloc for later allocations (which the resident
// figure counts too, as far as its pages have been touched). HELIXOR_PUPIL_TRIM=1 hands the
// kept memory back to the system before each reading, to tell the two apart (a measure, not
// what the program does).
void Pupil::reportMemory(int index, int runs, const char *when) const
{
    static const bool trim = qEnvironmentVariableIntValue("HELIXOR_PUPIL_TRIM") != 0;
    if (trim)
        malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    qint64 rss = 0, hwm = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            rss = line.mid(6).trimmed().split(' ').first().toLongLong();
        else if (line.startsWith("VmHWM:"))
            hwm = line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    const struct mallinfo2 heap = mallinfo2();
    std::printf("soak: seed %llu %s %d runs %d rss %lld hwm %lld seconds %lld heap %lld kept %lld\n",
                static_cast<unsigned long long>(m_seed), when, index, runs, rss, hwm, m_clock.elapsed() / 1000,
                static_cast<long long>((heap.uordblks + heap.hblkhd) / 1024),
                static_cast<long long>(heap.fordblks / 1024));
    if (std::strcmp(when, "restart") == 0) {
        // And what each cache holds, in KiB.
        QStringList caches;
        for (const auto &[name, bytes] : cacheHoldings())
            caches << QStringLiteral("%1=%2")
                              .arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('-')))
                              .arg(bytes / 1024);
        std::printf("soak: seed %llu caches %d runs %d %s\n", static_cast<unsigned long long>(m_seed), index, runs,
                    qPrintable(caches.join(QLatin1Char(' '))));
    }
    std::fflush(stdout);
}

// HELIXOR_PUPIL_RUNS: with HELIXOR_PUPIL_AGAIN, the program is started that many times at most.
int maxRuns()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("HELIXOR_PUPIL_RUNS", &ok);
    return ok && n > 0 ? n : std::numeric_limits<int>::max();
}

QString Pupil::walk(std::atomic<int> &progress)
{
    auto rules = std::make_unique<RunRules>();
    if (const QString broken = startProgram(*rules); !broken.isEmpty())
        return failure(0, broken);

    int runs = 1;
    m_clock.start();
    const int sampling = std::max(1, m_events / 50);
    constexpr int windDownEvents = 400;
    for (int i = 1; i <= m_events + windDownEvents; ++i) {
        progress = i;
        m_index = i;
        if (m_again && i <= m_events && i % sampling == 0)
            reportMemory(i, runs);
        QWidget *front = frontWindow();
        if (!front && m_again && i <= m_events && runs < maxRuns()) {
            // The program has ended: the pupil starts it again, a new run from the title.
            note(QStringLiteral("start the program again"));
            beginProgramAgain();
            TestSupport::resetRun();
            // Between two runs no window is open: the memory read here is alike from run to run.
            reportMemory(i, runs, "restart");
            rules = std::make_unique<RunRules>();
            ++runs;
            m_runStart = i;
            m_order.clear();
            if (const QString broken = startProgram(*rules); !broken.isEmpty())
                return failure(i, broken);
            continue;
        }
        if (!front) {
            if (m_again)
                std::printf("soak: seed %llu played %d events in %d runs\n", static_cast<unsigned long long>(m_seed),
                            std::min(i - 1, m_events), runs);
            return {}; // the program has ended
        }
        // Now and then a window goes to another screen before the pupil acts, more often while
        // a list is open.
        if (i <= m_events && screenChance(QApplication::activePopupWidget() ? 25 : 3)) {
            const auto windows = visibleProgramWindows();
            changeScreen(screenChance(60) ? front : windows.at(screenBelow(int(windows.size()))), QString());
            TestSupport::settle();
            QString broken = std::exchange(m_screenFault, QString());
            if (broken.isEmpty())
                broken = rules->check();
            if (!broken.isEmpty())
                return failure(i, broken);
            front = frontWindow();
            if (!front)
                continue;
        }
        const qint64 began = m_clock.elapsed();
        if (i <= m_events)
            act(front);
        else
            windDown(front);
        if (m_again && m_clock.elapsed() - began > 2000)
            std::printf("soak: seed %llu event %d took %lld ms: %s\n", static_cast<unsigned long long>(m_seed), i,
                        m_clock.elapsed() - began,
                        qPrintable(m_lastEvents.empty() ? QString() : m_lastEvents.back().left(200)));
        QTestPrivate::qtestMouseButtons = Qt::NoButton; // a drag whose window vanished
        TestSupport::settle();
        QString broken = std::exchange(m_screenFault, QString());
        if (broken.isEmpty())
            broken = rules->check();
        if (broken.isEmpty() && m_droppedOn && m_droppedOn->isVisible()
            && visibleState(m_droppedOn) != m_stateBeforeDrop)
            broken = QStringLiteral("a drop on %1 after its Validation changed it").arg(m_droppedOn->objectName());
        m_droppedOn = nullptr;
        if (broken.isEmpty() && programEnding() && !visibleProgramWindows().isEmpty())
            broken = QStringLiteral("%1 still open after the program ended")
                             .arg(visibleProgramWindows().first()->objectName());
        if (!broken.isEmpty())
            return failure(i, broken);
    }
    QWidget *front = frontWindow();
    return failure(m_events + windDownEvents,
                   QStringLiteral("the run could not be finished through the windows' own buttons (front: %1)")
                           .arg(front ? front->objectName() : QStringLiteral("-")));
}

// Reports a hang from a second thread: one event that has not returned for too long.
class Watchdog
{
public:
    Watchdog(quint64 seed, std::atomic<int> &progress)
        : m_thread([this, seed, &progress] { watch(seed, progress); })
    { }
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }

private:
    void watch(quint64 seed, std::atomic<int> &progress)
    {
        using clock = std::chrono::steady_clock;
        int last = -1;
        auto since = clock::now();
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int now = progress;
            if (now != last) {
                last = now;
                since = clock::now();
            } else if (clock::now() - since > std::chrono::seconds(hangSeconds)) {
                std::lock_guard<std::mutex> lock(currentEventMutex);
                std::fprintf(stderr, "HANG: seed %llu, event %d has not returned after %d s: %s\n",
                             static_cast<unsigned long long>(seed), now, hangSeconds, qPrintable(currentEvent));
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::atomic<bool> m_done {false};
    std::thread m_thread;
};

int eventCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("HELIXOR_PUPIL_EVENTS", &ok);
    return ok && n > 0 ? n : defaultEvents;
}

// HELIXOR_PUPIL_SEEDS: "7", "1,5,9" or "1-200".
QList<quint64> seedsToRun()
{
    const QString wantedSeeds = qEnvironmentVariable("HELIXOR_PUPIL_SEEDS");
    if (wantedSeeds.isEmpty())
        return defaultSeeds;
    QList<quint64> seeds;
    for (const QString &part : wantedSeeds.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList range = part.split(QLatin1Char('-'));
        const quint64 first = range.first().toULongLong(), last = range.last().toULongLong();
        for (quint64 s = first; s <= last; ++s)
            seeds << s;
    }
    return seeds;
}

} // namespace

class RandomPupilTest : public QObject
{
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
    void cleanupTestCase();

private:
    void startNextRun();
    static QString replayLine(quint64 seed);

    QList<quint64> m_pending;
    void drainRuns();

    std::map<quint64, std::unique_ptr<QProcess>> m_runs;
    std::map<quint64, QByteArray> m_output; // what each run has printed so far
};

QString RandomPupilTest::replayLine(quint64 seed)
{
    return QStringLiteral("replay: HELIXOR_PUPIL_SEED=%1 HELIXOR_PUPIL_EVENTS=%2 HELIXOR_PUPIL_TRACE=1 %3%4")
            .arg(seed)
            .arg(eventCount())
            .arg(qEnvironmentVariableIntValue("HELIXOR_PUPIL_AGAIN") ? QStringLiteral("HELIXOR_PUPIL_AGAIN=1 ")
                                                                     : QString(),
                 QCoreApplication::applicationFilePath());
}

void RandomPupilTest::walk_data()
{
    QTest::addColumn<quint64>("seed");
    if (qEnvironmentVariableIsSet("HELIXOR_PUPIL_SEED")) {
        const quint64 seed = qEnvironmentVariable("HELIXOR_PUPIL_SEED").toULongLong();
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
        return;
    }
    m_pending = seedsToRun();
    for (quint64 seed : m_pending)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    // A few runs side by side, each in its own process.
    const int side = qBound(1, QThread::idealThreadCount(), 4);
    for (int i = 0; i < side; ++i)
        startNextRun();
}

void RandomPupilTest::startNextRun()
{
    if (m_pending.isEmpty())
        return;
    const quint64 seed = m_pending.takeFirst();
    auto run = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HELIXOR_PUPIL_SEED"), QString::number(seed));
    env.insert(QStringLiteral("HELIXOR_PUPIL_EVENTS"), QString::number(eventCount()));
    // A crash is reported by the exit status; QtTest's stack dump could hang on a broken heap.
    env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    // Should anything print, it reaches no printer.
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    run->setProcessEnvironment(env);
    run->setProcessChannelMode(QProcess::MergedChannels);
    run->start(QCoreApplication::applicationFilePath(), {QStringLiteral("walk")});
    m_runs[seed] = std::move(run);
}

void RandomPupilTest::walk()
{
    QFETCH(quint64, seed);
    if (qEnvironmentVariableIsSet("HELIXOR_PUPIL_SEED")) {
        // This process is the run itself.
        TestSupport::resetRun();
        std::atomic<int> progress {0};
        QString broken;
        {
            Watchdog watchdog(seed, progress);
            Pupil pupil(seed, eventCount(), qEnvironmentVariableIntValue("HELIXOR_PUPIL_TRACE") != 0,
                        qEnvironmentVariableIntValue("HELIXOR_PUPIL_AGAIN") != 0);
            broken = pupil.walk(progress);
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        return;
    }

    if (!m_runs.count(seed))
        startNextRun();
    QProcess *run = m_runs.at(seed).get();
    // A run may have ended already, while an earlier one was awaited.
    if (run->state() == QProcess::Starting)
        run->waitForStarted(10000);
    QVERIFY2(run->error() != QProcess::FailedToStart, qPrintable(run->errorString()));
    // A soak's long walk is given the time its events take, slow builds included.
    const int seconds = std::max(childSeconds, eventCount() / 10);
    // The runs side by side print on: every pipe is emptied while this one is awaited, or a
    // run whose pipe is full would stand still at its next line.
    QElapsedTimer waited;
    waited.start();
    while (run->state() != QProcess::NotRunning && waited.elapsed() < seconds * 1000) {
        run->waitForFinished(100);
        drainRuns();
    }
    const bool finished = run->state() == QProcess::NotRunning;
    if (!finished)
        run->kill();
    run->waitForFinished(5000);
    drainRuns();
    const QString output = QString::fromLocal8Bit(m_output[seed]);
    m_output.erase(seed);
    startNextRun();
    // The soak's figures, passed on.
    for (const QString &line : output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("soak: ")))
            std::printf("%s\n", qPrintable(line));
    const bool passed = finished && run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0;
    if (!passed) {
        const QString why = !finished ? QStringLiteral("the run hung (no end after %1 s)").arg(seconds)
                : run->exitStatus() == QProcess::CrashExit
                ? QStringLiteral("the run crashed")
                : QStringLiteral("the run failed (exit code %1)").arg(run->exitCode());
        QFAIL(qPrintable(
                QStringLiteral("seed %1: %2\n%3\n%4").arg(seed).arg(why, output.right(6000), replayLine(seed))));
    }
    m_runs.erase(seed);
}

void RandomPupilTest::drainRuns()
{
    for (auto &[seed, run] : m_runs) {
        run->waitForReadyRead(0);
        m_output[seed] += run->readAll();
    }
}

void RandomPupilTest::cleanupTestCase()
{
    for (auto &[seed, run] : m_runs) {
        run->kill();
        run->waitForFinished(5000);
    }
    m_runs.clear();
}

// The program runs on several screens side by side: the classroom's first, the primary one
// where it starts, then larger and smaller ones its windows go to.
int main(int argc, char *argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.replace("screen.json", "screen-side-by-side.json"));
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    RandomPupilTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_randompupil.moc"
