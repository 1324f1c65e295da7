// The style at the window's zoom. On screens that zoom the design 1, 1.40625, 2 and 2.8125 times,
// and on one of 1.5 device pixels per pixel, every line of the frames of the fields, the lists,
// the check boxes and the buttons, of a list's drop-down and of its scroll bar, and of the focus
// frames, is as many whole device pixels wide as the zoom makes of one pixel, on each side; the
// check box, the list's arrow button and the scroll bar are as large as the zoom makes them;
// tooltips show in the program's font at the zoom. At zoom 1 the Windows style draws alone.
//
// The screens lie side by side in one configuration, tests/screens-zoomstyle.json; a window is
// put on one before it is shown.
#include "testsupport.h"

#include "controls/designwindow.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/kitstyle.h"
#include "controls/zoom.h"
#include "shell/windowcatalog.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QProcess>
#include <QTemporaryDir>
#include <QStyleFactory>
#include <QToolTip>
#include <QWindow>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The screens of the configuration and the zoom a full-screen window takes on each.
struct Screen
{
    const char *name;
    qreal zoom;
};

// clang-format off
const Screen zoomScreens[] = {
        {"1024x768",  1},
        {"1440x1080", 1.40625},
        {"2048x1536", 2},
        {"2880x2160", 2.8125},
};
// clang-format on
// A screen of the design's size, each of its pixels 1.5 device pixels: zoom 1 on a fractional
// ratio.
const char *const denseScreen = "1536x1152 at 150 %";

// A full-screen window on a screen with one control of each kind: a field, a pick-only list
// and an editable one (their drop-downs longer than they show), a ticked box and an unticked
// one, a button.
std::unique_ptr<DesignWindow> benchOn(QScreen *screen)
{
    auto window = std::make_unique<DesignWindow>(DesignWindow::Fit::FullScreen);
    window->setObjectName(u"bench"_s);
    window->setScreen(screen);
    window->fitToScreen();
    QWidget *w = window.get();
    const QStringList items = numberedItems(12, u" chromosomes"_s);
    // clang-format off
    new TextField(w,  {.name = "field",    .box = {1500, 1500, 1800, 315}, .font = msSans(8.25)});
    new ComboList(w,  {.name = "pick",     .box = {1500, 2250, 1800, 315}, .font = msSans(8.25), .items = items});
    new ComboList(w,  {.name = "typed",    .box = {1500, 3000, 1800, 315}, .font = msSans(8.25), .items = items, .editable = true});
    new CheckBox(w,   {.name = "ticked",   .box = {1500, 3750, 255, 255}});
    new CheckBox(w,   {.name = "unticked", .box = {2250, 3750, 255, 255}});
    new PushButton(w, {.name = "button",   .caption = u"&Valider"_s, .box = {1500, 4500, 1200, 375}, .toolTip = u"Valider la réponse"_s});
    // clang-format on
    w->findChild<CheckBox *>(u"ticked"_s)->setChecked(true);
    window->showOverScreen();
    TestSupport::settle();
    return window;
}

// The device pixels of a 1-px line of the design in a control: its window's zoom times its
// device pixels per pixel, to the nearest whole number.
int lineOf(const QWidget *control)
{
    return std::max(1, int(std::lround(zoomOf(control) * control->devicePixelRatioF())));
}

// A stretch of pixels of one colour.
struct Run
{
    QRgb colour;
    int length;
};

// The runs along a line of the image from `from`, a step at a time, to the image's edge.
QList<Run> runsFrom(const QImage &image, QPoint from, QPoint step)
{
    QList<Run> runs;
    for (QPoint p = from; image.rect().contains(p); p += step) {
        const QRgb colour = image.pixel(p);
        if (!runs.isEmpty() && runs.last().colour == colour)
            ++runs.last().length;
        else
            runs.append({colour, 1});
    }
    return runs;
}

// The colour round a check box's indicator: its box's, at its top right corner.
QRgb besideIndicator(const QImage &box)
{
    return box.pixel(box.width() - 1, 0);
}

