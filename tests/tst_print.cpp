// Printing the results report: the page it draws (one page, text and lines, shrunk to the
// printable area with its proportions kept), and real prints through a CUPS scheduler of the
// test's own, started, paused and stopped here, whose queue keeps the pages it is sent: a print
// that worked, one page for a double click or presses during a print, a page cut short, a queue
// paused, a job held, a scheduler that does not answer, the report closed and the program ended
// during a print, a job refused, no default printer, no printer, no scheduler at all, and each
// time the print that works once the printer is back.
#include "testsupport.h"

#include "controls/twips.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/frmbilan.h"
#include "shell/reportprint.h"

#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QStyleHints>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

const QString captureQueue = QStringLiteral("helixor-test-capture");
const QString otherQueue = QStringLiteral("helixor-test-other");

// A tool found on the PATH or where the administration tools live (lpadmin, cupsd).
QString tool(const QString &name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    return !onPath.isEmpty()
            ? onPath
            : QStandardPaths::findExecutable(
                    name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/local/sbin")});
}

// A program's output, or an empty text when it cannot be run.
QString output(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess p;
    p.start(tool(program), args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

struct Word
{
    QString text;
    QPointF at; // top-left, in points
};

// The words of the first page of a PDF and where they lie (pdftotext).
QList<Word> pdfWords(const QString &pdf)
{
    static const QRegularExpression word(
            QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<Word> words;
    const QString html = output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words << Word {m.captured(3).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                       QPointF(m.captured(1).toDouble(), m.captured(2).toDouble())};
    }
    return words;
}

int pdfPageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    return pages.match(output(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// The pictures of a PDF (pdfimages): none when the page is made of text and lines only.
int pdfImageCount(const QString &pdf)
{
    const QStringList lines =
            output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    return qMax(0, int(lines.size()) - 2); // two heading lines
}

QString pdfText(const QString &pdf)
{
    return output(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
}

// A CUPS scheduler of the test's own, on a socket in a temporary folder, reached through
// CUPS_SERVER; its queues hand their pages to the tests' capture backend, which keeps them
// in a folder per queue. Nothing of the machine's own printing system is used or changed.
class PrivateScheduler
{
public:
    static QString cupsd() { return tool(QStringLiteral("cupsd")); }

    // Makes the folders and configuration and points this process's printing at the socket.
    bool prepare(QString *error)
    {
        if (!m_root.isValid())
            return fail(error, QStringLiteral("no temporary folder"));
        // The scheduler runs filters and backends as lp: they must reach the folder.
        QFile::setPermissions(m_root.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther);
        QDir root(m_root.path());
        for (const char *dir : {"etc", "bin/backend", "spool/tmp", "cache", "state", "log", "home"})
            root.mkpath(QString::fromLatin1(dir));
        for (const char *dir : {"filter", "daemon", "cgi-bin", "notifier", "monitor", "driver"}) {
            const QString system = QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(dir);
            if (QFileInfo::exists(system))
                QFile::link(system, root.filePath(QStringLiteral("bin/") + QString::fromLatin1(dir)));
        }
        const QString backend = root.filePath(QStringLiteral("bin/backend/capture"));
        if (!QFile::copy(QFINDTESTDATA("print/capture-backend.sh"), backend))
            return fail(error, QStringLiteral("cannot copy the capture backend"));
        QFile::setPermissions(backend,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther);

        QString account;
        if (geteuid() == 0 && getpwnam("lp") && getgrnam("lp"))
            account = QStringLiteral("User lp\nGroup lp\nSystemGroup root");
        if (!writeConfig(QStringLiteral("cupsd.conf"), {}) || !writeConfig(QStringLiteral("cups-files.conf"), account))
            return fail(error, QStringLiteral("cannot write the configuration"));

        // Set before Qt's printing first asks libcups anything: libcups reads them once.
        qputenv("CUPS_SERVER", socketPath().toLocal8Bit());
        qputenv("CUPS_SERVERROOT", root.filePath(QStringLiteral("etc")).toLocal8Bit()); // client.conf, lpoptions
        qputenv("HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());           // ~/.cups/lpoptions
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        return true;
    }

    bool start(QString *error)
    {
        QDir root(m_root.path());
        m_cupsd = std::make_unique<QProcess>();
        m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
        // The scheduler never outlives the test, even one that crashes.
        m_cupsd->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd->start(cupsd(),
                       {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("etc/cupsd.conf")),
                        QStringLiteral("-s"), root.filePath(QStringLiteral("etc/cups-files.conf"))});
        if (!m_cupsd->waitForStarted())
            return fail(error, QStringLiteral("cupsd does not start"));
        for (int i = 0; i < 150; ++i) {
            if (m_cupsd->state() != QProcess::Running)
                return fail(error,
                            QStringLiteral("cupsd stopped: %1").arg(QString::fromUtf8(m_cupsd->readAll()) + log()));
            int code = -1;
            if (QFileInfo::exists(socketPath())
                && output(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &code)
                           .contains(QStringLiteral("is running"))
                && code == 0)
                return true;
            QTest::qWait(100);
        }
        return fail(error, QStringLiteral("cupsd does not answer: %1").arg(log()));
    }

    void stop()
    {
        if (!m_cupsd)
            return;
        m_cupsd->terminate();
        if (!m_cupsd->waitForFinished(10000)) {
            m_cupsd->kill();
            m_cupsd->waitForFinished();
        }
        m_cupsd.reset();
    }

    // Stops the scheduler's process where it is, as a scheduler that hangs, or lets it go on.
    void freeze(bool frozen)
    {
        if (m_cupsd)
            ::kill(pid_t(m_cupsd->processId()), frozen ? SIGSTOP : SIGCONT);
    }

    // An administration command (lpadmin, cupsreject…) against this scheduler.
    bool admin(const QString &program, const QStringList &args, QString *error = nullptr)
    {
        int code = -1;
        const QString said = output(program, args, &code);
        if (code != 0 && error)
            *error = program + QLatin1Char(' ') + args.join(u' ') + QStringLiteral(": ") + said;
        return code == 0;
    }

    // A queue for the tests' A4 printer whose pages are kept in capturedPages(name).
    bool addQueue(const QString &name, bool makeDefault, QString *error)
    {
        const QString folder = QDir(m_root.path()).filePath(QStringLiteral("pages-") + name);
        QDir().mkpath(folder);
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther
                                      | QFileDevice::ExeOther); // the backend runs as lp
        return admin(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("capture:") + folder,
                      QStringLiteral("-P"), QFINDTESTDATA("print/capture.ppd"), QStringLiteral("-E")},
                     error)
                && (!makeDefault || admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}, error));
    }

    QStringList capturedPages(const QString &queue) const
    {
        QDir folder(QDir(m_root.path()).filePath(QStringLiteral("pages-") + queue));
        QStringList pages;
        for (const QString &f : folder.entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name))
            pages << folder.filePath(f);
        return pages;
    }

    // Every job the scheduler has taken, finished or not.
    int jobCount()
    {
        return int(output(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")})
                           .split(u'\n', Qt::SkipEmptyParts)
                           .size());
    }

    // The jobs waiting in a queue, held or not, by their ids (queue-N).
    QStringList waitingJobs(const QString &queue)
    {
        QStringList ids;
        for (const QString &line :
             output(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}).split(u'\n', Qt::SkipEmptyParts))
            ids << line.section(u' ', 0, 0);
        return ids;
    }

    QString socketPath() const { return QDir(m_root.path()).filePath(QStringLiteral("cups.sock")); }

    QString log() const
    {
        QFile f(QDir(m_root.path()).filePath(QStringLiteral("log/error_log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll().right(4000));
    }

private:
    bool writeConfig(const QString &name, const QString &account)
    {
        QFile in(QFINDTESTDATA(QStringLiteral("print/") + name + QStringLiteral(".in")));
        QFile out(QDir(m_root.path()).filePath(QStringLiteral("etc/") + name));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return false;
        QString text = QString::fromUtf8(in.readAll());
        text.replace(QStringLiteral("@ROOT@"), m_root.path()).replace(QStringLiteral("@ACCOUNT@"), account);
        return out.write(text.toUtf8()) > 0;
    }

    static bool fail(QString *error, const QString &why)
    {
        if (error)
            *error = why;
        return false;
    }

    QTemporaryDir m_root {QDir::tempPath() + QStringLiteral("/helixor-print-XXXXXX")};
    std::unique_ptr<QProcess> m_cupsd;
};

// The run the printed report shows.
void fillSession()
{
    SessionState &s = session();
    s.nom = QStringLiteral("Dupont");
    s.prenom = QStringLiteral("Hugo");
    s.classe = QStringLiteral("A");
    for (int k : {1, 2, 5, 11, 14, 19, 20})
        s.result(k) = ExerciseResult::Succeeded;
    s.result(18) = ExerciseResult::Failed;
}

} // namespace

class PrintTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pageFitsThePrintableArea_data();
    void pageFitsThePrintableArea();

    // In this order: each leaves the scheduler as the next one needs it.
    void printsOnTheDefaultPrinter();
    void printsWithATemporaryFolderThatTakesNoFile();
    void pageNotWholeIsNeverSent_data();
    void pageNotWholeIsNeverSent();
    void onePressOnePage_data();
    void onePressOnePage();
    void secondClickOfADoubleClickAfterAQuickPrintDoesNothing();
    void focusMovedDuringAPrintStays();
    void pausedQueueIsTold();
    void heldJobIsTold();
    void unansweringSchedulerIsToldAndNothingComesLater();
    void schedulerSilentWhileThePageIsSent();
    void reportClosedWhilePrinting();
    void programEndedWhilePrinting_data();
    void programEndedWhilePrinting();
    void refusedJobIsToldAndAPrintLaterWorks();
    void noDefaultPrinterIsToldAndAPrintLaterWorks();
    void noSchedulerIsToldAndAPrintLaterWorks();

private:
    frmBilan *openReport();
    void requireScheduler();
    void checkTold(frmBilan *report, const QString &text);
    void checkPrints(frmBilan *report);

    PrivateScheduler m_scheduler;
    QString m_schedulerProblem; // why the scheduler could not be had
    bool m_haveCupsd = false;
};

void PrintTest::initTestCase()
{
    for (const char *name : {"pdftotext", "pdfinfo", "pdfimages"})
        QVERIFY2(!tool(QString::fromLatin1(name)).isEmpty(),
                 "poppler-utils is missing: scripts/install-deps.sh installs it");
    m_haveCupsd = !PrivateScheduler::cupsd().isEmpty();
    if (!m_haveCupsd)
        return;
    for (const char *name : {"lpstat", "lpadmin", "lp", "cupsaccept", "cupsreject", "cupsenable", "cupsdisable"}) {
        if (tool(QString::fromLatin1(name)).isEmpty()) {
            m_schedulerProblem = QStringLiteral("%1 is missing (cups-client): scripts/install-deps.sh installs it")
                                         .arg(QString::fromLatin1(name));
            return;
        }
    }
    QString error;
    if (!m_scheduler.prepare(&error) || !m_scheduler.start(&error) || !m_scheduler.addQueue(captureQueue, true, &error))
        m_schedulerProblem = error.isEmpty() ? QStringLiteral("the private scheduler could not be set up") : error;
}

void PrintTest::init()
{
    resetRun();
    fillSession();
    // Imprimer is inert for a double click's time after a print: none here, so that a test may
    // print again at once; the test of the double click gives itself one.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
}

void PrintTest::cleanupTestCase()
{
    resetRun();
    m_scheduler.stop();
}

void PrintTest::requireScheduler()
{
    if (!m_haveCupsd)
        QSKIP("cupsd is not installed (Debian package cups): the real prints are not tried");
    QVERIFY2(m_schedulerProblem.isEmpty(), qPrintable(m_schedulerProblem));
}

frmBilan *PrintTest::openReport()
{
    auto *report = new frmBilan;
    report->show();
    if (!QTest::qWaitForWindowExposed(report))
        return nullptr;
    return report;
}

namespace {

const QString failureText = QStringLiteral(
        "L'impression n'a pas pu se faire : vérifie l'imprimante puis clique de nouveau sur le bouton Imprimer.");
const QString pausedText = QStringLiteral("L'impression est en attente : l'imprimante est en pause, ta page sortira "
                                          "quand elle sera remise en marche.");
const QString heldText = QStringLiteral("L'impression est en attente : ta page est retenue dans la file de "
                                        "l'imprimante, elle sortira quand elle sera libérée.");

// While a print is under way the window shows it is busy; the print is over once it does not.
bool printing(QWidget *report)
{
    return report->testAttribute(Qt::WA_SetCursor) && report->cursor().shape() == Qt::BusyCursor;
}

// Waits for the print to end (the scheduler's own bound is a few seconds).
bool printOver(QWidget *report)
{
    return QTest::qWaitFor([report] { return !printing(report); }, 30000);
}

} // namespace

// The print has ended, told in red under the table, the buttons back.
void PrintTest::checkTold(frmBilan *report, const QString &text)
{
    QVERIFY(printOver(report));
    auto *line = control<QLabel>(report, "lblImpression");
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), text);
    QCOMPARE(line->palette().color(QPalette::Active, QPalette::WindowText), QColor(0xff, 0x00, 0x00));
    QVERIFY(line->geometry().bottom() < report->height());
    QVERIFY(line->geometry().right() < report->width());
    QVERIFY(control<QWidget>(report, "cmdPrint")->isVisible());
    QVERIFY(control<QWidget>(report, "cmdQuitter")->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// A click prints one page, and nothing is told.
void PrintTest::checkPrints(frmBilan *report)
{
    const int pagesBefore = int(m_scheduler.capturedPages(captureQueue).size());
    click(control<QPushButton>(report, "cmdPrint"));
    QVERIFY(printOver(report));
    QVERIFY(!control<QWidget>(report, "lblImpression")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(int(m_scheduler.capturedPages(captureQueue).size()), pagesBefore + 1, 30000);
    QCOMPARE(pdfPageCount(m_scheduler.capturedPages(captureQueue).last()), 1);
}

void PrintTest::pageFitsThePrintableArea_data()
{
    QTest::addColumn<QPageLayout>("layout");
    QTest::addColumn<double>("expectedScale"); // of one screen pixel at 96 dpi, 0.75 pt at true size
    const QMarginsF officeMargins(18, 36, 18, 36);
    const double width = px(12870) * 0.75, height = px(10725) * 0.75;
    // clang-format off
    QTest::newRow("A4 portrait: shrunk to the width")
        << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, officeMargins, QPageLayout::Point)
        << (595 - 36) / width;
    QTest::newRow("A4 landscape: shrunk to the height")
        << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, officeMargins, QPageLayout::Point)
        << (595 - 72) / height;
    QTest::newRow("A3 portrait: true size")
        << QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait, officeMargins, QPageLayout::Point)
        << 1.0;
    // clang-format on
}

