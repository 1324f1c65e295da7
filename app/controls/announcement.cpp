#include "controls/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

const char announcingProperty[] = "carriesAnnouncements";

// A window that opens is read by screen readers from its name to the control that has the
// focus; a message shown with it would come before the name, or cut it short. Orca reads in
// turn, without cutting one short, what takes the focus just after an opening; of focus changes
// still waiting to be read it reads only the last. Once the window is active and its control has
// the focus, the message is therefore handed the focus for the screen reader alone, and the
// control is given it back as soon as the reader comes to read the message (it then asks for the
// message's relations): Orca says the window's name, the message, then the control. Nothing
// moves for the keyboard.
class OpeningMessage : public QObject
{
public:
    OpeningMessage(QLabel *label, QWidget *window)
        : QObject(label),
          m_label(label),
          m_window(window)
    {
        window->installEventFilter(this);
    }

    void messageRead()
    {
        if (m_waiting) {
            m_waiting = false;
            QTimer::singleShot(0, this, &OpeningMessage::tellControl);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowActivate) {
            m_window->removeEventFilter(this);
            if (QAccessible::isActive())
                QTimer::singleShot(0, this, &OpeningMessage::tellMessage);
        }
        return false;
    }

private:
    static constexpr int readerLateMs = 3000; // a reader that reads nothing of it: the control anyway

    void tellMessage()
    {
        // With no control to give the focus back to, the reader would stay on the message and
        // not hear it again when the verdict takes the focus.
        if (!m_window || !m_window->isActiveWindow() || !m_window->focusWidget() || !m_label->isVisible()
            || m_label->text().isEmpty())
            return;
        m_waiting = true;
        QAccessibleEvent focused(m_label, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
        QTimer::singleShot(readerLateMs, this, &OpeningMessage::messageRead);
    }
    void tellControl()
    {
        QWidget *control = m_window ? m_window->focusWidget() : nullptr;
        if (!control || !m_window->isActiveWindow() || control == m_label)
            return;
        QAccessibleEvent focused(control, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }

    QLabel *m_label;
    QPointer<QWidget> m_window;
    bool m_waiting = false; // the reader has been told of the message and has not read it yet
};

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
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        if (auto *opening = widget()->findChild<OpeningMessage *>(QString(), Qt::FindDirectChildrenOnly))
            opening->messageRead();
        return QAccessibleWidget::relations(match);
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
    if (label->window() != label)
        new OpeningMessage(label, label->window());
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
