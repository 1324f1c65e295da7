// The fixed table that ties an exercise number N (1 to 20) to its window, its menu entry,
// its light and its report row.
#pragma once

#include <QString>

class ExerciseWindow;

struct ExerciseEntry
{
    int number;
    QString windowName;  // "Exercice7"
    QString checkName;   // "chkExo7"
    QString labelName;   // "lblExo7"
    int lightIndex;      // element of imgFeuvert / imgFeurouge: N-1
    QString resultLabel; // "lbl7" on the report
    QString adviceLabel; // "lblConseils7" on the report
    QString menuTitle;   // as the menu shows it
    QString notion;      // the notion to revise, shown by the report
    int column;          // 1 or 2 on the menu
    int row;             // 0 to 9 on the menu
};

namespace ExerciseRegistry {
const ExerciseEntry &entry(int n);
// Builds the window of exercise N afresh from its design; nullptr while it does not exist yet.
ExerciseWindow *createWindow(int n);
bool hasWindow(int n);
} // namespace ExerciseRegistry
