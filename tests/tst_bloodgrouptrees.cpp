// Exercises 11 to 14, the four blood-group family trees, as a pupil works them. Their
// answers are checked against a small ABO solver of the tests' own, which knows nothing of
// the windows: it works out from the groups each window shows what can be known of every
// person, and every answer for one person is tried with everyone else right.
#include "testsupport.h"

#include "controls/shape.h"
#include "exercises/exercice11.h"
#include "exercises/exercice12.h"
#include "exercises/exercice13.h"
#include "exercises/exercice14.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------------------------------
// The ABO solver: genotypes are two alleles among A, B, O, written in alphabetical order.

namespace Abo {

const QStringList genotypes = {"AA", "AB", "AO", "BB", "BO", "OO"};

QString sorted(QString text)
{
    std::sort(text.begin(), text.end());
    return text;
}

QString phenotype(const QString &genotype)
{
    const bool a = genotype.contains(u'A'), b = genotype.contains(u'B');
    return a && b ? QStringLiteral("AB") : a ? QStringLiteral("A") : b ? QStringLiteral("B") : QStringLiteral("O");
}

// Father, mother, son, first daughter, second daughter.
using Groups = std::array<QString, 5>;         // the groups shown; empty: not shown
using Solution = std::array<QSet<QString>, 5>; // the genotypes each person may have

// Every genotype of every person that fits the whole family: the parents' genotypes, the
// allele each child receives from each parent, and the groups shown.
Solution solve(const Groups &shown)
{
    auto fits = [&](int person, const QString &genotype) {
        return shown[person].isEmpty() || phenotype(genotype) == shown[person];
    };
    Solution solution;
    for (const QString &father : genotypes) {
        for (const QString &mother : genotypes) {
            if (!fits(0, father) || !fits(1, mother))
                continue;
            std::array<QSet<QString>, 3> children;
            bool possible = true;
            for (int child = 0; child < 3; ++child) {
                for (QChar fromFather : father)
                    for (QChar fromMother : mother)
                        if (fits(2 + child, sorted(QString(fromFather) + fromMother)))
                            children[child].insert(sorted(QString(fromFather) + fromMother));
                possible = possible && !children[child].isEmpty();
            }
            if (!possible)
                continue;
            solution[0].insert(father);
            solution[1].insert(mother);
            for (int child = 0; child < 3; ++child)
                solution[2 + child].unite(children[child]);
        }
    }
    return solution;
}

// The alleles every possible genotype has (as many times as each has them), "?" for the
// others: "A?" when the person may be AA or AO.
QString knownPair(const QSet<QString> &possible)
{
    QString known;
    for (QChar allele : QStringLiteral("ABO")) {
        int least = 2;
        for (const QString &genotype : possible)
            least = std::min(least, int(genotype.count(allele)));
        known += QString(least, allele);
    }
    return known + QString(2 - known.size(), u'?');
}

// The group, or "?" when more than one is possible.
QString knownGroup(const QSet<QString> &possible)
{
    QSet<QString> groups;
    for (const QString &genotype : possible)
        groups.insert(phenotype(genotype));
    return groups.size() == 1 ? *groups.begin() : QStringLiteral("?");
}

// A person's two lists are right when they hold the known pair, in either order.
bool allelesRight(const QSet<QString> &possible, const QString &allele1, const QString &allele2)
{
    return allele1.size() == 1 && allele2.size() == 1 && sorted(allele1 + allele2) == sorted(knownPair(possible));
}

} // namespace Abo

// ---------------------------------------------------------------------------------------
// The four windows as their designs give them, written out here once more.

enum Person { Father, Mother, Son, Daughter1, Daughter2 };
const char *const personNames[] = {"father", "mother", "son", "daughter1", "daughter2"};

// The lists of each person: allele 1, allele 2, group.
const char *const allele1Lists[] = {"cbPAl1", "cbMAl1", "cbGAl1", "cbF1Al1", "CbF2Al1"};
const char *const allele2Lists[] = {"cbPAl2", "cbMAl2", "cbGAl2", "cbF1Al2", "cbF2Al2"};
const char *const groupLists[] = {nullptr, nullptr, "cbGgroupe", "cbF1groupe", "cbF2groupe"};

struct FamilyWindow
{
    int number;
    const char *numberLabel, *questionLabel, *questionFrame, *note;
    QString title;
    Abo::Groups shown;                       // the groups the tree gives
    std::array<const char *, 5> givenLabels; // nullptr where the group is asked
    std::array<const char *, 5> equalsSigns;
    std::array<std::array<const char *, 3>, 5> corrected; // group, upper allele, lower allele
    int designedLeft;                                     // of both panels, in twips
    bool centred;
    bool framed; // cadreRep shown with the correction
    QColor frameColor;
    bool crossStays;
    QString startMessage;
};

