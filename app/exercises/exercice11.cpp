/*
 * Supplies the data of one family exercise and leaves the window itself to BloodGroupTree.
 * design() describes the tree, the corrected tree and the explanation, and the constructor hands
 * them to the base class. To check the pupil's work, validate() passes answers() to
 * exercice11Right(), which compares them with key. The persons, the corrected tree and key share
 * one order: father, mother, son, first daughter, second daughter.
 */
#include "exercises/exercice11.h"

using namespace Qt::StringLiterals;

namespace {

const QString heading = u"La transmission des allèles des groupes sanguins (1)"_s;
// The same solution stands here, in d.corrected and in key; none is derived from another, so a
// change to one must be made in all three.
const QString correctionText =
        u"Les parents sont de groupe sanguin [O], ils possèdent forcément chacun deux allèles O. Ils n'ont donc pu "
        u"transmettre chacun à leurs enfants qu'un allèle O, donc tous les enfants possèdent eux aussi deux allèles O. "
        u"Ils sont donc de groupe sanguin [O]."_s;

// A person whose given group is left empty, like the three children, needs a group in key, here
// "O"; the parents' groups are given, so key leaves theirs empty.
FamilyDesign design()
{
    FamilyDesign d;
    d.frame = familyFrame(11, "Label28", heading, 2085);
    d.treeBox = {3360, 1920, 7575, 4935};
    // Father, mother, son, first daughter, second daughter.
    // clang-format off
    d.persons = {{
    //   "=" sign   given group
        {"Label12", {"lblGroupeP", "O", 2790, 600}},
        {"Label13", {"lblGroupeM", "O", 4470, 600}},
        {"Label14", {}},
        {"Label15", {}},
        {"Label16", {}},
    }};
    // clang-format on

    d.correctedBox = {3360, 7080, 7575, 3495};
    // clang-format off
    d.corrected = {{
    //   symbol    symbolBox               group                        upper allele                  "=" sign                     lower allele
        {"Shape6", {2640, 600, 735, 735},  {"Label2", "O", 2880, 720},  {"Label7", "O", 2280, 600},   {"Label17", {}, 2235, 720},  {"Label18", "O", 2280, 1080}},
        {"Shape7", {4200, 600, 975, 735},  {"Label3", "O", 4560, 720},  {"Label8", "O", 5160, 600},   {"Label19", {}, 5115, 720},  {"Label23", "O", 5160, 1080}},
        {"Shape1", {885, 2280, 735, 735},  {"Label4", "O", 1080, 2400}, {"Label9", "O", 600, 2280},   {"Label20", {}, 555, 2400},  {"Label24", "O", 600, 2760}},
        {"Shape3", {3360, 2280, 855, 735}, {"Label5", "O", 3622, 2400}, {"Label10", "O", 3120, 2280}, {"Label21", {}, 3075, 2400}, {"Label25", "O", 3120, 2760}},
        {"Shape8", {5880, 2280, 735, 735}, {"Label6", "O", 6120, 2400}, {"Label11", "O", 5520, 2280}, {"Label22", {}, 5475, 2400}, {"Label26", "O", 5520, 2760}},
    }};
    // Line14 starts midway between the parents, (3000 + 4680) / 2 = 3840, and crosses the
    // children's bar at 1920 down to the first daughter's symbol at 2280, so she needs no line of
    // her own.
    d.correctedLines = {
        {.name = "Line16", .x1 = 3000, .y1 = 1200, .x2 = 3000, .y2 = 1560, .width = 2},
        {.name = "Line15", .x1 = 4680, .y1 = 1200, .x2 = 4680, .y2 = 1560, .width = 2},
        {.name = "Line9",  .x1 = 3000, .y1 = 1560, .x2 = 4680, .y2 = 1560, .width = 2},
        {.name = "Line14", .x1 = 3840, .y1 = 1560, .x2 = 3840, .y2 = 2280, .width = 2},
        {.name = "Line13", .x1 = 1320, .y1 = 1920, .x2 = 6240, .y2 = 1920, .width = 2},
        {.name = "Line12", .x1 = 1320, .y1 = 1920, .x2 = 1320, .y2 = 2280, .width = 2},
        {.name = "Line10", .x1 = 6240, .y1 = 1920, .x2 = 6240, .y2 = 2280, .width = 2},
    };
    // clang-format on

    d.correction = correctionText;
    d.correctionBox = {11640, 7320, 2925, 2280};
    d.correctionFrameBox = {11400, 7200, 3255, 2415};
    d.correctionFrameColor = QColor(0xd6, 0x10, 0x10);
    return d;
}

// Both parents are [O]: each carries two O alleles and can only pass on O.
// clang-format off
const FamilyKey key = {{
//   alleles group
    {{"OO"}, {}},  // father
    {{"OO"}, {}},  // mother
    {{"OO"}, "O"}, // son
    {{"OO"}, "O"}, // first daughter
    {{"OO"}, "O"}, // second daughter
}};
// clang-format on

} // namespace

bool exercice11Right(const FamilyAnswers &answers)
{
    return familyRight(key, answers);
}

// design() is a free function, so it can run before the base class is constructed.
Exercice11::Exercice11()
    : BloodGroupTree("Exercice11", design())
{ }

bool Exercice11::validate()
{
    return exercice11Right(answers());
}
