// The whole state of one run: who the pupil is and how each exercise went.
// It lives in memory only; nothing is read or written anywhere.
#pragma once

#include <QString>
#include <array>

enum class ExerciseResult { NotAttempted, Failed, Succeeded };

constexpr int exerciseCount = 20;

struct SessionState
{
    QString nom;                                              // as typed, never empty once the menu is open
    QString prenom;                                           // as typed, may be empty
    QString classe;                                           // as typed, may be empty
    std::array<ExerciseResult, exerciseCount + 1> results {}; // indexed 1 to 20; [0] unused

    ExerciseResult &result(int n) { return results.at(n); }
    ExerciseResult result(int n) const { return results.at(n); }
    // The number of exercises succeeded; NotAttempted counts as a failure.
    int succeededCount() const;
};

// The single record of the run.
SessionState &session();
