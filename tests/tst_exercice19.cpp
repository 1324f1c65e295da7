// Exercise 19 from the menu, as a pupil works it: the key of five swatches, Rémi's family
// tree of twelve persons, the colour check and the correction's coloured copy of the tree.
#include "testsupport.h"

#include "controls/dragdrop.h"
#include "controls/shape.h"
#include "exercises/exercice19.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

namespace {

// Expected text for a wrong answer, handed to verifyValidated. coloursByDragging passes it for
// right answers too, beside the flag that tells which outcome is expected.
const QString errorMessage =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");

// The swatch of the key each person takes, person 1 first; -1: never coloured.
using Swatches = QList<int>;
// Entry k holds the swatch of person k + 1: entry 9 is 0, so person 10, Rémi, takes the red
// swatch. This is one right answer among several, since the 1 of persons 3, 7, 9 and 12 may be a 3
// as well (see colourCheck_data).
const Swatches rightSwatches = {0, 4, 1, 4, 2, 2, 1, 4, 1, 0, 4, 1};

// Written out as numbers so that swatchColours checks exercice19SwatchColour against values that
// don't come from it. Swatches 1 and 3 share the one orange.
const QColor red(0xff, 0x00, 0x00);
const QColor orange(0xe9, 0xb1, 0x67);
const QColor pink(0xff, 0xc0, 0xff);
const QColor green(0xc0, 0xff, 0xc0);

// The fills treeFills should read after these drops. -1 is turned into white here because
// exercice19SwatchColour(-1) gives an invalid colour, which would not compare equal to a white
// frame. Entries must otherwise lie in 0 to 4.
QList<QColor> fillsOf(const Swatches &swatches)
{
    QList<QColor> fills;
    for (int s : swatches)
        fills << (s < 0 ? QColor(Qt::white) : exercice19SwatchColour(s));
    return fills;
}

// What the pupil's drops make of each person: the swatch's meaning, White where none was dropped.
std::array<TreeColouring, 12> colouringsOf(const Swatches &swatches)
{
    std::array<TreeColouring, 12> persons = {};
    // Needs a list of at least twelve entries. -1 goes through unchanged, as
    // exercice19SwatchColouring maps it to White by itself.
    for (int k = 0; k < 12; ++k)
        persons[k] = exercice19SwatchColouring(swatches[k]);
    return persons;
}

// Takes the list by value, so rightSwatches stays untouched and calls can be nested. The person
// counts from 1 but the swatch from 0: with(rightSwatches, 7, 3) changes entry 6 from 1 to 3.
Swatches with(Swatches swatches, int person, int swatch)
{
    swatches[person - 1] = swatch;
    return swatches;
}

// The frame whose fill shows a person's colour. k counts from 0: in the pupil's tree, person n is
// cadre(n - 1), while 12 to 23 are the frames of the correction's copy, in an order of their own
// (see copyFrame).
Shape *cadre(QWidget *w, int k)
{
    return TestSupport::control<Shape>(w, QStringLiteral("cadre(%1)").arg(k));
}

// The drop target inside the frame of the same index. Drags are aimed here, but the resulting
// colour is read from cadre.
QWidget *perso(QWidget *w, int k)
{
    return TestSupport::control(w, QStringLiteral("perso(%1)").arg(k));
}

// A swatch of the key, k from 0 to 4. The same k is the argument of exercice19SwatchColour and
// exercice19SwatchColouring.
QWidget *couleur(QWidget *w, int k)
{
    return TestSupport::control(w, QStringLiteral("couleur(%1)").arg(k));
}

// The colour that covers most of a control as drawn: a swatch shows its own colour.
QColor mostCommonColour(QWidget *w)
{
    const QImage image = w->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    // Start value 0 need not be in the table: value() then gives 0 and the first counted colour
    // replaces it. On a tie the winner depends on the hash's order, so the result is dependable
    // only where one colour clearly leads.
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    // QColor built from a QRgb drops the alpha and is opaque, so it can be compared directly with
    // the swatch colours.
    return QColor(best);
}

// Reads the fills of frames 0 to 11 in person order, the same order as fillsOf, so the two lists
// can be compared whole.
QList<QColor> treeFills(QWidget *w)
{
    QList<QColor> fills;
    for (int k = 0; k < 12; ++k)
        fills << cadre(w, k)->fillColor();
    return fills;
}

// Colours the tree as the pupil does, dragging swatch after swatch onto the persons.
void colourByDragging(QWidget *w, const Swatches &swatches)
{
    // Entry k goes to target k, both counted from 0. A negative entry makes no drag at all, which
    // leaves that person white.
    for (int k = 0; k < swatches.size(); ++k)
        if (swatches[k] >= 0)
            TestSupport::drag(couleur(w, swatches[k]), perso(w, k));
}

} // namespace

