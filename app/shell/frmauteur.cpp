#include "shell/frmauteur.h"

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/windows.h"

frmAuteur::frmAuteur()
{
    setObjectName(QStringLiteral("frmAuteur"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Auteur"));
    setProgramIcon(this);
    setBackground(this, QColor(0xef, 0xe9, 0xe7));
    setClientAreaCentred(this, 4155, 945);

    Label1 = new Label(this, {.name = "Label1", .text = QStringLiteral("Helixor 3 - Génétique 3ème\nConçu et réalisé par l'équipe Helixor"), .box = {120, 120, 3915, 705}, .font = msSans(9.75, Bold), .color = QColor(0x00, 0x00, 0x80), .align = Qt::AlignHCenter});
}
