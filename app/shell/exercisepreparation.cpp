#include "shell/exercisepreparation.h"

#include "controls/preparation.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"

#include <QApplication>
#include <QScreen>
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

bool prepare(int n)
{
    if (prepared()[n])
        return true;
    if (exerciseOpen())
        return false;
    const std::unique_ptr<ExerciseWindow> window(ExerciseRegistry::createWindow(n));
    if (window) {
        // The size it is shown at, over the whole screen: the controls' drawings are kept by size.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            window->setGeometry(screen->geometry());
        paintUnshown(window.get());
    }
    prepared()[n] = true;
    return true;
}

} // namespace

void prepareExercises(QWidget *menu, int first)
{
    auto *steps = new IdleSteps(menu);
    for (int i = 0; i < exerciseCount; ++i) {
        const int n = (first - 1 + i) % exerciseCount + 1;
        if (!prepared()[n] && ExerciseRegistry::hasWindow(n))
            steps->add([n] { return prepare(n); });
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
    prepare(n);
}
