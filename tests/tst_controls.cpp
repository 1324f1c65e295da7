// The widget kit as the windows rely on it: plain-text labels, drawings that let clicks
// through, pictures that take clicks, buttons that Enter never presses, fields without a
// length limit, and drop-down lists that report a pick and nothing else.
#include "testsupport.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/palette.h"
#include "controls/picture.h"
#include "controls/secondpress.h"
#include "controls/shape.h"
#include "controls/windows.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>
#include <memory>

using namespace TestSupport;

namespace {

const QString picturePath = QStringLiteral(":/assets/frmAccueil/coccinelle.svg");
const QString itemText = QStringLiteral("des oreilles de son père");

// A plain window to hold the controls under test, shown and active like a real one.
struct Bench
{
    std::unique_ptr<QWidget> window {new QWidget};

    Bench()
    {
        window->setObjectName(QStringLiteral("bench"));
        window->resize(600, 400);
        setBackground(window.get(), QColor(0xff, 0x00, 0x00));
    }
    void show()
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    QImage image() const { return window->grab().toImage(); }
};

QColor pixel(const QImage &image, QPoint p)
{
    return image.pixelColor(p);
}

// Keys held or pressed again: a window with one text field, which has the keyboard.
struct FieldBench : Bench
{
    TextField *field =
            new TextField(window.get(), {.name = "txtNom", .box = {0, 0, 1815, 375}, .font = courier(11.25)});

    FieldBench()
    {
        show();
        field->setFocus();
    }
};

} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SecondPress::watch(); } // as every window of the program does
    void labelShowsMarkupAsText_data();
    void labelShowsMarkupAsText();
    void labelIsTransparentUnlessGivenABackground();
    void labelSizes();
    void labelBorderIsOneBlackLine();
    void disabledLabelIsGrey();

    void drawingsLetClicksThrough();
    void circleIsTheLargestCentredInItsBox();
    void inputsLieAboveDrawingsAndLinesAbovePictures();

    void pictureClick_data();
    void pictureClick();
    void pictureTakesNoFocusAndStaysInColourWhenDisabled();
    void keptDrawingIsPaintedOncePerSize();

    void enterPressesOnlyTheFocusedButton();
    void altMnemonicPressesAButton();

    void textFieldHasNoLengthLimit();
    void textFieldKeepsItsTextWhenDisabled();

    void listsOpenEmpty_data();
    void listsOpenEmpty();
    void listReportsPicks_data();
    void listReportsPicks();
    void listReportsNothingElse_data();
    void listReportsNothingElse();
    void editableListKeepsTypedText_data();
    void editableListKeepsTypedText();
    void pickOnlyListTakesNoTyping();
    void listTakesAFieldColourAndATooltip();

    // One line of text: what comes into a field, what a label with a greatest width shows.
    void fieldsKeepOneLine_data();
    void fieldsKeepOneLine();
    void labelElidesPastItsGreatestWidth_data();
    void labelElidesPastItsGreatestWidth();

    // Keys held or pressed again
    void keysActWhereTheyWentDown_data();
    void keysActWhereTheyWentDown();
    void heldKeyDoesNothingInTheNextWindow();
    void windowBroughtUpByAKey_data();
    void windowBroughtUpByAKey();
};

void ControlsTest::labelShowsMarkupAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("bold tags") << QStringLiteral("<b>x</b>");
    QTest::newRow("image tag") << QStringLiteral("<img src=x>");
    QTest::newRow("entity") << QStringLiteral("&amp; &lt;");
}

// A surname typed by a pupil is shown as the characters typed, on an auto-sized label whose
// width is that of the plain characters.
void ControlsTest::labelShowsMarkupAsText()
{
    QFETCH(QString, text);
    Bench bench;
    auto *label = new Label(
            bench.window.get(),
            {.name = "lblNom", .text = QString(), .box = {150, 150}, .font = arial(12, Bold), .autoSize = true});
    label->setText(text);
    bench.show();
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->size(), QFontMetrics(label->font()).size(0, text));
}

void ControlsTest::labelIsTransparentUnlessGivenABackground()
{
    Bench bench;
    new Label(bench.window.get(),
              {.name = "plain", .text = QStringLiteral("x"), .box = {0, 0, 1500, 1500}, .font = arial(9.75)});
    new Label(bench.window.get(),
              {.name = "opaque",
               .text = QStringLiteral("x"),
               .box = {3000, 0, 1500, 1500},
               .font = arial(9.75),
               .background = Qt::white});
    bench.show();
    const QImage image = bench.image();
    QCOMPARE(pixel(image, {80, 80}), QColor(Qt::red));
    QCOMPARE(pixel(image, {280, 80}), QColor(Qt::white));
}

