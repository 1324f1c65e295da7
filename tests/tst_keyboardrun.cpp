// A whole run by a pupil who cannot use a mouse, by keys alone: the title window, the notice, the
// identification, every exercise opened from the menu and answered (exercise 2 first left with
// Abandon), validated, corrected where it was wrong, continued, then the menu's Quitter and the
// report, which shows the run as it went.
#include "keys.h"
#include "testsupport.h"

#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/frmpresentation.h"

#include <QCheckBox>
#include <QLabel>
#include <QSet>

using namespace TestSupport;
using Keys::press;
using Keys::tabTo;

using ExerciseSet = QSet<int>;

class KeyboardRunTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void wholeRunByKeys_data();
    void wholeRunByKeys();
};

namespace {

// How each exercise is answered, right then wrong: steps separated by ';', on controls named as in
// the window, each reached with Tab:
//   NAME=TEXT   type the text (a field, or a list one may type in)
//   NAME+K      step down to item K of the list (counting from 0) with the arrow key
//   @NAME       press the control with Space (a picture, a check box, a button)
//   FROM>TO     Space on the source FROM, then Space on the target TO
// clang-format off
const QList<QStringList> answers = {
    {"cb1+0;cb2+1;cb3+1", "cb1+0;cb2+0;cb3+1"},
    {"cb1+0;cb2+1;cb3+4;cb4+1;cb5+0;cb6+1;cb8+2;cb9+1", "cb1+0;cb2+1;cb3+4;cb4+1;cb5+0;cb6+1;cb8+2;cb9+0"},
    {"Text1=noyau;Text2=chromosome;Text3=cytoplasme;Text4=membrane", "Text1=noyau;Text2=chromosomes;Text3=cytoplasme;Text4=membrane"},
    {"txt1=chromatide;txt2=centromère", "txt1=chromatides;txt2=centromère"},
    {"cb1=d'un homme;cb2=d'une femme;cb3=46 chromosomes;cb4=22;cb5=XY;cb6=22;cb7=XX", "cb1=d'un homme;cb2=d'une femme;cb3=46 chromosomes;cb4=23;cb5=XY;cb6=22;cb7=XX"},
    {"cb1=caryotype;cb2+0;cb3=21;cb4=3;cb5=21;cb6=2", "cb1=caryotype;cb2+1;cb3=21;cb4=3;cb5=21;cb6=2"},
    {"@img1", "@img2"},
    {"@chk6C1;@chk7C1;@chk8C1;@chk10C1;@chk6C2;@chk7C2;@chk8C2;@chk10C2", "@chk6C1;@chk7C1;@chk8C1;@chk10C1"},
    {"cb1+0;cb2+3;cb3+1;cb4+2;cb5+0;cb6+3;cb7+2;cb8+1;cb9+1;cb10+0;cb11+1", "cb1+0;cb2+3;cb3+1;cb4+2;cb5+0;cb6+3;cb7+2;cb8+1;cb9+1;cb10+0;cb11+0"},
    {"@cmd1;@cmd2;@cmd2;@cmd2;@cmd3;@cmd3;@cmd4;@cmd4;@cmd4;@cmd4;cb1+0;cb2+1;cb3+2;cb4+3", "@cmd1;@cmd2;@cmd2;@cmd2;@cmd3;@cmd3;@cmd4;@cmd4;@cmd4;cb1+0;cb2+1;cb3+2;cb4+3"},
    // The family trees of 11 to 14: alleles A 0, B 1, O 2, ? 3; groups A 0, B 1, AB 2, O 3, ? 4.
    {"cbPAl1+2;cbPAl2+2;cbMAl1+2;cbMAl2+2;cbGAl1+2;cbGAl2+2;cbF1Al1+2;cbF1Al2+2;CbF2Al1+2;cbF2Al2+2;cbGgroupe+3;cbF1groupe+3;cbF2groupe+3", "cbPAl1+2;cbPAl2+2;cbMAl1+2;cbMAl2+2;cbGAl1+2;cbGAl2+2;cbF1Al1+2;cbF1Al2+2;CbF2Al1+2;cbF2Al2+2;cbGgroupe+3;cbF1groupe+3;cbF2groupe+4"},
    {"cbPAl1+2;cbPAl2+0;cbMAl1+1;cbMAl2+2;cbGAl1+2;cbGAl2+2;cbF1Al1+0;cbF1Al2+2;CbF2Al1+3;cbF2Al2+3;cbF2groupe+4", "cbPAl1+2;cbPAl2+0;cbMAl1+1;cbMAl2+2;cbGAl1+2;cbGAl2+2;cbF1Al1+0;cbF1Al2+2;CbF2Al1+3;cbF2Al2+3;cbF2groupe+2"},
    {"cbPAl1+0;cbPAl2+2;cbMAl1+1;cbMAl2+0;cbGAl1+3;cbGAl2+0;cbF1Al1+2;cbF1Al2+1;CbF2Al1+0;cbF2Al2+1", "cbPAl1+0;cbPAl2+2;cbMAl1+1;cbMAl2+0;cbGAl1+0;cbGAl2+0;cbF1Al1+2;cbF1Al2+1;CbF2Al1+0;cbF2Al2+1"},
    {"cbPAl1+1;cbPAl2+0;cbMAl1+2;cbMAl2+2;cbGAl1+0;cbGAl2+2;cbF1Al1+2;cbF1Al2+1;CbF2Al1+3;cbF2Al2+2;cbF2groupe+4", "cbPAl1+1;cbPAl2+0;cbMAl1+2;cbMAl2+2;cbGAl1+0;cbGAl2+2;cbF1Al1+2;cbF1Al2+1;CbF2Al1+3;cbF2Al2+2;cbF2groupe+0"},
    {"Combo1=A;Combo2=B", "Combo1=A;Combo2=A"},
    {"Combo1+0;Combo2+22;Combo3+2;Combo4+1;Combo5+22;Combo6+0", "Combo1+0;Combo2+22;Combo3+2;Combo4+1;Combo5+22;Combo6+1"},
    {"imgCaryo(3)>imgCellule(3);imgCaryo(2)>imgCellule(2);imgCaryo(1)>imgCellule(1);cb1=masculin", "imgCaryo(3)>imgCellule(3);imgCaryo(1)>imgCellule(2);imgCaryo(2)>imgCellule(1);cb1=masculin"},
    {"Image1(2)>img(1);Image1(4)>img(2)", "Image1(1)>img(1);Image1(2)>img(2)"},
    {"couleur(0)>perso(0);couleur(4)>perso(1);couleur(1)>perso(2);couleur(4)>perso(3);couleur(2)>perso(4);couleur(2)>perso(5);couleur(1)>perso(6);couleur(4)>perso(7);couleur(1)>perso(8);couleur(0)>perso(9);couleur(4)>perso(10);couleur(1)>perso(11)", "couleur(0)>perso(0);couleur(4)>perso(1);couleur(1)>perso(2);couleur(4)>perso(3);couleur(2)>perso(4);couleur(2)>perso(5);couleur(1)>perso(6);couleur(4)>perso(7);couleur(1)>perso(8);couleur(0)>perso(9);couleur(4)>perso(10);couleur(0)>perso(11)"},
    {"cbOvule1+0;cbOvule2+1;cbSperm1+0;cbSperm2+1;@Check4", "cbOvule1+0;cbOvule2+1;cbSperm1+0;cbSperm2+1;@Check1;@Check4"},
};
// clang-format on

// Presses Space on the named control, reached with Tab.
void spaceOn(QWidget *window, const QString &name)
{
    tabTo(window, name);
    press(Qt::Key_Space);
}

void answer(QWidget *window, const QString &steps)
{
    for (const QString &step : steps.split(u';')) {
        if (QTest::currentTestFailed())
            return;
        if (step.startsWith(u'@')) {
            spaceOn(window, step.mid(1));
        } else if (const qsizetype to = step.indexOf(u'>'); to > 0) {
            spaceOn(window, step.left(to));
            spaceOn(window, step.mid(to + 1));
        } else if (const qsizetype typed = step.indexOf(u'='); typed > 0) {
            tabTo(window, step.left(typed));
            Keys::type(step.mid(typed + 1));
        } else if (const qsizetype item = step.indexOf(u'+'); item > 0) {
            tabTo(window, step.left(item));
            for (int i = 0; i <= step.mid(item + 1).toInt(); ++i)
                press(Qt::Key_Down);
        } else {
            QFAIL(qPrintable(u"unknown step "_qs + step));
        }
    }
}

// The window of that name once it is in front with the keyboard.
QWidget *inFront(const QString &name)
{
    QWidget *w = nullptr;
    const bool inFront = QTest::qWaitFor([&] {
        w = window(name);
        return w && QApplication::activeWindow() == w;
    });
    return inFront ? w : nullptr;
}

} // namespace

