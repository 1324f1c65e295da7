// On a screen of high density (two device pixels per pixel each way, as QT_SCALE_FACTOR=2
// gives, or a fractional number of them, as the design zoom gives on a screen larger than
// the design) every window keeps its layout and every picture, code drawing, label, shape
// and line is drawn with the screen's own pixels: never a bitmap of fewer pixels blown up.
//
// A bitmap blown up to twice its size is made of 2 × 2 blocks of one colour. A drawing
// rendered with the device's pixels has blocks whose pixels differ wherever an edge, a curve
// or a letter falls within a pixel; so a drawing with any such detail in its rendering at
// one pixel per pixel must show blocks of more than one colour. At a fractional ratio a
// bitmap blown up is what the painter makes of the drawing at one pixel per pixel, stretched
// (smoothly or not): a drawing rendered with the device's pixels differs from both.
//
// Each density runs in a program of its own, as the ratio is decided once, before the first
// window: this one on twice the pixels, then the same program again for each fractional ratio.
#include "testsupport.h"

#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/windows.h"
#include "controls/zoom.h"
#include "shell/windowcatalog.h"

#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <numeric>

namespace {

// A screen, the scale factor given to Qt and the device pixels per pixel that result, with
// the logical screen the windows are laid out in.
struct Density
{
    const char *config;
    qreal scaleFactor;
    qreal ratio;
    QSize logicalScreen;
};

// The classroom screen at twice its pixels each way: the same 1024 × 768 pixels of layout;
// then larger screens, the design zoomed to fill them.
const Density densities[] = {
        {"screen-2x.json", 2, 2, {1024, 768}},
        {"screen-1280x1024.json", 1, 1.25, {1024, 819}},
        {"screen-1362x1022.json", 1, 1362 / 1024.0, {1024, 768}},
        {"screen-1920x1080.json", 1, 1.40625, {1365, 768}},
};

// The density this program runs at (the first unless told otherwise).
int densityIndex()
{
    return qEnvironmentVariableIntValue("HELIXOR_DENSITY");
}

const qreal ratio = densities[densityIndex()].ratio;

// The control drawn alone at `devicePixels` device pixels per pixel.
QImage drawnAlone(QWidget *control, qreal devicePixels)
{
    QImage image(control->size() * devicePixels, QImage::Format_ARGB32);
    image.setDevicePixelRatio(devicePixels);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The control drawn alone, as the screen shows it.
QImage atScreenRatio(QWidget *control)
{
    return drawnAlone(control, control->devicePixelRatioF());
}

QImage atOnePixel(QWidget *control)
{
    return drawnAlone(control, 1);
}

// Whether a drawing has edges, curves or letters that fall between pixels: shades of
// antialiasing beside its few colours. A drawing of a few colours with edges on whole
// pixels only (a plain rectangle) is alike at any ratio.
bool detailAtOnePixel(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() <= 4; ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size() > 4;
}

// The pixels of shades beside a drawing's four main colours. At a fractional ratio a drawing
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

// The drawing at one pixel per pixel stretched over the device's pixels, as a painter draws a
// bitmap onto a denser device, smoothly or not.
QImage stretched(const QImage &onePixel, const QSize &deviceSize, bool smooth)
{
    QImage image(deviceSize, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(deviceSize) / ratio), onePixel);
    return image;
}

// How many pixels of the two images differ by more than a shade of antialiasing.
int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += qAbs(qRed(p) - qRed(q)) > 24 || qAbs(qGreen(p) - qGreen(q)) > 24 || qAbs(qBlue(p) - qBlue(q)) > 24
                    || qAbs(qAlpha(p) - qAlpha(q)) > 24;
        }
    return count;
}

// Whether the drawing at the device's pixels is no more than its one-pixel drawing blown up.
bool blownUp(const QImage &sharp, const QImage &onePixel)
{
    if (ratio == 2)
        return mixedBlocks(sharp) == 0;
    // A bitmap blown up is one of the stretches, up to a few pixels where it is placed a
    // fraction of a pixel otherwise. A drawing with the device's pixels redraws every edge that
    // falls between pixels, every letter, line and curve: it differs along all of them.
    constexpr int tolerance = 4;
    for (const bool smooth : {false, true})
        if (differingPixels(sharp, stretched(onePixel, sharp.size(), smooth)) <= tolerance)
            return true;
    return false;
}

