// Exercise 2, the rabbit cloning diagram, driven as a pupil drives it from the menu: the
// eight lists, the all-or-nothing check, the red answers of the correction, the layout.
#include "testsupport.h"

#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/twips.h"
#include "exercises/exercice2.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

using namespace TestSupport;

// Checks the rabbit exercise on two levels: the pure function exercice2Right gets lists of texts
// directly, and the window gets picks and clicks. A window test takes its window from open(),
// which goes through m_menu, then works and reads controls by object name. The constant lists
// below are shared by the tests and tied together by index, so one position stands for the same
// list of the diagram in names, answers and corrections. withAnswer derives cases from the right
// answers by changing a single entry, so a failing row points at one list.
class Exercice2Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opensEmptyAndUnlocked();
    void itemsAreAsDesigned_data();
    void itemsAreAsDesigned();
    void itemsBelongToTheirLists();
    void controlsLieAtTheirBoxes_data();
    void controlsLieAtTheirBoxes();
    void correctionLabelsOverPicturesListsOverAll();

    void answerCheck_data();
    void answerCheck();
    void validation_data();
    void validation();
    void correctionKeepsThePupilsChoices();
    void abandonBringsTheWindowBackFresh();

private:
    ExerciseWindow *open();
};

namespace {

// The position here is the key to rightAnswers, repNames and repTexts. There is no cb7, so index 6
// is cb8 and index 7 is cb9. Reordering one of the four lists alone would pair answers with the
// wrong controls.
const QStringList listNames = {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6", "cb8", "cb9"};

// Spelled exactly as the items of the lists, because pick() and the check both work on these
// texts. The first four start in lower case, unlike their counterparts in repTexts.
const QStringList rightAnswers = {
        QStringLiteral("lapine donneuse d'ovule"),
        QStringLiteral("lapine donneuse de cellule pancréatique"),
        QStringLiteral("lapine receveuse de cellule-oeuf"),
        QStringLiteral("ovule"),
        QStringLiteral("cellule pancréatique"),
        QStringLiteral("ovule énucléé"),
        QStringLiteral("'cellule-oeuf' reconstituée"),
        QStringLiteral("clone de la lapine B"),
};

// The same gap as in listNames: lblRep8 sits at index 6 and belongs to cb8.
const QStringList repNames = {"lblRep1", "lblRep2", "lblRep3", "lblRep4", "lblRep5", "lblRep6", "lblRep8", "lblRep9"};

// What the correction labels show. Only the first four differ from rightAnswers, by their capital;
// "cb1 as the correction writes it" in answerCheck_data shows that such a capital is not accepted
// as an answer.
const QStringList repTexts = {
        QStringLiteral("Lapine donneuse d'ovule"),
        QStringLiteral("Lapine donneuse de cellule pancréatique"),
        QStringLiteral("Lapine receveuse de cellule-oeuf"),
        QStringLiteral("Ovule"),
        QStringLiteral("cellule pancréatique"),
        QStringLiteral("ovule énucléé"),
        QStringLiteral("'cellule-oeuf' reconstituée"),
        QStringLiteral("clone de la lapine B"),
};

// The index runs from 0 to 7 and is a position in listNames, not the number in a control's name:
// withAnswer(6, ...) changes cb8.
QStringList withAnswer(int list, const QString &text)
{
    // Works on a copy, so rightAnswers stays intact for the other rows.
    QStringList answers = rightAnswers;
    answers[list] = text;
    return answers;
}

// Tells whether a light of the menu is on. The name gets the suffix "(1)", so "imgFeuvert" looks
// up "imgFeuvert(1)". A light that is not found counts as off.
bool lit(QWidget *menu, const char *lights)
{
    auto *light = control(menu, QStringLiteral("%1(1)").arg(QLatin1String(lights)));
    // isHidden() looks at the light's own state, whereas isVisible() would also be false whenever
    // the menu itself is not on screen.
    return light && !light->isHidden();
}

} // namespace

// Goes through the menu as the pupil does. Callers check the pointer before using it, and a test
// may call this again after the window has gone, as abandonBringsTheWindowBackFresh does.
ExerciseWindow *Exercice2Test::open()
{
    return openExercise(m_menu, 2);
}

// Pins the state before any input: the fixed texts, eight empty lists, eight hidden correction
// labels and the pictures that can be clicked first.
void Exercice2Test::opensEmptyAndUnlocked()
{
    ExerciseWindow *w = open();
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice2"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Génétique 3ème"));
    QCOMPARE(control<QLabel>(w, "lblInfo")->text(),
             QStringLiteral("Réponds aux questions posées puis clique sur Validation."));
    QCOMPARE(control<QLabel>(w, "Label1")->text(), QStringLiteral("La localisation du programme génétique (1)"));
    QCOMPARE(control<QLabel>(w, "Label28")->text(), QStringLiteral("Exercice 2"));
    QCOMPARE(
            control<QLabel>(w, "lblQuestion")->text(),
            QStringLiteral("Observe attentivement les différentes étapes de cette expérience et complète sa légende."));
    QCOMPARE(control<QLabel>(w, "Label15")->text(),
             QStringLiteral(
                     "La lapine noire met bas à 3 lapereaux : un gris parmi deux noirs.  Le lapereau gris est :"));
    // Confirms the gap in the numbering, on which the index arithmetic of listNames rests.
    QVERIFY(!w->findChild<QComboBox *>("cb7"));

    for (const QString &name : listNames) {
        auto *list = control<ComboList>(w, name);
        QVERIFY(list);
        QVERIFY2(list->isEnabled() && list->isVisible(), qPrintable(name));
        QVERIFY2(!list->isEditable(), qPrintable(name));
        QCOMPARE(list->currentText(), QString());
        // An empty text alone could also come from an empty item being selected; index -1 shows
        // that nothing is selected at all.
        QCOMPARE(list->currentIndex(), -1);
        // The expected value is itself a comparison: true for cb9 and false for the other seven,
        // so a second bold list fails too.
        QCOMPARE(list->font().bold(), name == QLatin1String("cb9"));
    }
    for (const QString &name : repNames) {
        auto *rep = control<QLabel>(w, name);
        QVERIFY(rep);
        QVERIFY2(rep->isHidden(), qPrintable(name));
        QCOMPARE(rep->font().family(), QStringLiteral("Liberation Serif"));
        QVERIFY(rep->font().bold());
        // Font and colour are already set while the label is hidden; the correction test later
        // checks only visibility and text.
        QCOMPARE(rep->palette().color(QPalette::WindowText), QColor(0xff, 0x00, 0x00));
    }
    // The verdict pictures and the two buttons that follow a verdict must wait for Validation;
    // until then only Validation and Abandon are on offer.
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux"})
        QVERIFY2(control(w, name)->isHidden(), name);
    QVERIFY(control(w, "imgValidation")->isVisible());
    QVERIFY(control(w, "imgAbandon")->isVisible());
}

