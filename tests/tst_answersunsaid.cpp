// What a screen reader says of an exercise's questions before the pupil answers gives no
// answer away: no accessible name or description of a control the pupil reads or answers
// with (its lists, boxes, fields, labels) holds a text that the pupil has to find, that is an
// item of one of its lists or a short text its correction shows, unless the window prints
// that text for every pupil too. The pictures are left out: what they say is what they show,
// the figure the pupil works from.
#include "testsupport.h"

#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

namespace {

// A whole word or run of words of `text`, cased as it is.
bool holdsPhrase(const QString &text, const QString &phrase)
{
    const QRegularExpression re(u"(^|[^\\w])"_qs + QRegularExpression::escape(phrase) + u"($|[^\\w])"_qs);
    return re.match(text).hasMatch();
}

// The texts the pupil has to find: the lists' items and the short texts the correction shows.
QStringList answersOf(const QWidget *window)
{
    QStringList answers;
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        answers += TestSupport::itemsOf(list);
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (!label->isVisibleTo(window) && label->text().size() <= 40)
            answers += label->text().trimmed();
    answers.removeIf([](const QString &text) { return text.size() < 2; });
    answers.removeDuplicates();
    return answers;
}

// What the window prints for every pupil from the start.
QString printedTexts(const QWidget *window)
{
    QStringList texts;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window))
            texts += label->text();
    return texts.join(u'\n');
}

} // namespace

class AnswersUnsaidTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_menu = TestSupport::menuAfterStartUp(); }
    void namesHoldNoAnswer_data();
    void namesHoldNoAnswer();

private:
    QPointer<QWidget> m_menu;
};

void AnswersUnsaidTest::namesHoldNoAnswer_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= exerciseCount; ++n)
        QTest::addRow("exercice%d", n) << n;
}

void AnswersUnsaidTest::namesHoldNoAnswer()
{
    QFETCH(int, n);
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, n);
    QVERIFY(w);
    const QStringList answers = answersOf(w);
    const QString printed = printedTexts(w);
    QList<QStringList> lists;
    for (const QComboBox *list : w->findChildren<QComboBox *>())
        lists += TestSupport::itemsOf(list);
    QStringList said;
    for (const QWidget *control : w->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(w) || control->inherits("Picture") || control->inherits("Shape"))
            continue;
        for (const QString &text : {control->accessibleName(), control->accessibleDescription()}) {
            // A list that tells its choices says them all: it gives none away.
            if (std::any_of(lists.begin(), lists.end(), [&](const QStringList &choices) {
                    return std::all_of(choices.begin(), choices.end(),
                                       [&](const QString &c) { return holdsPhrase(text, c); });
                }))
                continue;
            for (const QString &answer : answers)
                if (holdsPhrase(text, answer) && !holdsPhrase(printed, answer))
                    said += u"%1 says \"%2\" in: %3"_qs.arg(control->objectName(), answer, text);
        }
    }
    QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
    TestSupport::click(TestSupport::control(w, "imgAbandon"));
    TestSupport::settle();
}

HELIXOR_TEST_MAIN(AnswersUnsaidTest)
#include "tst_answersunsaid.moc"
