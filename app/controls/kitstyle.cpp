#include "controls/kitstyle.h"

#include "controls/winelements.h"
#include "controls/zoom.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The widget a style call is for: given, or the one its option was taken from (Qt asks some
// metrics, such as a field's text cursor width, with the option alone).
const QWidget *widgetOf(const QStyleOption *option, const QWidget *widget)
{
    if (widget)
        return widget;
    return option ? qobject_cast<const QWidget *>(option->styleObject) : nullptr;
}

// What a style call is scaled by: the zoom of the widget's window and the device pixels per
// pixel (the widget's screen for sizes, the painter's device for drawings).
struct Scale
{
    qreal zoom = 1;
    qreal ratio = 1;
    qreal dpi = 96; // the screen's: the Windows style grows its sizes with them

    // Nothing to scale: the Windows style draws the design's lines one device pixel wide, at
    // the sizes of the design.
    bool plain() const { return zoom == 1 && ratio == 1 && dpi == 96; }
    // A size the Windows style gives, as it gives it at 96 dots per inch.
    int designed(int size) const { return dpi == 96 ? size : int(std::lround(size * 96 / dpi)); }
    // The device pixels of a 1-px line of the design.
    int unit() const { return std::max(1, int(std::lround(zoom * ratio))); }
    // The widget pixels of `n` lines, rounded up where a pixel is a fraction of device pixels:
    // what lies within a frame never covers its inner line.
    int lines(int n) const { return int(std::ceil(n * unit() / ratio - 1e-9)); }
    // The widget pixels nearest to `n` lines: a stroke of its own (a text cursor, a shift).
    int nearestLines(int n) const { return std::max(n > 0 ? 1 : 0, int(std::lround(n * unit() / ratio))); }
    // A length of the design in widget pixels, its device pixels rounded.
    int length(int designPixels) const
    {
        if (ratio == 1)
            return zoomedLength(designPixels, zoom);
        return int(std::lround(zoomedLength(designPixels, zoom * ratio) / ratio));
    }
};

Scale sizeScale(const QWidget *widget)
{
    if (!widget)
        return {};
    return {zoomOf(widget), widget->devicePixelRatioF(), qreal(widget->logicalDpiY())};
}

Scale paintScale(const QWidget *widget, const QPainter *painter)
{
    return {widget ? zoomOf(widget) : 1.0, painter ? deviceRatio(*painter) : 1.0,
            widget ? qreal(widget->logicalDpiY()) : 96.0};
}

// The list's edit field or focus frame: within its frame and a line, left of its arrow button.
QRect comboSubRect(const QStyleOptionComboBox &combo, QStyle::SubControl subControl, const Scale &s)
{
    const QRect r = combo.rect;
    const int frame = combo.frame ? s.lines(2) : 0, margin = combo.frame ? s.lines(3) : 0;
    int arrow = s.length(16); // the Windows style's button width
    if (s.zoom < 1 && combo.frame) {
        // Below zoom 1 the frame's lines keep a whole pixel each, and a text in a smaller font
        // is a little wider than its share: the button gives up that room, down to its own bevel
        // and a small arrow, so that the text keeps the room the design gave it, and a pixel.
        constexpr int designedChrome = 2 * 3 + 16;
        const int textRoom = int(std::ceil((r.width() / s.zoom - designedChrome) * s.zoom - 1e-9)) + 1;
        arrow = std::clamp(r.width() - 2 * margin - textRoom, s.lines(7), arrow);
    }
    QRect sub;
    switch (subControl) {
    case QStyle::SC_ComboBoxFrame:
    case QStyle::SC_ComboBoxListBoxPopup:
        sub = r;
        break;
    case QStyle::SC_ComboBoxArrow:
        sub = QRect(r.x() + r.width() - frame - arrow, r.y() + frame, arrow, r.height() - 2 * frame);
        break;
    case QStyle::SC_ComboBoxEditField:
        sub = QRect(r.x() + margin, r.y() + margin, r.width() - 2 * margin - arrow, r.height() - 2 * margin);
        break;
    default:
        break;
    }
    return QStyle::visualRect(combo.direction, r, sub);
}

