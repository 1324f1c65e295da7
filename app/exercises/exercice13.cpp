/*
 * Describes a family whose five blood groups are all given, so that only alleles are left to find,
 * and checks the pupil's choices against a fixed key. The constructor passes the result of
 * design() to BloodGroupTree, which supplies the answers that validate() sends on to
 * exercice13Right(). The tables of persons, of corrected symbols and of right alleles are matched
 * by position alone, so a person moved in one must be moved in the others.
 */
#include "exercises/exercice13.h"

using namespace Qt::StringLiterals;

namespace {

const QString heading = u"La transmission des allèles des groupes sanguins (3)"_s;
const QString correctionText = u"La mère et sa fille de groupes sanguins [AB] possèdent obligatoirement les allèles A "
                               u"et B. La fille de groupe "
                               u"sanguin [B] possède un allèle B transmis par sa mère et un allèle O transmis par son "
                               u"père. Celui-ci n'a pu lui "
                               u"transmettre son allèle A sinon elle serait de groupe sanguin [AB] car les allèles A "
                               u"et B sont codominants. Pour "
                               u"la même raison, il n'a pu lui transmettre un allèle B sinon c'est lui qui serait de "
                               u"groupe sanguin [AB]. Le fils "
                               u"possède obligatoirement un allèle A transmis par sa mère. On ne peut connaître son "
                               u"deuxième allèle transmis par "
                               u"son père, il peut être soit A, soit O."_s;

FamilyDesign design()
{
    FamilyDesign d;
    // Replaces the whole frame, so it has to come before the two settings of d.frame below.
    d.frame = familyFrame(13, "Label11", heading, 2085);
    d.frame.startMessage = u"Réponds aux questions posées puis clique sur Validation"_s;
    d.frame.correctionKeepsCross = true;
    d.panelsCentred = true;
    // Positions in the tree are counted from the corner of this box: the father's group, at 2805,
    // 600, would otherwise lie outside it. The corrected tree does the same with its own box.
    d.treeBox = {3360, 1920, 7575, 4935};
    // Father, mother, son, first daughter, second daughter.
    // clang-format off
    d.persons = {{
    //   "=" sign   given group
        {"Label15", {"lblGroupeP", "A", 2805, 600}},
        {"Label16", {"lblGroupeM", "AB", 4335, 600}},
        {"Label17", {"Label12", "A", 1200, 2760}},
        {"Label18", {"Label13", "B", 3720, 2760}},
        {"Label19", {"Label14", "AB", 6000, 2760}},
    }};
    // clang-format on

    d.correctedBox = {3360, 7080, 7575, 3495};
    // clang-format off
    d.corrected = {{
    //   symbol    symbolBox               group                         upper allele                  "=" sign                     lower allele
        {"Shape6", {2640, 600, 735, 735},  {"Label2", "A", 2880, 720},   {"Label22", "A", 2325, 600},  {"Label21", {}, 2280, 720},  {"Label20", "O", 2325, 1080}},
        {"Shape7", {4373, 600, 735, 735},  {"Label3", "AB", 4440, 720},  {"Label24", "A", 5205, 600},  {"Label23", {}, 5160, 720},  {"Label7", "B", 5205, 1080}},
        {"Shape1", {960, 2400, 735, 735},  {"Label4", "A", 1200, 2520},  {"Label26", "A", 645, 2520},  {"Label25", {}, 600, 2640},  {"Label8", "?", 660, 3000}},
        {"Shape3", {3480, 2400, 735, 735}, {"Label5", "B", 3720, 2520},  {"Label29", "B", 3165, 2520}, {"Label28", {}, 3120, 2640}, {"Label9", "O", 3165, 3000}},
        {"Shape8", {5880, 2400, 735, 735}, {"Label6", "AB", 5985, 2520}, {"Label31", "A", 5565, 2520}, {"Label30", {}, 5520, 2640}, {"Label10", "B", 5565, 3000}},
    }};
    // The middle descent is in two pieces, Line14 from 1680 to 2040 and Line11 from 2040 to 2400,
    // which must keep the same x and meeting point. Together they cross the children's bar at 2160
    // and stop at the top of the first daughter's symbol.
    d.correctedLines = {
        {.name = "Line16", .x1 = 3000, .y1 = 1080, .x2 = 3000, .y2 = 1680, .width = 2},
        {.name = "Line15", .x1 = 4680, .y1 = 1080, .x2 = 4680, .y2 = 1680, .width = 2},
        {.name = "Line9",  .x1 = 3000, .y1 = 1680, .x2 = 4680, .y2 = 1680, .width = 2},
        {.name = "Line14", .x1 = 3840, .y1 = 1680, .x2 = 3840, .y2 = 2040, .width = 2},
        {.name = "Line11", .x1 = 3840, .y1 = 2040, .x2 = 3840, .y2 = 2400, .width = 2},
        {.name = "Line13", .x1 = 1320, .y1 = 2160, .x2 = 6240, .y2 = 2160, .width = 2},
        {.name = "Line12", .x1 = 1320, .y1 = 2160, .x2 = 1320, .y2 = 2520, .width = 2},
        {.name = "Line10", .x1 = 6240, .y1 = 2160, .x2 = 6240, .y2 = 2520, .width = 2},
    };
    // clang-format on

    d.correction = correctionText;
    d.correctionBox = {11520, 5400, 2925, 5145};
    // Ends level with the corrected tree: 5280 + 5295 and 7080 + 3495 both give 10575.
    d.correctionFrameBox = {11280, 5280, 3375, 5295};
    d.correctionFramed = false;
    return d;
}

// Every group is given: the [AB] persons carry A and B, the [B] daughter has O from her
// father, and the son's second allele, from his father, may be A or O.
// clang-format off
const FamilyKey key = {{
//   alleles group
    {{"AO", "OA"}, {}}, // father
    {{"AB", "BA"}, {}}, // mother
    {{"A?", "?A"}, {}}, // son
    {{"BO", "OB"}, {}}, // first daughter
    {{"AB", "BA"}, {}}, // second daughter
}};
// clang-format on

} // namespace

// The son's entry in key holds "A?" and "?A" but not "AO", which would fit his group yet cannot be
// deduced. Each pair is listed in both orders, as either allele may stand first.
bool exercice13Right(const FamilyAnswers &answers)
{
    return familyRight(key, answers);
}

Exercice13::Exercice13()
    : BloodGroupTree("Exercice13", design())
{ }

// The comparison sits in a free function, so it can also be called on answers built without a
// window.
bool Exercice13::validate()
{
    return exercice13Right(answers());
}
