// runtimecheck: one modal information box, "Fondalis déja installé", one OK button; the
// program's work is over once the box is closed.
#include "runtimecheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class RuntimeCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void boxAsDesigned();
    void runReturnsOnceClosed_data();
    void runReturnsOnceClosed();
};

void RuntimeCheckTest::boxAsDesigned()
{
    std::unique_ptr<QMessageBox> box(runtimecheck::createBox());
    QCOMPARE(box->text(), QStringLiteral("Fondalis déja installé"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Fondalis"));
    QCOMPARE(box->icon(), QMessageBox::Information);
    const auto buttons = box->buttons();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(box->standardButton(buttons.first()), QMessageBox::Ok);
}

void RuntimeCheckTest::runReturnsOnceClosed_data()
{
    QTest::addColumn<bool>("withOk");
    QTest::newRow("OK") << true;
    QTest::newRow("close button") << false;
}

// run() blocks in the box's own loop; a timer finds the box on screen and closes it.
void RuntimeCheckTest::runReturnsOnceClosed()
{
    QFETCH(bool, withOk);
    bool seenModal = false;
    QTimer finder;
    finder.setInterval(20);
    connect(&finder, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seenModal = box->isModal() && box->text() == QStringLiteral("Fondalis déja installé");
        finder.stop();
        if (withOk)
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else
            box->close();
    });
    finder.start();
    QCOMPARE(runtimecheck::run(), 0);
    QVERIFY(seenModal);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(RuntimeCheckTest)
#include "tst_runtimecheck.moc"
