// The protocol every exercise window shares: the four phases and the Validation,
// Correction, Continuer and Abandon steps, the departures a window's design may state,
// and what the window does to the menu, even once the menu has gone.
#include "testsupport.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/sealedwindow.h"
#include "framework/answers.h"
#include "framework/exercisewindow.h"
#include "framework/menulink.h"
#include "session/sessionstate.h"

#include <QPointer>
#include <QWindow>
#include <memory>

namespace {

// A window with one text field whose right answer is "oui" and a one-label correction.
class FixtureWindow : public ExerciseWindow
{
public:
    explicit FixtureWindow(const FrameDesign &design, bool correctionCoversContinuer = false)
        : ExerciseWindow("Fixture", design),
          m_coversContinuer(correctionCoversContinuer)
    {
        txtAnswer =
                new TextField(this, {.name = "txtAnswer", .box = {3600, 2400, 3000, 360}, .font = arial(9.75, Bold)});
        lblRep = new Label(this,
                           {.name = "lblRep",
                            .text = QStringLiteral("oui"),
                            .box = {3600, 3000, 3000, 300},
                            .font = arial(9.75, Bold),
                            .color = Qt::red,
                            .hidden = true});
        setInitialFocus(txtAnswer);
    }

    TextField *txtAnswer;
    Label *lblRep;
    int locks = 0, validations = 0, corrections = 0;

protected:
    void lockInputs() override
    {
        ++locks;
        txtAnswer->setEnabled(false);
    }
    bool validate() override
    {
        ++validations;
        return sameAnswer(txtAnswer->text(), QStringLiteral("oui"));
    }
    void showCorrection() override
    {
        ++corrections;
        lblRep->show();
        if (m_coversContinuer) // a correction panel drawn over the button
            imgContinuer->hide();
    }

private:
    bool m_coversContinuer;
};

// Stands in for the menu and writes down what the exercise asks of it.
class MenuSpy : public QObject, public MenuLink
{
public:
    void showLight(int n, bool right) override { lights << qMakePair(n, right); }
    void releaseMenuEntry(int n) override { released << n; }
    QList<QPair<int, bool>> lights;
    QList<int> released;
};

constexpr int fixtureNumber = 7;

FrameDesign fixtureDesign()
{
    FrameDesign d;
    d.number = fixtureNumber;
    d.heading = QStringLiteral("Essai");
    d.titleBox = {5475, 600, 4305, 510};
    d.question = QStringLiteral("Réponds oui.");
    return d;
}

// The frame's buttons and marks that are visible, in a fixed order.
QStringList visibleFrame(QWidget *w)
{
    QStringList names;
    for (const char *name : {"imgAbandon", "imgValidation", "imgCorrection", "imgContinuer", "imgBon", "imgfaux"})
        if (TestSupport::control(w, QString::fromLatin1(name))->isVisible())
            names << QString::fromLatin1(name);
    return names;
}

QWidget *frameButton(QWidget *w, const char *name)
{
    return TestSupport::control(w, QString::fromLatin1(name));
}

// A double click as the pupil makes it: press, release, second press, release.
void doubleClick(QWidget *widget)
{
    const QPoint c = widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, c);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, c);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, c);
}

} // namespace

Q_DECLARE_METATYPE(ExerciseResult)

class ProtocolTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opening();
    void phases_data();
    void phases();
    void departures_data();
    void departures();
    void eachStepRunsOnce();
    void stepsOutOfTheirPhaseDoNothing();
    void windowManagerCannotClose();
    void abandonHandsTheEntryBack();
    void exerciseOutlivesTheMenu_data();
    void exerciseOutlivesTheMenu();

private:
    FixtureWindow *open(const FrameDesign &design = fixtureDesign(), bool coversContinuer = false);
    std::unique_ptr<MenuSpy> m_menu;
};

void ProtocolTest::init()
{
    TestSupport::resetRun();
    m_menu = std::make_unique<MenuSpy>();
    MenuLink::attach(m_menu.get(), m_menu.get());
}

void ProtocolTest::cleanup()
{
    TestSupport::resetRun();
    m_menu.reset();
}

FixtureWindow *ProtocolTest::open(const FrameDesign &design, bool coversContinuer)
{
    auto *w = new FixtureWindow(design, coversContinuer);
    w->showOverScreen();
    QCoreApplication::processEvents();
    return w;
}

