// The report's header with the names pupils have: long ones, in capitals, pasted with line
// breaks and control characters. Surname, first name and class never run into each other, the
// score or the mark, on one line each, on screen at every zoom and on the printed page; at
// ordinary lengths the header lies where the design puts it.
#include "testsupport.h"

#include "controls/label.h"
#include "controls/twips.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/frmpresentation.h"
#include "shell/reportprint.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

using namespace TestSupport;

class ReportNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetRun(); }

    void headerHoldsTheNames_data();
    void headerHoldsTheNames();
    void pageHoldsTheNames_data() { headerHoldsTheNames_data(); }
    void pageHoldsTheNames();
};

namespace {

// The first row of the header, left to right, and the design's lefts of its labels (twips).
const QStringList firstRow = {QStringLiteral("lblNom"),   QStringLiteral("lblClasse"), QStringLiteral("lblTitreScore"),
                              QStringLiteral("lblScore"), QStringLiteral("Label22"),   QStringLiteral("lblNote")};
const QList<int> firstRowLefts = {360, 1680, 3240, 4200, 5640, 6360};
const QStringList identity = {QStringLiteral("lblNom"), QStringLiteral("lblPrenom"), QStringLiteral("lblClasse")};

// The screens the report is opened on besides the one the menu left it on (the configuration's
// first, 1024 × 768): zoomed below 1, a little and much above.
const QStringList screens = {QStringLiteral("1024x600"), QStringLiteral("1280x800"), QStringLiteral("1920x1080"),
                             QStringLiteral("3840x2160")};

// The report as the pupil reaches it, every exercise succeeded (the widest score and mark), the
// three texts pasted into the identification window.
QWidget *reportAfterPasting(const QStringList &pasted)
{
    (new frmPresentation)->show();
    click(control(window(QStringLiteral("frmPresentation")), QStringLiteral("Image1")));
    settle();
    click(control<QPushButton>(window(QStringLiteral("frmInfo1")), QStringLiteral("cmdOK")));
    settle();
    QWidget *id = window(QStringLiteral("frmId"));
    const QStringList fields = {QStringLiteral("txtNom"), QStringLiteral("txtPrenom"), QStringLiteral("txtClasse")};
    for (int i = 0; i < fields.size(); ++i) {
        auto *field = control<QLineEdit>(id, fields[i]);
        field->setFocus(Qt::OtherFocusReason);
        QGuiApplication::clipboard()->setText(pasted[i]);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    click(control<QPushButton>(id, QStringLiteral("Command1")));
    settle();
    QWidget *menu = window(QStringLiteral("frmAccueil"));
    if (!menu)
        return nullptr;
    for (int k = 1; k <= exerciseCount; ++k)
        session().result(k) = ExerciseResult::Succeeded;
    click(control<QPushButton>(menu, QStringLiteral("cmdQuitter")));
    settle();
    return window(QStringLiteral("frmBilan"));
}

bool isWhite(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Where a label lays its shown text out, in the design's pixels of the window: one line from
// its top left, as wide as the text's advance.
QRect textRect(const Label *label)
{
    const QRect contents = label->designContentsRect().translated(label->designBox().topLeft());
    return QFontMetrics(label->font())
            .boundingRect(QRect(contents.topLeft(), QSize(100000, 1000)),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label->shownText());
}

// The first row's texts and the first name's, apart: each whole within its label, none over
// another of its row, the first name (a line lower, passing under the surname and the class as
// designed) over neither the score nor the mark, nor the heading of the advice column.
void checkTextRects(QWidget *report)
{
    QList<QRect> row;
    for (const QString &name : firstRow) {
        auto *label = control<Label>(report, name);
        const QRect text = textRect(label);
        QVERIFY2(label->designBox().contains(text), qPrintable(name + QStringLiteral(" cuts its text")));
        if (!row.isEmpty())
            QVERIFY2(row.last().right() < text.left(),
                     qPrintable(name + QStringLiteral(" is drawn over the text before it")));
        row << text;
    }
    auto *prenom = control<Label>(report, QStringLiteral("lblPrenom"));
    const QRect text = textRect(prenom);
    QVERIFY2(prenom->designBox().contains(text), "lblPrenom cuts its text");
    for (int i = 2; i < firstRow.size(); ++i)
        QVERIFY2(!text.intersects(row[i]), qPrintable(QStringLiteral("lblPrenom is drawn over ") + firstRow[i]));
    QVERIFY(!text.intersects(control<Label>(report, QStringLiteral("Label11"))->designBox()));
}

// The shown texts of the identity labels, checked on one screen: the whole text said and kept,
// shown whole or elided, on one line; the first row's labels apart, in order and within the
// table, and their texts drawn within their boxes; the first name clear of the score, the mark
// and the advice heading.
void checkHeader(QWidget *report, const QStringList &whole, const QStringList &elided, bool designPlaces,
                 QStringList *shown)
{
    for (int i = 0; i < identity.size(); ++i) {
        auto *label = control<Label>(report, identity[i]);
        QCOMPARE(label->text(), whole[i]);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), whole[i]);
        const QString s = label->shownText();
        if (elided.contains(identity[i])) {
            QVERIFY2(s.endsWith(u'…') && whole[i].startsWith(s.chopped(1)) && s.size() < whole[i].size(),
                     qPrintable(identity[i] + QStringLiteral(" shows ") + s));
        } else {
            QCOMPARE(s, whole[i]);
        }
        QCOMPARE(label->designBox().height(), QFontMetrics(label->font()).size(0, QStringLiteral("x")).height());
        *shown << s;
    }

    checkTextRects(report);
    if (QTest::currentTestFailed())
        return;

    const QImage image = report->grab().toImage();
    const int rowBottom = control(report, QStringLiteral("lblPrenom"))->geometry().top() - 1; // above the first name
    const QWidget *tableRight = control(report, QStringLiteral("Line23"));
    for (int i = 0; i < firstRow.size(); ++i) {
        auto *label = control<Label>(report, firstRow[i]);
        if (designPlaces)
            QCOMPARE(label->designBox().topLeft(), QPoint(px(firstRowLefts[i]), 0));
        const QRect box = label->geometry();
        QVERIFY2(box.right() < tableRight->geometry().left(),
                 qPrintable(firstRow[i] + QStringLiteral(" passes the table")));
        if (i + 1 == firstRow.size())
            continue;
        const QRect next = control(report, firstRow[i + 1])->geometry();
        QVERIFY2(box.right() < next.left(), qPrintable(firstRow[i] + QStringLiteral(" runs into ") + firstRow[i + 1]));
        // Between the two, nothing is drawn: each text stays within its box.
        const QRect between(QPoint(box.right() + 2, 0), QPoint(next.left() - 2, rowBottom));
        if (between.isValid())
            QVERIFY2(isWhite(image, between), qPrintable(firstRow[i] + QStringLiteral(" draws past its box")));
    }
    if (designPlaces)
        QCOMPARE(control<Label>(report, QStringLiteral("lblPrenom"))->designBox().topLeft(), QPoint(px(360), px(240)));
    const QRect prenom = control(report, QStringLiteral("lblPrenom"))->geometry();
    QVERIFY(prenom.right() < control(report, QStringLiteral("lblTitreScore"))->geometry().left());
    QVERIFY(prenom.right() < control(report, QStringLiteral("Label11"))->geometry().left());
}

// A program's output, or an empty text when it cannot be run.
QString output(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word
{
    QString text;
    QRectF box; // in points
};

// The words of the first page of a PDF and where they lie (pdftotext).
QList<Word> pdfWords(const QString &pdftotext, const QString &pdf)
{
    static const QRegularExpression word(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    const QString html = output(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words << Word {text,
                       QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }
    return words;
}

// The words of one line of the page, left to right; fails when two of them overlap.
QStringList lineOfWords(QList<Word> words)
{
    std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
    QStringList texts;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0 && words[i].box.left() < words[i - 1].box.right() - 0.1)
            QTest::qFail(qPrintable(QStringLiteral("\"%1\" runs into \"%2\" on the page")
                                            .arg(words[i - 1].text, words[i].text)),
                         __FILE__, __LINE__);
        texts << words[i].text;
    }
    return texts;
}

} // namespace

void ReportNamesTest::headerHoldsTheNames_data()
{
    QTest::addColumn<QStringList>("pasted"); // surname, first name, class
    QTest::addColumn<QStringList>("whole");  // the texts of lblNom, lblPrenom, lblClasse
    QTest::addColumn<QStringList>("elided"); // the labels too long for the header
    QTest::addColumn<bool>("designPlaces");  // the header as the design places it

    const QString longNom = QStringLiteral("DUBOIS-MARTINEZ-LEFEBVRE-BERNARD-ROUSSEAU-CHEVALIER");
    const QString longPrenom = QStringLiteral("Marie-Christine-Alexandra-Éloïse-Joséphine-Bénédicte-Ségolène");
    const QString longClasse = QStringLiteral("B section internationale franco-allemande");
    // clang-format off
    QTest::newRow("ordinary")
        << QStringList{"Durand", "Léa", "B"} << QStringList{"Durand", "Léa", "3ème B"} << QStringList{} << true;
    QTest::newRow("first name under the class")
        << QStringList{"Chevalier", "Marie-Christine", "2"} << QStringList{"Chevalier", "Marie-Christine", "3ème 2"} << QStringList{} << true;
    QTest::newRow("seven capitals")
        << QStringList{"BERNARD", "Léa", "B"} << QStringList{"BERNARD", "Léa", "3ème B"} << QStringList{} << false;
    QTest::newRow("eight capitals")
        << QStringList{"LEFEBVRE", "Hugo", "A"} << QStringList{"LEFEBVRE", "Hugo", "3ème A"} << QStringList{} << false;
    QTest::newRow("hyphenated")
        << QStringList{"Dubois-Martin", "Léa", "B"} << QStringList{"Dubois-Martin", "Léa", "3ème B"} << QStringList{} << false;
    QTest::newRow("the class typed whole")
        << QStringList{"DUBOIS-MARTINEZ", "Léa", "3ème B"} << QStringList{"DUBOIS-MARTINEZ", "Léa", "3ème 3ème B"} << QStringList{} << false;
    QTest::newRow("first name as long as the room before the score")
        << QStringList{"Martin", "Marie-Charlotte-Alexandra", "B"} << QStringList{"Martin", "Marie-Charlotte-Alexandra", "3ème B"} << QStringList{"lblPrenom"} << true;
    QTest::newRow("long class")
        << QStringList{"Martin", "Léa", longClasse} << QStringList{"Martin", "Léa", "3ème " + longClasse} << QStringList{"lblClasse"} << false;
    QTest::newRow("pasted line breaks, tab and control character")
        << QStringList{"BERNARD\r\nLEFEBVRE", "Léa\nMarie\tX\x01", "B\n"} << QStringList{"BERNARD LEFEBVRE", "Léa Marie X ", "3ème B "}
        << QStringList{} << false;
    QTest::newRow("everything too long")
        << QStringList{longNom, longPrenom, longClasse} << QStringList{longNom, longPrenom, "3ème " + longClasse}
        << identity << false;
    // clang-format on
}

// Where the menu left it and on the classroom's and other screens, zoomed to each: the same
// texts shown, elided alike at every zoom.
void ReportNamesTest::headerHoldsTheNames()
{
    QFETCH(QStringList, pasted);
    QFETCH(QStringList, whole);
    QFETCH(QStringList, elided);
    QFETCH(bool, designPlaces);
    QWidget *report = reportAfterPasting(pasted);
    QVERIFY(report);
    QCOMPARE(session().nom, whole[0]);
    QCOMPARE(session().prenom, whole[1]);
    QCOMPARE(QStringLiteral("3ème ") + session().classe, whole[2]);
    QStringList shown;
    checkHeader(report, whole, elided, designPlaces, &shown);
    if (QTest::currentTestFailed())
        return;
    for (const QString &name : screens) {
        auto zoomed = openOn(QStringLiteral("frmBilan"), screenNamed(name));
        QVERIFY(zoomed);
        QCOMPARE(zoomed->screen(), screenNamed(name));
        QStringList shownThere;
        checkHeader(zoomed.get(), whole, elided, designPlaces, &shownThere);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("on ") + name));
        QCOMPARE(shownThere, shown);
    }
}

