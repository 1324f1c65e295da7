// Exercise 5 from the menu, as a pupil works it: the two karyotypes, the seven lists of
// the text, the answer check and the correction, which leaves the error message in place.
#include "testsupport.h"

#include "exercises/exercice5.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>

namespace {

// These texts serve both as entries expected in the lists and as right answers, so a change here
// affects both checks.
const QString man = QStringLiteral("d'un homme");
const QString woman = QStringLiteral("d'une femme");
const QString fortySix = QStringLiteral("46 chromosomes");
const QString errorMessage =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");
// The same seven names in two forms: C strings for list(), and a QStringList for the TestSupport
// helpers. Both must keep this order, because index i also selects the matching text and item
// list.
const char *const listNames[] = {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6", "cb7"};
const QStringList lists = {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6", "cb7"};

QComboBox *list(QWidget *w, const char *name)
{
    return TestSupport::control<QComboBox>(w, QString::fromLatin1(name));
}

// One answer for each list, from cb1 to cb7. The text treats the man first, so indexes 3 and 4 are
// his pairs and sex chromosomes, and 5 and 6 are the woman's. The rows that swap or replace an
// answer rely on these positions.
QStringList rightAnswers()
{
    return {man,
            woman,
            fortySix,
            QStringLiteral("22"),
            QStringLiteral("XY"),
            QStringLiteral("22"),
            QStringLiteral("XX")};
}

// The share of a picture's pixels that are dark: ink of a drawing on white.
double inkShare(QWidget *picture)
{
    const QImage image = picture->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixelColor(x, y).lightness() < 128;
    // The cast comes before the division, which would otherwise be done in integers and give 0 for
    // any picture not wholly dark. For a picture of 311 × 281 pixels, a share above 0.03 means at
    // least 2622 dark pixels.
    return double(dark) / (image.width() * image.height());
}

} // namespace

// The slots follow a pupil's course: the window as it opens, its two drawings, the verdict on
// filled lists, and then the two ways back to the menu, through Correction or straight after a
// right answer. Each opens the exercise anew from m_menu, so no slot needs the lists left by
// another. TestSupport fills the lists and makes the checks shared after validation.
class Exercice5Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void karyotypes();
    void answerCheck_data();
    void answerCheck();
    void correctionKeepsTheErrorMessage();
    void continuerAfterRight();
};

void Exercice5Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 5);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice5"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Génétique 3ème"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label28")->text(), QStringLiteral("Exercice 5"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label1")->text(), QStringLiteral("Caryotypes humains"));
    QCOMPARE(TestSupport::control<QLabel>(w, "lblQuestion")->text(), QStringLiteral("Complète le texte."));
    QCOMPARE(TestSupport::infoText(w), QStringLiteral("Réponds aux questions posées puis clique sur Validation."));
    for (const char *name : {"Shape1", "Shape2", "Shape13", "Shape81", "Line4"})
        QVERIFY2(TestSupport::shown(w, name), name);
    // The verdict pictures, the correction and the buttons that follow validation must all be
    // hidden while the pupil is still answering.
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux", "lblRep", "cadreRep"})
        QVERIFY2(!TestSupport::shown(w, name), name);

    // The text of the gaps, row by row; each row's labels share one line.
    const QStringList sentence = {"Le caryotype A est celui ",
                                  ". Le caryotype B est celui ",
                                  "Dans l'espèce humaine, il y a ",
                                  ". La différence entre les deux caryotypes",
                                  "porte sur la paire de chromosomes sexuels : L'homme possède ",
                                  "paires de",
                                  "chromosomes + ",
                                  ", la femme possède ",
                                  "paires de chromosomes + ",
                                  "."};
    for (int i = 0; i < sentence.size(); ++i) {
        // The gap texts are numbered from Label4, so index 0 is Label4 and index 9, the final
        // point, is Label13.
        auto *label = TestSupport::control<QLabel>(w, QStringLiteral("Label%1").arg(i + 4));
        QCOMPARE(label->text(), sentence[i]);
        // Measures the text wrapped to the label's own width. A height of two line spacings or
        // more means that it has broken onto a second line.
        QVERIFY2(label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text()).height()
                         < 2 * label->fontMetrics().lineSpacing(),
                 qPrintable(label->text()));
    }

    // Along each row, every text ends before the next list begins, and every list before
    // the next text (cb7 touches the final point by one pixel, as designed).
    const QList<QStringList> rows = {{"Label4", "cb1", "Label5", "cb2"},
                                     {"Label6", "cb3", "Label7"},
                                     {"Label8", "cb4", "Label9"},
                                     {"Label10", "cb5", "Label11", "cb6", "Label12", "cb7", "Label13"}};
    for (const QStringList &row : rows) {
        // Compares neighbours, so a row of seven widgets gives six pairs and the last widget is
        // only ever the right-hand one.
        for (int i = 0; i + 1 < row.size(); ++i) {
            QWidget *left = TestSupport::control(w, row[i]);
            QWidget *right = TestSupport::control(w, row[i + 1]);
            // For a list, the end is the last pixel column of its box, since QRect::right() is x +
            // width - 1.
            int end = left->geometry().right();
            // A label's box may be wider than its words, so its end is measured from the text,
            // without the trailing space that some of them carry.
            if (auto *label = qobject_cast<QLabel *>(left))
                end = label->x() + label->fontMetrics().horizontalAdvance(label->text().trimmed());
            // One pixel of overlap is allowed: a list whose last column is 200 may be followed by
            // a text that starts at 199.
            QVERIFY2(end <= right->x() + 1, qPrintable(row[i] + QLatin1Char('/') + row[i + 1]));
            QVERIFY(qAbs(left->y() - right->y()) <= 1);
        }
    }

    QStringList chromosomes, pairs;
    for (int n = 1; n <= 46; ++n)
        chromosomes << QString::number(n) + QStringLiteral(" chromosomes");
    for (int n = 1; n <= 23; ++n)
        pairs << QString::number(n);
    // Entry i belongs to the list at index i of listNames. Order counts in the comparison, so XX
    // must stand before XY in both sex chromosome lists.
    const QList<QStringList> items = {{man, woman}, {man, woman}, chromosomes, pairs,
                                      {"XX", "XY"}, pairs,        {"XX", "XY"}};
    for (int i = 0; i < 7; ++i) {
        QComboBox *box = list(w, listNames[i]);
        // The lists accept typing as well as picking, and the typed rows of answerCheck depend on
        // this.
        QVERIFY(box->isEditable());
        QVERIFY(box->isEnabled());
        // No item is preselected, so an untouched list counts as empty and not as its first entry.
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(TestSupport::itemsOf(box), items[i]);
        QCOMPARE(box->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80));
    }
    // The first item keeps the plural, as the generated list above expects.
    QCOMPARE(list(w, "cb3")->itemText(0), QStringLiteral("1 chromosomes"));
}

