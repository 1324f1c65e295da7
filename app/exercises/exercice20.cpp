/*
 * Draws a crossing table for two parents that each carry the alleles A and a, lets the pupil fill
 * it in, and judges it. Choosing an allele for a gamete goes through onPicked, which colours that
 * gamete and copies the allele into the two egg cells it takes part in. validate() packs the four
 * lists and four boxes into a CrossingAnswer, and exercice20Verdict decides on that alone, without
 * looking at the drawing. Egg cells are numbered row by row, a numbering shared by the drawing,
 * the boxes and the verdict. The correction is a second table, drawn by the same helpers into
 * Frame1 when it is asked for.
 */
#include "exercises/exercice20.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"
#include "framework/answers.h"

using namespace Qt::StringLiterals;

namespace {

// Fills the cells and also the background of the gamete letters, so that a letter's label doesn't
// show as a patch on its cell; change both uses together.
const QColor cellGrey(0xe0, 0xe0, 0xe0);
const QColor ovulePink(0xff, 0xc0, 0xc0);
const QColor spermBlue(0xc0, 0xc0, 0xff);
const QColor lightGreen(0x80, 0xff, 0x80);  // allele A in the pupil's table
// Serves in the pupil's table and in the correction alike, whereas allele A has a separate green
// for each.
const QColor lightYellow(0xff, 0xff, 0x80); // allele a
const QColor pureGreen(0x00, 0xff, 0x00);   // allele A in the correction
const QColor letterRed(0xff, 0x00, 0x00);

// The two constants differ only in the case of the last letter, in name as in value, so a slip
// between them still compiles and swaps the alleles.
const QString alleleA = u"A"_s;
const QString allelea = u"a"_s;

// The window's own wording of the error message.
const QString ownErrorMessage = u"Tu as commis des erreurs. Si tu désires voir la corrcetion de cet exercice, clique "
                                u"sur Correction. Sinon clique sur Continuer pour passer à la suite."_s;

const QString lbl2Text = u"Les schémas représentent les cellules-mères des gamètes pour un couple d'individus "
                         u"possédant chacun un allèle A normal dominant et un allèle a anormal récessif responsable "
                         u"de l'albinisme. Ces allèles sont portés par la paire de chromosomes N° 11."_s;
const QString lbl3Text = u"Compléte le tableau ci-contre en indiquant les allèles portés par les chromosomes des "
                         u"gamètes et ceux portés par les chromosomes des 4 différentes cellules-oeufs pouvant se "
                         u"former lors de la fécondation. Puis sélectionne en les cochant les cellules-oeufs pour "
                         u"lesquelles le futur individu serait albinos."_s;
// Spoken for both parents' cells, since both are drawn with the same pair; only their captions
// differ.
const QString parentCellHint = u"Une paire de chromosomes 11 : l'allèle A sur l'un, l'allèle a sur l'autre"_s;
const QString cbSperm1Name = u"Liste spermatozoïde 1 : l'allèle du spermatozoïde de la colonne 1"_s;
const QString cbSperm2Name = u"Liste spermatozoïde 2 : l'allèle du spermatozoïde de la colonne 2"_s;
const QString cbOvule1Name = u"Liste ovule 1 : l'allèle de l'ovule de la ligne 1"_s;
const QString cbOvule2Name = u"Liste ovule 2 : l'allèle de l'ovule de la ligne 2"_s;
const QString checkHint = u"À cocher si le futur individu serait albinos"_s;

// Called for the base class constructor, before the members of Exercice20 are initialised, so it
// uses constants only.
FrameDesign design()
{
    FrameDesign d;
    d.number = 20;
    d.heading = u"Maladie génétique et hérédité"_s;
    d.numberLabel = "Label6";
    d.numberBox = {240, 240, 1320, 285};
    d.band = "Shape80";
    d.titleBox = {4560, 600, 6135, 510};
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape82";
    d.questionFrameBox = {120, 6360, 2535, 3975};
    d.questionLabel = "lbl3";
    d.questionBox = {240, 6480, 2295, 3615};
    d.question = lbl3Text;
    d.contentFrame = "Shape79";
    // The starting value only: validate() sets the message anew at each check.
    d.errorMessage = ownErrorMessage;
    d.correctionShowsContinuer = true;
    return d;
}

// ---- The drawing conventions of the figure: grey cells, white chromosomes 135 × 615 with
// a band 135 × 135, red letters. Places in twips; sizes follow the kind of element.

Shape *cell(QWidget *parent, const char *name, ShapeKind kind, const Twips &box)
{
    return new Shape(parent, {.name = name, .kind = kind, .box = box, .fill = cellGrey});
}

// Only left and top of `at` are read; the size is fixed here so that chromosomes look alike in
// both tables and in the parents' cells.
Shape *chromosome(QWidget *parent, const char *name, const Twips &at)
{
    return new Shape(
            parent,
            {.name = name, .kind = ShapeKind::RoundedRectangle, .box = {at.left, at.top, 135, 615}, .fill = Qt::white});
}

// Must be created after its chromosome, because Qt stacks later siblings above earlier ones and
// the band would otherwise be covered. It is returned so that the caller can recolour it.
Shape *band(QWidget *parent, const char *name, const Twips &at, const QColor &fill)
{
    return new Shape(parent,
                     {.name = name, .kind = ShapeKind::Rectangle, .box = {at.left, at.top, 135, 135}, .fill = fill});
}

// A letter of a gamete or of a parent's cell, on the grey of the cell.
Label *gameteLetter(QWidget *parent, const char *name, const QString &text, const Twips &at)
{
    // The label fits itself to its text, so callers give a left and a top and no size.
    return new Label(parent,
                     {.name = name,
                      .text = text,
                      .box = at,
                      .font = msSans(8.25, Bold),
                      .color = letterRed,
                      .background = cellGrey,
                      .autoSize = true});
}

// Larger than a gamete letter and without a background of its own. In the pupil's table its text
// is replaced when an allele is picked.
Label *eggLetter(QWidget *parent, const char *name, const QString &text, const Twips &at)
{
    return new Label(
            parent,
            {.name = name, .text = text, .box = at, .font = arial(14.25, Bold), .color = letterRed, .autoSize = true});
}

// One gamete square of a crossing table: an ovule (pink, round cell) or a sperm cell
// (blue, oval cell with a tail), its name, its chromosome and the chromosome's band.
struct GameteRow
{
    // Chooses the ground colour, the spoken and written name, the shape of the cell, and whether
    // the tail fields are read at all.
    bool sperm;
    const char *square;
    Twips squareAt;
    const char *nameLabel;
    Twips nameAt;
    const char *cell;
    Twips cellAt;
    const char *chromosome;
    Twips chromosomeAt;
    const char *band;
    Twips bandAt;
    // Null for an ovule, with zeros for the four coordinates; drawGamete reads these five fields
    // only when `sperm` is true.
    const char *tail;
    int tailX1, tailY1, tailX2, tailY2;
};

// Draws from back to front: square, name, cell, tail, chromosome, band. The order matters, as each
// piece lies over earlier ones.
Shape *drawGamete(QWidget *parent, const GameteRow &row, const QColor &bandFill)
{
    // Used for the square and again behind the name, so that the label blends into the square.
    const QColor ground = row.sperm ? spermBlue : ovulePink;
    const QString name = row.sperm ? u"Spermatozoïde"_s : u"Ovule"_s;
    const Twips &at = row.cellAt;
    // Squares are 1815 by 1575 but set 1800 and 1560 apart, so neighbours overlap by 15 twips and
    // their borders coincide: one starting at 5040 ends at 6855, and the next starts at 6840.
    new Shape(parent,
              {.name = row.square,
               .kind = ShapeKind::Rectangle,
               .box = {row.squareAt.left, row.squareAt.top, 1815, 1575},
               .fill = ground});
    new Label(parent,
              {.name = row.nameLabel,
               .text = name,
               .box = row.nameAt,
               .font = msSans(8.25),
               .background = ground,
               .align = Qt::AlignHCenter,
               .autoSize = true});
    Shape *body = row.sperm ? cell(parent, row.cell, ShapeKind::Oval, {at.left, at.top, 1215, 855})
                            : cell(parent, row.cell, ShapeKind::Circle, {at.left, at.top, 1215, 1215});
    setAccessibleText(body, name);
    // The tail starts inside the cell's box and stops just short of the square's edge. For the
    // first sperm of the pupil's table the cell ends at 5160 + 1215 = 6375, the line runs from
    // 6240 to 6840, and the square ends at 6855.
    if (row.sperm)
        new Line(
                parent,
                {.name = row.tail, .x1 = row.tailX1, .y1 = row.tailY1, .x2 = row.tailX2, .y2 = row.tailY2, .width = 2});
    chromosome(parent, row.chromosome, row.chromosomeAt);
    // The band is the one piece of a gamete whose colour changes later, so it alone is handed
    // back; the correction ignores it.
    return band(parent, row.band, row.bandAt, bandFill);
}

// One fertilised egg cell of a crossing table: white square, grey cell, two chromosomes
// with their bands (the ovule's allele on the left, the sperm's on the right), a letter
// beside each, and its box in the lower right corner.
struct EggCellRow
{
    const char *square;
    Twips squareAt;
    const char *circle;
    Twips circleAt;
    const char *chromosome1;
    Twips chromosome1At;
    const char *chromosome2;
    Twips chromosome2At;
    // Bands have names but no places: drawEggCell derives these from the chromosomes.
    const char *band1;
    const char *band2;
    const char *letter1;
    Twips letter1At;
    const char *letter2;
    Twips letter2At;
    const char *check;
    Twips checkAt;
    // Kept as plain characters so that the rows can be static tables of literals; drawEggCell
    // turns it into a QString.
    const char *accessibleName;
};

// The parts of an egg cell that are recoloured, rewritten, read or ticked later. The pointers own
// nothing: the widgets belong to the parent they were drawn in.
struct EggCell
{
    Shape *band1, *band2;
    Label *letter1, *letter2;
    CheckBox *check;
};

// A letter of an egg cell read alone says nothing of where it lies: it tells its cell, the
// gamete that brought it and its allele.
void nameEggLetter(Label *letter, const QString &cellName, bool ovule)
{
    // Reads the letter's present text, so it must be called again after each setText. For the
    // ovule's A in egg cell 2 it gives "Cellule-oeuf 2, allèle de l'ovule : A".
    const QString gamete = ovule ? u"allèle de l'ovule"_s : u"allèle du spermatozoïde"_s;
    letter->setAccessibleName(u"%1, %2 : %3"_s.arg(cellName, gamete, letter->text()));
}

// Counts from 1, unlike the arrays of egg cells, which are indexed from 0.
QString eggCellName(int n)
{
    return u"Cellule-oeuf %1"_s.arg(n);
}

// fill1 and text1 go to the left chromosome, fill2 and text2 to the right one. A fill and its text
// must be passed as a matching pair, since nothing here derives one from the other.
EggCell drawEggCell(QWidget *parent, const EggCellRow &row, const QString &cellName, const QColor &fill1,
                    const QColor &fill2, const QString &text1, const QString &text2)
{
    new Shape(parent,
              {.name = row.square,
               .kind = ShapeKind::Rectangle,
               .box = {row.squareAt.left, row.squareAt.top, 1815, 1575},
               .fill = Qt::white});
    setAccessibleText(cell(parent, row.circle, ShapeKind::Circle, {row.circleAt.left, row.circleAt.top, 1335, 1335}),
                      cellName);
    chromosome(parent, row.chromosome1, row.chromosome1At);
    chromosome(parent, row.chromosome2, row.chromosome2At);
    EggCell egg;
    // 240 centres the band on the chromosome: (615 - 135) / 2 = 240. For a chromosome at 7920 the
    // band runs from 8160 to 8295.
    egg.band1 = band(parent, row.band1, {row.chromosome1At.left, row.chromosome1At.top + 240}, fill1);
    egg.band2 = band(parent, row.band2, {row.chromosome2At.left, row.chromosome2At.top + 240}, fill2);
    egg.letter1 = eggLetter(parent, row.letter1, text1, row.letter1At);
    egg.letter2 = eggLetter(parent, row.letter2, text2, row.letter2At);
    // Comes after the letters are created, because the spoken name includes their text.
    nameEggLetter(egg.letter1, cellName, true);
    nameEggLetter(egg.letter2, cellName, false);
    // The box stays 120 twips clear of the square's right and lower edges: in the first egg cell
    // 6480 + 255 = 6735 against 5040 + 1815 = 6855, and 8640 + 255 = 8895 against 7440 + 1575 =
    // 9015.
    egg.check = new CheckBox(parent,
                             {.name = row.check,
                              .box = {row.checkAt.left, row.checkAt.top, 255, 255},
                              .background = Qt::white,
                              .accessibleName = QString::fromUtf8(row.accessibleName)});
    return egg;
}

} // namespace

