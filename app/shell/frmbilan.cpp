#include "shell/frmbilan.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/sealedwindow.h"
#include "controls/shape.h"
#include "controls/windows.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/reportprint.h"

#include <QIcon>

namespace {

const QColor red(0xff, 0x00, 0x00);
const QColor markRed(0xd6, 0x10, 0x10);
const QColor navy(0x00, 0x00, 0x80);
const QColor adviceGrey(0xe0, 0xe0, 0xe0);

// Top of table row k (1 to 20), in twips.
int rowTop(int k)
{
    return 720 + 480 * (k - 1);
}

} // namespace

frmBilan::frmBilan()
{
    setObjectName(QStringLiteral("frmBilan"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Helixor3 - Bilan"));
    setProgramIcon(this);
    setBackground(this, Qt::white);
    setClientAreaCentred(this, 12870, 10725);

    lblNom        = new Label(this, {.name = "lblNom", .text = QStringLiteral("Nom"), .box = {360, 0}, .font = arial(14.25, Bold), .autoSize = true});
    lblPrenom     = new Label(this, {.name = "lblPrenom", .text = QStringLiteral("Prénom"), .box = {360, 240}, .font = arial(14.25, Bold), .autoSize = true});
    lblClasse     = new Label(this, {.name = "lblClasse", .text = QStringLiteral("3ème "), .box = {1680, 0}, .font = arial(14.25, Bold), .autoSize = true});
    lblTitreScore = new Label(this, {.name = "lblTitreScore", .text = QStringLiteral("score :"), .box = {3240, 0}, .font = arial(14.25), .autoSize = true});
    lblScore      = new Label(this, {.name = "lblScore", .text = QStringLiteral("0 %"), .box = {4200, 0}, .font = arial(14.25), .autoSize = true});
    Label22       = new Label(this, {.name = "Label22", .text = QStringLiteral("Note :"), .box = {5640, 0}, .font = arial(12), .autoSize = true});
    lblNote       = new Label(this, {.name = "lblNote", .text = QStringLiteral("0/20"), .box = {6360, 0}, .font = arial(12), .color = markRed, .autoSize = true});
    Label11       = new Label(this, {.name = "Label11", .text = QStringLiteral("Notions à revoir"), .box = {5880, 360, 1905, 300}, .font = msSans(12, Bold), .color = navy, .align = Qt::AlignHCenter});

    for (int k = 1; k <= exerciseCount; ++k) {
        const ExerciseEntry &e = ExerciseRegistry::entry(k);
        const int t = rowTop(k);
        const QByteArray rowName = QStringLiteral("lblExercice%1").arg(k).toUtf8();
        const QByteArray resultName = e.resultLabel.toUtf8();
        const QByteArray adviceName = e.adviceLabel.toUtf8();
        lblExercice[k] = new Label(this, {.name = rowName.constData(), .text = QStringLiteral("Exercice %1 :").arg(k), .box = {120, t + 120}, .font = arial(12, Bold), .autoSize = true});
        lbl[k]         = new Label(this, {.name = resultName.constData(), .text = QStringLiteral("Echec"), .box = {1680, t + 120}, .font = arial(12), .autoSize = true});
        lblConseils[k] = new Label(this, {.name = adviceName.constData(), .box = {3120, t, 8535, 495}, .font = msSans(13.5), .background = adviceGrey});
    }

    // The grid is built after the grey boxes so that its lines lie over them.
    for (int j = 0; j <= exerciseCount; ++j) {
        const int y = 720 + 480 * j;
        const QByteArray name = QStringLiteral("Line%1").arg(j + 1).toUtf8();
        const int width = (j == 0 || j == exerciseCount) ? 3 : 1;
        gridLines[j] = new Line(this, {.name = name.constData(), .x1 = 120, .y1 = y, .x2 = 11640, .y2 = y, .width = width});
    }
    gridLines[21] = new Line(this, {.name = "Line22", .x1 = 120, .y1 = 720, .x2 = 120, .y2 = 10320});
    gridLines[22] = new Line(this, {.name = "Line23", .x1 = 11640, .y1 = 720, .x2 = 11640, .y2 = 10320});

    cmdPrint   = new PushButton(this, {.name = "cmdPrint", .box = {11760, 9240, 975, 495}, .face = QColor(0xef, 0xe9, 0xe7), .toolTip = QStringLiteral("Imprimer"), .accessibleName = QStringLiteral("Imprimer"), .accessibleDescription = QStringLiteral("Imprime le bilan sur l'imprimante par défaut.")});
    cmdQuitter = new PushButton(this, {.name = "cmdQuitter", .caption = QStringLiteral("&Quitter"), .box = {11760, 9840, 975, 495}, .font = msSans(8.25, Bold), .face = QColor(0xe8, 0xe9, 0xee), .toolTip = QStringLiteral("Pour quitter l'application"), .accessibleName = QStringLiteral("Quitter"), .accessibleDescription = QStringLiteral("Pour quitter l'application")});
    cmdPrint->setIcon(QIcon(renderedPicture(QStringLiteral(":/assets/frmBilan/printer.svg"), QSize(24, 24))));
    cmdPrint->setIconSize(QSize(24, 24));

    lblImpression = new Label(this, {.name = "lblImpression", .text = QStringLiteral("L'impression n'a pas pu se faire : vérifie l'imprimante puis clique de nouveau sur le bouton Imprimer."), .box = {120, 10425}, .font = msSans(9.75, Bold), .color = red, .autoSize = true, .hidden = true});

    connect(cmdPrint, &QPushButton::clicked, this, &frmBilan::onCmdPrintClick);
    connect(cmdQuitter, &QPushButton::clicked, this, &frmBilan::onCmdQuitterClick);
    onLoad();
}

// Reads the session once: the report is never refreshed.
void frmBilan::onLoad()
{
    const SessionState &state = session();
    lblNom->setText(state.nom);
    lblPrenom->setText(state.prenom);
    lblClasse->setText(QStringLiteral("3ème ") + state.classe);

    const int n = state.succeededCount();
    lblScore->setText(QStringLiteral("%1 %").arg(5 * n));
    lblNote->setText(QStringLiteral("%1/20").arg(n));

    for (int k = 1; k <= exerciseCount; ++k) {
        if (state.result(k) == ExerciseResult::Succeeded) {
            lbl[k]->setText(QStringLiteral("Réussite"));
            lbl[k]->setTextColor(Qt::black);
            lblConseils[k]->setText(QString());
        } else {
            lbl[k]->setText(QStringLiteral("Echec"));
            lbl[k]->setTextColor(red);
            lblConseils[k]->setText(ExerciseRegistry::entry(k).notion);
        }
    }
}

// The page shows the report without its buttons, nor an earlier print's failure.
void frmBilan::onCmdPrintClick()
{
    const bool hadFocus = cmdPrint->hasFocus();
    cmdQuitter->hide();
    cmdPrint->hide();
    lblImpression->hide();

    const bool printed = printWindowOnDefaultPrinter(*this);

    cmdQuitter->show();
    cmdPrint->show();
    lblImpression->setVisible(!printed);
    if (hadFocus)
        cmdPrint->setFocus(Qt::OtherFocusReason);
}

void frmBilan::onCmdQuitterClick()
{
    endProgram();
}
