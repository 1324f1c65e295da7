#include "controls/stacking.h"

#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"

namespace {

bool isLight(const QObject *o)
{
    return qobject_cast<const Label *>(o) || qobject_cast<const Shape *>(o) || qobject_cast<const Line *>(o)
            || qobject_cast<const Picture *>(o);
}

} // namespace

void stackAsLightControl(QWidget *control)
{
    QWidget *parent = control->parentWidget();
    if (!parent)
        return;
    // children() runs from the bottom of the stack to the top.
    for (QObject *o : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(o);
        if (sibling && sibling != control && !sibling->isWindow() && !isLight(sibling)) {
            control->stackUnder(sibling);
            return;
        }
    }
}

void stackAsPicture(QWidget *picture)
{
    stackAsLightControl(picture);
    QWidget *parent = picture->parentWidget();
    if (!parent)
        return;
    // Walk down from the picture over what it overlaps; go beneath the lines met before
    // anything else that covers it.
    const QObjectList siblings = parent->children();
    QWidget *lowestLine = nullptr;
    for (qsizetype i = siblings.indexOf(picture) - 1; i >= 0; --i) {
        auto *sibling = qobject_cast<QWidget *>(siblings.at(i));
        if (!sibling || sibling->isWindow() || !sibling->geometry().intersects(picture->geometry()))
            continue;
        if (!qobject_cast<Line *>(sibling))
            break;
        lowestLine = sibling;
    }
    if (lowestLine)
        picture->stackUnder(lowestLine);
}