// Qt Test runs the private slots as cases; one whose name ends in _data fills the table for its
// namesake, which then runs once per row. swatchColours and colourCheck call the exercise's
// functions without a window; the other cases open exercise 19 afresh from the menu, so no
// colouring carries over between them.
class Exercice19Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void swatchColours();
    void colourCheck_data();
    void colourCheck();
    void nothingColoured();
    void coloursByDragging_data();
    void coloursByDragging();
    void dropPlaces_data();
    void dropPlaces();
    void secondDropReplacesFirst();
    void dragImage();
    void nothingAfterValidation();
    void correction();
    void hastyPupil();
};

// Checks the window before the pupil has touched it: texts, key, white tree and accessible names.
// Later cases rely on this start, above all on the twelve white fills and on the 8 px rim around
// the targets.
void Exercice19Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 19);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice19"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label28")->text(), QStringLiteral("Exercice 19"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label1")->text(), QStringLiteral("La transmission du daltonisme"));
    QCOMPARE(TestSupport::infoText(w), QStringLiteral("Réponds aux questions posées puis clique sur Validation."));
    auto *question = TestSupport::control<QLabel>(w, "Label4");
    QCOMPARE(question->text(),
             QStringLiteral("Complète l'arbre généalogique de cette famille en remettant les bonnes couleurs sur "
                            "chaque individu."));
    QCOMPARE(question->palette().color(QPalette::WindowText), QColor(0x89, 0x41, 0x25));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label3")->text(),
             QStringLiteral("Rémi est daltonien comme l'était son grand-père maternel. Aucun des autres membres de "
                            "cette famille n'est daltonien. Le daltonisme se caractérise par une mauvaise vision des "
                            "couleurs. Le gène responsable de cette maladie héréditaire est porté par le chromosome "
                            "sexuel X. L'allèle anormal d est récessif par rapport à l'allèle normal D."));
    // These controls belong to later phases and must start hidden. The name is passed as the
    // message because the failing expression alone would not tell which of the five it was.
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux", "frameRep"})
        QVERIFY2(!TestSupport::shown(w, QString::fromLatin1(name)), name);

    // The key: five swatches at their natural size, each with its meaning beside it.
    const QList<QRect> swatchBoxes = {
            {224, 136, 43, 41}, {224, 184, 43, 41}, {224, 232, 50, 50}, {224, 288, 50, 50}, {216, 336, 74, 50}};
    const QStringList meanings = {"Homme daltonien", "Homme non atteint",
                                  "Femme porteuse de l'allèle anormal mais non daltonienne", "Femme non atteinte",
                                  "Individu non atteint mais pouvant être porteur de l'allèle anormal"};
    for (int k = 0; k < 5; ++k) {
        QWidget *swatch = couleur(w, k);
        QCOMPARE(swatch->geometry(), swatchBoxes[k]);
        QCOMPARE(swatch->toolTip(),
                 QStringLiteral("Clique gauche en maintenant appuyé et déplacement vers l'arbre généalogique"));
        QVERIFY(swatch->isEnabled());
        // Label5 to Label9 go with swatches 0 to 4.
        auto *label = TestSupport::control<QLabel>(w, QStringLiteral("Label%1").arg(5 + k));
        QCOMPARE(label->text(), meanings[k]);
        QVERIFY(label->geometry().left() > swatch->geometry().center().x());
        QVERIFY(TestSupport::control(w, "Shape4")->geometry().contains(label->geometry()));
        // Compares the pixels as drawn, so a swatch whose picture disagrees with the colour it
        // drops fails here.
        QCOMPARE(mostCommonColour(swatch), exercice19SwatchColour(k));
    }

    // The tree: twelve white frames with their targets 8 px inside, no numbers, only Rémi's name.
    const QList<QPoint> corners = {{7440, 1920},  {8880, 1920}, {11760, 1920}, {13200, 1920},
                                   {7440, 3600},  {8880, 3600}, {11280, 3600}, {12480, 3600},
                                   {13680, 3600}, {8880, 5280}, {10080, 5280}, {11280, 5280}};
    QRect tree;
    for (int k = 0; k < 12; ++k) {
        // px converts the listed corners into the pixel coordinates used by geometry().
        const QRect frame(px(corners[k].x(), corners[k].y()), QSize(49, 49));
        QCOMPARE(cadre(w, k)->geometry(), frame);
        QCOMPARE(cadre(w, k)->fillColor(), QColor(Qt::white));
        // 8 + 33 + 8 = 49: the target is centred and leaves a rim of 8 px on each side. The drop
        // positions in dropPlaces_data are worked out from these sizes.
        QCOMPARE(perso(w, k)->geometry(), QRect(frame.topLeft() + QPoint(8, 8), QSize(33, 33)));
        QVERIFY(perso(w, k)->isVisible());
        // A default QRect is null, and uniting it with a frame gives that frame, so no special
        // first step is needed.
        tree |= frame;
    }
    // Stretches the box 20 px downwards to take in the name written under Rémi's frame, which the
    // union of the frames alone would not cover.
    tree.adjust(0, 0, 0, 20);
    QStringList treeTexts;
    // findChildren also returns the labels nested in frameRep. Their geometry is relative to that
    // parent and would mean nothing against the tree's box; isVisible drops them while frameRep is
    // hidden.
    for (QLabel *label : w->findChildren<QLabel *>())
        if (label->isVisible() && tree.intersects(label->geometry()))
            treeTexts << label->text();
    QCOMPARE(treeTexts, QStringList {QStringLiteral("Rémi")});
    QVERIFY(TestSupport::control(w, "Label2")->geometry().top() >= cadre(w, 9)->geometry().bottom());

    // A screen reader names every swatch and every target, each differently.
    QSet<QString> names;
    for (int k = 0; k < 5; ++k)
        names << couleur(w, k)->accessibleName();
    for (int k = 0; k < 12; ++k)
        names << perso(w, k)->accessibleName();
    // The set has already merged equal names, and this removes the empty one. 17 = 5 swatches + 12
    // targets is then reached only if every control has a name and no two are alike.
    names.remove(QString());
    QCOMPARE(names.size(), 17);
}

