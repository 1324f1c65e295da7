/*
 * Shows a rabbit cloning experiment as pictures with eight lists in the caption, and checks the
 * pupil's picks against fixed texts. The constructor lays out the pictures, the captions, the
 * answers of the correction and then the lists, all from the constants that come first. validate()
 * gathers the current text of the lists and hands it to exercice2Right, which holds it against
 * `expected`. Position alone links the two, so the lists must be read in the order in which
 * `expected` is written. Locking and correcting touch separate widgets: one disables the lists,
 * the other shows the answers near them.
 */
#include "exercises/exercice2.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "framework/answers.h"

using namespace Qt::StringLiterals;

namespace {

// A free function because it runs as an argument of the base class constructor, before the members
// of Exercice2 are initialised; it must not come to depend on them.
FrameDesign design()
{
    FrameDesign d;
    d.number = 2;
    d.heading = u"La localisation du programme génétique (1)"_s;
    // Boxes here and below are left, top, width and height in twips: this one spans 3090 to 3090 +
    // 9075 = 12165 across.
    d.titleBox = {3090, 600, 9075, 510};
    d.abandonBox = {14520, 120, 390, 405};
    d.question = u"Observe attentivement les différentes étapes de cette expérience et complète sa légende."_s;
    return d;
}

// The choices for lapine A and lapine B. The check works on the text of an item and not on its
// index, so items may be reordered freely, but a reworded right answer must be reworded in
// `expected` too.
const QStringList rabbitRoles = {u"lapine donneuse d'ovule"_s, u"lapine donneuse de cellule pancréatique"_s,
                                 u"lapine donneuse de cellule-oeuf"_s, u"lapine receveuse d'ovule"_s,
                                 u"lapine porteuse"_s};
// Only the last item differs from rabbitRoles: "lapine receveuse de cellule-oeuf", the answer for
// cb3, takes the place of "lapine porteuse".
const QStringList receiverRoles = {u"lapine donneuse d'ovule"_s, u"lapine donneuse de cellule pancréatique"_s,
                                   u"lapine donneuse de cellule-oeuf"_s, u"lapine receveuse d'ovule"_s,
                                   u"lapine receveuse de cellule-oeuf"_s};
// Shared by cb4 and cb5, whose right answers differ: "ovule" for lapine A, "cellule pancréatique"
// for lapine B.
const QStringList takenCells = {u"cellule pancréatique"_s, u"ovule"_s, u"cellule-oeuf"_s};
const QStringList enucleatedCells = {u"cellule pancréatique énucléée"_s, u"ovule énucléé"_s,
                                     u"cellule-oeuf énucléée"_s};
// The apostrophes round cellule-oeuf belong to the item and recur in `expected`, so they can't be
// changed in one place alone.
const QStringList graftedCells = {u"ovule reconstitué"_s, u"cellule pancréatique reconstituée"_s,
                                  u"'cellule-oeuf' reconstituée"_s};
// The two wrong choices are the rabbit that gave the ovule, A, and the one that bore the young, C.
const QStringList clones = {u"clone de la lapine A"_s, u"clone de la lapine B"_s, u"clone de la lapine C"_s};

// The expected texts of cb1, cb2, cb3, cb4, cb5, cb6, cb8 and cb9.
const QStringList expected = {
        u"lapine donneuse d'ovule"_s,
        u"lapine donneuse de cellule pancréatique"_s,
        u"lapine receveuse de cellule-oeuf"_s,
        u"ovule"_s,
        u"cellule pancréatique"_s,
        u"ovule énucléé"_s,
        u"'cellule-oeuf' reconstituée"_s,
        u"clone de la lapine B"_s,
};

// What a screen reader says of each picture.
const QString image1Name = u"Lapine A, marron"_s;
const QString image3Name = u"Lapine B, grise"_s;
// Tells where the cell comes from but not its kind, since cb4 asks for just that; image11Name
// leaves the kind out for cb5 in the same way.
const QString image8Name = u"Cellule prélevée sur la lapine A"_s;
const QString image9Name = u"Noyau retiré"_s;
const QString image11Name = u"Cellule prélevée sur la lapine B"_s;
const QString image13Name = u"Cellule de la lapine A sans son noyau"_s;
const QString image12Name = u"Noyau prélevé"_s;
// Speaks of the graft and not of the resulting cell, which is the question of cb8.
const QString image14Name = u"Cellule après la greffe du noyau"_s;
const QString image26Name = u"Choc électrique"_s;
const QString image4Name = u"Lapine C, noire"_s;
const QString image6Name = u"Premier lapereau noir"_s;
const QString image7Name = u"Lapereau gris"_s;
const QString image5Name = u"Second lapereau noir"_s;

// The captions too long for the table.
const QString label11Text = u"On retire le noyau"_s;
const QString label9Text = u"On prélève le noyau"_s;
const QString label12Text = u"On greffe le noyau"_s;
const QString label8Text = u"Choc électrique"_s;
// The adjacent literals join into one string. cb9Description repeats the sentence for screen
// readers, so a change of wording belongs in both.
const QString label15Text = u"La lapine noire met bas à 3 lapereaux : un gris parmi deux noirs.  "
                            u"Le lapereau gris est :"_s;
const QString label10Text = u"Transplantation"_s;
const QString label4Text = u"Lapine noire fécondée par un mâle noire"_s;

// A list of the caption: the pupil picks one of its items.
ComboList *pickList(QWidget *parent, const char *name, const Twips &box, const QFont &font, const QStringList &items,
                    const QString &accessibleName, const QString &accessibleDescription = {})
{
    // The parent owns the list and deletes it, as Qt does with child widgets; the returned pointer
    // serves to read and disable it later.
    return new ComboList(parent,
                         {.name = name,
                          .box = box,
                          .font = font,
                          .items = items,
                          .accessibleName = accessibleName,
                          .accessibleDescription = accessibleDescription});
}

// What a screen reader says of each list: what it asks, then where it lies or the words round it.
const QString cb1Name = u"Liste : le rôle de la lapine A"_s;
const QString cb1Description = u"En haut à gauche, au-dessus de la lapine marron."_s;
const QString cb2Name = u"Liste : le rôle de la lapine B"_s;
const QString cb2Description = u"En haut à droite, au-dessus de la lapine grise."_s;
const QString cb3Name = u"Liste : le rôle de la lapine C"_s;
const QString cb3Description = u"En bas, sous la lapine noire."_s;
// This list and cb5 get no description: the name already tells which rabbit the cell comes from,
// and pickList's default leaves the description empty.
const QString cb4Name = u"Liste : la cellule prélevée sur la lapine A"_s;
const QString cb5Name = u"Liste : la cellule prélevée sur la lapine B"_s;
const QString cb6Name = u"Liste : la cellule de la lapine A sans son noyau"_s;
const QString cb6Description = u"On retire le noyau."_s;
const QString cb8Name = u"Liste : la cellule après la greffe du noyau"_s;
const QString cb8Description = u"On greffe le noyau, puis choc électrique."_s;
const QString cb9Name = u"Liste : ce qu'est le lapereau gris"_s;
const QString cb9Description =
        u"La lapine noire met bas à 3 lapereaux : un gris parmi deux noirs. Le lapereau gris est : …"_s;

} // namespace

