// A pupil who cannot use a mouse: the title window goes on by a key, the keyboard reaches every
// picture that acts (after the window's own controls) and presses it with Space or Return, the
// drags are made with Space on a source and on a target, exercise 17's karyotypes show with the
// keyboard's right click, Return presses a focused push button, and a clear mark shows where the
// keyboard is while it is in use, never after a click.
#include "keys.h"
#include "testsupport.h"

#include "controls/designwindow.h"
#include "controls/dragdrop.h"
#include "controls/focusmark.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/frmpresentation.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <memory>

using namespace TestSupport;
using Keys::press;
using Keys::tabTo;

class KeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void titleWindowGoesOnByKey_data();
    void titleWindowGoesOnByKey();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void exerciseOpensOnItsFirstControl_data();
    void exerciseOpensOnItsFirstControl();
    void tabOrderEndsOnThePictureButtons_data();
    void tabOrderEndsOnThePictureButtons();
    void pictureButtonsActOnSpaceAndReturn_data();
    void pictureButtonsActOnSpaceAndReturn();
    void proposalsOfExercise7ChosenByKeys();
    void focusMarkShowsOnlyWithTheKeyboard_data();
    void focusMarkShowsOnlyWithTheKeyboard();
    void focusMarkIsWholeDevicePixelsAtEveryZoom_data();
    void focusMarkIsWholeDevicePixelsAtEveryZoom();
    void clickedPictureTakesNoFocus();
    void printedReportHasNoMark();
    void dragsMadeWithSpace_data();
    void dragsMadeWithSpace();
    void karyotypeShownByTheKeyboardsRightClick_data();
    void karyotypeShownByTheKeyboardsRightClick();
};

namespace {

// The start-up window of that name, reached with the mouse.
QWidget *startUpWindow(const QString &name)
{
    if (name == u"frmAccueil")
        return menuAfterStartUp();
    (new frmPresentation)->show();
    if (name == u"frmPresentation")
        return window(name);
    click(control(window(QStringLiteral("frmPresentation")), QStringLiteral("Image1")));
    settle();
    if (name == u"frmInfo1")
        return window(name);
    click(control<QPushButton>(window(QStringLiteral("frmInfo1")), QStringLiteral("cmdOK")));
    settle();
    return window(name);
}

// The window, in front with the keyboard: the start-up window or menu of that name, or exercise N
// opened from the menu.
QWidget *inFront(const QString &name)
{
    QWidget *w = nullptr;
    if (name.startsWith(u"Exercice"))
        w = openExercise(startUpWindow(QStringLiteral("frmAccueil")), name.mid(8).toInt());
    else
        w = startUpWindow(name);
    if (w && !QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }))
        return nullptr;
    return w;
}

// What a drop left on a target: the colour of the nucleus or the person, or the place's picture.
QString heldBy(QWidget *w, const QString &target)
{
    if (target.startsWith(u"imgCellule(")) {
        const int cell = target.mid(11, 1).toInt();
        return control<Shape>(w, QStringLiteral("rond%1").arg(4 - cell))->fillColor().name();
    }
    if (target.startsWith(u"perso("))
        return control<Shape>(w, QStringLiteral("cadre") + target.mid(5))->fillColor().name();
    return control<Picture>(w, target)->source();
}

// The colours of the ring between a control and the rectangle `margin` pixels out of it.
QList<QRgb> ringAround(const QImage &image, const QRect &box, int margin)
{
    QList<QRgb> ring;
    const QRect outer = box.adjusted(-margin, -margin, margin, margin);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!box.contains(x, y) && image.rect().contains(x, y))
                ring << image.pixel(x, y);
    return ring;
}

} // namespace

void KeyboardTest::init()
{
    resetRun();
}

void KeyboardTest::cleanup()
{
    resetRun();
}