void Exercice19Test::swatchColours()
{
    QCOMPARE(exercice19SwatchColour(0), red);
    QCOMPARE(exercice19SwatchColour(1), orange);
    QCOMPARE(exercice19SwatchColour(2), pink);
    QCOMPARE(exercice19SwatchColour(3), orange);
    QCOMPARE(exercice19SwatchColour(4), green);
    // -1 and 5 lie just outside the key's range of 0 to 4. The result is an invalid colour, not
    // white, which is why fillsOf handles -1 itself.
    QVERIFY(!exercice19SwatchColour(-1).isValid());
    QVERIFY(!exercice19SwatchColour(5).isValid());

    // The two orange swatches mean the same; a drop of anything else colours nobody.
    QCOMPARE(exercice19SwatchColouring(1), TreeColouring::Unaffected);
    QCOMPARE(exercice19SwatchColouring(3), TreeColouring::Unaffected);
    QCOMPARE(exercice19SwatchColouring(0), TreeColouring::ColourBlind);
    QCOMPARE(exercice19SwatchColouring(2), TreeColouring::Carrier);
    QCOMPARE(exercice19SwatchColouring(4), TreeColouring::PossibleCarrier);
    // Outside the key the meaning is White, the same as for a person left uncoloured, so
    // colouringsOf needs no range check of its own.
    QCOMPARE(exercice19SwatchColouring(-1), TreeColouring::White);
    QCOMPARE(exercice19SwatchColouring(5), TreeColouring::White);
}

