// Exercise 3 as a pupil takes it: four captions typed under a garlic root cell, one
// validation, and a correction that names only the fields answered wrongly.
#include "testsupport.h"

#include "exercises/exercice3.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QLabel>
#include <QLineEdit>

using namespace TestSupport;

class Exercice3Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void checkWantsFourCaptions_data();
    void checkWantsFourCaptions();
    void tabLeadsDownTheCaptions();
    void termsOfTheQuestionStandOneUnderTheOther();
    void leaderLinesEndOnTheirParts_data();
    void leaderLinesEndOnTheirParts();
};

namespace {

const QStringList fields = {"Text1", "Text2", "Text3", "Text4"};

// The extent of each line of text shown in an area of the window, read from the screen.
QList<QRect> linesOfInk(QWidget *window, const QRect &area)
{
    const QImage shown = window->grab(area).toImage();
    QList<QRect> lines;
    for (int y = 0; y < shown.height(); ++y) {
        int left = shown.width(), right = -1;
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 170) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (right < 0)
            continue;
        if (!lines.isEmpty() && lines.last().bottom() == y - 1)
            lines.last() = lines.last().united(QRect(left, y, right - left + 1, 1));
        else
            lines << QRect(left, y, right - left + 1, 1);
    }
    return lines;
}

// The darkest and the mean grey of the 3 × 3 pixels round a point of an image.
struct Probe
{
    int darkest = 255;
    int mean = 0;
};

Probe probe(const QImage &image, QPoint at)
{
    Probe result;
    int sum = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int g = qGray(image.pixel(at + QPoint(dx, dy)));
            result.darkest = std::min(result.darkest, g);
            sum += g;
        }
    result.mean = sum / 9;
    return result;
}

} // namespace

void Exercice3Test::answers_data()
{
    QTest::addColumn<QStringList>("typed"); // Text1 to Text4
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("corrected"); // the fields whose red answer Correction shows

    // clang-format off
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << false << "1234";
    QTest::newRow("all right") << QStringList{"noyau", "chromosome", "cytoplasme", "membrane"} << true << "";
    QTest::newRow("capital nucleus") << QStringList{"Noyau", "chromosome", "cytoplasme", "membrane"} << false << "1";
    QTest::newRow("plural chromosomes") << QStringList{"noyau", "chromosomes", "cytoplasme", "membrane"} << false << "2";
    QTest::newRow("trailing space") << QStringList{"noyau", "chromosome", "cytoplasme", "membrane "} << false << "4";
    QTest::newRow("leading space") << QStringList{"noyau", "chromosome", " cytoplasme", "membrane"} << false << "3";
    QTest::newRow("membrane and cytoplasm swapped") << QStringList{"noyau", "chromosome", "membrane", "cytoplasme"} << false << "34";
    QTest::newRow("one misspelt, one missing") << QStringList{"noyau", "chromozome", "", "membrane"} << false << "23";
    QTest::newRow("capital cytoplasm") << QStringList{"noyau", "chromosome", "Cytoplasme", "membrane"} << false << "3";
    QTest::newRow("all in capitals") << QStringList{"NOYAU", "CHROMOSOME", "CYTOPLASME", "MEMBRANE"} << false << "1234";
    QTest::newRow("accented membrane") << QStringList{"noyau", "chromosome", "cytoplasme", "membrâne"} << false << "4";
    QTest::newRow("space inside") << QStringList{"noyau", "chromo some", "cytoplasme", "membrane"} << false << "2";
    QTest::newRow("all shifted down") << QStringList{"membrane", "noyau", "chromosome", "cytoplasme"} << false << "1234";
    // clang-format on
}

// The check alone: a caption that is not given is wrong, and a fifth one is too many.
void Exercice3Test::checkWantsFourCaptions_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QList<bool>>("captionsRight");

    const QStringList three = {"noyau", "chromosome", "cytoplasme"};
    // clang-format off
    QTest::newRow("none") << QStringList() << false << QList<bool>{false, false, false, false};
    QTest::newRow("three") << three << false << QList<bool>{true, true, true, false};
    QTest::newRow("five") << three + QStringList{"membrane", "noyau"} << false << QList<bool>{true, true, true, true};
    // clang-format on
}

void Exercice3Test::checkWantsFourCaptions()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, right);
    QFETCH(QList<bool>, captionsRight);
    QCOMPARE(exercice3Right(texts), right);
    QCOMPARE(exercice3CaptionsRight(texts), captionsRight);
}

void Exercice3Test::answers()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, right);
    QFETCH(QString, corrected);

    QCOMPARE(exercice3Right(typed), right);
    const QList<bool> captionsRight = exercice3CaptionsRight(typed);
    QCOMPARE(captionsRight.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(captionsRight[i], !corrected.contains(QString::number(i + 1)));

    ExerciseWindow *exercise = openExercise(m_menu, 3);
    QVERIFY(exercise);
    for (int i = 0; i < 4; ++i)
        type(control<QLineEdit>(exercise, fields[i]), typed[i]);
    click(control(exercise, "imgValidation"));

    verifyValidated(exercise, m_menu, right, Messages::error);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!control(exercise, fields[i])->isEnabled());
        QVERIFY(!control(exercise, QStringLiteral("lblRep%1").arg(i + 1))->isVisible());
    }
    if (right)
        return;

    click(control(exercise, "imgCorrection"));
    QCOMPARE(exercise->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(control<QLabel>(exercise, "lblInfo")->text(), Messages::correction);
    QVERIFY(!control(exercise, "imgfaux")->isVisible());
    QVERIFY(control(exercise, "imgContinuer")->isVisible());
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        QCOMPARE(control(exercise, "lblRep" + n)->isVisible(), corrected.contains(n));
        auto *field = control<QLineEdit>(exercise, fields[i]);
        QCOMPARE(field->text(), typed[i]); // the pupil's text stays
        QVERIFY(!field->isEnabled());
    }
}