CrossingVerdict exercice20Verdict(const CrossingAnswer &answer)
{
    const std::array<bool, 4> &t = answer.ticked;
    // Tested before the lists, so four ticks give AllTicked even when lists are empty or wrong.
    // Placed later, this case would be reported as Wrong and validate() would pick the other
    // message.
    if (t[0] && t[1] && t[2] && t[3])
        return CrossingVerdict::AllTicked;
    const std::array<QString, 4> texts = {answer.ovule1, answer.ovule2, answer.sperm1, answer.sperm2};
    // One gamete without an allele is enough to make the answer wrong, whatever is ticked.
    for (const QString &text : texts)
        if (text.isEmpty())
            return CrossingVerdict::Wrong;
    // A typed text that is neither allele is wrong too, or the rules below would decide nothing.
    for (const QString &text : texts)
        if (!sameAnswer(text, alleleA) && !sameAnswer(text, allelea))
            return CrossingVerdict::Wrong;
    // A parent carrying A and a makes one gamete of each kind, so the two ovules must differ, and
    // so must the two sperm cells. Past this point exactly one ovule and one sperm cell carry a;
    // which of the two it is stays the pupil's choice.
    if (sameAnswer(answer.ovule1, answer.ovule2) || sameAnswer(answer.sperm1, answer.sperm2))
        return CrossingVerdict::Wrong;
    // The albino egg cell is the crossing of the ovule a with the sperm a; it must be the
    // only one ticked, since the pupil names every albino cell he ticks.
    const int row = sameAnswer(answer.ovule1, allelea) ? 0 : 1;
    const int column = sameAnswer(answer.sperm1, allelea) ? 0 : 1;
    // Index of the box where both a's meet. With ovules A, a and sperm a, A, the row is 1 and the
    // column 0, so albino = 2, the third box, at the lower left.
    const int albino = 2 * row + column;
    // Compares every box with what it should be, so a missing tick and a tick too many both fail.
    // No tick at all fails at the albino box.
    for (int i = 0; i < 4; ++i)
        if (t[i] != (i == albino))
            return CrossingVerdict::Wrong;
    return CrossingVerdict::Right;
}

