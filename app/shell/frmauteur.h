// The credits window, opened by the ladybird of the menu.
#pragma once

#include <QWidget>

class frmAuteur : public QWidget
{
    Q_OBJECT
public:
    frmAuteur();
};