void PrintTest::pageFitsThePrintableArea()
{
    QFETCH(QPageLayout, layout);
    QFETCH(double, expectedScale);
    frmBilan *report = openReport();
    QVERIFY(report);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("bilan.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        QVERIFY(writer.setPageLayout(layout));
        QVERIFY(printWindow(*report, writer));
    }
    QCOMPARE(pdfPageCount(pdf), 1);

    // Where the rows and the mark fall tells the scale across and down.
    const QList<Word> words = pdfWords(pdf);
    QList<QPointF> rows;
    QPointF note;
    for (const Word &w : words) {
        if (w.text == QLatin1String("Exercice"))
            rows << w.at;
        if (w.text == QLatin1String("7/20"))
            note = w.at;
    }
    QCOMPARE(rows.size(), exerciseCount);
    QVERIFY(!note.isNull());
    std::sort(rows.begin(), rows.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    const double across = (note.x() - rows.first().x()) / ((px(6360) - px(120)) * 0.75);
    const double down = (rows.last().y() - rows.first().y()) / ((px(720 + 480 * 19) - px(720)) * 0.75);
    QVERIFY2(qAbs(across - expectedScale) < 0.005,
             qPrintable(QStringLiteral("across %1, expected %2").arg(across).arg(expectedScale)));
    QVERIFY2(qAbs(down - expectedScale) < 0.005,
             qPrintable(QStringLiteral("down %1, expected %2").arg(down).arg(expectedScale)));
    // From the top-left corner of the printable area.
    QVERIFY(qAbs(rows.first().x() - (18 + px(120) * 0.75 * expectedScale)) < 1.0);
}

void PrintTest::printsOnTheDefaultPrinter()
{
    requireScheduler();
    // Never a job for a printer of the machine: Qt must see the test's own scheduler.
    QCOMPARE(QPrinterInfo::defaultPrinterName(), captureQueue);
    frmBilan *report = openReport();
    QVERIFY(report);

    click(control<QPushButton>(report, "cmdPrint"));
    QVERIFY(printOver(report));
    QVERIFY(control<QWidget>(report, "cmdPrint")->isVisible());
    QVERIFY(control<QWidget>(report, "cmdQuitter")->isVisible());
    QVERIFY(!control<QWidget>(report, "lblImpression")->isVisible());

    QTRY_VERIFY2_WITH_TIMEOUT(!m_scheduler.capturedPages(captureQueue).isEmpty(), qPrintable(m_scheduler.log()), 30000);
    const QStringList pages = m_scheduler.capturedPages(captureQueue);
    QCOMPARE(pages.size(), 1);
    const QString pdf = pages.first();
    QCOMPARE(pdfPageCount(pdf), 1);
    QCOMPARE(pdfImageCount(pdf), 0); // text and lines, no bitmap: nor the printer picture

    const QString text = pdfText(pdf);
    for (const QString &expected :
         {QStringLiteral("Dupont"), QStringLiteral("Hugo"), QStringLiteral("3ème A"), QStringLiteral("score : 35 %"),
          QStringLiteral("Note : 7/20"), QStringLiteral("Notions à revoir"), QStringLiteral("Exercice 1 :"),
          QStringLiteral("Exercice 20 :"), QStringLiteral("Réussite"), QStringLiteral("Echec"),
          ExerciseRegistry::entry(18).notion, ExerciseRegistry::entry(3).notion})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from: ") + text));
    QVERIFY2(!text.contains(QStringLiteral("Quitter")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("impression")), qPrintable(text));

    // The whole table lies on the paper, within the printer's margins.
    for (const Word &w : pdfWords(pdf))
        QVERIFY2(w.at.x() >= 18 - 0.5 && w.at.x() < 595 - 18 && w.at.y() >= 36 - 0.5 && w.at.y() < 842 - 36,
                 qPrintable(w.text));
}

// The page is made in memory: a temporary folder that takes no file changes nothing.
void PrintTest::printsWithATemporaryFolderThatTakesNoFile()
{
    requireScheduler();
    const QByteArray tmpdir = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
    qputenv("TMPDIR", "/dev/null/no-folder");
    frmBilan *report = openReport();
    QVERIFY(report);
    checkPrints(report);
    QVERIFY(pdfText(m_scheduler.capturedPages(captureQueue).last()).contains(ExerciseRegistry::entry(20).notion));
}

void PrintTest::pageNotWholeIsNeverSent_data()
{
    QTest::addColumn<int>("cut"); // bytes kept from the page's start; -1: the whole page
    QTest::newRow("whole") << -1;
    QTest::newRow("cut at 8 KiB, as by a full disk") << 8192;
    QTest::newRow("cut to half") << -2;
    QTest::newRow("its last line missing") << -3;
    QTest::newRow("empty") << 0;
}

// However the page came to be cut, it is told as failed and the scheduler never sees it.
void PrintTest::pageNotWholeIsNeverSent()
{
    QFETCH(int, cut);
    requireScheduler();
    frmBilan *report = openReport();
    QVERIFY(report);
    const int jobsBefore = m_scheduler.jobCount();
    int drawn = 0;
    std::optional<PrintOutcome> outcome;
    DefaultPrinterJob job(
            QStringLiteral("page"),
            [&](const QPageLayout &page) {
                ++drawn;
                const QByteArray pdf = pdfPageOf(*report, page);
                switch (cut) {
                case -1:
                    return pdf;
                case -2:
                    return pdf.left(pdf.size() / 2);
                case -3:
                    return pdf.left(pdf.trimmed().lastIndexOf('\n') + 1);
                default:
                    return pdf.left(cut);
                }
            },
            report);
    connect(&job, &DefaultPrinterJob::finished, this, [&](PrintOutcome o) { outcome = o; });
    job.start();
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 30000);
    QCOMPARE(drawn, 1);
    if (cut == -1) {
        QCOMPARE(*outcome, PrintOutcome::Sent);
        QCOMPARE(m_scheduler.jobCount(), jobsBefore + 1);
    } else {
        QCOMPARE(*outcome, PrintOutcome::Failed);
        QCOMPARE(m_scheduler.jobCount(), jobsBefore);
    }
}

