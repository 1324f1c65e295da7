// What a screen reader finds in every window: each control a pupil can act on has a French
// name of its own, the marks and lights say what they mean, and the frames say nothing.
#include "testsupport.h"

#include "controls/dragdrop.h"
#include "controls/inputs.h"
#include "controls/picture.h"
#include "controls/sealedwindow.h"
#include "controls/shape.h"
#include "framework/exercisewindow.h"
#include "shell/windowcatalog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <memory>

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void everyControlHasItsOwnName_data();
    void everyControlHasItsOwnName();
    void controlsSayWhatTheyAre_data();
    void controlsSayWhatTheyAre();
    void pressablePicturesAreToldFromDecoration();
    void picturePressedAsALeftClick_data();
    void picturePressedAsALeftClick();
    void listKeepsItsNameOnceFilled_data();
    void listKeepsItsNameOnceFilled();
    void windowsAreFrames();
};

namespace {

// A control the pupil can act on: a list, a field, a button or a check box that is enabled
// when the window opens, a picture that reacts to the mouse, a drop target, and the sources
// and targets of the window's drag and drop. The text field inside an editable list belongs
// to its list.
struct Actionable
{
    explicit Actionable(const QWidget *window)
    {
        for (const DragDrop *dnd : window->findChildren<DragDrop *>()) {
            for (QWidget *w : dnd->sources())
                dragAndDrop << w;
            for (QWidget *w : dnd->targets())
                dragAndDrop << w;
        }
    }
    bool operator()(const QWidget *w) const
    {
        if (dragAndDrop.contains(w))
            return true;
        if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w))
            return w->isEnabled();
        if (qobject_cast<const QLineEdit *>(w))
            return w->isEnabled() && !qobject_cast<const QComboBox *>(w->parentWidget());
        if (const auto *picture = qobject_cast<const Picture *>(w))
            return picture->reactsToMouse();
        return w->acceptDrops();
    }
    QSet<const QWidget *> dragAndDrop;
};

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// Walks the accessibility tree from the window down to the controls a pupil can act on;
// a list is not entered (its items are not controls of the window).
void collect(QAccessibleInterface *node, const Actionable &actionable, QList<QAccessibleInterface *> &found)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        auto *widget = qobject_cast<QWidget *>(child->object());
        if (widget && actionable(widget))
            found << child;
        else
            collect(child, actionable, found);
    }
}

// The shapes and lines that only frame a window's content.
QList<const QWidget *> framingDrawings(const QWidget *window)
{
    QList<const QWidget *> drawings;
    if (const auto *exercise = qobject_cast<const ExerciseWindow *>(window)) {
        const FrameDesign &d = exercise->frameDesign();
        for (const char *name : {d.band, d.rule, d.contentFrame, d.messageBackground, d.questionFrame})
            if (name)
                if (const QWidget *drawing =
                            window->findChild<const QWidget *>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly))
                    drawings << drawing;
        return drawings;
    }
    for (const QWidget *drawing : window->findChildren<const QWidget *>())
        if (qobject_cast<const Shape *>(drawing) || qobject_cast<const Line *>(drawing))
            drawings << drawing;
    return drawings;
}

// A window of the catalog, shown as the program shows it, closed the way it closes.
struct OpenWindow
{
    explicit OpenWindow(const QString &name)
        : window(WindowCatalog::create(name))
    {
        if (window) {
            WindowCatalog::show(window.get());
            QCoreApplication::processEvents();
        }
    }
    ~OpenWindow()
    {
        if (auto *sealed = qobject_cast<SealedWindow *>(window.get()))
            sealed->closeWindow();
    }
    std::unique_ptr<QWidget> window;
};

} // namespace

void AccessibilityTest::everyControlHasItsOwnName_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : WindowCatalog::names())
        QTest::newRow(qPrintable(name)) << name;
}

