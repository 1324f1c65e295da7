// Every window of the program by name, built in its opening state: for the snapshot tool,
// the benchmarks and the tests.
#pragma once

#include <QStringList>

class QWidget;

namespace WindowCatalog {
QStringList names();
// A new window of that name, not yet shown; nullptr for an unknown name.
QWidget *create(const QString &name);
// Shows a window the way the program shows it (over the whole screen for the menu and
// the exercises).
void show(QWidget *window);
} // namespace WindowCatalog
