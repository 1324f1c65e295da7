#include "shell/frmaccueil.h"

#include "controls/elementname.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/frmauteur.h"
#include "shell/frmbilan.h"

namespace {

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
    const qsizetype dash = name.indexOf(QLatin1String(" - "));
    return dash < 0 ? name : name.replace(dash, 3, QStringLiteral(" : "));
}

} // namespace

frmAccueil::frmAccueil()
    : SealedWindow("frmAccueil", Qt::black)
{
    setWindowTitle(QStringLiteral("Génétique 3ème - Unité et diversité des êtres humains"));

    Shape1     = new Shape(this, {.name = "Shape1", .kind = ShapeKind::Rectangle, .box = {3600, 120, 8175, 1575}, .fill = Qt::black, .border = Qt::white});
    lblTitre2  = new Label(this, {.name = "lblTitre2", .text = QStringLiteral("Unité et diversité des êtres humains"), .box = {3720, 600, 7815, 495}, .font = arial(21.75, Bold), .color = Qt::white, .align = Qt::AlignHCenter});
    Image2     = new Picture(this, {.name = "Image2", .source = QStringLiteral(":/assets/frmAccueil/coccinelle.svg"), .box = {14400, 0, 705, 735}, .toolTip = QStringLiteral("Cliquez sur moi !"), .accessibleName = QStringLiteral("Coccinelle"), .accessibleDescription = QStringLiteral("Montre l'auteur du logiciel.")});
    cmdQuitter = new PushButton(this, {.name = "cmdQuitter", .caption = QStringLiteral("&Quitter"), .box = {13080, 10800, 975, 375}, .font = msSans(8.25, Bold), .face = QColor(0xef, 0xe9, 0xe7), .accessibleName = QStringLiteral("Quitter"), .accessibleDescription = QStringLiteral("Ferme le menu et montre ton bilan.")});
    Frame2     = new Panel(this, {.name = "Frame2", .box = {1268, 2040, 12735, 8655}, .background = Qt::black});
    Shape2     = new Shape(Frame2, {.name = "Shape2", .kind = ShapeKind::Rectangle, .box = {0, 120, 12735, 8535}, .fill = Qt::black, .border = Qt::white});

    const QString green = QStringLiteral(":/assets/frmAccueil/feuvert.svg");
    const QString red = QStringLiteral(":/assets/frmAccueil/feurouge.svg");
    for (int n = 1; n <= exerciseCount; ++n) {
        const ExerciseEntry &e = ExerciseRegistry::entry(n);
        const int r = e.row;
        const bool left = e.column == 1;
        const int titleWidth = n == 18 ? 4815 : 4695;
        lblExo[n]      = new Label(Frame2, {.name = qPrintable(e.labelName), .text = e.menuTitle, .box = {left ? 240 : 6600, 360 + 840 * r, titleWidth, titleHeight(n)}, .font = msSans(9.75, Bold), .color = QColor(0xc0, 0xc0, 0xff)});
        chkExo[n]      = new CheckBox(Frame2, {.name = qPrintable(e.checkName), .box = {left ? 5040 : 11760, 360 + 840 * r, 375, 375}, .background = Qt::black, .accessibleName = entryName(e), .accessibleDescription = QStringLiteral("Coche la case pour ouvrir l'exercice.")});
        imgFeuvert[n - 1]  = new Picture(Frame2, {.name = elementName("imgFeuvert", n - 1).constData(), .source = green, .box = {left ? 5400 : 12120, 240 + 840 * r, 480, 480}, .hidden = true, .accessibleName = QStringLiteral("Exercice %1 réussi").arg(n)});
        imgFeurouge[n - 1] = new Picture(Frame2, {.name = elementName("imgFeurouge", n - 1).constData(), .source = red, .box = {left ? 5400 : 12120, 240 + 840 * r, 480, 480}, .hidden = true, .accessibleName = QStringLiteral("Exercice %1 échoué").arg(n)});
        connect(chkExo[n], &QCheckBox::toggled, this, [this, n] { onChkExoClick(n); });
    }

    // The keyboard walks the entries in their order, then reaches "&Quitter".
    for (int n = 1; n < exerciseCount; ++n)
        setTabOrder(chkExo[n], chkExo[n + 1]);
    setTabOrder(chkExo[exerciseCount], cmdQuitter);

    connect(cmdQuitter, &QPushButton::clicked, this, &frmAccueil::onCmdQuitterClick);
    connect(Image2, &Picture::clicked, this, &frmAccueil::onImage2Click);
    MenuLink::attach(this, this);
}

// The opening rule: a ticked box greys its entry and opens the exercise.
void frmAccueil::onChkExoClick(int n)
{
    if (!chkExo[n]->isChecked())
        return;
    chkExo[n]->setEnabled(false);
    lblExo[n]->setEnabled(false);
    if (ExerciseWindow *window = ExerciseRegistry::createWindow(n))
        window->showOverScreen();
}

void frmAccueil::showLight(int n, bool right)
{
    (right ? imgFeuvert : imgFeurouge)[n - 1]->show();
}

void frmAccueil::releaseMenuEntry(int n)
{
    lblExo[n]->setEnabled(true);
    chkExo[n]->setEnabled(true);
    chkExo[n]->setChecked(false);
}

void frmAccueil::onCmdQuitterClick()
{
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
