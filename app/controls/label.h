// A label as the windows are designed: plain text only, transparent unless given a background,
// auto-sized from its left and top or a fixed word-wrapped box.
#pragma once

#include "controls/designed.h"
#include "controls/twips.h"

#include <QColor>
#include <QFont>
#include <QLabel>

class QPainter;

struct LabelSpec
{
    const char *name = "";
    QString text;
    Twips box; // auto-sized labels take only left and top from it
    QFont font;
    QColor color = Qt::black;
    QColor background = {}; // invalid: transparent
    Qt::Alignment align = Qt::AlignLeft;
    bool autoSize = false; // grows right and down to fit its text on one line
    int maxWidth = 0;      // twips: an auto-sized label grows up to this width, its text then on one
                           // line and elided with "…" when longer; 0: no limit
    bool wrap = true;      // fixed boxes wrap at spaces
    bool border = false;   // single black line around the box
    bool hidden = false;
};

// Its text is laid out in the design's pixels and drawn through a painter scaled to the zoom:
// it wraps where it wraps at zoom 1, at every zoom, and is drawn with the screen's pixels.
class Label : public QLabel, public Designed
{
    Q_OBJECT
public:
    Label(QWidget *parent, const LabelSpec &row);

    // Sets the text (always plain) and re-fits an auto-sized label.
    void setText(const QString &text);
    void setTextColor(const QColor &color);
    // The greatest width of an auto-sized label, as LabelSpec::maxWidth, and re-fits it.
    void setMaxWidth(int twips);

    // Where the text is laid out, in the design's pixels of the label.
    QRect designContentsRect() const;

    // The text as drawn: text() itself, but for a label with a greatest width, on one line and
    // elided with "…" when wider. text(), what a screen reader says, stays whole.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fit();
    void paintContents(QPainter &painter) const;
    bool m_autoSize;
    int m_maxWidth;      // in the design's pixels; 0: none
    QString m_shown;     // shownText() of a label with a greatest width,
    QString m_shownFrom; // made from this text
};