const QString withPoint = QStringLiteral("Réponds aux questions posées puis clique sur Validation.");
const QString withoutPoint = QStringLiteral("Réponds aux questions posées puis clique sur Validation");

// clang-format off
const std::array<FamilyWindow, 4> families = {{
    {11, "Label28", "lblQuestion", "Shape11", "Label27", u"La transmission des allèles des groupes sanguins (1)"_s,
     {"O", "O", "", "", ""}, {"lblGroupeP", "lblGroupeM", nullptr, nullptr, nullptr},
     {"Label12", "Label13", "Label14", "Label15", "Label16"},
     {{{"Label2", "Label7", "Label18"}, {"Label3", "Label8", "Label23"}, {"Label4", "Label9", "Label24"},
       {"Label5", "Label10", "Label25"}, {"Label6", "Label11", "Label26"}}},
     3360, false, true, QColor(0xd6, 0x10, 0x10), false, withPoint},
    {12, "Label11", "lblQuestion", "Shape11", "Label27", u"La transmission des allèles des groupes sanguins (2)"_s,
     {"A", "B", "O", "A", ""}, {"lblGroupeP", "lblGroupeM", "lblGroupeG", "lblGroupeF1", nullptr},
     {"Label12", "Label13", "Label14", "Label15", "Label16"},
     {{{"Label2", "Label22", "Label7"}, {"Label3", "Label19", "Label18"}, {"Label4", "Label20", "Label8"},
       {"Label5", "Label25", "Label23"}, {"Label6", "Label28", "Label10"}}},
     3360, false, true, QColor(0xc0, 0x00, 0x00), false, withPoint},
    {13, "Label11", "lblQuestion", "Shape11", "Label27", u"La transmission des allèles des groupes sanguins (3)"_s,
     {"A", "AB", "A", "B", "AB"}, {"lblGroupeP", "lblGroupeM", "Label12", "Label13", "Label14"},
     {"Label15", "Label16", "Label17", "Label18", "Label19"},
     {{{"Label2", "Label22", "Label20"}, {"Label3", "Label24", "Label7"}, {"Label4", "Label26", "Label8"},
       {"Label5", "Label29", "Label9"}, {"Label6", "Label31", "Label10"}}},
     3360, true, false, QColor(0xc0, 0x00, 0x00), true, withoutPoint},
    {14, "Label27", "Label31", "Shape12", "Label11", u"La transmission des allèles des groupes sanguins (4)"_s,
     {"AB", "O", "A", "B", ""}, {"lblGroupeP", "lblGroupeM", "Label12", "Label13", nullptr},
     {"Label14", "Label15", "Label16", "Label17", "Label18"},
     {{{"Label2", "Label22", "Label19"}, {"Label3", "Label23", "Label7"}, {"Label4", "Label25", "Label8"},
       {"Label5", "Label28", "Label9"}, {"Label6", "Label30", "Label10"}}},
     3240, true, false, QColor(0xc0, 0x00, 0x00), true, withoutPoint},
}};
// clang-format on

const FamilyWindow &family(int n)
{
    return families.at(n - 11);
}

// The thirteen lists in one order: allele 1 and allele 2 of each person, then the groups.
QStringList allLists()
{
    QStringList names;
    for (int p = 0; p < 5; ++p)
        names << allele1Lists[p] << allele2Lists[p];
    for (int p = Son; p <= Daughter2; ++p)
        names << groupLists[p];
    return names;
}

int alleleIndex(int person, int which)
{
    return 2 * person + which;
}
int groupIndex(int person)
{
    return 10 + person - Son;
}

// The answer check of each window, on the texts of its lists in the order of allLists().
using FamilyCheck = bool (*)(const FamilyAnswers &);
const FamilyCheck checks[] = {exercice11Right, exercice12Right, exercice13Right, exercice14Right};

FamilyCheck checkOf(int n)
{
    return checks[n - 11];
}

FamilyAnswers answersOf(const QStringList &texts)
{
    FamilyAnswers answers;
    for (int p = 0; p < 5; ++p) {
        answers[p].allele1 = texts.value(alleleIndex(p, 0));
        answers[p].allele2 = texts.value(alleleIndex(p, 1));
        if (p >= Son)
            answers[p].group = texts.value(groupIndex(p));
    }
    return answers;
}

// Everyone right, as the solver knows it; the groups only where they are asked.
QStringList solverAnswers(const FamilyWindow &f, const Abo::Solution &s)
{
    QStringList texts(13);
    for (int p = 0; p < 5; ++p) {
        const QString pair = Abo::knownPair(s[p]);
        texts[alleleIndex(p, 0)] = pair.left(1);
        texts[alleleIndex(p, 1)] = pair.mid(1);
        if (!f.givenLabels[p])
            texts[groupIndex(p)] = Abo::knownGroup(s[p]);
    }
    return texts;
}

