#include "framework/menulink.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QObject> s_owner;
MenuLink *s_link = nullptr;
} // namespace

MenuLink::~MenuLink()
{
    if (s_link == this) {
        s_link = nullptr;
        s_owner = nullptr;
    }
}

void MenuLink::attach(QObject *owner, MenuLink *link)
{
    s_owner = owner;
    s_link = link;
}

MenuLink *MenuLink::current()
{
    return s_owner && s_link ? s_link : nullptr;
}

QWidget *MenuLink::window()
{
    return current() ? qobject_cast<QWidget *>(s_owner.data()) : nullptr;
}