// Apart from the untouched tree, each wrong row changes a single person of the right answer, so a
// failing row names the person whose rule no longer holds.
void Exercice19Test::colourCheck_data()
{
    QTest::addColumn<Swatches>("swatches");
    QTest::addColumn<bool>("right");

    Swatches womenSwatchOnMen = rightSwatches;
    // Persons 3, 7, 9 and 12 are those with a 1 in rightSwatches. After the loop the list reads 0,
    // 4, 3, 4, 2, 2, 3, 4, 3, 0, 4, 3.
    for (int man : {3, 7, 9, 12})
        womenSwatchOnMen = with(womenSwatchOnMen, man, 3);

    QTest::newRow("all right") << rightSwatches << true;
    QTest::newRow("unaffected woman's orange on the men") << womenSwatchOnMen << true;
    QTest::newRow("one man with the woman's orange") << with(rightSwatches, 7, 3) << true;
    QTest::newRow("nothing coloured") << Swatches(12, -1) << false;
    QTest::newRow("Rémi's brother left white") << with(rightSwatches, 12, -1) << false;
    QTest::newRow("the grandfather unaffected") << with(rightSwatches, 1, 1) << false;
    QTest::newRow("Rémi unaffected") << with(rightSwatches, 10, 1) << false;
    // The mother must be a certain carrier: swatch 4 means PossibleCarrier where swatch 2,
    // Carrier, is expected, and the nearer meaning earns nothing.
    QTest::newRow("the mother only possibly a carrier") << with(rightSwatches, 6, 4) << false;
    QTest::newRow("the aunt unaffected") << with(rightSwatches, 5, 3) << false;
    QTest::newRow("the sister a carrier") << with(rightSwatches, 11, 2) << false;
    QTest::newRow("the paternal grandmother unaffected") << with(rightSwatches, 4, 3) << false;
    QTest::newRow("the father possibly a carrier") << with(rightSwatches, 7, 4) << false;
    QTest::newRow("the paternal grandfather colour-blind") << with(rightSwatches, 3, 0) << false;
    // There is no swatch 5, so person 2 comes out as White and the answer is wrong just as if she
    // had been left out.
    QTest::newRow("a swatch index out of the key") << with(rightSwatches, 2, 5) << false;
}

void Exercice19Test::colourCheck()
{
    QFETCH(Swatches, swatches);
    QFETCH(bool, right);
    // Takes the same path from swatch index to meaning to verdict as the pupil's drops, but as
    // plain function calls, so a failure here lies in the rules and not in the dragging.
    QCOMPARE(exercice19Right(colouringsOf(swatches)), right);
}

// Validating an untouched tree: wrong, the swatches can no longer be used, the tree stays white.
void Exercice19Test::nothingColoured()
{
    // A QPointer turns null when the window is destroyed, so a later QVERIFY(w) can tell that it
    // has closed, where a plain pointer would dangle.
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 19);
    QVERIFY(w);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, false, errorMessage);
    for (int k = 0; k < 5; ++k)
        QVERIFY(!couleur(w, k)->isEnabled());
    QCOMPARE(treeFills(w), QList<QColor>(12, QColor(Qt::white)));
}

// The whole tree coloured by drag and drop, then validated.
void Exercice19Test::coloursByDragging_data()
{
    QTest::addColumn<Swatches>("swatches");
    QTest::addColumn<bool>("right");

    Swatches womenSwatchOnMen = rightSwatches;
    for (int man : {3, 7, 9, 12})
        womenSwatchOnMen = with(womenSwatchOnMen, man, 3);
    QTest::newRow("all right") << rightSwatches << true;
    QTest::newRow("unaffected woman's swatch on the men") << womenSwatchOnMen << true;
    // Entry 9 is -1 here, so colourByDragging makes eleven drags instead of twelve.
    QTest::newRow("Rémi left white") << with(rightSwatches, 10, -1) << false;
    QTest::newRow("the mother unaffected") << with(rightSwatches, 6, 3) << false;
    QTest::newRow("the grandfather only unaffected") << with(rightSwatches, 1, 1) << false;
}

