#include "controls/panel.h"

#include "controls/windows.h"

Panel::Panel(QWidget *parent, const PanelSpec &row)
    : QWidget(parent),
      Designed(this)
{
    setObjectName(QString::fromUtf8(row.name));
    if (row.background.isValid())
        setBackground(this, row.background);
    setDesignBox(px(row.box));
    if (row.hidden)
        hide();
}
