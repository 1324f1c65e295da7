// Every window on screens of other densities than the design's 1024 × 768 at one device pixel
// per pixel: zoomed below it (800 × 600) and above it (1280 × 800, 1920 × 1080, 3840 × 2160);
// on twice its pixels each way through QT_SCALE_FACTOR=2 (zoom 1, two device pixels per pixel);
// and on a platform that gives two device pixels per pixel itself (a 3840 × 2160 screen that
// Qt reports as 1920 × 1080: zoom 1.40625 in Qt's pixels, 2.8125 in the device's).
//
// - Nothing is a bitmap blown up: every picture, code drawing, label, shape and line differs
//   from its drawing at zoom 1 stretched over its device pixels, smoothly or not.
// - Borders and lines are whole device pixels: every bordered picture and label, every
//   rectangle and rounded box, every straight line is round(zoom × width) device pixels of its
//   full colour across, on every side, wherever it falls.
// - Dashes and dots are not blurred: each has a core of its full colour.
// - A window over its screen shows its background at the screen's edges, nothing astray.
// - The frames Qt draws (fields, lists, check boxes) are as wide as the zoom makes a pixel.
// - What a drag carries is drawn with the device's pixels too.
//
// The zoom-1 drawing of a control is that of the same window opened on the design's own screen,
// which lies beside the others in one program. QT_SCALE_FACTOR scales every screen of a
// program, so that density runs in a program of its own: there the zoom is 1 already, and a
// control drawn on one device pixel per pixel is its zoom-1 drawing.
#include "testsupport.h"

#include "controls/designwindow.h"
#include "controls/dragdrop.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/windows.h"
#include "controls/zoom.h"
#include "framework/exercisewindow.h"
#include "shell/windowcatalog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QStyleOptionButton>
#include <QWindow>
#include <cmath>
#include <numeric>

namespace {

// A screen the windows are shown on: its name in the configuration, the zoom a window takes
// there (in Qt's pixels) and the device pixels per pixel of Qt's.
struct Density
{
    const char *screen;
    qreal zoom;
    qreal ratio;
    qreal deviceZoom() const { return zoom * ratio; }
};

// clang-format off
const Density beside[] = {
        {"800x600",            0.78125,     1},
        {"1280x800",           800 / 768.0, 1},
        {"1920x1080",          1.40625,     1},
        {"3840x2160",          2.8125,      1},
        {"3840x2160 at dpr 2", 1.40625,     2},
};
// clang-format on
const char *const designScreenName = "1024x768";
const Density scaledTwice = {"1024x768 at QT_SCALE_FACTOR=2", 1, 2};

// Set in the program of its own that runs the screen scaled twice.
constexpr const char *scaledTwiceVariable = "HELIXOR_HIGHDENSITY_SCALED";

bool inScaledProgram()
{
    return qEnvironmentVariableIsSet(scaledTwiceVariable);
}

const QList<Density> &densities()
{
    static const QList<Density> all =
            inScaledProgram() ? QList<Density> {scaledTwice} : QList<Density>(std::begin(beside), std::end(beside));
    return all;
}

QScreen *screenOf(const Density &density)
{
    return inScaledProgram() ? QGuiApplication::primaryScreen() : TestSupport::screenNamed(density.screen);
}

// The design's own screen, where a window is drawn at zoom 1 at one device pixel per pixel;
// none where every screen is scaled twice.
QScreen *screenAtZoomOne()
{
    return inScaledProgram() ? nullptr : TestSupport::screenNamed(designScreenName);
}

// A width of the design (a line, a border) in device pixels at a density.
int devicePixels(qreal designWidth, const Density &density)
{
    return std::max(1, int(std::lround(designWidth * density.deviceZoom())));
}

// A row for each density of the program.
void densityRows()
{
    QTest::addColumn<int>("density");
    const QList<Density> all = densities();
    for (int d = 0; d < all.size(); ++d)
        QTest::addRow("%s", all[d].screen) << d;
}

// Rows of (density, window) for every window of the catalog that `keep` keeps.
void windowRows(bool (*keep)(const QString &name) = nullptr)
{
    QTest::addColumn<int>("density");
    QTest::addColumn<QString>("name");
    const QList<Density> all = densities();
    for (int d = 0; d < all.size(); ++d)
        for (const QString &name : WindowCatalog::names())
            if (!keep || keep(name))
                QTest::addRow("%s on %s", qPrintable(name), all[d].screen) << d << name;
}

bool isExercise(const QString &name)
{
    return name.startsWith(QLatin1String("Exercice"));
}

// Whether the pupil drags something in the window.
bool hasDrags(const QString &name)
{
    static QHash<QString, bool> known;
    if (!known.contains(name)) {
        const std::unique_ptr<QWidget> window(WindowCatalog::create(name));
        known.insert(name, window && !window->findChildren<DragDrop *>().isEmpty());
    }
    return known.value(name);
}

// Every widget of a window by its path of names from the window; the second and later widgets
// of a path are told apart by their rank ("#2").
QHash<QString, QWidget *> widgetsByPath(QWidget *window)
{
    QHash<QString, QWidget *> found;
    QHash<QString, int> seen;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        QStringList names;
        for (const QWidget *p = w; p && p != window; p = p->parentWidget())
            names.prepend(p->objectName());
        QString path = names.join(QLatin1Char('/'));
        if (const int rank = ++seen[path]; rank > 1)
            path += QStringLiteral("#%1").arg(rank);
        found.insert(path, w);
    }
    return found;
}