void PrintTest::onePressOnePage_data()
{
    QTest::addColumn<QString>("presses");
    QTest::newRow("a double click") << QStringLiteral("double click");
    QTest::newRow("clicks while it is under way") << QStringLiteral("click click click click click");
    QTest::newRow("Space and Return while it is under way") << QStringLiteral("click space return space return");
}

// The presses follow one another before the printing thread can answer: all but the first
// find a print under way.
void PrintTest::onePressOnePage()
{
    QFETCH(QString, presses);
    requireScheduler();
    frmBilan *report = openReport();
    QVERIFY(report);
    auto *print = control<QPushButton>(report, "cmdPrint");
    print->setFocus();
    const int pagesBefore = int(m_scheduler.capturedPages(captureQueue).size());
    const int jobsBefore = m_scheduler.jobCount();

    for (const QString &press : presses.split(u' ')) {
        if (press == QLatin1String("double")) {
            // As the window system sends it: press, release, the second press as a double click, release.
            const QPoint middle = print->rect().center();
            QTest::mousePress(print, Qt::LeftButton, Qt::NoModifier, middle);
            QTest::mouseRelease(print, Qt::LeftButton, Qt::NoModifier, middle);
            QTest::mouseDClick(print, Qt::LeftButton, Qt::NoModifier, middle);
            QTest::mouseRelease(print, Qt::LeftButton, Qt::NoModifier, middle);
        } else if (press == QLatin1String("click"))
            click(print);
        else
            QTest::keyClick(print, press == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
        QVERIFY(printing(report));
    }
    QVERIFY(printOver(report));
    QVERIFY(!control<QWidget>(report, "lblImpression")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(int(m_scheduler.capturedPages(captureQueue).size()), pagesBefore + 1, 30000);
    QCOMPARE(m_scheduler.jobCount(), jobsBefore + 1);
    QVERIFY(print->hasFocus());
}

// A print quicker than a double click: the double click's second click still does nothing,
// and once that time has gone by, a click prints again.
void PrintTest::secondClickOfADoubleClickAfterAQuickPrintDoesNothing()
{
    requireScheduler();
    frmBilan *report = openReport();
    QVERIFY(report);
    auto *print = control<QPushButton>(report, "cmdPrint");
    const int jobsBefore = m_scheduler.jobCount();

    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3600 * 1000);
    click(print);
    QVERIFY(printOver(report));
    QTRY_COMPARE_WITH_TIMEOUT(m_scheduler.jobCount(), jobsBefore + 1, 30000);
    click(print);
    QVERIFY(!printing(report));

    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0); // the time has gone by
    click(print);
    QVERIFY(printing(report));
    QVERIFY(printOver(report));
    QCOMPARE(m_scheduler.jobCount(), jobsBefore + 2);
}