void KeyboardTest::titleWindowGoesOnByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("toThePicture"); // Tab first: the keyboard on the picture
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("Return") << int(Qt::Key_Return) << false << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << false << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false << true;
    QTest::newRow("Tab to the picture, then Space") << int(Qt::Key_Space) << true << true;
    QTest::newRow("Tab to the picture, then Return") << int(Qt::Key_Return) << true << true;
    QTest::newRow("Escape does nothing") << int(Qt::Key_Escape) << false << false;
    QTest::newRow("a letter does nothing") << int(Qt::Key_A) << false << false;
}

void KeyboardTest::titleWindowGoesOnByKey()
{
    QFETCH(int, key);
    QFETCH(bool, toThePicture);
    QFETCH(bool, goesOn);
    QWidget *title = inFront(QStringLiteral("frmPresentation"));
    QVERIFY(title);
    if (toThePicture)
        tabTo(title, QStringLiteral("Image1"));
    press(Qt::Key(key));
    settle();
    QCOMPARE(bool(window(QStringLiteral("frmInfo1"))), goesOn);
    QCOMPARE(bool(window(QStringLiteral("frmPresentation"))), !goesOn);
}

void KeyboardTest::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");  // into the focused field first
    QTest::addColumn<QString>("button"); // Tab reaches it; empty: Return where the focus starts
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next"); // the window in front afterwards
    QTest::newRow("notice, J'ai lu") << "frmInfo1"
                                     << ""
                                     << "cmdOK" << int(Qt::Key_Return) << "frmId";
    QTest::newRow("notice, keypad Enter") << "frmInfo1"
                                          << ""
                                          << "cmdOK" << int(Qt::Key_Enter) << "frmId";
    QTest::newRow("identification, Suite") << "frmId"
                                           << "Durand"
                                           << "Command1" << int(Qt::Key_Return) << "frmAccueil";
    QTest::newRow("identification, Return in the field") << "frmId"
                                                         << "Durand"
                                                         << "" << int(Qt::Key_Return) << "frmId";
    QTest::newRow("menu, Quitter") << "frmAccueil"
                                   << ""
                                   << "cmdQuitter" << int(Qt::Key_Return) << "frmBilan";
    QTest::newRow("menu, Return on an entry") << "frmAccueil"
                                              << ""
                                              << "" << int(Qt::Key_Return) << "frmAccueil";
}

void KeyboardTest::returnPressesTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, next);
    QWidget *w = inFront(window);
    QVERIFY(w);
    if (!typed.isEmpty())
        Keys::type(typed);
    if (!button.isEmpty())
        tabTo(w, button);
    press(Qt::Key(key));
    settle();
    QTRY_VERIFY(TestSupport::window(next));
    if (next != window)
        QVERIFY(!TestSupport::window(window));
    QStringList open;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && !top->objectName().isEmpty())
            open << top->objectName();
    QCOMPARE(open.join(u", "_qs), next); // nothing else opened either
}

void KeyboardTest::exerciseOpensOnItsFirstControl_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("control");
    // The windows' own first control, as before the pictures took the focus; where a window has
    // none that a click focuses, its first picture or drag source.
    QTest::newRow("2: its first list") << 2 << "cb1";
    QTest::newRow("3: its first field") << 3 << "Text1";
    QTest::newRow("7: the first small karyotype") << 7 << "img4";
    QTest::newRow("17: its list, before the tags") << 17 << "cb1";
    QTest::newRow("18: Effacer, before the chromosomes") << 18 << "cmdEffacer";
    QTest::newRow("19: the first swatch") << 19 << "couleur(0)";
}

void KeyboardTest::exerciseOpensOnItsFirstControl()
{
    QFETCH(int, n);
    QFETCH(QString, control);
    QWidget *w = inFront(QStringLiteral("Exercice%1").arg(n));
    QVERIFY(w);
    QTRY_VERIFY2(Keys::onControl(TestSupport::control(w, control)),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"-"_qs));
}

