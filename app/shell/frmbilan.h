// The results report (being built).
#pragma once

#include <QWidget>

class frmBilan : public QWidget
{
    Q_OBJECT
public:
    frmBilan();
};