void ControlsTest::labelSizes()
{
    Bench bench;
    const QString text = QStringLiteral("Prénom :");
    auto *autoSized = new Label(
            bench.window.get(),
            {.name = "auto", .text = text, .box = {240, 1680, 15, 15}, .font = arial(11.25, Bold), .autoSize = true});
    auto *fixed = new Label(bench.window.get(),
                            {.name = "fixed",
                             .text = QStringLiteral("un deux trois quatre cinq six sept huit"),
                             .box = {240, 3000, 1500, 900},
                             .font = arial(9.75)});
    auto *centred = new Label(bench.window.get(),
                              {.name = "centred",
                               .text = QStringLiteral("x"),
                               .box = {0, 0, 1500, 300},
                               .font = arial(9.75),
                               .align = Qt::AlignHCenter});
    bench.show();
    // Grows right and down from its left and top.
    QCOMPARE(autoSized->pos(), QPoint(16, 112));
    QCOMPARE(autoSized->size(), QFontMetrics(autoSized->font()).size(0, text));
    autoSized->setText(text + text);
    QCOMPARE(autoSized->pos(), QPoint(16, 112));
    QCOMPARE(autoSized->size(), QFontMetrics(autoSized->font()).size(0, text + text));
    // A fixed box keeps its size and wraps.
    QCOMPARE(fixed->geometry(), QRect(16, 200, 100, 60));
    QVERIFY(fixed->wordWrap());
    QVERIFY(centred->alignment() & Qt::AlignHCenter);
}

// The border is black whatever the colour of the text.
void ControlsTest::labelBorderIsOneBlackLine()
{
    Bench bench;
    auto *label = new Label(bench.window.get(),
                            {.name = "framed",
                             .text = QStringLiteral("x"),
                             .box = {150, 150, 1500, 600},
                             .font = arial(9.75),
                             .color = Qt::blue,
                             .background = Qt::white,
                             .border = true});
    bench.show();
    const QImage image = bench.image();
    const QRect r = label->geometry();
    QCOMPARE(pixel(image, r.topLeft() + QPoint(50, 0)), QColor(Qt::black));
    QCOMPARE(pixel(image, r.bottomLeft() + QPoint(50, 0)), QColor(Qt::black));
    QCOMPARE(pixel(image, r.topLeft() + QPoint(50, 1)), QColor(Qt::white));
    QCOMPARE(pixel(image, r.topLeft() + QPoint(50, -1)), QColor(Qt::red));
}

void ControlsTest::disabledLabelIsGrey()
{
    Bench bench;
    auto *label = new Label(bench.window.get(),
                            {.name = "lblExo1",
                             .text = QStringLiteral("█"),
                             .box = {150, 150},
                             .font = arial(24, Bold),
                             .color = QColor(0xc0, 0xc0, 0xff),
                             .autoSize = true});
    bench.show();
    const QPoint middle = label->geometry().center();
    QCOMPARE(pixel(bench.image(), middle), QColor(0xc0, 0xc0, 0xff));
    label->setEnabled(false);
    QCOMPARE(pixel(bench.image(), middle), disabledTextColor);
    label->setEnabled(true);
    QCOMPARE(pixel(bench.image(), middle), QColor(0xc0, 0xc0, 0xff));
}

// A click on a shape or a line reaches the picture beneath.
void ControlsTest::drawingsLetClicksThrough()
{
    Bench bench;
    auto *picture = new Picture(bench.window.get(), {.name = "img", .source = picturePath, .box = {0, 0, 3000, 3000}});
    new Shape(bench.window.get(),
              {.name = "Shape1", .kind = ShapeKind::Rectangle, .box = {0, 0, 3000, 3000}, .fill = Qt::blue});
    new Line(bench.window.get(), {.name = "Line1", .x1 = 0, .y1 = 1500, .x2 = 3000, .y2 = 1500, .width = 5});
    bench.show();
    QSignalSpy clicks(picture, &Picture::clicked);
    // Through the window, so that the click goes to whatever lies under the pointer.
    QWindow *handle = bench.window->windowHandle();
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(50, 100));
    QCOMPARE(clicks.count(), 2);
}

