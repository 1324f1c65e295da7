// Names and descriptions for assistive technology: a screen reader says what a control is
// and where, in French, since the pupils read no other language here.
#pragma once

#include <QString>

class QWidget;

// Gives a control its accessible name and description; an empty text leaves it unset.
void setAccessibleText(QWidget *widget, const QString &name, const QString &description = {});