// The keyboard's focus, moved to Quitter while the print is under way, is still there once the
// page has been drawn without the buttons.
void PrintTest::focusMovedDuringAPrintStays()
{
    requireScheduler();
    frmBilan *report = openReport();
    QVERIFY(report);
    auto *print = control<QPushButton>(report, "cmdPrint");
    auto *quit = control<QPushButton>(report, "cmdQuitter");
    const int pagesBefore = int(m_scheduler.capturedPages(captureQueue).size());

    print->setFocus();
    QTest::keyClick(print, Qt::Key_Space);
    QTest::keyClick(print, Qt::Key_Tab);
    QVERIFY(quit->hasFocus());
    QVERIFY(printing(report));
    QVERIFY(printOver(report));
    QTRY_COMPARE_WITH_TIMEOUT(int(m_scheduler.capturedPages(captureQueue).size()), pagesBefore + 1, 30000);
    QVERIFY(quit->hasFocus());
}

// The job is taken but waits: the pupil is told so, and the page comes out once the queue
// is started again, without a second click.
void PrintTest::pausedQueueIsTold()
{
    requireScheduler();
    QString error;
    QVERIFY2(m_scheduler.admin(QStringLiteral("cupsdisable"), {captureQueue}, &error), qPrintable(error));
    const auto enable = qScopeGuard([this] { m_scheduler.admin(QStringLiteral("cupsenable"), {captureQueue}); });
    frmBilan *report = openReport();
    QVERIFY(report);
    const int pagesBefore = int(m_scheduler.capturedPages(captureQueue).size());
    const int jobsBefore = m_scheduler.jobCount();

    click(control<QPushButton>(report, "cmdPrint"));
    checkTold(report, pausedText);
    QCOMPARE(m_scheduler.jobCount(), jobsBefore + 1);
    QCOMPARE(int(m_scheduler.capturedPages(captureQueue).size()), pagesBefore);

    QVERIFY2(m_scheduler.admin(QStringLiteral("cupsenable"), {captureQueue}, &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(int(m_scheduler.capturedPages(captureQueue).size()), pagesBefore + 1, 30000);
    QCOMPARE(m_scheduler.jobCount(), jobsBefore + 1);
}

// A queue that holds every job until it is released.
void PrintTest::heldJobIsTold()
{
    requireScheduler();
    QString error;
    const QStringList holdAll = {QStringLiteral("-p"), captureQueue, QStringLiteral("-o"),
                                 QStringLiteral("job-hold-until-default=indefinite")};
    QVERIFY2(m_scheduler.admin(QStringLiteral("lpadmin"), holdAll, &error), qPrintable(error));
    const auto holdNone = qScopeGuard([this] {
        m_scheduler.admin(QStringLiteral("lpadmin"),
                          {QStringLiteral("-p"), captureQueue, QStringLiteral("-o"),
                           QStringLiteral("job-hold-until-default=no-hold")});
    });
    frmBilan *report = openReport();
    QVERIFY(report);
    const int pagesBefore = int(m_scheduler.capturedPages(captureQueue).size());

    click(control<QPushButton>(report, "cmdPrint"));
    checkTold(report, heldText);
    const QStringList held = m_scheduler.waitingJobs(captureQueue);
    QCOMPARE(held.size(), 1);
    QCOMPARE(int(m_scheduler.capturedPages(captureQueue).size()), pagesBefore);

    QVERIFY2(m_scheduler.admin(QStringLiteral("lp"),
                               {QStringLiteral("-i"), held.first(), QStringLiteral("-H"), QStringLiteral("resume")},
                               &error),
             qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(int(m_scheduler.capturedPages(captureQueue).size()), pagesBefore + 1, 30000);
}

// A scheduler that takes the connection and then says nothing: the window goes on, and is
// told within a few seconds; what it asked is answered once the scheduler goes on, and no page
// comes out then. The next print works.
void PrintTest::unansweringSchedulerIsToldAndNothingComesLater()
{
    requireScheduler();
    frmBilan *report = openReport();
    QVERIFY(report);
    auto *print = control<QPushButton>(report, "cmdPrint");
    const int pagesBefore = int(m_scheduler.capturedPages(captureQueue).size());
    const int jobsBefore = m_scheduler.jobCount();

    m_scheduler.freeze(true);
    auto thaw = qScopeGuard([this] { m_scheduler.freeze(false); });
    click(print);
    // The click came back before any answer: nothing is told yet, and the print is under way.
    QVERIFY(printing(report));
    QVERIFY(!control<QWidget>(report, "lblImpression")->isVisible());
    // The window goes on while the scheduler, stopped until the test lets it go on, says nothing:
    // its events are handled, a key moves the focus.
    bool handled = false;
    QTimer::singleShot(0, report, [&] { handled = true; });
    QTRY_VERIFY(handled);
    print->setFocus();
    QTest::keyClick(print, Qt::Key_Tab);
    QVERIFY(!print->hasFocus());
    click(print);
    checkTold(report, failureText);

    thaw.dismiss();
    m_scheduler.freeze(false);
    QCOMPARE(m_scheduler.jobCount(), jobsBefore); // asked after what the program had asked
    QCOMPARE(int(m_scheduler.capturedPages(captureQueue).size()), pagesBefore);

    checkPrints(report);
    QCOMPARE(m_scheduler.jobCount(), jobsBefore + 1);
}

// The scheduler stops once the printer is found, before the page is sent: the print fails within
// a few seconds, and the job it may have begun never prints once the scheduler goes on.
void PrintTest::schedulerSilentWhileThePageIsSent()
{
    requireScheduler();
    frmBilan *report = openReport();
    QVERIFY(report);
    const int pagesBefore = int(m_scheduler.capturedPages(captureQueue).size());
    auto thaw = qScopeGuard([this] { m_scheduler.freeze(false); });
    std::optional<PrintOutcome> outcome;
    DefaultPrinterJob job(
            QStringLiteral("page"),
            [&](const QPageLayout &page) {
                m_scheduler.freeze(true);
                return pdfPageOf(*report, page);
            },
            report);
    connect(&job, &DefaultPrinterJob::finished, this, [&](PrintOutcome o) { outcome = o; });
    job.start();
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 30000);
    QCOMPARE(*outcome, PrintOutcome::Failed);
    thaw.dismiss();
    m_scheduler.freeze(false);

    // The next page comes out, alone.
    checkPrints(report);
    QCOMPARE(int(m_scheduler.capturedPages(captureQueue).size()), pagesBefore + 1);
}

// Closing the report while its print waits on the scheduler gives the print up: nothing comes
// out once the scheduler goes on, and a report opened afterwards prints.
void PrintTest::reportClosedWhilePrinting()
{
    requireScheduler();
    QPointer<frmBilan> report = openReport();
    QVERIFY(report);
    const int jobsBefore = m_scheduler.jobCount();

    m_scheduler.freeze(true);
    auto thaw = qScopeGuard([this] { m_scheduler.freeze(false); });
    click(control<QPushButton>(report, "cmdPrint"));
    QVERIFY(printing(report));
    report->close();
    QTRY_VERIFY(report.isNull());
    thaw.dismiss();
    m_scheduler.freeze(false);
    QCOMPARE(m_scheduler.jobCount(), jobsBefore);

    frmBilan *again = openReport();
    QVERIFY(again);
    checkPrints(again);
}

void PrintTest::programEndedWhilePrinting_data()
{
    QTest::addColumn<bool>("answering");
    QTest::newRow("the scheduler answers") << true;
    QTest::newRow("the scheduler does not answer") << false;
}

// Quitter pressed at once after Imprimer: the program ends, without a crash and without waiting
// on the scheduler. This test program plays the pupil in a process of its own.
void PrintTest::programEndedWhilePrinting()
{
    QFETCH(bool, answering);
    requireScheduler();
    const int jobsBefore = m_scheduler.jobCount();
    m_scheduler.freeze(!answering);
    auto thaw = qScopeGuard([this] { m_scheduler.freeze(false); });

    QProcess pupil;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HELIXOR_TEST_PRINT_THEN_QUIT"), QStringLiteral("1"));
    pupil.setProcessEnvironment(environment);
    pupil.setProcessChannelMode(QProcess::ForwardedChannels);
    pupil.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(pupil.waitForStarted());
    QVERIFY2(pupil.waitForFinished(60000), "the program does not end");
    QCOMPARE(pupil.exitStatus(), QProcess::NormalExit);
    QCOMPARE(pupil.exitCode(), 0);

    thaw.dismiss();
    m_scheduler.freeze(false);
    if (!answering)
        QCOMPARE(m_scheduler.jobCount(), jobsBefore);
}

void PrintTest::refusedJobIsToldAndAPrintLaterWorks()
{
    requireScheduler();
    QString error;
    QVERIFY2(m_scheduler.admin(QStringLiteral("cupsreject"), {captureQueue}, &error), qPrintable(error));
    frmBilan *report = openReport();
    QVERIFY(report);
    const int jobsBefore = m_scheduler.jobCount();

    click(control<QPushButton>(report, "cmdPrint"));
    checkTold(report, failureText);
    QCOMPARE(m_scheduler.jobCount(), jobsBefore);

    // Once the printer takes jobs again, the next print goes and the red line goes away.
    QVERIFY2(m_scheduler.admin(QStringLiteral("cupsaccept"), {captureQueue}, &error), qPrintable(error));
    checkPrints(report);
    QVERIFY(!pdfText(m_scheduler.capturedPages(captureQueue).last()).contains(QStringLiteral("impression")));
}

// The default printer removed, another left: nothing is printed on it by chance; then no
// printer at all; once the printer is back, a click prints.
void PrintTest::noDefaultPrinterIsToldAndAPrintLaterWorks()
{
    requireScheduler();
    QString error;
    QVERIFY2(m_scheduler.admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), captureQueue}, &error),
             qPrintable(error));
    QVERIFY2(m_scheduler.addQueue(otherQueue, false, &error), qPrintable(error));
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    QVERIFY(!QPrinterInfo::availablePrinterNames().isEmpty());
    frmBilan *report = openReport();
    QVERIFY(report);
    const int jobsBefore = m_scheduler.jobCount();

    click(control<QPushButton>(report, "cmdPrint"));
    checkTold(report, failureText);
    QCOMPARE(m_scheduler.jobCount(), jobsBefore);
    QVERIFY(m_scheduler.capturedPages(otherQueue).isEmpty());

    QVERIFY2(m_scheduler.admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), otherQueue}, &error),
             qPrintable(error));
    click(control<QPushButton>(report, "cmdPrint"));
    checkTold(report, failureText);
    QCOMPARE(m_scheduler.jobCount(), jobsBefore);

    QVERIFY2(m_scheduler.addQueue(captureQueue, true, &error), qPrintable(error));
    checkPrints(report);
}

// No scheduler where CUPS_SERVER says; once it is started again, a click prints.
void PrintTest::noSchedulerIsToldAndAPrintLaterWorks()
{
    requireScheduler();
    m_scheduler.stop(); // CUPS_SERVER now names a socket where nothing listens
    frmBilan *report = openReport();
    QVERIFY(report);
    click(control<QPushButton>(report, "cmdPrint"));
    checkTold(report, failureText);

    QString error;
    QVERIFY2(m_scheduler.start(&error), qPrintable(error));
    checkPrints(report);
}

namespace {

// The pupil of programEndedWhilePrinting: Imprimer, then Quitter at once; the program's own end.
int printThenQuit()
{
    fillSession();
    auto *report = new frmBilan;
    report->show();
    click(control<QPushButton>(report, "cmdPrint"));
    QTimer::singleShot(0, report, [report] { click(control<QPushButton>(report, "cmdQuitter")); });
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    if (qEnvironmentVariableIsSet("HELIXOR_TEST_PRINT_THEN_QUIT"))
        return printThenQuit();
    PrintTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_print.moc"