// The widget drawn alone at `ratio` device pixels per pixel, on transparency.
QImage drawnAlone(QWidget *widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The window as the screen shows it, in device pixels.
QImage shown(QWidget *window)
{
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// A widget's box in device pixels of its window.
QRect deviceBox(const QWidget *widget, const QWidget *window, qreal ratio)
{
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return QRectF(QPointF(at) * ratio, QSizeF(widget->size()) * ratio).toRect();
}

// Whether a drawing has edges, curves or letters that fall between pixels: shades of
// antialiasing beside its few colours. A drawing of a few colours with edges on whole
// pixels only (a plain rectangle) is alike at any zoom.
bool detailAtZoomOne(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() <= 4; ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size() > 4;
}

// The pixels of shades beside a drawing's four main colours. At a fractional zoom a drawing
// with only a few (a full stop, a rounded corner on whole pixels) may be drawn alike both ways.
int shadePixels(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QList<int> sorted = counts.values();
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    return std::accumulate(sorted.begin() + std::min<qsizetype>(4, sorted.size()), sorted.end(), 0);
}

// Blocks of 2 × 2 device pixels, one per pixel, whose pixels are not all of one colour.
int mixedBlocks(const QImage &image)
{
    int count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            count += p != image.pixel(x + 1, y) || p != image.pixel(x, y + 1) || p != image.pixel(x + 1, y + 1);
        }
    return count;
}

// The ways a bitmap is stretched: by a painter drawing it onto a larger or smaller box, or
// scaled beforehand; smoothly or not.
enum class Stretch { Painted, PaintedSmoothly, Scaled, ScaledSmoothly };

// The zoom-1 drawing stretched over so many device pixels.
QImage stretched(const QImage &atZoomOne, const QSize &devicePixels, Stretch how)
{
    QImage source = atZoomOne;
    source.setDevicePixelRatio(1);
    if (how == Stretch::Scaled || how == Stretch::ScaledSmoothly)
        return source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(devicePixels, Qt::IgnoreAspectRatio,
                        how == Stretch::ScaledSmoothly ? Qt::SmoothTransformation : Qt::FastTransformation)
                .convertToFormat(QImage::Format_ARGB32);
    QImage image(devicePixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, how == Stretch::PaintedSmoothly);
    p.drawImage(QRect(QPoint(0, 0), devicePixels), source);
    return image;
}

// How many pixels of the two images differ by more than the rounding of a blend.
int differingPixels(const QImage &a, const QImage &b)
{
    constexpr int rounding = 2;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += qAbs(qRed(p) - qRed(q)) > rounding || qAbs(qGreen(p) - qGreen(q)) > rounding
                    || qAbs(qBlue(p) - qBlue(q)) > rounding || qAbs(qAlpha(p) - qAlpha(q)) > rounding;
        }
    return count;
}

// Whether the drawing at the device's pixels is no more than its zoom-1 drawing stretched.
bool blownUp(const QImage &sharp, const QImage &atZoomOne)
{
    if (sharp.size() == atZoomOne.size() * 2)
        return mixedBlocks(sharp) == 0;
    // A bitmap stretched is one of the stretches, the painter's own, up to a few pixels. A drawing
    // with the device's pixels redraws every edge that falls between pixels, every letter, line
    // and curve: it differs along them, if only by a few shades where the zoom is near 1.
    constexpr int tolerance = 4;
    for (const Stretch how : {Stretch::Painted, Stretch::PaintedSmoothly, Stretch::Scaled, Stretch::ScaledSmoothly})
        if (differingPixels(sharp, stretched(atZoomOne, sharp.size(), how)) <= tolerance)
            return true;
    return false;
}

// Whether a drawing at zoom 1 has enough detail that its stretch and a drawing with the device's
// pixels can be told apart.
bool tellable(const QImage &atZoomOne, bool twice)
{
    return detailAtZoomOne(atZoomOne) && (twice || shadePixels(atZoomOne) >= 16);
}

