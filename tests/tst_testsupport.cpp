// The tests' own helpers: a control that is not found fails its case, naming it, and the
// cases after it still run.
#include "testsupport.h"

#include "controls/picture.h"

#include <QLabel>
#include <QProcess>

class TestSupportTest : public QObject
{
    Q_OBJECT
private slots:
    void missingControlFailsItsCaseOnly();

    // Run only in the child process that the case above starts.
    void childMissingControl();
    void childNextCase();
};

void TestSupportTest::missingControlFailsItsCaseOnly()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HELIXOR_TESTSUPPORT_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("childMissingControl"), QStringLiteral("childNextCase")});
    QVERIFY(child.waitForFinished(60000));
    const QString log = QString::fromUtf8(child.readAll());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 1, qPrintable(log)); // one failed case, no crash
    QVERIFY2(log.contains(QStringLiteral("control lblNothing not found in frame")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("tst_testsupport.cpp")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("PASS   : TestSupportTest::childNextCase()")), qPrintable(log));
}

void TestSupportTest::childMissingControl()
{
    if (!qEnvironmentVariableIsSet("HELIXOR_TESTSUPPORT_CHILD"))
        QSKIP("run by missingControlFailsItsCaseOnly");
    QWidget frame;
    frame.setObjectName(QStringLiteral("frame"));
    // Used at once, as the cases use what they find.
    auto *label = TestSupport::control<QLabel>(&frame, QStringLiteral("lblNothing"));
    label->setText(QStringLiteral("x"));
    TestSupport::control<Picture>(&frame, QStringLiteral("imgNothing"))->setSource(QString());
    TestSupport::click(TestSupport::control(&frame, QStringLiteral("nothing")));
}

void TestSupportTest::childNextCase()
{
    QVERIFY(true);
}

HELIXOR_TEST_MAIN(TestSupportTest)
#include "tst_testsupport.moc"