void ProtocolTest::opening()
{
    FixtureWindow *w = open();
    QCOMPARE(w->phase(), ExercisePhase::Answering);
    QCOMPARE(visibleFrame(w), QStringList({"imgAbandon", "imgValidation"}));
    QCOMPARE(TestSupport::infoText(w), Messages::start);
    QVERIFY(w->txtAnswer->isEnabled());
    QCOMPARE(w->windowTitle(), QStringLiteral("Génétique 3ème"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label28")->text(), QStringLiteral("Exercice 7"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label1")->text(), QStringLiteral("Essai"));
    QCOMPARE(TestSupport::control<QLabel>(w, "lblQuestion")->text(), QStringLiteral("Réponds oui."));
    for (const char *name : {"Shape13", "Line4", "Shape10", "Shape3", "Shape2"})
        QVERIFY2(TestSupport::control(w, name)->isVisible(), name);

    // The whole screen, no frame, in front.
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w->windowState() & Qt::WindowFullScreen);
    QCOMPARE(w->geometry(), w->screen()->geometry());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtAnswer));

    // The picture buttons take the focus from the keyboard only: a click leaves it where it is.
    for (const char *name : {"imgAbandon", "imgValidation", "imgCorrection", "imgContinuer"})
        QCOMPARE(frameButton(w, name)->focusPolicy(), Qt::TabFocus);
}

void ProtocolTest::phases_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    QTest::newRow("right answer") << QStringLiteral("oui") << true;
    QTest::newRow("wrong answer") << QStringLiteral("non") << false;
    QTest::newRow("no answer") << QString() << false;
    QTest::newRow("right words with a capital") << QStringLiteral("Oui") << false;
}

void ProtocolTest::phases()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);

    QPointer<FixtureWindow> w = open();
    TestSupport::type(w->txtAnswer, typed);
    TestSupport::click(frameButton(w, "imgValidation"));

    QCOMPARE(w->validations, 1);
    QVERIFY(!w->txtAnswer->isEnabled());
    QCOMPARE(w->txtAnswer->text(), typed); // the answer stays on screen
    QCOMPARE(session().result(fixtureNumber), right ? ExerciseResult::Succeeded : ExerciseResult::Failed);
    for (int n = 1; n <= exerciseCount; ++n)
        if (n != fixtureNumber)
            QCOMPARE(session().result(n), ExerciseResult::NotAttempted);
    QCOMPARE(m_menu->lights, (QList<QPair<int, bool>> {{fixtureNumber, right}}));
    QVERIFY(m_menu->released.isEmpty());

    if (right) {
        QCOMPARE(w->phase(), ExercisePhase::ShowingRight);
        QCOMPARE(visibleFrame(w), QStringList({"imgContinuer", "imgBon"}));
        QCOMPARE(TestSupport::infoText(w), Messages::success);
    } else {
        QCOMPARE(w->phase(), ExercisePhase::ShowingWrong);
        QCOMPARE(visibleFrame(w), QStringList({"imgCorrection", "imgContinuer", "imgfaux"}));
        QCOMPARE(TestSupport::infoText(w), Messages::error);

        TestSupport::click(frameButton(w, "imgCorrection"));
        QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
        QCOMPARE(visibleFrame(w), QStringList({"imgContinuer"}));
        QCOMPARE(TestSupport::infoText(w), Messages::correction);
        QVERIFY(w->lblRep->isVisible());
        QVERIFY(!w->txtAnswer->isEnabled());
        QCOMPARE(w->txtAnswer->text(), typed);
    }

    TestSupport::click(frameButton(w, "imgContinuer"));
    TestSupport::settle();
    QVERIFY(w.isNull());
    QCOMPARE(m_menu->lights.size(), 1); // Continuer sets nothing more
    QVERIFY(m_menu->released.isEmpty());
    QCOMPARE(session().result(fixtureNumber), right ? ExerciseResult::Succeeded : ExerciseResult::Failed);
}