// The largest difference of a channel between two colours.
int distance(QRgb a, QRgb b)
{
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

// An image drawn on transparency, laid on a background.
QImage onBackground(const QImage &image, const QColor &background)
{
    QImage laid(image.size(), QImage::Format_ARGB32);
    laid.fill(background);
    QPainter p(&laid);
    QImage source = image;
    source.setDevicePixelRatio(1);
    p.drawImage(0, 0, source);
    return laid;
}

// What is found across one side of a box at its middle.
struct Across
{
    int full = 0;     // pixels of the colour at full strength, from a few outside to a few past
    int fromEdge = 0; // of them, those in a run from the box's edge inwards
    QRgb darkest = 0; // the pixel nearest the colour
};

Across across(const QImage &image, QPoint edge, QPoint inward, int expected, QRgb colour)
{
    Across found;
    int nearest = 1000;
    bool run = true;
    for (int i = -3; i < expected + 3; ++i) {
        const QPoint at = edge + inward * i;
        if (!image.rect().contains(at))
            continue;
        const QRgb pixel = image.pixel(at);
        const bool full = (pixel | 0xff000000) == (colour | 0xff000000) && qAlpha(pixel) == 255;
        found.full += full;
        if (i >= 0) {
            run = run && full;
            found.fromEdge += run;
        }
        // As it shows on white.
        const auto over = [&](int channel) { return channel + (255 - qAlpha(pixel)); };
        const QRgb shown = qRgb(over(qRed(pixel)), over(qGreen(pixel)), over(qBlue(pixel)));
        if (distance(shown, colour) < nearest) {
            nearest = distance(shown, colour);
            found.darkest = shown;
        }
    }
    return found;
}

// A box drawn with a border of `expected` device pixels of `colour` on every side: its faults,
// side by side ("left 1, right 3"), or nothing. Sides that `clip` cuts off are left out.
QString borderFaults(const QImage &image, const QRect &box, const QRect &clip, int expected, QRgb colour)
{
    struct Side
    {
        const char *name;
        QPoint edge, inward;
    };
    const QPoint middle = box.center();
    const Side sides[] = {
            {"left", {box.left(), middle.y()}, {1, 0}},
            {"right", {box.right(), middle.y()}, {-1, 0}},
            {"top", {middle.x(), box.top()}, {0, 1}},
            {"bottom", {middle.x(), box.bottom()}, {0, -1}},
    };
    QStringList faults;
    for (const Side &side : sides) {
        if (!clip.contains(side.edge) || !clip.contains(side.edge + side.inward * (expected - 1)))
            continue;
        const Across a = across(image, side.edge, side.inward, expected, colour);
        if (a.full != expected || a.fromEdge != expected)
            faults << QStringLiteral("%1 %2%3 (nearest %4)")
                              .arg(QLatin1String(side.name))
                              .arg(a.full)
                              .arg(a.fromEdge == a.full ? QString()
                                                        : QStringLiteral(", %1 from its edge").arg(a.fromEdge))
                              .arg(QColor(a.darkest).name());
    }
    if (faults.isEmpty())
        return {};
    return QStringLiteral("%1, not %2 device pixels of %3")
            .arg(faults.join(QStringLiteral(", ")))
            .arg(expected)
            .arg(QColor(colour).name());
}

// The box a shape draws its outline in: its own, or the largest square centred in it.
QRectF outlineBox(const Shape *shape)
{
    const QRectF box(shape->rect());
    const ShapeKind kind = shape->kind();
    if (kind != ShapeKind::Square && kind != ShapeKind::RoundedSquare && kind != ShapeKind::Circle)
        return box;
    const qreal side = std::min(box.width(), box.height());
    return QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
}

// A box of a widget's pixels in device pixels, each edge on the nearest edge between them.
QRect onDevicePixels(const QRectF &box, qreal ratio)
{
    const QRectF d(box.topLeft() * ratio, box.size() * ratio);
    return QRect(QPoint(int(std::lround(d.left())), int(std::lround(d.top()))),
                 QPoint(int(std::lround(d.right())) - 1, int(std::lround(d.bottom())) - 1));
}

// The runs of one colour met walking from a point, by steps, up to `count` runs.
QList<int> runsFrom(const QImage &image, QPoint from, QPoint step, int count)
{
    QList<int> runs;
    QRgb colour = 0;
    for (QPoint at = from; image.rect().contains(at) && runs.size() <= count; at += step) {
        const QRgb pixel = image.pixel(at);
        if (runs.isEmpty() || pixel != colour) {
            runs.append(0);
            colour = pixel;
        }
        ++runs.last();
    }
    if (runs.size() > count)
        runs.removeLast();
    return runs;
}

} // namespace

class HighDensityTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void screensGiveTheirZoom_data();
    void screensGiveTheirZoom();
    void nothingIsAStretchedBitmap_data();
    void nothingIsAStretchedBitmap();
    void bordersAndLinesAreWholeDevicePixels_data();
    void bordersAndLinesAreWholeDevicePixels();
    void emptiedPlacesHaveTheirWholeBorder_data();
    void emptiedPlacesHaveTheirWholeBorder();
    void dashesAndDotsHaveAFullCore_data();
    void dashesAndDotsHaveAFullCore();
    void screenEdgesShowTheBackground_data();
    void screenEdgesShowTheBackground();
    void framesQtDrawsAreZoomed_data();
    void framesQtDrawsAreZoomed();
    void dragImagesUseTheDevicePixels_data();
    void dragImagesUseTheDevicePixels();
    void lineIsWholeSolidDevicePixelsWhereverItFalls_data();
    void lineIsWholeSolidDevicePixelsWhereverItFalls();
    void borderAlikeOnEverySideWhereverItFalls_data();
    void borderAlikeOnEverySideWhereverItFalls();
    void resourcePictureHasTheDevicePixels_data();
    void resourcePictureHasTheDevicePixels();
};

void HighDensityTest::init()
{
    TestSupport::resetRun();
}

void HighDensityTest::screensGiveTheirZoom_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<QString>("name");
    const QList<Density> all = densities();
    for (int d = 0; d < all.size(); ++d)
        for (const char *name : {"frmAccueil", "Exercice18", "frmId"})
            QTest::addRow("%s on %s", name, all[d].screen) << d << QString::fromLatin1(name);
}

// Each window takes the zoom of the screen it is shown on; one over its screen covers it.
void HighDensityTest::screensGiveTheirZoom()
{
    QFETCH(int, density);
    QFETCH(QString, name);
    const Density &d = densities()[density];
    QScreen *screen = screenOf(d);
    QVERIFY(screen);
    QCOMPARE(screen->devicePixelRatio(), d.ratio);
    const auto window = TestSupport::openOn(name, screen);
    auto *design = qobject_cast<DesignWindow *>(window.get());
    QVERIFY(design);
    QCOMPARE(design->screen(), screen);
    QCOMPARE(design->devicePixelRatioF(), d.ratio);
    if (window->isFullScreen()) {
        QCOMPARE(design->zoom(), d.zoom);
        QCOMPARE(window->geometry(), screen->geometry());
        QCOMPARE(shown(window.get()).size(), screen->geometry().size() * d.ratio);
    } else {
        QVERIFY(design->zoom() <= d.zoom);
        QVERIFY(screen->availableGeometry().contains(window->frameGeometry()));
    }
}

void HighDensityTest::nothingIsAStretchedBitmap_data()
{
    windowRows();
}

