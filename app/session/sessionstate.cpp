/*
 * Counts the successes and holds the one shared record, built on first use.
 */
#include "session/sessionstate.h"

int SessionState::succeededCount() const
{
    int n = 0;
    for (int k = 1; k <= exerciseCount; ++k)
        n += results[k] == ExerciseResult::Succeeded;
    return n;
}

SessionState &session()
{
    static SessionState state;
    return state;
}
