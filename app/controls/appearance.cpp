#include "controls/appearance.h"

#include "controls/focusmark.h"
#include "controls/fonts.h"
#include "controls/kitstyle.h"
#include "controls/palette.h"
#include "controls/zoom.h"

#include <QApplication>
#include <QToolTip>

namespace {

// Gives the tooltip about to show the program's font at the zoom of the widget it is for; the
// tooltips of a window at zoom 1 keep the font they had.
class ToolTipFont : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            const auto *widget = static_cast<const QWidget *>(watched);
            const qreal zoom = zoomOf(widget);
            if (zoom != 1.0) {
                if (!m_changed)
                    m_original = QToolTip::font();
                m_changed = true;
                const QFont font = zoomedFont(QApplication::font(), zoom, widget);
                if (QToolTip::font() != font)
                    QToolTip::setFont(font);
            } else if (m_changed) {
                m_changed = false;
                QToolTip::setFont(m_original);
            }
        }
        return false;
    }

private:
    bool m_changed = false; // the font is one of a zoom
    QFont m_original;
};

} // namespace

void applyAppearance(QApplication &app)
{
    // The classic Windows style draws lists, fields and buttons within the designed boxes;
    // a desktop theme would pad them past those boxes. The kit's style zooms it with each window.
    app.setStyle(new KitStyle);
    app.installEventFilter(new ToolTipFont(&app));
    FocusMark::watch();

    QPalette pal;
    pal.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, QColor(0xf0, 0xf0, 0xf0));
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Button, QColor(0xf0, 0xf0, 0xf0));
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, QColor(0xe3, 0xe3, 0xe3));
    pal.setColor(QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
    pal.setColor(QPalette::Dark, QColor(0x69, 0x69, 0x69));
    pal.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    pal.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, disabledTextColor);
    pal.setColor(QPalette::Disabled, QPalette::Text, disabledTextColor);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, disabledTextColor);
    pal.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    app.setPalette(pal);

    // Last, as the fonts wait for the font configuration read on another core. Liberation Sans
    // regular and bold serve nearly every window, the first one included, and a design font
    // made bold afterwards; the other faces are registered when first asked for.
    app.setFont(msSans(8.25));
    (void)msSans(8.25, Bold);
    app.setEffectEnabled(Qt::UI_AnimateCombo, false);
    app.setEffectEnabled(Qt::UI_AnimateTooltip, false);
}