void KeyboardTest::tabOrderEndsOnThePictureButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("validatedWrong");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("tabs"); // where each Tab leads; "-" before a name: Shift+Tab
    QTest::newRow("menu: Quitter, the ladybird, the first entry")
            << "frmAccueil" << false << "chkExo20" << QStringList {"cmdQuitter", "Image2", "chkExo1"};
    QTest::newRow("menu, backwards") << "frmAccueil" << false << "chkExo1" << QStringList {"-Image2", "-cmdQuitter"};
    QTest::newRow("2: its lists, Validation, Abandon")
            << "Exercice2" << false << "cb9" << QStringList {"imgValidation", "imgAbandon", "cb1", "cb2"};
    QTest::newRow("2, backwards") << "Exercice2" << false << "cb1" << QStringList {"-imgAbandon", "-imgValidation"};
    QTest::newRow("7: the pictures in their order")
            << "Exercice7" << false << "img4"
            << QStringList {"img5", "img1", "img2", "img3", "imgValidation", "imgAbandon", "img4"};
    QTest::newRow("17: from its list, the tags, the cells, then the frame")
            << "Exercice17" << false << "imgCaryo(3)"
            << QStringList {"imgCellule(3)", "imgCellule(2)", "imgCellule(1)", "imgValidation", "imgAbandon", "cb1"};
    QTest::newRow("18: from Effacer, the chromosomes, the places, then the frame")
            << "Exercice18" << false << "img(4)"
            << QStringList {"imgValidation", "imgAbandon", "cmdEffacer", "Image1(1)"};
    QTest::newRow("19: the swatches, then the persons")
            << "Exercice19" << false << "couleur(4)" << QStringList {"perso(0)", "perso(1)"};
    QTest::newRow("19 after a wrong answer: Correction, Continuer, no person")
            << "Exercice19" << true << "lblInfo" << QStringList {"imgCorrection", "imgContinuer", "imgCorrection"};
    QTest::newRow("2 after a wrong answer: Correction, Continuer")
            << "Exercice2" << true << "lblInfo" << QStringList {"imgCorrection", "imgContinuer", "imgCorrection"};
}

void KeyboardTest::tabOrderEndsOnThePictureButtons()
{
    QFETCH(QString, window);
    QFETCH(bool, validatedWrong);
    QFETCH(QString, from);
    QFETCH(QStringList, tabs);
    QWidget *w = inFront(window);
    QVERIFY(w);
    if (validatedWrong) {
        click(control(w, QStringLiteral("imgValidation")));
        QVERIFY(Keys::onControl(control(w, from)));
    } else {
        tabTo(w, from);
    }
    for (const QString &to : tabs) {
        const bool back = to.startsWith(u'-');
        press(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        const QString name = back ? to.mid(1) : to;
        QVERIFY2(Keys::onControl(control(w, name)),
                 qPrintable(u"%1 expected, the keyboard is on %2"_qs.arg(name,
                                                                         QApplication::focusWidget()->objectName())));
    }
}

void KeyboardTest::pictureButtonsActOnSpaceAndReturn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("validatedWrong"); // with the mouse, first
    QTest::addColumn<QString>("effect");
    // clang-format off
    QTest::newRow("Validation, Space")        << "Exercice7"  << "imgValidation" << int(Qt::Key_Space)  << false << "validated";
    QTest::newRow("Validation, Return")       << "Exercice7"  << "imgValidation" << int(Qt::Key_Return) << false << "validated";
    QTest::newRow("Validation, keypad Enter") << "Exercice1"  << "imgValidation" << int(Qt::Key_Enter)  << false << "validated";
    QTest::newRow("Validation, a letter")     << "Exercice7"  << "imgValidation" << int(Qt::Key_V)      << false << "nothing";
    QTest::newRow("Correction, Space")        << "Exercice7"  << "imgCorrection" << int(Qt::Key_Space)  << true  << "corrected";
    QTest::newRow("Correction, Return")       << "Exercice19" << "imgCorrection" << int(Qt::Key_Return) << true  << "corrected";
    QTest::newRow("Continuer, Space")         << "Exercice7"  << "imgContinuer"  << int(Qt::Key_Space)  << true  << "closed";
    QTest::newRow("Continuer, Return")        << "Exercice2"  << "imgContinuer"  << int(Qt::Key_Return) << true  << "closed";
    QTest::newRow("Abandon, Space")           << "Exercice7"  << "imgAbandon"    << int(Qt::Key_Space)  << false << "abandoned";
    QTest::newRow("Abandon, Return")          << "Exercice17" << "imgAbandon"    << int(Qt::Key_Return) << false << "abandoned";
    QTest::newRow("ladybird, Space")          << "frmAccueil" << "Image2"        << int(Qt::Key_Space)  << false << "credits";
    QTest::newRow("ladybird, Return")         << "frmAccueil" << "Image2"        << int(Qt::Key_Return) << false << "credits";
    // clang-format on
}

