#include "controls/winelements.h"

#include "controls/winbevels.h"

#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace {

// An arrow as the Windows style draws it `inset` pixels of the design within a button: shifted
// a line when pressed, embossed in the light and mid shades when disabled.
void drawButtonArrow(const DevicePixels &d, const QRect &button, int inset, ArrowDirection direction,
                     const QStyleOption &option)
{
    const int u = d.unit();
    // The arrow's size from the button's in the design, so that it keeps its part of the button.
    const int side = int(std::lround(std::min(button.width(), button.height()) / d.designScale())) - 2 * inset;
    QRect r = button.adjusted(inset * u, inset * u, -inset * u, -inset * u);
    if (option.state & QStyle::State_Sunken)
        r.translate(u, u);
    if (option.state & QStyle::State_Enabled) {
        drawArrow(d, r, side, direction, option.palette.buttonText().color());
        return;
    }
    drawArrow(d, r.translated(u, u), side, direction, option.palette.light().color());
    drawArrow(d, r, side, direction, option.palette.mid().color());
}

// A button of a list or a scroll bar: an outline when pressed, else a bevel whose light edges
// are the face colour and inner edges the light one.
void drawSmallButton(const DevicePixels &d, const QRect &r, const QStyleOption &option, bool sunken)
{
    const QBrush face = option.palette.brush(QPalette::Button);
    if (sunken) {
        drawOutline(d, r, d.unit(), option.palette.dark().color(), &face);
        return;
    }
    QPalette pal(option.palette);
    pal.setColor(QPalette::Button, option.palette.light().color());
    pal.setColor(QPalette::Light, option.palette.button().color());
    drawWinButton(d, r, pal, false, &face);
}

ArrowDirection arrowOf(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_IndicatorArrowUp:
        return ArrowDirection::Up;
    case QStyle::PE_IndicatorArrowLeft:
        return ArrowDirection::Left;
    case QStyle::PE_IndicatorArrowRight:
        return ArrowDirection::Right;
    default:
        return ArrowDirection::Down;
    }
}

} // namespace

void drawZoomedFrame(const QStyleOptionFrame &frame, QPainter *painter, qreal zoom)
{
    QPalette pal = frame.palette;
    const DevicePixels d(painter, zoom);
    const QRect r = d.map(frame.rect);
    if (frame.state & QStyle::State_Raised) {
        drawWinButton(d, r, pal, frame.state & QStyle::State_Sunken);
    } else {
        if (frame.state & QStyle::State_Sunken)
            pal.setColor(QPalette::Midlight, frame.palette.window().color());
        drawWinPanel(d, r, pal, frame.state & QStyle::State_Sunken);
    }
}

void drawZoomedCheckIndicator(const QStyleOption &option, QPainter *painter, qreal zoom)
{
    QBrush fill;
    if (option.state & QStyle::State_NoChange)
        fill = QBrush(option.palette.base().color(), Qt::Dense4Pattern);
    else if (option.state & QStyle::State_Sunken)
        fill = option.palette.button();
    else if (option.state & QStyle::State_Enabled)
        fill = option.palette.base();
    else
        fill = option.palette.window();
    const DevicePixels d(painter, zoom);
    const QRect r = d.map(option.rect);
    drawWinPanel(d, r, option.palette, true, &fill);
    if (!(option.state & QStyle::State_Off))
        drawCheckMark(d, r,
                      (option.state & QStyle::State_NoChange) ? option.palette.dark().color()
                                                              : option.palette.text().color());
}

void drawZoomedCommandPanel(const QStyleOptionButton &button, QPainter *painter, qreal zoom)
{
    const QStyle::State state = button.state;
    const QBrush fill = (!(state & QStyle::State_Sunken) && (state & QStyle::State_On))
            ? QBrush(button.palette.light().color(), Qt::Dense4Pattern)
            : button.palette.brush(QPalette::Button);
    const DevicePixels d(painter, zoom);
    const QRect r = d.map(button.rect);
    if ((button.features & QStyleOptionButton::DefaultButton) && (state & QStyle::State_Sunken))
        drawOutline(d, r, d.unit(), button.palette.dark().color(), &fill);
    else if (state & (QStyle::State_Raised | QStyle::State_On | QStyle::State_Sunken))
        drawWinButton(d, r, button.palette, state & (QStyle::State_Sunken | QStyle::State_On), &fill);
    else
        d.fill(r, fill);
}

void drawZoomedBevel(QStyle::PrimitiveElement element, const QStyleOption &option, QPainter *painter, qreal zoom)
{
    const bool panel = element != QStyle::PE_FrameButtonBevel;
    const QStyle::State state = option.state;
    const QBrush fill = (!(state & QStyle::State_Sunken) && (state & QStyle::State_On))
            ? QBrush(option.palette.light().color(), Qt::Dense4Pattern)
            : option.palette.brush(QPalette::Button);
    const QColor pen = painter->pen().color();
    const DevicePixels d(painter, zoom);
    const QRect r = d.map(option.rect);
    if (state & (QStyle::State_Raised | QStyle::State_On | QStyle::State_Sunken))
        drawWinButton(d, r, option.palette, state & (QStyle::State_Sunken | QStyle::State_On), panel ? &fill : nullptr);
    else if (panel)
        d.fill(r, fill);
    else
        drawOutline(d, r, d.unit(), pen);
}