// One row for each list with its items in order; itemsAreAsDesigned compares whole string lists,
// so a moved item fails as well as a missing one.
void Exercice2Test::itemsAreAsDesigned_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("expected");
    const QStringList roles = {"lapine donneuse d'ovule", "lapine donneuse de cellule pancréatique",
                               "lapine donneuse de cellule-oeuf", "lapine receveuse d'ovule", "lapine porteuse"};
    // Differs from roles in the last item only: "lapine porteuse" gives way to "lapine receveuse
    // de cellule-oeuf", the right answer of cb3.
    const QStringList receiverRoles = {"lapine donneuse d'ovule", "lapine donneuse de cellule pancréatique",
                                       "lapine donneuse de cellule-oeuf", "lapine receveuse d'ovule",
                                       "lapine receveuse de cellule-oeuf"};
    const QStringList cells = {"cellule pancréatique", "ovule", "cellule-oeuf"};
    const QStringList enucleated = {"cellule pancréatique énucléée", "ovule énucléé", "cellule-oeuf énucléée"};
    // Only the third item carries single quotes. They are part of the text, and the row "cb8
    // without quotes" shows that leaving them out makes the answer wrong.
    const QStringList grafted = {"ovule reconstitué", "cellule pancréatique reconstituée",
                                 "'cellule-oeuf' reconstituée"};
    const QStringList clones = {"clone de la lapine A", "clone de la lapine B", "clone de la lapine C"};
    // clang-format off
    QTest::newRow("cb1") << "cb1" << roles;
    QTest::newRow("cb2") << "cb2" << roles;
    QTest::newRow("cb3") << "cb3" << receiverRoles;
    QTest::newRow("cb4") << "cb4" << cells;
    QTest::newRow("cb5") << "cb5" << cells;
    QTest::newRow("cb6") << "cb6" << enucleated;
    QTest::newRow("cb8") << "cb8" << grafted;
    QTest::newRow("cb9") << "cb9" << clones;
    // clang-format on
}

