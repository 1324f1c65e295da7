#include "exercises/exercice12.h"

using namespace Qt::StringLiterals;

namespace {

const QString heading = u"La transmission des allèles des groupes sanguins (2)"_s;
// With two spaces before "On", as the window has always shown it.
const QString correctionText =
        u"Le fils de groupe sanguin [O] possède deux allèles O. Ils lui ont été transmis par ses parents donc ceux-ci "
        u"possèdent obligatoirement chacun un allèle O. Le père étant de groupe sanguin [A] possède donc l'allèle A. "
        u"La mère étant de groupe sanguin [B] possède donc l'allèle B. La fille de groupe sanguin [A] possède un "
        u"allèle A "
        u"transmis par son père et obligatoirement l'allèle O transmis par sa mère sinon elle serait de groupe sanguin "
        u"[AB] si sa mère lui avait transmis son allèle B.  On ne peut connaître le groupe sanguin et les allèles de "
        u"la "
        u"dernière fille puisqu'elle a pu recevoir soit A, soit O de son père ; soit B, soit O de sa mère."_s;

FamilyDesign design()
{
    FamilyDesign d;
    d.frame = familyFrame(12, "Label11", heading, 2040);
    d.treeBox = {3360, 1920, 7575, 5055};
    // Father, mother, son, first daughter, second daughter.
    // clang-format off
    d.persons = {{
    //   "=" sign   given group
        {"Label12", {"lblGroupeP", "A", 2805, 600}},
        {"Label13", {"lblGroupeM", "B", 4485, 600}},
        {"Label14", {"lblGroupeG", "O", 1110, 2760}},
        {"Label15", {"lblGroupeF1", "A", 3645, 2760}},
        {"Label16", {}},
    }};
    // clang-format on

    d.correctedBox = {3360, 7200, 7575, 3375};
    // clang-format off
    d.corrected = {{
    //   symbol    symbolBox               group                        upper allele                  "=" sign                     lower allele
        {"Shape6", {2640, 600, 735, 735},  {"Label2", "A", 2805, 720},  {"Label22", "A", 1845, 480},  {"Label21", {}, 1800, 600},  {"Label7", "O", 1845, 960}},
        {"Shape3", {4320, 600, 735, 735},  {"Label3", "B", 4560, 720},  {"Label19", "B", 5520, 480},  {"Label17", {}, 5475, 600},  {"Label18", "O", 5520, 960}},
        {"Shape1", {960, 2280, 735, 735},  {"Label4", "O", 1200, 2400}, {"Label20", "O", 645, 2280},  {"Label9", {}, 600, 2400},   {"Label8", "O", 645, 2760}},
        {"Shape7", {3360, 2280, 975, 735}, {"Label5", "A", 3720, 2400}, {"Label25", "A", 3165, 2280}, {"Label24", {}, 3120, 2400}, {"Label23", "O", 3165, 2760}},
        {"Shape8", {5880, 2280, 735, 735}, {"Label6", "?", 6120, 2400}, {"Label28", "?", 5580, 2280}, {"Label26", {}, 5520, 2400}, {"Label10", "?", 5580, 2760}},
    }};
    d.correctedLines = {
        {.name = "Line16", .x1 = 3000, .y1 = 960,  .x2 = 3000, .y2 = 1560, .width = 2},
        {.name = "Line15", .x1 = 4680, .y1 = 960,  .x2 = 4680, .y2 = 1560, .width = 2},
        {.name = "Line9",  .x1 = 3000, .y1 = 1560, .x2 = 4680, .y2 = 1560, .width = 2},
        {.name = "Line14", .x1 = 3840, .y1 = 1560, .x2 = 3840, .y2 = 1920, .width = 2},
        {.name = "Line13", .x1 = 1320, .y1 = 1920, .x2 = 6240, .y2 = 1920, .width = 2},
        {.name = "Line12", .x1 = 1320, .y1 = 1920, .x2 = 1320, .y2 = 2280, .width = 2},
        {.name = "Line11", .x1 = 3840, .y1 = 1920, .x2 = 3840, .y2 = 2280, .width = 2},
        {.name = "Line10", .x1 = 6240, .y1 = 1920, .x2 = 6240, .y2 = 2280, .width = 2},
    };
    // clang-format on

    d.correction = correctionText;
    d.correctionBox = {11400, 5400, 3045, 5145};
    d.correctionFrameBox = {11280, 5280, 3375, 5295};
    return d;
}

// The [O] son shows that each parent carries O; the [A] daughter has A from her father and
// O from her mother; nothing of the second daughter can be known.
// clang-format off
const FamilyKey key = {{
//   alleles group
    {{"AO", "OA"}, {}},  // father
    {{"BO", "OB"}, {}},  // mother
    {{"OO"},       {}},  // son
    {{"AO", "OA"}, {}},  // first daughter
    {{"??"},       "?"}, // second daughter
}};
// clang-format on

} // namespace

bool exercice12Right(const FamilyAnswers &answers)
{
    return familyRight(key, answers);
}

Exercice12::Exercice12()
    : BloodGroupTree("Exercice12", design())
{ }

bool Exercice12::validate()
{
    return exercice12Right(answers());
}
