// One window of the program on a real display with the accessibility bridge on, for the test that
// reads it through AT-SPI as a screen reader does. It says on its output, a line each, what the
// window's pictures and drag and drop emit, so that the test tells an action's effect from a
// click's; "fill" on its input picks the first item of every list.
#include "controls/appearance.h"
#include "controls/dragdrop.h"
#include "controls/inputs.h"
#include "controls/picture.h"
#include "shell/windowcatalog.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>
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
    for (DragDrop *dnd : window->findChildren<DragDrop *>())
        QObject::connect(dnd, &DragDrop::dropped, [](int target, QWidget *source, int sourceIndex) {
            say(u"dropped %1 (%2) on target %3"_qs.arg(source->objectName()).arg(sourceIndex).arg(target));
        });
}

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

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    applyAppearance(app);
    if (argc < 2)
        return 2;
    QWidget *window = WindowCatalog::create(QString::fromLocal8Bit(argv[1]));
    if (!window)
        return 2;
    WindowCatalog::show(window);
    QApplication::processEvents();
    watch(window);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[256];
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            QApplication::quit();
            return;
        }
        if (QByteArray(line, n).trimmed() == "fill")
            fill(window);
    });
    say(u"ready"_qs);
    return app.exec();
}
