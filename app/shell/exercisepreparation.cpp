#include "shell/exercisepreparation.h"

#include "controls/designwindow.h"
#include "controls/imagejobs.h"
#include "controls/preparation.h"
#include "controls/zoom.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>
#include <memory>

namespace {

// What a window's drawings are kept by: its zoom and the density of its pixels.
struct Size
{
    qreal zoom = 0;
    qreal ratio = 0;
    friend bool operator==(const Size &, const Size &) = default;
};

// The size of a full-screen window on that screen.
Size sizeOn(const QScreen *screen)
{
    return screen ? Size {designZoom(screen), screen->devicePixelRatio()} : Size {};
}

// For the rest of the run, what each exercise's window draws is kept at the sizes it was drawn at.
struct Readiness
{
    Size prepared;      // made ready at
    QStringList images; // the costly images then begun on other cores
    Size shown;         // last shown at
};

std::array<Readiness, exerciseCount + 1> &readiness()
{
    static std::array<Readiness, exerciseCount + 1> all;
    return all;
}

// The menu the exercises are made ready from, and opened from.
QPointer<DesignWindow> &theMenu()
{
    static QPointer<DesignWindow> menu;
    return menu;
}

// An exercise opens on the screen of the menu it is ticked on. Not the last active window's: a
// pupil may have taken the author's window to another screen meanwhile, and a screen reader
// ticks an entry without making the menu active.
QScreen *screenToOpenOn()
{
    if (const DesignWindow *menu = theMenu())
        return menu->screen();
    return screenForNewWindow();
}

Size wantedSize()
{
    return sizeOn(screenToOpenOn());
}

// The first exercise not ready at that size, or 0.
int firstNotReady(const Size &size)
{
    for (int n = 1; n <= exerciseCount; ++n)
        if (ExerciseRegistry::hasWindow(n) && readiness()[n].prepared != size)
            return n;
    return 0;
}

// While an exercise is open, the pupil is working in it: preparing waits for the menu to be back.
bool exerciseOpen()
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows)
        if (w->isVisible() && qobject_cast<const ExerciseWindow *>(w))
            return true;
    return false;
}

// An exercise made ready a step at a time: built, then painted a control per step.
class Preparing
{
public:
    explicit Preparing(int n)
        : m_n(n)
    { }
    ~Preparing() { drop(); }
    Preparing(const Preparing &) = delete;
    Preparing &operator=(const Preparing &) = delete;

    IdleSteps::Result step()
    {
        const Size wanted = wantedSize();
        if (readiness()[m_n].prepared == wanted) {
            drop();
            return IdleSteps::Result::Done;
        }
        if (exerciseOpen()) { // begun again once the pupil is back on the menu
            drop();
            return IdleSteps::Result::Later;
        }
        if (m_window && m_size != wanted) // the menu has gone to another zoom meanwhile
            drop();
        const UnseenWork unseen;
        if (!m_window) {
            // Made for the screen it would open on, at the zoom it would open at: the controls'
            // drawings are kept by size.
            m_window = createExerciseWindow(m_n);
            if (!m_window) {
                readiness()[m_n].prepared = wanted;
                return IdleSteps::Result::Done;
            }
            // Unnamed, so that nothing looking for the exercise's window by name finds it.
            m_window->setObjectName(QString());
            m_size = wanted;
            m_painting = std::make_unique<UnshownPainting>(m_window);
            return IdleSteps::Result::More;
        }
        if (m_painting->paintNext())
            return IdleSteps::Result::More;
        readiness()[m_n].prepared = m_size;
        readiness()[m_n].images = m_painting->imagesBegun();
        drop();
        return IdleSteps::Result::Done;
    }

private:
    void drop()
    {
        const UnseenWork unseen;
        m_painting.reset();
        delete m_window;
    }

    int m_n;
    Size m_size;
    // A top-level window of its own, which a new run may close and delete with the others.
    QPointer<ExerciseWindow> m_window;
    std::unique_ptr<UnshownPainting> m_painting;
};

// The exercises made ready from a menu, one after the other in their order, each at the zoom
// the menu would open it at; again once the menu has changed zoom and shown itself at the new one.
class Preparation : public QObject
{
public:
    explicit Preparation(DesignWindow *menu)
        : QObject(menu),
          m_menu(menu),
          m_steps(new IdleSteps(this))
    {
        connect(menu, &DesignWindow::zoomChanged, this, &Preparation::again);
        again();
    }

private:
    void again()
    {
        const Size size = wantedSize();
        if (size != m_size) {
            if (m_size.zoom != 0)
                renewImageWorkers(); // its images as a program started at that size makes them
            m_size = size;
            m_restart = true; // from the first exercise not ready at the new size
        }
        if (!m_queued) {
            m_queued = true;
            m_steps->add([this] { return step(); });
        }
        m_steps->startAfterFirstFrame(m_menu);
    }

    IdleSteps::Result step()
    {
        // A screen of another pixel density at the same zoom: no zoomChanged() for that.
        if (QWindow *handle = m_menu->windowHandle())
            connect(handle, &QWindow::screenChanged, this, &Preparation::again, Qt::UniqueConnection);
        if (m_restart) {
            m_restart = false;
            m_preparing.reset();
        }
        if (!m_preparing) {
            const int n = firstNotReady(wantedSize());
            if (n == 0) {
                m_queued = false;
                return IdleSteps::Result::Done;
            }
            m_preparing = std::make_unique<Preparing>(n);
        }
        const IdleSteps::Result result = m_preparing->step();
        if (result != IdleSteps::Result::Done)
            return result;
        m_preparing.reset();
        return IdleSteps::Result::More; // the next exercise, at the next turn
    }

    QPointer<DesignWindow> m_menu;
    IdleSteps *m_steps;
    std::unique_ptr<Preparing> m_preparing;
    Size m_size; // what the exercises are made ready at
    bool m_queued = false;
    bool m_restart = false;
};

} // namespace

void prepareExercises(DesignWindow *menu)
{
    theMenu() = menu;
    new Preparation(menu);
}

bool exercisesPrepared()
{
    return firstNotReady(wantedSize()) == 0;
}

void prepareExercise(int n)
{
    Preparing preparing(n);
    while (preparing.step() == IdleSteps::Result::More) { }
}

ExerciseWindow *createExerciseWindow(int n)
{
    ExerciseWindow *window = ExerciseRegistry::createWindow(n);
    QScreen *screen = screenToOpenOn();
    if (window && screen && window->screen() != screen) {
        window->setScreen(screen);
        window->fitToScreen();
    }
    return window;
}

void makeReadyToShow(ExerciseWindow *window)
{
    const int n = window->number();
    if (n < 1 || n > exerciseCount)
        return;
    Readiness &ready = readiness()[n];
    const Size size = sizeOn(window->screen());
    if (ready.shown == size) // what it drew then is kept
        return;
    ready.shown = size;
    if (ready.prepared == size && std::none_of(ready.images.cbegin(), ready.images.cend(), imageUnderWay))
        return;
    // Its pictures painted as its first frame will paint them, their costly images made here or
    // taken from the cores that made them: the paint that shows it then finds them all.
    UnshownPainting(window, UnshownPainting::Images::Made).paintAll();
    ready.prepared = size;
    ready.images.clear();
}