// Rows (or columns) of the image entirely of one colour.
int solidRows(const QImage &image, QRgb colour, bool columns)
{
    const int lines = columns ? image.width() : image.height(), along = columns ? image.height() : image.width();
    int count = 0;
    for (int i = 0; i < lines; ++i) {
        bool solid = along > 0;
        for (int j = 0; j < along && solid; ++j)
            solid = (columns ? image.pixel(i, j) : image.pixel(j, i)) == colour;
        count += solid;
    }
    return count;
}

} // namespace

class HighDensityTest : public QObject
{
    Q_OBJECT
private slots:
    void screenHasTheRatioAndTheLayout();
    void everyDrawingUsesTheDevicePixels_data();
    void everyDrawingUsesTheDevicePixels();
    void onePixelLineIsWholeSolidDevicePixels_data();
    void onePixelLineIsWholeSolidDevicePixels();
    void borderAlikeOnEverySideWhereverItFalls_data();
    void borderAlikeOnEverySideWhereverItFalls();
    void resourcePictureHasTheScreenRatio();
};

void HighDensityTest::screenHasTheRatioAndTheLayout()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), ratio);
    QCOMPARE(screen->geometry().size(), densities[densityIndex()].logicalScreen);
}

void HighDensityTest::everyDrawingUsesTheDevicePixels_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : WindowCatalog::names())
        QTest::newRow(qPrintable(name)) << name;
}

void HighDensityTest::everyDrawingUsesTheDevicePixels()
{
    QFETCH(QString, name);
    TestSupport::resetRun();
    std::unique_ptr<QWidget> window(WindowCatalog::create(name));
    QVERIFY(window);
    WindowCatalog::show(window.get());
    TestSupport::settle();
    QCOMPARE(window->devicePixelRatioF(), ratio);
    const QImage whole = window->grab().toImage();
    QCOMPARE(whole.size(), window->size() * ratio);

    // Shown or hidden for later (a tick, a correction), every drawing of the window.
    QStringList blownUp;
    int checked = 0;
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *c : controls) {
        if (!qobject_cast<Picture *>(c) && !qobject_cast<Label *>(c) && !qobject_cast<Shape *>(c)
            && !qobject_cast<Line *>(c))
            continue;
        if (c->size().isEmpty())
            continue;
        const QImage sharp = atScreenRatio(c);
        if (sharp.size() != c->size() * ratio || c->devicePixelRatioF() != ratio) {
            blownUp << QStringLiteral("%1 (grabbed at %2×%3)")
                               .arg(c->objectName())
                               .arg(sharp.width())
                               .arg(sharp.height());
            continue;
        }
        const QImage onePixel = atOnePixel(c);
        if (!detailAtOnePixel(onePixel) || (ratio != 2 && shadePixels(onePixel) < 16))
            continue;
        ++checked;
        if (::blownUp(sharp, onePixel))
            blownUp << c->objectName();
    }
    QVERIFY2(blownUp.isEmpty(),
             qPrintable(QStringLiteral("drawn with fewer pixels than the screen's: ")
                        + blownUp.join(QStringLiteral(", "))));
    QVERIFY2(checked > 0, "no drawing with detail in the window");
}

void HighDensityTest::onePixelLineIsWholeSolidDevicePixels_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("frame"); // the border of a rectangle, else a line
    QTest::newRow("horizontal line") << false << false;
    QTest::newRow("vertical line") << true << false;
    QTest::newRow("rectangle's border") << false << true;
}