// The pixels of a check box's indicator along a line across it.
int indicatorAlong(const QImage &box, QPoint from, QPoint step)
{
    int count = 0;
    for (const Run &run : runsFrom(box, from, step))
        if (run.colour != besideIndicator(box))
            count += run.length;
    return count;
}

QString colourName(QRgb colour)
{
    return QColor::fromRgba(colour).name(QColor::HexArgb);
}

// A line of a frame met from its side inwards: its colour and how many lines of the design it
// is wide; none: what lies within, of any width.
struct Band
{
    QPalette::ColorRole role;
    int lines;
};
using Profile = QList<Band>;

// A control's frame met from each side, across the middle of that side.
struct Frame
{
    Profile left, top, right, bottom;
};

// clang-format off
// A field's sunken frame: dark and shadow at the top and left, light and the window's colour at
// the bottom and right, the base within.
const Frame fieldFrame {
        .left   = {{QPalette::Dark, 1},  {QPalette::Shadow, 1}, {QPalette::Base, 0}},
        .top    = {{QPalette::Dark, 1},  {QPalette::Shadow, 1}, {QPalette::Base, 0}},
        .right  = {{QPalette::Light, 1}, {QPalette::Window, 1}, {QPalette::Base, 0}},
        .bottom = {{QPalette::Light, 1}, {QPalette::Window, 1}, {QPalette::Base, 0}}};
// A list's sunken frame, its inner lower lines the face's colour as its inside is; at the right,
// across its arrow button, the button's shadow and dark lines within the frame.
const Frame pickFrame {
        .left   = {{QPalette::Dark, 1},  {QPalette::Shadow, 1}, {QPalette::Button, 0}},
        .top    = {{QPalette::Dark, 1},  {QPalette::Shadow, 1}, {QPalette::Button, 0}},
        .right  = {{QPalette::Light, 1}, {QPalette::Button, 1}, {QPalette::Shadow, 1}, {QPalette::Dark, 1}, {QPalette::Button, 0}},
        .bottom = {{QPalette::Light, 1}, {QPalette::Button, 0}}};
// An editable list: a line of the face between the frame and the text field.
const Frame typedFrame {
        .left   = {{QPalette::Dark, 1},  {QPalette::Shadow, 1}, {QPalette::Button, 1}, {QPalette::Base, 0}},
        .top    = {{QPalette::Dark, 1},  {QPalette::Shadow, 1}, {QPalette::Button, 1}, {QPalette::Base, 0}},
        .right  = {{QPalette::Light, 1}, {QPalette::Button, 1}, {QPalette::Shadow, 1}, {QPalette::Dark, 1}, {QPalette::Button, 0}},
        .bottom = {{QPalette::Light, 1}, {QPalette::Button, 2}, {QPalette::Base, 0}}};
// A check box's sunken indicator; what lies within is the mark's or the base's.
const Frame boxFrame {
        .left   = {{QPalette::Dark, 1},  {QPalette::Shadow, 1}},
        .top    = {{QPalette::Dark, 1},  {QPalette::Shadow, 1}},
        .right  = {{QPalette::Light, 1}, {QPalette::Midlight, 1}},
        .bottom = {{QPalette::Light, 1}, {QPalette::Midlight, 1}}};
// A raised button, its inner upper lines the face's colour.
const Frame buttonFrame {
        .left   = {{QPalette::Light, 1},  {QPalette::Button, 0}},
        .top    = {{QPalette::Light, 1},  {QPalette::Button, 0}},
        .right  = {{QPalette::Shadow, 1}, {QPalette::Dark, 1}, {QPalette::Button, 0}},
        .bottom = {{QPalette::Shadow, 1}, {QPalette::Dark, 1}, {QPalette::Button, 0}}};
// A drop-down's raised frame, the base of its items within.
const Frame dropDownFrame {
        .left   = {{QPalette::Light, 1},  {QPalette::Midlight, 1}, {QPalette::Base, 0}},
        .top    = {{QPalette::Light, 1},  {QPalette::Midlight, 1}},
        .right  = {{QPalette::Shadow, 1}, {QPalette::Dark, 1}},
        .bottom = {{QPalette::Shadow, 1}, {QPalette::Dark, 1}}};
