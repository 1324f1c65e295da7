#include "testsupport.h"

#include "controls/appearance.h"
#include "controls/designwindow.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/sealedwindow.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/frmpresentation.h"
#include "shell/windowcatalog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>

namespace TestSupport {

void prepareApplication(QApplication &app)
{
    applyAppearance(app);
    app.setQuitOnLastWindowClosed(false);
    QApplication::setCursorFlashTime(0);
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QScreen *screenNamed(const QString &name, const std::source_location &where)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    QTest::qFail(qPrintable(QStringLiteral("no screen %1").arg(name)), where.file_name(), int(where.line()));
    return QGuiApplication::primaryScreen();
}

std::unique_ptr<QWidget> openOn(const QString &name, QScreen *screen)
{
    std::unique_ptr<QWidget> window(WindowCatalog::create(name));
    if (!window || !screen)
        return window;
    window->setAttribute(Qt::WA_DeleteOnClose, false); // the caller's, closed or not
    window->setScreen(screen);
    if (auto *design = qobject_cast<DesignWindow *>(window.get()))
        design->fitToScreen();
    WindowCatalog::show(window.get());
    settle();
    return window;
}

void resetRun()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *sealed = qobject_cast<SealedWindow *>(w))
            sealed->closeWindow();
        else if (w->isWindow() && w->testAttribute(Qt::WA_DeleteOnClose))
            w->close();
    }
    settle();
    session() = SessionState {};
}

void failMissingControl(const QString &name, const QWidget *window, const std::source_location &where)
{
    const QString message = QStringLiteral("control %1 not found in %2")
                                    .arg(name, window ? window->objectName() : QStringLiteral("(no window)"));
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
}

QWidget *standIns()
{
    static QPointer<QWidget> holder;
    if (!holder) {
        holder = new QWidget;
        holder->setObjectName(QStringLiteral("standIns"));
        new Label(holder, {.name = "standInLabel"});
        new Picture(holder, {.name = "standInPicture"});
        new Shape(holder, {.name = "standInShape"});
        new ComboList(holder, {.name = "standInList"});
        new CheckBox(holder, {.name = "standInCheck"});
        new TextField(holder, {.name = "standInField"});
        new PushButton(holder, {.name = "standInButton"});
    }
    return holder;
}

QWidget *window(const QString &name)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

