// The results report: what it shows for a run (identity, score, mark, the twenty rows and
// their notions), how it lies on screen, and how it ends the program.
#include "testsupport.h"

#include "controls/appearance.h"
#include "controls/twips.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exercisepreparation.h"
#include "shell/exerciseregistry.h"
#include "shell/frmauteur.h"
#include "shell/frmbilan.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace TestSupport;

using ExerciseList = QList<int>;

class ReportTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void showsTheRun_data();
    void showsTheRun();
    void layout();
    void gridLiesOverTheAdviceBoxes();
    void closeButtonEndsProgramOnceAlone_data();
    void closeButtonEndsProgramOnceAlone();

    // Last: once the program has been ended, the run cannot go on.
    void quitterClosesEveryWindow_data();
    void quitterClosesEveryWindow();
};

namespace {

const QColor echecRed(0xff, 0x00, 0x00);
const QColor markRed(0xd6, 0x10, 0x10);

QColor textColor(const QLabel *label)
{
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

// The report as the pupil reaches it: through the start-up chain, the menu and its "&Quitter".
QWidget *reportAfterRun(const QString &nom, const QString &prenom, const QString &classe, const ExerciseList &succeeded,
                        const ExerciseList &failed)
{
    QWidget *menu = menuAfterStartUp(nom, prenom, classe);
    if (!menu)
        return nullptr;
    for (int k : succeeded)
        session().result(k) = ExerciseResult::Succeeded;
    for (int k : failed)
        session().result(k) = ExerciseResult::Failed;
    click(control<QPushButton>(menu, QStringLiteral("cmdQuitter")));
    settle();
    return window(QStringLiteral("frmBilan"));
}

QList<QWidget *> visibleWindows()
{
    QList<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            open << w;
    return open;
}

} // namespace

void ReportTest::init()
{
    resetRun();
}

void ReportTest::showsTheRun_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<ExerciseList>("succeeded");
    QTest::addColumn<ExerciseList>("failed");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("note");

    ExerciseList all;
    for (int k = 1; k <= exerciseCount; ++k)
        all << k;
    // clang-format off
    QTest::newRow("nothing done") << "Martin" << "Léa" << "B" << ExerciseList{} << ExerciseList{} << "0 %" << "0/20";
    QTest::newRow("all twenty right") << "Martin" << "Léa" << "B" << all << ExerciseList{} << "100 %" << "20/20";
    QTest::newRow("seven right of eight done") << "Dupont" << "Hugo" << "A"
                                               << ExerciseList{1, 2, 5, 11, 14, 19, 20} << ExerciseList{3}
                                               << "35 %" << "7/20";
    QTest::newRow("one right") << "Martin" << "Léa" << "B" << ExerciseList{20} << ExerciseList{} << "5 %" << "1/20";
    QTest::newRow("nineteen right, the last failed") << "Martin" << "Léa" << "B" << all.mid(0, 19) << ExerciseList{20} << "95 %" << "19/20";
    QTest::newRow("empty class and first name") << "Martin" << "" << "" << ExerciseList{4} << ExerciseList{} << "5 %" << "1/20";
    QTest::newRow("markup typed as a name") << "<b>x</b>" << "<i>Léa</i>" << "<font color=red>B</font>"
                                            << ExerciseList{} << ExerciseList{7} << "0 %" << "0/20";
    QTest::newRow("spaces kept as typed") << "  " << " Léa " << " B" << ExerciseList{} << ExerciseList{} << "0 %" << "0/20";
    // clang-format on
}

