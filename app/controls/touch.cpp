#include "controls/touch.h"

#include "controls/dragdrop.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScroller>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolTip>
#include <QTouchEvent>
#include <limits>

namespace {

// How long a finger is held still before it acts as a held finger, in milliseconds.
constexpr int holdTime = 600;

const char *const tapControlProperty = "helixorTapGoesTo";

bool byFinger(const QInputEvent *event)
{
    const QInputDevice *device = event->device();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick
            || type == QEvent::MouseMove;
}

// Where a click on a check box counts: its square, with the caption it may have.
QRect clickArea(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
}

// The control that a tap on `widget` is for, and the point of it that the tap goes to; none
// when the tap goes where it lands.
struct Redirect
{
    QWidget *control = nullptr;
    QPointF at;
};

Redirect redirectOf(QWidget *widget, const QPointF &position)
{
    const bool within = widget->rect().contains(position.toPoint());
    if (QWidget *area = widget->property(tapControlProperty).value<QPointer<QWidget>>()) {
        if (!area->isEnabled() || !area->isVisible())
            return {};
        QRect aim = area->rect();
        if (auto *box = qobject_cast<QCheckBox *>(area))
            aim = clickArea(box);
        return {area, within ? QPointF(aim.center()) : area->mapFromGlobal(widget->mapToGlobal(position))};
    }
    if (auto *box = qobject_cast<QCheckBox *>(widget); box && box->isEnabled()) {
        const QRect aim = clickArea(box);
        if (within && !aim.contains(position.toPoint()))
            return {box, QPointF(aim.center())};
    }
    return {};
}

QComboBox *editableListOf(QObject *watched)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    auto *list = edit ? qobject_cast<QComboBox *>(edit->parentWidget()) : nullptr;
    return list && list->isEditable() && list->lineEdit() == edit ? list : nullptr;
}

// A press of another button than the left one acts on the control: the window listens to it.
bool otherButtonsAct(QWidget *control)
{
    const auto dragDrops = control->window()->findChildren<DragDrop *>();
    for (const DragDrop *dragDrop : dragDrops)
        if (dragDrop->otherButtonsActOn(control))
            return true;
    return false;
}

class TouchFilter : public QObject
{
public:
    explicit TouchFilter(QObject *parent)
        : QObject(parent)
    {
        m_hold.setSingleShot(true);
        m_hold.setInterval(holdTime);
        connect(&m_hold, &QTimer::timeout, this, &TouchFilter::held);
    }

    bool fingerHeld() const { return m_held; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        switch (type) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            // As the window system hands it to the window, before Qt makes mouse events of it.
            if (watched->isWindowType())
                touched(static_cast<QTouchEvent *>(event));
            return false;
        default:
            break;
        }
        if (!isMouseEvent(type) || !watched->isWidgetType() || m_sending)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!byFinger(mouse))
            return false;
        return fingerMouseEvent(static_cast<QWidget *>(watched), mouse);
    }