// A scroll bar's button or a list's arrow button: raised, its outer upper lines the face's
// colour, its inner ones the light colour.
const Frame smallButtonFrame {
        .left   = {{QPalette::Button, 1}, {QPalette::Light, 1}},
        .top    = {{QPalette::Button, 1}, {QPalette::Light, 1}},
        .right  = {{QPalette::Shadow, 1}, {QPalette::Dark, 1}},
        .bottom = {{QPalette::Shadow, 1}, {QPalette::Dark, 1}}};
// clang-format on

const Frame &frameOf(const QWidget *control)
{
    if (qobject_cast<const TextField *>(control))
        return fieldFrame;
    if (const auto *list = qobject_cast<const ComboList *>(control))
        return list->isEditable() ? typedFrame : pickFrame;
    if (qobject_cast<const CheckBox *>(control))
        return boxFrame;
    return buttonFrame;
}

// Where a profile is not met across a side of the image, a run from `from` by `step`; empty
// when it is. A stretch of the colour `beside` at the side (round a check box's indicator) is
// passed over.
QString profileFault(const QImage &image, QPoint from, QPoint step, const Profile &profile, const QPalette &pal,
                     int line, std::optional<QRgb> beside)
{
    QList<Run> runs = runsFrom(image, from, step);
    if (beside && !runs.isEmpty() && runs.first().colour == *beside)
        runs.removeFirst();
    for (int i = 0; i < profile.size(); ++i) {
        const Band &band = profile.at(i);
        const QColor expected = pal.color(band.role);
        if (i >= runs.size())
            return u"nothing after %1 runs"_s.arg(i);
        const Run &run = runs.at(i);
        if (QColor::fromRgba(run.colour).rgb() != expected.rgb() || qAlpha(run.colour) != 255)
            return u"run %1 is %2, not %3"_s.arg(i).arg(colourName(run.colour), expected.name());
        if (band.lines > 0 && run.length != band.lines * line)
            return u"run %1 (%2) is %3 px wide, not %4"_s.arg(i)
                    .arg(expected.name())
                    .arg(run.length)
                    .arg(band.lines * line);
    }
    return {};
}

// The faults of a frame across the middle of each side of the image; for a check box, across its
// indicator's middle.
QStringList frameFaults(const QImage &image, const Frame &frame, const QPalette &pal, int line, bool box = false)
{
    const int w = image.width(), h = image.height(), y = h / 2;
    const int x = box ? indicatorAlong(image, {0, y}, {1, 0}) / 2 : w / 2;
    const std::optional<QRgb> beside = box ? std::optional(besideIndicator(image)) : std::nullopt;
    QStringList faults;
    const auto check = [&](const char *side, QPoint from, QPoint step, const Profile &profile) {
        const QString fault = profileFault(image, from, step, profile, pal, line, beside);
        if (!fault.isEmpty())
            faults << u"%1: %2"_s.arg(QLatin1String(side), fault);
    };
    check("left", {0, y}, {1, 0}, frame.left);
    check("top", {x, 0}, {0, 1}, frame.top);
    check("right", {w - 1, y}, {-1, 0}, frame.right);
    check("bottom", {x, h - 1}, {0, -1}, frame.bottom);
    return faults;
}

// The frame's lines only, what they enclose left out: another control's inside may be anything.
Frame linesOnly(Frame frame)
{
    for (Profile *profile : {&frame.left, &frame.top, &frame.right, &frame.bottom})
        profile->removeIf([](const Band &band) { return band.lines == 0; });
    return frame;
}

QStringList controlFaults(QWidget *control, const Frame &frame)
{
    return frameFaults(control->grab().toImage(), frame, control->palette(), lineOf(control),
                       qobject_cast<CheckBox *>(control));
}