void ControlsTest::circleIsTheLargestCentredInItsBox()
{
    Bench bench;
    // 200 × 100 px: a circle of diameter 100 centred at (100, 50).
    new Shape(bench.window.get(),
              {.name = "rond",
               .kind = ShapeKind::Circle,
               .box = {0, 0, 3000, 1500},
               .fill = Qt::white,
               .border = Qt::black});
    auto *dashed = new Shape(bench.window.get(),
                             {.name = "dashed",
                              .kind = ShapeKind::Rectangle,
                              .box = {0, 3000, 3000, 1500},
                              .border = Qt::black,
                              .borderWidth = 1,
                              .dashed = true});
    bench.show();
    const QImage image = bench.image();
    QCOMPARE(pixel(image, {100, 50}), QColor(Qt::white));
    QCOMPARE(pixel(image, {55, 50}), QColor(Qt::white));
    QCOMPARE(pixel(image, {45, 50}), QColor(Qt::red));
    QCOMPARE(pixel(image, {155, 50}), QColor(Qt::red));
    QCOMPARE(pixel(image, {100, 0}).value() < 128, true); // the outline touches the top
    // A dashed outline has gaps along its top edge.
    int gaps = 0;
    for (int x = 0; x < dashed->width(); ++x)
        gaps += pixel(image, {x, dashed->y()}) == QColor(Qt::red);
    QVERIFY(gaps > 20);
}

// Built in any order, an input control lies above a drawing and a line above a picture.
void ControlsTest::inputsLieAboveDrawingsAndLinesAbovePictures()
{
    Bench bench;
    QWidget *w = bench.window.get();
    auto *list = new ComboList(w, {.name = "cb1", .box = {0, 0, 3000, 360}, .font = arial(9.75)});
    auto *shape =
            new Shape(w, {.name = "Shape1", .kind = ShapeKind::Rectangle, .box = {0, 0, 3000, 3000}, .fill = Qt::blue});
    auto *label =
            new Label(w, {.name = "lbl", .text = QStringLiteral("x"), .box = {0, 0, 3000, 3000}, .font = arial(9.75)});
    auto *line = new Line(w, {.name = "Line1", .x1 = 4500, .y1 = 150, .x2 = 7500, .y2 = 150, .width = 3});
    auto *picture = new Picture(w, {.name = "img", .source = picturePath, .box = {4500, 0, 3000, 3000}});
    auto *apart = new Picture(w, {.name = "apart", .source = picturePath, .box = {0, 4500, 1500, 1500}});
    bench.show();
    const QObjectList order = w->children(); // bottom first
    QVERIFY(order.indexOf(list) > order.indexOf(shape));
    QVERIFY(order.indexOf(list) > order.indexOf(label));
    QVERIFY(order.indexOf(list) > order.indexOf(picture));
    QVERIFY(order.indexOf(line) > order.indexOf(picture));
    QVERIFY(order.indexOf(label) > order.indexOf(shape)); // otherwise as built
    QVERIFY(order.indexOf(apart) > order.indexOf(label));
    QCOMPARE(w->childAt(100, 10), list);
    QCOMPARE(pixel(bench.image(), line->geometry().center()), QColor(Qt::black));
}

void ControlsTest::pictureClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left, released inside") << Qt::LeftButton << QPoint(10, 10) << 1;
    QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(300, 300) << 0;
    QTest::newRow("right") << Qt::RightButton << QPoint(10, 10) << 0;
}

void ControlsTest::pictureClick()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    Bench bench;
    auto *picture = new Picture(bench.window.get(), {.name = "img", .source = picturePath, .box = {0, 0, 1500, 1500}});
    bench.show();
    QSignalSpy clicked(picture, &Picture::clicked);
    QSignalSpy pressed(picture, &Picture::mousePressed);
    QTest::mousePress(picture, button, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(picture, button, Qt::NoModifier, releaseAt);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<Qt::MouseButton>(), button);
    QCOMPARE(pressed.at(0).at(1).toPoint(), QPoint(10, 10));
    QCOMPARE(clicked.count(), clicks);
}

