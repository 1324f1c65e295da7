#include "controls/picture.h"

#include "controls/accessibility.h"
#include "controls/crisp.h"
#include "controls/imagejobs.h"
#include "controls/stacking.h"
#include "controls/zoom.h"

#include <QCache>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>

QSize Picture::naturalSize(const QString &source)
{
    // Reading a size parses the whole drawing; the compiled-in pictures never change, and
    // every opening of a window asks for the same ones again.
    static QHash<QString, QSize> sizes;
    if (const auto it = sizes.constFind(source); it != sizes.constEnd())
        return *it;
    QSize size;
    if (source.endsWith(QLatin1String(".svg")))
        size = QSvgRenderer(source).defaultSize();
    else
        size = QImageReader(source).size();
    // Only paths starting with ':' are remembered; a file on disk may change, so its size is read
    // again at each call.
    if (source.startsWith(QLatin1Char(':')))
        sizes.insert(source, size);
    return size;
}

namespace {

QString cacheKey(const QString &source, const QSize &size, qreal ratio)
{
    return source + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height())
            + QLatin1Char('@') + QString::number(ratio);
}

// The size in device pixels of a picture of `size` pixels at `ratio`.
QSize deviceSize(const QSize &size, qreal ratio)
{
    // Rounded up, so that a fraction of a pixel is never cut off: a width of 33 at ratio 1.25 is
    // 41.25 and becomes 42.
    return QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
}