// The focus frame's dots, the pixels of their colour near the control's edges (a caption's
// edges may take the colour too) taken together where they touch; each dot's size, away from
// the frame's corners, where two sides' dots meet.
QList<QRect> dotsAwayFromCorners(const QImage &image, QRgb dot, int line)
{
    const QRect middle = image.rect().adjusted(5 * line, 5 * line, -5 * line, -5 * line);
    const auto isDot = [&](QPoint p) {
        return image.rect().contains(p) && !middle.contains(p) && image.pixel(p) == dot;
    };
    QRect all;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDot({x, y}))
                all |= QRect(x, y, 1, 1);
    QList<QRect> dots;
    QSet<QPoint> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isDot({x, y}) || seen.contains({x, y}))
                continue;
            QRect box;
            QList<QPoint> todo {{x, y}};
            seen.insert({x, y});
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
                    if (isDot(n) && !seen.contains(n)) {
                        seen.insert(n);
                        todo.append(n);
                    }
            }
            const bool nearCornerX = box.left() < all.left() + 2 * line || box.right() > all.right() - 2 * line;
            const bool nearCornerY = box.top() < all.top() + 2 * line || box.bottom() > all.bottom() - 2 * line;
            if (!(nearCornerX && nearCornerY))
                dots << box;
        }
    return dots;
}

// The rows of the screens of zoom 1 to 2.8125.
void addZoomRows()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<qreal>("zoom");
    for (const Screen &screen : zoomScreens)
        QTest::newRow(screen.name) << QString::fromLatin1(screen.name) << screen.zoom;
}

QWidget *visibleToolTip()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class ZoomStyleTest : public QObject
{
    Q_OBJECT
private slots:
    void framesAreWholeLines_data();
    void framesAreWholeLines();
    void boxAndArrowButtonAreZoomed_data();
    void boxAndArrowButtonAreZoomed();
    void focusFramesAreWholeLines_data();
    void focusFramesAreWholeLines();
    void dropDownAndItsScrollBarAreZoomed_data();
    void dropDownAndItsScrollBarAreZoomed();
    void dropDownFollowsItsWindowToAnotherScreen();
    void textCursorIsALineWide_data();
    void textCursorIsALineWide();
    void atZoomOneTheWindowsStyleDrawsAlone();
    void desktopDotsPerInchChangeNothing_data();
    void desktopDotsPerInchChangeNothing();
    void windowsFramesAreWholeLines_data();
    void windowsFramesAreWholeLines();
    void toolTipsTakeTheZoomedFont_data();
    void toolTipsTakeTheZoomedFont();
};

void ZoomStyleTest::framesAreWholeLines_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QStringList screens;
    for (const Screen &screen : zoomScreens)
        screens << QLatin1String(screen.name);
    screens << QLatin1String(denseScreen);
    for (const QString &screen : std::as_const(screens))
        for (const char *control : {"field", "pick", "typed", "ticked", "unticked", "button"})
            QTest::addRow("%s, %s", qPrintable(screen), control) << screen << QString::fromLatin1(control);
}

void ZoomStyleTest::framesAreWholeLines()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    const auto window = benchOn(TestSupport::screenNamed(screen));
    QWidget *c = TestSupport::control(window.get(), control);
    const QStringList faults = controlFaults(c, frameOf(c));
    QVERIFY2(faults.isEmpty(),
             qPrintable(u"zoom %1, %2 px a line: "_s.arg(window->zoom()).arg(lineOf(c)) + faults.join(u"; "_s)));
}

void ZoomStyleTest::boxAndArrowButtonAreZoomed_data()
{
    addZoomRows();
}