void Exercice2Test::itemsAreAsDesigned()
{
    QFETCH(QString, list);
    QFETCH(QStringList, expected);
    ExerciseWindow *w = open();
    QVERIFY(w);
    QCOMPARE(TestSupport::itemsOf(control<QComboBox>(w, list)), expected);
}

// Looks across the lists instead of at one: it collects the names of those holding a given item,
// so an item that strays into another list shows up by name.
void Exercice2Test::itemsBelongToTheirLists()
{
    ExerciseWindow *w = open();
    QVERIFY(w);
    QStringList holdingReceiver, holdingCarrier;
    for (const QString &name : listNames) {
        const QStringList texts = TestSupport::itemsOf(control<QComboBox>(w, name));
        if (texts.contains(QStringLiteral("lapine receveuse de cellule-oeuf")))
            holdingReceiver << name;
        if (texts.contains(QStringLiteral("lapine porteuse")))
            holdingCarrier << name;
        // Every expected answer can be picked in its own list.
        QVERIFY2(texts.contains(rightAnswers.at(listNames.indexOf(name))), qPrintable(name));
    }
    QCOMPARE(holdingReceiver, QStringList {"cb3"});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // the line above has no such comma and does without them.
    QCOMPARE(holdingCarrier, (QStringList {"cb1", "cb2"}));
}

// Boxes are written as left, top, width and height in twips, and px() turns them into the pixel
// rectangle that is compared.
void Exercice2Test::controlsLieAtTheirBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    // The control's name serves both as row title and as data, so a failing row names the control
    // that moved.
    const auto row = [](const char *name, Twips t) { QTest::newRow(name) << QString::fromLatin1(name) << px(t); };
    // clang-format off
    row("imgAbandon", {14520, 120, 390, 405});
    // clang-format on
    // Natural-size pictures: the artwork has exactly the size of its box.
    // clang-format off
    row("Image15", {5040, 3720, 795, 840});
    row("Image16", {11400, 3960, 795, 840});
    row("Image8", {5760, 4440, 750, 750});
    row("Image9", {4200, 4800, 270, 255});
    row("Image11", {10680, 4800, 1035, 405});
    row("Image18", {6480, 5040, 795, 840});
    row("Image20", {10320, 5280, 615, 615});
    row("Image13", {7200, 5760, 750, 750});
    row("Image12", {9960, 6000, 270, 255});
    row("Image22", {7800, 6360, 795, 840});
    row("Image10", {9240, 6360, 615, 615});
    row("Image14", {8640, 6960, 750, 750});
    row("Image26", {9360, 7080, 1110, 525});
    row("Image17", {8880, 7800, 390, 1035});
    // clang-format on
    // Stretched pictures.
    // clang-format off
    row("Image1", {3360, 2160, 2220, 2055});
    row("Image3", {11640, 2160, 2220, 2055});
    row("Image19", {4560, 4800, 1170, 180});
    row("Image4", {8160, 8760, 2220, 2055});
    row("Image6", {10920, 8880, 1290, 1035});
    row("Image7", {12480, 9480, 1290, 1035});
    row("Image24", {9960, 9840, 1410, 420});
    row("Image5", {11040, 9840, 1290, 1035});
    // clang-format on
    // The lists.
    // clang-format off
    row("cb1", {3120, 1800, 3975, 360});
    row("cb2", {10920, 1800, 3975, 360});
    row("cb3", {4200, 10440, 3975, 360});
    row("cb4", {6480, 4320, 2175, 360});
    row("cb5", {12360, 4680, 2175, 360});
    row("cb6", {4080, 6000, 3015, 360});
    row("cb8", {5400, 7320, 3135, 360});
    row("cb9", {12000, 8760, 2775, 360});
    // clang-format on
}

