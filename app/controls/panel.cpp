#include "controls/panel.h"

#include "controls/windows.h"

Panel::Panel(QWidget *parent, const PanelSpec &row)
    : QWidget(parent)
{
    setObjectName(QString::fromUtf8(row.name));
    if (row.background.isValid())
        setBackground(this, row.background);
    setGeometry(px(row.box));
    if (row.hidden)
        hide();
}
