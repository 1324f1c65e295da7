#include "controls/dragdrop.h"

#include "controls/accessibility.h"
#include "controls/crisp.h"
#include "controls/designwindow.h"
#include "controls/picture.h"
#include "controls/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {

int dragsUnderWay = 0;
int dragsCarried = 0; // of them, taken with the button up

// The image under the pointer: an icon, or the outline of the dragged control's box. It
// never takes the mouse, so the pointer is always over what lies beneath it.
class DragImage : public QWidget
{
public:
    explicit DragImage(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("dragImage"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void carry(const QPixmap &icon, QSize outline)
    {
        m_icon = icon;
        resize(icon.isNull() ? outline : icon.deviceIndependentSize().toSize());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (!m_icon.isNull()) {
            p.drawPixmap(0, 0, m_icon);
            return;
        }
        // A dark frame drawn inside the box, two pixels wide: seen on white as on colours.
        const QColor dark(0x40, 0x40, 0x40);
        if (const qreal zoom = zoomOf(this); zoom != 1.0) {
            fillFrame(p, rect(), wholeDevicePixels(p, 2, zoom), dark);
            return;
        }
        p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    QPixmap m_icon;
};

// Space or Return, without modifiers: what presses a button.
bool isPressKey(const QKeyEvent *key)
{
    const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
    return plain && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

// The keyboard's right click.
bool isMenuKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseMove;
}

} // namespace

namespace {

// A pupil who drags through a screen reader hears what he did: the source he took, then the
// target as it now is (its name and description tell what it holds). Orca speaks a control
// that takes the focus; nothing moves for the keyboard.
void tellReader(QWidget *control)
{
    if (!control || !QAccessible::isActive())
        return;
    QAccessibleEvent focused(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

} // namespace

DragDrop::DragDrop(QWidget *window)
    : QObject(window),
      m_window(window)
{
    qRegisterMetaType<QWidget *>(); // so that queued connections and signal spies carry the source
    // A window fitted again (another screen) has its controls elsewhere and of another size:
    // a drag under way is let go, as when the window loses the focus.
    if (auto *designed = qobject_cast<DesignWindow *>(window))
        connect(designed, &DesignWindow::zoomChanged, this, &DragDrop::cancel);
}

DragDrop::~DragDrop()
{
    cancel();
}

void DragDrop::addSource(QWidget *source, int index, const DragIcon &icon)
{
    m_sources.append({source, index, icon});
    source->installEventFilter(this);
    if (source->focusPolicy() == Qt::NoFocus)
        source->setFocusPolicy(Qt::TabFocus);
    updateTargetFocus();
    addAccessibleAction(source,
                        {QStringLiteral("take"), QStringLiteral("prendre"),
                         QStringLiteral("Prend cet élément, pour le déposer ensuite sur une cible"),
                         [this, source] { take(source); }});
}

void DragDrop::addTarget(QWidget *target, int index)
{
    m_targets.append({target, index, target->focusPolicy() == Qt::NoFocus});
    target->installEventFilter(this);
    updateTargetFocus();
    addAccessibleAction(target,
                        {QStringLiteral("drop"), QStringLiteral("déposer ici"),
                         QStringLiteral("Dépose ici l'élément pris"), [this, target] { dropOn(target); }});
}

QWidget *DragDrop::dragImage() const
{
    return isDragging() ? m_image : nullptr;
}

QList<QWidget *> DragDrop::sources() const
{
    QList<QWidget *> list;
    for (const Source &s : m_sources)
        if (s.widget)
            list.append(s.widget);
    return list;
}

QList<QWidget *> DragDrop::targets() const
{
    QList<QWidget *> list;
    for (const Target &t : m_targets)
        if (t.widget)
            list.append(t.widget);
    return list;
}

bool DragDrop::anyDragUnderWay()
{
    return dragsUnderWay > 0;
}

bool DragDrop::anyDragHeldByTheMouse()
{
    return dragsUnderWay > dragsCarried;
}

void DragDrop::setCarried(bool carried)
{
    if (carried != m_carried)
        dragsCarried += carried ? 1 : -1;
    m_carried = carried;
}

bool DragDrop::otherButtonsActOn(const QWidget *control) const
{
    if (!control->isEnabled() || !isSignalConnected(QMetaMethod::fromSignal(&DragDrop::sourcePressed)))
        return false;
    for (const Source &s : m_sources)
        if (s.widget == control)
            return true;
    return false;
}

bool DragDrop::eventFilter(QObject *watched, QEvent *event)
{
    if (isDragging())
        return dragEvent(watched, event);
    for (const Source &source : std::as_const(m_sources))
        if (source.widget == watched)
            return sourceEvent(source, event);
    return false;
}

// The targets are in the keyboard's way only while something can be dropped on them.
void DragDrop::updateTargetFocus()
{
    const bool dragsLeft = std::any_of(m_sources.cbegin(), m_sources.cend(),
                                       [](const Source &s) { return s.widget && s.widget->isEnabled(); });
    for (const Target &t : std::as_const(m_targets))
        if (t.widget && t.focusGiven)
            t.widget->setFocusPolicy(dragsLeft ? Qt::TabFocus : Qt::NoFocus);
}

bool DragDrop::sourceEvent(const Source &source, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return sourceKey(source, static_cast<QKeyEvent *>(event));
    case QEvent::ContextMenu:
        // The context-menu key, as the window system or sourceKey() sends it; the mouse's right
        // button is heard as its press.
        if (static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        if (source.widget->isEnabled())
            emit sourcePressed(source.index, Qt::RightButton);
        return true;
    case QEvent::EnabledChange:
        updateTargetFocus();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    // A disabled control's press would go on to the window behind it: it stops here.
    if (!source.widget->isEnabled())
        return true;
    auto *mouse = static_cast<QMouseEvent *>(event);
    // While another button is held, Qt hands every press to the control that button was
    // pressed on, wherever the pointer is: a press that is not over this source starts nothing.
    if (!source.widget->rect().contains(mouse->position().toPoint()))
        return true;
    if (mouse->button() == Qt::LeftButton)
        start(source, inWindow(source.widget, mouse->position(), mouse->globalPosition()));
    else
        emit sourcePressed(source.index, mouse->button());
    return true;
}

bool DragDrop::sourceKey(const Source &source, QKeyEvent *key)
{
    if (isMenuKey(key)) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, source.widget->rect().center(),
                               source.widget->mapToGlobal(source.widget->rect().center()), key->modifiers());
        QCoreApplication::sendEvent(source.widget, &menu);
        return true;
    }
    if (!isPressKey(key))
        return false;
    if (!key->isAutoRepeat())
        take(source.widget);
    return true;
}

// A key while a source is carried: Space on a target drops it there; on a source it takes
// nothing more. Every other key goes on as usual.
bool DragDrop::carriedKey(QObject *watched, QKeyEvent *key)
{
    if (!isPressKey(key))
        return false;
    for (const Target &t : std::as_const(m_targets))
        if (t.widget == watched) {
            if (!key->isAutoRepeat())
                dropOn(t.widget);
            return true;
        }
    for (const Source &s : std::as_const(m_sources))
        if (s.widget == watched)
            return true;
    return false;
}

// During a drag this filter watches the whole program.
bool DragDrop::dragEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!m_source) {
        cancel(); // the dragged control is gone
        return false;
    }
    if (isMouseEvent(type)) {
        if (!watched->isWidgetType())
            return false; // the window system's copy; its widget's follows
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = inWindow(watched, mouse->position(), mouse->globalPosition());
        if (type == QEvent::MouseMove) {
            if (m_carried) {
                follow(at);
                return true;
            }
            if (!(mouse->buttons() & Qt::LeftButton)) {
                cancel(); // the release was lost outside the program
                return false;
            }
            follow(at);
        } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            // A screen reader's click on a source: the source is taken, for its next click.
            if (!m_carried && QAccessible::isActive() && boxInWindow(m_source).contains(at) && !targetAt(at)) {
                setCarried(true);
                tellReader(m_source);
                return true;
            }
            // Over another window of the program (an open list's drop-down), nothing lies
            // under the pointer that belongs to this window.
            if (static_cast<QWidget *>(watched)->window() == m_window->window())
                finish(at);
            else
                cancel();
        }
        return true;
    }
    switch (type) {
    // The keyboard is the drag's too: Esc ends it, every other key does nothing, so that no
    // list opens, no text is typed and no button is pressed under a drag under way. Key
    // releases pass: a key held since before the drag is let go as usual. A source carried
    // for a screen reader leaves the keys to it, as its commands are keys the program hears first.
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
        return m_carried ? carriedKey(watched, static_cast<QKeyEvent *>(event)) : true;
    // The drag image goes with the keyboard from target to target.
    case QEvent::FocusIn:
        if (m_carried)
            for (const Target &t : std::as_const(m_targets))
                if (t.widget == watched)
                    follow(boxInWindow(t.widget).center());
        return false;
    case QEvent::ShortcutOverride:
        if (m_carried && static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        event->accept(); // no shortcut fires either
        return true;
    case QEvent::InputMethod:
        return true;
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::ToolTip: // only the drag image lies under the pointer
        return watched->isWidgetType();
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (watched == m_window || watched == m_source)
            cancel();
        return false;
    case QEvent::EnabledChange:
        if (watched == m_source && !m_source->isEnabled())
            cancel();
        return false;
    case QEvent::ApplicationDeactivate:
        cancel();
        return false;
    default:
        return false;
    }
}

QPoint DragDrop::inWindow(QObject *receiver, const QPointF &position, const QPointF &global) const
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (widget && (widget == m_window || m_window->isAncestorOf(widget)))
        return widget->mapTo(m_window, position).toPoint();
    return m_window->mapFromGlobal(global).toPoint();
}