void ReportTest::showsTheRun()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, classe);
    QFETCH(ExerciseList, succeeded);
    QFETCH(ExerciseList, failed);
    QFETCH(QString, score);
    QFETCH(QString, note);

    QWidget *report = reportAfterRun(nom, prenom, classe, succeeded, failed);
    QVERIFY(report);
    QVERIFY(!window(QStringLiteral("frmAccueil")));

    QCOMPARE(control<QLabel>(report, "lblNom")->text(), nom);
    QCOMPARE(control<QLabel>(report, "lblPrenom")->text(), prenom);
    QCOMPARE(control<QLabel>(report, "lblClasse")->text(), QStringLiteral("3ème ") + classe);
    QCOMPARE(control<QLabel>(report, "lblScore")->text(), score);
    QCOMPARE(control<QLabel>(report, "lblNote")->text(), note);
    QCOMPARE(textColor(control<QLabel>(report, "lblNote")), markRed);

    for (int k = 1; k <= exerciseCount; ++k) {
        const ExerciseEntry &e = ExerciseRegistry::entry(k);
        auto *result = control<QLabel>(report, e.resultLabel);
        auto *advice = control<QLabel>(report, e.adviceLabel);
        QVERIFY(result && advice);
        QCOMPARE(control<QLabel>(report, QStringLiteral("lblExercice%1").arg(k))->text(),
                 QStringLiteral("Exercice %1 :").arg(k));
        if (succeeded.contains(k)) {
            QCOMPARE(result->text(), QStringLiteral("Réussite"));
            QCOMPARE(textColor(result), QColor(Qt::black));
            QCOMPARE(advice->text(), QString());
        } else {
            QCOMPARE(result->text(), QStringLiteral("Echec"));
            QCOMPARE(textColor(result), echecRed);
            QCOMPARE(advice->text(), e.notion);
        }
        QVERIFY(advice->autoFillBackground());
        QCOMPARE(advice->palette().color(QPalette::Window), QColor(0xe0, 0xe0, 0xe0));
    }

    // What the pupil typed shows as typed, never as markup.
    for (const QLabel *label : report->findChildren<QLabel *>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(!control<QWidget>(report, "lblImpression")->isVisible());
}

void ReportTest::layout()
{
    QWidget *report = reportAfterRun(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("B"), {}, {});
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QStringLiteral("Helixor3 - Bilan"));
    QCOMPARE(report->size(), QSize(px(12870), px(10725)));
    const QPoint screenCentre = report->screen()->availableGeometry().center();
    QVERIFY(qAbs(report->geometry().center().x() - screenCentre.x()) <= 1);
    QVERIFY(qAbs(report->geometry().center().y() - screenCentre.y()) <= 1);
    QVERIFY(report->minimumSize() != report->maximumSize()); // an ordinary, resizable window
    QCOMPARE(report->palette().color(QPalette::Window), QColor(Qt::white));

    QCOMPARE(control<QWidget>(report, "lblConseils7")->geometry(), px(Twips {3120, 720 + 480 * 6, 8535, 495}));
    QCOMPARE(control<QWidget>(report, "lbl20")->pos(), px(1680, 720 + 480 * 19 + 120));
    QCOMPARE(control<QWidget>(report, "Label11")->geometry(), px(Twips {5880, 360, 1905, 300}));

    auto *print = control<QPushButton>(report, "cmdPrint");
    auto *quitter = control<QPushButton>(report, "cmdQuitter");
    QCOMPARE(print->geometry(), px(Twips {11760, 9240, 975, 495}));
    QCOMPARE(quitter->geometry(), px(Twips {11760, 9840, 975, 495}));
    QVERIFY(print->text().isEmpty());
    QVERIFY(!print->icon().isNull());
    QCOMPARE(print->iconSize(), QSize(24, 24));
    QCOMPARE(print->toolTip(), QStringLiteral("Imprimer"));
    QCOMPARE(print->palette().color(QPalette::Button), QColor(0xef, 0xe9, 0xe7));
    QCOMPARE(quitter->text(), QStringLiteral("&Quitter"));
    QCOMPARE(quitter->toolTip(), QStringLiteral("Pour quitter l'application"));
    QCOMPARE(quitter->palette().color(QPalette::Button), QColor(0xe8, 0xe9, 0xee));
}