Exercice20::Exercice20()
    : ExerciseWindow("Exercice20", design())
{
    new Label(this, {.name = "lbl2", .text = lbl2Text, .box = {3960, 1800, 10335, 975}, .font = arial(9.75, Bold)});
    buildParents();
    // Fills the members that onPicked, lockInputs() and validate() use, so it must run before any
    // of them.
    buildTable();
    // The corrected table has its place from the start; what it holds is built when the
    // correction is first asked for, which most openings never do.
    Frame1 = new Panel(this,
                       {.name = "Frame1", .box = {9120, 5520, 5655, 5175}, .background = Qt::white, .hidden = true});
    // Names the panel itself, so that a screen reader can tell the corrected table from the
    // pupil's, which has similar cells.
    setAccessibleText(Frame1, u"Correction : le tableau de croisement rempli"_s);
}

// The two cells that make the gametes, each with its pair 11: A on the left, a on the right.
void Exercice20::buildParents()
{
    // One parent's cell with the names and places of its parts. The fields in A and in a differ by
    // case only, so their order in the rows needs care.
    struct ParentRow
    {
        const char *cell;
        Twips cellBox;
        const char *chromosomeA;
        Twips chromosomeAAt;
        const char *bandA;
        Twips bandAAt;
        const char *chromosomea;
        Twips chromosomeaAt;
        const char *banda;
        Twips bandaAt;
        const char *letterA;
        Twips letterAAt;
        const char *lettera;
        Twips letteraAt;
        const char *pairLabel;
        Twips pairAt;
        const char *caption;
        // Contains accented letters, hence the conversion with fromUtf8 where it is used.
        const char *captionText;
        Twips captionAt;
    };
    // clang-format off
    static const ParentRow rows[2] = {
        {"Shape1", {5760, 3000, 1575, 1455},
         "Shape5", {6360, 3360},  "Shape11", {6360, 3600},  "Shape6", {6600, 3360},  "Shape10", {6600, 3600},
         "Label9", {6120, 3600},  "Label11", {6840, 3600},  "Label3", {6240, 4080},  "Label5", "Cellule-mère d'ovule", {5640, 4440}},
        {"Shape2", {11280, 3000, 1455, 1455},
         "Shape4", {11760, 3360}, "Shape7",  {11760, 3600}, "Shape3", {12120, 3360}, "Shape8",  {12120, 3600},
         "Label8", {11520, 3600}, "Label10", {12360, 3600}, "Label2", {11760, 4080}, "Label4", "Cellule-mère de spermatozoïde", {10560, 4440}},
    };
    // clang-format on
    const QFont pairFont = msSans(8.25, Bold);
    const QFont captionFont = arial(9.75, Bold);
    for (const ParentRow &row : rows) {
        const QString caption = QString::fromUtf8(row.captionText);
        // The caption serves twice, as the cell's spoken name here and as the visible label at the
        // end of the loop.
        setAccessibleText(cell(this, row.cell, ShapeKind::Circle, row.cellBox), caption, parentCellHint);
        chromosome(this, row.chromosomeA, row.chromosomeAAt);
        // The same light colours that onPicked gives the pupil's bands, so an allele keeps its
        // colour from the parent's cell to the egg cells.
        band(this, row.bandA, row.bandAAt, lightGreen);
        chromosome(this, row.chromosomea, row.chromosomeaAt);
        band(this, row.banda, row.bandaAt, lightYellow);
        // The letters flank the pair: in the first cell A stands at 6120, left of the chromosome
        // at 6360, and a at 6840, right of the one that ends at 6600 + 135 = 6735.
        gameteLetter(this, row.letterA, alleleA, row.letterAAt);
        gameteLetter(this, row.lettera, allelea, row.letteraAt);
        new Label(this,
                  {.name = row.pairLabel, .text = u"chr 11"_s, .box = row.pairAt, .font = pairFont, .autoSize = true});
        new Label(this,
                  {.name = row.caption, .text = caption, .box = row.captionAt, .font = captionFont, .autoSize = true});
    }
}

