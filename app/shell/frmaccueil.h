// The exercise menu: twenty entries in two columns, each a title, a check box that opens the
// exercise and a traffic light; "&Quitter" leads to the results report once no exercise is open.
#pragma once

#include "controls/sealedwindow.h"
#include "framework/menulink.h"

#include <QList>
#include <QPointer>
#include <array>

class CheckBox;
class ExerciseWindow;
class Label;
class Picture;
class QPushButton;
class frmAuteur;

class frmAccueil : public SealedWindow, public MenuLink
{
    Q_OBJECT
public:
    frmAccueil();

    void showLight(int n, bool right) override;
    void releaseMenuEntry(int n) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void onChkExoClick(int n);
    void onCmdQuitterClick();
    void onImage2Click();
    void focusFirstOpenEntry();
    ExerciseWindow *openExercise() const;

    std::array<Label *, 21> lblExo {};       // 1 to 20
    std::array<CheckBox *, 21> chkExo {};    // 1 to 20
    std::array<Picture *, 20> imgFeuvert {}; // 0 to 19
    std::array<Picture *, 20> imgFeurouge {};
    QPushButton *cmdQuitter = nullptr;
    QPointer<frmAuteur> m_auteur;
    QList<QPointer<QWidget>> m_exercises; // the exercise windows opened, in their order
};
