// The exercise menu: its twenty entries, the opening rule and its release, the lights, the
// one credits window, and "&Quitter" as the only way out.
#include "testsupport.h"

#include "controls/label.h"
#include "controls/picture.h"
#include "framework/exercisewindow.h"
#include "framework/menulink.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>

using namespace TestSupport;

namespace {

QCheckBox *box(QWidget *menu, int n) { return control<QCheckBox>(menu, QStringLiteral("chkExo%1").arg(n)); }
Label *title(QWidget *menu, int n) { return control<Label>(menu, QStringLiteral("lblExo%1").arg(n)); }
QWidget *light(QWidget *menu, const char *family, int i) { return control(menu, QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(i)); }

int visibleWindows(const QString &name)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->objectName() == name && w->isVisible();
    return n;
}

} // namespace

class MenuTest : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void entriesAsDesigned();
    void tickingAMissingExerciseGreysItsEntry();
    void spaceBarTicksTheFocusedBox();
    void abandonReleasesTheEntry();
    void releaseMenuEntryUnticksAndEnables();
    void lightsComeOnAndStay();
    void ladybirdOpensOneCreditsWindow();
    void systemCloseIsRefused();
    void quitterOpensTheReport_data();
    void quitterOpensTheReport();
};

void MenuTest::entriesAsDesigned()
{
    QCOMPARE(m_menu->windowTitle(), QStringLiteral("Génétique 3ème - Unité et diversité des êtres humains"));
    QVERIFY(m_menu->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_menu->geometry(), QRect(0, 0, 1024, 768));
    QVERIFY(!m_menu->windowIcon().isNull());
    QCOMPARE(control<QPushButton>(m_menu, QStringLiteral("cmdQuitter"))->text(), QStringLiteral("&Quitter"));
    QCOMPARE(control(m_menu, QStringLiteral("Image2"))->toolTip(), QStringLiteral("Cliquez sur moi !"));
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
    QCOMPARE(title(m_menu, 10)->geometry(), QRect(16, 24 + 56 * 9, 313, 25));
    QCOMPARE(box(m_menu, 11)->geometry(), QRect(784, 24, 25, 25));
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
    while (n > 0 && ExerciseRegistry::hasWindow(n))
        --n;
    if (n == 0)
        QSKIP("every exercise has its window");
    click(box(m_menu, n));
    settle();
    QVERIFY(box(m_menu, n)->isChecked());
    QVERIFY(!box(m_menu, n)->isEnabled());
    QVERIFY(!title(m_menu, n)->isEnabled());
    click(box(m_menu, n)); // greyed: nothing more happens
    QVERIFY(box(m_menu, n)->isChecked());
    QVERIFY(!window(QStringLiteral("Exercice%1").arg(n)));
    QVERIFY(window(QStringLiteral("frmAccueil")));
    const int other = n == 19 ? 18 : 19;
    click(title(m_menu, other)); // a title opens nothing
    QVERIFY(!box(m_menu, other)->isChecked());
}

void MenuTest::spaceBarTicksTheFocusedBox()
{
    box(m_menu, 20)->setFocus();
    QTest::keyClick(box(m_menu, 20), Qt::Key_Space);
    settle();
    QVERIFY(box(m_menu, 20)->isChecked());
    QVERIFY(!box(m_menu, 20)->isEnabled());
}

void MenuTest::abandonReleasesTheEntry()
{
    ExerciseWindow *exercise = openExercise(m_menu, 1);
    QVERIFY(exercise);
    QCOMPARE(visibleWindows(QStringLiteral("Exercice1")), 1);
    QVERIFY(box(m_menu, 1)->isChecked());
    QVERIFY(!box(m_menu, 1)->isEnabled());
    QVERIFY(!title(m_menu, 1)->isEnabled());
    QPointer<QWidget> first(exercise);
    click(control(exercise, QStringLiteral("imgAbandon")));
    settle();
    QVERIFY(!first);
    QVERIFY(!box(m_menu, 1)->isChecked());
    QVERIFY(box(m_menu, 1)->isEnabled());
    QVERIFY(title(m_menu, 1)->isEnabled());
    QVERIFY(!light(m_menu, "imgFeuvert", 0)->isVisible());
    QVERIFY(!light(m_menu, "imgFeurouge", 0)->isVisible());
    QCOMPARE(session().result(1), ExerciseResult::NotAttempted);
    // Ticked again, it opens afresh.
    ExerciseWindow *again = openExercise(m_menu, 1);
    QVERIFY(again);
    QCOMPARE(again->phase(), ExercisePhase::Answering);
    QCOMPARE(visibleWindows(QStringLiteral("Exercice1")), 1);
}

void MenuTest::releaseMenuEntryUnticksAndEnables()
{
    click(box(m_menu, 15));
    settle();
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
    MenuLink::current()->showLight(20, false);
    QVERIFY(light(m_menu, "imgFeurouge", 19)->isVisible());
    QVERIFY(!light(m_menu, "imgFeuvert", 19)->isVisible());
    MenuLink::current()->showLight(7, true);
    QVERIFY(light(m_menu, "imgFeuvert", 6)->isVisible());
}

void MenuTest::ladybirdOpensOneCreditsWindow()
{
    auto *ladybird = control<Picture>(m_menu, QStringLiteral("Image2"));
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
    credits->showMinimized();
    settle();
    click(ladybird);
    settle();
    QVERIFY(!credits->isMinimized());
    QCOMPARE(visibleWindows(QStringLiteral("frmAuteur")), 1);
}

void MenuTest::systemCloseIsRefused()
{
    QVERIFY(!m_menu->close());
    QCloseEvent event;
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
        m_menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_menu));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
        QTRY_VERIFY(window(QStringLiteral("frmBilan")));
    } else {
        click(control(m_menu, QStringLiteral("cmdQuitter")));
    }
    settle();
    QVERIFY(!m_menu);
    QVERIFY(window(QStringLiteral("frmBilan")));
}

HELIXOR_TEST_MAIN(MenuTest)
#include "tst_menu.moc"
