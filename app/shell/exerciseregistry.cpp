/*
 * Ties each exercise number to its window type, its menu texts and the names of the controls that
 * show it. The constant rows hold what is particular to an exercise, and buildEntries() works out
 * the rest from the number alone. entry() serves the derived data to the menu and the report,
 * while createWindow() and hasWindow() go straight to the rows. The position of a row is its
 * exercise number less one, so the order of the rows matters.
 */
#include "shell/exerciseregistry.h"

#include "exercises/exercice1.h"
#include "exercises/exercice2.h"
#include "exercises/exercice3.h"
#include "exercises/exercice4.h"
#include "exercises/exercice5.h"
#include "exercises/exercice6.h"
#include "exercises/exercice7.h"
#include "exercises/exercice8.h"
#include "exercises/exercice9.h"
#include "exercises/exercice10.h"
#include "exercises/exercice11.h"
#include "exercises/exercice12.h"
#include "exercises/exercice13.h"
#include "exercises/exercice14.h"
#include "exercises/exercice15.h"
#include "exercises/exercice16.h"
#include "exercises/exercice17.h"
#include "exercises/exercice18.h"
#include "exercises/exercice19.h"
#include "exercises/exercice20.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

using Factory = ExerciseWindow *(*)();

// Gives every window class a plain function of the same signature, so that constructors of
// different types can sit in one table as Factory pointers.
template<class Window>
ExerciseWindow *make()
{
    // Nothing here keeps the pointer: each call makes a new window and leaves it to the caller.
    return new Window;
}

// Plain pointers to literals, turned into QString by buildEntries(). The conversion is fromUtf8(),
// so the accented literals must be compiled as UTF-8.
struct Row
{
    const char *menuTitle;
    const char *notion;
    // A null pointer is allowed and means that the exercise has no window: hasWindow() then
    // answers false and createWindow() returns nullptr.
    Factory create;
};

// The notions the report names; several exercises share one.
const char *const heredity = "Hérédité et caractères d'un individu";
const char *const localisation = "La localisation du programme génétique dans la cellule";
const char *const chromosomes = "Les chromosomes humains";
const char *const karyotypes = "Les caryotypes humains";
const char *const abnormalities = "Les anomalies chromosomiques";
const char *const divisions = "Le programme génétique et les divisions cellulaires";
const char *const division = "La division cellulaire et la transmission des chromosomes";
const char *const divisionStages = "Les étapes de la division cellulaire";
const char *const alleles = "Les gènes et leurs allèles";
const char *const transmission = "La transmission des allèles";
const char *const geneCarriers = "Les chromosomes : supports de gènes";
const char *const sexCells = "Les cellules sexuelles et leurs caryotypes";
const char *const fertilisation = "La fécondation et le déterminisme du sexe";
const char *const allelesInSexCells = "La répartition des allèles dans les cellules sexuelles";

// One line per exercise: its menu title, the notion the report names, and its window.
// clang-format off
const std::array<Row, 20> rows = {{
    {"Exercice 1 - Hérédité et caractères d'un individu",                         heredity,          make<Exercice1>},
    {"Exercice 2 - La localisation du programme génétique (1)",                   localisation,      make<Exercice2>},
    {"Exercice 3 - La localisation du programme génétique (2)",                   localisation,      make<Exercice3>},
    {"Exercice 4 - Chromosomes humains",                                          chromosomes,       make<Exercice4>},
    {"Exercice 5 - Caryotypes humains",                                           karyotypes,        make<Exercice5>},
    {"Exercice 6 - Anomalie chromosomique",                                       abnormalities,     make<Exercice6>},
    {"Exercice 7 - Programme génétique et divisions cellulaires",                 divisions,         make<Exercice7>},
    {"Exercice 8 - Division cellulaire et transmission des chromosomes",          division,          make<Exercice8>},
    {"Exercice 9 - Les étapes de la division cellulaire",                         divisionStages,    make<Exercice9>},
    {"Exercice 10 - Les gènes et les allèles",                                    alleles,           make<Exercice10>},
    {"Exercice 11 - La transmission des allèles des groupes sanguins (1)",        transmission,      make<Exercice11>},
    {"Exercice 12 - La transmission des allèles des groupes sanguins (2)",        transmission,      make<Exercice12>},
    {"Exercice 13 - La transmission des allèles des groupes sanguins (3)",        transmission,      make<Exercice13>},
    {"Exercice 14 - La transmission des allèles des groupes sanguins (4)",        transmission,      make<Exercice14>},
    {"Exercice 15 - Les Chromosomes : supports des gènes",                        geneCarriers,      make<Exercice15>},
    {"Exercice 16 - Cellules sexuelles et caryotypes",                            sexCells,          make<Exercice16>},
    {"Exercice 17 - Fécondation et chromosomes",                                  fertilisation,     make<Exercice17>},
    {"Exercice 18 - Formation des cellules sexuelles et répartition des allèles", allelesInSexCells, make<Exercice18>},
    {"Exercice 19 - La transmission du daltonisme",                               transmission,      make<Exercice19>},
    {"Exercice 20 - Maladie génétique et hérédité",                               transmission,      make<Exercice20>},
}};
// clang-format on

std::array<ExerciseEntry, 20> buildEntries()
{
    std::array<ExerciseEntry, 20> entries;
    // Exercise 12, for example, gets "Exercice12", "chkExo12", "lblExo12", light 11, "lbl12" and
    // "lblConseils12", then the texts of rows[11]. Being above 10 it goes to column 2, at row (12
    // - 1) % 10 = 1.
    for (int n = 1; n <= 20; ++n) {
        const QString k = QString::number(n);
        // The values are matched to the fields of ExerciseEntry by position, so a field added or
        // moved in the header must be added or moved here too. Several neighbours are QString, and
        // swapping two of them would still compile.
        entries[n - 1] = ExerciseEntry {
                n,
                u"Exercice"_s + k,
                u"chkExo"_s + k,
                u"lblExo"_s + k,
                n - 1,
                u"lbl"_s + k,
                u"lblConseils"_s + k,
                QString::fromUtf8(rows[n - 1].menuTitle),
                QString::fromUtf8(rows[n - 1].notion),
                n <= 10 ? 1 : 2,
                (n - 1) % 10,
        };
    }
    return entries;
}

} // namespace

namespace ExerciseRegistry {

// n runs from 1 to 20. Anything else makes at() throw std::out_of_range; 0 does so too, as -1
// becomes a huge unsigned index.
const ExerciseEntry &entry(int n)
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference returned.
    static const std::array<ExerciseEntry, 20> entries = buildEntries();
    return entries.at(n - 1);
}

ExerciseWindow *createWindow(int n)
{
    // The same 1 to 20 range applies as in entry(), with the same exception outside it.
    const Factory create = rows.at(n - 1).create;
    return create ? create() : nullptr;
}

// Looks only at the pointer, so asking costs no window.
bool hasWindow(int n)
{
    return rows.at(n - 1).create != nullptr;
}

} // namespace ExerciseRegistry
