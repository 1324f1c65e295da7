#include "shell/frmaccueil.h"

#include "controls/elementname.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/touch.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/exercisepreparation.h"
#include "shell/frmauteur.h"
#include "shell/frmbilan.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace {

const QString lblTitre2Text = u"Unité et diversité des êtres humains"_s;
const QString image2Source = u":/assets/frmAccueil/coccinelle.svg"_s;
const QString image2Description = u"Montre l'auteur du logiciel."_s;
const QString cmdQuitterDescription = u"Ferme le menu et montre ton bilan."_s;
const QString chkExoDescription = u"Coche la case pour ouvrir l'exercice."_s;

// The height of an entry's title: most take two lines, some three, exercise 10 one.
int titleHeight(int n)
{
    if (n == 10)
        return 375;
    if ((n >= 7 && n <= 9) || (n >= 13 && n <= 19))
        return 735;
    return 615;
}

// What a screen reader says of an entry: "Exercice 7 : Programme génétique et divisions
// cellulaires", its title as the menu shows it.
QString entryName(const ExerciseEntry &e)
{
    QString name = e.menuTitle;
    const qsizetype dash = name.indexOf(u" - "_s);
    return dash < 0 ? name : name.replace(dash, 3, u" : "_s);
}

} // namespace

frmAccueil::frmAccueil()
    : SealedWindow("frmAccueil", Qt::black)
{
    setWindowTitle(u"Génétique 3ème - Unité et diversité des êtres humains"_s);

    // clang-format off
                       new Shape(this,      {.name = "Shape1",     .kind = ShapeKind::Rectangle, .box = {3600, 120, 8175, 1575},   .fill = Qt::black, .border = Qt::white});
                       new Label(this,      {.name = "lblTitre2",  .text = lblTitre2Text,        .box = {3720, 600, 7815, 495},    .font = arial(21.75, Bold), .color = Qt::white, .align = Qt::AlignHCenter});
    auto *Image2     = new Picture(this,    {.name = "Image2",     .source = image2Source,       .box = {14400, 0, 705, 735},      .toolTip = u"Cliquez sur moi !"_s, .accessibleName = u"Coccinelle"_s, .accessibleDescription = image2Description});
    cmdQuitter       = new PushButton(this, {.name = "cmdQuitter", .caption = u"&Quitter"_s,     .box = {13080, 10800, 975, 375},  .font = msSans(8.25, Bold), .face = QColor(0xef, 0xe9, 0xe7), .accessibleName = u"Quitter"_s, .accessibleDescription = cmdQuitterDescription});
    auto *Frame2     = new Panel(this,      {.name = "Frame2",                                   .box = {1268, 2040, 12735, 8655}, .background = Qt::black});
                       new Shape(Frame2,    {.name = "Shape2",     .kind = ShapeKind::Rectangle, .box = {0, 120, 12735, 8535},     .fill = Qt::black, .border = Qt::white});
    // clang-format on

    const QString green = u":/assets/frmAccueil/feuvert.svg"_s;
    const QString red = u":/assets/frmAccueil/feurouge.svg"_s;
    const QFont titleFont = msSans(9.75, Bold);
    const QColor lavender(0xc0, 0xc0, 0xff);
    for (int n = 1; n <= exerciseCount; ++n) {
        const ExerciseEntry &e = ExerciseRegistry::entry(n);
        const bool left = e.column == 1;
        const int titleLeft = left ? 240 : 6600;
        const int boxLeft = left ? 5040 : 11760;
        const int lightLeft = left ? 5400 : 12120;
        const int top = 360 + 840 * e.row;
        const int lightTop = 240 + 840 * e.row;
        const int titleWidth = n == 18 ? 4815 : 4695;
        const QByteArray titleName = e.labelName.toUtf8();
        const QByteArray checkName = e.checkName.toUtf8();
        const QByteArray greenName = elementName("imgFeuvert", n - 1);
        const QByteArray redName = elementName("imgFeurouge", n - 1);
        // clang-format off
        lblExo[n]          = new Label(Frame2,    {.name = titleName.constData(), .text = e.menuTitle, .box = {titleLeft, top, titleWidth, titleHeight(n)}, .font = titleFont, .color = lavender});
        chkExo[n]          = new CheckBox(Frame2, {.name = checkName.constData(),                      .box = {boxLeft, top, 375, 375},                     .background = Qt::black, .accessibleName = entryName(e), .accessibleDescription = chkExoDescription});
        imgFeuvert[n - 1]  = new Picture(Frame2,  {.name = greenName.constData(), .source = green,     .box = {lightLeft, lightTop, 480, 480},              .hidden = true, .accessibleName = u"Exercice %1 réussi"_s.arg(n)});
        imgFeurouge[n - 1] = new Picture(Frame2,  {.name = redName.constData(),   .source = red,       .box = {lightLeft, lightTop, 480, 480},              .hidden = true, .accessibleName = u"Exercice %1 échoué"_s.arg(n)});
        // clang-format on
        connect(chkExo[n], &QCheckBox::toggled, this, [this, n] { onChkExoClick(n); });
        Touch::tapGoesTo(lblExo[n], chkExo[n]); // a finger ticks the entry on its title too
    }

    // The keyboard walks the entries in their order, then reaches "&Quitter".
    for (int n = 1; n < exerciseCount; ++n)
        setTabOrder(chkExo[n], chkExo[n + 1]);
    setTabOrder(chkExo[exerciseCount], cmdQuitter);

    focusFirstOpenEntry();

    connect(cmdQuitter, &QPushButton::clicked, this, &frmAccueil::onCmdQuitterClick);
    connect(Image2, &Picture::clicked, this, &frmAccueil::onImage2Click);
    setTabOrder(cmdQuitter, Image2); // the ladybird, a button for the keyboard once connected, comes last
    MenuLink::attach(this, this);
    // The pupil reads the menu before he ticks: time enough to make the exercises ready.
    prepareExercises(this);
}

