// Names and descriptions for assistive technology: a screen reader says what a control is
// and where, in French, since the pupils read no other language here.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// Gives a control its accessible name and description; an empty text leaves it unset.
void setAccessibleText(QWidget *widget, const QString &name, const QString &description = {});

// Something assistive technology can do to a control besides what its kind offers (take a drag
// source, drop on a target): `name` is the action's name for the software, `localizedName` and
// `description` what the pupil hears.
struct AccessibleAction
{
    QString name;
    QString localizedName;
    QString description;
    std::function<void()> run;
};

// Offers the action on the control, in place of one of the same name; it goes with the control.
void addAccessibleAction(QWidget *widget, const AccessibleAction &action);
QList<AccessibleAction> accessibleActions(const QWidget *widget);

// Runs the control's action of that name, if it offers one; false when it does not.
bool runAccessibleAction(QWidget *widget, const QString &name);