void KeyboardRunTest::init()
{
    resetRun();
}

void KeyboardRunTest::wholeRunByKeys_data()
{
    QTest::addColumn<ExerciseSet>("wrong"); // answered wrong, then corrected
    QTest::newRow("every exercise right") << ExerciseSet {};
    QTest::newRow("the even ones wrong and corrected") << ExerciseSet {2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
}

void KeyboardRunTest::wholeRunByKeys()
{
    QFETCH(ExerciseSet, wrong);
    QCOMPARE(answers.size(), exerciseCount);
    // The pupil's keys come slower than a double press: the key that opens a window, pressed
    // again there, acts.
    const DoubleClickTime pupilsPace(0);

    (new frmPresentation)->show();
    QVERIFY(inFront(QStringLiteral("frmPresentation")));
    press(Qt::Key_Return);
    QVERIFY(inFront(QStringLiteral("frmInfo1")));
    press(Qt::Key_L, Qt::AltModifier);
    QWidget *id = inFront(QStringLiteral("frmId"));
    QVERIFY(id);
    Keys::type(QStringLiteral("Durand"));
    press(Qt::Key_Tab);
    Keys::type(QStringLiteral("Éloïse"));
    press(Qt::Key_Tab);
    Keys::type(QStringLiteral("C"));
    press(Qt::Key_Tab);
    press(Qt::Key_Return); // on Suite
    QWidget *menu = inFront(QStringLiteral("frmAccueil"));
    QVERIFY(menu);

    bool abandoned = false;
    for (int n = 1; n <= exerciseCount; ++n) {
        const QString name = ExerciseRegistry::entry(n).windowName;
        // The menu waits on the first exercise still to do.
        QTRY_VERIFY2(Keys::onControl(control(menu, ExerciseRegistry::entry(n).checkName)), qPrintable(name));
        press(Qt::Key_Space);
        auto *exercise = qobject_cast<ExerciseWindow *>(inFront(name));
        QVERIFY2(exercise, qPrintable(name));
        if (n == 2 && !abandoned) {
            abandoned = true;
            tabTo(exercise, QStringLiteral("imgAbandon"));
            press(Qt::Key_Return);
            QVERIFY(inFront(QStringLiteral("frmAccueil")));
            QVERIFY(!control<QCheckBox>(menu, ExerciseRegistry::entry(n).checkName)->isChecked());
            --n;
            continue;
        }
        const bool right = !wrong.contains(n);
        answer(exercise, answers[n - 1][right ? 0 : 1]);
        if (QTest::currentTestFailed())
            return;
        spaceOn(exercise, QStringLiteral("imgValidation"));
        QCOMPARE(exercise->phase(), right ? ExercisePhase::ShowingRight : ExercisePhase::ShowingWrong);
        if (!right) {
            tabTo(exercise, QStringLiteral("imgCorrection"));
            press(Qt::Key_Return);
            QCOMPARE(exercise->phase(), ExercisePhase::ShowingCorrection);
        }
        spaceOn(exercise, QStringLiteral("imgContinuer"));
        QVERIFY2(inFront(QStringLiteral("frmAccueil")),
                 qPrintable(name + u", in front: "_qs
                            + (QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : u"-"_qs)));
        verifyBackOnMenu(menu, n, right);
    }

    // Every exercise done: the menu waits on Quitter.
    QTRY_VERIFY(Keys::onControl(control(menu, QStringLiteral("cmdQuitter"))));
    press(Qt::Key_Return);
    QWidget *report = inFront(QStringLiteral("frmBilan"));
    QVERIFY(report);
    const int succeeded = exerciseCount - int(wrong.size());
    QCOMPARE(control<QLabel>(report, "lblNom")->text(), QStringLiteral("Durand"));
    QCOMPARE(control<QLabel>(report, "lblPrenom")->text(), QStringLiteral("Éloïse"));
    QCOMPARE(control<QLabel>(report, "lblClasse")->text(), QStringLiteral("3ème C"));
    QCOMPARE(control<QLabel>(report, "lblScore")->text(), QStringLiteral("%1 %").arg(succeeded * 100 / exerciseCount));
    QCOMPARE(control<QLabel>(report, "lblNote")->text(), QStringLiteral("%1/20").arg(succeeded));
    for (int n = 1; n <= exerciseCount; ++n) {
        const ExerciseEntry &e = ExerciseRegistry::entry(n);
        const bool right = !wrong.contains(n);
        QCOMPARE(session().result(n), right ? ExerciseResult::Succeeded : ExerciseResult::Failed);
        QCOMPARE(control<QLabel>(report, e.resultLabel)->text(),
                 right ? QStringLiteral("Réussite") : QStringLiteral("Echec"));
        QCOMPARE(control<QLabel>(report, e.adviceLabel)->text(), right ? QString() : e.notion);
    }
}

HELIXOR_TEST_MAIN(KeyboardRunTest)
#include "tst_keyboardrun.moc"