void Exercice19Test::coloursByDragging()
{
    QFETCH(Swatches, swatches);
    QFETCH(bool, right);

    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 19);
    QVERIFY(w);
    // Checks the row's own flag against the rule before any dragging. If this passes and a later
    // line fails, the trouble is in the window rather than in the expected verdict.
    QCOMPARE(exercice19Right(colouringsOf(swatches)), right);
    colourByDragging(w, swatches);
    QCOMPARE(treeFills(w), fillsOf(swatches));
    QVERIFY(!DragDrop::anyDragUnderWay());
    // Filling the whole tree must not validate by itself; the phase changes with the click on
    // Validation below.
    QCOMPARE(w->phase(), ExercisePhase::Answering);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, right, errorMessage);
    // Read again after validation: the verdict must leave the pupil's colours as they were, right
    // or wrong.
    QCOMPARE(treeFills(w), fillsOf(swatches));
}

// Where a swatch is let go: only a person's 33 × 33 target colours it, up to its edge pixels;
// the frame's rim, the lines, the labels, the window and the buttons take nothing.
void Exercice19Test::dropPlaces_data()
{
    QTest::addColumn<int>("swatch");
    QTest::addColumn<QString>("over");
    // Position inside the control named by "over", in that control's own coordinates. It may lie
    // outside the control, as (-1, 16) does.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("coloured"); // the person coloured, person 1 = 0; -1: none

    QTest::newRow("target's top left pixel") << 0 << "perso(0)" << QPoint(0, 0) << 0;
    // A 33 px wide target has pixels 0 to 32, so (32, 32) is the last one inside. Below, x = -1
    // and y = 33 are the first ones outside.
    QTest::newRow("target's bottom right pixel") << 2 << "perso(5)" << QPoint(32, 32) << 5;
    QTest::newRow("one pixel left of a target") << 0 << "perso(9)" << QPoint(-1, 16) << -1;
    QTest::newRow("one pixel below a target") << 4 << "perso(1)" << QPoint(16, 33) << -1;
    QTest::newRow("a square frame's rim") << 1 << "cadre(2)" << QPoint(3, 3) << -1;
    QTest::newRow("a circle frame's rim") << 2 << "cadre(4)" << QPoint(2, 24) << -1;
    // In frame coordinates the target covers 8 to 40 of 0 to 48. y = 46 is therefore on the bottom
    // rim, as 2 and 3 in the two rows above are on the left and top rims.
    QTest::newRow("Rémi's frame, rim at the bottom") << 0 << "cadre(9)" << QPoint(24, 46) << -1;
    QTest::newRow("a line of the tree") << 4 << "Line12" << QPoint() << -1;
    QTest::newRow("Rémi's name") << 0 << "Label2" << QPoint() << -1;
    QTest::newRow("a label of the key") << 3 << "Label8" << QPoint() << -1;
    QTest::newRow("another swatch") << 0 << "couleur(4)" << QPoint() << -1;
    QTest::newRow("the statement") << 1 << "Label3" << QPoint() << -1;
    QTest::newRow("the white of the window") << 4 << "Shape1" << QPoint(400, 500) << -1;
    // Letting go over a button must neither colour anyone nor press the button. dropPlaces checks
    // the second through the phase, the session's result and the window still being there.
    QTest::newRow("the Validation button") << 0 << "imgValidation" << QPoint() << -1;
    QTest::newRow("the Abandon button") << 0 << "imgAbandon" << QPoint() << -1;
}

void Exercice19Test::dropPlaces()
{
    QFETCH(int, swatch);
    QFETCH(QString, over);
    QFETCH(QPoint, at);
    QFETCH(int, coloured);

    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 19);
    QVERIFY(w);
    QWidget *source = couleur(w, swatch);
    // Taken before the drag, to show afterwards that the swatch itself has not moved.
    const QRect sourceBox = source->geometry();
    TestSupport::drag(source, TestSupport::control(w, over), at);
    TestSupport::settle();

    // Not a repeat of the check above: had the release over Abandon closed the window, w would now
    // be null and the lines below would dereference it.
    QVERIFY(w);
    QCOMPARE(w->phase(), ExercisePhase::Answering); // no button was clicked
    QCOMPARE(session().result(19), ExerciseResult::NotAttempted);
    // "coloured" counts from 0 like the frames. Comparing the full list of twelve also catches a
    // drop that colours a neighbour.
    QList<QColor> expected(12, QColor(Qt::white));
    if (coloured >= 0)
        expected[coloured] = exercice19SwatchColour(swatch);
    QCOMPARE(treeFills(w), expected);
    QCOMPARE(source->geometry(), sourceBox); // the swatch stays in the key
    QVERIFY(!DragDrop::anyDragUnderWay());
}