bool solverVerdict(const FamilyWindow &f, const Abo::Solution &s, const QStringList &texts)
{
    bool right = true;
    for (int p = 0; p < 5; ++p) {
        right = right && Abo::allelesRight(s[p], texts[alleleIndex(p, 0)], texts[alleleIndex(p, 1)]);
        if (!f.givenLabels[p])
            right = right && texts[groupIndex(p)] == Abo::knownGroup(s[p]);
    }
    return right;
}

// Sets the lists as the pupil's picks leave them (an empty text: nothing chosen).
void setLists(QWidget *w, const QStringList &texts)
{
    const QStringList names = allLists();
    for (int i = 0; i < names.size(); ++i) {
        auto *list = w->findChild<QComboBox *>(names[i]);
        if (!list) {
            QVERIFY2(texts[i].isEmpty(), qPrintable(names[i]));
            continue;
        }
        list->setCurrentIndex(list->findText(texts[i], Qt::MatchExactly | Qt::MatchCaseSensitive));
        QCOMPARE(list->currentText(), texts[i]);
    }
}

// A window of the family on its own, without the menu, at the given width.
std::unique_ptr<ExerciseWindow> windowAt(int n, int width)
{
    std::unique_ptr<ExerciseWindow> w(ExerciseRegistry::createWindow(n));
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(width, 768);
    w->show();
    return w;
}

const QString errorMessage =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");

} // namespace

class BloodGroupTreesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void solver_data();
    void solver();
    void opening_data();
    void opening();
    void listsLieInFrontOfTheirSigns_data();
    void listsLieInFrontOfTheirSigns();
    void checkAgainstSolver_data();
    void checkAgainstSolver();
    void verdictAgainstSolver_data();
    void verdictAgainstSolver();
    void pupilAnswers_data();
    void pupilAnswers();
    void correction_data();
    void correction();
    void pedigreeLinesJoin_data();
    void pedigreeLinesJoin();
    void abandonThenOpenAgain();
    void centring_data();
    void centring();
    void panelsInPlaceAtFirstPaint_data();
    void panelsInPlaceAtFirstPaint();

private:
    QPointer<QWidget> m_menu;
};

void BloodGroupTreesTest::init()
{
    TestSupport::resetRun();
}

void BloodGroupTreesTest::cleanup()
{
    TestSupport::resetRun();
}

// The solver on its own, on families whose answers a teacher knows.
void BloodGroupTreesTest::solver_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QStringList>("groups");

    // clang-format off
    QTest::newRow("two O parents")        << QStringList{"O", "O", "", "", ""}   << QStringList{"OO", "OO", "OO", "OO", "OO"} << QStringList{"O", "O", "O", "O", "O"};
    QTest::newRow("O child of A and B")   << QStringList{"A", "B", "O", "", ""}  << QStringList{"AO", "BO", "OO", "??", "??"} << QStringList{"A", "B", "O", "?", "?"};
    QTest::newRow("AB and O parents")     << QStringList{"AB", "O", "", "", ""}  << QStringList{"AB", "OO", "O?", "O?", "O?"} << QStringList{"AB", "O", "?", "?", "?"};
    QTest::newRow("A child of AB mother") << QStringList{"A", "AB", "A", "", ""} << QStringList{"A?", "AB", "A?", "??", "??"} << QStringList{"A", "AB", "A", "?", "?"};
    QTest::newRow("nothing shown")        << QStringList(5)                      << QStringList(5, "??")                      << QStringList(5, "?");
    // clang-format on
}

void BloodGroupTreesTest::solver()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, groups);
    Abo::Groups given;
    std::copy(shown.begin(), shown.end(), given.begin());
    const Abo::Solution s = Abo::solve(given);
    for (int p = 0; p < 5; ++p) {
        QCOMPARE(Abo::sorted(Abo::knownPair(s[p])), Abo::sorted(pairs[p]));
        QCOMPARE(Abo::knownGroup(s[p]), groups[p]);
    }
}

void BloodGroupTreesTest::opening_data()
{
    QTest::addColumn<int>("n");
    for (const FamilyWindow &f : families)
        QTest::newRow(qPrintable(QStringLiteral("Exercice%1").arg(f.number))) << f.number;
}