private:
    void touched(QTouchEvent *touch)
    {
        if (!byFinger(touch))
            return;
        const QList<QEventPoint> &points = touch->points();
        switch (touch->type()) {
        case QEvent::TouchBegin:
            m_spent = false;
            m_held = false;
            m_moved = false;
            m_pressed = nullptr;
            hideTip();
            if (points.size() != 1) {
                m_hold.stop();
                return;
            }
            m_start = m_at = points.first().globalPosition();
            m_target = QApplication::widgetAt(m_start.toPoint());
            m_hold.start();
            return;
        case QEvent::TouchUpdate:
            if (points.size() != 1) {
                m_hold.stop();
                m_moved = true;
                return;
            }
            m_at = points.first().globalPosition();
            if ((m_at - m_start).manhattanLength() > QGuiApplication::styleHints()->startDragDistance()) {
                m_hold.stop();
                m_moved = true;
            }
            return;
        default: // the finger is lifted
            m_hold.stop();
            m_held = false;
            hideTip();
            return;
        }
    }

    // The mouse events Qt makes of a finger's touch, as they reach each control.
    bool fingerMouseEvent(QWidget *widget, QMouseEvent *mouse)
    {
        if (m_spent)
            return true; // the held finger has done its part
        const QEvent::Type type = mouse->type();
        if (type == QEvent::MouseButtonPress && !m_pressed)
            m_pressed = widget;
        if (swiped(widget, mouse))
            return true;
        if (const Redirect redirect = redirectOf(widget, mouse->position()); redirect.control) {
            QMouseEvent moved(type, redirect.at, redirect.control->mapToGlobal(redirect.at), mouse->button(),
                              mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
            if (type == QEvent::MouseButtonPress)
                m_pressed = redirect.control;
            send(redirect.control, &moved);
            return true;
        }
        // A tap that began there: one that closed the drop-down does not open it again.
        if (type == QEvent::MouseButtonRelease && !m_moved && widget == m_pressed
            && widget->rect().contains(mouse->position().toPoint()))
            if (QComboBox *list = editableListOf(widget); list && list->isEnabled()) {
                // After the release has placed the cursor in the text: the drop-down offers the items.
                QPointer<QComboBox> guard(list);
                QTimer::singleShot(0, list, [guard] {
                    if (guard && guard->isVisible() && guard->isEnabled())
                        guard->showPopup();
                });
            }
        return false;
    }

    // The finger has been held still.
    void held()
    {
        m_held = true;
        QWidget *target = m_target;
        if (!target || !target->isVisible() || m_moved)
            return;
        if (target->isEnabled() && otherButtonsAct(target)) {
            letGo();
            const QPointF at = target->mapFromGlobal(m_at);
            const QPointingDevice *mouse = QPointingDevice::primaryPointingDevice();
            QMouseEvent press(QEvent::MouseButtonPress, at, m_at, Qt::RightButton, Qt::RightButton, Qt::NoModifier,
                              mouse);
            QPointer<QWidget> guard(target);
            send(target, &press);
            if (guard) {
                QMouseEvent release(QEvent::MouseButtonRelease, at, m_at, Qt::RightButton, Qt::NoButton, Qt::NoModifier,
                                    mouse);
                send(target, &release);
            }
            return;
        }
        QWidget *tipped = target;
        while (tipped->toolTip().isEmpty() && !tipped->isWindow() && tipped->parentWidget())
            tipped = tipped->parentWidget();
        if (tipped->toolTip().isEmpty())
            return; // an ordinary press, only longer
        letGo();
        // Shown until the finger is lifted, however long it stays.
        QToolTip::showText(m_at.toPoint(), tipped->toolTip(), tipped, QRect(), std::numeric_limits<int>::max());
        m_tipShown = true;
    }

    // The touch is spent: the press it made is let go where nothing lies, so that nothing is
    // clicked, dropped or left pressed, and what the finger does until it is lifted goes nowhere.
    void letGo()
    {
        m_spent = true;
        if (!m_pressed)
            return;
        const QPointF nowhere(-1e6, -1e6);
        QMouseEvent release(QEvent::MouseButtonRelease, nowhere, m_pressed->mapToGlobal(nowhere), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        send(m_pressed, &release);
    }

    void hideTip()
    {
        if (!m_tipShown)
            return;
        m_tipShown = false;
        QToolTip::hideText();
    }

    void send(QWidget *receiver, QEvent *event)
    {
        const bool wasSending = m_sending;
        m_sending = true;
        QCoreApplication::sendEvent(receiver, event);
        m_sending = wasSending;
    }

    // A drop-down's items follow a swiping finger. Qt gives an open drop-down no touches, only the
    // mouse events it makes of them: those are handed to the list's scroller, and once the finger
    // has moved, they are the scroller's alone (no item is hovered or picked on the way).
    bool swiped(QWidget *widget, QMouseEvent *mouse)
    {
        const QEvent::Type type = mouse->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            auto *view = dropDownOf(widget);
            m_swiped = view ? widget : nullptr;
            if (view)
                scrollerOf(view)->handleInput(QScroller::InputPress, mouse->position(), qint64(mouse->timestamp()));
            return false;
        }
        if (!m_swiped || widget != m_swiped)
            return false;
        const QScroller::Input input = type == QEvent::MouseMove ? QScroller::InputMove : QScroller::InputRelease;
        QScroller::scroller(widget)->handleInput(input, mouse->position(), qint64(mouse->timestamp()));
        if (type == QEvent::MouseButtonRelease)
            m_swiped = nullptr;
        return m_moved;
    }

    // The list of an open drop-down, when the widget is where its items lie.
    static QAbstractItemView *dropDownOf(const QWidget *widget)
    {
        auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
        auto *list = view ? qobject_cast<QComboBox *>(view->window()->parentWidget()) : nullptr;
        return list && list->view() == view && view->viewport() == widget ? view : nullptr;
    }

    // The scroller moves the items by the finger's pixels, not by whole items, and stops at
    // the first and the last.
    static QScroller *scrollerOf(QAbstractItemView *view)
    {
        const bool made = QScroller::hasScroller(view->viewport());
        QScroller *scroller = QScroller::scroller(view->viewport());
        if (!made) {
            view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            QScrollerProperties properties = scroller->scrollerProperties();
            const QVariant off = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
            properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, off);
            properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, off);
            scroller->setScrollerProperties(properties);
        }
        return scroller;
    }

    QTimer m_hold;
    QPointF m_start;             // where the finger came down, on the screen
    QPointF m_at;                // where it is now
    QPointer<QWidget> m_target;  // the control under it when it came down
    QPointer<QWidget> m_pressed; // the control that took its press
    bool m_moved = false;        // it has moved off where it came down: no tap, no hold
    bool m_spent = false;        // held: what it does until it is lifted goes nowhere
    bool m_tipShown = false;
    bool m_held = false;        // the hold has run out for the finger now down
    bool m_sending = false;     // the watcher's own events pass
    QPointer<QWidget> m_swiped; // the items of a drop-down under the finger
};

TouchFilter *s_filter = nullptr;

} // namespace

namespace Touch {

void watch()
{
    if (!s_filter && qApp) {
        s_filter = new TouchFilter(qApp);
        qApp->installEventFilter(s_filter);
    }
}

bool fingerHeld()
{
    return s_filter && s_filter->fingerHeld();
}

void tapGoesTo(QWidget *area, QWidget *control)
{
    area->setProperty(tapControlProperty, QVariant::fromValue(QPointer<QWidget>(control)));
}

} // namespace Touch
