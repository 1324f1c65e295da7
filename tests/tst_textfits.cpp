// Every text of every window fits its box with the bundled fonts: labels, list items,
// button captions and the messages the exercise frame shows; on the classroom's screen, and
// on larger screens where the design is zoomed, its text drawn unhinted at the zoom's size.
//
// Each screen runs in a program of its own, as the zoom is decided once, before the first
// window: this one on the classroom's screen, then the same program again on each larger one.
#include "testsupport.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/zoom.h"
#include "framework/exercisewindow.h"
#include "shell/windowcatalog.h"

#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

class TextFitsTest : public QObject
{
    Q_OBJECT
private slots:
    void screenHasItsZoom();
    void everyTextFits_data();
    void everyTextFits();
    void fieldRoomIsWhatTheLineEditLeaves_data();
    void fieldRoomIsWhatTheLineEditLeaves();
};

namespace {

// A screen and the zoom the design takes on it.
struct Screen
{
    const char *config;
    qreal zoom;
};

const Screen screens[] = {
        {"screen.json", 1},
        {"screen-1280x1024.json", 1.25},
        {"screen-1920x1080.json", 1.40625},
};

// The screen this program runs on (the first unless told otherwise).
const Screen &screen()
{
    return screens[qEnvironmentVariableIntValue("HELIXOR_TEXTFITS_SCREEN")];
}

// What a text needs in a box of the label's width, as the label lays it out.
QSize neededSize(const QLabel *label, const QString &text)
{
    const QFontMetrics fm(label->font());
    const QRect contents = label->contentsRect();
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
    const QSize have = label->contentsRect().size();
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

} // namespace

void TextFitsTest::screenHasItsZoom()
{
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), screen().zoom);
}

void TextFitsTest::everyTextFits_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : WindowCatalog::names())
        QTest::newRow(qPrintable(name)) << name;
}

void TextFitsTest::everyTextFits()
{
    QFETCH(QString, window);
    std::unique_ptr<QWidget> w(WindowCatalog::create(window));
    QVERIFY(w);
    WindowCatalog::show(w.get());
    QCoreApplication::processEvents();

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
    for (const QComboBox *list : w->findChildren<QComboBox *>()) {
        // A list reaching past its frame is cut, its arrow or its text hidden.
        if (!list->parentWidget()->rect().contains(list->geometry()))
            faults << QStringLiteral("%1 reaches out of %2")
                              .arg(list->objectName(), list->parentWidget()->objectName());
        const QLineEdit *field = list->lineEdit();
        const QFontMetrics fm(field ? field->font() : list->font());
        const int room = field ? fieldTextWidth(field) : listTextWidth(list);
        for (int i = 0; i < list->count(); ++i) {
            const int need = field ? fieldTextNeed(fm, list->itemText(i)) : fm.horizontalAdvance(list->itemText(i));
            if (need > room)
                faults << QStringLiteral("%1 item \"%2\": needs %3 px, has %4")
                                  .arg(list->objectName(), list->itemText(i))
                                  .arg(need)
                                  .arg(room);
        }
    }
    for (const QPushButton *button : w->findChildren<QPushButton *>()) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        const int need = QFontMetrics(button->font()).horizontalAdvance(caption) + 8;
        if (!caption.isEmpty() && need > button->width())
            faults << QStringLiteral("%1 caption \"%2\" does not fit").arg(button->objectName(), button->text());
    }
    if (auto *sealed = qobject_cast<SealedWindow *>(w.get()))
        sealed->closeWindow();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n    "))));
}

void TextFitsTest::fieldRoomIsWhatTheLineEditLeaves_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::newRow("a long item") << QStringLiteral("caryotype de spermatozoïde ou d'ovule") << 9.0;
    QTest::newRow("one large letter") << QStringLiteral("O") << 14.25;
}

// An editable list as wide as the measure says holds the text unscrolled, with the cursor
// after it; a pixel narrower, the line edit scrolls the text's start out at the left.
void TextFitsTest::fieldRoomIsWhatTheLineEditLeaves()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    QWidget page;
    page.resize(800, 100);
    auto *list = new ComboList(
            &page,
            {.name = "list", .box = {0, 0, 3000, 345}, .font = arial(points, Bold), .items = {text}, .editable = true});
    page.show();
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
    platform.replace("screen.json", screen().config);
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    // zoom: each window its own
    TestSupport::prepareApplication(app);
    std::printf("On %s, zoomed %g times\n", screen().config, screen().zoom);
    TextFitsTest test;
    int status = QTest::qExec(&test, argc, argv);
    if (&screen() == &screens[0]) {
        for (int i = 1; i < int(std::size(screens)); ++i) {
            qputenv("HELIXOR_TEXTFITS_SCREEN", QByteArray::number(i));
            status |= QProcess::execute(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
        }
    }
    return status;
}
#include "tst_textfits.moc"
