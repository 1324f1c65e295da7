#include "controls/paintcache.h"

#include "controls/imagejobs.h"

#include <QCache>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// Kept apart from QPixmapCache, so that the pictures' renderings are never pushed out by
// the many small drawings. Cost in kilobytes. The bound is what keeps it in check: a drawing
// is kept for each look a control takes (the texts a pupil types, the colours he gives), so
// that over a long session there would be ever more; up to it, the windows' usual looks
// stay, and the drawing least recently used goes first.
QCache<QString, QPixmap> &drawings()
{
    static QCache<QString, QPixmap> cache(16 * 1024);
    static const bool counted =
            (countCache("drawings of controls", [] { return qint64(cache.totalCost()) * 1024; }), true);
    Q_UNUSED(counted);
    return cache;
}

} // namespace

void drawCached(QPainter &painter, const QWidget *widget, const QString &key,
                const std::function<void(QPainter &)> &paint)
{
    const QSize size = widget->size();
    if (size.isEmpty())
        return;
    // A printer or a scaled rendering takes the drawing itself, sharp at its own resolution.
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster
        || painter.worldTransform().type() > QTransform::TxTranslate) {
        paint(painter);
        return;
    }
    const qreal ratio = widget->devicePixelRatioF();
    const QString fullKey = key + QStringLiteral("@%1x%2@%3").arg(size.width()).arg(size.height()).arg(ratio);
    if (const QPixmap *kept = drawings().object(fullKey)) {
        painter.drawPixmap(0, 0, *kept);
        return;
    }
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setFont(widget->font());
        paint(p);
    }
    painter.drawPixmap(0, 0, pixmap);
    const qsizetype kib = std::max<qsizetype>(1, qsizetype(pixmap.width()) * pixmap.height() * 4 / 1024);
    drawings().insert(fullKey, new QPixmap(pixmap), kib);
}
