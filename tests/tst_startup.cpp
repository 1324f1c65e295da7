// The start-up chain as a pupil walks it: the title window and its hint, the notice, the
// identification and its one rule, and a chain that never leaves the program without a window.
#include "testsupport.h"

#include "controls/label.h"
#include "session/sessionstate.h"
#include "shell/frmpresentation.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace TestSupport;

namespace {

// Counts the moments at which the program has no visible window left.
class WindowWatcher : public QObject
{
public:
    WindowWatcher() { qApp->installEventFilter(this); }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }
    int emptyMoments = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            bool anyVisible = false;
            for (QWidget *w : QApplication::topLevelWidgets())
                anyVisible = anyVisible || (w->isVisible() && w != watched);
            emptyMoments += !anyVisible;
        }
        return false;
    }
};

QWidget *openPresentation()
{
    (new frmPresentation)->show();
    return window(QStringLiteral("frmPresentation"));
}

QWidget *openId()
{
    QWidget *presentation = openPresentation();
    click(control(presentation, QStringLiteral("Image1")));
    settle();
    click(control<QPushButton>(window(QStringLiteral("frmInfo1")), QStringLiteral("cmdOK")));
    settle();
    QWidget *id = window(QStringLiteral("frmId"));
    id->activateWindow();
    if (!QTest::qWaitForWindowActive(id))
        qWarning("frmId did not become active");
    return id;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetRun(); }
    void cleanup() { resetRun(); }

    void presentationLooksAsDesigned();
    void hintShowsAfterTheFirstTick();
    void clickOnThePictureBeforeTheHintGoesOn();
    void clicksBesideThePictureDoNothing_data();
    void clicksBesideThePictureDoNothing();
    void noticeGoesOnWithAltL();
    void idWindowIsFixedAndStartsInTheSurname();
    void emptySurnameIsRefused();
    void identityIsStoredAsTyped_data();
    void identityIsStoredAsTyped();
    void pastedIdentityIsStoredOnOneLine_data();
    void pastedIdentityIsStoredOnOneLine();
    void altSGoesOn();
    void escapeDoesNotCloseTheIdWindow();
    void chainNeverLeavesTheProgramWithoutAWindow();
    void closingAStartUpWindowEndsTheProgram_data();
    void closingAStartUpWindowEndsTheProgram();
};

void StartupTest::presentationLooksAsDesigned()
{
    QWidget *w = openPresentation();
    QCOMPARE(w->windowTitle(), QStringLiteral("Lumivel3"));
    QCOMPARE(w->size(), QSize(481, 449));
    QTRY_VERIFY(!w->windowIcon().isNull()); // given once the first frame is up
    QWidget *image = control(w, QStringLiteral("Image1"));
    QCOMPARE(image->geometry(), QRect(0, 64, 499, 425)); // past the right and bottom edges
    const QObjectList order = w->children();
    QVERIFY(order.indexOf(control(w, QStringLiteral("Label3"))) > order.indexOf(image));
    QVERIFY(order.indexOf(control(w, QStringLiteral("lblSuite"))) > order.indexOf(image));
}

void StartupTest::hintShowsAfterTheFirstTick()
{
    QWidget *w = openPresentation();
    auto *timer = w->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1500);
    QVERIFY(timer->isActive());
    auto *hint = control<Label>(w, QStringLiteral("lblSuite"));
    QCOMPARE(hint->text(), QStringLiteral("Clique sur l'image pour continuer"));
    QTest::qWait(700);
    QVERIFY(!hint->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(hint->isVisible(), 5000);
    QVERIFY(timer->isActive()); // later ticks change nothing, and the timer keeps running
}

void StartupTest::clickOnThePictureBeforeTheHintGoesOn()
{
    QWidget *w = openPresentation();
    QPointer<QWidget> guard(w);
    click(control(w, QStringLiteral("Image1")));
    settle();
    QVERIFY(!guard);
    QVERIFY(window(QStringLiteral("frmInfo1")));
    QVERIFY(!window(QStringLiteral("frmPresentation")));
}

