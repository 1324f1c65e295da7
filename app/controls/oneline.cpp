#include "controls/oneline.h"

#include <algorithm>

namespace {

bool breaksTheLine(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:       // tabs, CR, LF, NEL, C0 and C1 codes
    case QChar::Separator_Line:      // U+2028
    case QChar::Separator_Paragraph: // U+2029
        return true;
    default:
        return false;
    }
}

} // namespace

QString oneLine(const QString &text, int *cursor)
{
    if (std::none_of(text.cbegin(), text.cend(), breaksTheLine))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            if (cursor && *cursor > i)
                --*cursor;
            continue; // the LF makes the space
        }
        line += breaksTheLine(text[i]) ? QChar(u' ') : text[i];
    }
    return line;
}
