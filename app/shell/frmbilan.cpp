#include "shell/frmbilan.h"

#include "controls/windows.h"

frmBilan::frmBilan()
{
    setObjectName(QStringLiteral("frmBilan"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Helixor3 - Bilan"));
    setProgramIcon(this);
    setBackground(this, Qt::white);
    setClientAreaCentred(this, 12870, 10725);
}