void Exercice2Test::controlsLieAtTheirBoxes()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    ExerciseWindow *w = open();
    QVERIFY(w);
    QWidget *c = control(w, name);
    QVERIFY(c);
    // geometry() is relative to the parent widget, and the comparison is exact: one pixel of
    // difference fails.
    QCOMPARE(c->geometry(), box);
}

// Checks the stacking wherever controls overlap: a correction label must lie above pictures, and a
// list above everything that is not a list, correction labels included.
void Exercice2Test::correctionLabelsOverPicturesListsOverAll()
{
    ExerciseWindow *w = open();
    QVERIFY(w);
    const QObjectList stack = w->children(); // back to front
    // The position in the child list serves as height, since Qt moves a raised widget to the end
    // of its parent's children. That works only between siblings.
    const auto depth = [&](QWidget *c) { return stack.indexOf(c); };
    // Direct children only: a deeper widget is not in stack and would get the index -1.
    const auto widgets = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    int overlaps = 0;
    for (QWidget *front : widgets) {
        const bool isRep = front->objectName().startsWith(QLatin1String("lblRep"));
        const bool isList = qobject_cast<QComboBox *>(front);
        if (!isRep && !isList)
            continue;
        for (QWidget *back : widgets) {
            // Works on bounding rectangles; boxes that merely touch share no pixel and do not
            // count as overlapping.
            if (back == front || !back->geometry().intersects(front->geometry()))
                continue;
            // Two lists have no order to keep between them, and a label is only measured against
            // pictures. So lblRep4 over cb4 is skipped here, while the pair is still checked when
            // cb4 is the front one.
            if (qobject_cast<QComboBox *>(back) || (isRep && !qobject_cast<Picture *>(back)))
                continue;
            ++overlaps;
            QVERIFY2(depth(front) > depth(back),
                     qPrintable(QStringLiteral("%1 lies under %2").arg(front->objectName(), back->objectName())));
        }
    }
    // Without this the test would pass with no comparison made, for instance if a changed layout
    // left nothing overlapping.
    QVERIFY(overlaps > 0);
}

