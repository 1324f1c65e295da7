#include "framework/answers.h"

bool sameAnswer(const QString &given, const QString &expected)
{
    return given.normalized(QString::NormalizationForm_C)
           == expected.normalized(QString::NormalizationForm_C);
}

bool sameAnswer(const QString &given, const QStringList &accepted)
{
    for (const QString &text : accepted)
        if (sameAnswer(given, text))
            return true;
    return false;
}