void ControlsTest::pictureTakesNoFocusAndStaysInColourWhenDisabled()
{
    Bench bench;
    auto *natural = new Picture(bench.window.get(),
                                {.name = "natural", .source = picturePath, .box = {0, 0, 15, 15}, .stretch = false});
    auto *stretched =
            new Picture(bench.window.get(), {.name = "stretched", .source = picturePath, .box = {1500, 0, 3000, 1500}});
    bench.show();
    QCOMPARE(natural->size(), QSize(47, 49));
    QCOMPARE(stretched->size(), QSize(200, 100));
    QCOMPARE(natural->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(stretched, Qt::LeftButton);
    QVERIFY(!stretched->hasFocus());
    const QImage before = stretched->grab().toImage();
    stretched->setEnabled(false);
    QCOMPARE(stretched->grab().toImage(), before);
}

// No button is the window's default: Return in a field presses none. Return on the focused
// button presses it, as the space bar does, for a pupil without a mouse; held down, once.
void ControlsTest::enterPressesOnlyTheFocusedButton()
{
    Bench bench;
    auto *field =
            new TextField(bench.window.get(), {.name = "txtNom", .box = {0, 0, 1815, 375}, .font = courier(11.25)});
    auto *button = new PushButton(bench.window.get(),
                                  {.name = "Command1",
                                   .caption = QStringLiteral("&Suite"),
                                   .box = {0, 600, 615, 375},
                                   .font = msSans(8.25, Bold)});
    bench.show();
    QSignalSpy clicks(button, &QPushButton::clicked);
    QVERIFY(!button->isDefault() && !button->autoDefault());
    field->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(clicks.count(), 0);
    button->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.count(), 2);
    QVERIFY(!button->isDefault());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // the space bar does press it
    QCOMPARE(clicks.count(), 3);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeated);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(clicks.count(), 4);
}

void ControlsTest::altMnemonicPressesAButton()
{
    Bench bench;
    auto *field =
            new TextField(bench.window.get(), {.name = "txtNom", .box = {0, 0, 1815, 375}, .font = courier(11.25)});
    auto *button = new PushButton(bench.window.get(),
                                  {.name = "cmdQuitter",
                                   .caption = QStringLiteral("&Quitter"),
                                   .box = {0, 600, 975, 375},
                                   .font = msSans(8.25, Bold)});
    bench.show();
    field->setFocus();
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::keyClick(field, Qt::Key_Q, Qt::AltModifier);
    QTRY_COMPARE(clicks.count(), 1); // a mnemonic presses the button for a moment
    QCOMPARE(field->text(), QString());
}

void ControlsTest::textFieldHasNoLengthLimit()
{
    Bench bench;
    auto *field =
            new TextField(bench.window.get(), {.name = "txtNom", .box = {0, 0, 1815, 375}, .font = courier(11.25)});
    bench.show();
    const QString longName = QString(39999, QLatin1Char('a')) + QStringLiteral("é");
    field->setText(longName);
    QCOMPARE(field->text(), longName);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("xyz"));
    QCOMPARE(field->text().size(), 40003);
}

void ControlsTest::textFieldKeepsItsTextWhenDisabled()
{
    Bench bench;
    auto *field =
            new TextField(bench.window.get(), {.name = "txtNom", .box = {0, 0, 1815, 375}, .font = courier(11.25)});
    bench.show();
    type(field, QStringLiteral("Martin"));
    field->setEnabled(false);
    QCOMPARE(field->text(), QStringLiteral("Martin"));
}

void ControlsTest::listsOpenEmpty_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("pick-only") << false;
    QTest::newRow("editable") << true;
}

void ControlsTest::listsOpenEmpty()
{
    QFETCH(bool, editable);
    Bench bench;
    auto *list = new ComboList(bench.window.get(),
                               {.name = "cb1",
                                .box = {0, 0, 2775, 360},
                                .font = arial(9.75, Bold),
                                .items = {itemText, QStringLiteral("autre")},
                                .editable = editable});
    bench.show();
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->height(), 24);
    list->setItems({QStringLiteral("A"), QStringLiteral("a")});
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(list->count(), 2);
}

void ControlsTest::listReportsPicks_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("how");
    for (bool editable : {false, true}) {
        const char *kind = editable ? "editable" : "pick-only";
        QTest::addRow("%s, mouse", kind) << editable << QStringLiteral("mouse");
        QTest::addRow("%s, arrow down", kind) << editable << QStringLiteral("down");
        QTest::addRow("%s, popup and Enter", kind) << editable << QStringLiteral("popup-enter");
    }
}

void ControlsTest::listReportsPicks()
{
    QFETCH(bool, editable);
    QFETCH(QString, how);
    Bench bench;
    auto *list = new ComboList(bench.window.get(),
                               {.name = "cb1",
                                .box = {0, 0, 2775, 360},
                                .font = arial(9.75, Bold),
                                .items = {QStringLiteral("A"), QStringLiteral("a")},
                                .editable = editable});
    bench.show();
    list->setFocus();
    QSignalSpy picks(list, &ComboList::picked);
    if (how == QLatin1String("mouse")) {
        pick(list, QStringLiteral("a"));
        QCOMPARE(list->currentText(), QStringLiteral("a"));
    } else if (how == QLatin1String("down")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(list->currentText(), QStringLiteral("A"));
    } else {
        list->showPopup();
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY(!list->view()->isVisible());
        QVERIFY(!list->currentText().isEmpty());
    }
    QCOMPARE(picks.count(), 1);
}

