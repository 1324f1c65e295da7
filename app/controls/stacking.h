// Where a window states no order, its controls lie as in the toolkit it was designed with:
// windowed controls (input controls, panels) above the light ones (labels, drawings,
// pictures), and lines above the pictures they cross; otherwise in the order they are built.
#pragma once

class QWidget;

// Called by a light control once it has its place: it goes beneath the windowed siblings.
void stackAsLightControl(QWidget *control);

// Called by a picture once it has its place and size: it also goes beneath the lines
// that cross it.
void stackAsPicture(QWidget *picture);
