#include "controls/label.h"

#include "controls/palette.h"
#include "controls/stacking.h"

#include <QHash>
#include <QPainter>

Label::Label(QWidget *parent, const LabelSpec &spec)
    : QLabel(parent), m_autoSize(spec.autoSize)
{
    setObjectName(QString::fromUtf8(spec.name));
    setTextFormat(Qt::PlainText); // pupils type their names: never markup
    setFont(spec.font);
    setAlignment(spec.align | Qt::AlignTop);
    setWordWrap(spec.wrap && !spec.autoSize);
    setMargin(0);
    setIndent(0);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setTextColor(spec.color);
    if (spec.background.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, spec.background);
        setPalette(pal);
        setAutoFillBackground(true);
    }
    if (spec.border) {
        setFrameShape(QFrame::Box);
        setLineWidth(1);
    }
    setGeometry(px(spec.box));
    QLabel::setText(spec.text);
    fit();
    stackAsLightControl(this);
    if (spec.hidden)
        hide();
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    fit();
}

void Label::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    setActiveColor(pal, QPalette::WindowText, color);
    setPalette(pal);
}

namespace {

// The size of a text on one line in a font. Measuring lays the text out; every opening of a
// window measures the same titles again, so the sizes are kept.
QSize textSize(const QFont &font, const QString &text)
{
    static QHash<QString, QSize> sizes;
    const QString key = font.key() + QChar(font.kerning() ? u'k' : u'-') + QChar(u'0' + font.hintingPreference())
                        + QChar(0) + text;
    auto it = sizes.constFind(key);
    if (it == sizes.constEnd()) {
        if (sizes.size() > 4096) // texts typed by the pupil never make it grow without end
            sizes.clear();
        it = sizes.insert(key, QFontMetrics(font).size(0, text));
    }
    return *it;
}

} // namespace

void Label::fit()
{
    if (!m_autoSize)
        return;
    // An auto-sized label keeps its left and top and takes the size of its text.
    const int frame = 2 * frameWidth();
    resize(textSize(font(), text()) + QSize(frame, frame));
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (frameShape() != QFrame::Box)
        return;
    // The frame is drawn in the text colour; a bordered label has a black line whatever its text.
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
