// What assistive technology is told of the kit's own controls, where Qt's own account would
// mislead: pictures that act, lists, and the windows themselves.
#include "controls/accessibleinterfaces.h"

#include "controls/accessibility.h"
#include "controls/inputs.h"
#include "controls/picture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The actions a control offers that are not its kind's own.
class KitActions
{
public:
    explicit KitActions(const QWidget *widget)
        : m_widget(widget)
    { }

    QStringList kitActionNames() const
    {
        QStringList names;
        for (const AccessibleAction &action : accessibleActions(m_widget))
            names << action.name;
        return names;
    }
    QString kitText(const QString &name, bool description) const
    {
        for (const AccessibleAction &action : accessibleActions(m_widget))
            if (action.name == name)
                return description ? action.description : action.localizedName;
        return {};
    }

private:
    const QWidget *m_widget;
};

// A picture is a button when it reacts to the mouse or offers an action (a drag source, a drop
// target), an image otherwise; asked each time, as a window connects its pictures after making
// them. A picture button is pressed as a left click presses it: the same press, then the click.
class AccessiblePicture : public QAccessibleWidget, public KitActions
{
public:
    explicit AccessiblePicture(Picture *picture)
        : QAccessibleWidget(picture),
          KitActions(picture)
    { }

    Picture *picture() const { return static_cast<Picture *>(widget()); }
    bool presses() const { return picture()->reactsToMouse(); }

    QAccessible::Role role() const override
    {
        return presses() || !kitActionNames().isEmpty() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override
    {
        QStringList names = kitActionNames();
        if (presses() && !names.contains(pressAction()))
            names.prepend(pressAction());
        return names;
    }
    QString localizedActionName(const QString &name) const override
    {
        if (name == pressAction() && kitText(name, false).isEmpty())
            return u"appuyer"_s;
        return kitText(name, false);
    }
    QString localizedActionDescription(const QString &name) const override { return kitText(name, true); }
    void doAction(const QString &name) override
    {
        Picture *picture = this->picture();
        if (!picture->isEnabled() || !picture->isVisible())
            return;
        if (runAccessibleAction(picture, name) || name != pressAction() || !presses())
            return;
        picture->pressAsClick();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A list is named for what it asks, whatever it holds (Qt names a list on Linux after its
// text); its text is its value.
class AccessibleList : public QAccessibleWidget
{
public:
    explicit AccessibleList(ComboList *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("activated(int)"));
    }
    ComboList *list() const { return static_cast<ComboList *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
        return QAccessibleWidget::text(t);
    }
    // The drop-down's list, and the field of an editable list.
    int childCount() const override { return list()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (list()->isEditable() && child->object() == list()->lineEdit())
            return 1;
        return child->object() == list()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        s.editable = list()->isEditable();
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction(), setFocusAction()}; }
    QString localizedActionName(const QString &name) const override
    {
        if (name == showMenuAction() || name == pressAction())
            return u"ouvrir la liste"_s;
        return QAccessibleWidget::localizedActionName(name);
    }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction()) {
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

// A window is a frame, or a dialog when it is one; Qt names a plain widget's window a filler.
class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(QWidget *window)
        : QAccessibleWidget(window, window->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window)
    { }
};

bool isPlainWindow(QObject *object)
{
    if (!object->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(object);
    return widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

QAccessibleInterface *kitInterface(const QString &className, QObject *object)
{
    if (!object)
        return nullptr;
    if (className == QLatin1String("Picture") && object->isWidgetType())
        return new AccessiblePicture(static_cast<Picture *>(object));
    if (className == QLatin1String("ComboList") && object->isWidgetType())
        return new AccessibleList(static_cast<ComboList *>(object));
    // Asked first for the window's own class, before Qt's account of a plain widget.
    if (className == QLatin1String(object->metaObject()->className()) && isPlainWindow(object))
        return new AccessibleWindow(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(kitInterface);
}

// Orca speaks the item a list moves to by asking the list for its selection, which Qt 6.4
// does not hand to AT-SPI; it speaks an item that takes the focus, and so it is told, as a
// pick-only list's value moves while it is closed, that the focus is on the new item of the
// drop-down. The open drop-down tells of its items itself.
void reportCurrentItem(ComboList *list)
{
    if (!QAccessible::isActive() || list->isEditable() || !list->hasFocus() || list->view()->isVisible())
        return;
    QAccessibleInterface *dropDown = QAccessible::queryAccessibleInterface(list->view());
    const int row = list->currentIndex();
    if (!dropDown || row < 0 || row >= dropDown->childCount())
        return;
    QAccessibleEvent focused(dropDown->child(row), QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}