// Shown or hidden for later (a tick, a correction), every drawing of the window.
void HighDensityTest::nothingIsAStretchedBitmap()
{
    QFETCH(int, density);
    QFETCH(QString, name);
    const Density &d = densities()[density];
    const auto window = TestSupport::openOn(name, screenOf(d));
    QVERIFY(window);
    QCOMPARE(window->devicePixelRatioF(), d.ratio);
    const auto atDesign = screenAtZoomOne() ? TestSupport::openOn(name, screenAtZoomOne()) : nullptr;
    const QHash<QString, QWidget *> zoomOne = widgetsByPath(atDesign ? atDesign.get() : window.get());

    QStringList stretchedOnes;
    int checked = 0;
    const QHash<QString, QWidget *> controls = widgetsByPath(window.get());
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        QWidget *c = it.value();
        if (!qobject_cast<Picture *>(c) && !qobject_cast<Label *>(c) && !qobject_cast<Shape *>(c)
            && !qobject_cast<Line *>(c))
            continue;
        QWidget *ref = zoomOne.value(it.key());
        if (c->size().isEmpty() || !ref || ref->size().isEmpty())
            continue;
        const QImage sharp = drawnAlone(c, c->devicePixelRatioF());
        if (sharp.size() != c->size() * d.ratio || c->devicePixelRatioF() != d.ratio) {
            stretchedOnes << QStringLiteral("%1 (drawn at %2×%3)").arg(it.key()).arg(sharp.width()).arg(sharp.height());
            continue;
        }
        const QImage atZoomOne = drawnAlone(ref, 1);
        // A small control may keep its pixels at the zoom: drawn the same, nothing stretched.
        if (sharp.size() == atZoomOne.size() || !tellable(atZoomOne, sharp.size() == atZoomOne.size() * 2))
            continue;
        ++checked;
        if (blownUp(sharp, atZoomOne))
            stretchedOnes << it.key();
    }
    QVERIFY2(stretchedOnes.isEmpty(),
             qPrintable(QStringLiteral("drawn as their zoom-1 drawing stretched: ")
                        + stretchedOnes.join(QStringLiteral(", "))));
    QVERIFY2(checked > 0, "no drawing with detail in the window");
}

void HighDensityTest::bordersAndLinesAreWholeDevicePixels_data()
{
    windowRows();
}

// Every bordered picture and label, every rectangle and rounded box with a border, every
// straight line, drawn alone: as many device pixels of its full colour across as its width at
// the zoom rounds to, on every side, from the box's edge.
void HighDensityTest::bordersAndLinesAreWholeDevicePixels()
{
    QFETCH(int, density);
    QFETCH(QString, name);
    const Density &d = densities()[density];
    const auto window = TestSupport::openOn(name, screenOf(d));
    QVERIFY(window);
    QStringList faults;
    int checked = 0;
    const QHash<QString, QWidget *> controls = widgetsByPath(window.get());
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        QWidget *c = it.value();
        QRectF outline = QRectF(c->rect());
        int width = 0;
        QRgb colour = qRgb(0, 0, 0);
        if (const auto *picture = qobject_cast<Picture *>(c); picture && picture->hasBorder()) {
            width = 1;
        } else if (const auto *label = qobject_cast<Label *>(c); label && label->frameShape() == QFrame::Box) {
            width = 1;
        } else if (const auto *shape = qobject_cast<Shape *>(c); shape && shape->borderWidth() > 0 && !shape->isDashed()
                   && shape->kind() != ShapeKind::Oval && shape->kind() != ShapeKind::Circle) {
            width = shape->borderWidth();
            colour = shape->borderColor().rgb();
            outline = outlineBox(shape);
        } else if (const auto *line = qobject_cast<Line *>(c); line && !line->isDashed()) {
            const QLine ends = line->ends();
            if (ends.dx() != 0 && ends.dy() != 0)
                continue;
            // Across the middle of the line, the whole of its box.
            const bool horizontal = ends.dy() == 0;
            const QImage alone = drawnAlone(c, d.ratio);
            const QPoint middle = QPointF(QPointF(ends.center()) * d.ratio).toPoint();
            const int expected = devicePixels(line->width(), d);
            int full = 0;
            for (int i = 0; i < (horizontal ? alone.height() : alone.width()); ++i) {
                const QRgb pixel = horizontal ? alone.pixel(middle.x(), i) : alone.pixel(i, middle.y());
                full += qAlpha(pixel) == 255 && (pixel | 0xff000000) == line->color().rgb();
            }
            ++checked;
            if (full != expected)
                faults << QStringLiteral("%1: %2, not %3 device pixels of %4 across")
                                  .arg(it.key())
                                  .arg(full)
                                  .arg(expected)
                                  .arg(line->color().name());
            continue;
        }
        if (width == 0 || c->size().isEmpty())
            continue;
        const QImage alone = drawnAlone(c, d.ratio);
        const QString fault =
                borderFaults(alone, onDevicePixels(outline, d.ratio), alone.rect(), devicePixels(width, d), colour);
        ++checked;
        if (!fault.isEmpty())
            faults << it.key() + QStringLiteral(": ") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
    if (isExercise(name))
        QVERIFY2(checked > 0, "no border in an exercise");
}

void HighDensityTest::emptiedPlacesHaveTheirWholeBorder_data()
{
    densityRows();
}

// Exercise 18's places, filled by drops and emptied by Effacer, are bordered boxes again as
// they opened: their border whole on every side.
void HighDensityTest::emptiedPlacesHaveTheirWholeBorder()
{
    QFETCH(int, density);
    const Density &d = densities()[density];
    const auto window = TestSupport::openOn(QStringLiteral("Exercice18"), screenOf(d));
    QVERIFY(window);
    for (int k = 1; k <= 4; ++k)
        TestSupport::drag(TestSupport::control(window.get(), QStringLiteral("Image1(%1)").arg(k)),
                          TestSupport::control(window.get(), QStringLiteral("img(%1)").arg(k)));
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!TestSupport::control<Picture>(window.get(), QStringLiteral("img(%1)").arg(k))->hasBorder());
    TestSupport::click(TestSupport::control(window.get(), QStringLiteral("cmdEffacer")));
    QStringList faults;
    for (int k = 1; k <= 4; ++k) {
        auto *place = TestSupport::control<Picture>(window.get(), QStringLiteral("img(%1)").arg(k));
        QVERIFY(place->hasBorder());
        const QImage alone = drawnAlone(place, d.ratio);
        const QString fault = borderFaults(alone, alone.rect(), alone.rect(), devicePixels(1, d), qRgb(0, 0, 0));
        if (!fault.isEmpty())
            faults << place->objectName() + QStringLiteral(": ") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
}

