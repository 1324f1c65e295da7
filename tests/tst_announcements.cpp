// What a screen reader finds when a message appears, seen from inside the program: the
// messages read as notifications named by their current text, and after Validation the
// keyboard is on the verdict. Qt sends the events that make a screen reader speak them (a
// notification reported shown, the focus moved) only with one attached: those are heard in
// the screen-reader walk, tools/orca/walk.sh.
#include "testsupport.h"

#include "framework/exercisewindow.h"
#include "shell/frmid.h"
#include "shell/frminfo1.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Whether a message reads as a notification that says the text.
void verifyNotification(QLabel *label, const QString &text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), text);
}

} // namespace

class AnnouncementsTest : public QObject
{
    Q_OBJECT
private slots:
    void noticeIsAnnounced();
    void refusalIsAnnouncedEachTime();
    void verdictAndCorrectionAreAnnounced();
};

void AnnouncementsTest::noticeIsAnnounced()
{
    auto *info = new frmInfo1;
    info->show();
    TestSupport::settle();
    verifyNotification(TestSupport::control<QLabel>(info, "lbl1"),
                       u"Ce logiciel est optimisé pour un affichage en 1024 x 768. En dessous, l'affichage ne sera "
                       u"pas complet et gênera la lecture des exercices."_qs);
    info->close();
    TestSupport::settle();
}

void AnnouncementsTest::refusalIsAnnouncedEachTime()
{
    QPointer<frmId> id = new frmId;
    id->show();
    TestSupport::settle();
    auto *lblInfo = TestSupport::control<QLabel>(id, "lblInfo");
    verifyNotification(lblInfo, u"Tu dois t'identifier avant de continuer ! "_qs);
    for (int refusal = 1; refusal <= 2; ++refusal) {
        TestSupport::click(TestSupport::control<QPushButton>(id, "Command1"));
        QVERIFY(lblInfo->isVisible());
        verifyNotification(lblInfo, u"Tu dois t'identifier avant de continuer ! "_qs);
        QCOMPARE(QApplication::focusWidget(), TestSupport::control<QLineEdit>(id, "txtNom"));
    }
    delete id;
}

void AnnouncementsTest::verdictAndCorrectionAreAnnounced()
{
    QPointer<QWidget> menu = TestSupport::menuAfterStartUp();
    QPointer<ExerciseWindow> w = TestSupport::openExercise(menu, 1);
    auto *lblInfo = TestSupport::control<QLabel>(w, "lblInfo");
    verifyNotification(lblInfo, Messages::start);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    // The keyboard leaves the locked lists for the verdict, which the screen reader reads.
    QCOMPARE(w->focusWidget(), lblInfo);
    verifyNotification(lblInfo, Messages::error);
    TestSupport::click(TestSupport::control(w, "imgCorrection"));
    verifyNotification(lblInfo, Messages::correction);
    TestSupport::click(TestSupport::control(w, "imgContinuer"));
    TestSupport::settle();
    delete menu;
}

HELIXOR_TEST_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