void BloodGroupTreesTest::opening()
{
    QFETCH(int, n);
    const FamilyWindow &f = family(n);
    m_menu = TestSupport::menuAfterStartUp();
    ExerciseWindow *w = TestSupport::openExercise(m_menu, n);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice%1").arg(n));
    QCOMPARE(TestSupport::control<QLabel>(w, f.numberLabel)->text(), QStringLiteral("Exercice %1").arg(n));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label1")->text(), f.title);
    QCOMPARE(TestSupport::control<QLabel>(w, f.questionLabel)->text(),
             QStringLiteral("Détermine le groupe sanguin et les allèles de chaque individu de cette famille."));
    QVERIFY(TestSupport::control(w, f.questionFrame));
    QVERIFY(TestSupport::control(w, "Line17"));
    auto *note = TestSupport::control<QLabel>(w, f.note);
    QCOMPARE(note->text(), QStringLiteral("Si cela est impossible, utilise les points d'interrogation."));
    QVERIFY(note->font().underline());
    QCOMPARE(TestSupport::infoText(w), f.startMessage);
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux", "Frame2", "lblRep", "cadreRep"})
        QVERIFY2(!TestSupport::shown(w, name), name);

    QWidget *frame1 = TestSupport::control(w, "Frame1");
    QCOMPARE(frame1->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(frame1->pos(), QPoint(f.centred ? 260 : f.designedLeft / 15, 128));

    // The given groups in red on grey, the "=" signs in green.
    for (int p = 0; p < 5; ++p) {
        auto *sign = TestSupport::control<QLabel>(frame1, f.equalsSigns[p]);
        QCOMPARE(sign->text(), QStringLiteral("="));
        QCOMPARE(sign->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x00));
        if (!f.givenLabels[p])
            continue;
        auto *given = TestSupport::control<QLabel>(frame1, f.givenLabels[p]);
        QCOMPARE(given->text(), f.shown[p]);
        QCOMPARE(given->palette().color(QPalette::WindowText), QColor(0xff, 0x00, 0x00));
        QCOMPARE(given->palette().color(QPalette::Window), QColor(0xe0, 0xe0, 0xe0));
    }

    // Pick-only lists, empty, in the designed order with "?" last; the group lists only
    // where a group is asked.
    QSet<QString> accessibleNames;
    const QStringList names = allLists();
    for (int i = 0; i < names.size(); ++i) {
        const int person = i < 10 ? i / 2 : Son + i - 10;
        const bool isGroup = i >= 10;
        auto *list = frame1->findChild<QComboBox *>(names[i]);
        if (isGroup && f.givenLabels[person]) {
            QVERIFY2(!list, qPrintable(names[i]));
            continue;
        }
        QVERIFY2(list, qPrintable(names[i]));
        QCOMPARE(list->parentWidget(), frame1);
        QVERIFY(!list->isEditable());
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QString());
        const QStringList expectedItems =
                isGroup ? QStringList {"A", "B", "AB", "O", "?"} : QStringList {"A", "B", "O", "?"};
        QCOMPARE(TestSupport::itemsOf(list), expectedItems);
        QCOMPARE(list->palette().color(QPalette::Text), isGroup ? QColor(0xff, 0x00, 0x00) : QColor(0x00, 0x80, 0x00));
        QVERIFY(!list->accessibleName().isEmpty());
        accessibleNames.insert(list->accessibleName());
        if (isGroup) {
            QCOMPARE(list->toolTip(), QStringLiteral("Le groupe sanguin"));
            continue;
        }
        // The upper list of a person says "allèle 1", whichever it is.
        auto *other = TestSupport::control<QComboBox>(frame1, i % 2 ? names[i - 1] : names[i + 1]);
        QCOMPARE(list->toolTip(), list->y() < other->y() ? QStringLiteral("allèle 1") : QStringLiteral("allèle 2"));
        const bool upper = (person == Mother && n == 14) ? i % 2 == 1 : i % 2 == 0;
        QCOMPARE(list->y() < other->y(), upper);
    }
    QCOMPARE(accessibleNames.size(), n == 11 ? 13 : n == 13 ? 10 : 11);

    // What a screen reader says is never said of two controls; the pedigree symbols of both
    // trees and the given groups say what they are.
    QStringList spoken;
    for (QWidget *child : w->findChildren<QWidget *>())
        if (!child->accessibleName().isEmpty())
            spoken << child->accessibleName();
    QCOMPARE(QSet<QString>(spoken.begin(), spoken.end()).size(), spoken.size());
    QCOMPARE(TestSupport::control(frame1, "Shape5")->accessibleName(), QStringLiteral("Le père (carré)"));
    QCOMPARE(TestSupport::control(frame1, "lblGroupeM")->accessibleName(),
             QStringLiteral("Groupe sanguin de la mère : ") + f.shown[Mother]);
}

// Where an "=" sign overlaps a list, a click there opens the list.
void BloodGroupTreesTest::listsLieInFrontOfTheirSigns_data()
{
    opening_data();
}

