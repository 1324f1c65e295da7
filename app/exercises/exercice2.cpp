#include "exercises/exercice2.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "framework/answers.h"

namespace {

FrameDesign design()
{
    FrameDesign d;
    d.number = 2;
    d.heading = QStringLiteral("La localisation du programme génétique (1)");
    d.titleBox = {3090, 600, 9075, 510};
    d.abandonBox = {14520, 120, 390, 405};
    d.question = QStringLiteral("Observe attentivement les différentes étapes de cette expérience et complète sa légende.");
    return d;
}

const QStringList rabbitRoles = {
    QStringLiteral("lapine donneuse d'ovule"), QStringLiteral("lapine donneuse de cellule pancréatique"),
    QStringLiteral("lapine donneuse de cellule-oeuf"), QStringLiteral("lapine receveuse d'ovule"),
    QStringLiteral("lapine porteuse")};
const QStringList receiverRoles = {
    QStringLiteral("lapine donneuse d'ovule"), QStringLiteral("lapine donneuse de cellule pancréatique"),
    QStringLiteral("lapine donneuse de cellule-oeuf"), QStringLiteral("lapine receveuse d'ovule"),
    QStringLiteral("lapine receveuse de cellule-oeuf")};
const QStringList takenCells = {
    QStringLiteral("cellule pancréatique"), QStringLiteral("ovule"), QStringLiteral("cellule-oeuf")};
const QStringList enucleatedCells = {
    QStringLiteral("cellule pancréatique énucléée"), QStringLiteral("ovule énucléé"),
    QStringLiteral("cellule-oeuf énucléée")};
const QStringList graftedCells = {
    QStringLiteral("ovule reconstitué"), QStringLiteral("cellule pancréatique reconstituée"),
    QStringLiteral("'cellule-oeuf' reconstituée")};
const QStringList clones = {
    QStringLiteral("clone de la lapine A"), QStringLiteral("clone de la lapine B"),
    QStringLiteral("clone de la lapine C")};

} // namespace