// The check alone, over every list and over texts no list offers.
void Exercice2Test::answerCheck_data()
{
    QTest::addColumn<QStringList>("texts"); // cb1, cb2, cb3, cb4, cb5, cb6, cb8, cb9
    QTest::addColumn<bool>("right");

    // clang-format off
    QTest::newRow("all right") << rightAnswers << true;
    // Eight empty texts have the right count but wrong content, whereas the next row passes a list
    // with no entries at all.
    QTest::newRow("all empty") << QStringList(8, QString()) << false;
    QTest::newRow("none at all") << QStringList() << false;
    // The seven texts that remain are all right, so only the count gives the mistake away; a check
    // that walks over the texts it receives would accept them.
    QTest::newRow("cb9 missing") << rightAnswers.mid(0, 7) << false;
    // The opposite case: nine entries whose first eight are right. Surplus entries must not be
    // ignored, even empty ones.
    QTest::newRow("one more") << rightAnswers + QStringList{QString()} << false;
    // clang-format on
    // Each list on another item of its own.
    // clang-format off
    QTest::newRow("cb1 carrier") << withAnswer(0, "lapine porteuse") << false;
    QTest::newRow("cb2 egg cell donor") << withAnswer(1, "lapine donneuse de cellule-oeuf") << false;
    QTest::newRow("cb3 egg donor") << withAnswer(2, "lapine donneuse d'ovule") << false;
    QTest::newRow("cb4 pancreatic cell") << withAnswer(3, "cellule pancréatique") << false;
    QTest::newRow("cb5 ovum") << withAnswer(4, "ovule") << false;
    QTest::newRow("cb6 pancreatic cell") << withAnswer(5, "cellule pancréatique énucléée") << false;
    QTest::newRow("cb8 pancreatic cell") << withAnswer(6, "cellule pancréatique reconstituée") << false;
    QTest::newRow("cb9 rabbit C") << withAnswer(7, "clone de la lapine C") << false;
    // clang-format on
    QStringList rolesSwapped = rightAnswers;
    // Both texts are right answers and both lists offer them; only their places are wrong. A check
    // that looked for the answers in any order would let this through.
    rolesSwapped.swapItemsAt(0, 1);
    // clang-format off
    QTest::newRow("cb1 and cb2 swapped") << rolesSwapped << false;
    QTest::newRow("cb8 left empty") << withAnswer(6, QString()) << false;
    // clang-format on
    // Texts compared whole: the correction's capitals, a missing accent, a trailing space.
    const QString enucleatedCombining = QStringLiteral("ovule e\u0301nucle\u0301e\u0301");
    // clang-format off
    QTest::newRow("cb1 as the correction writes it") << withAnswer(0, "Lapine donneuse d'ovule") << false;
    QTest::newRow("cb6 without accents") << withAnswer(5, "ovule enuclee") << false;
    // The check does not trim: a single space at the end makes the answer wrong.
    QTest::newRow("cb9 with a trailing space") << withAnswer(7, "clone de la lapine B ") << false;
    QTest::newRow("cb8 without quotes") << withAnswer(6, "cellule-oeuf reconstituée") << false;
    // Here each é is written as e followed by U+0301. A plain QString comparison sees different
    // code units, so the check has to treat both spellings as equal while still refusing the bare
    // e of "ovule enuclee".
    QTest::newRow("cb6 with combining accents") << withAnswer(5, enucleatedCombining) << true;
    // clang-format on
}

// Calls the function without a window, which allows texts the lists could not hold, as they are
// not editable.
void Exercice2Test::answerCheck()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, right);
    QCOMPARE(exercice2Right(texts), right);
}

// These rows are picked in real lists, so a wrong text must be an item of that very list. Apart
// from "all empty", a wrong row leaves seven answers right: one mistake fails the whole exercise.
void Exercice2Test::validation_data()
{
    QTest::addColumn<QStringList>("answers"); // an empty text: the list is left alone
    QTest::addColumn<bool>("right");

    // clang-format off
    QTest::newRow("all empty") << QStringList(8, QString()) << false;
    QTest::newRow("all right") << rightAnswers << true;
    QTest::newRow("cb9 on rabbit A") << withAnswer(7, "clone de la lapine A") << false;
    QTest::newRow("cb9 on rabbit C") << withAnswer(7, "clone de la lapine C") << false;
    QTest::newRow("cb1 carrier") << withAnswer(0, "lapine porteuse") << false;
    QTest::newRow("cb2 egg donor") << withAnswer(1, "lapine donneuse d'ovule") << false;
    QTest::newRow("cb3 egg receiver") << withAnswer(2, "lapine receveuse d'ovule") << false;
    QTest::newRow("cb4 egg cell") << withAnswer(3, "cellule-oeuf") << false;
    QTest::newRow("cb5 ovum") << withAnswer(4, "ovule") << false;
    QTest::newRow("cb6 egg cell") << withAnswer(5, "cellule-oeuf énucléée") << false;
    QTest::newRow("cb8 ovum") << withAnswer(6, "ovule reconstitué") << false;
    QTest::newRow("cb5 left empty") << withAnswer(4, QString()) << false;
    // clang-format on
}

