// bench: the program's speed and memory against bare Qt, printed as tables for the screen it
// runs on (every window zoomed to it, as the program runs there).
//   (a) process start to the first frame of frmPresentation, against a bare Qt window program
//       of the same size on the screen showing one line of text;
//   (b) for every exercise, the tick of its menu entry to its window's first frame: its first
//       opening, in a fresh program once the menu has been read a while (a new process for
//       every measure, so that nothing is warm but what the program itself prepared), and its
//       steady openings in one program; against a bare full-screen window, opened the same two
//       ways;
//   (c) the peak memory after opening and abandoning every exercise 50 times, against the
//       peak after the first round;
//   (d) when the display can change size (HELIXOR_BENCH_RESIZE, a command, %w and %h its new
//       width and height), a change of the screen's size, from the moment the program learns
//       of it to the next frame of the menu and an exercise at their new zoom, and back; against
//       two bare full-screen windows that follow the screen. HELIXOR_BENCH_RESCREEN_VIA is a
//       command that part runs through (run.sh gives one that runs it on a nested display),
//       HELIXOR_BENCH_RESCREEN_TO the size changed to (default 1024x768).
// Run it with tools/bench/run.sh (virtual displays of the classroom sizes) or on any display.
// HELIXOR_BENCH_REPS sets the repetitions (default 30), HELIXOR_BENCH_FIRST the fresh programs
// per exercise (default 10), HELIXOR_BENCH_MENU_MS how long the menu is read before the tick
// (default 1000); HELIXOR_BENCH_ONLY=startup, =exercises, =first, =memory or =rescreen measures
// that part alone; HELIXOR_BENCH_PHASES=1 also prints, for every exercise, where the time of a
// steady opening goes (building the window, waiting for it to be exposed, painting).
// `bench --first N` opens exercise N once in a fresh program and prints its time (N = 0: the
// bare window), to be profiled.
#include "controls/appearance.h"
#include "controls/designwindow.h"
#include "controls/fonts.h"
#include "controls/zoom.h"
#include "firstframe.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exercisepreparation.h"
#include "shell/exerciseregistry.h"
#include "shell/windowcatalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <numeric>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <vector>

namespace {

int positiveSetting(const char *name, int otherwise)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n > 0 ? n : otherwise;
}

int repetitions()
{
    return positiveSetting("HELIXOR_BENCH_REPS", 30);
}

double nowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The value below which that fraction of the measures lie (the nearest rank).
double quantile(std::vector<double> v, double fraction)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(fraction * double(v.size())))];
}

double mean(const std::vector<double> &v)
{
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

// ---- (a) start-up, measured from outside -------------------------------------------------

// Milliseconds from fork to the child's first frame; negative when it never came.
double startOnce(const QByteArray &program)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        setenv("HELIXOR_BENCH_FD", QByteArray::number(fds[1]).constData(), 1);
        execl(program.constData(), program.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    pollfd p {fds[0], POLLIN, 0};
    double elapsed = -1;
    char byte;
    if (poll(&p, 1, 30000) == 1 && read(fds[0], &byte, 1) == 1)
        elapsed = nowMs() - t0;
    close(fds[0]);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return elapsed;
}

// ---- (b) and (c), measured inside ------------------------------------------------------------

// Where the time of one opening goes, in milliseconds from its start: the window is
// shown once it is built, then painted once the display has exposed it.
struct Phases
{
    double shown = -1;
    double exposed = -1;
    double painted = -1;
};

// Notes when the window of that name is first shown and first painted.
class PhaseWatch : public QObject
{
public:
    PhaseWatch(const QString &name, double t0, Phases &phases)
        : m_name(name),
          m_t0(t0),
          m_phases(phases)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() && m_phases.exposed < 0) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->windowHandle() == watched && w->objectName() == m_name)
                    m_phases.exposed = nowMs() - m_t0;
            return false;
        }
        const bool show = event->type() == QEvent::Show, paint = event->type() == QEvent::Paint;
        if ((show || paint) && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()
            && watched->objectName() == m_name) {
            double &at = show ? m_phases.shown : m_phases.painted;
            if (at < 0)
                at = nowMs() - m_t0;
        }
        return false;
    }

