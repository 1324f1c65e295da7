#include "shell/frmauteur.h"

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/windows.h"

using namespace Qt::StringLiterals;

frmAuteur::frmAuteur()
    : DesignWindow(Fit::ClientArea)
{
    setObjectName(u"frmAuteur"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Auteur"_s);
    setProgramIcon(this);
    setBackground(this, QColor(0xef, 0xe9, 0xe7));
    setClientArea(4155, 945);

    new Label(this,
              {.name = "Label1",
               .text = u"Helixor 3 - Génétique 3ème\nConçu et réalisé par l'équipe Helixor"_s,
               .box = {120, 120, 3915, 705},
               .font = msSans(9.75, Bold),
               .color = QColor(0x00, 0x00, 0x80),
               .align = Qt::AlignHCenter});
}