void Exercice19Test::secondDropReplacesFirst()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 19);
    QVERIFY(w);
    // Index 4 is person 5. The drops follow one another on the same target without a reset, so
    // each check shows the latest colour replacing the one before.
    TestSupport::drag(couleur(w, 0), perso(w, 4));
    QCOMPARE(cadre(w, 4)->fillColor(), red);
    TestSupport::drag(couleur(w, 2), perso(w, 4));
    QCOMPARE(cadre(w, 4)->fillColor(), pink);
    TestSupport::drag(couleur(w, 3), perso(w, 4), QPoint(30, 2));
    QCOMPARE(cadre(w, 4)->fillColor(), orange);
    // A drop that misses leaves the last colour.
    TestSupport::drag(couleur(w, 4), cadre(w, 4), QPoint(1, 24));
    QCOMPARE(cadre(w, 4)->fillColor(), orange);
    QList<QColor> others = treeFills(w);
    // Takes the coloured person out, leaving eleven frames that must still be white.
    others.removeAt(4);
    QCOMPARE(others, QList<QColor>(11, QColor(Qt::white)));
}

// During a drag the palette and brush follow the pointer; the swatch stays where it is.
void Exercice19Test::dragImage()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 19);
    QVERIFY(w);
    QWidget *swatch = couleur(w, 1);
    const QPoint from = swatch->rect().center();
    // The mouse events below are sent to the swatch, so the target's centre, (16, 16) of 33 × 33,
    // must be expressed in the swatch's coordinates. The way through global coordinates does this
    // whatever the two widgets' parents are.
    const QPoint to = swatch->mapFromGlobal(perso(w, 6)->mapToGlobal(QPoint(16, 16)));
    QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(swatch, (from + to) / 2);
    QTest::mouseMove(swatch, to);
    // Looked up while the button is still down, since the checks below describe the image in
    // mid-drag.
    auto *image = w->findChild<QWidget *>(QStringLiteral("dragImage"));
    QVERIFY(image);
    QVERIFY(image->isVisible());
    QCOMPARE(image->size(), QSize(32, 32));
    // The image is 32 × 32, so its top left corner plus 16 in both directions is its centre,
    // compared with the pointer in window coordinates.
    QCOMPARE(image->geometry().topLeft() + QPoint(16, 16), swatch->mapTo(w, to)); // centred on the pointer
    QCOMPARE(swatch->geometry(), QRect(224, 184, 43, 41));
    QCOMPARE(cadre(w, 6)->fillColor(), QColor(Qt::white)); // nothing until the release
    QTest::mouseRelease(swatch, Qt::LeftButton, Qt::NoModifier, to);
    // The pointer found during the drag is used again here, so the image must be hidden after the
    // release and not deleted.
    QVERIFY(!image->isVisible());
    QCOMPARE(cadre(w, 6)->fillColor(), orange);
}