// The pupil's table: the gametes along the top and the left, their four egg cells where
// they cross. Bands white and letters "-" until an allele is picked.
void Exercice20::buildTable()
{
    // clang-format off
    static const GameteRow sperm1 = {true,  "Shape73", {5040, 5880}, "Label13", {5280, 6000}, "Shape13", {5160, 6240}, "Shape24", {5520, 6360}, "ShapeSp1",    {5520, 6600}, "Line1", 6240, 6720, 6840, 6720};
    static const GameteRow sperm2 = {true,  "Shape9",  {6840, 5880}, "Label14", {7080, 6000}, "Shape25", {6960, 6240}, "Shape43", {7320, 6360}, "ShapeSp2",    {7320, 6600}, "Line2", 8040, 6720, 8640, 6720};
    // An ovule heads a row of the table: its square has the same top, 7440, as egg cells 1 and 2,
    // just as each sperm square shares its left with the two egg cells below it.
    static const GameteRow ovule1 = {false, "Shape23", {3240, 7440}, "Label15", {3360, 7560}, "Shape14", {3480, 7680}, "Shape44", {4200, 8040}, "ShapeOvule1", {4200, 8280}, nullptr, 0, 0, 0, 0};
    static const GameteRow ovule2 = {false, "Shape21", {3240, 9000}, "Label16", {3360, 9120}, "Shape27", {3480, 9240}, "Shape45", {4200, 9600}, "ShapeOvule2", {4200, 9840}, nullptr, 0, 0, 0, 0};
    // clang-format on
    ShapeSp1 = drawGamete(this, sperm1, Qt::white);
    // White stands for no allele yet; the band is kept because onPicked fills it.
    ShapeSp2 = drawGamete(this, sperm2, Qt::white);
    ShapeOvule1 = drawGamete(this, ovule1, Qt::white);
    ShapeOvule2 = drawGamete(this, ovule2, Qt::white);

    // The gametes' lists, before the egg cells' boxes in the keyboard's order. They are 2 px
    // wider than designed, so that a chosen allele shows whole beside the cursor.
    const QStringList alleles = {alleleA, allelea};
    const QFont listFont = arial(9.75, Bold);
    // clang-format off
    cbSperm1 = new ComboList(this, {.name = "cbSperm1", .box = {5760, 6480, 540, 360}, .font = listFont, .items = alleles, .editable = true, .color = letterRed, .accessibleName = cbSperm1Name});
    // These lists are editable, so the pupil may type something other than the two items. That is
    // why onPicked and exercice20Verdict both deal with texts that are neither allele.
    cbSperm2 = new ComboList(this, {.name = "cbSperm2", .box = {7560, 6480, 540, 360}, .font = listFont, .items = alleles, .editable = true, .color = letterRed, .accessibleName = cbSperm2Name});
    cbOvule1 = new ComboList(this, {.name = "cbOvule1", .box = {3600, 8160, 540, 360}, .font = listFont, .items = alleles, .editable = true, .color = letterRed, .accessibleName = cbOvule1Name});
    cbOvule2 = new ComboList(this, {.name = "cbOvule2", .box = {3600, 9720, 540, 360}, .font = listFont, .items = alleles, .editable = true, .color = letterRed, .accessibleName = cbOvule2Name});
    // clang-format on

    // clang-format off
    static const EggCellRow eggRows[4] = {
        {"Shape28", {5040, 7440}, "Shape35", {5280, 7560}, "Shape46", {5760, 7920}, "Shape47", {6000, 7920}, "Shape1Cellule1", "Shape2Cellule1",
         "lblCellule1Al1", {5520, 8040}, "lblCellule1Al2", {6240, 8040}, "Check1", {6480, 8640},  "Case 1 : cellule-oeuf de l'ovule 1 et du spermatozoïde 1"},
        {"Shape29", {6840, 7440}, "Shape37", {7080, 7560}, "Shape48", {7560, 7920}, "Shape49", {7800, 7920}, "Shape1Cellule2", "Shape2Cellule2",
         "lblCellule2Al1", {7320, 8040}, "lblCellule2Al2", {8040, 8040}, "Check2", {8280, 8640},  "Case 2 : cellule-oeuf de l'ovule 1 et du spermatozoïde 2"},
        {"Shape31", {5040, 9000}, "Shape39", {5280, 9120}, "Shape50", {5760, 9480}, "Shape51", {6000, 9480}, "Shape1Cellule3", "Shape2Cellule3",
         "lblCellule3Al1", {5520, 9600}, "lblCellule3Al2", {6240, 9600}, "Check3", {6480, 10200}, "Case 3 : cellule-oeuf de l'ovule 2 et du spermatozoïde 1"},
        {"Shape33", {6840, 9000}, "Shape41", {7080, 9120}, "Shape52", {7560, 9480}, "Shape53", {7800, 9480}, "Shape1Cellule4", "Shape2Cellule4",
         "lblCellule4Al1", {7320, 9600}, "lblCellule4Al2", {8040, 9600}, "Check4", {8280, 10200}, "Case 4 : cellule-oeuf de l'ovule 2 et du spermatozoïde 2"},
    };
    // clang-format on
    const QString none = u"-"_s;
    // Index i is egg cell i + 1. The order of eggRows fixes which box Check[i] is, and
    // exercice20Verdict counts on it: row by row, ovule 1 first.
    for (int i = 0; i < 4; ++i) {
        const EggCell egg = drawEggCell(this, eggRows[i], eggCellName(i + 1), Qt::white, Qt::white, none, none);
        Shape1Cellule[i] = egg.band1;
        Shape2Cellule[i] = egg.band2;
        lblCelluleAl1[i] = egg.letter1;
        lblCelluleAl2[i] = egg.letter2;
        Check[i] = egg.check;
        // Set here and not in drawEggCell, so that the correction's boxes, which can't be changed,
        // don't invite the pupil to tick them.
        Check[i]->setAccessibleDescription(checkHint);
    }

    // Egg cell 1 is ovule 1 × sperm 1, 2 ovule 1 × sperm 2, 3 ovule 2 × sperm 1, 4 ovule 2 × sperm 2.
    // clang-format off
    connect(cbOvule1, &ComboList::picked, this, [this] { onPicked(cbOvule1, ShapeOvule1, true,  {1, 2}); });
    // An ovule feeds the two egg cells of its row, a sperm cell the two of its column, and the
    // flag picks the left or the right chromosome. With `this` as context Qt drops the connection
    // when the window is destroyed.
    connect(cbOvule2, &ComboList::picked, this, [this] { onPicked(cbOvule2, ShapeOvule2, true,  {3, 4}); });
    connect(cbSperm1, &ComboList::picked, this, [this] { onPicked(cbSperm1, ShapeSp1,    false, {1, 3}); });
    connect(cbSperm2, &ComboList::picked, this, [this] { onPicked(cbSperm2, ShapeSp2,    false, {2, 4}); });
    // clang-format on
}