// The opening rule: a ticked box greys its entry and opens the exercise.
void frmAccueil::onChkExoClick(int n)
{
    if (!chkExo[n]->isChecked())
        return;
    // A focused control that is disabled hands the focus on to the next entry, which a screen
    // reader would then read out before the exercise: no control holds it while the exercise is
    // open (a screen reader may tick a box without moving the focus there), and the menu gives
    // it to the first entry still to do when it comes back in front or the exercise ends.
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    chkExo[n]->setEnabled(false);
    lblExo[n]->setEnabled(false);
    if (ExerciseWindow *window = createExerciseWindow(n)) {
        m_exercises.removeAll(nullptr);
        m_exercises.append(window);
        // Back on the menu, the keyboard waits where the work goes on.
        connect(window, &QObject::destroyed, this, &frmAccueil::focusFirstOpenEntry);
        // What its first paint would make, made before it is on the screen: its first frame there
        // holds it all.
        makeReadyToShow(window);
        window->showOverScreen();
    }
}

void frmAccueil::showLight(int n, bool right)
{
    (right ? imgFeuvert : imgFeurouge)[n - 1]->show();
    focusFirstOpenEntry();
}

void frmAccueil::releaseMenuEntry(int n)
{
    lblExo[n]->setEnabled(true);
    chkExo[n]->setEnabled(true);
    chkExo[n]->setChecked(false);
    focusFirstOpenEntry();
}

// The keyboard waits on the first exercise still to do, so that a key pressed on coming back
// to the menu goes on with the work; Quitter, which ends it, only once every entry is done and
// no exercise is open. Set while an exercise covers the menu, it takes effect when the menu
// comes back in front.
void frmAccueil::focusFirstOpenEntry()
{
    for (int n = 1; n <= exerciseCount; ++n) {
        if (chkExo[n]->isEnabled()) {
            chkExo[n]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (!openExercise())
        cmdQuitter->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason); // on the menu itself, on no control
}

// Reached while an exercise is open, the menu has given the keyboard to no control (see
// onChkExoClick); Qt would hand it to the first control that takes it, Quitter among them.
void frmAccueil::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
        focusFirstOpenEntry();
    SealedWindow::changeEvent(event);
}

// The exercise opened last among those still open, if any.
ExerciseWindow *frmAccueil::openExercise() const
{
    for (auto it = m_exercises.crbegin(); it != m_exercises.crend(); ++it) {
        // Asked again as one is deleted (its destroyed()): by then it is an exercise no more.
        auto *exercise = qobject_cast<ExerciseWindow *>(it->data());
        if (exercise && exercise->isVisible())
            return exercise;
    }
    return nullptr;
}

// The report is the end of the work: it opens once no exercise is open, and shows every result.
// An exercise left open behind the menu (the pupil switched windows) comes back in front
// instead, to be finished or abandoned.
void frmAccueil::onCmdQuitterClick()
{
    if (ExerciseWindow *exercise = openExercise()) {
        exercise->setWindowState(exercise->windowState() & ~Qt::WindowMinimized);
        exercise->raise();
        exercise->activateWindow();
        return;
    }
    (new frmBilan)->show();
    closeWindow();
}

void frmAccueil::onImage2Click()
{
    if (!m_auteur)
        m_auteur = new frmAuteur;
    // Brought to the front even when the pupil has minimised it.
    m_auteur->setWindowState(m_auteur->windowState() & ~Qt::WindowMinimized);
    m_auteur->show();
    m_auteur->raise();
    m_auteur->activateWindow();
}