void AccessibilityTest::everyControlHasItsOwnName()
{
    QFETCH(QString, window);
    const OpenWindow opened(window);
    QWidget *w = opened.window.get();
    QVERIFY(w);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(w);
    QVERIFY(root);

    const Actionable actionable(w);
    QList<QAccessibleInterface *> controls;
    collect(root, actionable, controls);

    QStringList faults;
    QSet<QWidget *> reached;
    QMap<QString, QString> owners; // name -> the control that has it
    for (QAccessibleInterface *control : std::as_const(controls)) {
        auto *widget = static_cast<QWidget *>(control->object());
        reached << widget;
        const QString name = control->text(QAccessible::Name).trimmed();
        if (name.isEmpty()) {
            faults << describe(widget) + QStringLiteral(": no accessible name");
            continue;
        }
        if (name == widget->objectName())
            faults << describe(widget) + QStringLiteral(": named after its objectName, not in French");
        if (owners.contains(name))
            faults << QStringLiteral("%1 and %2 share the name \"%3\"").arg(owners.value(name), describe(widget), name);
        owners.insert(name, describe(widget));
    }
    // Nothing a pupil can act on is left out of the tree that assistive technology reads.
    for (QWidget *widget : w->findChildren<QWidget *>())
        if (actionable(widget) && !reached.contains(widget))
            faults << describe(widget) + QStringLiteral(": not in the accessibility tree");
    // Frames are drawings, nothing to read: the exercise frame's band, rule and boxes, and
    // every shape and line of the other windows. (An exercise may name a shape that shows
    // something, a cell or a chromosome.)
    for (const QWidget *drawing : framingDrawings(w))
        if (!drawing->accessibleName().isEmpty())
            faults << describe(drawing) + QStringLiteral(": a frame drawing with a name");

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n    "))));
}

// What a screen reader says of a control: its name, and whether it is a button, an image or
// a check box.
void AccessibilityTest::controlsSayWhatTheyAre_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const int button = QAccessible::Button, image = QAccessible::Graphic;
    // clang-format off
    QTest::newRow("tick") << "Exercice1" << "imgBon" << "Réponse juste" << image;
    QTest::newRow("cross") << "Exercice1" << "imgfaux" << "Réponse fausse" << image;
    QTest::newRow("Validation") << "Exercice5" << "imgValidation" << "Validation" << button;
    QTest::newRow("Continuer, hidden") << "Exercice5" << "imgContinuer" << "Continuer" << button;
    QTest::newRow("Abandon") << "Exercice5" << "imgAbandon" << "Abandonner l'exercice" << button;
    QTest::newRow("karyotype") << "Exercice5" << "Image1" << "Caryotype A" << image;
    QTest::newRow("title picture") << "frmPresentation" << "Image1" << "Chromosome" << button;
    QTest::newRow("ladybird") << "frmAccueil" << "Image2" << "Coccinelle" << button;
    QTest::newRow("green light 4") << "frmAccueil" << "imgFeuvert(3)" << "Exercice 4 réussi" << image;
    QTest::newRow("red light 4") << "frmAccueil" << "imgFeurouge(3)" << "Exercice 4 échoué" << image;
    QTest::newRow("green light 20") << "frmAccueil" << "imgFeuvert(19)" << "Exercice 20 réussi" << image;
    QTest::newRow("entry 7") << "frmAccueil" << "chkExo7" << "Exercice 7 : Programme génétique et divisions cellulaires"
                             << int(QAccessible::CheckBox);
    // clang-format on
}

void AccessibilityTest::controlsSayWhatTheyAre()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    const OpenWindow opened(window);
    QWidget *widget = TestSupport::control(opened.window.get(), control);
    QVERIFY(widget);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(node);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(int(node->role()), role);
}

// A picture is pressable when something listens to it, and only then.
void AccessibilityTest::pressablePicturesAreToldFromDecoration()
{
    QWidget window;
    auto *decoration = new Picture(&window, {.name = "decoration"});
    auto *button = new Picture(&window, {.name = "button"});
    auto *dragSource = new Picture(&window, {.name = "dragSource"});
    QObject::connect(button, &Picture::clicked, &window, [] {});
    QObject::connect(dragSource, &Picture::mousePressed, &window, [] {});
    QVERIFY(!decoration->reactsToMouse());
    QVERIFY(button->reactsToMouse());
    QVERIFY(dragSource->reactsToMouse());
}

