#include "exercises/exercice14.h"

using namespace Qt::StringLiterals;

namespace {

const QString heading = u"La transmission des allèles des groupes sanguins (4)"_s;
const QString correctionText =
        u"Le père possède les allèles A et B car il est de groupe sanguin [AB], les allèles A et B étant codominants. "
        u"La mère ne peut possèder que deux allèles O car l'allèle O est récessif. Elle ne peut transmettre à ses "
        u"enfants "
        u"que l'allèle O. Le fils de groupe sanguin [A] possède donc les allèles A et O, sa soeur de groupe sanguin "
        u"[B] "
        u"possède les allèles B et O. La dernière fille possède obligatoirement un allèle O transmis par sa mère. On "
        u"ne "
        u"peut connaître son deuxième allèle qui peut être A ou B, donc on ne peut déterminer son groupe sanguin."_s;

FamilyDesign design()
{
    FamilyDesign d;
    d.frame = familyFrame(14, "Label27", heading, 2085);
    d.frame.questionFrame = "Shape12";
    d.frame.questionLabel = "Label31";
    d.frame.startMessage = u"Réponds aux questions posées puis clique sur Validation"_s;
    d.frame.correctionKeepsCross = true;
    d.note = "Label11";
    d.panelsCentred = true;
    d.treeBox = {3240, 1920, 7575, 5055};
    d.mothersListsSwapped = true; // her allele 1 is her lower list
    // Father, mother, son, first daughter, second daughter.
    // clang-format off
    d.persons = {{
    //   "=" sign   given group
        {"Label14", {"lblGroupeP", "AB", 2655, 600}},
        {"Label15", {"lblGroupeM", "O", 4470, 600}},
        {"Label16", {"Label12", "A", 1110, 2760}},
        {"Label17", {"Label13", "B", 3750, 2760}},
        {"Label18", {}},
    }};
    // clang-format on

    d.correctedBox = {3240, 7200, 7575, 3495};
    // clang-format off
    d.corrected = {{
    //   symbol    symbolBox               group                        upper allele                  "=" sign                     lower allele
        {"Shape6", {2640, 480, 735, 735},  {"Label2", "AB", 2655, 600}, {"Label22", "A", 1845, 480},  {"Label21", {}, 1800, 600},  {"Label19", "B", 1845, 960}},
        {"Shape7", {4200, 480, 855, 735},  {"Label3", "O", 4440, 600},  {"Label23", "O", 5565, 480},  {"Label20", {}, 5520, 600},  {"Label7", "O", 5565, 960}},
        {"Shape1", {960, 2400, 735, 735},  {"Label4", "A", 1200, 2520}, {"Label25", "A", 645, 2400},  {"Label24", {}, 600, 2520},  {"Label8", "O", 645, 2880}},
        {"Shape3", {3480, 2400, 855, 735}, {"Label5", "B", 3735, 2520}, {"Label28", "B", 3165, 2400}, {"Label26", {}, 3120, 2520}, {"Label9", "O", 3165, 2880}},
        {"Shape8", {5880, 2400, 735, 735}, {"Label6", "?", 6120, 2520}, {"Label30", "?", 5580, 2400}, {"Label29", {}, 5520, 2520}, {"Label10", "O", 5565, 2880}},
    }};
    d.correctedLines = {
        {.name = "Line16", .x1 = 3000, .y1 = 960,  .x2 = 3000, .y2 = 1560, .width = 2},
        {.name = "Line15", .x1 = 4680, .y1 = 960,  .x2 = 4680, .y2 = 1560, .width = 2},
        {.name = "Line9",  .x1 = 3000, .y1 = 1560, .x2 = 4680, .y2 = 1560, .width = 2},
        {.name = "Line14", .x1 = 3840, .y1 = 1560, .x2 = 3840, .y2 = 2040, .width = 2}, // down to the children's bar
        {.name = "Line13", .x1 = 1320, .y1 = 2040, .x2 = 6240, .y2 = 2040, .width = 2},
        {.name = "Line12", .x1 = 1320, .y1 = 2040, .x2 = 1320, .y2 = 2400, .width = 2},
        {.name = "Line11", .x1 = 3840, .y1 = 2040, .x2 = 3840, .y2 = 2400, .width = 2},
        {.name = "Line10", .x1 = 6240, .y1 = 2040, .x2 = 6240, .y2 = 2400, .width = 2},
    };
    // clang-format on

    d.correction = correctionText;
    d.correctionBox = {11520, 6240, 3165, 4905};
    d.correctionFrameBox = {11400, 6120, 3495, 4575};
    d.correctionFramed = false;
    return d;
}

// The [O] mother can only pass on O: the children's other allele comes from the [AB]
// father, and the second daughter's, A or B, cannot be known, nor then her group.
// clang-format off
const FamilyKey key = {{
//   alleles group
    {{"AB", "BA"}, {}},  // father
    {{"OO"},       {}},  // mother
    {{"OA", "AO"}, {}},  // son
    {{"BO", "OB"}, {}},  // first daughter
    {{"O?", "?O"}, "?"}, // second daughter
}};
// clang-format on

} // namespace

bool exercice14Right(const FamilyAnswers &answers)
{
    return familyRight(key, answers);
}

Exercice14::Exercice14()
    : BloodGroupTree("Exercice14", design())
{ }

bool Exercice14::validate()
{
    return exercice14Right(answers());
}
