#include "controls/accessibility.h"

#include "controls/accessibleinterfaces.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QWidget>
#include <QWindow>

void setAccessibleText(QWidget *widget, const QString &name, const QString &description)
{
    if (!name.isEmpty())
        widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

namespace {

QHash<const QWidget *, QList<AccessibleAction>> &actionsOf()
{
    static QHash<const QWidget *, QList<AccessibleAction>> all;
    return all;
}

} // namespace

void addAccessibleAction(QWidget *widget, const AccessibleAction &action)
{
    auto &all = actionsOf();
    if (!all.contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { actionsOf().remove(widget); });
    QList<AccessibleAction> &actions = all[widget];
    actions.removeIf([&](const AccessibleAction &a) { return a.name == action.name; });
    actions.append(action);
}

QList<AccessibleAction> accessibleActions(const QWidget *widget)
{
    return actionsOf().value(widget);
}

bool runAccessibleAction(QWidget *widget, const QString &name)
{
    for (const AccessibleAction &action : accessibleActions(widget))
        if (action.name == name) {
            action.run();
            return true;
        }
    return false;
}

namespace {

// Screen readers keep what they have read of a control, its states among them, and Qt tells them
// of a control shown or hidden only that it is "showing" or not: a control read while hidden
// stays "not visible" to them once shown, and they pass it by. A control that a window shows or
// hides once open is therefore handed to them as a new object, whose states they read afresh;
// Qt then reports it showing or not as usual.
class ShowingReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() && QAccessible::isActive())
            renew(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void renew(QWidget *widget)
    {
        if (widget->isWindow())
            return;
        // Until its window is on the screen nobody has read the control.
        const QWidget *window = widget->window();
        const QWindow *handle = window->windowHandle();
        if (!window->isVisible() || !handle || !handle->isExposed())
            return;
        QAccessibleInterface *old = QAccessible::queryAccessibleInterface(widget);
        if (!old)
            return;
        QAccessibleEvent gone(widget, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        QAccessibleEvent created(widget, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
};

void startAccessibility()
{
    installAccessibleInterfaces();
    qApp->installEventFilter(new ShowingReporter(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(startAccessibility)

} // namespace
