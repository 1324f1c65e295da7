// Labels, shapes and lines keep their drawing from one paint to the next: a control whose
// text, colour or state has changed must never show the drawing it had before.
#include "testsupport.h"

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/shape.h"

#include <QPainter>
#include <functional>

namespace {

// Grabbing makes the control paint itself, so this both reads its look and gives it the occasion
// to keep a drawing. The fixed format puts all images on the same footing for the comparison.
QImage shown(QWidget *control)
{
    return control->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Pixels that differ by more than an antialiasing level or two.
int visibleDifferences(const QImage &a, const QImage &b)
{
    // Images of different sizes cannot be compared pixel by pixel, so the result is one more than
    // the pixels of the first: 100 by 50 gives 5001. It is never zero, so a change of size always
    // counts as a visible difference.
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // A pixel counts when one of its colour channels is off by 9 or more; a gap of 8 is
            // still let through. Alpha is not looked at.
            if (qAbs(qRed(p) - qRed(q)) > 8 || qAbs(qGreen(p) - qGreen(q)) > 8 || qAbs(qBlue(p) - qBlue(q)) > 8)
                ++count;
        }
    return count;
}

using Change = std::function<void(QWidget *)>;
using Make = std::function<QWidget *(QWidget *parent)>;

} // namespace

class PaintCacheTest : public QObject
{
    Q_OBJECT
private slots:
    void changedControlShowsItsNewLook_data();
    void changedControlShowsItsNewLook();
};

void PaintCacheTest::changedControlShowsItsNewLook_data()
{
    // A row holds two functions, not a finished control, because the test builds the control twice
    // and applies the change to both. They must therefore give the same result on each call.
    QTest::addColumn<Make>("make");
    QTest::addColumn<Change>("change");

    const Make label = [](QWidget *parent) -> QWidget * {
        return new Label(parent,
                         {.name = "lblInfo",
                          .text = QStringLiteral("Clique sur Validation."),
                          .box = {0, 0, 2175, 1935},
                          .font = arial(9.75, Bold)});
    };
    // Here the size follows the text, so a new text can change the size of the drawing as well as
    // its content.
    const Make autoSized = [](QWidget *parent) -> QWidget * {
        return new Label(parent,
                         {.name = "titre",
                          .text = QStringLiteral("Exercice 1"),
                          .box = {0, 0, 100, 100},
                          .font = arial(12, Bold),
                          .autoSize = true});
    };
    const Make rounded = [](QWidget *parent) -> QWidget * {
        return new Shape(parent,
                         {.name = "Shape2",
                          .kind = ShapeKind::RoundedRectangle,
                          .box = {0, 0, 3000, 1500},
                          .fill = QColor(0xef, 0xe9, 0xe7)});
    };
    const Make line = [](QWidget *parent) -> QWidget * {
        return new Line(parent, {.name = "Line1", .x1 = 0, .y1 = 0, .x2 = 1500, .y2 = 900, .width = 3});
    };

    QTest::newRow("label: new text") << label << Change([](QWidget *w) {
        static_cast<Label *>(w)->setText(QStringLiteral("Bravo ! Clique sur Continuer."));
    });
    // Both texts have 22 characters, so a drawing kept on the strength of the text's length alone
    // would be caught here.
    QTest::newRow("label: same length, other text")
            << label
            << Change([](QWidget *w) { static_cast<Label *>(w)->setText(QStringLiteral("Clique sur Correction.")); });
    QTest::newRow("label: new colour") << label
                                       << Change([](QWidget *w) { static_cast<Label *>(w)->setTextColor(Qt::red); });
    // The state changes through QWidget, not through a setter of Label, so the label has to notice
    // it by another way.
    QTest::newRow("label: disabled") << label << Change([](QWidget *w) { w->setEnabled(false); });
    QTest::newRow("auto-sized label: new text")
            << autoSized << Change([](QWidget *w) { static_cast<Label *>(w)->setText(QStringLiteral("Exercice 12")); });
    QTest::newRow("shape: new fill") << rounded
                                     << Change([](QWidget *w) { static_cast<Shape *>(w)->setFillColor(Qt::green); });
    QTest::newRow("shape: new border") << rounded
                                       << Change([](QWidget *w) { static_cast<Shape *>(w)->setBorderColor(Qt::blue); });
    QTest::newRow("line: new colour") << line << Change([](QWidget *w) { static_cast<Line *>(w)->setColor(Qt::red); });
}

void PaintCacheTest::changedControlShowsItsNewLook()
{
    QFETCH(Make, make);
    QFETCH(Change, change);
    QWidget host;
    host.resize(400, 300);
    QWidget *control = make(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // This first paint must come before the change: without it there would be no earlier drawing
    // that could wrongly be shown again.
    const QImage before = shown(control);
    change(control);
    const QImage after = shown(control);

    // The same control given its new state before it is first shown.
    QWidget other;
    other.resize(400, 300);
    QWidget *reference = make(&other);
    // The change is made before the first paint, so the reference has no older drawing to fall
    // back on and shows the right look.
    change(reference);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    // Guards the test itself: if the change could not be seen, an outdated drawing would pass the
    // comparison below.
    QVERIFY(visibleDifferences(after, before) > 0);
    // It is not enough that the look has changed; it must match that of a control which never had
    // the old state.
    QCOMPARE(visibleDifferences(after, shown(reference)), 0);
}

HELIXOR_TEST_MAIN(PaintCacheTest)
#include "tst_paintcache.moc"