void ZoomStyleTest::boxAndArrowButtonAreZoomed()
{
    QFETCH(QString, screen);
    QFETCH(qreal, zoom);
    const auto window = benchOn(TestSupport::screenNamed(screen));
    QCOMPARE(window->zoom(), zoom);

    // The indicator: as wide and as high as 13 pixels of the design.
    const QImage box = TestSupport::control(window.get(), u"unticked"_s)->grab().toImage();
    const int width = indicatorAlong(box, {0, box.height() / 2}, {1, 0});
    QCOMPARE(width, zoomed(13, zoom));
    QCOMPARE(indicatorAlong(box, {width / 2, 0}, {0, 1}), zoomed(13, zoom));

    // The arrow button, within the list's frame: from the list's right edge, across its middle,
    // the frame's two lines and the button's right ones, its face and arrow, then its inner
    // left line, light, and a line further its outer one, in the face's colour as the field is.
    QWidget *list = TestSupport::control(window.get(), u"pick"_s);
    const QImage image = list->grab().toImage();
    const int line = lineOf(list);
    const QList<Run> runs = runsFrom(image, QPoint(image.width() - 1, image.height() / 2), QPoint(-1, 0));
    const QRgb light = list->palette().color(QPalette::Light).rgba();
    int reach = 0, lights = 0;
    for (const Run &run : runs) {
        reach += run.length;
        if (run.colour == light && ++lights == 2)
            break;
    }
    QCOMPARE(lights, 2);
    QCOMPARE(reach - line, zoomed(16, zoom));
}

void ZoomStyleTest::focusFramesAreWholeLines_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    for (const Screen &screen : zoomScreens)
        for (const char *control : {"pick", "button"})
            QTest::addRow("%s, %s", screen.name, control)
                    << QString::fromLatin1(screen.name) << QString::fromLatin1(control);
}

void ZoomStyleTest::focusFramesAreWholeLines()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    const auto window = benchOn(TestSupport::screenNamed(screen));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *c = TestSupport::control(window.get(), control);
    c->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(c->hasFocus());
    // The dots take the colour opposite to what they lie on: a picked list's highlight, a
    // button's face.
    const QColor under = c->palette().color(qobject_cast<ComboList *>(c) ? QPalette::Highlight : QPalette::Button);
    const QRgb dot = qRgb(under.red() ^ 0xff, under.green() ^ 0xff, under.blue() ^ 0xff);
    const int line = lineOf(c);
    const QList<QRect> dots = dotsAwayFromCorners(c->grab().toImage(), dot, line);
    QVERIFY2(dots.size() >= 8, qPrintable(u"%1 dots"_s.arg(dots.size())));
    for (const QRect &d : dots)
        QVERIFY2(d.size() == QSize(line, line),
                 qPrintable(u"a dot of %1 × %2 px at %3, %4"_s.arg(d.width()).arg(d.height()).arg(d.x()).arg(d.y())));
}

void ZoomStyleTest::dropDownAndItsScrollBarAreZoomed_data()
{
    addZoomRows();
}

void ZoomStyleTest::dropDownAndItsScrollBarAreZoomed()
{
    QFETCH(QString, screen);
    QFETCH(qreal, zoom);
    const auto window = benchOn(TestSupport::screenNamed(screen));
    auto *list = TestSupport::control<ComboList>(window.get(), u"pick"_s);
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    TestSupport::settle();
    QWidget *dropDown = view->window();
    const int line = lineOf(dropDown);
    QCOMPARE(line, std::max(1, int(std::lround(zoom))));

    QStringList faults = frameFaults(dropDown->grab().toImage(), dropDownFrame, dropDown->palette(), line);
    QVERIFY2(faults.isEmpty(), qPrintable(u"drop-down: "_s + faults.join(u"; "_s)));

    QScrollBar *bar = view->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->width(), zoomed(16, zoom));
    const QImage image = bar->grab().toImage();
    const int side = image.width();
    // Its two buttons, square, at its ends.
    faults = frameFaults(image.copy(0, 0, side, side), smallButtonFrame, bar->palette(), line);
    faults << frameFaults(image.copy(0, image.height() - side, side, side), smallButtonFrame, bar->palette(), line);
    QVERIFY2(faults.isEmpty(), qPrintable(u"scroll bar's buttons: "_s + faults.join(u"; "_s)));
    // The groove above the lower button, its slider at the top: squares of a line each way, in
    // the light colour and the window's in turn.
    const QList<Run> groove = runsFrom(image, QPoint(0, image.height() - side - 2 * line), QPoint(1, 0));
    QVERIFY2(groove.size() >= 3, qPrintable(u"%1 runs across the groove"_s.arg(groove.size())));
    const QSet<QString> shades {bar->palette().color(QPalette::Light).name(QColor::HexArgb),
                                bar->palette().color(QPalette::Window).name(QColor::HexArgb)};
    for (int i = 0; i < groove.size(); ++i) {
        QVERIFY2(shades.contains(colourName(groove.at(i).colour)), qPrintable(colourName(groove.at(i).colour)));
        if (i + 1 < groove.size())
            QCOMPARE(groove.at(i).length, line);
    }
    list->hidePopup();
}