void HighDensityTest::dashesAndDotsHaveAFullCore_data()
{
    windowRows([](const QString &name) {
        return name == QLatin1String("Exercice8") || name == QLatin1String("Exercice18");
    });
}

// Each dash of a dashed circle or oval, each dot of a dotted arrow, has pixels of its full
// colour along it: not a grey band spread over the pixels either side.
void HighDensityTest::dashesAndDotsHaveAFullCore()
{
    QFETCH(int, density);
    QFETCH(QString, name);
    const Density &d = densities()[density];
    const auto window = TestSupport::openOn(name, screenOf(d));
    QVERIFY(window);
    // Within a tenth of the full colour.
    constexpr int core = 26;
    QStringList faults;
    int dashed = 0;
    for (Shape *shape : window->findChildren<Shape *>()) {
        if (!shape->isDashed() || (shape->kind() != ShapeKind::Oval && shape->kind() != ShapeKind::Circle))
            continue;
        ++dashed;
        const QColor background = shape->fillColor().isValid() ? shape->fillColor() : QColor(Qt::white);
        const QImage image = onBackground(drawnAlone(shape, d.ratio), background);
        const QRgb colour = shape->borderColor().rgb();
        const int width = devicePixels(shape->borderWidth(), d);
        // Along the middle of the stroke, every half device pixel: across it there, the pixel
        // nearest the colour within half the stroke and a pixel.
        const QRectF box = QRectF(onDevicePixels(outlineBox(shape), d.ratio)).adjusted(0, 0, 1, 1);
        const QRectF middle = box.adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
        const qreal a = middle.width() / 2, b = middle.height() / 2;
        const int samples = int(4 * M_PI * std::max(a, b));
        const int inked = distance(background.rgb(), colour) * 3 / 4; // a quarter of the way to it
        QList<int> nearest;
        for (int s = 0; s < samples; ++s) {
            const qreal t = 2 * M_PI * s / samples;
            const QPointF at = middle.center() + QPointF(a * std::cos(t), b * std::sin(t));
            const QPointF normal =
                    QPointF(b * std::cos(t), a * std::sin(t)) / std::hypot(b * std::cos(t), a * std::sin(t));
            int best = 255;
            for (qreal r = -(width / 2.0 + 1); r <= width / 2.0 + 1; r += 0.25) {
                const QPoint pixel = (at + normal * r - QPointF(0.5, 0.5)).toPoint();
                if (image.rect().contains(pixel))
                    best = std::min(best, distance(image.pixel(pixel), colour));
            }
            nearest.append(best);
        }
        // The dashes: runs of inked samples, from a gap on.
        const auto gap = std::find_if(nearest.cbegin(), nearest.cend(), [&](int n) { return n >= inked; });
        if (gap == nearest.cend()) {
            faults << QStringLiteral("%1: no gap between dashes").arg(shape->objectName());
            continue;
        }
        const int start = int(gap - nearest.cbegin());
        int dashes = 0, pale = 0, darkest = 255, palest = 0;
        for (int i = 0; i <= samples; ++i) {
            const int n = nearest[(start + i) % samples];
            if (n < inked && i < samples) {
                darkest = std::min(darkest, n);
                continue;
            }
            if (darkest < inked) {
                ++dashes;
                if (darkest > core) {
                    ++pale;
                    palest = std::max(palest, darkest);
                }
            }
            darkest = 255;
        }
        if (pale > 0 || dashes < 8)
            faults << QStringLiteral("%1: %2 of %3 dashes without a pixel of %4 (the palest %5 away)")
                              .arg(shape->objectName())
                              .arg(pale)
                              .arg(dashes)
                              .arg(QColor(colour).name())
                              .arg(palest);
    }
    // The dotted arrow: every dot and its tip, each a patch of ink, with a core of black.
    if (auto *arrow = window->findChild<Picture *>(QStringLiteral("Image2"))) {
        const QImage image = onBackground(drawnAlone(arrow, d.ratio), Qt::white);
        const QRgb black = qRgb(0, 0, 0);
        QList<bool> seen(image.width() * image.height(), false);
        int dots = 0, pale = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (seen[y * image.width() + x] || distance(image.pixel(x, y), black) >= 191)
                    continue;
                int best = 255;
                QList<QPoint> todo {{x, y}};
                seen[y * image.width() + x] = true;
                while (!todo.isEmpty()) {
                    const QPoint p = todo.takeLast();
                    best = std::min(best, distance(image.pixel(p), black));
                    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint n = p + step;
                        if (image.rect().contains(n) && !seen[n.y() * image.width() + n.x()]
                            && distance(image.pixel(n), black) < 191) {
                            seen[n.y() * image.width() + n.x()] = true;
                            todo.append(n);
                        }
                    }
                }
                ++dots;
                pale += best > core;
            }
        if (pale > 0 || dots < 8)
            faults << QStringLiteral("Image2: %1 of %2 dots without a pixel of black").arg(pale).arg(dots);
    }
    QVERIFY2(dashed > 0, "no dashed shape");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
}

