#include "exercises/exercice13.h"

namespace {

// Every group is given: the [AB] persons carry A and B, the [B] daughter has O from her
// father, and the son's second allele, from his father, may be A or O.
FamilyDesign design()
{
    FamilyDesign d;
    d.frame = familyFrame(13, "Label11", QStringLiteral("La transmission des allèles des groupes sanguins (3)"), 2085);
    d.frame.startMessage = QStringLiteral("Réponds aux questions posées puis clique sur Validation");
    d.frame.correctionKeepsCross = true;
    d.panelsCentred = true;
    d.treeBox = {3360, 1920, 7575, 4935};
    // "=" sign, given group, accepted alleles, expected group.
    d.persons = {{
        {"Label15", {"lblGroupeP", "A", 2805, 600}, {"AO", "OA"}, {}},
        {"Label16", {"lblGroupeM", "AB", 4335, 600}, {"AB", "BA"}, {}},
        {"Label17", {"Label12", "A", 1200, 2760}, {"A?", "?A"}, {}},
        {"Label18", {"Label13", "B", 3720, 2760}, {"BO", "OB"}, {}},
        {"Label19", {"Label14", "AB", 6000, 2760}, {"AB", "BA"}, {}},
    }};

    d.correctedBox = {3360, 7080, 7575, 3495};
    // Symbol, group, upper allele, "=" sign, lower allele.
    d.corrected = {{
        {"Shape6", {2640, 600, 735, 735},  {"Label2", "A", 2880, 720},  {"Label22", "A", 2325, 600},  {"Label21", {}, 2280, 720},  {"Label20", "O", 2325, 1080}},
        {"Shape7", {4373, 600, 735, 735},  {"Label3", "AB", 4440, 720}, {"Label24", "A", 5205, 600},  {"Label23", {}, 5160, 720},  {"Label7", "B", 5205, 1080}},
        {"Shape1", {960, 2400, 735, 735},  {"Label4", "A", 1200, 2520}, {"Label26", "A", 645, 2520},  {"Label25", {}, 600, 2640},  {"Label8", "?", 660, 3000}},
        {"Shape3", {3480, 2400, 735, 735}, {"Label5", "B", 3720, 2520}, {"Label29", "B", 3165, 2520}, {"Label28", {}, 3120, 2640}, {"Label9", "O", 3165, 3000}},
        {"Shape8", {5880, 2400, 735, 735}, {"Label6", "AB", 5985, 2520}, {"Label31", "A", 5565, 2520}, {"Label30", {}, 5520, 2640}, {"Label10", "B", 5565, 3000}},
    }};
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

    d.correction = QStringLiteral(
        "La mère et sa fille de groupes sanguins [AB] possèdent obligatoirement les allèles A et B. La fille de groupe "
        "sanguin [B] possède un allèle B transmis par sa mère et un allèle O transmis par son père. Celui-ci n'a pu lui "
        "transmettre son allèle A sinon elle serait de groupe sanguin [AB] car les allèles A et B sont codominants. Pour "
        "la même raison, il n'a pu lui transmettre un allèle B sinon c'est lui qui serait de groupe sanguin [AB]. Le fils "
        "possède obligatoirement un allèle A transmis par sa mère. On ne peut connaître son deuxième allèle transmis par "
        "son père, il peut être soit A, soit O.");
    d.correctionBox = {11520, 5400, 2925, 5145};
    d.correctionFrameBox = {11280, 5280, 3375, 5295};
    d.correctionFramed = false;
    return d;
}

} // namespace

Exercice13::Exercice13()
    : BloodGroupTree("Exercice13", design())
{
}
