// The family of the four blood-group exercises (11 to 14): a father, a mother, a son and
// two daughters in a pedigree tree. The pupil gives the two ABO alleles of every person,
// and the group of some of them, with drop-down lists, "?" where it cannot be known; the
// corrected tree lies hidden below until the correction is shown. The tree, its lists, the
// reading of the answers and the correction are built here once; each window describes
// only its own content in a FamilyDesign, and keeps its answer key beside its own check.
#pragma once

#include "controls/shape.h"
#include "framework/exercisewindow.h"

#include <QList>
#include <QStringList>
#include <array>

class ComboList;
class Panel;

// The persons, in the order in which the tree and its checks read them.
enum class Member { Father, Mother, Son, Daughter1, Daughter2 };
inline constexpr int familySize = 5;

// A label of a tree placed by its top-left corner inside its panel, sized to its text.
struct TreeLabel
{
    const char *name = nullptr; // nullptr: there is no such label
    QString text;
    int left = 0, top = 0; // twips
};

// One person of the tree to fill in. The symbols, lists and "=" signs lie at the same
// places in the four windows; what differs is described here.
struct PersonToFill
{
    const char *equalsSign = ""; // the green "=" between the two allele lists
    TreeLabel givenGroup;        // no name: the group is asked with a list
};

// One person of the corrected tree, drawn with the symbol of the tree to fill in.
struct CorrectedPerson
{
    const char *symbol = "";
    Twips symbolBox;
    TreeLabel group, upperAllele, equalsSign, lowerAllele;
};

// Everything one window of the family shows.
struct FamilyDesign
{
    FrameDesign frame;            // number, heading, names of the frame's controls
    const char *note = "Label27"; // "Si cela est impossible, ..."
    Twips treeBox;                // Frame1, the tree to fill in
    std::array<PersonToFill, familySize> persons;
    bool mothersListsSwapped = false; // cbMAl2 above cbMAl1
    Twips correctedBox;               // Frame2, the corrected tree
    std::array<CorrectedPerson, familySize> corrected;
    QList<LineSpec> correctedLines;
    QString correction;       // the text of lblRep
    Twips correctionBox;      // lblRep
    Twips correctionFrameBox; // cadreRep
    QColor correctionFrameColor = QColor(0xc0, 0x00, 0x00);
    bool correctionFramed = true; // cadreRep is shown around the correction text
    bool panelsCentred = false;   // Frame1 and Frame2 centred across the window
};

// The frame of a window of the family: its number label, its heading from the given left,
// and the question and names the four share.
FrameDesign familyFrame(int number, const char *numberLabel, const QString &heading, int headingLeft);

// What the pupil has chosen for one person: the texts of allele list 1, allele list 2 and
// the group list (empty where nothing is chosen or there is no group list).
struct PersonAnswer
{
    QString allele1, allele2, group;
};
using FamilyAnswers = std::array<PersonAnswer, familySize>;

// What is accepted of one person: allele 1 then allele 2 read together ("AO", "OA"), and
// the group where the tree asks it (empty where the tree gives it: then it is not read).
struct PersonKey
{
    QStringList alleles;
    QString group;
};
using FamilyKey = std::array<PersonKey, familySize>;

// The answer check of a family: right when every person's alleles, read as allele 1
// immediately followed by allele 2, are among the accepted pairs, and every asked group is
// the expected one.
bool familyRight(const FamilyKey &key, const FamilyAnswers &answers);

// The left edge, in pixels of the design, of a panel centred across a window that many pixels
// of the design wide: at its designed place at the least, and never so far right that it
// passes rightLimit. Twips throughout, rounded to whole pixels as every box is.
int centredPanelLeft(int windowWidthPixels, const Twips &designed, int rightLimitTwips);

class BloodGroupTree : public ExerciseWindow
{
    Q_OBJECT
public:
    BloodGroupTree(const char *name, const FamilyDesign &design);

    const FamilyDesign &familyDesign() const { return m_design; }
    // The pupil's choices, as the check reads them.
    FamilyAnswers answers() const;

protected:
    // validate() is each window's own: it reads answers() against the window's key.
    void lockInputs() override;
    void showCorrection() override;

private:
    struct PersonLists
    {
        ComboList *allele1 = nullptr;
        ComboList *allele2 = nullptr;
        ComboList *group = nullptr;
    };

    void buildTreeToFill();
    void buildCorrectedTree(); // fills Frame2, once: the correction shows it once
    void placePanels();

    FamilyDesign m_design;
    std::array<PersonLists, familySize> m_lists;
    Panel *Frame1 = nullptr;
    Panel *Frame2 = nullptr;
    Shape *cadreRep = nullptr;
    Label *lblRep = nullptr;
};