void KeyboardTest::pictureButtonsActOnSpaceAndReturn()
{
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(int, key);
    QFETCH(bool, validatedWrong);
    QFETCH(QString, effect);
    QPointer<QWidget> w = inFront(window);
    QVERIFY(w);
    auto *exercise = qobject_cast<ExerciseWindow *>(w.data());
    if (validatedWrong) {
        click(control(w, QStringLiteral("imgValidation")));
        QCOMPARE(exercise->phase(), ExercisePhase::ShowingWrong);
    }
    const int n = exercise ? exercise->number() : 0;
    tabTo(w, picture);
    press(Qt::Key(key));
    settle();
    if (effect == u"validated") {
        QCOMPARE(exercise->phase(), ExercisePhase::ShowingWrong);
        QCOMPARE(session().result(exercise->number()), ExerciseResult::Failed);
    } else if (effect == u"nothing") {
        QCOMPARE(exercise->phase(), ExercisePhase::Answering);
    } else if (effect == u"corrected") {
        QCOMPARE(exercise->phase(), ExercisePhase::ShowingCorrection);
    } else if (effect == u"closed" || effect == u"abandoned") {
        QTRY_VERIFY(!w || !w->isVisible());
        auto *entry = control<QCheckBox>(TestSupport::window(QStringLiteral("frmAccueil")),
                                         QStringLiteral("chkExo%1").arg(n));
        QCOMPARE(entry->isChecked(), effect == u"closed");
        QCOMPARE(session().result(n), effect == u"closed" ? ExerciseResult::Failed : ExerciseResult::NotAttempted);
    } else if (effect == u"credits") {
        QTRY_VERIFY(TestSupport::window(QStringLiteral("frmAuteur")));
    } else {
        QFAIL("unknown effect");
    }
}

// The last proposal pressed counts, as with the mouse; a look at the egg cell's changes nothing.
void KeyboardTest::proposalsOfExercise7ChosenByKeys()
{
    QWidget *w = inFront(QStringLiteral("Exercice7"));
    QVERIFY(w);
    auto *caption = control<QLabel>(w, QStringLiteral("lblCaryo"));
    tabTo(w, QStringLiteral("img2"));
    press(Qt::Key_Space);
    QCOMPARE(caption->text(), QStringLiteral("Caryotype 2"));
    QVERIFY(shown(w, QStringLiteral("Image2")));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(Keys::onControl(control(w, QStringLiteral("img1"))));
    press(Qt::Key_Return);
    QCOMPARE(caption->text(), QStringLiteral("Caryotype 1"));
    QVERIFY(shown(w, QStringLiteral("Image1")) && !shown(w, QStringLiteral("Image2")));
    tabTo(w, QStringLiteral("img4"));
    press(Qt::Key_Space);
    QCOMPARE(caption->text(), QStringLiteral("Caryotype de cellule-oeuf"));
    tabTo(w, QStringLiteral("imgValidation"));
    press(Qt::Key_Space);
    auto *exercise = qobject_cast<ExerciseWindow *>(w);
    QCOMPARE(exercise->phase(), ExercisePhase::ShowingRight);
    QVERIFY(shown(w, QStringLiteral("Image4")));
}

