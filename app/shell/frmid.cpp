#include "shell/frmid.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/shape.h"
#include "controls/windows.h"
#include "controls/announcement.h"
#include "session/sessionstate.h"
#include "shell/frmaccueil.h"

using namespace Qt::StringLiterals;

namespace {

const QString label2Text = u"Identifie-toi puis clique sur Suite ou appuie sur Alt-S"_s;
const QString lblInfoText = u"Tu dois t'identifier avant de continuer ! "_s;
const QString txtNomDescription = u"Ton nom de famille."_s;
const QString txtPrenomDescription = u"Ton prénom."_s;
const QString txtClasseDescription = u"Ce qui suit le 3 dans le nom de ta classe."_s;
const QString command1Description = u"Ouvre le menu des exercices, une fois ton nom tapé."_s;

} // namespace

frmId::frmId()
    : DesignWindow(Fit::ClientArea,
                   Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"frmId"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Génétique 3ème"_s);
    setProgramIcon(this);
    setBackground(this, QColor(0xef, 0xe9, 0xe7));
    setClientArea(3630, 3390, true); // a dialog of a fixed size

    const QColor navy(0x00, 0x00, 0x80);
    const QColor red(0xff, 0x00, 0x00);
    const QFont caption = arial(11.25, Bold);
    const QFont field = courier(11.25);
    // clang-format off
                     new Label(this,      {.name = "Label1",    .text = u"BIENVENUE !"_s,     .box = {480, 0, 2445, 435},     .font = msSans(18, Bold),   .color = navy, .align = Qt::AlignHCenter});
                     new Label(this,      {.name = "Label2",    .text = label2Text,           .box = {120, 480, 3135, 495},   .font = msSans(9.75),       .color = navy});
                     new Shape(this,      {.name = "Shape2",    .kind = ShapeKind::Rectangle, .box = {120, 1080, 3375, 1575},                             .border = Qt::white});
                     new Label(this,      {.name = "Label3",    .text = u"Nom :"_s,           .box = {240, 1200},             .font = caption,            .color = navy, .autoSize = true});
    txtNom         = new TextField(this,  {.name = "txtNom",                                  .box = {1320, 1200, 1815, 375}, .font = field,              .accessibleName = u"Nom"_s, .accessibleDescription = txtNomDescription});
                     new Label(this,      {.name = "Label4",    .text = u"Prénom :"_s,        .box = {240, 1680},             .font = caption,            .color = navy, .autoSize = true});
    txtPrenom      = new TextField(this,  {.name = "txtPrenom",                               .box = {1320, 1680, 1815, 375}, .font = field,              .accessibleName = u"Prénom"_s, .accessibleDescription = txtPrenomDescription});
                     new Label(this,      {.name = "Label5",    .text = u"Classe : 3"_s,      .box = {240, 2160},             .font = caption,            .color = navy, .autoSize = true});
    txtClasse      = new TextField(this,  {.name = "txtClasse",                               .box = {1320, 2160, 375, 375},  .font = field,              .accessibleName = u"Classe : 3"_s, .accessibleDescription = txtClasseDescription});
    lblInfo        = new Label(this,      {.name = "lblInfo",   .text = lblInfoText,          .box = {120, 2760, 2595, 600},  .font = msSans(9.75, Bold), .color = red, .align = Qt::AlignHCenter, .hidden = true});
    auto *Command1 = new PushButton(this, {.name = "Command1",  .caption = u"&Suite"_s,       .box = {2880, 2880, 615, 375},  .font = msSans(8.25, Bold), .accessibleName = u"Suite"_s, .accessibleDescription = command1Description});
    // clang-format on
    carryAnnouncements(lblInfo);

    setTabOrder(txtNom, txtPrenom);
    setTabOrder(txtPrenom, txtClasse);
    setTabOrder(txtClasse, Command1);
    txtNom->setFocus(Qt::OtherFocusReason);
    connect(Command1, &QPushButton::clicked, this, &frmId::onCommand1Click);
}

void frmId::onCommand1Click()
{
    // Only an empty surname is refused: a surname of spaces is a surname.
    if (txtNom->text().isEmpty()) {
        txtNom->setFocus(Qt::OtherFocusReason);
        // Shown, or refused once more: said after the field that the focus comes back to.
        if (lblInfo->isVisible())
            announce(lblInfo);
        lblInfo->show();
        return;
    }
    SessionState &state = session();
    state.nom = txtNom->text();
    state.prenom = txtPrenom->text();
    state.classe = txtClasse->text();
    (new frmAccueil)->showOverScreen();
    close();
}
