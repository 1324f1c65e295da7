#include "figures/bloodgrouptree.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"
#include "framework/answers.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor red(0xff, 0x00, 0x00);
const QColor green(0x00, 0x80, 0x00);
const QColor orange(0xff, 0x80, 0x00);
const QColor grey(0xe0, 0xe0, 0xe0);
const QColor brown(0x89, 0x41, 0x25);
const QColor correctionRed(0xd6, 0x10, 0x10);

const QStringList groupItems = {u"A"_s, u"B"_s, u"AB"_s, u"O"_s, u"?"_s};
const QStringList alleleItems = {u"A"_s, u"B"_s, u"O"_s, u"?"_s};
// The group lists are designed 735 wide: too narrow for "AB" beside the arrow. They are
// 870 wide, grown on both sides, so that they stay centred in the symbols.
constexpr int groupListWidth = 870, groupListHeight = 555, groupListGrowth = 870 - 735;
constexpr int alleleListWidth = 855, alleleListHeight = 390;

const QString noteText = u"Si cela est impossible, utilise les points d'interrogation."_s;
const QString groupHelp = u"A, B, AB, O, ou ? s'il ne peut pas être connu."_s;
const QString alleleHelp =
        u"L'allèle porté par l'un des deux chromosomes de la paire : A, B, O, ou ? s'il ne peut pas être connu."_s;

// Where each person stands in the tree to fill in: the same in the four windows.
struct PersonPlace
{
    const char *whose;      // "du père": for the names a screen reader says
    const char *symbolName; // "Le père (carré)"
    const char *symbol;
    ShapeKind kind;
    Twips symbolBox;
    const char *allele1, *allele2, *groupList;
    QPoint upperList, lowerList, equalsSign, group; // twips
};

constexpr ShapeKind square = ShapeKind::Square, circle = ShapeKind::Circle;

// clang-format off
const std::array<PersonPlace, familySize> places = {{
//   whose                   symbolName                    symbol        kind    symbolBox                 allele1    allele2    groupList     upperList     lowerList     equalsSign    group
    {"du père",              "Le père (carré)",            "Shape5",     square, {2520, 360, 975, 975},    "cbPAl1",  "cbPAl2",  nullptr,      {1080, 360},  {1080, 1080}, {1080, 600},  {}},
    {"de la mère",           "La mère (cercle)",           "Shape4",     circle, {3960, 240, 1335, 1095},  "cbMAl1",  "cbMAl2",  nullptr,      {5640, 360},  {5640, 1080}, {5640, 600},  {}},
    {"du fils",              "Le fils (carré)",            "Shape1Exo1", square, {840, 2520, 975, 975},    "cbGAl1",  "cbGAl2",  "cbGgroupe",  {840, 3600},  {840, 4320},  {840, 3840},  {960, 2760}},
    {"de la première fille", "La première fille (cercle)", "Shape3Exo1", circle, {3240, 2400, 1215, 1095}, "cbF1Al1", "cbF1Al2", "cbF1groupe", {3480, 3600}, {3480, 4320}, {3480, 3840}, {3480, 2640}},
    {"de la deuxième fille", "La deuxième fille (cercle)", "Shape2",     circle, {5760, 2400, 1095, 1095}, "CbF2Al1", "cbF2Al2", "cbF2groupe", {5880, 3600}, {5880, 4320}, {5880, 3840}, {6000, 2640}},
}};
// clang-format on

// The pedigree lines of the tree to fill in: the couple joined under the parents, one bar
// over the children and a drop to each.
// clang-format off
const LineSpec treeLines[] = {
    {.name = "Line1", .x1 = 3000, .y1 = 1200, .x2 = 3000, .y2 = 1800, .width = 2},
    {.name = "Line3", .x1 = 4680, .y1 = 1200, .x2 = 4680, .y2 = 1800, .width = 2},
    {.name = "Line2", .x1 = 3000, .y1 = 1800, .x2 = 4680, .y2 = 1800, .width = 2},
    {.name = "Line4", .x1 = 3840, .y1 = 1800, .x2 = 3840, .y2 = 2160, .width = 2},
    {.name = "Line5", .x1 = 1320, .y1 = 2160, .x2 = 6240, .y2 = 2160, .width = 2},
    {.name = "Line6", .x1 = 1320, .y1 = 2160, .x2 = 1320, .y2 = 2520, .width = 2},
    {.name = "Line7", .x1 = 3840, .y1 = 2160, .x2 = 3840, .y2 = 2520, .width = 2},
    {.name = "Line8", .x1 = 6240, .y1 = 2160, .x2 = 6240, .y2 = 2520, .width = 2},
};
// clang-format on