void HighDensityTest::screenEdgesShowTheBackground_data()
{
    windowRows([](const QString &name) { return isExercise(name) || name == QLatin1String("frmAccueil"); });
}

// A window over its screen: its first and last rows and columns are its background where they
// lie outside the design, and inside it wherever the design's own edge is at zoom 1.
void HighDensityTest::screenEdgesShowTheBackground()
{
    QFETCH(int, density);
    QFETCH(QString, name);
    const Density &d = densities()[density];
    QScreen *screen = screenOf(d);
    const auto window = TestSupport::openOn(name, screen);
    auto *design = qobject_cast<DesignWindow *>(window.get());
    QVERIFY(design && window->isFullScreen());
    QCOMPARE(window->geometry(), screen->geometry());
    // What the window has painted, as its screen shows it: the offscreen platform hands out a
    // window's backing store in Qt's pixels, whole only at one device pixel per pixel.
    QImage painted = d.ratio == 1 ? screen->grabWindow(window->winId()).toImage() : shown(window.get());
    painted = painted.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.size(), screen->geometry().size() * d.ratio);
    const QRgb background = window->palette().color(window->backgroundRole()).rgb();
    const QRect designArea = QRectF(QPointF(design->designOrigin()) * d.ratio,
                                    QSizeF(zoomed(QRect(QPoint(), design->designSize()), d.zoom).size()) * d.ratio)
                                     .toRect();
    // The design's edges at zoom 1: which are its background throughout.
    QImage atZoomOne;
    if (screenAtZoomOne()) {
        const auto reference = TestSupport::openOn(name, screenAtZoomOne());
        atZoomOne = shown(reference.get());
    } else {
        atZoomOne = drawnAlone(window.get(), 1);
    }
    const auto plain = [&](const QImage &image, QPoint from, QPoint step, int length) {
        for (int i = 0; i < length; ++i)
            if ((image.pixel(from + step * i) | 0xff000000) != (background | 0xff000000))
                return false;
        return true;
    };
    struct Edge
    {
        const char *name;
        QPoint from, step, designFrom;
        int length, designLength;
    };
    const QSize s = painted.size(), z = atZoomOne.size();
    const Edge edges[] = {
            {"first column", {0, 0}, {0, 1}, {0, 0}, s.height(), z.height()},
            {"last column", {s.width() - 1, 0}, {0, 1}, {z.width() - 1, 0}, s.height(), z.height()},
            {"first row", {0, 0}, {1, 0}, {0, 0}, s.width(), z.width()},
            {"last row", {0, s.height() - 1}, {1, 0}, {0, z.height() - 1}, s.width(), z.width()},
    };
    QStringList faults;
    for (const Edge &edge : edges) {
        const bool plainAtZoomOne = plain(atZoomOne, edge.designFrom, edge.step, edge.designLength);
        QStringList astray;
        for (int i = 0; i < edge.length; ++i) {
            const QPoint at = edge.from + edge.step * i;
            if ((painted.pixel(at) | 0xff000000) == (background | 0xff000000))
                continue;
            if (designArea.contains(at) && !plainAtZoomOne)
                continue;
            astray << QStringLiteral("(%1, %2) %3").arg(at.x()).arg(at.y()).arg(QColor(painted.pixel(at)).name());
            if (astray.size() == 3)
                break;
        }
        if (!astray.isEmpty())
            faults << QStringLiteral("%1: %2").arg(QLatin1String(edge.name), astray.join(QStringLiteral(", ")));
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("not the background %1 at the screen's edge: ").arg(QColor(background).name())
                        + faults.join(QStringLiteral("; "))));
}

void HighDensityTest::framesQtDrawsAreZoomed_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<QString>("name");
    const QList<Density> all = densities();
    for (int d = 0; d < all.size(); ++d) {
        if (all[d].deviceZoom() < 2)
            continue;
        for (const QString &name : WindowCatalog::names())
            QTest::addRow("%s on %s", qPrintable(name), all[d].screen) << d << name;
    }
}

// The sunken frames of fields, lists and check boxes: both their lines, outer and inner, as
// many device pixels wide as a pixel of the design at the zoom, on the left and at the top.
void HighDensityTest::framesQtDrawsAreZoomed()
{
    QFETCH(int, density);
    QFETCH(QString, name);
    const Density &d = densities()[density];
    const auto window = TestSupport::openOn(name, screenOf(d));
    QVERIFY(window);
    // The frames as they are, not under a focus rectangle.
    if (QWidget *focused = window->focusWidget())
        focused->clearFocus();
    const QImage whole = shown(window.get());
    const int expected = devicePixels(1, d);
    QStringList faults;
    int checked = 0;
    const QHash<QString, QWidget *> controls = widgetsByPath(window.get());
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        QWidget *c = it.value();
        if (!c->isVisible())
            continue;
        QRect frame;
        if (auto *field = qobject_cast<QLineEdit *>(c);
            field && field->hasFrame() && !qobject_cast<QComboBox *>(field->parentWidget())) {
            frame = deviceBox(c, window.get(), d.ratio);
        } else if (qobject_cast<QComboBox *>(c)) {
            frame = deviceBox(c, window.get(), d.ratio);
        } else if (auto *box = qobject_cast<QCheckBox *>(c)) {
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            frame = QRectF(QPointF(box->mapTo(window.get(), indicator.topLeft())) * d.ratio,
                           QSizeF(indicator.size()) * d.ratio)
                            .toRect();
        } else {
            continue;
        }
        ++checked;
        const QPoint middle = frame.center();
        const QList<int> left = runsFrom(whole, {frame.left(), middle.y()}, {1, 0}, 2);
        const QList<int> top = runsFrom(whole, {middle.x(), frame.top()}, {0, 1}, 2);
        const QList<int> wanted {expected, expected};
        if (left != wanted || top != wanted)
            faults << QStringLiteral("%1: lines of %2 device pixels on the left, %3 at the top, not %4")
                              .arg(it.key(),
                                   QString::number(left.value(0)) + QLatin1Char('+') + QString::number(left.value(1)),
                                   QString::number(top.value(0)) + QLatin1Char('+') + QString::number(top.value(1)))
                              .arg(expected);
    }
    if (checked == 0)
        QSKIP("no field, list or check box in the window");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
}