// Fills the lists, validates, checks the verdict and the locked-in result, then returns to the
// menu.
void Exercice2Test::validation()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, right);
    ExerciseWindow *w = open();
    QVERIFY(w);
    TestSupport::fillLists(w, listNames, TestSupport::Entry::Pick, answers);

    click(control(w, "imgValidation"));

    TestSupport::verifyValidated(
            w, m_menu, right,
            QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                           "Correction. Sinon clique sur Continuer pour passer à la suite."));
    if (right) // the message of success, letter for letter
        QCOMPARE(TestSupport::infoText(w),
                 QStringLiteral("Tu as réussi cet exercice, clique sur Continuer pour passer à la suite."));
    // The neighbouring exercises must stay untouched, which catches a result stored under a number
    // that is one off.
    for (int n : {1, 3})
        QCOMPARE(session().result(n), ExerciseResult::NotAttempted);
    TestSupport::verifyListsKept(w, listNames, answers);
    // The verdict alone must not give the answers away; the labels wait for a click on Correction.
    for (const QString &name : repNames)
        QVERIFY2(control(w, name)->isHidden(), qPrintable(name));

    // A second click where Validation was changes nothing.
    click(control(w, "imgValidation"));
    QCOMPARE(session().result(2), right ? ExerciseResult::Succeeded : ExerciseResult::Failed);

    TestSupport::continueToMenu(w, m_menu, right);
}

// Correction is hidden at first, so the way to it leads through a failed validation, for which one
// wrong list is enough.
void Exercice2Test::correctionKeepsThePupilsChoices()
{
    ExerciseWindow *w = open();
    QVERIFY(w);
    const QStringList answers = withAnswer(7, QStringLiteral("clone de la lapine A"));
    for (int i = 0; i < listNames.size(); ++i)
        pick(control<QComboBox>(w, listNames[i]), answers[i]);
    click(control(w, "imgValidation"));
    click(control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(control<QLabel>(w, "lblInfo")->text(),
             QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite."));
    for (int i = 0; i < repNames.size(); ++i) {
        auto *rep = control<QLabel>(w, repNames[i]);
        QVERIFY2(rep->isVisible(), qPrintable(repNames[i]));
        // A label appears for each list, including the seven the pupil got right.
        QCOMPARE(rep->text(), repTexts[i]);
    }
    for (int i = 0; i < listNames.size(); ++i) {
        auto *list = control<QComboBox>(w, listNames[i]);
        // The correction stands beside the pupil's choice and does not replace it: cb9 still reads
        // "clone de la lapine A" while lblRep9 shows "clone de la lapine B".
        QCOMPARE(list->currentText(), answers[i]);
        QVERIFY(!list->isEnabled());
    }
    QVERIFY(control(w, "imgCorrection")->isHidden());
    QVERIFY(control(w, "imgfaux")->isHidden());
    QVERIFY(control(w, "imgContinuer")->isVisible());
    // During the correction Continuer is the way on, and Abandon is gone as well.
    QVERIFY(control(w, "imgAbandon")->isHidden());
    QCOMPARE(session().result(2), ExerciseResult::Failed);

    TestSupport::continueToMenu(w, m_menu, false);
}

// Leaves without validating, then opens the exercise again to see that neither a result nor a
// choice has survived.
void Exercice2Test::abandonBringsTheWindowBackFresh()
{
    ExerciseWindow *w = open();
    QVERIFY(w);
    pick(control<QComboBox>(w, "cb1"), rightAnswers[0]);
    pick(control<QComboBox>(w, "cb9"), rightAnswers[7]);
    click(control(w, "imgAbandon"));
    settle();
    // w is not used between here and the next open(), because the window it points to is expected
    // to be gone.
    QVERIFY(!window("Exercice2"));
    QCOMPARE(session().result(2), ExerciseResult::NotAttempted);
    // Neither light may be on: abandoning counts as neither success nor failure, in line with the
    // NotAttempted result above.
    QVERIFY(!lit(m_menu, "imgFeuvert") && !lit(m_menu, "imgFeurouge"));

    // All eight lists are checked again, not just cb1 and cb9, which had been picked.
    w = open();
    QVERIFY(w);
    for (const QString &name : listNames)
        QCOMPARE(control<QComboBox>(w, name)->currentText(), QString());
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
HELIXOR_TEST_MAIN(Exercice2Test)
#include "tst_exercice2.moc"