// A label of a tree; a screen reader says what it is, then its text.
void addLabel(QWidget *panel, const TreeLabel &label, const QFont &font, const QColor &color,
              const QColor &background = {}, const QString &whatItIs = {})
{
    if (!label.name)
        return;
    auto *shown = new Label(panel,
                            {.name = label.name,
                             .text = label.text,
                             .box = {label.left, label.top, 0, 0},
                             .font = font,
                             .color = color,
                             .background = background,
                             .autoSize = true});
    if (!whatItIs.isEmpty())
        setAccessibleText(shown, whatItIs + label.text);
}

} // namespace

FrameDesign familyFrame(int number, const char *numberLabel, const QString &heading, int headingLeft)
{
    FrameDesign d;
    d.number = number;
    d.numberLabel = numberLabel;
    d.numberBox = {240, 240, 1320, 285};
    d.heading = heading;
    d.titleBox = {headingLeft, 600, 11085, 510};
    d.rule = "Line17";
    d.questionFrame = "Shape11";
    d.questionFrameBox = {240, 6240, 2415, 2055};
    d.questionBox = {360, 6360, 2235, 1155};
    d.question = u"Détermine le groupe sanguin et les allèles de chaque individu de cette famille."_s;
    d.contentFrame = "Shape9";
    d.contentBox = {3000, 1680, 12015, 9255};
    return d;
}

bool familyRight(const FamilyKey &key, const FamilyAnswers &answers)
{
    bool right = true;
    for (int i = 0; i < familySize; ++i) {
        right = sameAnswer(answers[i].allele1 + answers[i].allele2, key[i].alleles) && right;
        if (!key[i].group.isEmpty())
            right = sameAnswer(answers[i].group, key[i].group) && right;
    }
    return right;
}

int centredPanelLeft(int windowWidthPixels, const Twips &designed, int rightLimitTwips)
{
    const double centred = windowWidthPixels * double(twipsPerPixel) / 2.0 - designed.width / 2.0;
    const double left = std::max(double(designed.left), std::min(centred, double(rightLimitTwips - designed.width)));
    return int(std::lround(left / twipsPerPixel));
}

BloodGroupTree::BloodGroupTree(const char *name, const FamilyDesign &d)
    : ExerciseWindow(name, d.frame),
      m_design(d)
{
    const QFont note = arial(9.75, Bold | Underline);
    new Label(this, {.name = d.note, .text = noteText, .box = {360, 7440, 2175, 855}, .font = note, .color = brown});
    buildTreeToFill();
    // The corrected tree's panel has its place from the start; what it holds is built when
    // it is first shown, since most openings never show it.
    const QFont answer = arial(9.75, Bold);
    const QColor frameColor = d.correctionFrameColor;
    // clang-format off
    Frame2   = new Panel(this, {.name = "Frame2",   .box = d.correctedBox,       .background = Qt::white, .hidden = true});
    cadreRep = new Shape(this, {.name = "cadreRep", .box = d.correctionFrameBox, .border = frameColor,    .hidden = true});
    lblRep   = new Label(this, {.name = "lblRep",   .text = d.correction, .box = d.correctionBox, .font = answer, .color = correctionRed, .hidden = true});
    // clang-format on
    setAccessibleText(Frame2, u"Arbre généalogique corrigé"_s);
    if (d.panelsCentred)
        placePanels();
}

