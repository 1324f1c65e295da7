#include "shell/exercisepreparation.h"

#include "controls/preparation.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"

#include <QApplication>
#include <QPointer>
#include <bitset>
#include <memory>

namespace {

// Once per run: what a window draws is kept for the rest of it.
std::bitset<exerciseCount + 1> &prepared()
{
    static std::bitset<exerciseCount + 1> done;
    return done;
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
    ~Preparing()
    {
        const UnseenWork unseen;
        delete m_window;
    }
    Preparing(const Preparing &) = delete;
    Preparing &operator=(const Preparing &) = delete;

    IdleSteps::Result step()
    {
        if (prepared()[m_n])
            return IdleSteps::Result::Done;
        const UnseenWork unseen;
        if (exerciseOpen()) { // begun again once the pupil is back on the menu
            m_painting.reset();
            delete m_window;
            return IdleSteps::Result::Later;
        }
        if (!m_window) {
            m_painting.reset();
            m_window = ExerciseRegistry::createWindow(m_n);
            if (!m_window) {
                prepared()[m_n] = true;
                return IdleSteps::Result::Done;
            }
            // Unnamed, so that nothing looking for the exercise's window by name finds it. Made
            // for the screen it would open on, at the zoom it would open at: the controls'
            // drawings are kept by size.
            m_window->setObjectName(QString());
            m_painting = std::make_unique<UnshownPainting>(m_window);
            return IdleSteps::Result::More;
        }
        if (m_painting->paintNext())
            return IdleSteps::Result::More;
        m_painting.reset();
        delete m_window;
        prepared()[m_n] = true;
        return IdleSteps::Result::Done;
    }

private:
    int m_n;
    // A top-level window of its own, which a new run may close and delete with the others.
    QPointer<ExerciseWindow> m_window;
    std::unique_ptr<UnshownPainting> m_painting;
};

} // namespace

void prepareExercises(QWidget *menu)
{
    auto *steps = new IdleSteps(menu);
    for (int n = 1; n <= exerciseCount; ++n) {
        if (!prepared()[n] && ExerciseRegistry::hasWindow(n))
            steps->add([preparing = std::make_shared<Preparing>(n)] { return preparing->step(); });
    }
    steps->startAfterFirstFrame(menu);
}

bool exercisesPrepared()
{
    for (int n = 1; n <= exerciseCount; ++n)
        if (!prepared()[n] && ExerciseRegistry::hasWindow(n))
            return false;
    return true;
}

void prepareExercise(int n)
{
    Preparing preparing(n);
    while (preparing.step() == IdleSteps::Result::More) { }
}