private:
    QString m_name;
    double m_t0;
    Phases &m_phases;
};

// Runs `start`, then the event loop until the first frame of the window of that name.
double timeToFirstFrame(const QString &name, const std::function<void()> &start, Phases *phases = nullptr)
{
    QEventLoop loop;
    double end = -1;
    FirstFrame frame(name, [&] {
        end = nowMs();
        loop.quit();
    });
    qApp->installEventFilter(&frame);
    QTimer giveUp; // goes with this opening, not ten seconds later: the memory measure sees no timers pile up
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(10000);
    const double t0 = nowMs();
    Phases unused;
    PhaseWatch watch(name, t0, phases ? *phases : unused);
    if (phases)
        qApp->installEventFilter(&watch);
    start();
    if (end < 0)
        loop.exec();
    qApp->removeEventFilter(&watch);
    qApp->removeEventFilter(&frame);
    return end < 0 ? -1 : end - t0;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Clicks where a pupil would: the middle of a control, or of a check box's square, which Qt's
// style draws at its own size at the box's left whatever the box's zoomed size.
void clickOn(QWidget *control)
{
    QWidget *w = control->window();
    QPoint at = control->rect().center();
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        option.icon = box->icon();
        option.iconSize = box->iconSize();
        at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    }
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(w, at));
}

QWidget *openMenu()
{
    session().nom = QStringLiteral("Banc");
    QWidget *menu = WindowCatalog::create(QStringLiteral("frmAccueil"));
    timeToFirstFrame(QStringLiteral("frmAccueil"), [&] { WindowCatalog::show(menu); });
    return menu;
}

// Ticks the entry of exercise N and returns its window, once its first frame is up; `ms` the time
// to that frame.
QWidget *openExercise(QWidget *menu, int n, double &ms, Phases *phases = nullptr)
{
    const ExerciseEntry &e = ExerciseRegistry::entry(n);
    auto *box = menu->findChild<QCheckBox *>(e.checkName);
    ms = timeToFirstFrame(
            e.windowName, [&] { clickOn(box); }, phases);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == e.windowName && w->isVisible())
            return w;
    return nullptr;
}

void abandon(QWidget *exercise)
{
    if (exercise)
        clickOn(exercise->findChild<QWidget *>(QStringLiteral("imgAbandon")));
    settle();
}

// Ticks the entry of exercise N and returns the time to its first frame; leaves it abandoned.
double openAndAbandon(QWidget *menu, int n, Phases *phases = nullptr)
{
    double ms = -1;
    abandon(openExercise(menu, n, ms, phases));
    return ms;
}

long statusKiB(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

// Shows a bare full-screen window and returns the time to its first frame; then deletes it.
double openBare(Phases *phases = nullptr)
{
    auto *w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w->setObjectName(QStringLiteral("bare"));
    w->setAutoFillBackground(true);
    // As a window manager would: without one (a virtual display) a full-screen window
    // keeps its default 640 × 480 and its first frame paints two fifths of the screen.
    w->setGeometry(w->screen()->geometry());
    const double ms = timeToFirstFrame(
            QStringLiteral("bare"), [&] { w->showFullScreen(); }, phases);
    delete w;
    settle();
    return ms;
}

// Runs the event loop for that long, as while the pupil reads a window.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop for that long, as idle() does, and returns the longest it went without
// turning, measured by a timer of 1 ms: how long a click or a key could have waited meanwhile.
double idleLongestWait(int ms)
{
    QEventLoop loop;
    QElapsedTimer clock;
    double last = 0, longest = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double now = clock.nsecsElapsed() / 1e6;
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    probe.start(1);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return longest;
}

// One first opening in this fresh program: the menu is shown and read a while, then exercise
// N ticked (N = 0: a bare full-screen window shown instead).
int firstMode(int n)
{
    QWidget *menu = openMenu();
    const double wait = idleLongestWait(positiveSetting("HELIXOR_BENCH_MENU_MS", 1000));
    std::printf("menuwait %.3f\n", wait);
    const double ms = n == 0 ? openBare() : ExerciseRegistry::hasWindow(n) ? openAndAbandon(menu, n) : -1;
    std::printf("first %d %.3f\n", n, ms);
    std::fflush(stdout);
    std::_Exit(0); // what tearing down the program costs is no part of the measure
}

int screenMode(qreal zoom)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen->geometry().size() * screen->devicePixelRatio(); // in the display's pixels
    std::printf("screen %d %d %.5f\n", size.width(), size.height(), zoom);
    return 0;
}