Exercice2::Exercice2()
    : ExerciseWindow("Exercice2", design())
{
    // Pictures first, then the captions over them, then the red answers; the lists are
    // raised above everything by the frame.
    new Picture(this, {.name = "Image1",  .source = asset("lapine_ovaire.svg"),       .box = {3360, 2160, 2220, 2055}, .accessibleName = QStringLiteral("Lapine A, marron")});
    new Picture(this, {.name = "Image3",  .source = asset("lapine_pancreas.svg"),     .box = {11640, 2160, 2220, 2055}, .accessibleName = QStringLiteral("Lapine B, grise")});
    new Picture(this, {.name = "Image15", .source = asset("fleche_bas_droite.svg"),   .box = {5040, 3720, 795, 840}, .stretch = false});
    new Picture(this, {.name = "Image16", .source = asset("fleche_bas_gauche.svg"),   .box = {11400, 3960, 795, 840}, .stretch = false});
    new Picture(this, {.name = "Image8",  .source = asset("ovule.svg"),               .box = {5760, 4440, 750, 750}, .stretch = false, .accessibleName = QStringLiteral("Cellule prélevée sur la lapine A")});
    new Picture(this, {.name = "Image9",  .source = asset("noyau.svg"),               .box = {4200, 4800, 270, 255}, .stretch = false, .accessibleName = QStringLiteral("Noyau retiré")});
    new Picture(this, {.name = "Image19", .source = asset("fleche_fine_gauche.svg"),  .box = {4560, 4800, 1170, 180}});
    new Picture(this, {.name = "Image11", .source = asset("cellule_pancreatique.svg"), .box = {10680, 4800, 1035, 405}, .stretch = false, .accessibleName = QStringLiteral("Cellule prélevée sur la lapine B")});
    new Picture(this, {.name = "Image18", .source = asset("fleche_bas_droite.svg"),   .box = {6480, 5040, 795, 840}, .stretch = false});
    new Picture(this, {.name = "Image20", .source = asset("fleche_noire_bas_gauche.svg"), .box = {10320, 5280, 615, 615}, .stretch = false});
    new Picture(this, {.name = "Image13", .source = asset("ovule_enuclee.svg"),       .box = {7200, 5760, 750, 750}, .stretch = false, .accessibleName = QStringLiteral("Cellule de la lapine A sans son noyau")});
    new Picture(this, {.name = "Image12", .source = asset("noyau.svg"),               .box = {9960, 6000, 270, 255}, .stretch = false, .accessibleName = QStringLiteral("Noyau prélevé")});
    new Picture(this, {.name = "Image22", .source = asset("fleche_bas_droite.svg"),   .box = {7800, 6360, 795, 840}, .stretch = false});
    new Picture(this, {.name = "Image10", .source = asset("fleche_noire_bas_gauche.svg"), .box = {9240, 6360, 615, 615}, .stretch = false});
    new Picture(this, {.name = "Image14", .source = asset("ovule.svg"),               .box = {8640, 6960, 750, 750}, .stretch = false, .accessibleName = QStringLiteral("Cellule après la greffe du noyau")});
    new Picture(this, {.name = "Image26", .source = asset("eclair.svg"),              .box = {9360, 7080, 1110, 525}, .stretch = false, .accessibleName = QStringLiteral("Choc électrique")});
    new Picture(this, {.name = "Image17", .source = asset("fleche_bas.svg"),          .box = {8880, 7800, 390, 1035}, .stretch = false});
    new Picture(this, {.name = "Image4",  .source = asset("lapine_uterus.svg"),       .box = {8160, 8760, 2220, 2055}, .accessibleName = QStringLiteral("Lapine C, noire")});
    new Picture(this, {.name = "Image6",  .source = asset("lapereau_noir.svg"),       .box = {10920, 8880, 1290, 1035}, .accessibleName = QStringLiteral("Premier lapereau noir")});
    new Picture(this, {.name = "Image7",  .source = asset("lapereau_gris.svg"),       .box = {12480, 9480, 1290, 1035}, .accessibleName = QStringLiteral("Lapereau gris")});
    new Picture(this, {.name = "Image24", .source = asset("fleche_droite.svg"),       .box = {9960, 9840, 1410, 420}});
    new Picture(this, {.name = "Image5",  .source = asset("lapereau_noir_vers_droite.svg"),       .box = {11040, 9840, 1290, 1035}, .accessibleName = QStringLiteral("Second lapereau noir")});

    // Label5, Label6, lblRep1, lblRep2 and lblRep3 are one to three pixels wider than first
    // drawn: with the bundled faces their texts need it (left and top kept).
    const QFont caption = arial(9.75, Bold);
    const QFont letter = arial(21.75, Bold);
    new Label(this, {.name = "Label2",  .text = QStringLiteral("Lapine marron"), .box = {5040, 2400, 1410, 240}, .font = caption});
    new Label(this, {.name = "Label3",  .text = QStringLiteral("Lapine grise"), .box = {13320, 2400, 1185, 240}, .font = caption});
    new Label(this, {.name = "Label5",  .text = QStringLiteral("A"), .box = {5520, 2640, 315, 510}, .font = letter});
    new Label(this, {.name = "Label6",  .text = QStringLiteral("B"), .box = {13680, 2640, 315, 510}, .font = letter});
    new Label(this, {.name = "Label11", .text = QStringLiteral("On retire le noyau"), .box = {4680, 4920, 1095, 480}, .font = arial(9, Bold), .align = Qt::AlignHCenter});
    new Label(this, {.name = "Label9",  .text = QStringLiteral("On prélève le noyau"), .box = {10800, 5520, 1935, 240}, .font = caption});
    new Label(this, {.name = "Label12", .text = QStringLiteral("On greffe le noyau"), .box = {9840, 6360, 2055, 240}, .font = caption, .align = Qt::AlignHCenter});
    new Label(this, {.name = "Label8",  .text = QStringLiteral("Choc électrique"), .box = {9480, 7560, 1695, 255}, .font = caption, .align = Qt::AlignHCenter});
    new Label(this, {.name = "Label15", .text = QStringLiteral("La lapine noire met bas à 3 lapereaux : un gris parmi deux noirs.  Le lapereau gris est :"), .box = {12000, 7680, 2775, 975}, .font = caption});
    new Label(this, {.name = "Label10", .text = QStringLiteral("Transplantation"), .box = {7320, 8160, 1485, 240}, .font = caption});
    new Label(this, {.name = "Label4",  .text = QStringLiteral("Lapine noire fécondée par un mâle noire"), .box = {6840, 8640, 1215, 1095}, .font = caption});
    new Label(this, {.name = "Label13", .text = QStringLiteral("Mise-bas"), .box = {10080, 9600, 855, 240}, .font = caption, .align = Qt::AlignHCenter});
    new Label(this, {.name = "Label7",  .text = QStringLiteral("C"), .box = {7440, 9720, 315, 510}, .font = letter});

    const QFont answer = times(9.75, Bold);
    const QColor red(0xff, 0x00, 0x00);
    lblRep1 = new Label(this, {.name = "lblRep1", .text = QStringLiteral("Lapine donneuse d'ovule"), .box = {3720, 2160, 2070, 255}, .font = answer, .color = red, .hidden = true});
    lblRep2 = new Label(this, {.name = "lblRep2", .text = QStringLiteral("Lapine donneuse de cellule pancréatique"), .box = {11160, 2160, 3390, 255}, .font = answer, .color = red, .hidden = true});
    lblRep4 = new Label(this, {.name = "lblRep4", .text = QStringLiteral("Ovule"), .box = {6600, 4080, 615, 255}, .font = answer, .color = red, .hidden = true});
    lblRep5 = new Label(this, {.name = "lblRep5", .text = QStringLiteral("cellule pancréatique"), .box = {12480, 4440, 1695, 255}, .font = answer, .color = red, .hidden = true});
    lblRep6 = new Label(this, {.name = "lblRep6", .text = QStringLiteral("ovule énucléé"), .box = {4560, 5760, 1215, 255}, .font = answer, .color = red, .hidden = true});
    lblRep8 = new Label(this, {.name = "lblRep8", .text = QStringLiteral("'cellule-oeuf' reconstituée"), .box = {5640, 6960, 2535, 255}, .font = answer, .color = red, .hidden = true});
    lblRep9 = new Label(this, {.name = "lblRep9", .text = QStringLiteral("clone de la lapine B"), .box = {12480, 9120, 1935, 255}, .font = answer, .color = red, .hidden = true});
    lblRep3 = new Label(this, {.name = "lblRep3", .text = QStringLiteral("Lapine receveuse de cellule-oeuf"), .box = {4680, 10200, 2700, 255}, .font = answer, .color = red, .hidden = true});

    const QFont listFont = msSans(8.25);
    cb1 = new ComboList(this, {.name = "cb1", .box = {3120, 1800, 3975, 360},  .font = listFont, .items = rabbitRoles, .accessibleName = QStringLiteral("Liste : le rôle de la lapine A"), .accessibleDescription = QStringLiteral("En haut à gauche, au-dessus de la lapine marron.")});
    cb2 = new ComboList(this, {.name = "cb2", .box = {10920, 1800, 3975, 360}, .font = listFont, .items = rabbitRoles, .accessibleName = QStringLiteral("Liste : le rôle de la lapine B"), .accessibleDescription = QStringLiteral("En haut à droite, au-dessus de la lapine grise.")});
    cb3 = new ComboList(this, {.name = "cb3", .box = {4200, 10440, 3975, 360}, .font = listFont, .items = receiverRoles, .accessibleName = QStringLiteral("Liste : le rôle de la lapine C"), .accessibleDescription = QStringLiteral("En bas, sous la lapine noire.")});
    cb4 = new ComboList(this, {.name = "cb4", .box = {6480, 4320, 2175, 360},  .font = listFont, .items = takenCells, .accessibleName = QStringLiteral("Liste : la cellule prélevée sur la lapine A")});
    cb5 = new ComboList(this, {.name = "cb5", .box = {12360, 4680, 2175, 360}, .font = listFont, .items = takenCells, .accessibleName = QStringLiteral("Liste : la cellule prélevée sur la lapine B")});
    cb6 = new ComboList(this, {.name = "cb6", .box = {4080, 6000, 3015, 360},  .font = listFont, .items = enucleatedCells, .accessibleName = QStringLiteral("Liste : la cellule de la lapine A sans son noyau"), .accessibleDescription = QStringLiteral("On retire le noyau.")});
    cb8 = new ComboList(this, {.name = "cb8", .box = {5400, 7320, 3135, 360},  .font = listFont, .items = graftedCells, .accessibleName = QStringLiteral("Liste : la cellule après la greffe du noyau"), .accessibleDescription = QStringLiteral("On greffe le noyau, puis choc électrique.")});
    cb9 = new ComboList(this, {.name = "cb9", .box = {12000, 8760, 2775, 360}, .font = msSans(8.25, Bold), .items = clones, .accessibleName = QStringLiteral("Liste : ce qu'est le lapereau gris"), .accessibleDescription = QStringLiteral("La lapine noire met bas à 3 lapereaux : un gris parmi deux noirs. Le lapereau gris est : …")});
}

void Exercice2::lockInputs()
{
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6, cb8, cb9})
        list->setEnabled(false);
}

bool Exercice2::validate()
{
    return allAnswersRight({cb1->currentText(), cb2->currentText(), cb3->currentText(), cb4->currentText(),
                            cb5->currentText(), cb6->currentText(), cb8->currentText(), cb9->currentText()},
                           {QStringLiteral("lapine donneuse d'ovule"),
                            QStringLiteral("lapine donneuse de cellule pancréatique"),
                            QStringLiteral("lapine receveuse de cellule-oeuf"),
                            QStringLiteral("ovule"),
                            QStringLiteral("cellule pancréatique"),
                            QStringLiteral("ovule énucléé"),
                            QStringLiteral("'cellule-oeuf' reconstituée"),
                            QStringLiteral("clone de la lapine B")});
}

void Exercice2::showCorrection()
{
    for (Label *answer : {lblRep1, lblRep2, lblRep3, lblRep4, lblRep5, lblRep6, lblRep8, lblRep9})
        answer->show();
}
