#include "shell/frminfo1.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/windows.h"
#include "shell/frmid.h"

namespace {
const QString notice = QStringLiteral("Ce logiciel est optimisé pour un affichage en 1024 x 768. En dessous, l'affichage ne sera pas complet et gênera la lecture des exercices.");
}

frmInfo1::frmInfo1()
{
    setObjectName(QStringLiteral("frmInfo1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Informations"));
    setProgramIcon(this);
    setBackground(this, QColor(0xef, 0xe9, 0xe7));
    setClientAreaCentred(this, 4725, 3195);

    lbl1   = new Label(this, {.name = "lbl1", .text = notice, .box = {240, 240, 4215, 1935}, .font = msSans(13.5, Bold), .color = QColor(0x00, 0x00, 0x80)});
    Label1 = new Label(this, {.name = "Label1", .text = QStringLiteral("Clique sur J'ai lu ou appuie sur Alt + L pour continuer"), .box = {480, 2520, 2655, 495}, .font = arial(8.25, Bold)});
    cmdOK  = new PushButton(this, {.name = "cmdOK", .caption = QStringLiteral("J'ai &lu"), .box = {3600, 2640, 975, 375}, .font = arial(9.75, Bold), .face = QColor(0xef, 0xe9, 0xe7), .accessibleName = QStringLiteral("J'ai lu"), .accessibleDescription = QStringLiteral("Continue vers ton identification.")});

    lbl1->setText(notice); // the window sets its notice again when it loads
    connect(cmdOK, &QPushButton::clicked, this, &frmInfo1::onCmdOKClick);
}

void frmInfo1::onCmdOKClick()
{
    (new frmId)->show();
    close();
}