enum class Metric { Kept, Insets, Strokes, Length };

// How a metric grows with the zoom.
Metric metricKind(QStyle::PixelMetric metric)
{
    switch (metric) {
    // Frames made of the look's 1-px lines, what lies within them set in by their width.
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_SpinBoxFrameWidth:
    case QStyle::PM_ButtonDefaultIndicator:
        return Metric::Insets;
    // Strokes and steps of a line.
    case QStyle::PM_ButtonShiftHorizontal:
    case QStyle::PM_ButtonShiftVertical:
    case QStyle::PM_TextCursorWidth:
        return Metric::Strokes;
    // Sizes and spaces.
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_FocusFrameVMargin:
    case QStyle::PM_MenuButtonIndicator:
        return Metric::Length;
    default:
        return Metric::Kept;
    }
}

// The elements this style draws itself when zoomed; every other goes to the Windows style.
bool drawnZoomed(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_Frame:
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_FrameFocusRect:
    case QStyle::PE_IndicatorArrowUp:
    case QStyle::PE_IndicatorArrowDown:
    case QStyle::PE_IndicatorArrowLeft:
    case QStyle::PE_IndicatorArrowRight:
        return true;
    default:
        return false;
    }
}

bool drawnZoomed(QStyle::ControlElement element)
{
    switch (element) {
    case QStyle::CE_PushButton:
    case QStyle::CE_CheckBox:
    case QStyle::CE_ScrollBarAddLine:
    case QStyle::CE_ScrollBarSubLine:
    case QStyle::CE_ScrollBarAddPage:
    case QStyle::CE_ScrollBarSubPage:
    case QStyle::CE_ScrollBarSlider:
        return true;
    default:
        return false;
    }
}

} // namespace

KitStyle::KitStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{ }

int KitStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    const Metric kind = metricKind(metric);
    if (kind == Metric::Kept)
        return base;
    const Scale s = sizeScale(widgetOf(option, widget));
    if (s.plain())
        return base;
    switch (kind) {
    case Metric::Insets:
        return s.lines(base);
    case Metric::Strokes:
        return s.nearestLines(base);
    default:
        return s.length(s.designed(base));
    }
}

QRect KitStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                               const QWidget *widget) const
{
    // The common style's list has its button 16 px wide within margins of 2 and 3, at any size.
    if (control == CC_ComboBox)
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            const Scale s = sizeScale(widgetOf(option, widget));
            if (!s.plain())
                return comboSubRect(*combo, subControl, s);
        }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect KitStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (element != SE_ComboBoxFocusRect && element != SE_PushButtonFocusRect && element != SE_CheckBoxFocusRect)
        return QProxyStyle::subElementRect(element, option, widget);
    const Scale s = sizeScale(widgetOf(option, widget));
    if (s.plain())
        return QProxyStyle::subElementRect(element, option, widget);
    switch (element) {
    case SE_ComboBoxFocusRect:
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option))
            return comboSubRect(*combo, SC_ComboBoxEditField, s);
        break;
    case SE_PushButtonFocusRect:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            // Within the bevel and a line, and the default button's ring.
            int inset = proxy()->pixelMetric(PM_DefaultFrameWidth, button, widget) + s.lines(1);
            if (button->features & QStyleOptionButton::AutoDefaultButton)
                inset += proxy()->pixelMetric(PM_ButtonDefaultIndicator, button, widget);
            return button->rect.adjusted(inset, inset, -inset, -inset);
        }
        break;
    case SE_CheckBoxFocusRect:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            if (button->icon.isNull() && button->text.isEmpty()) {
                const int line = s.lines(1);
                return proxy()->subElementRect(SE_CheckBoxIndicator, option, widget).adjusted(line, line, -line, -line);
            }
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

void KitStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    if (!drawnZoomed(element) || !option) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Scale s = paintScale(widgetOf(option, widget), painter);
    if (s.plain()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    switch (element) {
    case PE_Frame:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            drawZoomedFrame(*frame, painter, s.zoom);
            return;
        }
        break;
    case PE_PanelLineEdit:
        if (const auto *panel = qstyleoption_cast<const QStyleOptionFrame *>(option); panel && panel->lineWidth > 0) {
            drawZoomedFieldBase(*panel, painter, s.zoom);
            proxy()->drawPrimitive(PE_FrameLineEdit, panel, painter, widget);
            return;
        }
        break;
    case PE_IndicatorCheckBox:
        drawZoomedCheckIndicator(*option, painter, s.zoom);
        return;
    case PE_PanelButtonCommand:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            drawZoomedCommandPanel(*button, painter, s.zoom);
            return;
        }
        break;
    case PE_PanelButtonBevel:
    case PE_FrameButtonBevel:
        drawZoomedBevel(element, *option, painter, s.zoom);
        return;
    case PE_FrameDefaultButton:
        drawZoomedDefaultFrame(*option, painter, s.zoom);
        return;
    case PE_FrameFocusRect:
        if (const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option)) {
            if (!(focus->state & State_KeyboardFocusChange) && !proxy()->styleHint(SH_UnderlineShortcut, option))
                return;
            drawZoomedFocusFrame(*focus, painter, s.zoom);
            return;
        }
        break;
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
        drawZoomedArrow(element, *option, painter, s.zoom);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void KitStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
{
    if (!drawnZoomed(element) || !option) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const Scale s = paintScale(widgetOf(option, widget), painter);
    if (s.plain()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    switch (element) {
    // As the common style puts a button and a check box together, with the focus frame where
    // this style puts it.
    case CE_PushButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
            QStyleOptionButton label = *button;
            label.rect = proxy()->subElementRect(SE_PushButtonContents, button, widget);
            proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
            if (button->state & State_HasFocus) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(*button);
                focus.rect = proxy()->subElementRect(SE_PushButtonFocusRect, button, widget);
                proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
            }
            return;
        }
        break;
    case CE_CheckBox:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QStyleOptionButton part = *button;
            part.rect = proxy()->subElementRect(SE_CheckBoxIndicator, button, widget);
            proxy()->drawPrimitive(PE_IndicatorCheckBox, &part, painter, widget);
            part.rect = proxy()->subElementRect(SE_CheckBoxContents, button, widget);
            proxy()->drawControl(CE_CheckBoxLabel, &part, painter, widget);
            if (button->state & State_HasFocus) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(*button);
                focus.rect = proxy()->subElementRect(SE_CheckBoxFocusRect, button, widget);
                proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
            }
            return;
        }
        break;
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
    case CE_ScrollBarSlider:
        drawZoomedScrollBarPart(element, *option, painter, s.zoom);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void KitStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                  const QWidget *widget) const
{
    const auto *combo = control == CC_ComboBox ? qstyleoption_cast<const QStyleOptionComboBox *>(option) : nullptr;
    const Scale s = combo ? paintScale(widgetOf(option, widget), painter) : Scale();
    if (!combo || s.plain()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    drawZoomedComboBox(*combo, proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget),
                       proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget), painter, s.zoom);
    if (!(combo->subControls & SC_ComboBoxEditField))
        return;
    // The label drawn next takes the painter's pen, as the Windows style leaves it.
    const bool focused = combo->state & State_HasFocus;
    painter->setPen(focused ? combo->palette.highlightedText().color() : combo->palette.text().color());
    painter->setBackground(focused ? combo->palette.highlight() : combo->palette.window());
    if (focused && !combo->editable) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*combo);
        focus.rect = proxy()->subElementRect(SE_ComboBoxFocusRect, combo, widget);
        focus.state |= State_FocusAtBorder;
        focus.backgroundColor = combo->palette.highlight().color();
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}
