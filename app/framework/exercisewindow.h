// The frame and the protocol shared by the twenty exercise windows: the pupil answers,
// validates once, may look at the correction after a wrong answer, and leaves with
// Continuer; before validating he may leave with Abandon instead.
#pragma once

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/sealedwindow.h"
#include "controls/shape.h"
#include "controls/twips.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>

enum class ExercisePhase { Answering, ShowingRight, ShowingWrong, ShowingCorrection };

namespace Messages {
inline const QString start = QStringLiteral("Réponds aux questions posées puis clique sur Validation.");
inline const QString success =
        QStringLiteral("Tu as réussi cet exercice, clique sur Continuer pour passer à la suite.");
inline const QString error =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");
inline const QString correction =
        QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite.");
} // namespace Messages

// One window's frame: its own names for the frame elements, their places and colours,
// and how its messages and its Correction step depart from the common ones.
struct FrameDesign
{
    int number = 0;
    QString heading; // the title over the band
    QColor background = Qt::white;
    QString caption = QStringLiteral("Génétique 3ème");

    const char *numberLabel = "Label28";
    Twips numberBox = {240, 240, 1185, 285};
    Twips abandonBox = {14640, 120, 390, 405};
    const char *band = "Shape13";
    Twips bandBox = {240, 600, 14775, 615};
    QColor bandFill = QColor(0xd6, 0x10, 0x10);
    const char *title = "Label1";
    Twips titleBox; // auto-sized from its left and top
    QColor titleColor = Qt::white;
    const char *rule = "Line4";
    Twips bonBox = {120, 3600, 450, 405};
    Twips fauxBox = {2400, 3600, 435, 435};
    const char *messageBackground = "Shape10";
    Twips messageBox = {240, 3720, 2415, 2175};
    const char *questionFrame = "Shape3";
    Twips questionFrameBox = {240, 6240, 2415, 1455};
    Twips questionBox = {360, 6360, 2115, 1515};
    QString question;
    const char *contentFrame = "Shape2"; // nullptr: the window has none
    Twips contentBox = {3000, 1680, 12015, 9255};

    // Departures from the common protocol.
    QString startMessage = Messages::start;
    QString errorMessage = Messages::error;
    QString correctionMessage = Messages::correction;
    bool correctionKeepsMessage = false;   // the error message stays during the correction
    bool correctionKeepsCross = false;     // the red cross stays beside the correction
    bool correctionShowsContinuer = false; // Continuer is shown again by the correction

    // Added after the first version; the defaults are those of most windows.
    const char *questionLabel = "lblQuestion"; // the name of the question's label
    QFont questionFont = arial(9.75, Bold);
};

class ExerciseWindow : public SealedWindow
{
    Q_OBJECT
public:
    ExerciseWindow(const char *name, const FrameDesign &design);

    int number() const { return m_design.number; }
    ExercisePhase phase() const { return m_phase; }
    const FrameDesign &frameDesign() const { return m_design; }

protected:
    // Disables the window's own input controls.
    virtual void lockInputs() = 0;
    // The answer check: true when every answer is right.
    virtual bool validate() = 0;
    // Makes the correction visible.
    virtual void showCorrection() = 0;

    // For the windows whose error message depends on the answer given.
    void setErrorMessage(const QString &message) { m_design.errorMessage = message; }
    // The control that has the keyboard focus when the window opens.
    void setInitialFocus(QWidget *widget) { m_initialFocus = widget; }
    // A control of the window's own that lies in front of the frame's marks, message and
    // picture buttons (and behind the input controls); the later one lies in front.
    void keepAboveFrame(QWidget *widget) { m_aboveFrame.append(widget); }
    // A red answer of the correction in the frame's own face, hidden until Correction shows it.
    Label *correctionAnswer(const char *name, const Twips &box, const QString &text);
    // The path of a picture of the window's own, compiled in under assets/<window>/.
    QString asset(const QString &file) const;

    void showEvent(QShowEvent *event) override;

    // The frame's controls, named as in every window.
    Picture *imgAbandon = nullptr;
    Picture *imgValidation = nullptr;
    Picture *imgCorrection = nullptr;
    Picture *imgContinuer = nullptr;
    Picture *imgBon = nullptr;
    Picture *imgfaux = nullptr;
    Label *lblInfo = nullptr;
    Label *lblQuestion = nullptr;
    Label *numberLabel = nullptr;
    Label *titleLabel = nullptr;
    Shape *titleBand = nullptr;
    Shape *messageBackground = nullptr;
    Shape *questionFrame = nullptr;
    Shape *contentFrame = nullptr;

private:
    void onValidation();
    void onCorrection();
    void onContinuer();
    void onAbandon();
    void recordResult(bool right);
    void showVerdict();
    void leaveExercise();
    void stackFrameAndInputs();
    void frameButtonsLastForTheKeyboard(QWidget *start);
    QWidget *firstOwnControl() const;

    FrameDesign m_design;
    ExercisePhase m_phase = ExercisePhase::Answering;
    QWidget *m_initialFocus = nullptr;
    QList<QPointer<QWidget>> m_aboveFrame;
    bool m_stacked = false;
    bool m_leaving = false; // Continuer or Abandon has run
};