void ZoomStyleTest::dropDownFollowsItsWindowToAnotherScreen()
{
    const auto window = benchOn(TestSupport::screenNamed(u"1024x768"_s));
    auto *list = TestSupport::control<ComboList>(window.get(), u"pick"_s);
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    list->hidePopup();
    window->windowHandle()->setScreen(TestSupport::screenNamed(u"2880x2160"_s));
    QTRY_COMPARE(window->zoom(), 2.8125);
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    TestSupport::settle();
    QWidget *dropDown = view->window();
    const QStringList faults = frameFaults(dropDown->grab().toImage(), dropDownFrame, dropDown->palette(), 3);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    QCOMPARE(view->verticalScrollBar()->width(), zoomed(16, 2.8125));
    list->hidePopup();
}

void ZoomStyleTest::textCursorIsALineWide_data()
{
    addZoomRows();
}

// The empty field that has the keyboard: its frame, the line edit's margin, then the cursor.
void ZoomStyleTest::textCursorIsALineWide()
{
    QFETCH(QString, screen);
    const auto window = benchOn(TestSupport::screenNamed(screen));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *field = TestSupport::control(window.get(), u"field"_s);
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    const QImage image = field->grab().toImage();
    const QList<Run> runs = runsFrom(image, {0, image.height() / 2}, {1, 0});
    QVERIFY(runs.size() > 3);
    QCOMPARE(colourName(runs.at(3).colour), field->palette().color(QPalette::Text).name(QColor::HexArgb));
    QCOMPARE(runs.at(3).length, lineOf(field));
}

void ZoomStyleTest::atZoomOneTheWindowsStyleDrawsAlone()
{
    const auto window = benchOn(TestSupport::screenNamed(QLatin1String(zoomScreens[0].name)));
    QCOMPARE(window->zoom(), 1.0);
    auto *list = TestSupport::control<ComboList>(window.get(), u"pick"_s);
    // No text cursor, which a change of style hides for a while.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    const auto drawn = [&] {
        TestSupport::settle();
        QList<QImage> images {window->grab().toImage()};
        list->showPopup();
        images << list->view()->window()->grab().toImage();
        list->hidePopup();
        return images;
    };
    const QList<QImage> kit = drawn();
    QApplication::setStyle(QStyleFactory::create(u"Windows"_s));
    const QList<QImage> windows = drawn();
    QApplication::setStyle(new KitStyle);
    TestSupport::settle();
    QCOMPARE(kit.at(0), windows.at(0));
    QCOMPARE(kit.at(1), windows.at(1));
}

void ZoomStyleTest::desktopDotsPerInchChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("check boxes") << u"frmAccueil"_s;
    QTest::newRow("lists") << u"Exercice11"_s;
    QTest::newRow("fields") << u"frmId"_s;
    QTest::newRow("buttons") << u"frmBilan"_s;
}

