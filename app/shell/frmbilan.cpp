#include "shell/frmbilan.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/sealedwindow.h"
#include "controls/shape.h"
#include "controls/windows.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/reportprint.h"

#include <QGuiApplication>
#include <QIcon>
#include <QStyleHints>

using namespace Qt::StringLiterals;

namespace {

const QColor red(0xff, 0x00, 0x00);
const QColor markRed(0xd6, 0x10, 0x10);
const QColor navy(0x00, 0x00, 0x80);
const QColor adviceGrey(0xe0, 0xe0, 0xe0);

const QString printerIcon = u":/assets/frmBilan/printer.svg"_s;
const QString cmdPrintDescription = u"Imprime le bilan sur l'imprimante par défaut."_s;
const QString cmdQuitterToolTip = u"Pour quitter l'application"_s;
const QString lblImpressionText = u"L'impression n'a pas pu se faire : vérifie l'imprimante puis clique de nouveau "
                                  u"sur le bouton Imprimer."_s;
// The page is in the queue: clicking again would print it twice.
const QString printPausedText = u"L'impression est en attente : l'imprimante est en pause, ta page sortira quand "
                                u"elle sera remise en marche."_s;
const QString printHeldText = u"L'impression est en attente : ta page est retenue dans la file de l'imprimante, elle "
                              u"sortira quand elle sera libérée."_s;

// The report's labels take the size of their text unless they are given one.
Label *autoSizedLabel(QWidget *parent, const QString &name, const QString &text, Twips box, const QFont &font,
                      const QColor &color = Qt::black)
{
    const QByteArray objectName = name.toUtf8();
    return new Label(
            parent,
            {.name = objectName.constData(), .text = text, .box = box, .font = font, .color = color, .autoSize = true});
}

// Top of table row k (1 to 20), in twips.
int rowTop(int k)
{
    return 720 + 480 * (k - 1);
}

} // namespace

