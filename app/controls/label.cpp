#include "controls/label.h"

#include "controls/crisp.h"
#include "controls/oneline.h"
#include "controls/paintcache.h"
#include "controls/palette.h"
#include "controls/stacking.h"
#include "controls/zoom.h"

#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

Label::Label(QWidget *parent, const LabelSpec &row)
    : QLabel(parent),
      Designed(this),
      m_autoSize(row.autoSize),
      m_maxWidth(row.autoSize && row.maxWidth > 0 ? px(row.maxWidth) : 0)
{
    setObjectName(QString::fromUtf8(row.name));
    setTextFormat(Qt::PlainText); // pupils type their names: never markup
    setFont(row.font);
    setAlignment(row.align | Qt::AlignTop);
    setWordWrap(row.wrap && !row.autoSize);
    setMargin(0);
    setIndent(0);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setTextColor(row.color);
    if (row.background.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, row.background);
        setPalette(pal);
        setAutoFillBackground(true);
    }
    if (row.border) {
        setFrameShape(QFrame::Box);
        setLineWidth(1);
    }
    setDesignBox(px(row.box));
    QLabel::setText(row.text);
    fit();
    stackAsLightControl(this);
    if (row.hidden)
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
    const QString key =
            font.key() + QChar(font.kerning() ? u'k' : u'-') + QChar(u'0' + font.hintingPreference()) + QChar(0) + text;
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
    if (m_maxWidth) {
        // Laid out in the design's pixels, so elided alike at every zoom.
        m_shownFrom = text();
        m_shown = oneLine(m_shownFrom);
        const int room = qMax(0, m_maxWidth - frame);
        const QString line = m_shown;
        // An elided text may measure a pixel wider than the room it was elided to, its last
        // glyph then cut by the box: elided shorter until it fits whole.
        for (int width = room; width >= 0 && textSize(font(), m_shown).width() > room; --width)
            m_shown = QFontMetrics(font()).elidedText(line, Qt::ElideRight, width);
    }
    setDesignSize(textSize(font(), shownText()) + QSize(frame, frame));
}

void Label::setMaxWidth(int twips)
{
    m_maxWidth = m_autoSize && twips > 0 ? px(twips) : 0;
    fit();
}

QString Label::shownText() const
{
    // A text given through QLabel itself, past this class, is drawn as it is.
    return m_maxWidth && m_shownFrom == text() ? m_shown : text();
}

QRect Label::designContentsRect() const
{
    const int frame = frameWidth();
    return QRect(QPoint(0, 0), designBox().size()).adjusted(frame, frame, -frame, -frame);
}

void Label::paintEvent(QPaintEvent *)
{
    // Every opening of a window lays out the same texts: the drawing is kept, keyed by all
    // that shapes it (the background, filled beforehand by Qt, is not part of it).
    QStyleOption opt;
    opt.initFrom(this);
    const QFont &f = font();
    const QString enabled = isEnabled() ? QStringLiteral("on") // a disabled text is etched in the light colour
                                        : QString::number(opt.palette.color(QPalette::Light).rgba(), 16);
    const int flags = int(QLabel::alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    QString key = QStringLiteral("label|%1|%2|%3|%4|%5|%6|")
                          .arg(f.key(), QString::number(int(f.kerning()) * 16 + int(f.hintingPreference())),
                               QString::number(opt.palette.color(foregroundRole()).rgba(), 16), enabled,
                               QString::number(flags), QString::number(int(frameShape())))
            + shownText();
    if (const qreal z = zoom(); z != 1.0)
        key += QStringLiteral("|zoom %1").arg(z, 0, 'g', 10);
    QPainter p(this);
    drawCached(p, this, key, [this](QPainter &q) { paintContents(q); });
}

void Label::paintContents(QPainter &painter) const
{
    // As QLabel paints plain text, its frame then drawn black whatever the text colour.
    QStyleOption opt;
    opt.initFrom(this);
    const QString shown = shownText();
    const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags = QStyle::visualAlignment(direction, QLabel::alignment())
            | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    const qreal z = zoom();
    if (z == 1.0) {
        style()->drawItemText(&painter, contentsRect(), flags, opt.palette, isEnabled(), shown, foregroundRole());
        if (frameShape() != QFrame::Box)
            return;
        // A pen's line of one pixel lies on whole device pixels only at one of them per pixel.
        if (deviceRatio(painter) != 1.0) {
            fillFrame(painter, rect(), wholeDevicePixels(painter, 1, z), Qt::black);
            return;
        }
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // Laid out in the design's own pixels, drawn at the zoom; the frame on whole device pixels.
    painter.save();
    painter.scale(z, z);
    style()->drawItemText(&painter, designContentsRect(), flags, opt.palette, isEnabled(), shown, foregroundRole());
    painter.restore();
    if (frameShape() == QFrame::Box)
        fillFrame(painter, rect(), wholeDevicePixels(painter, 1, z), Qt::black);
}
