// The whole behaviour of runtimecheck: tell that the runtime kit is installed.
#pragma once

class QMessageBox;

namespace runtimecheck {
// Shows the modal information box and returns once it is closed.
int run();
// Builds the box (used by run() and by the tests).
QMessageBox *createBox();
} // namespace runtimecheck
