#include "shell/frmid.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/shape.h"
#include "controls/windows.h"
#include "session/sessionstate.h"
#include "shell/frmaccueil.h"

frmId::frmId()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmId"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Génétique 3ème"));
    setProgramIcon(this);
    setBackground(this, QColor(0xef, 0xe9, 0xe7));
    setClientAreaCentred(this, 3630, 3390);
    setFixedSize(size());

    const QColor navy(0x00, 0x00, 0x80);
    Label1    = new Label(this, {.name = "Label1", .text = QStringLiteral("BIENVENUE !"), .box = {480, 0, 2445, 435}, .font = msSans(18, Bold), .color = navy, .align = Qt::AlignHCenter});
    Label2    = new Label(this, {.name = "Label2", .text = QStringLiteral("Identifie-toi puis clique sur Suite ou appuie sur Alt-S"), .box = {120, 480, 3135, 495}, .font = msSans(9.75), .color = navy});
    Shape2    = new Shape(this, {.name = "Shape2", .kind = ShapeKind::Rectangle, .box = {120, 1080, 3375, 1575}, .border = Qt::white});
    Label3    = new Label(this, {.name = "Label3", .text = QStringLiteral("Nom :"), .box = {240, 1200}, .font = arial(11.25, Bold), .color = navy, .autoSize = true});
    txtNom    = new TextField(this, {.name = "txtNom", .box = {1320, 1200, 1815, 375}, .font = courier(11.25), .accessibleName = QStringLiteral("Nom"), .accessibleDescription = QStringLiteral("Ton nom de famille.")});
    Label4    = new Label(this, {.name = "Label4", .text = QStringLiteral("Prénom :"), .box = {240, 1680}, .font = arial(11.25, Bold), .color = navy, .autoSize = true});
    txtPrenom = new TextField(this, {.name = "txtPrenom", .box = {1320, 1680, 1815, 375}, .font = courier(11.25), .accessibleName = QStringLiteral("Prénom"), .accessibleDescription = QStringLiteral("Ton prénom.")});
    Label5    = new Label(this, {.name = "Label5", .text = QStringLiteral("Classe : 3"), .box = {240, 2160}, .font = arial(11.25, Bold), .color = navy, .autoSize = true});
    txtClasse = new TextField(this, {.name = "txtClasse", .box = {1320, 2160, 375, 375}, .font = courier(11.25), .accessibleName = QStringLiteral("Classe : 3"), .accessibleDescription = QStringLiteral("Ce qui suit le 3 dans le nom de ta classe.")});
    lblInfo   = new Label(this, {.name = "lblInfo", .text = QStringLiteral("Tu dois t'identifier avant de continuer ! "), .box = {120, 2760, 2595, 600}, .font = msSans(9.75, Bold), .color = QColor(0xff, 0x00, 0x00), .align = Qt::AlignHCenter, .hidden = true});
    Command1  = new PushButton(this, {.name = "Command1", .caption = QStringLiteral("&Suite"), .box = {2880, 2880, 615, 375}, .font = msSans(8.25, Bold), .accessibleName = QStringLiteral("Suite"), .accessibleDescription = QStringLiteral("Ouvre le menu des exercices, une fois ton nom tapé.")});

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
        lblInfo->show();
        txtNom->setFocus(Qt::OtherFocusReason);
        return;
    }
    SessionState &state = session();
    state.nom = txtNom->text();
    state.prenom = txtPrenom->text();
    state.classe = txtClasse->text();
    (new frmAccueil)->showOverScreen();
    close();
}