void BloodGroupTreesTest::listsLieInFrontOfTheirSigns()
{
    QFETCH(int, n);
    m_menu = TestSupport::menuAfterStartUp();
    ExerciseWindow *w = TestSupport::openExercise(m_menu, n);
    QWidget *frame1 = TestSupport::control(w, "Frame1");
    int overlaps = 0;
    for (const char *signName : family(n).equalsSigns) {
        QWidget *sign = TestSupport::control(frame1, signName);
        for (QComboBox *list : frame1->findChildren<QComboBox *>()) {
            const QRect common = sign->geometry() & list->geometry();
            if (common.isEmpty())
                continue;
            ++overlaps;
            QCOMPARE(frame1->childAt(common.center()), list);
            const QPoint at = frame1->mapTo(w, common.center());
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            QTRY_VERIFY2(list->view()->isVisible(), qPrintable(list->objectName()));
            list->hidePopup();
            QTRY_VERIFY(!list->view()->isVisible());
        }
    }
    QCOMPARE(overlaps, 10); // each sign under its two allele lists
}

// Every answer of one person, everyone else right as the solver has it, and a few with two
// persons wrong: the window's verdict is the solver's.
void BloodGroupTreesTest::verdictAgainstSolver_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");

    const QStringList alleleValues = {"", "A", "B", "O", "?"};
    const QStringList groupValues = {"", "A", "B", "AB", "O", "?"};
    for (const FamilyWindow &f : families) {
        const Abo::Solution s = Abo::solve(f.shown);
        const QStringList good = solverAnswers(f, s);
        QVERIFY(solverVerdict(f, s, good));
        for (int p = 0; p < 5; ++p) {
            for (const QString &a1 : alleleValues) {
                for (const QString &a2 : alleleValues) {
                    QStringList texts = good;
                    texts[alleleIndex(p, 0)] = a1;
                    texts[alleleIndex(p, 1)] = a2;
                    QTest::addRow("%d %s alleles '%s' '%s'", f.number, personNames[p], qPrintable(a1), qPrintable(a2))
                            << f.number << texts << solverVerdict(f, s, texts);
                }
            }
            if (f.givenLabels[p])
                continue;
            for (const QString &g : groupValues) {
                QStringList texts = good;
                texts[groupIndex(p)] = g;
                QTest::addRow("%d %s group '%s'", f.number, personNames[p], qPrintable(g))
                        << f.number << texts << solverVerdict(f, s, texts);
            }
        }
        QStringList twoWrong = good;
        twoWrong[alleleIndex(Father, 0)] = good[alleleIndex(Father, 0)] == "B" ? "A" : "B";
        twoWrong[alleleIndex(Daughter2, 1)] = good[alleleIndex(Daughter2, 1)] == "B" ? "A" : "B";
        QTest::addRow("%d father and second daughter wrong", f.number)
                << f.number << twoWrong << solverVerdict(f, s, twoWrong);
        QStringList twoBlank = good;
        twoBlank[alleleIndex(Mother, 1)].clear();
        twoBlank[alleleIndex(Son, 0)].clear();
        QTest::addRow("%d mother and son blank", f.number) << f.number << twoBlank << solverVerdict(f, s, twoBlank);
    }
}

void BloodGroupTreesTest::checkAgainstSolver_data()
{
    verdictAgainstSolver_data();
}

// The check on its own, on the same answers as the window's verdict below. A group given
// with the tree is never read, whatever the answer holds for it.
void BloodGroupTreesTest::checkAgainstSolver()
{
    QFETCH(int, n);
    QFETCH(QStringList, texts);
    QFETCH(bool, right);

    FamilyAnswers answers = answersOf(texts);
    QCOMPARE(checkOf(n)(answers), right);
    for (int p = 0; p < 5; ++p)
        if (family(n).givenLabels[p])
            answers[p].group = QStringLiteral("AB");
    QCOMPARE(checkOf(n)(answers), right);
}

void BloodGroupTreesTest::verdictAgainstSolver()
{
    QFETCH(int, n);
    QFETCH(QStringList, texts);
    QFETCH(bool, right);

    const std::unique_ptr<ExerciseWindow> w = windowAt(n, 1024);
    setLists(w.get(), texts);
    TestSupport::click(TestSupport::control(w.get(), "imgValidation"));
    QCOMPARE(w->phase() == ExercisePhase::ShowingRight, right);
    QVERIFY(w->phase() != ExercisePhase::Answering);
}