int paintMode()
{
    const int reps = repetitions();
    QWidget *menu = openMenu();
    std::vector<double> bare, shown, exposed, painted;
    for (int r = 0; r <= reps; ++r) {
        Phases phases;
        const double ms = openBare(&phases);
        if (r > 0) { // the first one warms up the process
            bare.push_back(ms);
            shown.push_back(phases.shown);
            exposed.push_back(phases.exposed);
            painted.push_back(phases.painted);
        }
    }
    std::printf("bare %.3f %.3f\n", mean(bare), median(bare));
    std::printf("phases 0 %.3f %.3f %.3f %.3f\n", mean(shown), mean(exposed), mean(painted), mean(bare));
    for (int n = 1; n <= exerciseCount; ++n) {
        if (!ExerciseRegistry::hasWindow(n))
            continue;
        const double cold = openAndAbandon(menu, n);
        std::vector<double> warm, shown, exposed, painted;
        for (int r = 0; r < reps; ++r) {
            Phases phases;
            warm.push_back(openAndAbandon(menu, n, &phases));
            shown.push_back(phases.shown);
            exposed.push_back(phases.exposed);
            painted.push_back(phases.painted);
        }
        std::printf("exercise %d %.3f %.3f %.3f\n", n, cold, mean(warm), median(warm));
        std::printf("phases %d %.3f %.3f %.3f %.3f\n", n, mean(shown), mean(exposed), mean(painted), mean(warm));
    }
    return 0;
}

int memoryMode()
{
    constexpr int rounds = 50;
    QWidget *menu = openMenu();
    // The menu read until every exercise is made ready, and their images made meanwhile.
    const double shown = nowMs();
    while (!exercisesPrepared() && nowMs() - shown < 20000)
        idle(5);
    const double ready = nowMs() - shown;
    idle(1000);
    std::printf("prepared %ld %ld %.1f\n", statusKiB("VmHWM:"), statusKiB("VmRSS:"), ready);
    for (int round = 1; round <= rounds; ++round) {
        for (int n = 1; n <= exerciseCount; ++n)
            if (ExerciseRegistry::hasWindow(n))
                openAndAbandon(menu, n);
        if (round == 1 || round == 10 || round == rounds)
            std::printf("round %d %ld %ld\n", round, statusKiB("VmHWM:"), statusKiB("VmRSS:"));
    }
    return 0;
}

// ---- (d) a change of the screen's size --------------------------------------------------------

// A size given as "WIDTHxHEIGHT" in that setting, or `otherwise`.
QSize sizeSetting(const char *name, QSize otherwise)
{
    const QList<QByteArray> parts = qgetenv(name).split('x');
    bool okW = false, okH = false;
    const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(&okW), parts[1].toInt(&okH)) : QSize();
    return okW && okH && !size.isEmpty() ? size : otherwise;
}

QSize rescreenTarget()
{
    return sizeSetting("HELIXOR_BENCH_RESCREEN_TO", designScreen);
}