void StartupTest::clicksBesideThePictureDoNothing_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("hintShown");
    QTest::newRow("title over the picture") << QPoint(240, 80) << false; // Label3 reaches y 91
    QTest::newRow("hint over the picture") << QPoint(300, 100) << true;  // lblSuite: 192..393 × 88..105
    QTest::newRow("black above the picture") << QPoint(30, 20) << false;
}

// The clicks go through the window, so that they reach whatever lies under the pointer.
void StartupTest::clicksBesideThePictureDoNothing()
{
    QFETCH(QPoint, at);
    QFETCH(bool, hintShown);
    QWidget *w = openPresentation();
    if (hintShown)
        QMetaObject::invokeMethod(w->findChild<QTimer *>(QStringLiteral("Timer1")), "timeout");
    QCOMPARE(control(w, QStringLiteral("lblSuite"))->isVisible(), hintShown);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    QVERIFY(window(QStringLiteral("frmPresentation")));
    QVERIFY(!window(QStringLiteral("frmInfo1")));
    // Just below the title, on the picture, the click goes on.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 300));
    settle();
    QVERIFY(window(QStringLiteral("frmInfo1")));
}

void StartupTest::noticeGoesOnWithAltL()
{
    click(control(openPresentation(), QStringLiteral("Image1")));
    settle();
    QWidget *info = window(QStringLiteral("frmInfo1"));
    QCOMPARE(info->windowTitle(), QStringLiteral("Informations"));
    QCOMPARE(info->size(), QSize(315, 213));
    QCOMPARE(control<Label>(info, QStringLiteral("lbl1"))->text(),
             QStringLiteral("Ce logiciel est optimisé pour un affichage en 1024 x 768. En dessous, l'affichage ne sera "
                            "pas complet et gênera la lecture des exercices."));
    info->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(info));
    QTest::keyClick(info, Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(window(QStringLiteral("frmId")));
    settle();
    QVERIFY(!window(QStringLiteral("frmInfo1")));
}