// Two black-and-white drawings at their own size, which differ only by the sex chromosomes.
void Exercice5Test::karyotypes()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 5);
    QWidget *a = TestSupport::control(w, "Image1");
    QWidget *b = TestSupport::control(w, "Image3");
    // The exact positions and sizes matter beyond layout: the regions compared below are fixed
    // pixels inside a picture of 311 × 281.
    QCOMPARE(a->geometry(), QRect(264, 136, 311, 281));
    QCOMPARE(b->geometry(), QRect(600, 136, 311, 281));
    QVERIFY(inkShare(a) > 0.03);
    QVERIFY(inkShare(b) > 0.03);
    const QImage ia = a->grab().toImage(), ib = b->grab().toImage();
    // The upper three rows are the same; the lower right corner is not.
    QCOMPARE(ia.copy(0, 0, 311, 150), ib.copy(0, 0, 311, 150));
    // This region reaches exactly to the corner, since 250 + 61 = 311 and 200 + 81 = 281.
    QVERIFY(ia.copy(250, 200, 61, 81) != ib.copy(250, 200, 61, 81));
    // The letters A and B lie over the lower left corners, clear of the chromosomes.
    QVERIFY(TestSupport::control(w, "Label2")->geometry().intersects(a->geometry()));
    // Moves the letter's box into the picture's coordinates and clips it to the picture, so the
    // pixel reads below stay in range.
    const QRect letterArea = TestSupport::control(w, "Label2")->geometry().translated(-a->pos()).intersected(a->rect());
    // The image was grabbed from the picture widget alone, so the letter laid over it is not in it
    // and any ink counted belongs to the drawing. The limit of 200 is stricter than in inkShare,
    // so pale grey counts too, while fully transparent pixels do not.
    int inkUnderLetter = 0;
    for (int y = letterArea.top(); y <= letterArea.bottom(); ++y)
        for (int x = letterArea.left(); x <= letterArea.right(); ++x)
            inkUnderLetter += ia.pixelColor(x, y).alpha() > 0 && ia.pixelColor(x, y).lightness() < 200;
    QCOMPARE(inkUnderLetter, 0);
}