void HighDensityTest::dragImagesUseTheDevicePixels_data()
{
    windowRows(hasDrags);
}

// What a drag carries: the outline of a source's box, a dark frame two pixels of the design wide
// on every side; or an icon, not its zoom-1 drawing stretched.
void HighDensityTest::dragImagesUseTheDevicePixels()
{
    QFETCH(int, density);
    QFETCH(QString, name);
    const Density &d = densities()[density];
    const auto window = TestSupport::openOn(name, screenOf(d));
    QVERIFY(window);
    const auto drags = window->findChildren<DragDrop *>();
    const auto atDesign = screenAtZoomOne() ? TestSupport::openOn(name, screenAtZoomOne()) : nullptr;
    const QHash<QString, QWidget *> zoomOne = widgetsByPath(atDesign ? atDesign.get() : window.get());
    const QHash<QString, QWidget *> controls = widgetsByPath(window.get());
    // The image a drag from the source carries, the drag left under way.
    const auto carried = [](QWidget *source) -> QWidget * {
        auto *drag = source->window()->findChild<DragDrop *>();
        const QPoint from = source->rect().center();
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(source, from + QPoint(5, 5));
        QTest::mouseMove(source, from + QPoint(10, 10));
        return drag ? drag->dragImage() : nullptr;
    };
    const auto letGo = [](QWidget *source) {
        QTest::keyClick(source->window(), Qt::Key_Escape);
        QTest::mouseRelease(source, Qt::LeftButton);
    };
    QStringList faults;
    for (DragDrop *drag : drags) {
        for (QWidget *source : drag->sources()) {
            if (!source->isVisible() || !source->isEnabled())
                continue;
            const QString path = controls.key(source);
            QWidget *image = carried(source);
            if (!image) {
                faults << path + QStringLiteral(": no drag image");
                letGo(source);
                continue;
            }
            // An outline is a frame of its own: whole device pixels on every side.
            const QImage sharp = drawnAlone(image, d.ratio);
            const QString outline =
                    borderFaults(sharp, sharp.rect(), sharp.rect(), devicePixels(2, d), qRgb(0x40, 0x40, 0x40));
            QImage atZoomOne;
            if (QWidget *ref = zoomOne.value(path); ref && atDesign) {
                letGo(source);
                if (QWidget *refImage = carried(ref))
                    atZoomOne = drawnAlone(refImage, 1);
                letGo(ref);
            } else {
                atZoomOne = drawnAlone(image, 1);
                letGo(source);
            }
            if (outline.isEmpty())
                continue;
            // Else an icon, drawn with the device's pixels.
            if (!tellable(atZoomOne, sharp.size() == atZoomOne.size() * 2))
                faults << path + QStringLiteral(": ") + outline;
            else if (sharp.size() != atZoomOne.size() && blownUp(sharp, atZoomOne))
                faults << path + QStringLiteral(": its icon is its zoom-1 drawing stretched");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
}

namespace {

// A window of the design's pixels on a screen, white, for a control or two.
std::unique_ptr<DesignWindow> hostOn(QScreen *screen)
{
    auto host = std::make_unique<DesignWindow>(DesignWindow::Fit::ClientArea);
    host->setScreen(screen);
    host->setClientArea(300 * 15, 200 * 15);
    setBackground(host.get(), Qt::white);
    return host;
}

// Rows of (density, case) for each density of the program.
template<class Cases>
void caseRows(const Cases &cases)
{
    const QList<Density> all = densities();
    for (int d = 0; d < all.size(); ++d)
        for (const auto &c : cases)
            c.row(all[d].screen) << d;
}

// Rows (or columns) of the image whose every pixel is as told.
int rowsWhere(const QImage &image, bool columns, const std::function<bool(QRgb)> &pixelIs)
{
    const int lines = columns ? image.width() : image.height(), along = columns ? image.height() : image.width();
    int count = 0;
    for (int i = 0; i < lines; ++i) {
        bool all = along > 0;
        for (int j = 0; j < along && all; ++j)
            all = pixelIs(columns ? image.pixel(i, j) : image.pixel(j, i));
        count += all;
    }
    return count;
}

} // namespace

void HighDensityTest::lineIsWholeSolidDevicePixelsWhereverItFalls_data()
{
    QTest::addColumn<int>("x1"); // twips
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::addColumn<int>("width"); // pixels
    QTest::addColumn<int>("density");
    struct Case
    {
        const char *name;
        int x1, y1, x2, y2, width;
        QTestData &row(const char *screen) const
        {
            return QTest::addRow("%s on %s", name, screen) << x1 << y1 << x2 << y2 << width;
        }
    };
    // clang-format off
    const Case cases[] = {
            {"horizontal, one wide",            150,  600, 1500,  600, 1},
            {"vertical, one wide",              600,  150,  600, 1500, 1},
            {"horizontal, a pixel on, one wide", 165, 615, 1515,  615, 1},
            {"vertical, odd pixels, three wide", 555, 135,  555, 1365, 3},
            {"horizontal, five wide",           240,  915, 2400,  915, 5},
    };
    // clang-format on
    caseRows(cases);
}

// A straight line of the design is as many solid device pixels across as its width at the zoom
// rounds to, wherever it falls, and sharp: no shade beside it.
void HighDensityTest::lineIsWholeSolidDevicePixelsWhereverItFalls()
{
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(int, width);
    QFETCH(int, density);
    const Density &d = densities()[density];
    const auto host = hostOn(screenOf(d));
    auto *line = new Line(host.get(), {.name = "Line1", .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .width = width});
    host->show();
    TestSupport::settle();
    QCOMPARE(host->zoom(), d.zoom);
    const QImage image = drawnAlone(line, d.ratio);
    QCOMPARE(image.size(), line->size() * d.ratio);
    // Along the line, leaving out its ends and a pixel or so beyond them.
    const bool vertical = x1 == x2;
    const int end = int(std::ceil((width + 2) * d.deviceZoom()));
    const QImage along = vertical ? image.copy(0, end, image.width(), image.height() - 2 * end)
                                  : image.copy(end, 0, image.width() - 2 * end, image.height());
    const int solid = rowsWhere(along, vertical, [](QRgb pixel) { return pixel == qRgb(0, 0, 0); });
    const int clear = rowsWhere(along, vertical, [](QRgb pixel) { return qAlpha(pixel) == 0; });
    QCOMPARE(solid, devicePixels(width, d));
    QCOMPARE(solid + clear, vertical ? along.width() : along.height());
}

void HighDensityTest::borderAlikeOnEverySideWhereverItFalls_data()
{
    QTest::addColumn<int>("left"); // twips, in the window
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width"); // of the border, in pixels
    QTest::addColumn<int>("kind");  // 0: a rectangle, 1: a rounded rectangle, 2: a bordered picture, 3: a label
    QTest::addColumn<int>("density");
    struct Case
    {
        const char *name;
        int left, top, width, kind;
        QTestData &row(const char *screen) const
        {
            return QTest::addRow("%s on %s", name, screen) << left << top << width << kind;
        }
    };
    // clang-format off
    const Case cases[] = {
            {"at the window's corner",            0,    0, 1, 0},
            {"a pixel in, one pixel wide",       15,   15, 1, 0},
            {"odd pixels, one wide",            555,  615, 1, 0},
            {"odd pixels, two wide",            555,  615, 2, 0},
            {"other pixels, two wide",         1515,  105, 2, 0},
            {"rounded, odd pixels",             555,  615, 1, 1},
            {"rounded, other pixels",          1515,  105, 1, 1},
            {"picture, odd pixels",             555,  615, 1, 2},
            {"picture, other pixels",          1515,  105, 1, 2},
            {"label, odd pixels",               555,  615, 1, 3},
    };
    // clang-format on
    caseRows(cases);
}

// Wherever a box begins (a fraction of a device pixel into one at the zoom), its border is as
// wide on every side, the nearest whole number of device pixels to its width.
void HighDensityTest::borderAlikeOnEverySideWhereverItFalls()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, kind);
    QFETCH(int, density);
    const Density &d = densities()[density];
    const auto host = hostOn(screenOf(d));
    const Twips box {left, top, 1500, 900};
    QWidget *bordered = nullptr;
    if (kind == 2)
        bordered = new Picture(host.get(), {.name = "Picture1", .box = box, .border = true});
    else if (kind == 3)
        bordered = new Label(host.get(), {.name = "Label1", .text = QStringLiteral("a"), .box = box, .border = true});
    else
        bordered = new Shape(host.get(),
                             {.name = "Shape1",
                              .kind = kind == 1 ? ShapeKind::RoundedRectangle : ShapeKind::Rectangle,
                              .box = box,
                              .border = Qt::black,
                              .borderWidth = width});
    host->show();
    TestSupport::settle();
    QCOMPARE(host->zoom(), d.zoom);
    const QImage image = shown(host.get());
    const QRect deviceArea = deviceBox(bordered, host.get(), d.ratio);
    const QString fault = borderFaults(image, deviceArea, deviceArea, devicePixels(width, d), qRgb(0, 0, 0));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void HighDensityTest::resourcePictureHasTheDevicePixels_data()
{
    densityRows();
}

// A picture of a resource is rendered for its widget's device pixels: every one covered, the
// last one across reaching past it.
void HighDensityTest::resourcePictureHasTheDevicePixels()
{
    QFETCH(int, density);
    const Density &d = densities()[density];
    const auto host = hostOn(screenOf(d));
    auto *picture = new Picture(host.get(),
                                {.name = "Picture1",
                                 .source = QStringLiteral(":/assets/frame/validation.svg"),
                                 .box = {150, 150, 1440, 600}});
    host->show();
    TestSupport::settle();
    const QPixmap pixmap = renderedPicture(picture->source(), QSize(96, 40), picture);
    QCOMPARE(pixmap.devicePixelRatio(), d.ratio);
    QCOMPARE(picture->size(), zoomed(QRect(10, 10, 96, 40), d.zoom).size());
    QCOMPARE(pixmap.size(), QSize(qCeil(picture->width() * d.ratio), qCeil(picture->height() * d.ratio)));
}

int main(int argc, char *argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    platform.replace("screen.json", inScaledProgram() ? "screen-2x.json" : "screen-densities.json");
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1"); // the platform's device pixel ratio counts
    qputenv("QT_SCALE_FACTOR", inScaledProgram() ? "2" : "1");
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    std::printf(inScaledProgram() ? "On a 1024 x 768 screen scaled twice by QT_SCALE_FACTOR\n"
                                  : "On screens side by side beside the design's\n");
    HighDensityTest test;
    int status = QTest::qExec(&test, argc, argv);
    if (!inScaledProgram()) {
        qputenv(scaledTwiceVariable, "1");
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").replace("screen-densities.json", "screen.json"));
        status |= QProcess::execute(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
    }
    return status;
}

#include "tst_highdensity.moc"