void ControlsTest::listReportsNothingElse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then");
    // The typed text is an item's text letter for letter: leaving the field must not turn
    // it into a pick.
    for (const QString &typed : {QStringLiteral("A"), QStringLiteral("zz")}) {
        for (const char *then : {"nothing", "enter", "tab", "focus", "wheel"})
            QTest::addRow("%s then %s", qPrintable(typed), then) << typed << QString::fromLatin1(then);
    }
}

void ControlsTest::listReportsNothingElse()
{
    QFETCH(QString, typed);
    QFETCH(QString, then);
    Bench bench;
    auto *list = new ComboList(bench.window.get(),
                               {.name = "cbOvule1",
                                .box = {0, 0, 510, 360},
                                .font = arial(9.75, Bold),
                                .items = {QStringLiteral("A"), QStringLiteral("a")},
                                .editable = true});
    auto *other =
            new TextField(bench.window.get(), {.name = "txt", .box = {0, 1500, 1815, 375}, .font = courier(11.25)});
    bench.show();
    QSignalSpy picks(list, &ComboList::picked);
    type(list, typed);
    QWidget *focus = QApplication::focusWidget();
    if (then == QLatin1String("enter")) {
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
    } else if (then == QLatin1String("tab")) {
        QTest::keyClick(focus, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
    } else if (then == QLatin1String("focus")) {
        other->setFocus(Qt::MouseFocusReason);
    } else if (then == QLatin1String("wheel")) {
        const QPointF at(list->rect().center());
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    }
    QCOMPARE(picks.count(), 0);
    QCOMPARE(list->currentText(), typed);
    QCOMPARE(list->count(), 2);
}

void ControlsTest::editableListKeepsTypedText_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

// The pupil's own capitals stay: nothing completes or corrects the typed text towards an item.
void ControlsTest::editableListKeepsTypedText()
{
    QFETCH(int, key);
    Bench bench;
    auto *list = new ComboList(bench.window.get(),
                               {.name = "cb1",
                                .box = {0, 0, 2775, 360},
                                .font = arial(9.75, Bold),
                                .items = {itemText, QStringLiteral("des yeux de sa mère")},
                                .editable = true});
    new TextField(bench.window.get(), {.name = "txt", .box = {0, 1500, 1815, 375}, .font = courier(11.25)});
    bench.show();
    const QString typed = QStringLiteral("DES OREILLES DE SON PÈRE");
    type(list, typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(list->currentText(), typed);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), itemText);
    // Typing "des" then Enter does not complete it into the item either.
    list->setFocus();
    list->lineEdit()->clear();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("des"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(list->currentText(), QStringLiteral("des"));
    QCOMPARE(list->count(), 2);
}

// Nothing can be typed into a pick-only list: a letter neither picks an item nor changes it.
void ControlsTest::pickOnlyListTakesNoTyping()
{
    Bench bench;
    auto *list = new ComboList(bench.window.get(),
                               {.name = "cb1",
                                .box = {0, 0, 2775, 360},
                                .font = arial(9.75, Bold),
                                .items = {QStringLiteral("noyau"), QStringLiteral("cytoplasme")}});
    bench.show();
    QSignalSpy picks(list, &ComboList::picked);
    list->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c"));
    QCOMPARE(list->currentText(), QString());
    pick(list, QStringLiteral("noyau"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c"));
    QCOMPARE(list->currentText(), QStringLiteral("noyau"));
    QCOMPARE(picks.count(), 1);
}

// A kept drawing looks as the drawing itself, and is painted once for each size it is shown at.
void ControlsTest::keptDrawingIsPaintedOncePerSize()
{
    int painted = 0;
    auto disc = [](int *count) {
        return [count](QPainter &p, const QRectF &box) {
            if (count)
                ++*count;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x20, 0x60, 0xc0));
            p.drawEllipse(box.adjusted(2, 2, -2, -2));
        };
    };
    Bench bench;
    auto *plain = new Picture(bench.window.get(), "plain", {0, 0, 900, 600}, disc(nullptr));
    auto *kept = new Picture(bench.window.get(), "kept", {1500, 0, 900, 600},
                             drawingKept(QStringLiteral("test/disc"), disc(&painted)));
    auto *again = new Picture(bench.window.get(), "again", {3000, 0, 900, 600},
                              drawingKept(QStringLiteral("test/disc"), disc(&painted)));
    auto *larger = new Picture(bench.window.get(), "larger", {0, 1500, 1800, 1200},
                               drawingKept(QStringLiteral("test/disc"), disc(&painted)));
    bench.show();
    const QImage window = bench.image();
    kept->repaint();
    again->repaint();
    larger->repaint();
    QCOMPARE(painted, 2);
    QCOMPARE(window.copy(kept->geometry()), window.copy(plain->geometry()));
    QCOMPARE(window.copy(again->geometry()), window.copy(plain->geometry()));
    QCOMPARE(window.pixelColor(larger->geometry().center()), QColor(0x20, 0x60, 0xc0));
}

void ControlsTest::listTakesAFieldColourAndATooltip()
{
    Bench bench;
    auto *coloured = new ComboList(bench.window.get(),
                                   {.name = "coloured",
                                    .box = {0, 0, 2175, 330},
                                    .items = {itemText},
                                    .editable = true,
                                    .background = QColor(0xef, 0xe9, 0xe7),
                                    .toolTip = QStringLiteral("Groupe sanguin")});
    auto *plain = new ComboList(bench.window.get(),
                                {.name = "plain", .box = {0, 600, 2175, 330}, .items = {itemText}, .editable = true});
    bench.show();
    QCOMPARE(coloured->toolTip(), QStringLiteral("Groupe sanguin"));
    QCOMPARE(plain->toolTip(), QString());
    const QImage image = bench.image();
    QCOMPARE(image.pixelColor(coloured->geometry().center() - QPoint(20, 0)), QColor(0xef, 0xe9, 0xe7));
    QCOMPARE(image.pixelColor(plain->geometry().center() - QPoint(20, 0)), QColor(Qt::white));
}

// ---- One line of text: what comes into a field, what a label with a greatest width shows ----

namespace {

// How a text reaches a field.
enum class Arrival { Paste, InputMethod, Key, Program };

// Puts the text at the cursor of the field, which has the focus, as the pupil or the program does.
void enter(QLineEdit *field, Arrival how, const QString &text)
{
    switch (how) {
    case Arrival::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Arrival::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(field, &event);
        break;
    }
    case Arrival::Key:
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        break;
    case Arrival::Program:
        field->setText(field->text() + text);
        break;
    }
}

} // namespace