// A desktop set to more dots per inch (its text at 150 %) gives the windows no other look: the
// program zooms them to the screen's pixels, its controls' sizes those of the design. X11 gives
// every screen of a display the same dots per inch: the windows drawn at 96 here are drawn again,
// and compared, in a program of a 144-dpi screen.
void ZoomStyleTest::desktopDotsPerInchChangeNothing()
{
    QFETCH(QString, name);
    const bool rawDpi = qEnvironmentVariableIntValue("HELIXOR_ZOOMSTYLE_RAW_DPI") == 1;
    const QString kept = qEnvironmentVariable("HELIXOR_ZOOMSTYLE_DPI_DIR") + u"/"_s + name + u".png"_s;
    TestSupport::resetRun();
    const auto window = TestSupport::openOn(
            name, rawDpi ? QGuiApplication::primaryScreen() : TestSupport::screenNamed(u"1024x768"_s));
    QVERIFY(window);
    QCOMPARE(window->logicalDpiY(), rawDpi ? 144 : 96);
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus(); // no text cursor
    TestSupport::settle();
    const QImage drawn = window->grab().toImage();
    if (!rawDpi) {
        QVERIFY(drawn.save(kept));
        return;
    }
    QCOMPARE(drawn, QImage(kept).convertToFormat(drawn.format()));
}

void ZoomStyleTest::windowsFramesAreWholeLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lists") << u"Exercice11"_s;
    QTest::newRow("fields") << u"frmId"_s;
}

void ZoomStyleTest::windowsFramesAreWholeLines()
{
    QFETCH(QString, name);
    TestSupport::resetRun();
    const auto window = TestSupport::openOn(name, TestSupport::screenNamed(u"2880x2160"_s));
    QVERIFY(window);
    QCOMPARE(qobject_cast<DesignWindow *>(window.get())->zoom(), 2.8125);
    QStringList faults;
    int checked = 0;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible() || !(qobject_cast<ComboList *>(control) || qobject_cast<TextField *>(control)))
            continue;
        ++checked;
        for (const QString &fault : controlFaults(control, linesOnly(frameOf(control))))
            faults << control->objectName() + u" "_s + fault;
    }
    QVERIFY(checked >= 3);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n    "_s)));
}

void ZoomStyleTest::toolTipsTakeTheZoomedFont_data()
{
    // The zoomed window first: a window at zoom 1 afterwards has the program's font back.
    QTest::addColumn<QString>("screen");
    QTest::newRow("2.8125") << u"2880x2160"_s;
    QTest::newRow("1") << u"1024x768"_s;
}

void ZoomStyleTest::toolTipsTakeTheZoomedFont()
{
    QFETCH(QString, screen);
    const auto window = benchOn(TestSupport::screenNamed(screen));
    QWidget *button = TestSupport::control(window.get(), u"button"_s);
    const QPoint at = button->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &help);
    QWidget *tip = nullptr;
    QTRY_VERIFY((tip = visibleToolTip()));
    const QFont expected = zoomedFont(QApplication::font(), window->zoom(), button);
    QCOMPARE(QFontInfo(tip->font()).pixelSize(), QFontInfo(expected).pixelSize());
    QCOMPARE(tip->font().family(), QApplication::font().family());
    QToolTip::hideText();
    QTRY_VERIFY(!visibleToolTip());
}

int main(int argc, char *argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    platform.replace("screen.json", "screens-zoomstyle.json");
    qputenv("QT_QPA_PLATFORM", platform);
    // The dense screen's ratio counts; once more as the program runs on X11, where Qt does not
    // scale and a desktop's dots per inch reach the windows as they are.
    const bool rawDpi = qEnvironmentVariableIntValue("HELIXOR_ZOOMSTYLE_RAW_DPI") == 1;
    qputenv("QT_ENABLE_HIGHDPI_SCALING", rawDpi ? "0" : "1");
    if (rawDpi)
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").replace("screens-zoomstyle.json", "screen-144dpi.json"));
    const QTemporaryDir kept;
    if (!rawDpi)
        qputenv("HELIXOR_ZOOMSTYLE_DPI_DIR", QFile::encodeName(kept.path()));
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    ZoomStyleTest test;
    int status = QTest::qExec(&test, argc, argv);
    if (!rawDpi && argc == 1) {
        qputenv("HELIXOR_ZOOMSTYLE_RAW_DPI", "1");
        status |= QProcess::execute(QCoreApplication::applicationFilePath(), {u"desktopDotsPerInchChangeNothing"_s});
    }
    return status;
}

#include "tst_zoomstyle.moc"