void DragDrop::start(const Source &source, QPoint inWindow)
{
    if (!m_image)
        m_image = new DragImage(m_window);
    m_dragging = true;
    m_source = source.widget;
    m_sourceIndex = source.index;
    auto *image = static_cast<DragImage *>(m_image.data());
    const QPixmap icon =
            source.icon.source.isEmpty() ? QPixmap() : renderedPicture(source.icon.source, source.icon.size, m_window);
    image->carry(icon, source.widget->size());
    if (icon.isNull())
        m_grip = source.widget->mapTo(m_window, QPoint(0, 0)) - inWindow;
    else
        m_grip = -QPoint(image->width() / 2, image->height() / 2);
    follow(inWindow);
    image->raise();
    image->show();
    ++dragsUnderWay;
    qApp->installEventFilter(this);
}

void DragDrop::follow(QPoint inWindow)
{
    m_image->move(inWindow + m_grip);
}

void DragDrop::finish(QPoint inWindow)
{
    deliver(targetAt(inWindow));
}

// Ends the drag on that target (none: nowhere). The window hears of the drop once the drag is
// over, so its handler may do anything; a screen reader that carried the source, then, of where
// it went.
void DragDrop::deliver(const Target *target)
{
    const int targetIndex = target ? target->index : 0;
    QPointer<QWidget> targetWidget = target ? target->widget.data() : nullptr;
    QPointer<QWidget> source = m_source;
    const int sourceIndex = m_sourceIndex;
    const bool carried = m_carried;
    cancel();
    if (!targetWidget || !source)
        return;
    emit dropped(targetIndex, source, sourceIndex);
    if (carried)
        tellReader(targetWidget);
}