void Exercice5Test::answerCheck_data()
{
    QTest::addColumn<TestSupport::Entry>("how");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");

    const QStringList good = rightAnswers();
    // Returns a copy of the right answers with one replaced, so each row tests a single mistake.
    // The index counts from 0: with(3, "23") changes cb4.
    auto with = [&](int i, const QString &text) {
        QStringList t = good;
        t[i] = text;
        return t;
    };
    QStringList swappedKaryotypes = good;
    swappedKaryotypes.swapItemsAt(0, 1);
    // Exchanges XY in cb5 with XX in cb7. Both remain entries of their lists, so only their places
    // make the answer wrong.
    QStringList swappedSex = good;
    swappedSex.swapItemsAt(4, 6);

    // Seven empty strings, one for each list, because the texts are matched to the lists by index.
    QTest::newRow("nothing chosen") << TestSupport::Entry::Pick << QStringList(7, QString()) << false;
    QTest::newRow("all picked right") << TestSupport::Entry::Pick << good << true;
    QTest::newRow("karyotypes swapped") << TestSupport::Entry::Pick << swappedKaryotypes << false;
    QTest::newRow("sex chromosomes swapped") << TestSupport::Entry::Pick << swappedSex << false;
    // 23 would count the sex chromosomes twice, as the text adds them separately: 22 pairs make
    // 44, and XY brings the total to 46.
    QTest::newRow("23 pairs for the man") << TestSupport::Entry::Pick << with(3, "23") << false;
    QTest::newRow("23 pairs for the woman") << TestSupport::Entry::Pick << with(5, "23") << false;
    QTest::newRow("23 chromosomes") << TestSupport::Entry::Pick << with(2, "23 chromosomes") << false;
    QTest::newRow("cb7 left empty") << TestSupport::Entry::Pick << with(6, QString()) << false;
    // The same texts as the picked row, so typing an answer must count as much as choosing it.
    QTest::newRow("all typed by hand") << TestSupport::Entry::Type << good << true;
    // This row and those after it hold near misses that are not entries of the lists, so they can
    // only be typed. The comparison is exact in wording, case, spaces and characters.
    QTest::newRow("only the number typed") << TestSupport::Entry::Type << with(2, "46") << false;
    QTest::newRow("singular typed") << TestSupport::Entry::Type << with(2, "46 chromosome") << false;
    QTest::newRow("capital typed") << TestSupport::Entry::Type << with(0, "D'un homme") << false;
    QTest::newRow("trailing space typed") << TestSupport::Entry::Type << with(1, "d'une femme ") << false;
    QTest::newRow("lower-case letters typed") << TestSupport::Entry::Type << with(4, "xy") << false;
    // The typed sign is U+2019, while the expected answer has the straight apostrophe, so the two
    // strings differ.
    QTest::newRow("typed apostrophe of another kind")
            << TestSupport::Entry::Type << with(0, "d\u2019un homme") << false;
}

void Exercice5Test::answerCheck()
{
    QFETCH(TestSupport::Entry, how);
    QFETCH(QStringList, texts);
    QFETCH(bool, right);

    QCOMPARE(exercice5Right(texts), right);

    // QPointer becomes null if the window is destroyed, so it does not dangle if the window goes
    // away during the test.
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 5);
    QVERIFY(w);
    TestSupport::fillLists(w, lists, how, texts);
    // Reads the lists back before validating, so a text that failed to arrive is not mistaken for
    // a wrong verdict.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(list(w, listNames[i])->currentText(), texts[i]);
    TestSupport::click(TestSupport::control(w, "imgValidation"));

    TestSupport::verifyValidated(w, m_menu, right, errorMessage);
    QVERIFY(!TestSupport::shown(w, "lblRep"));
    TestSupport::verifyListsKept(w, lists, texts);
}

void Exercice5Test::correctionKeepsTheErrorMessage()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 5);
    QStringList texts = rightAnswers();
    // Two lists are wrong and five are right, yet the correction below must give the whole
    // paragraph and not just the two gaps.
    texts.swapItemsAt(4, 6);
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, texts);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    // Correction is hidden at the start, so the wrong answer has to be validated before it can be
    // clicked.
    TestSupport::click(TestSupport::control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::infoText(w), errorMessage);
    auto *lblRep = TestSupport::control<QLabel>(w, "lblRep");
    QVERIFY(lblRep->isVisible());
    QVERIFY(TestSupport::shown(w, "cadreRep"));
    QCOMPARE(lblRep->text(),
             QStringLiteral("Le caryotype A est celui d'un homme. Le caryotype B est celui d'une femme. Dans l'espèce "
                            "humaine, il y a 46 chromosomes. La différence entre les deux caryotypes porte sur la "
                            "paire de chromosomes sexuels : L'homme possède 22 paires de chromosomes + XY, la femme "
                            "possède 22 paires de chromosomes + XX."));
    QCOMPARE(lblRep->palette().color(QPalette::WindowText), QColor(0xd6, 0x10, 0x10));
    // The paragraph lies inside its red frame.
    const QRect text =
            lblRep->fontMetrics().boundingRect(QRect(QPoint(), lblRep->size()), Qt::TextWordWrap, lblRep->text());
    // The text is measured as wrapped to the label's width, from an origin at 0, 0. The height
    // check catches a paragraph cut off at the bottom, and the shift by the label's position then
    // allows comparison with the frame.
    QVERIFY(text.height() <= lblRep->height());
    QVERIFY(TestSupport::control(w, "cadreRep")->geometry().contains(text.translated(lblRep->pos())));
    QVERIFY(!TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));
    TestSupport::verifyListsKept(w, lists, texts);
    // Seeing the correction does not change the result: the exercise stays failed in the session.
    QCOMPARE(session().result(5), ExerciseResult::Failed);

    TestSupport::continueToMenu(w, m_menu, false);
}

// The short way out: after a right answer, the pupil returns to the menu without passing through
// the correction. The last argument is true here and false after the wrong answer above.
void Exercice5Test::continuerAfterRight()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 5);
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, rightAnswers());
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::continueToMenu(w, m_menu, true);
}

// The moc include below has to follow the class, because Q_OBJECT is used in a source file and the
// generated code needs the full class definition.
HELIXOR_TEST_MAIN(Exercice5Test)
#include "tst_exercice5.moc"
