// Every text of every window fits its box with the bundled fonts: labels, list items,
// button captions and the messages the exercise frame shows; on the classroom's screen, and
// at the zoom each window takes on a smaller or larger screen.
//
// A label lays its text out in the design's pixels and draws it through a painter scaled to the
// zoom: it wraps where it wraps at zoom 1, so it is measured in the design's pixels with its
// design font, and its drawing at each zoom is checked to be its drawing at zoom 1 magnified.
// Lists, fields and buttons lay their text out themselves, with fonts scaled to the zoom, in their
// zoomed boxes, beside the style's frames and arrows: they are measured as they are at each zoom.
// The screens lie side by side in one program, each window shown on each.
#include "testsupport.h"

#include "controls/designwindow.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/zoom.h"
#include "framework/exercisewindow.h"
#include "shell/windowcatalog.h"

#include <QLineEdit>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

class TextFitsTest : public QObject
{
    Q_OBJECT
private slots:
    void screenGivesItsZoom_data();
    void screenGivesItsZoom();
    void everyTextFits_data();
    void everyTextFits();
    void fieldRoomIsWhatTheLineEditLeaves_data();
    void fieldRoomIsWhatTheLineEditLeaves();
};

namespace {

// A screen of the configuration, by name, and the zoom a window over it takes.
struct Screen
{
    const char *name;
    qreal zoom;
};

// clang-format off
const Screen screens[] = {
        {"1024x768",  1},
        {"800x600",   0.78125},
        {"1280x800",  800 / 768.0},
        {"1920x1080", 1.40625},
        {"3840x2160", 2.8125},
};
// clang-format on

// What a text needs in a box of the label's width, as the label lays it out: a label of the kit
// in the design's pixels, any other in its own.
QSize neededSize(const QLabel *label, const QString &text)
{
    const QFontMetrics fm(label->font());
    const auto *designed = qobject_cast<const Label *>(label);
    const QRect contents = designed ? designed->designContentsRect() : label->contentsRect();
    if (label->wordWrap()) {
        const QRect r = fm.boundingRect(QRect(0, 0, contents.width(), 100000),
                                        int(label->alignment()) | Qt::TextWordWrap, text);
        return r.size();
    }
    return fm.size(0, text);
}

void checkLabelText(const QLabel *label, const QString &text, QStringList &faults)
{
    if (text.isEmpty())
        return;
    const QSize need = neededSize(label, text);
    const auto *designed = qobject_cast<const Label *>(label);
    const QSize have = designed ? designed->designContentsRect().size() : label->contentsRect().size();
    if (need.width() > have.width() || need.height() > have.height())
        faults << QStringLiteral("%1 \"%2\": needs %3×%4 px, has %5×%6")
                          .arg(label->objectName(), text.left(40))
                          .arg(need.width())
                          .arg(need.height())
                          .arg(have.width())
                          .arg(have.height());
}

// Labels whose box shows only the start of their text, as designed.
bool meantToCut(const QString &window, const QString &label)
{
    // The sentence of exercise 9 goes on in Label7, one line high: only its first line,
    // up to "chromosomes", shows.
    return window == QLatin1String("Exercice9") && label == QLatin1String("Label7");
}

// The width a pick-only list gives to the text of its chosen item: its field, clipped,
// where the style draws the text one pixel in from the left.
int listTextWidth(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() - 1;
}

// The width the text field of an editable list leaves for a text before it scrolls it: the
// field's contents in the style, less its text margins and the two pixels QLineEdit keeps
// clear at each side.
int fieldTextWidth(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth =
            field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    constexpr int lineEditMargin = 2;
    return contents.width() - margins.left() - margins.right() - 2 * lineEditMargin;
}

// What a text needs in that field to show whole with the cursor after it: its width and
// the one-pixel cursor. A wider one is scrolled, its start cut at the left.
int fieldTextNeed(const QFontMetrics &fm, const QString &text)
{
    return fm.horizontalAdvance(text) + 1;
}

// What an item needs of a list's text, and the room the list gives it.
struct ListFit
{
    int need, room;
};

ListFit listFit(const QComboBox *list, const QString &item)
{
    const QLineEdit *field = list->lineEdit();
    const QFontMetrics fm(field ? field->font() : list->font());
    return {field ? fieldTextNeed(fm, item) : fm.horizontalAdvance(item),
            field ? fieldTextWidth(field) : listTextWidth(list)};
}

// The box of what a label draws, in device pixels: its pixels other than its background.
QRect inkBox(QWidget *label)
{
    const qreal ratio = label->devicePixelRatioF();
    QImage image(label->size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRgb background = image.pixel(0, 0);
    const bool filled = label->autoFillBackground();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (filled ? pixel != background : qAlpha(pixel) != 0)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

void TextFitsTest::screenGivesItsZoom_data()
{
    QTest::addColumn<int>("screen");
    for (int i = 0; i < int(std::size(screens)); ++i)
        QTest::addRow("%s", screens[i].name) << i;
}

// The rows below test the zoom they name: a window over each screen takes it.
void TextFitsTest::screenGivesItsZoom()
{
    QFETCH(int, screen);
    const auto window =
            TestSupport::openOn(QStringLiteral("Exercice1"), TestSupport::screenNamed(screens[screen].name));
    auto *design = qobject_cast<DesignWindow *>(window.get());
    QVERIFY(design);
    QCOMPARE(design->screen(), TestSupport::screenNamed(screens[screen].name));
    QCOMPARE(design->zoom(), screens[screen].zoom);
}

void TextFitsTest::everyTextFits_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("screen");
    for (int i = 0; i < int(std::size(screens)); ++i)
        for (const QString &name : WindowCatalog::names())
            QTest::addRow("%s on %s", qPrintable(name), screens[i].name) << name << i;
}

void TextFitsTest::everyTextFits()
{
    QFETCH(QString, window);
    QFETCH(int, screen);
    const auto w = TestSupport::openOn(window, TestSupport::screenNamed(screens[screen].name));
    QVERIFY(w);
    QVERIFY(zoomOf(w.get()) <= screens[screen].zoom);
    // The same window at zoom 1, to tell what a list lacks at the zoom from what it lacks there.
    const auto atZoomOne = screens[screen].zoom == 1
            ? nullptr
            : TestSupport::openOn(window, TestSupport::screenNamed(screens[0].name));

    QStringList faults;
    for (const QLabel *label : w->findChildren<QLabel *>()) {
        if (meantToCut(window, label->objectName()))
            continue;
        if (label->objectName() == QLatin1String("lblInfo") && qobject_cast<ExerciseWindow *>(w.get())) {
            for (const QString &message : {Messages::start, Messages::success, Messages::error, Messages::correction})
                checkLabelText(label, message, faults);
        }
        checkLabelText(label, label->text(), faults);
    }
    // Drawn at the zoom, a label's text is its drawing at zoom 1 magnified: laid out alike, none
    // of it cut by the label's box.
    const auto labels = w->findChildren<Label *>();
    const auto designed = atZoomOne ? atZoomOne->findChildren<Label *>() : QList<Label *>();
    for (qsizetype i = 0; i < designed.size() && i < labels.size(); ++i) {
        Label *label = labels[i];
        if (label->objectName() != designed[i]->objectName() || label->text().isEmpty()
            || meantToCut(window, label->objectName()))
            continue;
        const QRect ink = inkBox(label), one = inkBox(designed[i]);
        if (ink.isEmpty() || one.isEmpty())
            continue;
        const qreal z = zoomOf(w.get());
        const QRectF expected(QPointF(one.topLeft()) * z, QSizeF(one.size()) * z);
        const qreal slack = std::ceil(2 * z);
        if (qAbs(ink.left() - expected.left()) > slack || qAbs(ink.top() - expected.top()) > slack
            || qAbs(ink.right() + 1 - expected.right()) > slack || qAbs(ink.bottom() + 1 - expected.bottom()) > slack)
            faults << QStringLiteral("%1 \"%2\": drawn over %3×%4 px from (%5, %6), its zoom-1 drawing magnified "
                                     "over %7×%8 px from (%9, %10)")
                              .arg(label->objectName(), label->text().left(40))
                              .arg(ink.width())
                              .arg(ink.height())
                              .arg(ink.left())
                              .arg(ink.top())
                              .arg(qRound(expected.width()))
                              .arg(qRound(expected.height()))
                              .arg(qRound(expected.left()))
                              .arg(qRound(expected.top()));
    }
    for (const QComboBox *list : w->findChildren<QComboBox *>()) {
        // A list reaching past its frame is cut, its arrow or its text hidden.
        if (!list->parentWidget()->rect().contains(list->geometry()))
            faults << QStringLiteral("%1 reaches out of %2")
                              .arg(list->objectName(), list->parentWidget()->objectName());
        const QComboBox *designed = atZoomOne ? atZoomOne->findChild<QComboBox *>(list->objectName()) : nullptr;
        for (int i = 0; i < list->count(); ++i) {
            const ListFit fit = listFit(list, list->itemText(i));
            if (fit.need <= fit.room)
                continue;
            QString fault = QStringLiteral("%1 item \"%2\": needs %3 px, has %4")
                                    .arg(list->objectName(), list->itemText(i))
                                    .arg(fit.need)
                                    .arg(fit.room);
            if (designed) {
                const ListFit one = listFit(designed, list->itemText(i));
                fault += QStringLiteral(" (at zoom 1 %1 and %2)").arg(one.need).arg(one.room);
            }
            faults << fault;
        }
    }
    for (const QPushButton *button : w->findChildren<QPushButton *>()) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        const int need = QFontMetrics(button->font()).horizontalAdvance(caption) + 8;
        if (!caption.isEmpty() && need > button->width())
            faults << QStringLiteral("%1 caption \"%2\" does not fit").arg(button->objectName(), button->text());
    }
    for (QWidget *opened : {w.get(), atZoomOne.get()})
        if (auto *sealed = qobject_cast<SealedWindow *>(opened))
            sealed->closeWindow();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n    "))));
}

void TextFitsTest::fieldRoomIsWhatTheLineEditLeaves_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("screen");
    for (int i = 0; i < int(std::size(screens)); ++i) {
        QTest::addRow("a long item on %s", screens[i].name)
                << QStringLiteral("caryotype de spermatozoïde ou d'ovule") << 9.0 << i;
        QTest::addRow("one large letter on %s", screens[i].name) << QStringLiteral("O") << 14.25 << i;
    }
}

