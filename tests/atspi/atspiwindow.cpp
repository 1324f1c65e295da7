// One window of the program on a real display with the accessibility bridge on, for the test that
// reads it through AT-SPI as a screen reader does. It starts as the program does, and says on its
// output, a line each, what the window's pictures, buttons and drag and drop emit and which
// controls the mouse presses reach, so that the test tells an action's effect from a click's and
// sees where a click landed. On its input, a command a line: "fill" picks the first item of every
// list; "box NAME" answers where the control of that objectName is drawn on the display and the
// name it has for a screen reader.
#include "controls/appearance.h"
#include "controls/designwindow.h"
#include "controls/dragdrop.h"
#include "controls/inputs.h"
#include "controls/picture.h"
#include "shell/windowcatalog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Only the pictures that already react: a listener of its own would make a button of any other.
void watch(QWidget *window)
{
    QStringList buttons;
    for (Picture *picture : window->findChildren<Picture *>()) {
        if (!picture->reactsToMouse())
            continue;
        buttons << picture->objectName();
        const QString name = picture->objectName();
        QObject::connect(picture, &Picture::clicked, [name] { say(u"clicked "_qs + name); });
        QObject::connect(picture, &Picture::mousePressed,
                         [name](Qt::MouseButton button) { say(u"pressed %1 %2"_qs.arg(name).arg(int(button))); });
    }
    say(u"buttons "_qs + buttons.join(u' '));
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QString name = button->objectName();
        QObject::connect(button, &QAbstractButton::clicked, [name] { say(u"clicked "_qs + name); });
    }
    for (DragDrop *dnd : window->findChildren<DragDrop *>())
        QObject::connect(dnd, &DragDrop::dropped, [](int target, QWidget *source, int sourceIndex) {
            say(u"dropped %1 (%2) on target %3"_qs.arg(source->objectName()).arg(sourceIndex).arg(target));
        });
}

// Says "mouse press on NAME" (or release) for each widget a press is delivered to, by the nearest
// objectName (a press a widget ignores goes on to its parent, so its parents are said too).
class PressWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress;
        if ((press || event->type() == QEvent::MouseButtonRelease) && receiver->isWidgetType()) {
            QObject *named = receiver;
            while (named && named->objectName().isEmpty())
                named = named->parent();
            if (named)
                say((press ? u"mouse press on "_qs : u"mouse release on "_qs) + named->objectName());
        }
        return false;
    }
};

void fill(QWidget *window)
{
    for (ComboList *list : window->findChildren<ComboList *>())
        if (list->count() > 0) {
            list->setCurrentIndex(0);
            if (list->isEditable())
                list->setEditText(list->itemText(0));
        }
    say(u"filled"_qs);
}

// "box NAME x y width height ACCESSIBLE NAME": where the control is drawn, in the display's own
// pixels, which are Qt's times the window's device pixel ratio (1 unless Qt scales the desktop),
// from the display's top left corner, where the one screen of the display starts.
void box(QWidget *window, const QString &name)
{
    QWidget *control = window->findChild<QWidget *>(name);
    if (!control) {
        say(u"box "_qs + name + u" none"_qs);
        return;
    }
    const QWindow *handle = control->window()->windowHandle();
    const qreal ratio = handle ? handle->devicePixelRatio() : 1;
    const QPoint topLeft = control->mapToGlobal(QPoint()) - control->screen()->geometry().topLeft();
    const QRect drawn = QRectF(QPointF(topLeft) * ratio, QSizeF(control->size()) * ratio).toAlignedRect();
    const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    say(u"box %1 %2 %3 %4 %5 %6"_qs.arg(name)
                .arg(drawn.x())
                .arg(drawn.y())
                .arg(drawn.width())
                .arg(drawn.height())
                .arg(accessible ? accessible->text(QAccessible::Name) : QString()));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    keepScreenPixels();
    QApplication app(argc, argv);
    applyAppearance(app);
    if (argc < 2)
        return 2;
    QWidget *window = WindowCatalog::create(QString::fromLocal8Bit(argv[1]));
    if (!window)
        return 2;
    WindowCatalog::show(window);
    // Ready once the window is on the display, where a click reaches it.
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    watch(window);
    // What the program makes of the display: its pixels per inch (Xft.dpi where the desktop sets
    // it) and whether Qt scales.
    const QScreen *screen = window->screen();
    say(u"screen %1x%2 dpi %3 ratio %4"_qs.arg(screen->geometry().width())
                .arg(screen->geometry().height())
                .arg(screen->logicalDotsPerInch())
                .arg(window->windowHandle()->devicePixelRatio()));
    PressWatch presses;
    app.installEventFilter(&presses);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[256];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            QApplication::quit();
            return;
        }
        pending.append(chunk, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QString command = QString::fromUtf8(pending.left(end)).trimmed();
            if (command == u"fill")
                fill(window);
            else if (command.startsWith(u"box "))
                box(window, command.mid(4));
        }
    });
    say(u"ready"_qs);
    return app.exec();
}
