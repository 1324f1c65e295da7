#include "framework/exercisewindow.h"

#include "controls/fonts.h"
#include "controls/announcement.h"
#include "framework/menulink.h"
#include "session/sessionstate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace FramePictures {
const QString validation = QStringLiteral(":/assets/frame/validation.svg");
const QString correction = QStringLiteral(":/assets/frame/correction.svg");
const QString continuer = QStringLiteral(":/assets/frame/continuer.svg");
const QString abandon = QStringLiteral(":/assets/frame/abandon.svg");
const QString bon = QStringLiteral(":/assets/frame/bon.svg");
const QString faux = QStringLiteral(":/assets/frame/faux.svg");
const QString abandonDescription = u"Revient au menu sans valider : l'exercice pourra être repris."_s;
} // namespace FramePictures

ExerciseWindow::ExerciseWindow(const char *name, const FrameDesign &design)
    : SealedWindow(name, design.background),
      m_design(design)
{
    setWindowTitle(design.caption);
    // A screen reader opening the window says which exercise it is, as the window's heading does.
    setAccessibleName(u"Exercice %1 : %2"_s.arg(design.number).arg(design.heading));

    // Built from the bottom of the stack up: later controls lie in front.
    const FrameDesign &d = design;
    const QString number = u"Exercice %1"_s.arg(d.number);
    const QColor red(0xd6, 0x10, 0x10);
    const QColor grey(0xef, 0xe9, 0xe7);
    const QColor brown(0x89, 0x41, 0x25);
    const auto rounded = ShapeKind::RoundedRectangle;
    using namespace FramePictures;
    // clang-format off
    titleBand         = new Shape(this, {.name = d.band,              .kind = rounded,        .box = d.bandBox,                .fill = d.bandFill});
    titleLabel        = new Label(this, {.name = d.title,             .text = d.heading,      .box = d.titleBox,               .font = arial(21.75, Bold), .color = d.titleColor, .align = Qt::AlignHCenter, .autoSize = true});
    new Line(this,                      {.name = d.rule,              .x1 = 240, .y1 = 1320,  .x2 = 15000, .y2 = 1320,         .width = 5});
    numberLabel       = new Label(this, {.name = d.numberLabel,       .text = number,         .box = d.numberBox,              .font = arial(12, Bold), .autoSize = true});
    if (d.contentFrame)
        contentFrame  = new Shape(this, {.name = d.contentFrame,      .kind = ShapeKind::Rectangle, .box = d.contentBox,       .border = red, .borderWidth = 2});
    messageBackground = new Shape(this, {.name = d.messageBackground, .kind = rounded,        .box = d.messageBox,             .fill = grey});
    lblInfo           = new Label(this, {.name = "lblInfo",           .text = d.startMessage, .box = {360, 3840, 2175, 1935},  .font = arial(9.75, Bold)});
    questionFrame     = new Shape(this, {.name = d.questionFrame,     .kind = rounded,        .box = d.questionFrameBox,       .border = brown});
    lblQuestion       = new Label(this, {.name = d.questionLabel,     .text = d.question,     .box = d.questionBox,            .font = d.questionFont, .color = brown});

    imgAbandon        = new Picture(this, {.name = "imgAbandon",    .source = abandon,    .box = d.abandonBox,               .accessibleName = u"Abandonner l'exercice"_s, .accessibleDescription = abandonDescription});
    imgValidation     = new Picture(this, {.name = "imgValidation", .source = validation, .box = {240, 1680, 1710, 495},                  .accessibleName = u"Validation"_s, .accessibleDescription = u"Vérifie tes réponses, une seule fois."_s});
    imgCorrection     = new Picture(this, {.name = "imgCorrection", .source = correction, .box = {240, 2280, 1710, 495}, .hidden = true, .accessibleName = u"Correction"_s, .accessibleDescription = u"Montre la correction de l'exercice."_s});
    imgContinuer      = new Picture(this, {.name = "imgContinuer",  .source = continuer,  .box = {240, 2880, 1710, 495}, .hidden = true, .accessibleName = u"Continuer"_s, .accessibleDescription = u"Revient au menu."_s});
    imgBon            = new Picture(this, {.name = "imgBon",        .source = bon,        .box = d.bonBox,                   .hidden = true, .accessibleName = u"Réponse juste"_s});
    imgfaux           = new Picture(this, {.name = "imgfaux",       .source = faux,       .box = d.fauxBox,                  .hidden = true, .accessibleName = u"Réponse fausse"_s});
    // clang-format on
    carryAnnouncements(lblInfo);

    connect(imgValidation, &Picture::clicked, this, &ExerciseWindow::onValidation);
    connect(imgCorrection, &Picture::clicked, this, &ExerciseWindow::onCorrection);
    connect(imgContinuer, &Picture::clicked, this, &ExerciseWindow::onContinuer);
    connect(imgAbandon, &Picture::clicked, this, &ExerciseWindow::onAbandon);
}

void ExerciseWindow::showEvent(QShowEvent *event)
{
    if (!m_stacked) {
        m_stacked = true;
        stackFrameAndInputs();
        if (!m_initialFocus)
            m_initialFocus = firstOwnControl();
        frameButtonsLastForTheKeyboard(m_initialFocus);
        if (m_initialFocus)
            m_initialFocus->setFocus(Qt::OtherFocusReason);
    }
    SealedWindow::showEvent(event);
    // Opened from the menu, which covers the screen too: the exercise comes in front of it
    // and takes the keyboard (activating a window raises it).
    activateWindow();
}

