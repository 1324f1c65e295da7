// On a screen of high density (two device pixels per pixel each way, as QT_SCALE_FACTOR=2
// gives) every window keeps its layout and every picture, code drawing, label, shape and
// line is drawn with the screen's own pixels: never a bitmap of half the pixels blown up.
//
// A bitmap blown up to twice its size is made of 2 × 2 blocks of one colour. A drawing
// rendered with the device's pixels has blocks whose pixels differ wherever an edge, a curve
// or a letter falls within a pixel; so a drawing with any such detail in its rendering at
// one pixel per pixel must show blocks of more than one colour.
#include "testsupport.h"

#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "shell/windowcatalog.h"

#include <QPainter>
#include <QScreen>
#include <QSet>

namespace {

constexpr qreal ratio = 2;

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
    void screenHasTwoDevicePixelsPerPixel();
    void everyDrawingUsesTheDevicePixels_data();
    void everyDrawingUsesTheDevicePixels();
    void onePixelLineIsTwoSolidDevicePixels_data();
    void onePixelLineIsTwoSolidDevicePixels();
    void resourcePictureHasTheScreenRatio();
};

void HighDensityTest::screenHasTwoDevicePixelsPerPixel()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), ratio);
    QCOMPARE(screen->geometry().size(), QSize(1024, 768));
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
        if (sharp.size() != c->size() * ratio) {
            blownUp << QStringLiteral("%1 (grabbed at %2×%3)")
                               .arg(c->objectName())
                               .arg(sharp.width())
                               .arg(sharp.height());
            continue;
        }
        if (!detailAtOnePixel(atOnePixel(c)))
            continue;
        ++checked;
        if (mixedBlocks(sharp) == 0)
            blownUp << c->objectName();
    }
    QVERIFY2(blownUp.isEmpty(),
             qPrintable(QStringLiteral("drawn at half the screen's pixels: ") + blownUp.join(QStringLiteral(", "))));
    QVERIFY2(checked > 0, "no drawing with detail in the window");
}

void HighDensityTest::onePixelLineIsTwoSolidDevicePixels_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("frame"); // the border of a rectangle, else a line
    QTest::newRow("horizontal line") << false << false;
    QTest::newRow("vertical line") << true << false;
    QTest::newRow("rectangle's border") << false << true;
}

void HighDensityTest::onePixelLineIsTwoSolidDevicePixels()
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
    if (frame) {
        // Two solid device columns on each side, two solid rows above and below.
        QCOMPARE(solidRows(image, black, true), 4);
        QCOMPARE(solidRows(image, black, false), 4);
        QCOMPARE(QColor(image.pixel(1, image.height() / 2)), QColor(black));
        QVERIFY(image.pixel(2, image.height() / 2) != black);
    } else {
        // Along the line, leaving out the pixel or so either end beyond its ends.
        const int end = int(2 * ratio);
        const QImage along = vertical ? image.copy(0, end, image.width(), image.height() - 2 * end)
                                      : image.copy(end, 0, image.width() - 2 * end, image.height());
        QCOMPARE(solidRows(along, black, vertical), 2);
    }
}

void HighDensityTest::resourcePictureHasTheScreenRatio()
{
    const QString source = QStringLiteral(":/assets/frame/validation.svg");
    const QPixmap pixmap = renderedPicture(source, QSize(96, 40));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.size(), QSize(192, 80));
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(96, 40));
}

int main(int argc, char *argv[])
{
    // The classroom screen at twice its pixels each way: the same 1024 × 768 pixels of layout.
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    platform.replace("screen.json", "screen-2x.json");
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