// Starts the command that changes the screen to that size, in the display's pixels, and does not
// wait for it.
pid_t startResize(const QSize &size)
{
    QString command = qEnvironmentVariable("HELIXOR_BENCH_RESIZE");
    command.replace(QStringLiteral("%w"), QString::number(size.width()));
    command.replace(QStringLiteral("%h"), QString::number(size.height()));
    std::vector<QByteArray> words;
    for (const QString &word : QProcess::splitCommand(command))
        words.push_back(QFile::encodeName(word));
    if (words.empty())
        return -1;
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // Quiet: xrandr on a nested display warns of gamma at every change; a change that fails
    // shows as such in the measure.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return failed ? -1 : pid;
}

// Calls `done` once every one of those windows has painted a frame that fills its screen, at
// its screen's zoom for a design window, and has flushed it.
class RepaintWatch : public QObject
{
public:
    RepaintWatch(const QList<QWidget *> &windows, std::function<void()> done)
        : m_done(std::move(done))
    {
        for (QWidget *w : windows)
            m_pending.append(w);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_pending.contains(watched))
            return false;
        const auto *window = static_cast<QWidget *>(watched);
        const QScreen *screen = window->screen();
        const auto *design = qobject_cast<const DesignWindow *>(window);
        if (window->size() == screen->geometry().size() && (!design || design->zoom() == designZoom(screen))) {
            m_pending.removeOne(watched);
            // The window's children are painted and the frame flushed before this timer runs.
            if (m_pending.isEmpty())
                QTimer::singleShot(0, this, [this] { m_done(); });
        }
        return false;
    }

private:
    QObjectList m_pending;
    std::function<void()> m_done;
};

struct ScreenChange
{
    double fromCommand = -1; // from the start of the command that changes the screen
    double fromSignal = -1;  // from QScreen::geometryChanged, as the program hears of the change
};

// Changes the screen to that size and returns how long the windows took to show their next
// frame at it. `heard` is called by the first connection to the screen's geometryChanged, made
// before any window's: the change is timed from the moment the program learns of it.
ScreenChange changeScreen(const QSize &size, const QList<QWidget *> &windows, std::function<void()> &heard)
{
    QEventLoop loop;
    ScreenChange times;
    double commandAt = -1, signalAt = -1;
    RepaintWatch watch(windows, [&] {
        const double end = nowMs();
        times.fromCommand = end - commandAt;
        times.fromSignal = end - signalAt;
        loop.quit();
    });
    heard = [&] {
        if (signalAt >= 0)
            return;
        signalAt = nowMs();
        for (const QWidget *w : windows)
            if (w->size() == w->screen()->geometry().size())
                std::fprintf(stderr, "bench: %s fitted to the screen before the change was timed\n",
                             qPrintable(w->objectName()));
        // Only frames drawn after the change count: a caret's blink before it would fill the old screen.
        qApp->installEventFilter(&watch);
    };
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(5000);
    commandAt = nowMs();
    const pid_t pid = startResize(size);
    if (pid > 0)
        loop.exec();
    heard = nullptr;
    qApp->removeEventFilter(&watch);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    return times;
}