// Pressed by assistive technology, a picture button emits what a left click emits, the press and
// then the click; one that cannot be clicked (disabled, hidden) or that nothing listens to does nothing.
void AccessibilityTest::picturePressedAsALeftClick_data()
{
    QTest::addColumn<QString>("picture"); // "button", "disabled", "hidden", "decoration"
    QTest::addColumn<bool>("pressed");
    QTest::newRow("button") << "button" << true;
    QTest::newRow("disabled") << "disabled" << false;
    QTest::newRow("hidden") << "hidden" << false;
    QTest::newRow("decoration") << "decoration" << false;
}

void AccessibilityTest::picturePressedAsALeftClick()
{
    QFETCH(QString, picture);
    QFETCH(bool, pressed);
    QWidget window;
    window.resize(200, 200);
    auto *p = new Picture(&window, {.name = "picture", .box = {0, 0, 900, 900}, .accessibleName = u"Image"_qs});
    QStringList heard;
    if (picture != u"decoration") {
        QObject::connect(p, &Picture::mousePressed, &window, [&](Qt::MouseButton button, const QPoint &at) {
            heard << (button == Qt::LeftButton && p->rect().contains(at) ? u"left press"_qs : u"other press"_qs);
        });
        QObject::connect(p, &Picture::clicked, &window, [&] { heard << u"click"_qs; });
    }
    p->setEnabled(picture != u"disabled");
    p->setVisible(picture != u"hidden");
    window.show();
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(p);
    QVERIFY(node);
    QAccessibleActionInterface *actions = node->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), picture != u"decoration");
    actions->doAction(QAccessibleActionInterface::pressAction());
    const QStringList leftClick {u"left press"_qs, u"click"_qs};
    QCOMPARE(heard, pressed ? leftClick : QStringList());
    QVERIFY(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
    // Reached by the keyboard's Tab once something listens to it, never by a click.
    QCOMPARE(p->focusPolicy(), picture == u"decoration" ? Qt::NoFocus : Qt::TabFocus);
}

// A list is named for what it asks whatever it holds; what it holds is its value.
void AccessibilityTest::listKeepsItsNameOnceFilled_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("pick-only") << false;
    QTest::newRow("editable") << true;
}

void AccessibilityTest::listKeepsItsNameOnceFilled()
{
    QFETCH(bool, editable);
    QWidget window;
    auto *list = new ComboList(&window,
                               {.name = "cb1",
                                .box = {0, 0, 1500, 300},
                                .items = {u"du nez de sa mère"_qs, u"des oreilles de son père"_qs},
                                .editable = editable,
                                .accessibleName = u"Liste 1 : le nez du fils"_qs});
    window.show();
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(list);
    QVERIFY(node);
    QCOMPARE(int(node->role()), int(QAccessible::ComboBox));
    QCOMPARE(node->text(QAccessible::Name), u"Liste 1 : le nez du fils"_qs);
    QCOMPARE(node->text(QAccessible::Value), QString());
    list->setCurrentIndex(0);
    if (editable)
        list->setEditText(u"du nez"_qs);
    QCOMPARE(node->text(QAccessible::Name), u"Liste 1 : le nez du fils"_qs);
    QCOMPARE(node->text(QAccessible::Value), editable ? u"du nez"_qs : u"du nez de sa mère"_qs);
}

// Windows say they are windows: a screen reader reads "cadre", not a filler.
void AccessibilityTest::windowsAreFrames()
{
    for (const QString &name : WindowCatalog::names()) {
        const OpenWindow opened(name);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(opened.window.get());
        QVERIFY(node);
        QVERIFY2(node->role() == QAccessible::Window || node->role() == QAccessible::Dialog, qPrintable(name));
    }
}

HELIXOR_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
