#include "controls/appearance.h"

#include "controls/fonts.h"
#include "controls/palette.h"

#include <QApplication>
#include <QStyleFactory>

void applyAppearance(QApplication &app)
{
    // The classic Windows style draws lists, fields and buttons within the designed boxes;
    // a desktop theme would pad them past those boxes.
    app.setStyle(QStyleFactory::create(QStringLiteral("Windows")));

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
