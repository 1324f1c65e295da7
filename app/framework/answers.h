// The one comparison of answers: whole texts, character for character. Case, accents and
// spaces count and nothing is trimmed; both sides are put in Unicode NFC first, so that an
// accent typed as a combining character equals the same visible letter.
#pragma once

#include <QString>
#include <QStringList>

bool sameAnswer(const QString &given, const QString &expected);

// True when the answer equals one of the accepted texts.
bool sameAnswer(const QString &given, const QStringList &accepted);

// True when there are as many answers as expected texts and each equals its own.
// Every comparison is made: the check has no early way out.
bool allAnswersRight(const QStringList &given, const QStringList &expected);