// The table filled in: ovule 1 and sperm 1 carry A, ovule 2 and sperm 2 carry a. Its boxes
// show the answer and take no change, in the look of the pupil's boxes.
void Exercice20::buildCorrection()
{
    // A red border exactly as large as Frame1, drawn first so that the table lies over it.
    new Shape(Frame1,
              {.name = "Shape83",
               .kind = ShapeKind::Rectangle,
               .box = {0, 0, 5655, 5175},
               .border = QColor(0xd6, 0x10, 0x10)});

    // clang-format off
    static const GameteRow sperm1 = {true,  "Shape76", {1920, 360},  "Label20", {2160, 480},  "Shape75", {2040, 720},  "Shape61", {2400, 840},  "Shape26", {2400, 1080}, "Line9",  3120, 1200, 3720, 1200};
    // Places are relative to Frame1. The squares are those of the pupil's table moved by 3120 left
    // and 5520 up: sperm 2 goes from {6840, 5880} to {3720, 360}. As Frame1 itself has its top at
    // 5520, both tables stand at the same height in the window.
    static const GameteRow sperm2 = {true,  "Shape78", {3720, 360},  "Label19", {3960, 480},  "Shape77", {3840, 720},  "Shape60", {4200, 840},  "Shape22", {4200, 1080}, "Line10", 5040, 1200, 5520, 1200};
    static const GameteRow ovule1 = {false, "Shape72", {120, 1920},  "Label18", {240, 2040},  "Shape71", {360, 2160},  "Shape59", {1080, 2520}, "Shape34", {1080, 2760}, nullptr, 0, 0, 0, 0};
    static const GameteRow ovule2 = {false, "Shape74", {120, 3480},  "Label17", {240, 3600},  "Shape70", {360, 3720},  "Shape58", {1080, 4080}, "Shape32", {1080, 4320}, nullptr, 0, 0, 0, 0};
    // clang-format on
    drawGamete(Frame1, sperm1, pureGreen);
    // A fixed letter where the pupil's table has a list.
    gameteLetter(Frame1, "Label29", alleleA, {2640, 1080});
    drawGamete(Frame1, sperm2, lightYellow);
    gameteLetter(Frame1, "Label30", allelea, {4440, 1080});
    drawGamete(Frame1, ovule1, pureGreen);
    gameteLetter(Frame1, "Label31", alleleA, {840, 2640});
    drawGamete(Frame1, ovule2, lightYellow);
    gameteLetter(Frame1, "Label32", allelea, {840, 4200});

    // The lower left cell reads "A a" like the upper right one.
    // clang-format off
    static const EggCellRow eggRows[4] = {
        {"Shape69", {1920, 1920}, "Shape65", {2160, 2040}, "Shape57", {2640, 2400}, "Shape56", {2880, 2400}, "Shape19", "Shape20",
         "Label28", {2400, 2520}, "Label27", {3120, 2520}, "Check5",   {3360, 3120}, "Case de la correction : cellule-oeuf A A"},
        {"Shape68", {3720, 1920}, "Shape64", {3960, 2040}, "Shape55", {4440, 2400}, "Shape54", {4680, 2400}, "Shape17", "Shape18",
         "Label25", {4200, 2520}, "Label26", {4920, 2520}, "Check7",   {5160, 3120}, "Case de la correction : cellule-oeuf A a, en haut"},
        {"Shape67", {1920, 3480}, "Shape63", {2160, 3600}, "Shape42", {2640, 3960}, "Shape40", {2880, 3960}, "Shape30", "Shape16",
         "Label24", {2400, 4080}, "Label23", {3120, 4080}, "Check9",   {3360, 4680}, "Case de la correction : cellule-oeuf A a, en bas"},
        {"Shape66", {3720, 3480}, "Shape62", {3960, 3600}, "Shape38", {4440, 3960}, "Shape36", {4680, 3960}, "Shape12", "Shape15",
         "Label22", {4200, 4080}, "Label21", {4920, 4080}, "Checkrep", {5160, 4680}, "Case de la correction : cellule-oeuf a a, albinos"},
    };
    // clang-format on
    const auto name = [](int n) { return u"Correction, c"_s + eggCellName(n).mid(1); };
    // The name drops the capital of eggCellName with mid(1) and puts its own beginning before it:
    // "Cellule-oeuf 1" becomes "Correction, cellule-oeuf 1". Of the returned parts only the box is
    // needed, to make it read-only.
    drawEggCell(Frame1, eggRows[0], name(1), pureGreen, pureGreen, alleleA, alleleA).check->setReadOnly(true);
    drawEggCell(Frame1, eggRows[1], name(2), pureGreen, lightYellow, alleleA, allelea).check->setReadOnly(true);
    drawEggCell(Frame1, eggRows[2], name(3), pureGreen, lightYellow, alleleA, allelea).check->setReadOnly(true);
    // The one box of the correction that is kept, because showCorrection() ticks it.
    Checkrep = drawEggCell(Frame1, eggRows[3], name(4), lightYellow, lightYellow, allelea, allelea).check;
    Checkrep->setReadOnly(true);
}

