// Text kept on one line: what a pupil types or pastes into a field, a name shown in a header.
#pragma once

#include <QString>

// The text with each line break, tab and other control character as one space; a CR LF pair
// is one line break. Format characters (joiners, direction marks) stay as they are. With a
// cursor, a position in the text, it is moved to the same place in the result.
QString oneLine(const QString &text, int *cursor = nullptr);
