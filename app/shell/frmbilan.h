// The results report: identity, score, mark and one row per exercise with the notion to
// revise; it prints itself and its "&Quitter" ends the program.
#pragma once

#include "controls/designwindow.h"
#include "shell/printscheduler.h"

#include <QElapsedTimer>
#include <QPointer>
#include <array>

class DefaultPrinterJob;
class Label;
class PushButton;
class QPageLayout;

class frmBilan : public DesignWindow
{
    Q_OBJECT
public:
    frmBilan();

private:
    void onLoad();
    void onCmdPrintClick();
    QByteArray printedPage(const QPageLayout &page);
    void onPrintFinished(PrintOutcome outcome);
    void onCmdQuitterClick();

    Label *lblNom;
    Label *lblPrenom;
    Label *lblClasse;
    Label *lblTitreScore; // "score :"
    Label *lblScore;
    Label *Label22; // "Note :"
    Label *lblNote;
    std::array<Label *, 21> lbl {};         // 1 to 20: "Réussite" or "Echec"
    std::array<Label *, 21> lblConseils {}; // 1 to 20: the notion to revise
    PushButton *cmdPrint;
    PushButton *cmdQuitter;
    Label *lblImpression; // told when a print could not be made, or waits

    QPointer<DefaultPrinterJob> printUnderWay;
    QElapsedTimer sinceLastPrint; // since the last print ended
};
