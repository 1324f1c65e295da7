// The one comparison of answers: whole texts, character for character, after Unicode NFC.
#include "testsupport.h"

#include "framework/answers.h"

// Table-driven checks of the answer comparison: Qt Test runs each `_data` slot first, then calls
// the slot of the same name once per row. The three pairs cover one text against one text, one
// text against a list of accepted variants, and a whole list of answers against the expected list.
class AnswersTest : public QObject
{
    Q_OBJECT
private slots:
    void comparison_data();
    void comparison();
    void acceptedVariants_data();
    void acceptedVariants();
    void setOfAnswers_data();
    void setOfAnswers();
};

void AnswersTest::comparison_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("same");

    // Holds both è and é and an inner space, so the rows below can vary accents and spacing one at
    // a time.
    const QString expected = QStringLiteral("caractères héréditaires");
    // clang-format off
    QTest::newRow("same text") << expected << expected << true;
    QTest::newRow("empty answer") << QString() << expected << false;
    QTest::newRow("capital first letter") << QStringLiteral("Caractères héréditaires") << expected << false;
    QTest::newRow("all capitals") << QStringLiteral("CARACTÈRES HÉRÉDITAIRES") << expected << false;
    QTest::newRow("trailing space") << expected + QLatin1Char(' ') << expected << false;
    QTest::newRow("leading space") << QLatin1Char(' ') + expected << expected << false;
    QTest::newRow("two spaces inside") << QStringLiteral("caractères  héréditaires") << expected << false;
    // NFC keeps U+00A0 distinct from a plain space; only the compatibility forms (NFKC, NFKD)
    // would merge them.
    QTest::newRow("no-break space") << QStringLiteral("caractères\u00a0héréditaires") << expected << false;
    QTest::newRow("accent missing") << QStringLiteral("caracteres hereditaires") << expected << false;
    QTest::newRow("other accent") << QStringLiteral("caractêres héréditaires") << expected << false;
    QTest::newRow("combining accents") << QStringLiteral("caracte\u0300res he\u0301re\u0301ditaires") << expected << true;
    // The same pair swapped: normalizing only the pupil's text would fail here.
    QTest::newRow("combining accents on the expected side") << expected << QStringLiteral("caracte\u0300res he\u0301re\u0301ditaires") << true;
    QTest::newRow("typographic apostrophe") << QStringLiteral("l\u2019allèle") << QStringLiteral("l'allèle") << false;
    // U+FB01 becomes "fi" under NFKC but not under NFC, so this row pins the choice of form.
    QTest::newRow("ligature not folded") << QStringLiteral("\ufb01ls") << QStringLiteral("fils") << false;
    QTest::newRow("oe not folded") << QStringLiteral("c\u0153ur") << QStringLiteral("coeur") << false;
    QTest::newRow("prefix only") << QStringLiteral("caractères") << expected << false;
    QTest::newRow("trailing newline") << expected + QLatin1Char('\n') << expected << false;
    // clang-format on
}

void AnswersTest::comparison()
{
    // Each name and type must match a column added in `comparison_data()`, or the fetch fails at
    // run time.
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QFETCH(bool, same);
    QCOMPARE(sameAnswer(given, expected), same);
}

void AnswersTest::acceptedVariants_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("same");

    QTest::newRow("first variant") << QStringLiteral("la mère") << true;
    QTest::newRow("second variant") << QStringLiteral("mère") << true;
    QTest::newRow("second variant, accent typed as combining") << QStringLiteral("me\u0300re") << true;
    QTest::newRow("variant with a trailing space") << QStringLiteral("mère ") << false;
    QTest::newRow("variant with a capital") << QStringLiteral("Mère") << false;
    QTest::newRow("neither") << QStringLiteral("le père") << false;
    QTest::newRow("empty") << QString() << false;
}

void AnswersTest::acceptedVariants()
{
    QFETCH(QString, given);
    QFETCH(bool, same);
    // One match among the variants is enough, and each is held to the same strict comparison.
    QCOMPARE(sameAnswer(given, QStringList {QStringLiteral("la mère"), QStringLiteral("mère")}), same);
}

void AnswersTest::setOfAnswers_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<bool>("right");
    QTest::newRow("all right") << QStringList {QStringLiteral("XY"), QStringLiteral("22")} << true;
    QTest::newRow("first wrong") << QStringList {QStringLiteral("XX"), QStringLiteral("22")} << false;
    QTest::newRow("last wrong") << QStringList {QStringLiteral("XY"), QStringLiteral("23")} << false;
    // The answer given is right, so only the count can make this false.
    QTest::newRow("one answer missing") << QStringList {QStringLiteral("XY")} << false;
    // The surplus entry is empty, yet it still counts as an answer.
    QTest::newRow("one answer too many") << QStringList {QStringLiteral("XY"), QStringLiteral("22"), QString()}
                                         << false;
    // A check that merely looped over the given answers would find nothing wrong here and pass.
    QTest::newRow("none") << QStringList {} << false;
}

void AnswersTest::setOfAnswers()
{
    QFETCH(QStringList, given);
    QFETCH(bool, right);
    QCOMPARE(allAnswersRight(given, {QStringLiteral("XY"), QStringLiteral("22")}), right);
}

HELIXOR_TEST_MAIN(AnswersTest)
#include "tst_answers.moc"
