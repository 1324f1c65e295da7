// One whole run, scripted: the start-up chain, every exercise that has a window opened,
// abandoned, opened again and validated (alternately with the correction and without),
// the credits window, the menu's Quitter and the report's Quitter. Built with the leak
// sanitizer it shows that nothing the program allocates outlives the run; in any build it
// shows that every window closed along the way was also destroyed.
#include "testsupport.h"

#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/windowcatalog.h"

#include <QPushButton>

using namespace TestSupport;

class FullRun : public QObject
{
    Q_OBJECT
private slots:
    void wholeRun();
};

namespace {

// The program's windows that still exist, shown or not.
QStringList livingWindows()
{
    QStringList names = WindowCatalog::names();
    for (int n = 1; n <= exerciseCount; ++n)
        names << ExerciseRegistry::entry(n).windowName;
    QStringList living;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (names.contains(w->objectName()))
            living << w->objectName() + (w->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    return living;
}

void press(QWidget *window, const char *name)
{
    QWidget *c = control(window, QString::fromLatin1(name));
    QVERIFY2(c && c->isVisible(), name);
    click(c);
    settle();
}

} // namespace

void FullRun::wholeRun()
{
    QWidget *menu = menuAfterStartUp(QStringLiteral("Durand"), QStringLiteral("Éloïse"), QStringLiteral("C"));
    QVERIFY(menu);
    QCOMPARE(livingWindows(), QStringList {QStringLiteral("frmAccueil")});

    press(menu, "Image2"); // the credits window, left open to the end
    bool withCorrection = false;
    for (int n = 1; n <= exerciseCount; ++n) {
        if (!ExerciseRegistry::hasWindow(n))
            continue;
        ExerciseWindow *first = openExercise(menu, n);
        QVERIFY2(first, qPrintable(ExerciseRegistry::entry(n).windowName));
        press(first, "imgAbandon");
        ExerciseWindow *again = openExercise(menu, n);
        QVERIFY(again);
        press(again, "imgValidation");
        if (again->phase() == ExercisePhase::ShowingWrong && (withCorrection = !withCorrection))
            press(again, "imgCorrection");
        press(again, "imgContinuer");
        const QStringList living = livingWindows();
        QVERIFY2(!living.contains(ExerciseRegistry::entry(n).windowName + QStringLiteral(" (hidden)")),
                 "a closed exercise window was not destroyed");
    }

    press(menu, "cmdQuitter");
    QWidget *report = window(QStringLiteral("frmBilan"));
    QVERIFY(report);
    QCOMPARE(livingWindows().size(), 2); // the report and the credits window
    press(report, "cmdQuitter");
    QVERIFY2(livingWindows().isEmpty(), qPrintable(livingWindows().join(QStringLiteral(", "))));
}

HELIXOR_TEST_MAIN(FullRun)
#include "fullrun.moc"