void ControlsTest::fieldsKeepOneLine_data()
{
    QTest::addColumn<bool>("inList");
    QTest::addColumn<Arrival>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    const QString pasted = QStringLiteral("Léa\nMarie\tX\x01");
    const QString kept = QStringLiteral("Léa Marie X ");
    for (const bool inList : {false, true}) {
        const char *control = inList ? "editable list" : "text field";
        // clang-format off
        QTest::addRow("%s: pasted line break, tab and control character", control) << inList << Arrival::Paste << pasted << kept;
        QTest::addRow("%s: pasted Windows line break", control) << inList << Arrival::Paste << QStringLiteral("46\r\nXY\r") << QStringLiteral("46 XY ");
        QTest::addRow("%s: pasted separators and C1 codes", control) << inList << Arrival::Paste << QStringLiteral("a\u2028b\u2029c\u0085d\u009be\x7f") << QStringLiteral("a b c d e ");
        QTest::addRow("%s: pasted joiner, accent and direction mark kept", control) << inList << Arrival::Paste << QStringLiteral("e\u0301\u200d\u200f") << QStringLiteral("e\u0301\u200d\u200f");
        QTest::addRow("%s: from an input method", control) << inList << Arrival::InputMethod << pasted << kept;
        QTest::addRow("%s: typed line separator and controls", control) << inList << Arrival::Key << QStringLiteral("a\u2028b\x01\tc") << QStringLiteral("a bc");
        QTest::addRow("%s: set by the program", control) << inList << Arrival::Program << pasted << kept;
        // clang-format on
    }
}