// The page shows the header as the screen does: the same texts on the same two lines, no word
// over another, nothing past the table, no control character.
void ReportNamesTest::pageHoldsTheNames()
{
    QFETCH(QStringList, pasted);
    QFETCH(QStringList, whole);
    QFETCH(QStringList, elided);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QWidget *report = reportAfterPasting(pasted);
    QVERIFY(report);
    QStringList shown;
    for (const QString &name : identity)
        shown << control<Label>(report, name)->shownText();

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("bilan.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        // A page that holds the report at its size on screen: one pixel is 0.75 pt.
        QVERIFY(writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait,
                                                 QMarginsF(18, 36, 18, 36), QPageLayout::Point)));
        QVERIFY(printWindow(*report, writer));
    }
    const QList<Word> words = pdfWords(pdftotext, pdf);
    QVERIFY(!words.isEmpty());
    const Word *firstExercice = nullptr;
    for (const Word &w : words)
        if (w.text == QLatin1String("Exercice") && (!firstExercice || w.box.top() < firstExercice->box.top()))
            firstExercice = &w;
    QVERIFY(firstExercice);
    double top = 1e9;
    for (const Word &w : words) {
        QVERIFY2(!hasControlCharacter(w.text), qPrintable(w.text));
        top = std::min(top, w.box.top());
    }
    // The header's two lines lie above the table, the second a row of the design (12 pt) lower.
    QList<Word> first, second;
    for (const Word &w : words) {
        if (w.box.top() >= firstExercice->box.top() - 6)
            continue;
        (w.box.top() < top + 6 ? first : second) << w;
    }
    const QStringList firstLine = lineOfWords(first);
    const QStringList secondLine = lineOfWords(second);
    QCOMPARE(firstLine.join(u' '),
             (shown[0] + u' ' + shown[2] + QStringLiteral(" score : 100 % Note : 20/20")).simplified());
    QCOMPARE(secondLine.join(u' '), (shown[1] + QStringLiteral(" Notions à revoir")).simplified());
    // Nothing past the right side of the table, 768 pixels right of the rows' captions.
    const double tableRight = firstExercice->box.left() + (px(11640) - px(120)) * 0.75;
    for (const Word &w : first)
        QVERIFY2(w.box.right() < tableRight, qPrintable(w.text));
    // The first name, a line lower, ends before the score begins.
    const auto scoreCaption =
            std::find_if(first.cbegin(), first.cend(), [](const Word &w) { return w.text == QLatin1String("score"); });
    QVERIFY(scoreCaption != first.cend());
    const QStringList heading = {QStringLiteral("Notions"), QStringLiteral("à"), QStringLiteral("revoir")};
    for (const Word &w : second)
        if (!heading.contains(w.text))
            QVERIFY2(w.box.right() < scoreCaption->box.left() + 0.1,
                     qPrintable(w.text + QStringLiteral(" lies under the score")));
}

int main(int argc, char *argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    platform.replace("screen.json", "screens-classroom.json"); // the classroom's screen and others
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    ReportNamesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportnames.moc"