void HighDensityTest::onePixelLineIsWholeSolidDevicePixels()
{
    QFETCH(bool, vertical);
    QFETCH(bool, frame);
    QWidget host;
    host.resize(200, 200);
    QWidget *drawing = frame
            ? static_cast<QWidget *>(new Shape(&host, {.name = "Shape1", .box = {150, 150, 1500, 900}}))
            : vertical
            ? static_cast<QWidget *>(new Line(&host, {.name = "Line1", .x1 = 600, .y1 = 150, .x2 = 600, .y2 = 1500}))
            : static_cast<QWidget *>(new Line(&host, {.name = "Line1", .x1 = 150, .y1 = 600, .x2 = 1500, .y2 = 600}));
    host.show();
    TestSupport::settle();
    const QImage image = atScreenRatio(drawing);
    QCOMPARE(image.size(), drawing->size() * ratio);
    const QRgb black = qRgb(0, 0, 0);
    // A line one pixel wide, as many solid device pixels wide as the ratio rounds to: sharp,
    // and alike wherever it falls.
    const int thick = qRound(ratio);
    if (frame) {
        // Solid device columns on each side, solid rows above and below, each `thick` wide.
        QCOMPARE(solidRows(image, black, true), 2 * thick);
        QCOMPARE(solidRows(image, black, false), 2 * thick);
        QCOMPARE(QColor(image.pixel(thick - 1, image.height() / 2)), QColor(black));
        QVERIFY(image.pixel(thick, image.height() / 2) != black);
    } else {
        // Along the line, leaving out the pixel or so either end beyond its ends.
        const int end = qCeil(2 * ratio);
        const QImage along = vertical ? image.copy(0, end, image.width(), image.height() - 2 * end)
                                      : image.copy(end, 0, image.width() - 2 * end, image.height());
        QCOMPARE(solidRows(along, black, vertical), thick);
    }
}

void HighDensityTest::borderAlikeOnEverySideWhereverItFalls_data()
{
    QTest::addColumn<int>("left"); // twips, in the window
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width"); // of the border, in pixels
    // clang-format off
    QTest::newRow("at the window's corner")     << 0   << 0   << 1;
    QTest::newRow("a pixel in, one pixel wide") << 15  << 15  << 1;
    QTest::newRow("odd pixels, one wide")       << 555 << 615 << 1;
    QTest::newRow("odd pixels, two wide")       << 555 << 615 << 2;
    QTest::newRow("other pixels, two wide")     << 1515 << 105 << 2;
    // clang-format on
}

// Where a control begins a fraction of a device pixel into one, its border is as thick on
// every side, the nearest whole number of device pixels to its width.
void HighDensityTest::borderAlikeOnEverySideWhereverItFalls()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QWidget host;
    host.resize(300, 200);
    setBackground(&host, Qt::white);
    new Shape(&host, {.name = "Shape1", .box = {left, top, 1500, 900}, .border = Qt::black, .borderWidth = width});
    host.show();
    TestSupport::settle();
    const QImage image = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect box = QRectF(QRectF(px({left, top, 1500, 900})).topLeft() * ratio, QSizeF(100, 60) * ratio).toRect();
    const auto blackRun = [&](int x, int y, int dx, int dy) {
        int run = 0;
        for (int i = -3; i < 6; ++i)
            run += image.pixel(x + i * dx, y + i * dy) == qRgb(0, 0, 0);
        return run;
    };
    const int thick = std::max(1, qRound(width * ratio));
    const int midX = box.center().x(), midY = box.center().y();
    QCOMPARE(blackRun(box.left(), midY, 1, 0), thick);
    QCOMPARE(blackRun(box.right(), midY, -1, 0), thick);
    QCOMPARE(blackRun(midX, box.top(), 0, 1), thick);
    QCOMPARE(blackRun(midX, box.bottom(), 0, -1), thick);
}

void HighDensityTest::resourcePictureHasTheScreenRatio()
{
    const QString source = QStringLiteral(":/assets/frame/validation.svg");
    const QPixmap pixmap = renderedPicture(source, QSize(96, 40));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // Every pixel of the picture covered, the last device pixel across reaching past it.
    QCOMPARE(pixmap.size(), QSize(qCeil(96 * ratio), qCeil(40 * ratio)));
    QVERIFY(pixmap.deviceIndependentSize().width() - 96 < 1);
    QVERIFY(pixmap.deviceIndependentSize().height() - 40 < 1);
}

int main(int argc, char *argv[])
{
    const Density &density = densities[densityIndex()];
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    platform.replace("screen.json", density.config);
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(density.scaleFactor));
    QApplication app(argc, argv);
    // zoom: each window its own
    TestSupport::prepareApplication(app);
    std::printf("At %g device pixels per pixel, on %s\n", density.ratio, density.config);
    HighDensityTest test;
    int status = QTest::qExec(&test, argc, argv);
    if (densityIndex() == 0) {
        for (int i = 1; i < int(std::size(densities)); ++i) {
            qputenv("HELIXOR_DENSITY", QByteArray::number(i));
            qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").replace(density.config, "screen.json"));
            status |= QProcess::execute(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
        }
    }
    return status;
}

#include "tst_highdensity.moc"