// Works on a QImage and its own renderer, touching no widget or pixmap, because it may run as a
// job outside the GUI thread.
QImage renderSvg(const QString &source, const QSize &size, qreal ratio)
{
    QImage image(deviceSize(size, ratio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(source);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is in device pixels because the image still has ratio 1 here. Setting the ratio
    // before painting would scale the painter too, and the drawing would run past the image's
    // edges.
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(image.size())));
    p.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

qreal screenRatio()
{
    // Before the application object exists there is no screen to ask, and 1.0 is used.
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

} // namespace

QPixmap renderedPicture(const QString &source, const QSize &size)
{
    return renderedPicture(source, size, screenRatio());
}

QPixmap renderedPicture(const QString &source, const QSize &size, qreal ratio)
{
    // Lower ratios are raised to 1, so a reduced view shares the normal rendering.
    ratio = std::max<qreal>(ratio, 1.0);
    const QString key = cacheKey(source, size, ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (source.endsWith(QLatin1String(".svg"))) {
        QImage image = madeImage(key, [=] { return renderSvg(source, size, ratio); });
        if (image.isNull()) // painted unshown: made meanwhile on another core
            return pixmap;
        pixmap = QPixmap::fromImage(std::move(image));
    } else {
        // The aspect ratio is ignored because the result has to fill the requested size exactly,
        // as the stretched SVG does.
        pixmap = QPixmap(source).scaled(deviceSize(size, ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void prerenderPicture(const QString &source, const QSize &size)
{
    // Only drawings: a bitmap is quick to scale, and scaled as a pixmap it stays as it was.
    if (!source.endsWith(QLatin1String(".svg")))
        return;
    const qreal ratio = std::max<qreal>(screenRatio(), 1.0);
    const QString key = cacheKey(source, size, ratio);
    if (!QPixmapCache::find(key, nullptr))
        startImage(
                key, [=] { return renderSvg(source, size, ratio); }, ImageUse::Soon);
}

qreal paintingRatio(const QPainter &painter)
{
    const qreal device = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal scale = std::sqrt(std::abs(painter.worldTransform().determinant()));
    // Scaled down too (a window zoomed below the design's size): an image of the pixels of the
    // design would be shrunk on painting, a bitmap resampled.
    return device * (scale > 0 ? scale : 1.0);
}

QPixmap renderedPicture(const QString &source, const QSize &designSize, const QWidget *widget)
{
    const qreal zoom = zoomOf(widget);
    return renderedPicture(source, zoomed(QRect(QPoint(), designSize), zoom).size(), widget->devicePixelRatioF());
}

Picture::Picture(QWidget *parent, const PictureSpec &row)
    : QWidget(parent),
      Designed(this),
      m_stretch(row.stretch),
      m_border(row.border)
{
    setObjectName(QString::fromUtf8(row.name));
    setFocusPolicy(Qt::NoFocus);
    setToolTip(row.toolTip);
    setDesignBox(px(row.box));
    setSource(row.source);
    stackAsPicture(this);
    setAccessibleText(this, row.accessibleName, row.accessibleDescription);
    if (row.hidden)
        hide();
}

Picture::Picture(QWidget *parent, const char *name, const Twips &box, PictureDrawing drawing, bool hidden)
    : QWidget(parent),
      Designed(this),
      m_drawing(std::move(drawing))
{
    setObjectName(QString::fromUtf8(name));
    setFocusPolicy(Qt::NoFocus);
    setDesignBox(px(box));
    stackAsPicture(this);
    if (hidden)
        hide();
}

void Picture::setSource(const QString &source)
{
    m_source = source;
    if (!m_stretch && !source.isEmpty())
        setDesignSize(naturalSize(source));
    update();
}

void Picture::setDrawing(PictureDrawing drawing)
{
    m_drawing = std::move(drawing);
    update();
}

// Asks the connections at the time of the call, so the answer changes when a listener is connected
// or disconnected later.
bool Picture::reactsToMouse() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked))
            || isSignalConnected(QMetaMethod::fromSignal(&Picture::mousePressed));
}

// A picture that something listens to is a button for the keyboard as well: Tab reaches it.
void Picture::connectNotify(const QMetaMethod &signal)
{
    if ((signal == QMetaMethod::fromSignal(&Picture::clicked)
         || signal == QMetaMethod::fromSignal(&Picture::mousePressed))
        && focusPolicy() == Qt::NoFocus)
        setFocusPolicy(Qt::TabFocus);
    QWidget::connectNotify(signal);
}

void Picture::pressAsClick()
{
    QPointer<Picture> self(this);
    emit mousePressed(Qt::LeftButton, rect().center());
    if (self)
        emit clicked();
}

// As a push button takes them: Return at once, Space once let go; a key held down acts once.
void Picture::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (!reactsToMouse() || !plain || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    if (key == Qt::Key_Space)
        m_spacePressed = true;
    else
        pressAsClick();
}

void Picture::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || !m_spacePressed || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    m_spacePressed = false;
    event->accept();
    if (isEnabled() && isVisible())
        pressAsClick();
}

void Picture::setBorder(bool border)
{
    m_border = border;
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const qreal z = zoom();
    // A pen's line of one pixel lies on whole device pixels only at one of them per pixel.
    if (m_border && z == 1.0 && deviceRatio(p) == 1.0) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else if (m_border) {
        fillFrame(p, rect(), wholeDevicePixels(p, 1, z), Qt::black);
    }
    if (m_drawing) {
        p.setRenderHint(QPainter::Antialiasing);
        if (z != 1.0)
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        // In the design's pixels, the box as the widget is placed.
        m_drawing(p, scaleToDesign(p, this));
        return;
    }
    if (m_source.isEmpty())
        return;
    // Drawn into its own box, so that a rendering of another ratio than the painter's
    // (a printer, an enlarged grab) still fills it.
    p.drawPixmap(QRectF(rect()), renderedPicture(m_source, size(), paintingRatio(p)), QRectF());
}

// Every button is reported, but only the left one prepares a click.
void Picture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    emit mousePressed(event->button(), event->position().toPoint());
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    // A left release whose press did not arrive here is no click.
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    // Cleared before the signal, and nothing is touched after it, since a listener may close the
    // window that holds this picture.
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

PictureDrawing imagePaintedOnce(QImage (*paint)(qreal ratio))
{
    constexpr int ratioSteps = 1024;
    return [paint](QPainter &painter, const QRectF &box) {
        // Cost in kilobytes: the pictures of every window at two zooms; at a third, those least
        // recently drawn go first.
        static QCache<QString, QImage> painted(16 * 1024);
        static const bool counted =
                (countCache("pictures painted once", [] { return qint64(painted.totalCost()) * 1024; }), true);
        Q_UNUSED(counted);
        // Painted at the device's own pixels (a window's zoom is any ratio), the ratio kept to a
        // 1024th, rounded up: an image painted at a rounder ratio is resampled when drawn, and one
        // of the design's pixels stretched.
        const int steps = qCeil(paintingRatio(painter) * ratioSteps - 0.01);
        const QString key = QStringLiteral("paintedOnce@%1@%2").arg(quintptr(paint)).arg(steps);
        if (const QImage *image = painted.object(key)) {
            painter.drawImage(box, *image);
            return;
        }
        QImage image = madeImage(key, [=] { return paint(qreal(steps) / ratioSteps); });
        if (image.isNull())
            return;
        painter.drawImage(box, image);
        const qsizetype kib = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
        painted.insert(key, new QImage(std::move(image)), kib);
    };
}

PictureDrawing drawingKept(const QString &key, PictureDrawing drawing)
{
    return [key, drawing = std::move(drawing)](QPainter &painter, const QRectF &box) {
        // Kept at the device's pixels under a painter that only moves or scales (a picture of a
        // zoomed window draws in the design's pixels through a scaled painter).
        const QPaintEngine *engine = painter.paintEngine();
        const qreal ratio = paintingRatio(painter);
        const QSize pixels = (box.size() * ratio).toSize();
        if (!engine || engine->type() != QPaintEngine::Raster || pixels.isEmpty()
            || painter.worldTransform().type() > QTransform::TxScale) {
            drawing(painter, box);
            return;
        }
        // Cost in kilobytes; the windows' drawings fit many times over.
        static QCache<QString, QImage> kept(8 * 1024);
        static const bool counted = (countCache("drawings kept", [] { return qint64(kept.totalCost()) * 1024; }), true);
        Q_UNUSED(counted);
        const QString fullKey = key + QStringLiteral("@%1x%2").arg(pixels.width()).arg(pixels.height());
        if (const QImage *image = kept.object(fullKey)) {
            painter.drawImage(box.topLeft(), *image);
            return;
        }
        const QPainter::RenderHints hints = painter.renderHints();
        const QSizeF drawn = box.size();
        QImage image = madeImage(fullKey, [=] {
            QImage made(pixels, QImage::Format_ARGB32_Premultiplied);
            made.setDevicePixelRatio(ratio);
            made.fill(Qt::transparent);
            QPainter p(&made);
            p.setRenderHints(hints);
            drawing(p, QRectF(QPointF(0, 0), drawn));
            return made;
        });
        if (image.isNull())
            return;
        auto *painted = new QImage(std::move(image));
        painter.drawImage(box.topLeft(), *painted);
        kept.insert(fullKey, painted, std::max<qsizetype>(1, qsizetype(pixels.width()) * pixels.height() * 4 / 1024));
    };
}