void click(QWidget *widget)
{
    if (!widget)
        return;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void pick(QComboBox *list, const QString &item)
{
    const int index = list->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no item '%1' in %2").arg(item, list->objectName())));
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex modelIndex = view->model()->index(index, 0);
    view->scrollTo(modelIndex);
    const QRect r = view->visualRect(modelIndex);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTRY_VERIFY(!view->isVisible());
}

void type(QWidget *widget, const QString &text)
{
    widget->setFocus(Qt::OtherFocusReason);
    // keyClicks knows only ASCII keys: an accented letter or a combining accent is sent as
    // the text of a key the keyboard has no name for, as an input method delivers it.
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void drag(QWidget *source, QWidget *over, QPoint at)
{
    if (!source || !over)
        return;
    if (at.isNull())
        at = over->rect().center();
    const QPoint from = source->rect().center();
    const QPoint to = source->mapFromGlobal(over->mapToGlobal(at));
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(source, from + (to - from) * step / 4);
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, to);
}

void MenuCase::init()
{
    resetRun();
    m_menu = menuAfterStartUp();
    QVERIFY(m_menu);
}

void MenuCase::cleanup()
{
    resetRun();
}

QWidget *menuAfterStartUp(const QString &nom, const QString &prenom, const QString &classe)
{
    (new frmPresentation)->show();
    QWidget *presentation = window(QStringLiteral("frmPresentation"));
    click(presentation->findChild<QWidget *>(QStringLiteral("Image1")));
    settle();
    QWidget *info = window(QStringLiteral("frmInfo1"));
    click(info->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    settle();
    QWidget *id = window(QStringLiteral("frmId"));
    auto *txtNom = id->findChild<QLineEdit *>(QStringLiteral("txtNom"));
    txtNom->setText(nom);
    id->findChild<QLineEdit *>(QStringLiteral("txtPrenom"))->setText(prenom);
    id->findChild<QLineEdit *>(QStringLiteral("txtClasse"))->setText(classe);
    click(id->findChild<QPushButton *>(QStringLiteral("Command1")));
    settle();
    return window(QStringLiteral("frmAccueil"));
}

ExerciseWindow *openExercise(QWidget *menu, int n)
{
    auto *box = menu->findChild<QCheckBox *>(QStringLiteral("chkExo%1").arg(n));
    click(box);
    settle();
    return qobject_cast<ExerciseWindow *>(window(QStringLiteral("Exercice%1").arg(n)));
}

void fillLists(QWidget *window, const QStringList &lists, Entry how, const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        auto *list = control<QComboBox>(window, lists.value(i));
        if (how == Entry::Pick)
            pick(list, texts[i]);
        else
            type(list, texts[i]);
    }
}

void verifyValidated(ExerciseWindow *window, QWidget *menu, bool right, const QString &errorMessage)
{
    const int n = window->number();
    auto shown = [](QWidget *w, const QString &name) {
        QWidget *control = w->findChild<QWidget *>(name);
        return control && control->isVisible();
    };
    QCOMPARE(window->phase(), right ? ExercisePhase::ShowingRight : ExercisePhase::ShowingWrong);
    QCOMPARE(session().result(n), right ? ExerciseResult::Succeeded : ExerciseResult::Failed);
    QCOMPARE(shown(menu, QStringLiteral("imgFeuvert(%1)").arg(n - 1)), right);
    QCOMPARE(shown(menu, QStringLiteral("imgFeurouge(%1)").arg(n - 1)), !right);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblInfo"))->text(), right ? Messages::success : errorMessage);
    QCOMPARE(shown(window, QStringLiteral("imgBon")), right);
    QCOMPARE(shown(window, QStringLiteral("imgfaux")), !right);
    QCOMPARE(shown(window, QStringLiteral("imgCorrection")), !right);
    QVERIFY(shown(window, QStringLiteral("imgContinuer")));
    QVERIFY(!shown(window, QStringLiteral("imgValidation")));
    QVERIFY(!shown(window, QStringLiteral("imgAbandon")));
}

void verifyListsKept(QWidget *window, const QStringList &lists, const QStringList &texts)
{
    QCOMPARE(lists.size(), texts.size());
    for (qsizetype i = 0; i < lists.size(); ++i) {
        auto *list = control<QComboBox>(window, lists[i]);
        QVERIFY(list);
        QVERIFY2(!list->isEnabled(), qPrintable(lists[i]));
        QCOMPARE(list->currentText(), texts[i]);
    }
}

void verifyBackOnMenu(QWidget *menu, int n, bool right)
{
    QVERIFY(!window(QStringLiteral("Exercice%1").arg(n)));
    auto *chk = control<QCheckBox>(menu, QStringLiteral("chkExo%1").arg(n));
    QVERIFY(chk);
    QVERIFY(chk->isChecked());
    QVERIFY(!chk->isEnabled());
    QCOMPARE(shown(menu, QStringLiteral("imgFeuvert(%1)").arg(n - 1)), right);
    QCOMPARE(shown(menu, QStringLiteral("imgFeurouge(%1)").arg(n - 1)), !right);
    QCOMPARE(session().result(n), right ? ExerciseResult::Succeeded : ExerciseResult::Failed);
}

void continueToMenu(ExerciseWindow *window, QWidget *menu, bool right)
{
    QVERIFY(window);
    const int n = window->number();
    QPointer<ExerciseWindow> watched(window);
    click(control(window, QStringLiteral("imgContinuer")));
    settle();
    QVERIFY2(watched.isNull(), "the window is still there after Continuer");
    verifyBackOnMenu(menu, n, right);
}

void verifyInputsNamed(QWidget *window)
{
    QStringList names;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool field = qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget());
        if (!qobject_cast<QComboBox *>(w) && !qobject_cast<QCheckBox *>(w) && !qobject_cast<QPushButton *>(w) && !field)
            continue;
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!names.contains(w->accessibleName()), qPrintable(w->accessibleName()));
        names << w->accessibleName();
    }
}

QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; list && i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

bool shown(QWidget *window, const QString &name)
{
    QWidget *found = control(window, name);
    return found && found->isVisible();
}

QString infoText(QWidget *window)
{
    auto *label = control<QLabel>(window, QStringLiteral("lblInfo"));
    return label ? label->text() : QString();
}

void switchAwayAndBack(QWidget *window)
{
    QWidget other;
    other.setGeometry(0, 0, 200, 200);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.hide();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void repeatKey(QWidget *focus, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text, int times)
{
    for (int i = 0; i < times; ++i) {
        for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent repeat(type, key, modifiers, text, true);
            QApplication::sendEvent(focus, &repeat);
        }
    }
}

DoubleClickTime::DoubleClickTime(int ms)
    : m_given(QGuiApplication::styleHints()->mouseDoubleClickInterval())
{
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms);
}

DoubleClickTime::~DoubleClickTime()
{
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_given);
}

} // namespace TestSupport
