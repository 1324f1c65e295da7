#include "shell/frminfo1.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/windows.h"
#include "controls/announcement.h"
#include "shell/frmid.h"

using namespace Qt::StringLiterals;

namespace {

const QString notice = u"Ce logiciel est optimisé pour un affichage en 1024 x 768. En dessous, l'affichage ne sera "
                       u"pas complet et gênera la lecture des exercices."_s;
const QString label1Text = u"Clique sur J'ai lu ou appuie sur Alt + L pour continuer"_s;
const QString cmdOKDescription = u"Continue vers ton identification."_s;

} // namespace

frmInfo1::frmInfo1()
    : DesignWindow(Fit::ClientArea)
{
    setObjectName(u"frmInfo1"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Informations"_s);
    setProgramIcon(this);
    const QColor windowGrey(0xef, 0xe9, 0xe7);
    setBackground(this, windowGrey);
    setClientArea(4725, 3195);

    const QColor navy(0x00, 0x00, 0x80);
    // clang-format off
    auto *lbl1  = new Label(this,      {.name = "lbl1",   .text = notice,           .box = {240, 240, 4215, 1935}, .font = msSans(13.5, Bold), .color = navy});
                  new Label(this,      {.name = "Label1", .text = label1Text,       .box = {480, 2520, 2655, 495}, .font = arial(8.25, Bold)});
    auto *cmdOK = new PushButton(this, {.name = "cmdOK",  .caption = u"J'ai &lu"_s, .box = {3600, 2640, 975, 375}, .font = arial(9.75, Bold),  .face = windowGrey, .accessibleName = u"J'ai lu"_s, .accessibleDescription = cmdOKDescription});
    // clang-format on

    lbl1->setText(notice);    // the window sets its notice again when it loads
    carryAnnouncements(lbl1); // said as the window opens
    connect(cmdOK, &QPushButton::clicked, this, &frmInfo1::onCmdOKClick);
}

void frmInfo1::onCmdOKClick()
{
    (new frmId)->show();
    close();
}