// Through the menu, with the mouse: the lists in the order of allLists().
void BloodGroupTreesTest::pupilAnswers_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");

    // clang-format off
    //                                                           P         M         G         F1        F2        groups G, F1, F2
    QTest::newRow("11 right")               << 11 << QStringList{"O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O"} << true;
    QTest::newRow("11 ? for a group")       << 11 << QStringList{"O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "?", "O"} << false;
    QTest::newRow("11 ? for an allele")     << 11 << QStringList{"O", "O", "O", "O", "O", "?", "O", "O", "O", "O", "O", "O", "O"} << false;
    QTest::newRow("11 one list blank")      << 11 << QStringList{"O", "O", "O", "", "O", "O", "O", "O", "O", "O", "O", "O", "O"}  << false;
    QTest::newRow("11 nothing chosen")      << 11 << QStringList(13)                                                              << false;
    QTest::newRow("12 right")               << 12 << QStringList{"O", "A", "B", "O", "O", "O", "A", "O", "?", "?", "", "", "?"}   << true;
    QTest::newRow("12 right, other orders") << 12 << QStringList{"A", "O", "O", "B", "O", "O", "O", "A", "?", "?", "", "", "?"}   << true;
    QTest::newRow("12 second daughter AB")  << 12 << QStringList{"O", "A", "B", "O", "O", "O", "A", "O", "?", "?", "", "", "AB"}  << false;
    QTest::newRow("12 second daughter ?O")  << 12 << QStringList{"O", "A", "B", "O", "O", "O", "A", "O", "?", "O", "", "", "?"}   << false;
    QTest::newRow("12 one wrong allele")    << 12 << QStringList{"O", "A", "B", "B", "O", "O", "A", "O", "?", "?", "", "", "?"}   << false;
    QTest::newRow("12 only the parents")    << 12 << QStringList{"O", "A", "B", "O", "", "", "", "", "", "", "", "", ""}          << false;
    QTest::newRow("13 right")               << 13 << QStringList{"A", "O", "B", "A", "?", "A", "O", "B", "A", "B", "", "", ""}    << true;
    QTest::newRow("13 right, other orders") << 13 << QStringList{"O", "A", "A", "B", "A", "?", "B", "O", "B", "A", "", "", ""}    << true;
    QTest::newRow("13 son AA")              << 13 << QStringList{"A", "O", "B", "A", "A", "A", "O", "B", "A", "B", "", "", ""}    << false;
    QTest::newRow("13 son AO")              << 13 << QStringList{"A", "O", "B", "A", "A", "O", "O", "B", "A", "B", "", "", ""}    << false;
    QTest::newRow("13 father ??")           << 13 << QStringList{"?", "?", "B", "A", "?", "A", "O", "B", "A", "B", "", "", ""}    << false;
    QTest::newRow("13 one list blank")      << 13 << QStringList{"A", "O", "B", "A", "?", "A", "O", "B", "A", "", "", "", ""}     << false;
    QTest::newRow("14 right")               << 14 << QStringList{"B", "A", "O", "O", "A", "O", "O", "B", "?", "O", "", "", "?"}   << true;
    QTest::newRow("14 right, other orders") << 14 << QStringList{"A", "B", "O", "O", "O", "A", "B", "O", "O", "?", "", "", "?"}   << true;
    QTest::newRow("14 second daughter A")   << 14 << QStringList{"B", "A", "O", "O", "A", "O", "O", "B", "?", "O", "", "", "A"}   << false;
    QTest::newRow("14 second daughter B")   << 14 << QStringList{"B", "A", "O", "O", "A", "O", "O", "B", "?", "O", "", "", "B"}   << false;
    QTest::newRow("14 second daughter AO")  << 14 << QStringList{"B", "A", "O", "O", "A", "O", "O", "B", "A", "O", "", "", "?"}   << false;
    QTest::newRow("14 mother O?")           << 14 << QStringList{"B", "A", "O", "?", "A", "O", "O", "B", "?", "O", "", "", "?"}   << false;
    QTest::newRow("14 group blank")         << 14 << QStringList{"B", "A", "O", "O", "A", "O", "O", "B", "?", "O", "", "", ""}    << false;
    // clang-format on
}

void BloodGroupTreesTest::pupilAnswers()
{
    QFETCH(int, n);
    QFETCH(QStringList, texts);
    QFETCH(bool, right);

    QCOMPARE(checkOf(n)(answersOf(texts)), right);

    m_menu = TestSupport::menuAfterStartUp();
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, n);
    QVERIFY(w);
    TestSupport::fillLists(w, allLists(), TestSupport::Entry::Pick, texts);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, right, errorMessage);
    const QStringList names = allLists();
    for (int i = 0; i < names.size(); ++i) {
        if (auto *list = w->findChild<QComboBox *>(names[i])) {
            QVERIFY(!list->isEnabled());
            QCOMPARE(list->currentText(), texts[i]);
        }
    }
}

void BloodGroupTreesTest::correction_data()
{
    opening_data();
}