// The lines cross the grey boxes: each box runs one pixel past the next line.
void ReportTest::gridLiesOverTheAdviceBoxes()
{
    QWidget *report = reportAfterRun(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("B"), {}, {});
    QVERIFY(report);
    const QImage image = report->grab().toImage();
    const int x = px(3120) + 100;
    for (int j = 0; j <= exerciseCount; ++j) {
        const int y = px(720 + 480 * j);
        QVERIFY2(image.pixelColor(x, y) == QColor(Qt::black),
                 qPrintable(QStringLiteral("line %1 at y = %2").arg(j).arg(y)));
        if (j < exerciseCount)
            QCOMPARE(image.pixelColor(x, y + 16), QColor(0xe0, 0xe0, 0xe0));
    }
    // The first and last lines are three pixels wide, the others one.
    QCOMPARE(image.pixelColor(x, px(720) + 1), QColor(Qt::black));
    QCOMPARE(image.pixelColor(x, px(10320) - 1), QColor(Qt::black));
    QCOMPARE(image.pixelColor(x, px(1200) + 1), QColor(0xe0, 0xe0, 0xe0));
    // The two sides run down the whole table.
    for (int y = px(720); y <= px(10320); y += 7) {
        QCOMPARE(image.pixelColor(px(120), y), QColor(Qt::black));
        QCOMPARE(image.pixelColor(px(11640), y), QColor(Qt::black));
    }
}

// The title-bar close ends the program once nothing else is open: run in a program of its own,
// since only a running event loop can end.
void ReportTest::closeButtonEndsProgramOnceAlone_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("expected");
    QTest::newRow("report alone") << "alone"
                                  << "report closed\n";
    QTest::newRow("credits window still open") << "credits"
                                               << "report closed\nstill running\n";
    // A window without a title bar would be left with no way out: the program ends at once.
    QTest::newRow("exercise still open") << "exercise"
                                         << "report closed\n";
}

void ReportTest::closeButtonEndsProgramOnceAlone()
{
    QFETCH(QString, scenario);
    QFETCH(QString, expected);
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--close-report"), scenario});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), expected);
}

void ReportTest::quitterClosesEveryWindow_data()
{
    QTest::addColumn<bool>("withKeyboard");
    QTest::newRow("click") << false;
    QTest::newRow("Alt+Q") << true;
}

void ReportTest::quitterClosesEveryWindow()
{
    QFETCH(bool, withKeyboard);
    QWidget *menu = menuAfterStartUp();
    QVERIFY(menu);
    click(control<QWidget>(menu, "Image2"));
    settle();
    QVERIFY(window(QStringLiteral("frmAuteur")));
    openExercise(menu, 1);
    QVERIFY(window(QStringLiteral("Exercice1")));

    auto *report = new frmBilan;
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report));
    if (withKeyboard) {
        report->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(report));
        QTest::keyClick(report, Qt::Key_Q, Qt::AltModifier);
        QTRY_VERIFY(!window(QStringLiteral("frmBilan"))); // a mnemonic presses the button for a moment
    } else {
        click(control<QPushButton>(report, "cmdQuitter"));
    }
    settle();
    QStringList open;
    for (QWidget *w : visibleWindows())
        open << w->objectName();
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QStringLiteral(", "))));
    QVERIFY(!window(QStringLiteral("frmBilan")));
}

// The program of closeButtonEndsProgramOnceAlone: the report, perhaps beside the credits
// window, closed as by its title-bar button; it writes down what happened.
static int closeReportProgram(int argc, char *argv[], const QString &scenario)
{
    QApplication app(argc, argv);
    applyAppearance(app);
    auto *report = new frmBilan;
    report->show();
    QPointer<frmAuteur> credits;
    if (scenario == QLatin1String("credits")) {
        credits = new frmAuteur;
        credits->show();
    }
    QPointer<QWidget> exercise;
    if (scenario == QLatin1String("exercise")) {
        exercise = createExerciseWindow(4);
        exercise->show();
        QTimer::singleShot(500, exercise, [] {
            std::printf("still running\n");
            std::fflush(stdout);
            std::exit(4);
        });
    }
    QTimer::singleShot(0, report, [report] {
        report->close();
        std::printf("report closed\n");
        std::fflush(stdout);
    });
    if (credits) {
        QTimer::singleShot(500, credits, [credits] {
            std::printf("still running\n");
            std::fflush(stdout);
            credits->close();
        });
    }
    QTimer::singleShot(10000, &app, [] { std::exit(3); }); // never ended: a fault
    return app.exec();
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--close-report") == 0)
        return closeReportProgram(1, argv, QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    ReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_report.moc"
