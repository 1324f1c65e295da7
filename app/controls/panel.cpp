#include "controls/panel.h"

#include "controls/windows.h"

Panel::Panel(QWidget *parent, const PanelSpec &spec)
    : QWidget(parent)
{
    setObjectName(QString::fromUtf8(spec.name));
    if (spec.background.isValid())
        setBackground(this, spec.background);
    setGeometry(px(spec.box));
    if (spec.hidden)
        hide();
}