// The content of a window is built after the frame. From the back to the front: the frame's
// drawings, the window's content, the message, the red cross, the tick, the picture buttons,
// the controls the window keeps above the frame, and the input controls above everything.
void ExerciseWindow::stackFrameAndInputs()
{
    for (QWidget *w : std::initializer_list<QWidget *> {lblInfo, imgfaux, imgBon, imgValidation, imgCorrection,
                                                        imgContinuer, imgAbandon})
        w->raise();
    for (const QPointer<QWidget> &w : std::as_const(m_aboveFrame))
        if (w)
            w->raise();
    const auto children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : children)
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w))
            w->raise();
}

// The keyboard reaches the window's own controls in their order from where it starts, then
// Validation, Correction, Continuer and Abandon, as many as show: the frame's buttons go just
// before the control it starts on.
void ExerciseWindow::frameButtonsLastForTheKeyboard(QWidget *start)
{
    QWidget *last = start ? start->previousInFocusChain() : previousInFocusChain();
    // Qt orders only controls that take the focus.
    while ((last == this || last->focusPolicy() == Qt::NoFocus) && last != start)
        last = last->previousInFocusChain();
    if (last == imgAbandon || last == start)
        return;
    for (QWidget *button : std::initializer_list<QWidget *> {imgValidation, imgCorrection, imgContinuer, imgAbandon}) {
        if (button != last)
            setTabOrder(last, button);
        last = button;
    }
}

// Where the keyboard starts: the first of the window's own controls that a click gives the focus
// to, else the first the keyboard reaches (a picture to press, a drag source). Qt would start on
// the control that follows the window in its chain, which the frame's buttons now lead.
QWidget *ExerciseWindow::firstOwnControl() const
{
    QWidget *reached = nullptr;
    for (QWidget *w = imgAbandon->nextInFocusChain(); w != imgAbandon; w = w->nextInFocusChain()) {
        if (w == imgValidation || w == this || !w->isEnabled() || !w->isVisibleTo(this))
            continue;
        if (w->focusPolicy() & Qt::ClickFocus)
            return w;
        if (!reached && (w->focusPolicy() & Qt::TabFocus))
            reached = w;
    }
    return reached;
}

// Each step runs at most once per opening: a second click of a double click, landing on a
// button that its first click has just hidden, finds the phase moved on and does nothing.
void ExerciseWindow::onValidation()
{
    if (m_phase != ExercisePhase::Answering || m_leaving)
        return;
    imgValidation->hide();
    imgAbandon->hide();
    lockInputs();
    if (validate()) {
        lblInfo->setText(Messages::success);
        imgBon->show();
        recordResult(true);
        imgContinuer->show();
        m_phase = ExercisePhase::ShowingRight;
    } else {
        lblInfo->setText(m_design.errorMessage);
        imgfaux->show();
        imgCorrection->show();
        imgContinuer->show();
        recordResult(false);
        m_phase = ExercisePhase::ShowingWrong;
    }
    showVerdict();
}

// The inputs are locked: the keyboard goes to the verdict, which a screen reader reads as it
// comes to it, rather than staying on a control where it can do nothing.
void ExerciseWindow::showVerdict()
{
    lblInfo->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::onCorrection()
{
    if (m_phase != ExercisePhase::ShowingWrong || m_leaving)
        return;
    showCorrection();
    imgfaux->setVisible(m_design.correctionKeepsCross);
    if (!m_design.correctionKeepsMessage) {
        lblInfo->setText(m_design.correctionMessage);
        announce(lblInfo);
    }
    imgCorrection->hide();
    if (m_design.correctionShowsContinuer)
        imgContinuer->show();
    m_phase = ExercisePhase::ShowingCorrection;
}

void ExerciseWindow::onContinuer()
{
    if (m_phase == ExercisePhase::Answering || m_leaving)
        return;
    leaveExercise();
}

void ExerciseWindow::onAbandon()
{
    if (m_phase != ExercisePhase::Answering || m_leaving)
        return;
    if (MenuLink *menu = MenuLink::current())
        menu->releaseMenuEntry(number());
    leaveExercise();
}

// The result goes into the session, which the report reads; the menu, while open, lights
// the entry.
void ExerciseWindow::recordResult(bool right)
{
    session().result(number()) = right ? ExerciseResult::Succeeded : ExerciseResult::Failed;
    if (MenuLink *menu = MenuLink::current())
        menu->showLight(number(), right);
}

// The keyboard goes back to the menu beneath, as a window manager gives it back; in a session
// without one (a kiosk's), a pupil without a mouse would be left with no window to type in.
void ExerciseWindow::leaveExercise()
{
    m_leaving = true;
    const QPointer<QWidget> menu = MenuLink::window();
    closeWindow();
    if (menu && menu->isVisible())
        menu->activateWindow();
}

Label *ExerciseWindow::correctionAnswer(const char *name, const Twips &box, const QString &text)
{
    const QColor red(0xff, 0x00, 0x00);
    return new Label(this,
                     {.name = name, .text = text, .box = box, .font = times(9.75, Bold), .color = red, .hidden = true});
}

QString ExerciseWindow::asset(const QString &file) const
{
    return QStringLiteral(":/assets/") + objectName() + QLatin1Char('/') + file;
}