void BloodGroupTree::buildTreeToFill()
{
    Frame1 = new Panel(this, {.name = "Frame1", .box = m_design.treeBox, .background = Qt::white});
    setAccessibleText(Frame1, u"Arbre généalogique de la famille, à compléter"_s);
    for (const LineSpec &line : treeLines)
        new Line(Frame1, line);
    for (int i = 0; i < familySize; ++i) {
        auto *symbol = new Shape(
                Frame1, {.name = places[i].symbol, .kind = places[i].kind, .box = places[i].symbolBox, .fill = grey});
        setAccessibleText(symbol, QString::fromUtf8(places[i].symbolName));
    }
    const QFont given = arial(20.25, Bold);
    const QFont equals = arial(27.75, Bold);
    for (int i = 0; i < familySize; ++i) {
        const PersonPlace &at = places[i];
        addLabel(Frame1, m_design.persons[i].givenGroup, given, red, grey,
                 u"Groupe sanguin %1 : "_s.arg(QString::fromUtf8(at.whose)));
        new Label(Frame1,
                  {.name = m_design.persons[i].equalsSign,
                   .text = u"="_s,
                   .box = {at.equalsSign.x(), at.equalsSign.y(), 345, 660},
                   .font = equals,
                   .color = green,
                   .align = Qt::AlignHCenter});
    }

    // The lists come last: they lie in front of the "=" signs they overlap and take the clicks.
    const QFont groupFont = arial(18, Bold);
    const QFont alleleFont = arial(11.25, Bold);
    // Built from the top of each person down: the keyboard goes through them in that order.
    for (int i = 0; i < familySize; ++i) {
        const PersonPlace &at = places[i];
        const QString whose = QString::fromUtf8(at.whose);
        if (!m_design.persons[i].givenGroup.name) {
            Q_ASSERT(at.groupList); // only the children's groups are ever asked
            m_lists[i].group = new ComboList(
                    Frame1,
                    {.name = at.groupList,
                     .box = {at.group.x() - groupListGrowth / 2, at.group.y(), groupListWidth, groupListHeight},
                     .font = groupFont,
                     .items = groupItems,
                     .color = red,
                     .accessibleName = u"Groupe sanguin %1"_s.arg(whose),
                     .accessibleDescription = groupHelp});
            m_lists[i].group->setToolTip(u"Le groupe sanguin"_s);
        }
        const bool swapped = m_design.mothersListsSwapped && Member(i) == Member::Mother;
        const char *upper = swapped ? at.allele2 : at.allele1;
        const char *lower = swapped ? at.allele1 : at.allele2;
        // The tooltips follow the places: the upper list of a person is "allèle 1".
        auto *upperList = new ComboList(Frame1,
                                        {.name = upper,
                                         .box = {at.upperList.x(), at.upperList.y(), alleleListWidth, alleleListHeight},
                                         .font = alleleFont,
                                         .items = alleleItems,
                                         .color = green,
                                         .accessibleName = u"Allèle 1 %1, liste du haut"_s.arg(whose),
                                         .accessibleDescription = alleleHelp});
        auto *lowerList = new ComboList(Frame1,
                                        {.name = lower,
                                         .box = {at.lowerList.x(), at.lowerList.y(), alleleListWidth, alleleListHeight},
                                         .font = alleleFont,
                                         .items = alleleItems,
                                         .color = green,
                                         .accessibleName = u"Allèle 2 %1, liste du bas"_s.arg(whose),
                                         .accessibleDescription = alleleHelp});
        upperList->setToolTip(u"allèle 1"_s);
        lowerList->setToolTip(u"allèle 2"_s);
        m_lists[i].allele1 = swapped ? lowerList : upperList;
        m_lists[i].allele2 = swapped ? upperList : lowerList;
    }
}

void BloodGroupTree::buildCorrectedTree()
{
    for (const LineSpec &line : std::as_const(m_design.correctedLines))
        new Line(Frame2, line);
    for (int i = 0; i < familySize; ++i) {
        const CorrectedPerson &person = m_design.corrected[i];
        auto *symbol = new Shape(
                Frame2, {.name = person.symbol, .kind = places[i].kind, .box = person.symbolBox, .fill = grey});
        setAccessibleText(symbol, u"Arbre corrigé : %1"_s.arg(QString::fromUtf8(places[i].symbolName)));
    }
    const QFont group = arial(20.25, Bold);
    const QFont allele = arial(12, Bold);
    const QFont equals = arial(21.75, Bold);
    for (int i = 0; i < familySize; ++i) {
        const CorrectedPerson &person = m_design.corrected[i];
        const QString whose = QString::fromUtf8(places[i].whose);
        addLabel(Frame2, person.group, group, orange, grey, u"Arbre corrigé : groupe sanguin %1 : "_s.arg(whose));
        addLabel(Frame2, person.upperAllele, allele, Qt::black, {},
                 u"Arbre corrigé : allèle du haut %1 : "_s.arg(whose));
        addLabel(Frame2, {person.equalsSign.name, u"="_s, person.equalsSign.left, person.equalsSign.top}, equals,
                 Qt::black);
        addLabel(Frame2, person.lowerAllele, allele, Qt::black, {},
                 u"Arbre corrigé : allèle du bas %1 : "_s.arg(whose));
    }
}

// The two panels of a centred design are centred across the window as it was designed, the
// screen it was drawn for: the design itself is centred on whatever screen the window covers.
void BloodGroupTree::placePanels()
{
    const int limit = m_design.correctionBox.left; // never over the correction text
    const int across = designSize().width();
    Frame1->moveInDesign({centredPanelLeft(across, m_design.treeBox, limit), Frame1->designBox().y()});
    Frame2->moveInDesign({centredPanelLeft(across, m_design.correctedBox, limit), Frame2->designBox().y()});
}

FamilyAnswers BloodGroupTree::answers() const
{
    FamilyAnswers given;
    for (int i = 0; i < familySize; ++i) {
        given[i].allele1 = m_lists[i].allele1->currentText();
        given[i].allele2 = m_lists[i].allele2->currentText();
        if (m_lists[i].group)
            given[i].group = m_lists[i].group->currentText();
    }
    return given;
}

void BloodGroupTree::lockInputs()
{
    for (const PersonLists &lists : m_lists) {
        lists.allele1->setEnabled(false);
        lists.allele2->setEnabled(false);
    }
    for (const PersonLists &lists : m_lists)
        if (lists.group)
            lists.group->setEnabled(false);
}

void BloodGroupTree::showCorrection()
{
    buildCorrectedTree();
    Frame2->show();
    lblRep->show();
    cadreRep->setVisible(m_design.correctionFramed);
}