void BloodGroupTreesTest::correction()
{
    QFETCH(int, n);
    const FamilyWindow &f = family(n);
    m_menu = TestSupport::menuAfterStartUp();
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, n);
    TestSupport::fillLists(w, allLists(), TestSupport::Entry::Pick, {"A", "?"});
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::click(TestSupport::control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::infoText(w),
             QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite."));
    QCOMPARE(TestSupport::shown(w, "imgfaux"), f.crossStays);
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));
    QCOMPARE(session().result(n), ExerciseResult::Failed);
    auto *first = TestSupport::control<QComboBox>(w, "cbPAl1");
    QCOMPARE(first->currentText(), QStringLiteral("A"));
    QVERIFY(!first->isEnabled());

    // The correction text in its red, whole inside its box, framed in 11 and 12 only.
    auto *lblRep = TestSupport::control<QLabel>(w, "lblRep");
    QVERIFY(lblRep->isVisible());
    QCOMPARE(lblRep->palette().color(QPalette::WindowText), QColor(0xd6, 0x10, 0x10));
    const QRect text =
            lblRep->fontMetrics().boundingRect(QRect(QPoint(), lblRep->size()), Qt::TextWordWrap, lblRep->text());
    QVERIFY(text.height() <= lblRep->height());
    QCOMPARE(TestSupport::shown(w, "cadreRep"), f.framed);
    QCOMPARE(TestSupport::control<Shape>(w, "cadreRep")->borderColor(), f.frameColor);
    if (f.framed)
        QVERIFY(TestSupport::control(w, "cadreRep")->geometry().contains(text.translated(lblRep->pos())));
    const QString mark = n == 12 ? QStringLiteral("sa mère lui avait transmis son allèle B.  On ne peut")
            : n == 14            ? QStringLiteral("La mère ne peut possèder que deux allèles O")
            : n == 13            ? QStringLiteral("il peut être soit A, soit O.")
                                 : QStringLiteral("Ils sont donc de groupe sanguin [O].");
    QVERIFY(lblRep->text().contains(mark));
    if (n == 14)
        QVERIFY(lblRep->text().contains(QStringLiteral("sa soeur de groupe sanguin [B]")));

    // The corrected tree holds what the solver knows of each person: the group (or "?")
    // and the two alleles, "?" where one cannot be known; it does not cover the text.
    QWidget *frame2 = TestSupport::control(w, "Frame2");
    QVERIFY(frame2->isVisible());
    QVERIFY(!frame2->geometry().intersects(lblRep->geometry()));
    QCOMPARE(TestSupport::control(frame2, "Shape8")->accessibleName(),
             QStringLiteral("Arbre corrigé : La deuxième fille (cercle)"));
    QStringList spoken;
    for (QWidget *child : w->findChildren<QWidget *>())
        if (!child->accessibleName().isEmpty())
            spoken << child->accessibleName();
    QCOMPARE(QSet<QString>(spoken.begin(), spoken.end()).size(), spoken.size());
    const Abo::Solution s = Abo::solve(f.shown);
    for (int p = 0; p < 5; ++p) {
        const QString group = TestSupport::control<QLabel>(frame2, f.corrected[p][0])->text();
        const QString upper = TestSupport::control<QLabel>(frame2, f.corrected[p][1])->text();
        const QString lower = TestSupport::control<QLabel>(frame2, f.corrected[p][2])->text();
        QCOMPARE(group, Abo::knownGroup(s[p]));
        QVERIFY2(Abo::allelesRight(s[p], upper, lower), personNames[p]);
    }

    TestSupport::continueToMenu(w, m_menu, false);
}

// Both trees are drawn as one pedigree each: every end of every line meets another line or
// a person's symbol, so that no line stops short in the white.
void BloodGroupTreesTest::pedigreeLinesJoin_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("tree");
    for (const FamilyWindow &f : families)
        for (const char *tree : {"Frame1", "Frame2"})
            QTest::addRow("%d %s", f.number, tree) << f.number << QString::fromLatin1(tree);
}

void BloodGroupTreesTest::pedigreeLinesJoin()
{
    QFETCH(int, n);
    QFETCH(QString, tree);
    const std::unique_ptr<ExerciseWindow> w = windowAt(n, 1024);
    TestSupport::click(TestSupport::control(w.get(), "imgValidation"));
    TestSupport::click(TestSupport::control(w.get(), "imgCorrection"));
    QWidget *panel = TestSupport::control(w.get(), tree);
    QVERIFY(panel->isVisible());

    const QList<Line *> lines = panel->findChildren<Line *>();
    QVERIFY(lines.size() >= 7);
    for (Line *line : lines) {
        // A line's box is its stroke padded by two pixels on every side.
        const QRect stroke = line->geometry().adjusted(2, 2, -2, -2);
        const bool across = stroke.width() > stroke.height();
        const QPoint ends[] = {stroke.topLeft(), across ? stroke.topRight() : stroke.bottomLeft()};
        for (const QPoint &end : ends) {
            bool meets = false;
            for (Line *other : lines)
                meets = meets || (other != line && other->geometry().contains(end));
            for (Shape *symbol : panel->findChildren<Shape *>())
                meets = meets || symbol->geometry().adjusted(-1, -1, 1, 1).contains(end);
            QVERIFY2(meets,
                     qPrintable(QStringLiteral("%1 ends alone at %2, %3")
                                        .arg(line->objectName())
                                        .arg(end.x())
                                        .arg(end.y())));
        }
    }
}