bool exercice2Right(const QStringList &texts)
{
    // Works on plain strings, without any widget. The order counts: with the first two texts
    // swapped, "lapine donneuse de cellule pancréatique" would meet "lapine donneuse d'ovule" and
    // the answer would be wrong.
    return allAnswersRight(texts, expected);
}

Exercice2::Exercice2()
    : ExerciseWindow("Exercice2", design())
{
    // Pictures first, then the captions over them, then the red answers; the lists are
    // raised above everything by the frame.
    const bool stretched = true, ownSize = false;
    // No pointer is kept, since nothing here changes a picture after construction and the window
    // owns it as parent. The arrows pass no accessibleName and so get an empty one.
    const auto picture = [this](const char *name, const char *file, const Twips &box, bool stretch,
                                const QString &accessibleName = {}) {
        new Picture(this,
                    {.name = name,
                     .source = asset(QLatin1String(file)),
                     .box = box,
                     .stretch = stretch,
                     .accessibleName = accessibleName});
    };
    // clang-format off
    picture("Image1",  "lapine_ovaire.svg",             {3360, 2160, 2220, 2055},  stretched, image1Name);
    picture("Image3",  "lapine_pancreas.svg",           {11640, 2160, 2220, 2055}, stretched, image3Name);
    picture("Image15", "fleche_bas_droite.svg",         {5040, 3720, 795, 840},    ownSize);
    picture("Image16", "fleche_bas_gauche.svg",         {11400, 3960, 795, 840},   ownSize);
    picture("Image8",  "ovule.svg",                     {5760, 4440, 750, 750},    ownSize,   image8Name);
    picture("Image9",  "noyau.svg",                     {4200, 4800, 270, 255},    ownSize,   image9Name);
    picture("Image19", "fleche_fine_gauche.svg",        {4560, 4800, 1170, 180},   stretched);
    picture("Image11", "cellule_pancreatique.svg",      {10680, 4800, 1035, 405},  ownSize,   image11Name);
    picture("Image18", "fleche_bas_droite.svg",         {6480, 5040, 795, 840},    ownSize);
    picture("Image20", "fleche_noire_bas_gauche.svg",   {10320, 5280, 615, 615},   ownSize);
    picture("Image13", "ovule_enuclee.svg",             {7200, 5760, 750, 750},    ownSize,   image13Name);
    // The same drawing as Image9. Only the name tells a screen reader that this nucleus was taken
    // for the graft, while the other was removed.
    picture("Image12", "noyau.svg",                     {9960, 6000, 270, 255},    ownSize,   image12Name);
    picture("Image22", "fleche_bas_droite.svg",         {7800, 6360, 795, 840},    ownSize);
    picture("Image10", "fleche_noire_bas_gauche.svg",   {9240, 6360, 615, 615},    ownSize);
    // Reuses the drawing of Image8, so the reconstituted cell looks like the ovule it was made
    // from; its name sets it apart.
    picture("Image14", "ovule.svg",                     {8640, 6960, 750, 750},    ownSize,   image14Name);
    picture("Image26", "eclair.svg",                    {9360, 7080, 1110, 525},   ownSize,   image26Name);
    picture("Image17", "fleche_bas.svg",                {8880, 7800, 390, 1035},   ownSize);
    picture("Image4",  "lapine_uterus.svg",             {8160, 8760, 2220, 2055},  stretched, image4Name);
    picture("Image6",  "lapereau_noir.svg",             {10920, 8880, 1290, 1035}, stretched, image6Name);
    picture("Image7",  "lapereau_gris.svg",             {12480, 9480, 1290, 1035}, stretched, image7Name);
    picture("Image24", "fleche_droite.svg",             {9960, 9840, 1410, 420},   stretched);
    picture("Image5",  "lapereau_noir_vers_droite.svg", {11040, 9840, 1290, 1035}, stretched, image5Name);
    // clang-format on

    // Label5, Label6, lblRep1, lblRep2 and lblRep3 are one to three pixels wider than first
    // drawn: with the bundled faces their texts need it (left and top kept).
    const QFont caption = arial(9.75, Bold);
    const QFont small = arial(9, Bold);
    const QFont letter = arial(21.75, Bold);
    const Qt::Alignment centred = Qt::AlignHCenter;
    // clang-format off
    new Label(this, {.name = "Label2",  .text = u"Lapine marron"_s, .box = {5040, 2400, 1410, 240},  .font = caption});
    new Label(this, {.name = "Label3",  .text = u"Lapine grise"_s,  .box = {13320, 2400, 1185, 240}, .font = caption});
    new Label(this, {.name = "Label5",  .text = u"A"_s,             .box = {5520, 2640, 315, 510},   .font = letter});
    new Label(this, {.name = "Label6",  .text = u"B"_s,             .box = {13680, 2640, 315, 510},  .font = letter});
    new Label(this, {.name = "Label11", .text = label11Text,        .box = {4680, 4920, 1095, 480},  .font = small,   .align = centred});
    new Label(this, {.name = "Label9",  .text = label9Text,         .box = {10800, 5520, 1935, 240}, .font = caption});
    new Label(this, {.name = "Label12", .text = label12Text,        .box = {9840, 6360, 2055, 240},  .font = caption, .align = centred});
    new Label(this, {.name = "Label8",  .text = label8Text,         .box = {9480, 7560, 1695, 255},  .font = caption, .align = centred});
    new Label(this, {.name = "Label15", .text = label15Text,        .box = {12000, 7680, 2775, 975}, .font = caption});
    new Label(this, {.name = "Label10", .text = label10Text,        .box = {7320, 8160, 1485, 240},  .font = caption});
    new Label(this, {.name = "Label4",  .text = label4Text,         .box = {6840, 8640, 1215, 1095}, .font = caption});
    new Label(this, {.name = "Label13", .text = u"Mise-bas"_s,      .box = {10080, 9600, 855, 240},  .font = caption, .align = centred});
    new Label(this, {.name = "Label7",  .text = u"C"_s,             .box = {7440, 9720, 315, 510},   .font = letter});
    // clang-format on

    // The red answers of the correction, each beside its list.
    // clang-format off
    lblRep1 = correctionAnswer("lblRep1", {3720, 2160, 2070, 255},  u"Lapine donneuse d'ovule"_s);
    // Each answer lies just under or over its list, so both can be read together. Those of cb1,
    // cb2 and cb9 start at the list's lower edge: cb1 spans 1800 to 1800 + 360 = 2160, the top of
    // lblRep1. The others lie above: lblRep8 ends at 6960 + 255 = 7215, and cb8 starts at 7320.
    lblRep2 = correctionAnswer("lblRep2", {11160, 2160, 3390, 255}, u"Lapine donneuse de cellule pancréatique"_s);
    // The capital is for display only: the check reads the lists, whose item is "ovule".
    lblRep4 = correctionAnswer("lblRep4", {6600, 4080, 615, 255},   u"Ovule"_s);
    lblRep5 = correctionAnswer("lblRep5", {12480, 4440, 1695, 255}, u"cellule pancréatique"_s);
    lblRep6 = correctionAnswer("lblRep6", {4560, 5760, 1215, 255},  u"ovule énucléé"_s);
    lblRep8 = correctionAnswer("lblRep8", {5640, 6960, 2535, 255},  u"'cellule-oeuf' reconstituée"_s);
    lblRep9 = correctionAnswer("lblRep9", {12480, 9120, 1935, 255}, u"clone de la lapine B"_s);
    lblRep3 = correctionAnswer("lblRep3", {4680, 10200, 2700, 255}, u"Lapine receveuse de cellule-oeuf"_s);
    // clang-format on

    const QFont listFont = msSans(8.25);
    const QFont boldList = msSans(8.25, Bold);
    // clang-format off
    cb1 = pickList(this, "cb1", {3120, 1800, 3975, 360},  listFont, rabbitRoles,     cb1Name, cb1Description);
    // cb1 and cb2 offer the same items, and a role picked in one stays on offer in the other.
    // Picking it twice can't be right, as their expected texts differ.
    cb2 = pickList(this, "cb2", {10920, 1800, 3975, 360}, listFont, rabbitRoles,     cb2Name, cb2Description);
    // By default Qt's Tab key follows the order of creation, so unless the frame sets another
    // order, it visits the three rabbits' roles first, then the cells, and the young rabbit last.
    cb3 = pickList(this, "cb3", {4200, 10440, 3975, 360}, listFont, receiverRoles,   cb3Name, cb3Description);
    cb4 = pickList(this, "cb4", {6480, 4320, 2175, 360},  listFont, takenCells,      cb4Name);
    cb5 = pickList(this, "cb5", {12360, 4680, 2175, 360}, listFont, takenCells,      cb5Name);
    cb6 = pickList(this, "cb6", {4080, 6000, 3015, 360},  listFont, enucleatedCells, cb6Name, cb6Description);
    cb8 = pickList(this, "cb8", {5400, 7320, 3135, 360},  listFont, graftedCells,    cb8Name, cb8Description);
    cb9 = pickList(this, "cb9", {12000, 8760, 2775, 360}, boldList, clones,          cb9Name, cb9Description);
    // clang-format on
}

void Exercice2::lockInputs()
{
    // Disabled lists still show their picks, which the pupil can then compare with the red
    // answers. A list added to the window must join this loop as well as the one in validate().
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6, cb8, cb9})
        list->setEnabled(false);
}

bool Exercice2::validate()
{
    QStringList texts;
    // The numbering skips cb7, so from cb8 on the position is not the number: cb8 comes seventh
    // and is held against expected[6], "'cellule-oeuf' reconstituée".
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6, cb8, cb9})
        texts << list->currentText();
    return exercice2Right(texts);
}

void Exercice2::showCorrection()
{
    // Shows all eight answers, also beside lists that were right, and leaves the pupil's picks
    // untouched.
    for (Label *answer : {lblRep1, lblRep2, lblRep3, lblRep4, lblRep5, lblRep6, lblRep8, lblRep9})
        answer->show();
}