void drawZoomedFocusFrame(const QStyleOptionFocusRect &focus, QPainter *painter, qreal zoom)
{
    const QColor background = focus.backgroundColor.isValid() ? focus.backgroundColor : painter->background().color();
    // The background's opposite, as the Windows style draws its dots.
    const QColor dots((background.red() ^ 0xff) & 0xff, (background.green() ^ 0xff) & 0xff,
                      (background.blue() ^ 0xff) & 0xff);
    const DevicePixels d(painter, zoom);
    drawDottedFrame(d, d.map(focus.rect), dots);
}

void drawZoomedScrollBarPart(QStyle::ControlElement element, const QStyleOption &option, QPainter *painter, qreal zoom)
{
    const DevicePixels d(painter, zoom);
    const QRect r = d.map(option.rect);
    const bool sunken = option.state & QStyle::State_Sunken;
    switch (element) {
    case QStyle::CE_ScrollBarAddLine:
    case QStyle::CE_ScrollBarSubLine: {
        drawSmallButton(d, r, option, sunken);
        const bool add = element == QStyle::CE_ScrollBarAddLine;
        const bool forward = add == (option.direction == Qt::LeftToRight);
        const ArrowDirection direction = (option.state & QStyle::State_Horizontal)
                ? (forward ? ArrowDirection::Right : ArrowDirection::Left)
                : (add ? ArrowDirection::Down : ArrowDirection::Up);
        drawButtonArrow(d, r, 4, direction, option);
        break;
    }
    case QStyle::CE_ScrollBarAddPage:
    case QStyle::CE_ScrollBarSubPage:
        if (sunken)
            drawDither(d, r, option.palette.shadow().color(), option.palette.dark().color());
        else
            drawDither(d, r, option.palette.light().color(), option.palette.window().color());
        break;
    case QStyle::CE_ScrollBarSlider:
        if (option.state & QStyle::State_Enabled)
            drawSmallButton(d, r, option, false);
        else
            drawDither(d, r, option.palette.light().color(), option.palette.window().color());
        break;
    default:
        break;
    }
}

void drawZoomedFieldBase(const QStyleOptionFrame &panel, QPainter *painter, qreal zoom)
{
    const DevicePixels d(painter, zoom);
    const int frame = 2 * d.unit();
    d.fill(d.map(panel.rect).adjusted(frame, frame, -frame, -frame), panel.palette.brush(QPalette::Base));
}

void drawZoomedDefaultFrame(const QStyleOption &option, QPainter *painter, qreal zoom)
{
    const DevicePixels d(painter, zoom);
    drawOutline(d, d.map(option.rect), d.unit(), option.palette.shadow().color());
}

void drawZoomedArrow(QStyle::PrimitiveElement arrow, const QStyleOption &option, QPainter *painter, qreal zoom)
{
    const DevicePixels d(painter, zoom);
    drawButtonArrow(d, d.map(option.rect), 0, arrowOf(arrow), option);
}

void drawZoomedComboBox(const QStyleOptionComboBox &combo, const QRect &arrowButton, const QRect &editField,
                        QPainter *painter, qreal zoom)
{
    const DevicePixels d(painter, zoom);
    const QBrush face = combo.palette.brush(QPalette::Button);
    if (combo.subControls & QStyle::SC_ComboBoxFrame) {
        const QRect r = d.map(combo.rect);
        if (combo.frame) {
            QPalette shades = combo.palette;
            shades.setColor(QPalette::Midlight, shades.button().color());
            drawWinPanel(d, r, shades, true, &face);
        } else {
            d.fill(r, face);
        }
    }
    if (combo.subControls & QStyle::SC_ComboBoxArrow) {
        const QRect button = d.map(arrowButton);
        const bool pressed =
                combo.activeSubControls == QStyle::SC_ComboBoxArrow && (combo.state & QStyle::State_Sunken);
        drawSmallButton(d, button, combo, pressed);
        QStyleOption arrow;
        arrow.palette = combo.palette;
        arrow.state = combo.state & (QStyle::State_Enabled | QStyle::State_HasFocus);
        if (pressed)
            arrow.state |= QStyle::State_Sunken;
        drawButtonArrow(d, button, 3, ArrowDirection::Down, arrow);
    }
    if ((combo.subControls & QStyle::SC_ComboBoxEditField) && (combo.state & QStyle::State_HasFocus) && !combo.editable)
        d.fill(d.map(editField), combo.palette.brush(QPalette::Highlight));
}