void ProtocolTest::departures_data()
{
    QTest::addColumn<QString>("startMessage");
    QTest::addColumn<QString>("errorMessage");
    QTest::addColumn<QString>("correctionMessage");
    QTest::addColumn<bool>("keepsMessage");
    QTest::addColumn<bool>("keepsCross");
    QTest::addColumn<bool>("showsContinuer");
    QTest::addColumn<bool>("coversContinuer");
    QTest::addColumn<QString>("messageAfterCorrection");

    const QString noPoint = QStringLiteral("Réponds aux questions posées puis clique sur Validation");
    const QString corection = QStringLiteral("Regarde la corection puis clique sur Continuer pour passer à la suite.");
    const QString corrcetion =
            QStringLiteral("Tu as commis des erreurs. Si tu désires voir la corrcetion de cet exercice, clique sur "
                           "Correction. Sinon clique sur Continuer pour passer à la suite.");

    // clang-format off
    QTest::newRow("standard") << Messages::start << Messages::error << Messages::correction << false << false << false << false << Messages::correction;
    QTest::newRow("message unchanged") << Messages::start << Messages::error << Messages::correction << true << false << false << false << Messages::error;
    QTest::newRow("other correction wording") << Messages::start << Messages::error << corection << false << false << false << false << corection;
    QTest::newRow("cross kept") << Messages::start << Messages::error << Messages::correction << false << true << false << false << Messages::correction;
    QTest::newRow("cross and message kept") << Messages::start << Messages::error << Messages::correction << true << true << false << false << Messages::error;
    QTest::newRow("start without final point, cross kept") << noPoint << Messages::error << Messages::correction << false << true << false << false << Messages::correction;
    QTest::newRow("other error wording, Continuer shown again") << Messages::start << corrcetion << Messages::correction << false << false << true << true << Messages::correction;
    QTest::newRow("Continuer covered by the correction") << Messages::start << Messages::error << Messages::correction << false << false << false << true << Messages::correction;
    // clang-format on
}

void ProtocolTest::departures()
{
    QFETCH(QString, startMessage);
    QFETCH(QString, errorMessage);
    QFETCH(QString, correctionMessage);
    QFETCH(bool, keepsMessage);
    QFETCH(bool, keepsCross);
    QFETCH(bool, showsContinuer);
    QFETCH(bool, coversContinuer);
    QFETCH(QString, messageAfterCorrection);

    FrameDesign d = fixtureDesign();
    d.startMessage = startMessage;
    d.errorMessage = errorMessage;
    d.correctionMessage = correctionMessage;
    d.correctionKeepsMessage = keepsMessage;
    d.correctionKeepsCross = keepsCross;
    d.correctionShowsContinuer = showsContinuer;
    FixtureWindow *w = open(d, coversContinuer);

    QCOMPARE(TestSupport::infoText(w), startMessage);
    TestSupport::click(frameButton(w, "imgValidation"));
    QCOMPARE(TestSupport::infoText(w), errorMessage);
    QCOMPARE(visibleFrame(w), QStringList({"imgCorrection", "imgContinuer", "imgfaux"}));

    TestSupport::click(frameButton(w, "imgCorrection"));
    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::infoText(w), messageAfterCorrection);
    QStringList expected;
    if (showsContinuer || !coversContinuer)
        expected << "imgContinuer";
    if (keepsCross)
        expected << "imgfaux";
    QCOMPARE(visibleFrame(w), expected);

    // The success message never departs.
    FixtureWindow *other = open(d, coversContinuer);
    TestSupport::type(other->txtAnswer, QStringLiteral("oui"));
    TestSupport::click(frameButton(other, "imgValidation"));
    QCOMPARE(TestSupport::infoText(other), Messages::success);
}

void ProtocolTest::eachStepRunsOnce()
{
    FixtureWindow *w = open();
    doubleClick(frameButton(w, "imgValidation"));
    QCOMPARE(w->validations, 1);
    QCOMPARE(w->locks, 1);
    QCOMPARE(m_menu->lights.size(), 1);
    QCOMPARE(w->phase(), ExercisePhase::ShowingWrong);

    doubleClick(frameButton(w, "imgCorrection"));
    QCOMPARE(w->corrections, 1);
    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);

    QPointer<FixtureWindow> closing = w;
    doubleClick(frameButton(w, "imgContinuer"));
    TestSupport::settle();
    QVERIFY(closing.isNull());

    QPointer<FixtureWindow> abandoned = open();
    doubleClick(frameButton(abandoned, "imgAbandon"));
    TestSupport::settle();
    QVERIFY(abandoned.isNull());
    QCOMPARE(m_menu->released, QList<int> {fixtureNumber});
    QCOMPARE(m_menu->lights.size(), 1);
}