void KeyboardTest::focusMarkShowsOnlyWithTheKeyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // Tab reaches it
    QTest::addColumn<QColor>("colour");   // the window's contrast
    QTest::newRow("menu: a check box, in white") << "frmAccueil"
                                                 << "chkExo2" << QColor(Qt::white);
    QTest::newRow("menu: the ladybird at the top edge") << "frmAccueil"
                                                        << "Image2" << QColor(Qt::white);
    QTest::newRow("identification: a field, in black") << "frmId"
                                                       << "txtPrenom" << QColor(Qt::black);
    QTest::newRow("exercise: Validation, in black") << "Exercice2"
                                                    << "imgValidation" << QColor(Qt::black);
    QTest::newRow("exercise: a list") << "Exercice2"
                                      << "cb3" << QColor(Qt::black);
    QTest::newRow("exercise 19: a person") << "Exercice19"
                                           << "perso(4)" << QColor(Qt::black);
}

// Two pixels of the window's contrast all round the control, a pixel off it (within the window),
// shown after Tab and gone at the next click, which leaves the pixels as they were.
void KeyboardTest::focusMarkShowsOnlyWithTheKeyboard()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, colour);
    QWidget *w = inFront(window);
    QVERIFY(w);
    QVERIFY(!FocusMark::keyboardInUse());
    QWidget *c = TestSupport::control(w, control);
    const QRect box(c->mapTo(w, QPoint(0, 0)), c->size());
    const QImage before = w->grab().toImage();
    QVERIFY(!FocusMark::shownMark(w));

    tabTo(w, control);
    QVERIFY(FocusMark::keyboardInUse());
    QVERIFY(FocusMark::shownMark(w));
    const QImage marked = w->grab().toImage();
    const QList<QRgb> markRing = ringAround(marked, box.adjusted(-1, -1, 1, 1), 2);
    QVERIFY(!markRing.isEmpty());
    for (QRgb pixel : markRing)
        QCOMPARE(QColor(pixel), colour);
    // The pixel between the mark and the control is the window's own (where the window's edge
    // does not bring the mark closer).
    if (FocusMark::shownMark(w)->geometry() == box.adjusted(-3, -3, 3, 3))
        QCOMPARE(ringAround(marked, box, 1), ringAround(before, box, 1));

    // Any click takes it away, even one that does nothing.
    const QList<QLabel *> labels = w->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    click(labels.first());
    QVERIFY(!FocusMark::keyboardInUse());
    QVERIFY(!FocusMark::shownMark(w));
    QCOMPARE(ringAround(w->grab().toImage(), box, 3), ringAround(before, box, 3));
}

void KeyboardTest::focusMarkIsWholeDevicePixelsAtEveryZoom_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("1920 x 1080, zoom 1.40625") << "B 1920x1080";
    QTest::newRow("1024 x 600, zoom 0.78125") << "C 1024x600";
    QTest::newRow("3840 x 2160, zoom 2.8125") << "E 3840x2160";
}

