// A borderless panel that holds controls placed relative to its top-left corner.
#pragma once

#include "controls/designed.h"
#include "controls/twips.h"

#include <QColor>
#include <QWidget>

struct PanelSpec
{
    const char *name = "";
    Twips box;
    QColor background = {}; // invalid: transparent
    bool hidden = false;
};

class Panel : public QWidget, public Designed
{
    Q_OBJECT
public:
    Panel(QWidget *parent, const PanelSpec &row);
};
