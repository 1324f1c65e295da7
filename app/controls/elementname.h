// The name of one element of a control array, as the windows are designed: `imgFeuvert(0)`,
// `perso(11)`.
#pragma once

#include <QByteArray>

inline QByteArray elementName(const char *array, int index)
{
    return QByteArray(array) + '(' + QByteArray::number(index) + ')';
}
