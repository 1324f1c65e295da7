#include "controls/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

const char announcingProperty[] = "carriesAnnouncements";

class AccessibleAnnouncement : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncement(QLabel *label)
        : QAccessibleWidget(label, QAccessible::Notification)
    { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *accessibleAnnouncement(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (label && label->property(announcingProperty).toBool())
        return new AccessibleAnnouncement(label);
    return nullptr;
}

void installAccessibleAnnouncement()
{
    QAccessible::installFactory(accessibleAnnouncement);
}
Q_CONSTRUCTOR_FUNCTION(installAccessibleAnnouncement)

} // namespace

void carryAnnouncements(QLabel *label)
{
    label->setProperty(announcingProperty, true);
    // A label tells of its text as it is built, which makes its plain interface already: that
    // one goes, so that the next question finds the notification.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(label)));
}

void announce(QLabel *label)
{
    if (!label->isVisible())
        return;
    // Orca speaks a notification when it is reported shown.
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
