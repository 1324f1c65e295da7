/*
 * Compares answers by normalizing copies of both texts; the two list checks build on the
 * single-pair one.
 */
#include "framework/answers.h"

bool sameAnswer(const QString &given, const QString &expected)
{
    return given.normalized(QString::NormalizationForm_C) == expected.normalized(QString::NormalizationForm_C);
}

bool sameAnswer(const QString &given, const QStringList &accepted)
{
    for (const QString &text : accepted)
        if (sameAnswer(given, text))
            return true;
    return false;
}

bool allAnswersRight(const QStringList &given, const QStringList &expected)
{
    bool right = given.size() == expected.size();
    // sameAnswer stands left of && so that it runs even after a mismatch; value(i) gives an empty
    // string past the end of a short list.
    for (qsizetype i = 0; i < expected.size(); ++i)
        right = sameAnswer(given.value(i), expected[i]) && right;
    return right;
}