void DragDrop::cancel()
{
    if (!isDragging())
        return;
    qApp->removeEventFilter(this);
    --dragsUnderWay;
    m_dragging = false;
    setCarried(false);
    m_source = nullptr;
    if (m_image)
        m_image->hide();
}

// The control's box as it shows: cut by the panels it lies in.
QRect DragDrop::boxInWindow(const QWidget *widget) const
{
    QRect box(widget->mapTo(m_window, QPoint(0, 0)), widget->size());
    for (QWidget *outer = widget->parentWidget(); outer && outer != m_window; outer = outer->parentWidget())
        box &= QRect(outer->mapTo(m_window, QPoint(0, 0)), outer->size());
    return box & m_window->rect();
}

const DragDrop::Target *DragDrop::targetAt(QPoint inWindow) const
{
    for (auto it = m_targets.crbegin(); it != m_targets.crend(); ++it) {
        QWidget *w = it->widget;
        if (!w || !w->isVisibleTo(m_window) || !w->isEnabled())
            continue;
        if (boxInWindow(w).contains(inWindow))
            return &*it;
    }
    return nullptr;
}

// Taken as a press would take it, the image left over the source, and carried with the button up.
void DragDrop::take(QWidget *source)
{
    if (isDragging() || !source->isVisibleTo(m_window) || !source->isEnabled() || !m_window->isVisible())
        return;
    for (const Source &s : std::as_const(m_sources))
        if (s.widget == source) {
            start(s, boxInWindow(source).center());
            setCarried(true);
            tellReader(source);
            return;
        }
}

// Dropped as the mouse drops it.
void DragDrop::dropOn(QWidget *target)
{
    if (!m_carried || !target->isVisibleTo(m_window) || !target->isEnabled())
        return;
    for (const Target &t : std::as_const(m_targets))
        if (t.widget == target) {
            deliver(&t);
            return;
        }
}