frmBilan::frmBilan()
    : DesignWindow(Fit::ClientArea)
{
    setObjectName(u"frmBilan"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Helixor3 - Bilan"_s);
    setProgramIcon(this);
    setBackground(this, Qt::white);
    setClientArea(12870, 10725);

    const QFont identity = arial(14.25, Bold);
    const QFont score = arial(14.25);
    const QFont mark = arial(12);
    // clang-format off
    lblNom    = autoSizedLabel(this, "lblNom",        u"Nom"_s,     {360, 0},   identity);
    lblPrenom = autoSizedLabel(this, "lblPrenom",     u"Prénom"_s,  {360, 240}, identity);
    lblClasse = autoSizedLabel(this, "lblClasse",     u"3ème "_s,   {1680, 0},  identity);
                autoSizedLabel(this, "lblTitreScore", u"score :"_s, {3240, 0},  score);
    lblScore  = autoSizedLabel(this, "lblScore",      u"0 %"_s,     {4200, 0},  score);
                autoSizedLabel(this, "Label22",       u"Note :"_s,  {5640, 0},  mark);
    lblNote   = autoSizedLabel(this, "lblNote",       u"0/20"_s,    {6360, 0},  mark, markRed);
    // clang-format on
    // The heading of the advice column.
    new Label(this,
              {.name = "Label11",
               .text = u"Notions à revoir"_s,
               .box = {5880, 360, 1905, 300},
               .font = msSans(12, Bold),
               .color = navy,
               .align = Qt::AlignHCenter});

    const QFont caption = arial(12, Bold);
    const QFont result = arial(12);
    for (int k = 1; k <= exerciseCount; ++k) {
        const ExerciseEntry &e = ExerciseRegistry::entry(k);
        const int t = rowTop(k);
        const QByteArray adviceName = e.adviceLabel.toUtf8();
        // clang-format off
                 autoSizedLabel(this, u"lblExercice%1"_s.arg(k), u"Exercice %1 :"_s.arg(k), {120, t + 120},  caption);
        lbl[k] = autoSizedLabel(this, e.resultLabel,             u"Echec"_s,                {1680, t + 120}, result);
        // clang-format on
        lblConseils[k] = new Label(this,
                                   {.name = adviceName.constData(),
                                    .box = {3120, t, 8535, 495},
                                    .font = msSans(13.5),
                                    .background = adviceGrey});
    }

    // The grid is built after the grey boxes so that its lines lie over them.
    for (int j = 0; j <= exerciseCount; ++j) {
        const int y = 720 + 480 * j;
        const QByteArray name = u"Line%1"_s.arg(j + 1).toUtf8();
        const int width = (j == 0 || j == exerciseCount) ? 3 : 1;
        new Line(this, {.name = name.constData(), .x1 = 120, .y1 = y, .x2 = 11640, .y2 = y, .width = width});
    }
    // clang-format off
    new Line(this, {.name = "Line22", .x1 = 120,   .y1 = 720, .x2 = 120,   .y2 = 10320});
    new Line(this, {.name = "Line23", .x1 = 11640, .y1 = 720, .x2 = 11640, .y2 = 10320});
    // clang-format on

    // clang-format off
    cmdPrint   = new PushButton(this, {.name = "cmdPrint",                               .box = {11760, 9240, 975, 495},                               .face = QColor(0xef, 0xe9, 0xe7), .toolTip = u"Imprimer"_s,      .accessibleName = u"Imprimer"_s, .accessibleDescription = cmdPrintDescription, .icon = printerIcon, .iconSize = {24, 24}});
    cmdQuitter = new PushButton(this, {.name = "cmdQuitter", .caption = u"&Quitter"_s, .box = {11760, 9840, 975, 495}, .font = msSans(8.25, Bold), .face = QColor(0xe8, 0xe9, 0xee), .toolTip = cmdQuitterToolTip, .accessibleName = u"Quitter"_s,  .accessibleDescription = cmdQuitterToolTip});
    // clang-format on

    lblImpression = new Label(this,
                              {.name = "lblImpression",
                               .text = lblImpressionText,
                               .box = {120, 10425},
                               .font = msSans(9.75, Bold),
                               .color = red,
                               .autoSize = true,
                               .hidden = true});

    connect(cmdPrint, &QPushButton::clicked, this, &frmBilan::onCmdPrintClick);
    connect(cmdQuitter, &QPushButton::clicked, this, &frmBilan::onCmdQuitterClick);
    onLoad();
}

// Reads the session once: the report is never refreshed.
void frmBilan::onLoad()
{
    const SessionState &state = session();
    lblNom->setText(state.nom);
    lblPrenom->setText(state.prenom);
    lblClasse->setText(u"3ème "_s + state.classe);

    const int n = state.succeededCount();
    lblScore->setText(u"%1 %"_s.arg(5 * n));
    lblNote->setText(u"%1/20"_s.arg(n));

    for (int k = 1; k <= exerciseCount; ++k) {
        if (state.result(k) == ExerciseResult::Succeeded) {
            lbl[k]->setText(u"Réussite"_s);
            lbl[k]->setTextColor(Qt::black);
            lblConseils[k]->setText(QString());
        } else {
            lbl[k]->setText(u"Echec"_s);
            lbl[k]->setTextColor(red);
            lblConseils[k]->setText(ExerciseRegistry::entry(k).notion);
        }
    }
}

// One press, one page: while a print is under way, and for a double click's time after, the
// button does nothing, whether clicked or pressed from the keyboard. It stays enabled, so that
// the focus, and the keys that follow, stay on it.
void frmBilan::onCmdPrintClick()
{
    if (printUnderWay
        || (sinceLastPrint.isValid()
            && !sinceLastPrint.hasExpired(QGuiApplication::styleHints()->mouseDoubleClickInterval())))
        return;
    lblImpression->hide();
    setCursor(Qt::BusyCursor);
    printUnderWay = new DefaultPrinterJob(
            windowTitle(), [this](const QPageLayout &page) { return printedPage(page); }, this);
    connect(printUnderWay, &DefaultPrinterJob::finished, this, &frmBilan::onPrintFinished);
    printUnderWay->start();
}

// The page shows the report without its buttons, nor an earlier print's message. Hiding a
// button takes the keyboard's focus from it: it is given back, wherever the pupil had moved it.
QByteArray frmBilan::printedPage(const QPageLayout &page)
{
    QWidget *const focused = focusWidget();
    const bool hadFocus = focused && focused->hasFocus();
    cmdQuitter->hide();
    cmdPrint->hide();
    const QByteArray pdf = pdfPageOf(*this, page);
    cmdQuitter->show();
    cmdPrint->show();
    if (hadFocus)
        focused->setFocus(Qt::OtherFocusReason);
    return pdf;
}

void frmBilan::onPrintFinished(PrintOutcome outcome)
{
    printUnderWay->deleteLater();
    printUnderWay = nullptr;
    sinceLastPrint.start();
    unsetCursor();
    switch (outcome) {
    case PrintOutcome::Sent:
        lblImpression->hide();
        return;
    case PrintOutcome::Paused:
        lblImpression->setText(printPausedText);
        break;
    case PrintOutcome::Held:
        lblImpression->setText(printHeldText);
        break;
    case PrintOutcome::Failed:
        lblImpression->setText(lblImpressionText);
        break;
    }
    lblImpression->show();
}

void frmBilan::onCmdQuitterClick()
{
    endProgram();
}