// Round(2 z) device pixels of white on each side of a menu entry's box, round(z) off it, with
// nothing of it beside them.
void KeyboardTest::focusMarkIsWholeDevicePixelsAtEveryZoom()
{
    QFETCH(QString, screen);
    const std::unique_ptr<QWidget> menu = openOn(QStringLiteral("frmAccueil"), screenNamed(screen));
    QVERIFY(menu);
    QTRY_COMPARE(QApplication::activeWindow(), menu.get());
    tabTo(menu.get(), QStringLiteral("chkExo2"));
    const qreal zoom = qobject_cast<DesignWindow *>(menu.get())->zoom();
    QVERIFY(zoom != 1.0);
    const int width = std::max(1, int(std::lround(2 * zoom))), gap = std::max(1, int(std::lround(zoom)));
    QWidget *c = control(menu.get(), QStringLiteral("chkExo2"));
    const QRect box(c->mapTo(menu.get(), QPoint(0, 0)), c->size());
    const QImage image = menu->grab().toImage();
    const QPoint middle = box.center();
    const QColor white(Qt::white);
    auto across = [&](QPoint from, QPoint step) { // from the control outwards: gap, mark, beyond
        QString seen;
        for (int i = 1; i <= gap + width + 1; ++i)
            seen += QColor(image.pixel(from + step * i)) == white ? u'W' : u'.';
        return seen;
    };
    const QString expected = QString(gap, u'.') + QString(width, u'W') + u'.';
    QCOMPARE(across({box.left(), middle.y()}, {-1, 0}), expected);
    QCOMPARE(across({box.right(), middle.y()}, {1, 0}), expected);
    QCOMPARE(across({middle.x(), box.top()}, {0, -1}), expected);
    QCOMPARE(across({middle.x(), box.bottom()}, {0, 1}), expected);
}

// A click on a picture presses it as ever and leaves the keyboard where it was.
void KeyboardTest::clickedPictureTakesNoFocus()
{
    QWidget *w = inFront(QStringLiteral("Exercice7"));
    QVERIFY(w);
    QWidget *first = control(w, QStringLiteral("img4"));
    QVERIFY(Keys::onControl(first));
    click(control(w, QStringLiteral("img2")));
    QCOMPARE(control<QLabel>(w, QStringLiteral("lblCaryo"))->text(), QStringLiteral("Caryotype 2"));
    QVERIFY(Keys::onControl(first));
    QVERIFY(!FocusMark::shownMark(w));
}

// The report printed by a pupil at the keyboard is the design's page: no mark on Imprimer.
void KeyboardTest::printedReportHasNoMark()
{
    QWidget *menu = inFront(QStringLiteral("frmAccueil"));
    QVERIFY(menu);
    tabTo(menu, QStringLiteral("cmdQuitter"));
    press(Qt::Key_Return);
    auto *report = qobject_cast<DesignWindow *>(TestSupport::window(QStringLiteral("frmBilan")));
    QVERIFY(report);
    QTRY_COMPARE(QApplication::activeWindow(), report);
    QVERIFY(FocusMark::shownMark(report));
    {
        const DesignWindow::AtDesignSize asPrinted(report);
        QVERIFY(!FocusMark::shownMark(report));
    }
    QVERIFY(FocusMark::shownMark(report));
}

void KeyboardTest::dragsMadeWithSpace_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");          // that takes and drops
    QTest::addColumn<bool>("letGo");       // Esc on the target, before the key
    QTest::addColumn<QString>("expected"); // what the target holds: a colour, or the picture of that control
    // clang-format off
    QTest::newRow("17: tag 3 on the spermatozoon")  << 17 << "imgCaryo(3)" << "imgCellule(3)" << int(Qt::Key_Space)  << false << "#c8e3d0";
    QTest::newRow("17: tag 2 on the ovum, Return")  << 17 << "imgCaryo(2)" << "imgCellule(2)" << int(Qt::Key_Return) << false << "#e8d6d0";
    QTest::newRow("17: Esc drops nothing")          << 17 << "imgCaryo(1)" << "imgCellule(1)" << int(Qt::Key_Space)  << true  << "#ffffff";
    QTest::newRow("18: chromosome 9 O in place 1")  << 18 << "Image1(2)"   << "img(1)"        << int(Qt::Key_Space)  << false << "Image1(2)";
    QTest::newRow("18: chromosome Y in place 4")    << 18 << "Image1(4)"   << "img(4)"        << int(Qt::Key_Space)  << false << "Image1(4)";
    QTest::newRow("18: Esc drops nothing")          << 18 << "Image1(3)"   << "img(2)"        << int(Qt::Key_Space)  << true  << "";
    QTest::newRow("19: colour-blind man on Rémi")   << 19 << "couleur(0)"  << "perso(9)"      << int(Qt::Key_Space)  << false << "#ff0000";
    QTest::newRow("19: carrier on the mother")      << 19 << "couleur(2)"  << "perso(5)"      << int(Qt::Key_Space)  << false << "#ffc0ff";
    QTest::newRow("19: Esc drops nothing")          << 19 << "couleur(4)"  << "perso(1)"      << int(Qt::Key_Space)  << true  << "#ffffff";
    // clang-format on
}