// Once validated, a drag or a right-click on a swatch changes nothing.
void Exercice19Test::nothingAfterValidation()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 19);
    QVERIFY(w);
    // Person 2 is left white, which makes the answer wrong and leaves an empty place at index 1.
    // The drags below aim at that place: as no swatch is white, any drop still accepted would show
    // in treeFills.
    colourByDragging(w, with(rightSwatches, 2, -1));
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, false, errorMessage);
    const QList<QColor> validated = treeFills(w);

    // The first pass runs while the wrong answer is shown; the click on Correction at its end
    // brings the second pass into ShowingCorrection.
    for (int step = 0; step < 2; ++step) {
        for (int k = 0; k < 5; ++k) {
            QWidget *swatch = couleur(w, k);
            QVERIFY(!swatch->isEnabled());
            QCOMPARE(mostCommonColour(swatch), exercice19SwatchColour(k)); // keeps its colours
            TestSupport::drag(swatch, perso(w, 1));
            QTest::mouseClick(swatch, Qt::RightButton, Qt::NoModifier, swatch->rect().center());
            TestSupport::settle();
            QVERIFY(!DragDrop::anyDragUnderWay());
            QCOMPARE(treeFills(w), validated);
        }
        QCOMPARE(w->phase(), step == 0 ? ExercisePhase::ShowingWrong : ExercisePhase::ShowingCorrection);
        if (step == 0)
            TestSupport::click(TestSupport::control(w, "imgCorrection"));
    }
    // Looking at the correction has not altered the result recorded for the failed answer.
    QCOMPARE(session().result(19), ExerciseResult::Failed);
}

void Exercice19Test::correction()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 19);
    QVERIFY(w);
    // Two mistakes of different kinds: person 11 gets the carrier's pink and person 4 stays white.
    // The pupil's tree thus differs from the copy, and the checks can tell whether the correction
    // wrote into the wrong one.
    const Swatches given = with(with(rightSwatches, 11, 2), 4, -1);
    colourByDragging(w, given);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    const QList<QColor> pupils = fillsOf(given);
    QCOMPARE(treeFills(w), pupils);
    TestSupport::click(TestSupport::control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::infoText(w),
             QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite."));
    QVERIFY(!TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));
    QWidget *frameRep = TestSupport::control(w, "frameRep");
    QVERIFY(frameRep->isVisible());
    QCOMPARE(frameRep->geometry(), QRect(248, 488, 721, 225));

    // Rémi is colour-blind like his mother's father: the correction says so.
    auto *text = TestSupport::control<QLabel>(frameRep, "Label11");
    QCOMPARE(text->text(),
             QStringLiteral(
                     "Rémi et son grand-père maternel sont daltoniens. Les deux soeurs 5 et 6 sont obligatoirement "
                     "porteuses de l'allèle anormal car leur père n'a pu leur transmettre que son chromosome X porteur "
                     "de l'allèle anormal. Les autres hommes (3, 7, 9 et 12) ne sont pas atteints donc ils ne sont pas "
                     "porteurs de l'allèle anormal. Pour les femmes (2, 4, 8 et 11), on ne peut savoir avec certitude "
                     "si elles sont porteuses ou non de l'allèle anormal."));
    QCOMPARE(text->palette().color(QPalette::WindowText), QColor(0xd6, 0x10, 0x10));
    // Both controls are looked up inside frameRep, so their geometries are compared in the same
    // coordinates.
    QVERIFY(TestSupport::control(frameRep, "Shape3")->geometry().contains(text->geometry()));

    // The copy: person n in element copyFrame[n-1] of cadre, its colour, its number inside it.
    const int copyFrame[12] = {14, 12, 16, 15, 18, 20, 19, 17, 23, 21, 22, 13};
    const char *numberLabel[12] = {"Label22", "Label21", "Label15", "Label23", "Label20", "Label19",
                                   "Label18", "Label17", "Label16", "Label24", "Label12", "Label25"};
    // The copy's pink is not the key's (0xff, 0xc0, 0xff), so copyFills is written out instead of
    // being made with fillsOf(rightSwatches).
    const QColor copyPink(0xec, 0xbb, 0xe9);
    const QList<QColor> copyFills = {red,    green, orange, green, copyPink, copyPink,
                                     orange, green, orange, red,   green,    orange};
    for (int n = 1; n <= 12; ++n) {
        Shape *frame = cadre(frameRep, copyFrame[n - 1]);
        QCOMPARE(frame->parentWidget(), frameRep);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->size(), QSize(33, 33));
        QCOMPARE(frame->fillColor(), copyFills[n - 1]);
        auto *number = TestSupport::control<QLabel>(frameRep, QString::fromLatin1(numberLabel[n - 1]));
        QCOMPARE(number->text(), QString::number(n));
        QVERIFY2(frame->geometry().contains(number->geometry()), numberLabel[n - 1]);
    }
    QCOMPARE(TestSupport::control<QLabel>(frameRep, "Label10")->text(), QStringLiteral("Rémi"));
    // cadre(21) is Rémi's frame in the copy, copyFrame[9]; his name stands beneath it.
    QVERIFY(TestSupport::control(frameRep, "Label10")->geometry().top() >= cadre(frameRep, 21)->geometry().bottom());

    // The pupil's tree stays as it was, beside the copy.
    QCOMPARE(treeFills(w), pupils);
    for (int k = 0; k < 12; ++k)
        QVERIFY(!frameRep->geometry().intersects(cadre(w, k)->geometry()));

    TestSupport::continueToMenu(w, m_menu, false);
}