// A field is one line whatever comes into it: what would break the line or show as a box
// becomes a space, where it came, and the pupil types on after it.
void ControlsTest::fieldsKeepOneLine()
{
    QFETCH(bool, inList);
    QFETCH(Arrival, how);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    Bench bench;
    QLineEdit *field = nullptr;
    if (inList) {
        auto *list = new ComboList(bench.window.get(),
                                   {.name = "cb1",
                                    .box = {0, 0, 2775, 360},
                                    .font = arial(9.75, Bold),
                                    .items = {itemText},
                                    .editable = true});
        field = list->lineEdit();
    } else {
        field = new TextField(bench.window.get(), {.name = "txt", .box = {0, 0, 1815, 375}, .font = courier(11.25)});
    }
    bench.show();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("<"));
    enter(field, how, text);
    if (how != Arrival::Program)
        QTest::keyClicks(field, QStringLiteral(">"));
    const QString expected = QStringLiteral("<") + kept + (how != Arrival::Program ? QStringLiteral(">") : QString());
    QCOMPARE(field->text(), expected);
    if (auto *list = qobject_cast<QComboBox *>(field->parentWidget()))
        QCOMPARE(list->currentText(), expected);
}

void ControlsTest::labelElidesPastItsGreatestWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("extra"); // pixels of room beyond the width of the text on one line
    QTest::addColumn<QString>("shown");
    const QString name = QStringLiteral("DUBOIS-MARTINEZ");
    const QString lines = QStringLiteral("DUBOIS\nMARTINEZ\t");
    // clang-format off
    QTest::newRow("room to spare") << name << 40 << name;
    QTest::newRow("just room") << name << 0 << name;
    QTest::newRow("a pixel short") << name << -1 << QStringLiteral("DUBOIS-MARTIN…");
    QTest::newRow("half the room") << name << -80 << QStringLiteral("DUBOIS…");
    QTest::newRow("line break and tab, room to spare") << lines << 0 << QStringLiteral("DUBOIS MARTINEZ ");
    QTest::newRow("line break and tab, half the room") << lines << -80 << QStringLiteral("DUBOIS …");
    QTest::newRow("Windows line break, just room") << QStringLiteral("DUBOIS\r\nMARTINEZ") << 0 << QStringLiteral("DUBOIS MARTINEZ");
    QTest::newRow("empty") << QString() << 0 << QString();
    // clang-format on
}

// Past its greatest width an auto-sized label shows the start of its text and "…", on one line,
// within the width; what it says to a screen reader is still the whole text.
void ControlsTest::labelElidesPastItsGreatestWidth()
{
    QFETCH(QString, text);
    QFETCH(int, extra);
    QFETCH(QString, shown);
    Bench bench;
    const QFont font = arial(14.25, Bold);
    const QFontMetrics metrics(font);
    // The width of the text on one line, as the label takes it; given in twips, whole pixels of them.
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\t', u' ');
    const int width = metrics.size(0, line).width() + extra;
    auto *label =
            new Label(bench.window.get(),
                      {.name = "lblNom", .box = {150, 150}, .font = font, .autoSize = true, .maxWidth = width * 15});
    label->setText(text);
    bench.show();
    QCOMPARE(label->shownText(), shown);
    QCOMPARE(label->text(), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), text);
    QVERIFY(label->width() <= width);
    QCOMPARE(label->width(), metrics.size(0, label->shownText()).width());    // the shown text whole, never cut
    QCOMPARE(label->height(), metrics.size(0, QStringLiteral("x")).height()); // one line
}

// Keys held or pressed again

// In the window where it went down, a key pressed again or held acts as ever, however soon:
// typing, deleting, moving in a list, open or not.
void ControlsTest::keysActWhereTheyWentDown_data()
{
    QTest::addColumn<QString>("control"); // "field", "list" or "open list"
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("repeats"); // 0: pressed twice, else held for that many autorepeats
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("aa typed in a field")       << "field"     << int(Qt::Key_A)         << "a" << 0 << "abcdaa";
    QTest::newRow("a held in a field")         << "field"     << int(Qt::Key_A)         << "a" << 3 << "abcdaaaa";
    QTest::newRow("Backspace held in a field") << "field"     << int(Qt::Key_Backspace) << ""  << 2 << "a";
    QTest::newRow("Down pressed twice on a list") << "list"   << int(Qt::Key_Down)      << ""  << 0 << "2";
    QTest::newRow("Down held on a list")       << "list"      << int(Qt::Key_Down)      << ""  << 2 << "3";
    QTest::newRow("Down held in an open list") << "open list" << int(Qt::Key_Down)      << ""  << 2 << "4";
    // clang-format on
}

