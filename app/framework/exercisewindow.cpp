#include "framework/exercisewindow.h"

#include "controls/fonts.h"
#include "framework/menulink.h"
#include "session/sessionstate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <initializer_list>
#include <utility>

namespace FramePictures {
const QString validation = QStringLiteral(":/assets/frame/validation.svg");
const QString correction = QStringLiteral(":/assets/frame/correction.svg");
const QString continuer = QStringLiteral(":/assets/frame/continuer.svg");
const QString abandon = QStringLiteral(":/assets/frame/abandon.svg");
const QString bon = QStringLiteral(":/assets/frame/bon.svg");
const QString faux = QStringLiteral(":/assets/frame/faux.svg");
}

ExerciseWindow::ExerciseWindow(const char *name, const FrameDesign &design)
    : SealedWindow(name, design.background), m_design(design)
{
    setWindowTitle(design.caption);
    const QColor brown(0x89, 0x41, 0x25);

    // Built from the bottom of the stack up: later controls lie in front.
    titleBand = new Shape(this, {.name = design.band, .kind = ShapeKind::RoundedRectangle, .box = design.bandBox, .fill = design.bandFill});
    titleLabel = new Label(this, {.name = design.title, .text = design.heading, .box = design.titleBox, .font = arial(21.75, Bold), .color = design.titleColor, .align = Qt::AlignHCenter, .autoSize = true});
    new Line(this, {.name = design.rule, .x1 = 240, .y1 = 1320, .x2 = 15000, .y2 = 1320, .width = 5});
    numberLabel = new Label(this, {.name = design.numberLabel, .text = QStringLiteral("Exercice %1").arg(design.number), .box = design.numberBox, .font = arial(12, Bold), .autoSize = true});
    if (design.contentFrame)
        contentFrame = new Shape(this, {.name = design.contentFrame, .kind = ShapeKind::Rectangle, .box = design.contentBox, .border = QColor(0xd6, 0x10, 0x10), .borderWidth = 2});
    messageBackground = new Shape(this, {.name = design.messageBackground, .kind = ShapeKind::RoundedRectangle, .box = design.messageBox, .fill = QColor(0xef, 0xe9, 0xe7)});
    lblInfo = new Label(this, {.name = "lblInfo", .text = design.startMessage, .box = {360, 3840, 2175, 1935}, .font = arial(9.75, Bold)});
    questionFrame = new Shape(this, {.name = design.questionFrame, .kind = ShapeKind::RoundedRectangle, .box = design.questionFrameBox, .border = brown});
    lblQuestion = new Label(this, {.name = design.questionLabel, .text = design.question, .box = design.questionBox, .font = design.questionFont, .color = brown});

    imgAbandon    = new Picture(this, {.name = "imgAbandon",    .source = FramePictures::abandon,    .box = design.abandonBox, .accessibleName = QStringLiteral("Abandonner l'exercice"), .accessibleDescription = QStringLiteral("Revient au menu sans valider : l'exercice pourra être repris.")});
    imgValidation = new Picture(this, {.name = "imgValidation", .source = FramePictures::validation, .box = {240, 1680, 1710, 495}, .accessibleName = QStringLiteral("Validation"), .accessibleDescription = QStringLiteral("Vérifie tes réponses, une seule fois.")});
    imgCorrection = new Picture(this, {.name = "imgCorrection", .source = FramePictures::correction, .box = {240, 2280, 1710, 495}, .hidden = true, .accessibleName = QStringLiteral("Correction"), .accessibleDescription = QStringLiteral("Montre la correction de l'exercice.")});
    imgContinuer  = new Picture(this, {.name = "imgContinuer",  .source = FramePictures::continuer,  .box = {240, 2880, 1710, 495}, .hidden = true, .accessibleName = QStringLiteral("Continuer"), .accessibleDescription = QStringLiteral("Revient au menu.")});
    imgBon        = new Picture(this, {.name = "imgBon",        .source = FramePictures::bon,        .box = design.bonBox, .hidden = true, .accessibleName = QStringLiteral("Réponse juste")});
    imgfaux       = new Picture(this, {.name = "imgfaux",       .source = FramePictures::faux,       .box = design.fauxBox, .hidden = true, .accessibleName = QStringLiteral("Réponse fausse")});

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
    for (QWidget *w : std::initializer_list<QWidget *>{lblInfo, imgfaux, imgBon, imgValidation, imgCorrection, imgContinuer, imgAbandon})
        w->raise();
    for (const QPointer<QWidget> &w : std::as_const(m_aboveFrame))
        if (w)
            w->raise();
    const auto children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : children)
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w))
            w->raise();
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
}

void ExerciseWindow::onCorrection()
{
    if (m_phase != ExercisePhase::ShowingWrong || m_leaving)
        return;
    showCorrection();
    imgfaux->setVisible(m_design.correctionKeepsCross);
    if (!m_design.correctionKeepsMessage)
        lblInfo->setText(m_design.correctionMessage);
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

void ExerciseWindow::leaveExercise()
{
    m_leaving = true;
    closeWindow();
}

QString ExerciseWindow::asset(const QString &file) const
{
    return QStringLiteral(":/assets/") + objectName() + QLatin1Char('/') + file;
}
