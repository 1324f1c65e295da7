#include "controls/focusmark.h"

#include "controls/crisp.h"
#include "controls/zoom.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace {

bool keyboardUsed = false;
int marksAway = 0; // FocusMark::Away objects alive

class Mark : public QWidget
{
public:
    explicit Mark(QWidget *window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // Frames the control: a pixel of the design off it, within the window.
    void frame(QWidget *control)
    {
        QWidget *window = parentWidget();
        const qreal zoom = zoomOf(window);
        const qreal ratio = window->devicePixelRatioF();
        const qreal width = std::max(1.0, std::round(2 * zoom * ratio)) / ratio;
        const int margin = zoomedLength(1, zoom) + int(std::ceil(width - 1e-9));
        const QRect box(control->mapTo(window, QPoint(0, 0)), control->size());
        setGeometry(box.adjusted(-margin, -margin, margin, margin) & window->rect());
        m_color = window->palette().color(QPalette::Window).lightness() < 128 ? Qt::white : Qt::black;
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        fillFrame(p, rect(), wholeDevicePixels(p, 2, zoomOf(this)), m_color);
    }

private:
    QColor m_color;
};

Mark *markOf(const QWidget *window)
{
    if (!window)
        return nullptr;
    for (QObject *child : window->children())
        if (auto *mark = dynamic_cast<Mark *>(child))
            return mark;
    return nullptr;
}

// The control the keyboard is on, as the pupil sees it: a list, not the text field inside it.
QWidget *markedControl()
{
    QWidget *control = keyboardUsed && marksAway == 0 ? QApplication::focusWidget() : nullptr;
    if (!control || control->isWindow() || !control->isVisible())
        return nullptr;
    for (QWidget *outer = control->parentWidget(); outer && !outer->isWindow(); outer = outer->parentWidget())
        if (qobject_cast<QComboBox *>(outer) || qobject_cast<QAbstractSpinBox *>(outer))
            control = outer;
    // In a drop-down the list shows its own choice.
    if (control->window()->windowType() == Qt::Popup)
        return nullptr;
    return control;
}

void placeMarks()
{
    QWidget *control = markedControl();
    QWidget *window = control ? control->window() : nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (Mark *mark = markOf(w); mark && w != window)
            mark->hide();
    if (!control)
        return;
    Mark *mark = markOf(window);
    if (!mark)
        mark = new Mark(window);
    mark->frame(control);
}

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
            || key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

class KeyboardWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        // A shortcut (Alt+L) is heard only as its override.
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            if (!keyboardUsed && !isModifier(static_cast<QKeyEvent *>(event)->key())) {
                keyboardUsed = true;
                placeMarks();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            if (keyboardUsed) {
                keyboardUsed = false;
                placeMarks();
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (keyboardUsed)
                placeMarks();
            break;
        // The control, or a panel or window it lies in, moved, changed size, showed or hid.
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (keyboardUsed && watched->isWidgetType() && !dynamic_cast<Mark *>(watched)) {
                const QWidget *focus = QApplication::focusWidget();
                auto *widget = static_cast<QWidget *>(watched);
                if (focus && (widget == focus || widget->isAncestorOf(focus)))
                    placeMarks();
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

namespace FocusMark {

void watch()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    qApp->installEventFilter(new KeyboardWatcher(qApp));
}

bool keyboardInUse()
{
    return keyboardUsed;
}

QWidget *shownMark(const QWidget *window)
{
    Mark *mark = markOf(window);
    return mark && mark->isVisible() ? mark : nullptr;
}

Away::Away()
{
    ++marksAway;
    placeMarks();
}

Away::~Away()
{
    --marksAway;
    placeMarks();
}

} // namespace FocusMark
