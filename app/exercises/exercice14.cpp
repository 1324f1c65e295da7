#include "exercises/exercice14.h"

namespace {

// The [O] mother can only pass on O: the children's other allele comes from the [AB]
// father, and the second daughter's, A or B, cannot be known, nor then her group.
FamilyDesign design()
{
    FamilyDesign d;
    d.frame = familyFrame(14, "Label27", QStringLiteral("La transmission des allèles des groupes sanguins (4)"), 2085);
    d.frame.questionFrame = "Shape12";
    d.frame.questionLabel = "Label31";
    d.frame.startMessage = QStringLiteral("Réponds aux questions posées puis clique sur Validation");
    d.frame.correctionKeepsCross = true;
    d.note = "Label11";
    d.panelsCentred = true;
    d.treeBox = {3240, 1920, 7575, 5055};
    d.mothersListsSwapped = true; // her allele 1 is her lower list
    // "=" sign, given group, accepted alleles, expected group.
    d.persons = {{
        {"Label14", {"lblGroupeP", "AB", 2655, 600}, {"AB", "BA"}, {}},
        {"Label15", {"lblGroupeM", "O", 4470, 600}, {"OO"}, {}},
        {"Label16", {"Label12", "A", 1110, 2760}, {"OA", "AO"}, {}},
        {"Label17", {"Label13", "B", 3750, 2760}, {"BO", "OB"}, {}},
        {"Label18", {}, {"O?", "?O"}, "?"},
    }};

    d.correctedBox = {3240, 7200, 7575, 3495};
    // Symbol, group, upper allele, "=" sign, lower allele.
    d.corrected = {{
        {"Shape6", {2640, 480, 735, 735},  {"Label2", "AB", 2655, 600}, {"Label22", "A", 1845, 480}, {"Label21", {}, 1800, 600}, {"Label19", "B", 1845, 960}},
        {"Shape7", {4200, 480, 855, 735},  {"Label3", "O", 4440, 600},  {"Label23", "O", 5565, 480}, {"Label20", {}, 5520, 600}, {"Label7", "O", 5565, 960}},
        {"Shape1", {960, 2400, 735, 735},  {"Label4", "A", 1200, 2520}, {"Label25", "A", 645, 2400}, {"Label24", {}, 600, 2520}, {"Label8", "O", 645, 2880}},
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

    d.correction = QStringLiteral(
        "Le père possède les allèles A et B car il est de groupe sanguin [AB], les allèles A et B étant codominants. "
        "La mère ne peut possèder que deux allèles O car l'allèle O est récessif. Elle ne peut transmettre à ses enfants "
        "que l'allèle O. Le fils de groupe sanguin [A] possède donc les allèles A et O, sa soeur de groupe sanguin [B] "
        "possède les allèles B et O. La dernière fille possède obligatoirement un allèle O transmis par sa mère. On ne "
        "peut connaître son deuxième allèle qui peut être A ou B, donc on ne peut déterminer son groupe sanguin.");
    d.correctionBox = {11520, 6240, 3165, 4905};
    d.correctionFrameBox = {11400, 6120, 3495, 4575};
    d.correctionFramed = false;
    return d;
}

} // namespace

Exercice14::Exercice14()
    : BloodGroupTree("Exercice14", design())
{
}