// Carries a choice from a list into the drawing. For a picked in cbSperm2, ShapeSp2 turns yellow,
// and so do the right bands of egg cells 2 and 4, whose right letters become "a". A text that is
// neither allele returns early and leaves colours and letters as they were.
void Exercice20::onPicked(const ComboList *list, Shape *gameteBand, bool ovule, const std::array<int, 2> &eggCells)
{
    const QString text = list->currentText();
    QColor fill;
    if (sameAnswer(text, alleleA))
        fill = lightGreen;
    else if (sameAnswer(text, allelea))
        fill = lightYellow;
    else
        return;
    gameteBand->setFillColor(fill);
    // Egg cells come numbered from 1, hence the egg - 1 in the indices below.
    for (int egg : eggCells) {
        (ovule ? Shape1Cellule : Shape2Cellule)[egg - 1]->setFillColor(fill);
        Label *letter = (ovule ? lblCelluleAl1 : lblCelluleAl2)[egg - 1];
        letter->setText(text);
        // After setText, since the spoken name is built from the letter's new text.
        nameEggLetter(letter, eggCellName(egg), ovule);
    }
}

void Exercice20::lockInputs()
{
    // Locks the pupil's table only; the boxes of the correction are made read-only where they are
    // drawn.
    for (ComboList *list : {cbSperm1, cbSperm2, cbOvule1, cbOvule2})
        list->setEnabled(false);
    for (CheckBox *check : Check)
        check->setEnabled(false);
}

