#include "exercises/exercice11.h"

namespace {

// Both parents are [O]: each carries two O alleles and can only pass on O.
FamilyDesign design()
{
    FamilyDesign d;
    d.frame = familyFrame(11, "Label28", QStringLiteral("La transmission des allèles des groupes sanguins (1)"), 2085);
    d.treeBox = {3360, 1920, 7575, 4935};
    // "=" sign, given group, accepted alleles, expected group.
    d.persons = {{
        {"Label12", {"lblGroupeP", "O", 2790, 600}, {"OO"}, {}},
        {"Label13", {"lblGroupeM", "O", 4470, 600}, {"OO"}, {}},
        {"Label14", {}, {"OO"}, "O"},
        {"Label15", {}, {"OO"}, "O"},
        {"Label16", {}, {"OO"}, "O"},
    }};

    d.correctedBox = {3360, 7080, 7575, 3495};
    // Symbol, group, upper allele, "=" sign, lower allele.
    d.corrected = {{
        {"Shape6", {2640, 600, 735, 735},  {"Label2", "O", 2880, 720}, {"Label7", "O", 2280, 600},  {"Label17", {}, 2235, 720},  {"Label18", "O", 2280, 1080}},
        {"Shape7", {4200, 600, 975, 735},  {"Label3", "O", 4560, 720}, {"Label8", "O", 5160, 600},  {"Label19", {}, 5115, 720},  {"Label23", "O", 5160, 1080}},
        {"Shape1", {885, 2280, 735, 735},  {"Label4", "O", 1080, 2400}, {"Label9", "O", 600, 2280}, {"Label20", {}, 555, 2400},  {"Label24", "O", 600, 2760}},
        {"Shape3", {3360, 2280, 855, 735}, {"Label5", "O", 3622, 2400}, {"Label10", "O", 3120, 2280}, {"Label21", {}, 3075, 2400}, {"Label25", "O", 3120, 2760}},
        {"Shape8", {5880, 2280, 735, 735}, {"Label6", "O", 6120, 2400}, {"Label11", "O", 5520, 2280}, {"Label22", {}, 5475, 2400}, {"Label26", "O", 5520, 2760}},
    }};
    d.correctedLines = {
        {.name = "Line16", .x1 = 3000, .y1 = 1200, .x2 = 3000, .y2 = 1560, .width = 2},
        {.name = "Line15", .x1 = 4680, .y1 = 1200, .x2 = 4680, .y2 = 1560, .width = 2},
        {.name = "Line9",  .x1 = 3000, .y1 = 1560, .x2 = 4680, .y2 = 1560, .width = 2},
        {.name = "Line14", .x1 = 3840, .y1 = 1560, .x2 = 3840, .y2 = 2280, .width = 2},
        {.name = "Line13", .x1 = 1320, .y1 = 1920, .x2 = 6240, .y2 = 1920, .width = 2},
        {.name = "Line12", .x1 = 1320, .y1 = 1920, .x2 = 1320, .y2 = 2280, .width = 2},
        {.name = "Line10", .x1 = 6240, .y1 = 1920, .x2 = 6240, .y2 = 2280, .width = 2},
    };

    d.correction = QStringLiteral(
        "Les parents sont de groupe sanguin [O], ils possèdent forcément chacun deux allèles O. Ils n'ont donc pu "
        "transmettre chacun à leurs enfants qu'un allèle O, donc tous les enfants possèdent eux aussi deux allèles O. "
        "Ils sont donc de groupe sanguin [O].");
    d.correctionBox = {11640, 7320, 2925, 2280};
    d.correctionFrameBox = {11400, 7200, 3255, 2415};
    d.correctionFrameColor = QColor(0xd6, 0x10, 0x10);
    return d;
}

} // namespace

Exercice11::Exercice11()
    : BloodGroupTree("Exercice11", design())
{
}