void KeyboardTest::dragsMadeWithSpace()
{
    QFETCH(int, n);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(bool, letGo);
    QFETCH(QString, expected);
    QWidget *w = inFront(QStringLiteral("Exercice%1").arg(n));
    QVERIFY(w);
    auto *drag = w->findChild<DragDrop *>();
    QVERIFY(drag);
    tabTo(w, source);
    press(Qt::Key(key));
    QVERIFY(drag->isDragging());
    QCOMPARE(drag->draggedSource(), control(w, source));
    tabTo(w, target);
    QVERIFY(drag->isDragging()); // Tab carries it on
    // The drag image goes with the keyboard.
    QWidget *t = control(w, target);
    const QPoint apart = drag->dragImage()->geometry().center() - QRect(t->mapTo(w, QPoint(0, 0)), t->size()).center();
    QVERIFY2(apart.manhattanLength() <= 2, qPrintable(u"%1, %2"_qs.arg(apart.x()).arg(apart.y())));
    if (letGo) {
        press(Qt::Key_Escape);
        QVERIFY(!drag->isDragging());
    }
    press(Qt::Key(key));
    QVERIFY(!drag->isDragging());
    const QString expectedHeld =
            expected.isEmpty() || expected.startsWith(u'#') ? expected : control<Picture>(w, expected)->source();
    QCOMPARE(heldBy(w, target), expectedHeld);
    // The drop is the mouse's: the answer counts.
    if (!letGo) {
        tabTo(w, QStringLiteral("imgValidation"));
        press(Qt::Key_Space);
        QVERIFY(qobject_cast<ExerciseWindow *>(w)->phase() != ExercisePhase::Answering);
        QCOMPARE(heldBy(w, target), expectedHeld);
    }
}

void KeyboardTest::karyotypeShownByTheKeyboardsRightClick_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("karyotype"); // shown afterwards; empty: the cover stays
    QTest::newRow("context-menu key on tag 2") << "imgCaryo(2)" << int(Qt::Key_Menu) << 0 << "img2";
    QTest::newRow("Shift+F10 on tag 1") << "imgCaryo(1)" << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "img1";
    QTest::newRow("F10 alone shows nothing") << "imgCaryo(3)" << int(Qt::Key_F10) << 0 << "";
}

void KeyboardTest::karyotypeShownByTheKeyboardsRightClick()
{
    QFETCH(QString, tag);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, karyotype);
    QWidget *w = inFront(QStringLiteral("Exercice17"));
    QVERIFY(w);
    tabTo(w, tag);
    press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    settle();
    QCOMPARE(shown(w, QStringLiteral("cadre1")), karyotype.isEmpty());
    for (const char *name : {"img1", "img2", "img3"})
        QCOMPARE(shown(w, QString::fromLatin1(name)) && !shown(w, QStringLiteral("cadre1")),
                 karyotype == QString::fromLatin1(name));
    QVERIFY(!w->findChild<DragDrop *>()->isDragging()); // a right click takes nothing
}

// On the classroom's screen, with larger and smaller ones beside it for the zoomed mark.
int main(int argc, char *argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.replace("screen.json", "screen-side-by-side.json"));
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    KeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_keyboard.moc"