void ControlsTest::keysActWhereTheyWentDown()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, repeats);
    QFETCH(QString, shown);

    const DoubleClickTime doubleClick(60000); // a second press of a window brought up would be lost
    Bench bench;
    auto *field =
            new TextField(bench.window.get(), {.name = "txtNom", .box = {0, 0, 1815, 375}, .font = courier(11.25)});
    auto *list = new ComboList(bench.window.get(),
                               {.name = "cb1",
                                .box = {0, 600, 2775, 360},
                                .font = arial(9.75, Bold),
                                .items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                          QStringLiteral("4"), QStringLiteral("5")}});
    bench.show();
    QWidget *focus = field;
    if (control == QLatin1String("field")) {
        field->setText(QStringLiteral("abcd"));
    } else if (control == QLatin1String("list")) {
        focus = list;
    } else {
        list->showPopup();
        QTRY_VERIFY(list->view()->isVisible());
        list->view()->setCurrentIndex(list->model()->index(0, 0));
        focus = list->view();
    }
    focus->setFocus();
    QTest::keyPress(focus, Qt::Key(key), Qt::NoModifier);
    if (repeats == 0) {
        QTest::keyRelease(focus, Qt::Key(key), Qt::NoModifier);
        QTest::keyPress(focus, Qt::Key(key), Qt::NoModifier);
    }
    repeatKey(focus, Qt::Key(key), Qt::NoModifier, text, repeats);
    QTest::keyRelease(focus, Qt::Key(key), Qt::NoModifier);

    if (control == QLatin1String("field"))
        QCOMPARE(field->text(), shown);
    else if (control == QLatin1String("list"))
        QCOMPARE(list->currentText(), shown);
    else
        QCOMPARE(list->view()->currentIndex().data().toString(), shown);
}

// The key went down in one window and brought up another: its autorepeat does nothing there,
// nor the autorepeat of a key that went down before the program saw it, while the other keys
// act at once.
void ControlsTest::heldKeyDoesNothingInTheNextWindow()
{
    FieldBench first;
    QTest::keyPress(first.field, Qt::Key_A);
    FieldBench next;
    repeatKey(next.field, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), 3);
    repeatKey(next.field, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), 3);
    QTest::keyRelease(next.field, Qt::Key_A);
    QCOMPARE(first.field->text(), QStringLiteral("a"));
    QCOMPARE(next.field->text(), QString());
    QTest::keyClicks(next.field, QStringLiteral("cd"));
    QCOMPARE(next.field->text(), QStringLiteral("cd"));
}

// A window comes up after a key went down in another: pressed again within the double-click
// time, that key does nothing there (a double press, like a double click, is one), even when
// the window manager gives it the keyboard only once the first window is gone; any other key,
// or that one after a click or once the time is over, acts.
void ControlsTest::windowBroughtUpByAKey_data()
{
    QTest::addColumn<QString>("pressedAgain");
    QTest::addColumn<bool>("clickBetween");
    QTest::addColumn<bool>("activeOnceTheFirstIsGone");
    QTest::addColumn<bool>("timeOver");
    QTest::addColumn<QString>("typed");

    // clang-format off
    QTest::newRow("the same key")                                   << "x" << false << false << false << "";
    QTest::newRow("the same key, the keyboard given later")         << "x" << false << true  << false << "";
    QTest::newRow("another key")                                    << "y" << false << false << false << "y";
    QTest::newRow("the same key, the window brought up by a click") << "x" << true  << false << false << "x";
    QTest::newRow("the same key, after the double-click time")      << "x" << false << false << true  << "x";
    // clang-format on
}

void ControlsTest::windowBroughtUpByAKey()
{
    QFETCH(QString, pressedAgain);
    QFETCH(bool, clickBetween);
    QFETCH(bool, activeOnceTheFirstIsGone);
    QFETCH(bool, timeOver);
    QFETCH(QString, typed);

    const int doubleClickTime = timeOver ? 1 : 60000;
    const DoubleClickTime doubleClick(doubleClickTime);
    auto first = std::make_unique<FieldBench>();
    QTest::keyClick(first->field, 'x');
    if (clickBetween)
        click(first->field);
    FieldBench next;
    if (activeOnceTheFirstIsGone) {
        first->show(); // the keyboard back there for a while
        first.reset();
        next.show();
    }
    QElapsedTimer sinceActive;
    sinceActive.start();
    if (timeOver)
        QTRY_VERIFY(sinceActive.elapsed() > doubleClickTime);
    QTest::keyClick(next.field, pressedAgain.at(0).toLatin1());
    QCOMPARE(next.field->text(), typed);
    if (first)
        QCOMPARE(first->field->text(), QStringLiteral("x"));
}

HELIXOR_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"
