// The shell's name for the record of the run, which lives in its own layer beneath the
// framework so that the exercises' framework may write results into it too.
#pragma once

#include "session/sessionstate.h"