bool Exercice20::validate()
{
    // The values are matched by position: both ovules first, then both sperm cells. Swapping the
    // pairs would still compile but would exchange rows and columns in the verdict. The last {}
    // starts with no box ticked.
    CrossingAnswer answer {
            cbOvule1->currentText(), cbOvule2->currentText(), cbSperm1->currentText(), cbSperm2->currentText(), {}};
    for (int i = 0; i < 4; ++i)
        answer.ticked[i] = Check[i]->isChecked();
    const CrossingVerdict verdict = exercice20Verdict(answer);
    // Chosen at each check, whatever the verdict, so a message from an earlier check can't remain.
    // Ticking all four boxes brings the common message, and other answers the window's own.
    setErrorMessage(verdict == CrossingVerdict::AllTicked ? Messages::error : ownErrorMessage);
    // AllTicked and Wrong both count as a failure; they differ only in the message set above.
    return verdict == CrossingVerdict::Right;
}

void Exercice20::showCorrection()
{
    // Must come first: it creates Checkrep, ticked below, and fills Frame1 while the panel is
    // still hidden, so that show() brings up the contents with it. Each call draws a whole new set
    // of widgets, so this relies on being called once per window.
    buildCorrection();
    Frame1->show();
    // Ticks the egg cell a a, the only albino one. Read-only bars the pupil from changing the box
    // but not this call.
    Checkrep->setChecked(true);
}
