// Printing a window as one page: the widgets it shows, drawn as text and lines (never as
// one bitmap), at their size on screen or shrunk to fit the printable area.
#pragma once

class QPagedPaintDevice;
class QWidget;

// Draws the window's client area, as shown (hidden widgets left out), on one page of the
// device, from the top-left corner of its printable area: at its size on screen, or shrunk
// with its proportions kept when that does not fit. False when the device cannot be painted on.
bool printWindow(QWidget &window, QPagedPaintDevice &device);

// Prints the window as one page on the system's default printer, without a dialog. True
// once the printing system has taken the job; false when there is no default printer or
// the job was refused.
bool printWindowOnDefaultPrinter(QWidget &window);