void StartupTest::idWindowIsFixedAndStartsInTheSurname()
{
    QWidget *id = openId();
    QCOMPARE(id->windowTitle(), QStringLiteral("Génétique 3ème"));
    QCOMPARE(id->size(), QSize(242, 226));
    QCOMPARE(id->minimumSize(), id->maximumSize());
    QVERIFY(!(id->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(id->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(QApplication::focusWidget(), control(id, QStringLiteral("txtNom")));
    // Tab order: surname, first name, class, Suite.
    const QStringList order = {QStringLiteral("txtPrenom"), QStringLiteral("txtClasse"), QStringLiteral("Command1"),
                               QStringLiteral("txtNom")};
    for (const QString &next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void StartupTest::emptySurnameIsRefused()
{
    QWidget *id = openId();
    auto *txtNom = control<QLineEdit>(id, QStringLiteral("txtNom"));
    auto *lblInfo = control<Label>(id, QStringLiteral("lblInfo"));
    QVERIFY(!lblInfo->isVisible());
    type(control(id, QStringLiteral("txtPrenom")), QStringLiteral("Léa"));
    click(control(id, QStringLiteral("Command1")));
    settle();
    QVERIFY(window(QStringLiteral("frmId")));
    QVERIFY(!window(QStringLiteral("frmAccueil")));
    QVERIFY(lblInfo->isVisible());
    QCOMPARE(lblInfo->text(), QStringLiteral("Tu dois t'identifier avant de continuer ! "));
    QCOMPARE(lblInfo->palette().color(QPalette::WindowText), QColor(0xff, 0x00, 0x00));
    QCOMPARE(QApplication::focusWidget(), txtNom);
    QCOMPARE(session().prenom, QString()); // nothing stored
    // The message stays once a surname is typed, until the window goes.
    type(txtNom, QStringLiteral("M"));
    QVERIFY(lblInfo->isVisible());
}

void StartupTest::identityIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("classe");
    QTest::newRow("full") << QStringLiteral("Martin") << QStringLiteral("Léa") << QStringLiteral("B");
    QTest::newRow("one space") << QStringLiteral(" ") << QString() << QString();
    QTest::newRow("spaces kept") << QStringLiteral("  du Pont ") << QStringLiteral(" Éloïse") << QStringLiteral("b ");
    QTest::newRow("markup") << QStringLiteral("<b>x</b>") << QStringLiteral("<img src=x>") << QStringLiteral("&amp;");
}

void StartupTest::identityIsStoredAsTyped()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, classe);
    QWidget *id = openId();
    type(control(id, QStringLiteral("txtNom")), nom);
    type(control(id, QStringLiteral("txtPrenom")), prenom);
    type(control(id, QStringLiteral("txtClasse")), classe);
    click(control(id, QStringLiteral("Command1")));
    settle();
    QVERIFY(window(QStringLiteral("frmAccueil")));
    QVERIFY(!window(QStringLiteral("frmId")));
    QCOMPARE(session().nom, nom);
    QCOMPARE(session().prenom, prenom);
    QCOMPARE(session().classe, classe);
}

void StartupTest::pastedIdentityIsStoredOnOneLine_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");
    const QString pasted = QStringLiteral("Léa\nMarie\tX\x01");
    const QString stored = QStringLiteral("Léa Marie X ");
    QTest::newRow("surname") << "txtNom" << pasted << stored;
    QTest::newRow("first name") << "txtPrenom" << pasted << stored;
    QTest::newRow("class") << "txtClasse" << QStringLiteral("B\r\n") << QStringLiteral("B ");
}

// What the pupil pastes keeps one line: its line breaks, tabs and control characters are
// spaces in the field and in the session, the other fields as typed.
void StartupTest::pastedIdentityIsStoredOnOneLine()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    QWidget *id = openId();
    const QStringList fields = {QStringLiteral("txtNom"), QStringLiteral("txtPrenom"), QStringLiteral("txtClasse")};
    const QStringList typed = {QStringLiteral("Martin"), QStringLiteral("Hugo"), QStringLiteral("A")};
    QStringList expected = typed;
    for (int i = 0; i < fields.size(); ++i) {
        auto *edit = control<QLineEdit>(id, fields[i]);
        if (fields[i] == field) {
            edit->setFocus(Qt::OtherFocusReason);
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), stored);
            expected[i] = stored;
        } else {
            type(edit, typed[i]);
        }
    }
    click(control(id, QStringLiteral("Command1")));
    settle();
    QVERIFY(window(QStringLiteral("frmAccueil")));
    QCOMPARE(QStringList({session().nom, session().prenom, session().classe}), expected);
}

void StartupTest::altSGoesOn()
{
    QWidget *id = openId();
    const QString longName = QString(40000, QLatin1Char('x'));
    control<QLineEdit>(id, QStringLiteral("txtNom"))->setText(longName);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(window(QStringLiteral("frmAccueil")));
    QCOMPARE(session().nom, longName);
}

void StartupTest::escapeDoesNotCloseTheIdWindow()
{
    QWidget *id = openId();
    type(control(id, QStringLiteral("txtNom")), QStringLiteral("Martin"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    QVERIFY(window(QStringLiteral("frmId")));
    QVERIFY(!window(QStringLiteral("frmAccueil")));
}

void StartupTest::chainNeverLeavesTheProgramWithoutAWindow()
{
    WindowWatcher watcher;
    QVERIFY(menuAfterStartUp());
    QCOMPARE(watcher.emptyMoments, 0);
}

void StartupTest::closingAStartUpWindowEndsTheProgram_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("frmPresentation") << 0;
    QTest::newRow("frmInfo1") << 1;
    QTest::newRow("frmId") << 2;
}

// With its title-bar button the window closes and no other is left, so the program,
// which ends with its last window, ends.
void StartupTest::closingAStartUpWindowEndsTheProgram()
{
    QFETCH(int, step);
    QWidget *w = openPresentation();
    if (step >= 1) {
        click(control(w, QStringLiteral("Image1")));
        settle();
        w = window(QStringLiteral("frmInfo1"));
    }
    if (step >= 2) {
        click(control(w, QStringLiteral("cmdOK")));
        settle();
        w = window(QStringLiteral("frmId"));
    }
    QVERIFY(w);
    QPointer<QWidget> guard(w);
    QVERIFY(w->close());
    settle();
    QVERIFY(!guard);
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
}

HELIXOR_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
