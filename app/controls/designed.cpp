#include "controls/designed.h"

#include "controls/designwindow.h"
#include "controls/zoom.h"

#include <QApplication>
#include <QWidget>

namespace {

// Where a control's parent lies in its window's design, the zoom and where the design lies in
// the window. A widget outside the kit in between (a test's bare host) counts as a window of its
// own at its window's zoom.
struct Frame
{
    QPoint parentInDesign;
    qreal zoom = 1;
    QPoint origin;
};

Frame frameOf(const QWidget *control)
{
    Frame frame;
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (const auto *window = qobject_cast<const DesignWindow *>(w)) {
            frame.zoom = window->zoom();
            frame.origin = w == control->parentWidget() ? window->designOrigin() : QPoint();
            return frame;
        }
        const auto *designed = dynamic_cast<const Designed *>(w);
        if (!designed) {
            frame.zoom = zoomOf(w);
            return frame;
        }
        frame.parentInDesign += designed->designBox().topLeft();
    }
    return frame;
}

} // namespace

void Designed::setDesignBox(const QRect &box)
{
    const bool moved = box.topLeft() != m_box.topLeft();
    m_box = box;
    place();
    // The controls inside are placed from the design's corner too, through this one's place
    // in the design: placed again when it moves (a panel centred once its content is built).
    if (moved)
        for (QWidget *inner : m_self->findChildren<QWidget *>())
            if (auto *designed = dynamic_cast<Designed *>(inner))
                designed->place();
}

qreal Designed::zoom() const
{
    return zoomOf(m_self);
}

void Designed::place()
{
    const Frame frame = frameOf(m_self);
    // Every edge from the design's own corner, so that controls that meet in the design meet at
    // every zoom, in a panel or not.
    const QRect inWindow = zoomed(m_box.translated(frame.parentInDesign), frame.zoom);
    const QPoint parentCorner(zoomed(frame.parentInDesign.x(), frame.zoom),
                              zoomed(frame.parentInDesign.y(), frame.zoom));
    m_self->setGeometry(inWindow.translated(frame.origin - parentCorner));
    // What a control works out from its place in the design at the zoom (a line's ends) is
    // worked out again when it moves there, as when the zoom changes.
    const QPoint corner = m_box.topLeft() + frame.parentInDesign;
    const bool movedAtZoom = frame.zoom != 1.0 && corner != m_cornerPlaced;
    m_cornerPlaced = corner;
    if (frame.zoom != m_zoomPlaced || (movedAtZoom && m_zoomPlaced != 0)) {
        const bool first = m_zoomPlaced == 0;
        m_zoomPlaced = frame.zoom;
        if (!first || frame.zoom != 1.0)
            zoomChanged();
    }
}

QRect designBoxInWindow(const QWidget *control)
{
    const auto *designed = dynamic_cast<const Designed *>(control);
    if (!designed)
        return {};
    return designed->designBox().translated(frameOf(control).parentInDesign);
}

void DesignFont::setDesignFont(QWidget *widget, const QFont &font)
{
    m_font = font;
    applyDesignFont(widget);
}

void DesignFont::applyDesignFont(QWidget *widget) const
{
    widget->setFont(zoomedFont(m_font, zoomOf(widget), widget));
}
