// The Windows style's elements drawn at a window's zoom, each 1-px line of the look a whole
// number of device pixels (winbevels.h): frames, a check box's indicator, buttons' panels and
// bevels, focus frames, arrows, the parts of a scroll bar and of a list. Each takes the
// element's option as the style is given it, the painter and the zoom of the widget's window.
#pragma once

#include <QStyle>

class QPainter;
class QRect;
class QStyleOption;
class QStyleOptionButton;
class QStyleOptionComboBox;
class QStyleOptionFocusRect;
class QStyleOptionFrame;

// A frame: a field's sunken one, a drop-down's raised one.
void drawZoomedFrame(const QStyleOptionFrame &frame, QPainter *painter, qreal zoom);
// A field's base within its frame, which is drawn apart.
void drawZoomedFieldBase(const QStyleOptionFrame &panel, QPainter *painter, qreal zoom);
void drawZoomedCheckIndicator(const QStyleOption &option, QPainter *painter, qreal zoom);
// A push button's panel, raised or pressed.
void drawZoomedCommandPanel(const QStyleOptionButton &button, QPainter *painter, qreal zoom);
// PE_PanelButtonBevel and PE_FrameButtonBevel.
void drawZoomedBevel(QStyle::PrimitiveElement element, const QStyleOption &option, QPainter *painter, qreal zoom);
// The default button's outline.
void drawZoomedDefaultFrame(const QStyleOption &option, QPainter *painter, qreal zoom);
// The dotted focus frame, in the opposite of the colour it lies on.
void drawZoomedFocusFrame(const QStyleOptionFocusRect &focus, QPainter *painter, qreal zoom);
// An arrow filling its option's rectangle (PE_IndicatorArrowUp, Down, Left, Right).
void drawZoomedArrow(QStyle::PrimitiveElement arrow, const QStyleOption &option, QPainter *painter, qreal zoom);
// A scroll bar's buttons, groove and slider (CE_ScrollBarAddLine ... CE_ScrollBarSlider).
void drawZoomedScrollBarPart(QStyle::ControlElement element, const QStyleOption &option, QPainter *painter, qreal zoom);
// A list's frame, its arrow button and arrow, and the highlight of a pick-only list that has the
// keyboard, in the style's rectangles for the button and the edit field.
void drawZoomedComboBox(const QStyleOptionComboBox &combo, const QRect &arrowButton, const QRect &editField,
                        QPainter *painter, qreal zoom);