// Double clicks, a release on the swatch itself or with no move, a trip out of the window,
// a second button, Esc: only a left button let go over a person's target colours it.
void Exercice19Test::hastyPupil()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 19);
    QVERIFY(w);
    // Events go to the window itself and not to a chosen widget, so Qt decides which widget
    // receives each one, as it does with a real mouse. Positions must then be in window
    // coordinates, which "at" supplies for a control's centre.
    QWindow *h = w->windowHandle();
    const auto at = [&](QWidget *c) { return c->mapTo(w, c->rect().center()); };
    // Carried through the whole case: an accepted drop adds its colour, and each comparison also
    // shows that the earlier colours survived the failed drags in between.
    QList<QColor> expected(12, QColor(Qt::white));

    QTest::mouseDClick(h, Qt::LeftButton, Qt::NoModifier, at(couleur(w, 0)));
    TestSupport::drag(couleur(w, 2), couleur(w, 2), {3, 3});
    QCOMPARE(treeFills(w), expected);

    // Let go over Rémi with no move between; then a double click on him.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(couleur(w, 0)));
    // With no move in between, the place of the drop has to come from the release itself and not
    // from a last known pointer position.
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(perso(w, 9)));
    QTest::mouseDClick(h, Qt::LeftButton, Qt::NoModifier, at(perso(w, 9)));
    expected[9] = red;
    QCOMPARE(treeFills(w), expected);

    // Out of the window and back at once, onto the grandfather.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(couleur(w, 0)));
    QTest::mouseMove(h, QPoint(1, 1));
    QTest::mouseMove(h, QPoint(1015, 760));
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(perso(w, 0)));
    expected[0] = red;
    QCOMPARE(treeFills(w), expected);

    // Over the grandmother's target, then let go on her frame's rim.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(couleur(w, 4)));
    QTest::mouseMove(h, at(perso(w, 1)));
    // (24, 2) is on the frame's rim, above the target that starts at 8. Having passed over the
    // target on the way must not count.
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, cadre(w, 1)->mapTo(w, QPoint(24, 2)));
    QCOMPARE(treeFills(w), expected);

    // A right click on the way does not stop the drag; Esc does.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(couleur(w, 4)));
    QTest::mouseMove(h, at(perso(w, 1)));
    QTest::mouseClick(h, Qt::RightButton, Qt::NoModifier, at(perso(w, 1)));
    // The left button stayed down during the right click, so this release still completes the drag
    // and person 2 turns green.
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(perso(w, 1)));
    expected[1] = green;
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(couleur(w, 2)));
    QTest::mouseMove(h, at(perso(w, 4)));
    QTest::keyClick(h, Qt::Key_Escape);
    // The release arrives over a valid target after Esc has ended the drag, so expected[4] stays
    // white.
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(perso(w, 4)));
    QCOMPARE(treeFills(w), expected);

    // Alt+Tab on the way to the paternal grandmother: the release back there colours nothing.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(couleur(w, 4)));
    QTest::mouseMove(h, at(perso(w, 3)));
    TestSupport::switchAwayAndBack(w);
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(perso(w, 3)));
    QCOMPARE(treeFills(w), expected);

    QCOMPARE(w->phase(), ExercisePhase::Answering);
    // Esc and the switch of window end a drag without a drop; this catches one left open by
    // either.
    QVERIFY(!DragDrop::anyDragUnderWay());
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp: without it the
// class's meta-object code would be missing at link time.
HELIXOR_TEST_MAIN(Exercice19Test)
#include "tst_exercice19.moc"