// Changes the screen to HELIXOR_BENCH_RESCREEN_TO and back, again and again, the menu and an
// exercise open (a new one each time, in their order), or two bare full-screen windows that
// follow the screen; prints each change's times.
int rescreenMode(bool bare)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize home = screen->geometry().size() * screen->devicePixelRatio(), away = rescreenTarget();
    if (home == away || qEnvironmentVariableIsEmpty("HELIXOR_BENCH_RESIZE"))
        return 0;
    std::function<void()> heard;
    QObject::connect(screen, &QScreen::geometryChanged, qApp, [&] {
        if (heard)
            heard();
    });
    QWidget *menu = nullptr;
    QList<QWidget *> windows;
    if (bare) {
        for (const char *name : {"bare1", "bare2"}) {
            auto *w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
            w->setObjectName(QLatin1String(name));
            w->setAutoFillBackground(true);
            w->setGeometry(screen->geometry()); // as a window manager would, and as it does at every change
            QObject::connect(screen, &QScreen::geometryChanged, w, [w, screen] { w->setGeometry(screen->geometry()); });
            timeToFirstFrame(w->objectName(), [w] { w->showFullScreen(); });
            windows.append(w);
        }
    } else {
        menu = openMenu();
        const double shown = nowMs();
        while (!exercisesPrepared() && nowMs() - shown < 20000)
            idle(5);
    }
    int n = 0;
    for (int r = 0; r <= repetitions(); ++r) {
        QWidget *exercise = nullptr;
        if (!bare) {
            do
                n = n % exerciseCount + 1;
            while (!ExerciseRegistry::hasWindow(n));
            double ms = -1;
            exercise = openExercise(menu, n, ms);
            if (!exercise) {
                std::fprintf(stderr, "bench: Exercice%d did not open\n", n);
                break;
            }
            windows = {menu, exercise};
        }
        idle(100);
        const ScreenChange there = changeScreen(away, windows, heard);
        idle(100);
        const ScreenChange back = changeScreen(home, windows, heard);
        idle(100);
        if (r > 0) { // the first pair warms up the process and the display
            std::printf("away %d %.3f %.3f\n", n, there.fromCommand, there.fromSignal);
            std::printf("back %d %.3f %.3f\n", n, back.fromCommand, back.fromSignal);
        }
        if (!bare)
            abandon(exercise);
        if (there.fromSignal < 0 || back.fromSignal < 0) {
            std::fprintf(stderr,
                         "bench: the screen did not change size (HELIXOR_BENCH_RESIZE: %s), or the windows "
                         "did not follow it\n",
                         qgetenv("HELIXOR_BENCH_RESIZE").constData());
            break;
        }
    }
    return 0;
}

// ---- the table ---------------------------------------------------------------------------------

// The lines a mode prints, by their first word.
using Rows = std::map<QByteArray, std::vector<std::vector<double>>>;

Rows runSelf(const QByteArray &self, const char *mode)
{
    Rows rows;
    FILE *p = popen((self + ' ' + mode).constData(), "r");
    char line[512];
    while (p && std::fgets(line, sizeof line, p)) {
        const QList<QByteArray> words = QByteArray(line).simplified().split(' ');
        std::vector<double> values;
        for (int i = 1; i < words.size(); ++i)
            values.push_back(words[i].toDouble());
        rows[words.value(0)].push_back(values);
    }
    if (p)
        pclose(p);
    return rows;
}

// The first openings, each in a fresh program: by exercise (0: the bare window), the times;
// and the longest waits of the menu meanwhile.
std::map<int, std::vector<double>> firstOpenings(const QByteArray &self, std::vector<double> &menuWaits)
{
    const int programs = positiveSetting("HELIXOR_BENCH_FIRST", 10);
    std::map<int, std::vector<double>> times;
    // Round after round over all of them, so that a busy moment of the machine falls on all alike.
    for (int r = 0; r < programs; ++r)
        for (int n = 0; n <= exerciseCount; ++n) {
            if (n > 0 && !ExerciseRegistry::hasWindow(n))
                continue;
            Rows rows = runSelf(self, ("--first " + QByteArray::number(n)).constData());
            for (const auto &row : rows["first"])
                if (row.size() == 2 && row[1] > 0)
                    times[n].push_back(row[1]);
            if (n > 0)
                for (const auto &row : rows["menuwait"])
                    menuWaits.push_back(row.at(0));
        }
    return times;
}

// "12.3 ms (11.0–14.2)": the median and quartiles, or a dash when nothing was measured.
QByteArray spread(const std::vector<double> &v)
{
    if (v.empty())
        return "–";
    return QString::asprintf("%.1f ms (%.1f–%.1f)", median(v), quantile(v, 0.25), quantile(v, 0.75)).toUtf8();
}

QByteArray ratio(double a, double b)
{
    return a > 0 && b > 0 ? QString::asprintf("%.2f×", a / b).toUtf8() : QByteArray("–");
}

