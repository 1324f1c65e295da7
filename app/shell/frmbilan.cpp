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

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

const QColor red(0xff, 0x00, 0x00);
// Used for the mark out of 20 alone; failed rows and the print failure message take the plain red
// above.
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
    // Keeps the bytes alive while the label is built, as constData() only points into them.
    const QByteArray objectName = name.toUtf8();
    return new Label(
            parent,
            {.name = objectName.constData(), .text = text, .box = box, .font = font, .color = color, .autoSize = true});
}

// The identity the pupil typed, on one line; past its greatest width (twips) elided with "…".
Label *identityLabel(QWidget *parent, const char *name, const QString &text, Twips box, int maxWidth)
{
    return new Label(parent,
                     {.name = name,
                      .text = text,
                      .box = box,
                      .font = arial(14.25, Bold),
                      .autoSize = true,
                      .maxWidth = maxWidth});
}

// A label of the header's first row and the twips it keeps from the text before it once a long
// name has pushed it along: a space after a caption, as the design has after "Note :", and
// more between two items.
struct RowItem
{
    Label *label;
    int gap;
};
constexpr int captionGap = 75;
constexpr int itemGap = 240;

// The heading of the advice column, on the first name's line: the first name ends short of it.
constexpr int adviceHeadingLeft = 5880;
constexpr int adviceHeadingGap = 120;

// Each label of the row stays where the design places it unless the text before it runs into
// it; it then begins its gap after that text. A long name pushes the rest of the row to the
// right instead of covering it, and whatever fits its room keeps its place.
void keepApart(std::initializer_list<RowItem> row)
{
    int end = 0;
    for (const RowItem &item : row) {
        const QRect box = item.label->designBox();
        if (end > box.left())
            item.label->moveInDesign({end + px(item.gap), box.top()});
        end = item.label->designBox().left() + item.label->designBox().width();
    }
}

// Top of table row k (1 to 20), in twips.
int rowTop(int k)
{
    // Row 1 starts at 720 and row 20 at 720 + 480 * 19 = 9840, so the table ends at 10320.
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

    const QFont score = arial(14.25);
    const QFont mark = arial(12);
    // Past their greatest widths the names and the class are elided: the first row, however far
    // a long name pushes it along (keepApart), stays within the table; the first name, a line
    // lower, ends where the score begins (its room at the design's places, see onLoad).
    // clang-format off
    lblNom        = identityLabel (this, "lblNom",        u"Nom"_s,     {360, 0},   5280);
    lblPrenom     = identityLabel (this, "lblPrenom",     u"Prénom"_s,  {360, 240}, 2880);
    lblClasse     = identityLabel (this, "lblClasse",     u"3ème "_s,   {1680, 0},  2100);
    lblTitreScore = autoSizedLabel(this, "lblTitreScore", u"score :"_s, {3240, 0},  score);
    lblScore      = autoSizedLabel(this, "lblScore",      u"0 %"_s,     {4200, 0},  score);
    Label22       = autoSizedLabel(this, "Label22",       u"Note :"_s,  {5640, 0},  mark);
    lblNote       = autoSizedLabel(this, "lblNote",       u"0/20"_s,    {6360, 0},  mark, markRed);
    // clang-format on
    // The heading of the advice column.
    new Label(this,
              {.name = "Label11",
               .text = u"Notions à revoir"_s,
               .box = {adviceHeadingLeft, 360, 1905, 300},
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
    keepApart({{lblNom, 0},
               {lblClasse, itemGap},
               {lblTitreScore, itemGap},
               {lblScore, captionGap},
               {Label22, itemGap},
               {lblNote, captionGap}});
    // The first name may pass under the surname and the class, as designed, but never under the
    // score or the mark, wherever a long surname has pushed them.
    const int scoreLeft = lblTitreScore->designBox().left() * twipsPerPixel;
    lblPrenom->setMaxWidth(qMin(scoreLeft, adviceHeadingLeft - adviceHeadingGap)
                           - lblPrenom->designBox().left() * twipsPerPixel);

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