// After an Abandon the window comes back as it was designed: lists empty, nothing recorded.
void BloodGroupTreesTest::abandonThenOpenAgain()
{
    m_menu = TestSupport::menuAfterStartUp();
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 14);
    TestSupport::fillLists(w, allLists(), TestSupport::Entry::Pick, {"A", "B", "O", "O"});
    TestSupport::click(TestSupport::control(w, "imgAbandon"));
    TestSupport::settle();
    QVERIFY(w.isNull());
    QCOMPARE(session().result(14), ExerciseResult::NotAttempted);
    QVERIFY(!TestSupport::shown(m_menu, "imgFeuvert(13)"));
    QVERIFY(!TestSupport::shown(m_menu, "imgFeurouge(13)"));

    w = TestSupport::openExercise(m_menu, 14);
    QVERIFY(w);
    QCOMPARE(w->phase(), ExercisePhase::Answering);
    for (QComboBox *list : w->findChildren<QComboBox *>())
        QCOMPARE(list->currentText(), QString());
    QCOMPARE(TestSupport::control(w, "Frame1")->x(), 260);
    QCOMPARE(TestSupport::infoText(w), withoutPoint);
}

// Exercises 13 and 14 centre their panels across the window, never left of their designed
// place and never over the correction text; 11 and 12 keep them where they are designed. The
// design itself lies centred in a window wider than the screen it was drawn for, the panels
// with it; in a narrower one (for a moment, before it covers its screen) from its left edge.
void BloodGroupTreesTest::centring_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");

    for (const FamilyWindow &f : families) {
        const int designed = f.designedLeft / 15;
        const int centred = f.centred ? 260 : designed; // (15360 / 2 - 3787.5) / 15
        QTest::addRow("%d at 800", f.number) << f.number << 800 << centred;
        QTest::addRow("%d at 1024", f.number) << f.number << 1024 << centred;
        QTest::addRow("%d at 1920", f.number) << f.number << 1920 << (1920 - 1024) / 2 + centred;
    }
}

void BloodGroupTreesTest::centring()
{
    QFETCH(int, n);
    QFETCH(int, width);
    QFETCH(int, left);

    const std::unique_ptr<ExerciseWindow> w = windowAt(n, width);
    QCOMPARE(w->width(), width);
    const QPoint origin(std::max(0, (width - 1024) / 2), 0);
    QWidget *frame1 = TestSupport::control(w.get(), "Frame1");
    QWidget *frame2 = TestSupport::control(w.get(), "Frame2");
    QCOMPARE(frame1->x(), left);
    QCOMPARE(frame2->x(), left);
    QWidget *lblRep = TestSupport::control(w.get(), "lblRep");
    QVERIFY(frame1->geometry().right() < lblRep->x());
    QVERIFY(frame2->geometry().right() < lblRep->x());
    // Nothing else moves but with the design.
    QCOMPARE(TestSupport::control(w.get(), "Shape9")->geometry(), QRect(200, 112, 801, 617).translated(origin));
    QCOMPARE(lblRep->x(), origin.x() + (n == 12 ? 760 : n == 11 ? 776 : 768));
    QCOMPARE(TestSupport::control(w.get(), "lblInfo")->x(), origin.x() + 24);
}

// The panels stand at their centred place the first time they are painted: they never jump.
void BloodGroupTreesTest::panelsInPlaceAtFirstPaint_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("13") << 13;
    QTest::newRow("14") << 14;
}

void BloodGroupTreesTest::panelsInPlaceAtFirstPaint()
{
    QFETCH(int, n);
    // Where each panel stands when it is first painted.
    struct FirstPaints : QObject
    {
        QMap<QObject *, int> left;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !left.contains(watched))
                left[watched] = static_cast<QWidget *>(watched)->x();
            return false;
        }
    } firstPaints;
    QPointer<ExerciseWindow> w = ExerciseRegistry::createWindow(n);
    QWidget *frame1 = TestSupport::control(w, "Frame1");
    QWidget *frame2 = TestSupport::control(w, "Frame2");
    frame1->installEventFilter(&firstPaints);
    frame2->installEventFilter(&firstPaints);
    w->showOverScreen(); // as the menu opens it
    QTRY_VERIFY(firstPaints.left.contains(frame1));
    QCOMPARE(firstPaints.left.value(frame1), 260);

    // The corrected tree, shown (and built) later, is painted where it stands from the start.
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::click(TestSupport::control(w, "imgCorrection"));
    QTRY_VERIFY(firstPaints.left.contains(frame2));
    QCOMPARE(firstPaints.left.value(frame2), 260);
    frame1->removeEventFilter(&firstPaints);
    frame2->removeEventFilter(&firstPaints);
    w->closeWindow();
}

HELIXOR_TEST_MAIN(BloodGroupTreesTest)
#include "tst_bloodgrouptrees.moc"