// An editable list as wide as the measure says holds the text unscrolled, with the cursor
// after it; a pixel narrower, the line edit scrolls the text's start out at the left: in a
// window at each zoom, the list's font scaled to it.
void TextFitsTest::fieldRoomIsWhatTheLineEditLeaves()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(int, screen);
    DesignWindow page(DesignWindow::Fit::ClientArea);
    page.setScreen(TestSupport::screenNamed(screens[screen].name));
    page.setClientArea(800 * 15, 100 * 15);
    auto *list = new ComboList(
            &page,
            {.name = "list", .box = {0, 0, 3000, 345}, .font = arial(points, Bold), .items = {text}, .editable = true});
    page.show();
    QCOMPARE(page.zoom(), screens[screen].zoom);
    QLineEdit *field = list->lineEdit();
    const int need = fieldTextNeed(QFontMetrics(field->font()), text);
    // How far the line edit has scrolled the text with the cursor at its end.
    const auto scrolled = [&] {
        list->setEditText(text);
        field->home(false);
        field->grab();
        const int start = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        field->end(false);
        field->grab();
        const int end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        return start + field->fontMetrics().horizontalAdvance(text) - end;
    };
    list->resize(list->width() - (fieldTextWidth(field) - need), list->height());
    QCOMPARE(fieldTextWidth(field), need);
    QCOMPARE(scrolled(), 0);
    list->resize(list->width() - 1, list->height());
    QVERIFY(scrolled() > 0);
}

int main(int argc, char *argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    platform.replace("screen.json", "screen-densities.json"); // its screens of one device pixel per pixel
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    TextFitsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_textfits.moc"