// A hidden button that still receives a click (a click queued before it was hidden).
void ProtocolTest::stepsOutOfTheirPhaseDoNothing()
{
    QPointer<FixtureWindow> w = open();
    TestSupport::click(frameButton(w, "imgCorrection"));
    TestSupport::click(frameButton(w, "imgContinuer"));
    TestSupport::settle();
    QVERIFY(w);
    QCOMPARE(w->phase(), ExercisePhase::Answering);
    QCOMPARE(w->corrections, 0);

    TestSupport::type(w->txtAnswer, QStringLiteral("oui"));
    TestSupport::click(frameButton(w, "imgValidation"));
    TestSupport::click(frameButton(w, "imgAbandon"));
    TestSupport::click(frameButton(w, "imgCorrection")); // no correction after a right answer
    TestSupport::settle();
    QVERIFY(w);
    QCOMPARE(w->phase(), ExercisePhase::ShowingRight);
    QCOMPARE(w->corrections, 0);
    QVERIFY(m_menu->released.isEmpty());
    QCOMPARE(session().result(fixtureNumber), ExerciseResult::Succeeded);
}

void ProtocolTest::windowManagerCannotClose()
{
    QPointer<FixtureWindow> w = open();
    QVERIFY(!w->close());
    QVERIFY(!w->windowHandle()->close());
    QTest::keyClick(w, Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(w, Qt::Key_Escape);
    TestSupport::settle();
    QVERIFY(w);
    QVERIFY(w->isVisible());

    TestSupport::click(frameButton(w, "imgValidation"));
    QVERIFY(!w->close());
    TestSupport::settle();
    QVERIFY(w && w->isVisible());
    QVERIFY(m_menu->released.isEmpty());
}

void ProtocolTest::abandonHandsTheEntryBack()
{
    QPointer<FixtureWindow> w = open();
    TestSupport::type(w->txtAnswer, QStringLiteral("oui"));
    TestSupport::click(frameButton(w, "imgAbandon"));
    TestSupport::settle();
    QVERIFY(w.isNull());
    QCOMPARE(m_menu->released, QList<int> {fixtureNumber});
    QVERIFY(m_menu->lights.isEmpty());
    QCOMPARE(session().result(fixtureNumber), ExerciseResult::NotAttempted);
}

// The menu goes away beneath an open exercise (its Quitter waits for the exercise, but the
// program may close it): the exercise, still open, records its result and leaves without
// touching the menu that is gone.
void ProtocolTest::exerciseOutlivesTheMenu_data()
{
    QTest::addColumn<bool>("validate");
    QTest::addColumn<bool>("right");
    QTest::addColumn<ExerciseResult>("result");

    QTest::newRow("right, then Continuer") << true << true << ExerciseResult::Succeeded;
    QTest::newRow("wrong, Correction, then Continuer") << true << false << ExerciseResult::Failed;
    QTest::newRow("Abandon") << false << false << ExerciseResult::NotAttempted;
}

void ProtocolTest::exerciseOutlivesTheMenu()
{
    QFETCH(bool, validate);
    QFETCH(bool, right);
    QFETCH(ExerciseResult, result);

    QPointer<QWidget> menu = TestSupport::menuAfterStartUp();
    QVERIFY(menu);
    QPointer<ExerciseWindow> exercise = TestSupport::openExercise(menu, 1);
    QVERIFY(exercise);

    qobject_cast<SealedWindow *>(menu.data())->closeWindow();
    TestSupport::settle();
    QVERIFY(menu.isNull());
    QVERIFY(MenuLink::current() == nullptr);
    QVERIFY(exercise && exercise->isVisible());

    if (validate) {
        if (right) {
            TestSupport::pick(TestSupport::control<QComboBox>(exercise, "cb1"),
                              QStringLiteral("des oreilles de son père"));
            TestSupport::pick(TestSupport::control<QComboBox>(exercise, "cb2"), QStringLiteral("du nez de sa mère"));
            TestSupport::pick(TestSupport::control<QComboBox>(exercise, "cb3"),
                              QStringLiteral("caractères héréditaires"));
        }
        TestSupport::click(TestSupport::control(exercise, "imgValidation"));
        QCOMPARE(session().result(1), result);
        if (!right)
            TestSupport::click(TestSupport::control(exercise, "imgCorrection"));
        TestSupport::click(TestSupport::control(exercise, "imgContinuer"));
    } else {
        TestSupport::click(TestSupport::control(exercise, "imgAbandon"));
    }
    TestSupport::settle();
    QVERIFY(exercise.isNull());
    QCOMPARE(session().result(1), result);
}

HELIXOR_TEST_MAIN(ProtocolTest)
#include "tst_protocol.moc"
