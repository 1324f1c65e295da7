// The name of one element of a control array: its family and its index in parentheses,
// as in "imgFeuvert(0)" or "perso(11)".
#pragma once

#include <QByteArray>

inline QByteArray elementName(const char *family, int index)
{
    return QByteArray(family) + '(' + QByteArray::number(index) + ')';
}