void Exercice3Test::tabLeadsDownTheCaptions()
{
    ExerciseWindow *exercise = openExercise(m_menu, 3);
    QVERIFY(exercise);
    const QStringList words = {"noyau", "chromosome", "cytoplasme", "membrane"};
    for (int i = 0; i < 4; ++i) {
        QWidget *focused = exercise->focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), fields[i]);
        QTest::keyClicks(focused, words[i]);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    click(control(exercise, "imgValidation"));
    QCOMPARE(exercise->phase(), ExercisePhase::ShowingRight);
}

// The question's text is kept as it is; its wide runs of spaces put each term on a line of its own.
void Exercice3Test::termsOfTheQuestionStandOneUnderTheOther()
{
    ExerciseWindow *exercise = openExercise(m_menu, 3);
    QVERIFY(exercise);
    auto *question = control<QLabel>(exercise, "lblQuestion");
    auto *terms = control<QLabel>(exercise, "Label4");
    QCOMPARE(question->text(), QStringLiteral("Complète les légendes en utilisant les termes suivants :   - noyau,"));
    QCOMPARE(terms->text(), QStringLiteral("- cytoplasme,              - chromosome,           - membrane"));

    const QFontMetrics fm(question->font());
    // The question's box reaches a little into that of the terms, below it.
    const QRect questionArea = question->geometry().intersected(QRect(0, 0, 1024, terms->y()));
    const QList<QRect> questionLines = linesOfInk(exercise, questionArea);
    QCOMPARE(questionLines.size(), 4);
    const QList<QRect> termLines = linesOfInk(exercise, terms->geometry());
    QCOMPARE(termLines.size(), 3);
    QVERIFY(termLines.last().bottom() < terms->height());

    // One term a line, each starting at the left edge.
    const QList<QRect> shown = {questionLines.last(), termLines[0], termLines[1], termLines[2]};
    const QStringList words = {"- noyau,", "- cytoplasme,", "- chromosome,", "- membrane"};
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(shown[i].left() <= 1, qPrintable(words[i]));
        QVERIFY2(std::abs(shown[i].width() - fm.horizontalAdvance(words[i])) <= 3,
                 qPrintable(QStringLiteral("%1: %2 px of ink").arg(words[i]).arg(shown[i].width())));
    }
}

// Each leader line ends on the part of the picture that its field names.
void Exercice3Test::leaderLinesEndOnTheirParts_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("end");        // in the picture's own pixels
    QTest::addColumn<int>("darkestAtMost"); // -1: no bound
    QTest::addColumn<int>("meanAtLeast");
    QTest::addColumn<int>("meanAtMost");

    // The microscope view: the chromosomes darkest, the nucleus dark, the wall darker than the cytoplasm.
    // clang-format off
    QTest::newRow("photo, nucleus") << "Image1" << QPoint(192, 64) << -1 << 0 << 125;
    QTest::newRow("photo, chromosomes") << "Image1" << QPoint(168, 96) << -1 << 0 << 80;
    QTest::newRow("photo, cytoplasm") << "Image1" << QPoint(192, 128) << -1 << 150 << 255;
    QTest::newRow("photo, cell wall") << "Image1" << QPoint(208, 160) << -1 << 0 << 135;
    // clang-format on
    // The drawing: black lines on white paper.
    // clang-format off
    QTest::newRow("drawing, rim of the nucleus") << "Image3" << QPoint(88, 40) << 80 << 0 << 255;
    QTest::newRow("drawing, threads") << "Image3" << QPoint(112, 72) << 80 << 0 << 255;
    QTest::newRow("drawing, cytoplasm") << "Image3" << QPoint(48, 104) << -1 << 215 << 255;
    QTest::newRow("drawing, outline") << "Image3" << QPoint(32, 136) << 80 << 0 << 255;
    // clang-format on
}

void Exercice3Test::leaderLinesEndOnTheirParts()
{
    QFETCH(QString, picture);
    QFETCH(QPoint, end);
    QFETCH(int, darkestAtMost);
    QFETCH(int, meanAtLeast);
    QFETCH(int, meanAtMost);

    ExerciseWindow *exercise = openExercise(m_menu, 3);
    QVERIFY(exercise);
    QWidget *image = control(exercise, picture);
    QCOMPARE(image->size(), QSize(245, 191));
    const Probe found = probe(image->grab().toImage(), end);
    if (darkestAtMost >= 0)
        QVERIFY2(found.darkest <= darkestAtMost, qPrintable(QString::number(found.darkest)));
    QVERIFY2(found.mean >= meanAtLeast && found.mean <= meanAtMost, qPrintable(QString::number(found.mean)));
}

HELIXOR_TEST_MAIN(Exercice3Test)
#include "tst_exercice3.moc"