int driver(const QByteArray &self)
{
    const int reps = repetitions();
    const QByteArray dir = self.left(self.lastIndexOf('/') + 1);
    // HELIXOR_BENCH_ONLY=startup leaves out the exercises, the memory and the screen change,
    // =exercises the start-up, the memory and the screen change, =first all but the first
    // openings, =memory and =rescreen all but that: to iterate faster.
    const QByteArray only = qgetenv("HELIXOR_BENCH_ONLY");
    Rows screens = runSelf(self, "--screen");
    const std::vector<double> screen = screens["screen"].empty() ? std::vector<double> {0, 0, 1} : screens["screen"][0];
    std::vector<double> app, bare;
    for (int r = 0; r <= reps && (only.isEmpty() || only == "startup"); ++r) {
        // Alternated, so that both see the same machine; the first pair warms the caches.
        const double b = startOnce(dir + "bench_startup_bare");
        const double a = startOnce(dir + "bench_startup_app");
        if (r > 0 && a > 0 && b > 0) {
            app.push_back(a);
            bare.push_back(b);
        }
    }
    std::vector<std::vector<double>> paint, exercises, phases, memory, prepared;
    if (only.isEmpty() || only == "exercises") {
        Rows rows = runSelf(self, "--paint");
        paint = rows["bare"];
        exercises = rows["exercise"];
        phases = rows["phases"];
    }
    std::map<int, std::vector<double>> first;
    std::vector<double> menuWaits;
    if (only.isEmpty() || only == "exercises" || only == "first")
        first = firstOpenings(self, menuWaits);
    if (only.isEmpty() || only == "memory") {
        Rows rows = runSelf(self, "--memory");
        memory = rows["round"];
        prepared = rows["prepared"];
    }
    // On a display that can change size, which may be another one than the rest ran on.
    Rows rescreen, rescreenBare;
    if ((only.isEmpty() || only == "rescreen") && !qEnvironmentVariableIsEmpty("HELIXOR_BENCH_RESIZE")) {
        const QByteArray via = qgetenv("HELIXOR_BENCH_RESCREEN_VIA");
        const QByteArray program = via.isEmpty() ? self : via + ' ' + self;
        rescreenBare = runSelf(program, "--rescreen 0");
        rescreen = runSelf(program, "--rescreen 1");
    }

    const char *platform =
            qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM").constData() : "default";
    std::printf("Helixor 3 benchmark: screen %d × %d (zoom %g), %d repetitions, %d cores, platform %s\n\n",
                int(screen[0]), int(screen[1]), screen[2], reps, QThread::idealThreadCount(), platform);
    if (!app.empty() || memory.size() >= 2 || !rescreen.empty())
        std::printf("| Measure | helixor3 | yardstick | ratio | target | met |\n|---|---|---|---|---|---|\n");
    if (!app.empty()) {
        const double a = median(app), b = median(bare);
        std::printf("| start-up to first frame of frmPresentation, median (quartiles) | %.1f ms (%.1f–%.1f) | %.1f ms "
                    "(%.1f–%.1f; bare Qt window with a label, as large on the screen) | %.2f× | ≤ 1.15× | %s |\n",
                    a, quantile(app, 0.25), quantile(app, 0.75), b, quantile(bare, 0.25), quantile(bare, 0.75), a / b,
                    a / b <= 1.15 ? "yes" : "NO");
    }
    if (!prepared.empty() && prepared.front().size() == 3)
        std::printf("| peak RSS once every exercise is made ready (%.0f ms after the menu's first frame), the menu "
                    "read until then | %.1f MiB | | | | |\n",
                    prepared.front()[2], prepared.front()[0] / 1024);
    if (memory.size() >= 2) {
        const double firstRound = memory.front()[1], last = memory.back()[1];
        const double growth = (last - firstRound) / firstRound * 100;
        std::printf("| peak RSS after 50 rounds of opening and abandoning every exercise | %.1f MiB (round 10: %.1f) | "
                    "%.1f MiB after round 1 | %+.1f %% | flat (≤ +5 %%) | %s |\n",
                    last / 1024, memory[memory.size() / 2][1] / 1024, firstRound / 1024, growth,
                    growth <= 5 ? "yes" : "NO");
        std::printf("| resident memory after round 50 | %.1f MiB | %.1f MiB after round 1 | %+.1f %% | | |\n",
                    memory.back()[2] / 1024, memory.front()[2] / 1024,
                    (memory.back()[2] - memory.front()[2]) / memory.front()[2] * 100);
    }
    const QSize away = rescreenTarget();
    for (const char *way : {"away", "back"}) {
        // Each line: the exercise open, the time from the command, from geometryChanged.
        std::vector<double> fromSignal, fromCommand, bareSignal, bareCommand;
        for (const auto &row : rescreen[way])
            if (row.size() == 3 && row[2] > 0) {
                fromCommand.push_back(row[1]);
                fromSignal.push_back(row[2]);
            }
        for (const auto &row : rescreenBare[way])
            if (row.size() == 3 && row[2] > 0) {
                bareCommand.push_back(row[1]);
                bareSignal.push_back(row[2]);
            }
        if (fromSignal.empty())
            continue;
        const bool there = qstrcmp(way, "away") == 0;
        const QByteArray home = QString::asprintf("%d × %d", int(screen[0]), int(screen[1])).toUtf8();
        const QByteArray other = QString::asprintf("%d × %d", away.width(), away.height()).toUtf8();
        // "12.3 ms (11.0–14.2; most 20.1); 22.0 ms": from the signal, then from the command.
        const auto times = [](const std::vector<double> &signal, const std::vector<double> &command) {
            if (signal.empty())
                return QByteArray("–");
            return QString::asprintf("%.1f ms (%.1f–%.1f; most %.1f); %.1f ms", median(signal), quantile(signal, 0.25),
                                     quantile(signal, 0.75), *std::max_element(signal.begin(), signal.end()),
                                     median(command))
                    .toUtf8();
        };
        const double a = median(fromSignal), b = median(bareSignal);
        std::printf("| screen changed from %s to %s, the menu and an exercise open: from QScreen::geometryChanged to "
                    "their next frame at the new zoom, median (quartiles; most); from the resize command, median | "
                    "%s | %s (two bare full-screen windows that follow the screen) | %s | ≤ 33.3 ms | %s |\n",
                    there ? home.constData() : other.constData(), there ? other.constData() : home.constData(),
                    times(fromSignal, fromCommand).constData(), times(bareSignal, bareCommand).constData(),
                    ratio(a, b).constData(), a <= 33.3 ? "yes" : "NO");
    }
    if (!exercises.empty() || !first.empty()) {
        const int programs = positiveSetting("HELIXOR_BENCH_FIRST", 10);
        std::printf("\nTick of the menu entry to the window's first frame. First opening: in a fresh program, the "
                    "menu read for %d ms, median (quartiles) of %d programs; then after the bare windows and the "
                    "exercises before it in one program; steady: the next %d openings. The yardstick is a bare "
                    "full-screen window, opened the same ways. Target: within 16.7 ms and 2× the yardstick (first "
                    "against its first opening, steady against its steady median).\n\n",
                    positiveSetting("HELIXOR_BENCH_MENU_MS", 1000), programs, reps);
        std::printf(
                "| Window | first opening, fresh program | ÷ bare first | ÷ bare steady | first in a warm program | "
                "steady, median (mean) | ÷ bare steady | met: first, steady |\n"
                "|---|---|---|---|---|---|---|---|\n");
        const double bareFirst = first.count(0) ? median(first[0]) : 0;
        const double bareMedian = paint.empty() ? 0 : paint[0][1];
        const double bareMean = paint.empty() ? 0 : paint[0][0];
        std::printf("| bare full-screen window | %s | 1.00× | %s | – | %s | 1.00× | |\n", spread(first[0]).constData(),
                    ratio(bareFirst, bareMedian).constData(),
                    paint.empty() ? "–"
                                  : QString::asprintf("%.1f ms (%.1f)", bareMedian, bareMean).toUtf8().constData());
        for (int n = 1; n <= exerciseCount; ++n) {
            if (!ExerciseRegistry::hasWindow(n))
                continue;
            const auto row = std::find_if(exercises.begin(), exercises.end(),
                                          [n](const std::vector<double> &r) { return int(r[0]) == n; });
            const bool steady = row != exercises.end();
            const double cold = steady ? (*row)[1] : 0, avg = steady ? (*row)[2] : 0, med = steady ? (*row)[3] : 0;
            const double firstMedian = first.count(n) ? median(first[n]) : 0;
            const auto verdict = [](bool measured, bool met) { return !measured ? "–" : met ? "yes" : "NO"; };
            const char *firstMet =
                    verdict(firstMedian > 0 && bareFirst > 0, firstMedian <= 16.7 && firstMedian / bareFirst <= 2.0);
            const char *steadyMet = verdict(steady && bareMedian > 0, avg <= 16.7 && med / bareMedian <= 2.0);
            std::printf("| Exercice%d | %s | %s | %s | %s | %s | %s | %s, %s |\n", n, spread(first[n]).constData(),
                        ratio(firstMedian, bareFirst).constData(), ratio(firstMedian, bareMedian).constData(),
                        steady ? QString::asprintf("%.1f ms", cold).toUtf8().constData() : "–",
                        steady ? QString::asprintf("%.1f ms (%.1f)", med, avg).toUtf8().constData() : "–",
                        ratio(med, bareMedian).constData(), firstMet, steadyMet);
        }
    }
    if (!menuWaits.empty())
        std::printf("\nThe menu while it is read (and the exercises are made ready): the longest its event loop went "
                    "without turning, which is the longest a click or a key could have waited: median %.1f ms, "
                    "quartiles %.1f–%.1f, most %.1f ms (%zu programs; the probe ticks every 1 ms).\n",
                    median(menuWaits), quantile(menuWaits, 0.25), quantile(menuWaits, 0.75),
                    *std::max_element(menuWaits.begin(), menuWaits.end()), menuWaits.size());
    if (qEnvironmentVariableIsSet("HELIXOR_BENCH_PHASES") && !phases.empty()) {
        std::printf(
                "\n| Steady opening, mean, from the tick | built and shown | exposed by the display | paint begins | "
                "frame flushed |\n|---|---|---|---|---|\n");
        for (const auto &row : phases)
            std::printf("| %s | %.1f ms | %.1f ms | %.1f ms | %.1f ms |\n",
                        row[0] > 0 ? qPrintable(QStringLiteral("Exercice%1").arg(int(row[0])))
                                   : "bare full-screen window",
                        row[1], row[2], row[3], row[4]);
    }
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode != "--paint" && mode != "--memory" && mode != "--first" && mode != "--screen" && mode != "--rescreen")
        return driver(QFile::encodeName(QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath()));
    keepScreenPixels(); // as main() does: the windows zoom themselves to the screen's own pixels
    QApplication app(argc, argv);
    const qreal zoom = designZoom(QGuiApplication::primaryScreen()); // the windows' zoom on it
    if (mode == "--screen")
        return screenMode(zoom);
    applyAppearance(app);
    loadBundledFonts(); // as the title window does after its first frame, before any other opens
    app.setQuitOnLastWindowClosed(false);
    QApplication::setCursorFlashTime(0);
    if (mode == "--first")
        return firstMode(argc > 2 ? std::atoi(argv[2]) : 1);
    if (mode == "--rescreen")
        return rescreenMode(argc > 2 && std::atoi(argv[2]) == 0);
    return mode == "--paint" ? paintMode() : memoryMode();
}
