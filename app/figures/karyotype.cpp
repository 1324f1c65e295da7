#include "figures/karyotype.h"

#include "controls/fonts.h"
#include "controls/imagejobs.h"
#include "figures/cytobands.h"

#include <QCache>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>

// ---------------------------------------------------------------------------------------
// Sizes of the chromosomes

namespace ChromosomeSize {

double shortArm(int id)
{
    const ChromosomeBands &c = chromosomeBands(id);
    const double p = c.centromere / 1e6 / megabasesPerMicron;
    // The satellites and their stalk must stay visible above the constriction.
    return c.acrocentric() ? std::max(p, acrocentricShortArm) : p;
}

double longArm(int id)
{
    const ChromosomeBands &c = chromosomeBands(id);
    return (c.length - c.centromere) / 1e6 / megabasesPerMicron;
}

} // namespace ChromosomeSize

// ---------------------------------------------------------------------------------------
// Make-ups

int MakeUp::count() const
{
    return std::accumulate(autosomes.begin(), autosomes.end(), 0) + int(sex.size());
}

MakeUp MakeUp::parse(const QString &formula)
{
    const QStringList parts = formula.split(QLatin1Char(','));
    if (parts.size() < 2)
        return {};
    bool ok = false;
    const int total = parts[0].trimmed().toInt(&ok);
    const QString sex = parts[1].trimmed();
    static const QRegularExpression sexPattern(QStringLiteral("^[XY]*$"));
    if (!ok || total <= 0 || !sexPattern.match(sex).hasMatch())
        return {};

    MakeUp m;
    m.autosomes.fill(total < 30 ? 1 : 2);
    m.sex = sex;
    static const QRegularExpression change(QStringLiteral("^([+-])(\\d{1,2})$"));
    for (int i = 2; i < parts.size(); ++i) {
        const QRegularExpressionMatch match = change.match(parts[i].trimmed());
        const int k = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (k < 1 || k > 22)
            return {};
        int &copies = m.autosomes[k - 1];
        copies = std::max(0, copies + (match.captured(1) == QLatin1String("+") ? 1 : -1));
    }
    return m;
}

QString KaryotypeSpec::cacheKey() const
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(makeUp)
                   .arg(int(style))
                   .arg(tint.isValid() ? tint.name(QColor::HexArgb) : QString())
                   .arg(background.isValid() ? background.name(QColor::HexArgb) : QString())
                   .arg(int(arrangement))
                   .arg(int(sexLabels))
                   .arg(numbers)
                   .arg(scaleBar)
                   .arg(lowerLeftFree)
            + (sameScaleAs.isEmpty() ? QString() : QStringLiteral("|") + sameScaleAs);
}

// ---------------------------------------------------------------------------------------
// Layout

namespace {

// Spacing, in micrometres.
constexpr double homologueGap = 0.45; // between the chromosomes of one number
constexpr double slotMargin = 0.7;    // at least between two numbers
constexpr double rowGap = 0.6;

constexpr int sexGroup = 100; // every sex chromosome, in the order written
constexpr int sexPlace = 101; // an empty slot: where the sex chromosomes would stand

struct Slot
{
    QVector<int> ids; // the chromosomes drawn side by side
    int labelId = 0;  // id of the one label; 0: a letter under each
    QString label;
};

using Group = QVector<Slot>;
using Row = QVector<Group>;

QVector<QVector<int>> rowsOf(KaryotypeArrangement arrangement)
{
    // Each inner list is one group of a row; the groups spread over the width.
    if (arrangement == KaryotypeArrangement::Groups)
        return {{1, 2, 3, -1, 4, 5},
                {6, 7, 8, 9, 10, 11, 12, -1, Chromosome::X},
                {13, 14, 15, -1, 16, 17, 18},
                {19, 20, -1, 21, 22, -1, Chromosome::Y}};
    if (arrangement == KaryotypeArrangement::SexApart)
        return {{1, 2, 3, -1, 4, 5},
                {6, 7, 8, 9, 10, 11, 12},
                {13, 14, 15, -1, 16, 17, 18},
                {19, 20, -1, 21, 22, -1, sexPlace},
                {sexGroup}};
    return {{1, 2, 3, -1, 4, 5},
            {6, 7, 8, 9, 10, 11, 12},
            {13, 14, 15, -1, 16, 17, 18},
            {19, 20, -1, 21, 22, -1, sexGroup}};
}

Slot sexSlot(const QString &letters, SexLabels labels)
{
    Slot slot;
    for (QChar c : letters)
        slot.ids << (c == QLatin1Char('X') ? Chromosome::X : Chromosome::Y);
    const bool pairOfOne = letters.size() > 1 && letters.count(letters[0]) == letters.size();
    const bool together = labels == SexLabels::Together || (labels == SexLabels::Auto && pairOfOne);
    if (together && !letters.isEmpty()) {
        slot.labelId = -1;
        slot.label = letters;
    }
    return slot;
}

QVector<Row> arrange(const KaryotypeSpec &wanted, const MakeUp &makeUp)
{
    QVector<Row> rows;
    for (const QVector<int> &plan : rowsOf(wanted.arrangement)) {
        Row row(1);
        for (int token : plan) {
            if (token == -1) {
                row.append(Group());
                continue;
            }
            Slot slot;
            if (token <= 22) {
                slot.ids = QVector<int>(makeUp.autosomes[token - 1], token);
                slot.labelId = token;
                slot.label = QString::number(token);
            } else if (token == sexPlace) {
                row.last().append(slot);
                continue;
            } else if (token == sexGroup) {
                slot = sexSlot(makeUp.sex, wanted.sexLabels);
            } else {
                const QChar letter = token == Chromosome::X ? QLatin1Char('X') : QLatin1Char('Y');
                slot = sexSlot(QString(makeUp.sex.count(letter), letter), wanted.sexLabels);
            }
            if (token > 22 && slot.ids.isEmpty())
                continue;
            row.last().append(slot);
        }
        row.removeIf([](const Group &g) { return g.isEmpty(); });
        rows.append(row);
    }
    return rows;
}

double slotWidth(const Slot &slot)
{
    const int n = std::max<int>(1, slot.ids.size());
    return n * ChromosomeSize::width + (n - 1) * homologueGap;
}

QFont labelFont(qreal pixelsPerMicron)
{
    QFont font = arial(9);
    const int size = std::clamp(int(std::lround(pixelsPerMicron * 1.05)), 8, 40);
    font.setPixelSize(size);
    font.setBold(size < 14);
    return font;
}

// Every chromosome stands on its row's line, above its number.
double heightOf(const Row &row)
{
    double h = 0;
    for (const Group &g : row)
        for (const Slot &s : g)
            for (int id : s.ids)
                h = std::max(h, ChromosomeSize::shortArm(id) + ChromosomeSize::longArm(id));
    return h;
}

qreal underlineOffset(qreal u)
{
    return std::max<qreal>(2, 0.3 * u);
}
qreal underlineWidth(qreal u)
{
    return std::max<qreal>(1, std::round(0.08 * u));
}
qreal scaleBarWidth(qreal u)
{
    return std::max<qreal>(2, std::round(0.2 * u));
}

// The height all the rows need at a scale of u pixels per micrometre.
qreal neededHeight(const QVector<double> &rowHeights, bool numbers, bool scaleBar, qreal u)
{
    const qreal text = numbers ? QFontMetricsF(labelFont(u)).height() + underlineOffset(u) + 1 : 0;
    qreal h = 0;
    for (double rowHeight : rowHeights)
        h += rowHeight * u + text;
    h += rowHeights.size() * rowGap * u; // half a gap above and below
    if (scaleBar)
        h += QFontMetricsF(labelFont(u)).height() + rowGap * u;
    return h;
}

} // namespace

KaryotypeLayout layoutKaryotype(const KaryotypeSpec &wanted, const QRectF &box)
{
    KaryotypeLayout layout;
    const MakeUp makeUp = MakeUp::parse(wanted.makeUp);
    const QVector<Row> rows = arrange(wanted, makeUp);

    QVector<double> extents;
    int slotsPerRow = 1;
    double widestSlot = ChromosomeSize::width;
    // A row's slots and its widest slot set the scale.
    const auto measure = [&](const Row &row) {
        int slotCount = 0;
        for (const Group &g : row) {
            slotCount += g.size();
            for (const Slot &s : g)
                widestSlot = std::max(widestSlot, slotWidth(s));
        }
        slotsPerRow = std::max(slotsPerRow, slotCount);
    };
    for (const Row &row : rows) {
        extents.append(heightOf(row));
        measure(row);
    }
    // Beside another make-up, each row is as tall and as full as the fuller of the two: both
    // get one scale and their rows one height.
    if (!wanted.sameScaleAs.isEmpty()) {
        const QVector<Row> others = arrange(wanted, MakeUp::parse(wanted.sameScaleAs));
        for (int r = 0; r < others.size() && r < extents.size(); ++r) {
            extents[r] = std::max(extents[r], heightOf(others[r]));
            measure(others[r]);
        }
    }
    const qreal pitch = box.width() / slotsPerRow;

    // The largest scale at which every slot fits its pitch and every row the height.
    qreal u = pitch / (widestSlot + slotMargin);
    if (neededHeight(extents, wanted.numbers, wanted.scaleBar, u) > box.height()) {
        qreal lo = 0, hi = u;
        for (int i = 0; i < 40; ++i) {
            const qreal mid = (lo + hi) / 2;
            (neededHeight(extents, wanted.numbers, wanted.scaleBar, mid) <= box.height() ? lo : hi) = mid;
        }
        u = lo;
    }
    layout.pixelsPerMicron = u;
    layout.font = labelFont(u);
    // Odd while narrow: two chromatids of whole pixels with one column between them.
    qreal chromosomeWidth = std::max<qreal>(1, std::round(ChromosomeSize::width * u));
    if (chromosomeWidth < 20 && int(chromosomeWidth) % 2 == 0)
        chromosomeWidth += 1;
    const qreal homologueSpace = std::max<qreal>(1, std::round(homologueGap * u));
    const qreal ruleWidth = underlineWidth(u);
    const qreal textHeight = QFontMetricsF(layout.font).height();

    // Space left over goes between the rows, and half as much above and below.
    const qreal spare = std::max<qreal>(0, box.height() - neededHeight(extents, wanted.numbers, wanted.scaleBar, u));
    const qreal between = rows.size() > 0 ? spare / rows.size() : 0;
    qreal y = box.top() + (between + rowGap * u) / 2;

    for (int r = 0; r < rows.size(); ++r) {
        const Row &row = rows[r];
        // Whole pixels for the chromosomes' edges and the rules: a drawing of a few pixels
        // stays sharp instead of turning grey.
        const qreal rowBottom = std::floor(y + extents[r] * u);
        const qreal lineY = std::round(rowBottom + underlineOffset(u)) + (int(ruleWidth) % 2 ? 0.5 : 0);

        int slotCount = 0;
        for (const Group &g : row)
            slotCount += g.size();
        // The last row may leave its left end to a letter laid over the picture.
        const qreal indent = r == rows.size() - 1 ? std::clamp<qreal>(wanted.lowerLeftFree, 0, 0.9) * box.width() : 0;
        const qreal room = std::max<qreal>(0, box.width() - indent - slotCount * pitch);
        const qreal groupGap = row.size() > 1 ? room / (row.size() - 1) : 0;
        qreal x = box.left() + indent + (row.size() > 1 ? 0 : room / 2);

        for (const Group &g : row) {
            for (const Slot &s : g) {
                const qreal centre = x + pitch / 2;
                const int n = std::max<int>(1, s.ids.size());
                const qreal contentWidth = n * chromosomeWidth + (n - 1) * homologueSpace;
                const qreal left = std::round(centre - contentWidth / 2);
                for (int j = 0; j < s.ids.size(); ++j) {
                    const int id = s.ids[j];
                    PlacedChromosome c;
                    c.id = id;
                    const qreal cx = left + j * (chromosomeWidth + homologueSpace);
                    const qreal length = (ChromosomeSize::shortArm(id) + ChromosomeSize::longArm(id)) * u;
                    const qreal top = std::max(std::round(rowBottom - length), std::ceil(box.top()));
                    c.bounds = QRectF(cx, top, chromosomeWidth, rowBottom - top);
                    c.centromereY = c.bounds.top() + ChromosomeSize::shortArm(id) * u;
                    layout.chromosomes.append(c);
                    if (wanted.numbers && s.labelId == 0) {
                        const QString letter = id == Chromosome::X ? QStringLiteral("X") : QStringLiteral("Y");
                        const qreal mid = c.bounds.center().x();
                        const qreal half = (ChromosomeSize::width + homologueGap) * u / 2;
                        layout.underlines.append(QLineF(std::round(mid - half + 0.1 * u), lineY,
                                                        std::round(mid + half - 0.1 * u), lineY));
                        const qreal room = std::max(2 * half, pitch / 2);
                        layout.labels.append({id, letter, QRectF(mid - room / 2, lineY + 1, room, textHeight)});
                    }
                }
                if (wanted.numbers && s.labelId != 0) {
                    const qreal reach = contentWidth / 2 + 0.25 * u;
                    const qreal middle = left + contentWidth / 2;
                    layout.underlines.append(
                            QLineF(std::round(middle - reach), lineY, std::round(middle + reach), lineY));
                    layout.labels.append({s.labelId, s.label, QRectF(x, lineY + 1, pitch, textHeight)});
                }
                x += pitch;
            }
            x += groupGap;
        }
        y = rowBottom + (wanted.numbers ? underlineOffset(u) + 1 + textHeight : 0) + rowGap * u + between;
    }

    if (wanted.scaleBar) {
        const qreal barY = std::round(box.bottom() - (between + rowGap * u) / 2 - textHeight / 2)
                + (int(scaleBarWidth(u)) % 2 ? 0.5 : 0);
        const qreal left = box.left() + pitch * 0.25;
        layout.scaleBar = QLineF(left, barY, left + 10 * u, barY);
        layout.scaleText = {0, QStringLiteral("10 µm"),
                            QRectF(left + 10 * u + 0.5 * u, barY - textHeight / 2, 6 * textHeight, textHeight)};
    }
    return layout;
}

QRectF chromosomeGroupBounds(const KaryotypeLayout &layout, int id)
{
    QRectF bounds;
    for (const PlacedChromosome &c : layout.chromosomes)
        if (c.id == id)
            bounds = bounds.united(c.bounds);
    const bool sex = id == Chromosome::X || id == Chromosome::Y;
    for (const PlacedText &t : layout.labels)
        if (t.id == id
            || (sex && t.id == -1 && bounds.isValid() && t.box.left() <= bounds.right()
                && t.box.right() >= bounds.left()))
            bounds = bounds.united(
                    QRectF(bounds.left(), t.box.top(), bounds.width(), QFontMetricsF(layout.font).height()));
    return bounds;
}

// ---------------------------------------------------------------------------------------
// One chromosome

namespace {

struct ChromosomeOutline
{
    QPainterPath chromatids[2]; // left and right, each closed
    QPainterPath cores[2];      // the same inside their ink line (drawings only)
    QRectF satellites[2];       // empty unless acrocentric
    QLineF stalks[2];
    qreal chromatidWidth = 0;
    qreal bodyTop = 0; // where the arm under the stalk begins
};

// The ink line of a drawn chromosome: whole pixels, one at window size.
qreal drawnPen(qreal width)
{
    return std::clamp<qreal>(std::round(0.05 * width), 1, 3);
}

// A length in whole pixels of the same parity as another, so that both share a centre.
qreal sameParity(qreal length, qreal other)
{
    const int a = std::max(1, int(std::lround(length)));
    return (a - int(std::lround(other))) % 2 ? a + 1 : a;
}

ChromosomeOutline outlineOf(int id, const QRectF &bounds, qreal centromereY, KaryotypeStyle style)
{
    const ChromosomeBands &bands = chromosomeBands(id);
    ChromosomeOutline o;
    const qreal w = bounds.width();
    // Under the microscope the sister chromatids lie closer than a drawing shows them.
    const bool photograph = style == KaryotypeStyle::Photograph;
    qreal c = 0.46 * w;     // one chromatid
    qreal gap = 0.03 * w;   // between the sister chromatids
    qreal splay = 0.03 * w; // sisters part a little towards the ends
    qreal pen = 0;          // the outline lies inside the bounds
    if (!photograph) {
        // Whole pixels: each chromatid's outline falls on one column of pixels, with a
        // column of white between the sisters, and straight sides at window size.
        const int whole = std::max(1, int(std::lround(w)));
        int g = whole >= 8 ? std::max(1, int(std::lround(0.06 * whole))) : 0;
        if ((whole - g) % 2)
            g += g > 1 && whole >= 20 ? -1 : 1;
        gap = g;
        c = (whole - g) / 2.0;
        splay = w >= 24 ? 0.04 * w : 0;
        pen = drawnPen(w);
    }
    const qreal xc = bounds.left() + w / 2;
    const qreal yc = centromereY;
    const qreal shortArm = yc - bounds.top();

    o.chromatidWidth = c;
    o.bodyTop = bounds.top();
    if (bands.acrocentric()) {
        const qreal satellite = photograph ? 0.34 * shortArm : std::max<qreal>(2, std::round(0.34 * shortArm));
        const qreal stalk = photograph ? 0.2 * shortArm : std::max<qreal>(1, std::round(0.2 * shortArm));
        o.bodyTop = bounds.top() + satellite + stalk;
        for (int s = 0; s < 2; ++s) {
            const qreal side = s == 0 ? -1 : 1;
            const qreal x = xc + side * (gap + c) / 2;
            const qreal sw = photograph ? 0.8 * c : sameParity(0.8 * c, c);
            o.satellites[s] = QRectF(x - sw / 2, bounds.top(), sw, satellite);
            o.stalks[s] = QLineF(x, bounds.top() + satellite, x, o.bodyTop);
        }
    }

    // Each chromatid's outline, and its core a line's width inside it: ink fills the one
    // and white the other, which keeps the ink line whole pixels where a stroke would not.
    const auto chromatid = [&](int s, qreal inset) {
        const qreal top = o.bodyTop + inset;
        const qreal bottom = bounds.bottom() - inset;
        const qreal length = bottom - top;
        const qreal radius = 0.5 * c - inset;
        // The reach of the constriction, shorter on a short arm lest its ends look forked.
        const qreal sigma = std::max<qreal>(0.14 * w, std::min({0.34 * w, 0.4 * (yc - top), 0.4 * (bottom - yc)}));
        const auto pinch = [&](qreal y) {
            const qreal t = (y - yc) / sigma;
            return std::exp(-t * t);
        };
        const int steps = std::clamp(int(length / 0.6), 48, 480);
        const qreal side = s == 0 ? -1 : 1;
        // At the centromere the sisters meet and the chromosome narrows to a waist.
        const auto middle = [&](qreal y) {
            return xc + side * ((gap + c) / 2 * (1 - 0.6 * pinch(y)) + splay * std::abs(y - yc) / length);
        };
        const auto half = [&](qreal y) {
            const qreal d = std::min(y - top, bottom - y);
            const qreal end = d >= radius ? 1.0 : std::sqrt(std::max<qreal>(0, 1 - std::pow(1 - d / radius, 2)));
            return (c / 2 - inset) * (1 - 0.35 * pinch(y)) * end;
        };
        QPolygonF outer, inner;
        for (int i = 0; i <= steps; ++i) {
            const qreal y = top + length * (1 - std::cos(M_PI * i / steps)) / 2;
            const qreal h = std::max<qreal>(0, half(y));
            outer << QPointF(middle(y) + side * h, y);
            inner << QPointF(middle(y) - side * h, y);
        }
        std::reverse(inner.begin(), inner.end());
        QPainterPath path;
        path.addPolygon(outer + inner);
        path.closeSubpath();
        return path;
    };
    for (int s = 0; s < 2; ++s) {
        o.chromatids[s] = chromatid(s, 0);
        if (pen > 0)
            o.cores[s] = chromatid(s, pen);
    }
    return o;
}

// Where a base-pair position of the chromosome lies, drawn.
struct BandMap
{
    const ChromosomeBands &bands;
    qreal top, bodyTop, yc, bottom;
    std::int32_t bodyStart = 0; // first base pair of the arm under the stalk

    qreal y(std::int32_t bp) const
    {
        if (bp <= bands.centromere) {
            const qreal from = bodyStart;
            const qreal t = (bp - from) / std::max<qreal>(1, bands.centromere - from);
            return bodyTop + std::clamp<qreal>(t, 0, 1) * (yc - bodyTop);
        }
        return yc + qreal(bp - bands.centromere) / (bands.length - bands.centromere) * (bottom - yc);
    }
};

BandMap bandMap(int id, const QRectF &bounds, qreal yc, const ChromosomeOutline &o)
{
    const ChromosomeBands &bands = chromosomeBands(id);
    BandMap map {bands, bounds.top(), o.bodyTop, yc, bounds.bottom()};
    if (bands.acrocentric())
        for (const CytoBand &b : bands)
            if (b.kind == BandKind::Stalk)
                map.bodyStart = b.end;
    return map;
}

QColor photoColor(double lightness, const QColor &tint)
{
    lightness = std::clamp(lightness, 0.0, 1.0);
    if (tint.isValid() && tint.hslHueF() >= 0)
        return QColor::fromHslF(tint.hslHueF(), std::min(1.0, tint.hslSaturationF() * 0.9 + 0.1), lightness);
    return QColor::fromRgbF(lightness, lightness, lightness);
}

double photoLightness(const CytoBand &b)
{
    switch (b.kind) {
    case BandKind::Centromere:
        return 0.45;
    case BandKind::Heterochromatin:
        return 0.32;
    case BandKind::Stalk:
        return 0.75;
    case BandKind::Plain:
        break;
    }
    return 0.72 - 0.62 * b.darkness;
}

void paintDrawn(QPainter &p, const QRectF &bounds, const ChromosomeOutline &o, const BandMap &map, const QColor &ink)
{
    const qreal pen = drawnPen(bounds.width());
    p.fillPath(o.chromatids[0].united(o.chromatids[1]), ink);
    const QPainterPath core = o.cores[0].united(o.cores[1]);
    p.fillPath(core, Qt::white);

    p.save();
    p.setClipPath(core, Qt::IntersectClip);
    QColor medium = ink;
    medium.setAlphaF(0.45);
    for (const CytoBand &b : map.bands) {
        if (b.kind == BandKind::Stalk || b.kind == BandKind::Centromere || b.end <= map.bodyStart)
            continue;
        // Bands on whole rows of pixels; a dark band keeps at least one.
        const bool dark = b.kind == BandKind::Plain && b.darkness >= 0.6;
        const qreal y0 = std::round(map.y(b.start));
        const qreal y1 = std::max(std::round(map.y(b.end)), dark ? y0 + 1 : y0);
        if (y1 <= y0)
            continue;
        const QRectF band(bounds.left(), y0, bounds.width(), y1 - y0);
        if (b.kind == BandKind::Heterochromatin)
            p.fillRect(band, medium);
        else if (dark)
            p.fillRect(band, ink);
        else if (b.darkness >= 0.3)
            p.fillRect(band, medium);
    }
    p.restore();

    for (int s = 0; s < 2; ++s) {
        if (o.satellites[s].isEmpty())
            continue;
        p.setPen(QPen(ink, sameParity(std::max<qreal>(pen, 0.25 * o.chromatidWidth), o.chromatidWidth), Qt::SolidLine,
                      Qt::FlatCap));
        p.drawLine(o.stalks[s]);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(o.satellites[s]);
        p.setBrush(medium);
        p.drawEllipse(o.satellites[s].adjusted(pen, pen, -pen, -pen));
        p.setBrush(Qt::NoBrush);
    }
}

void paintPhotographed(QPainter &p, const QRectF &bounds, const ChromosomeOutline &o, const BandMap &map,
                       const QColor &tint)
{
    const qreal c = o.chromatidWidth;
    for (int s = 0; s < 2; ++s) {
        const QPainterPath &chromatid = o.chromatids[s];
        p.save();
        p.setClipPath(chromatid, Qt::IntersectClip);
        for (const CytoBand &b : map.bands) {
            if (b.kind == BandKind::Stalk || b.end <= map.bodyStart)
                continue;
            const qreal y0 = map.y(b.start), y1 = map.y(b.end);
            p.fillRect(QRectF(bounds.left() - 1, y0, bounds.width() + 2, y1 - y0 + 0.01),
                       photoColor(photoLightness(b), tint));
        }
        // The chromatid is a cylinder: darker at its edges, a faint shine inside.
        const QRectF extent = chromatid.boundingRect();
        QLinearGradient shade(extent.left(), 0, extent.right(), 0);
        shade.setColorAt(0.0, QColor(0, 0, 0, 150));
        shade.setColorAt(0.28, QColor(0, 0, 0, 25));
        shade.setColorAt(0.5, QColor(255, 255, 255, 30));
        shade.setColorAt(0.72, QColor(0, 0, 0, 25));
        shade.setColorAt(1.0, QColor(0, 0, 0, 150));
        p.fillRect(extent, shade);
        p.restore();
        p.setPen(QPen(QColor(0, 0, 0, 110), std::max<qreal>(0.6, 0.03 * bounds.width())));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chromatid);

        if (!o.satellites[s].isEmpty()) {
            p.setPen(QPen(photoColor(0.55, tint), std::max<qreal>(0.6, 0.22 * c), Qt::SolidLine, Qt::FlatCap));
            p.drawLine(o.stalks[s]);
            QRadialGradient knob(o.satellites[s].center(), o.satellites[s].width() * 0.6);
            knob.setColorAt(0, photoColor(0.5, tint));
            knob.setColorAt(1, photoColor(0.28, tint));
            p.setPen(Qt::NoPen);
            p.setBrush(knob);
            p.drawEllipse(o.satellites[s]);
            p.setBrush(Qt::NoBrush);
        }
    }
}

} // namespace

void paintChromosome(QPainter &painter, int id, const QRectF &bounds, qreal centromereY, KaryotypeStyle style,
                     const QColor &tint)
{
    const ChromosomeOutline outline = outlineOf(id, bounds, centromereY, style);
    const BandMap map = bandMap(id, bounds, centromereY, outline);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (style == KaryotypeStyle::Drawing)
        paintDrawn(painter, bounds, outline, map, tint.isValid() ? tint : QColor(Qt::black));
    else
        paintPhotographed(painter, bounds, outline, map, tint);
    painter.restore();
}

// ---------------------------------------------------------------------------------------
// The whole karyotype

namespace {

enum class Layer { Chromosomes = 1, Texts = 2, All = 3 };

void paintLayers(QPainter &p, const QRectF &box, const KaryotypeSpec &wanted, const KaryotypeLayout &layout,
                 Layer layer)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (int(layer) & int(Layer::Chromosomes)) {
        if (wanted.background.isValid())
            p.fillRect(box, wanted.background);
        for (int i = 0; i < layout.chromosomes.size(); ++i) {
            const PlacedChromosome &c = layout.chromosomes[i];
            p.save();
            if (wanted.style == KaryotypeStyle::Photograph) {
                // Chromosomes cut out of a photograph never stand quite straight.
                const qreal degrees = ((i * 37 + c.id * 11) % 9 - 4) * 1.1;
                const QPointF centre = c.bounds.center();
                p.translate(centre);
                p.rotate(degrees);
                p.translate(-centre);
            }
            paintChromosome(p, c.id, c.bounds, c.centromereY, wanted.style, wanted.tint);
            p.restore();
        }
    }
    if (int(layer) & int(Layer::Texts)) {
        const QColor ink =
                wanted.style == KaryotypeStyle::Drawing && wanted.tint.isValid() ? wanted.tint : QColor(Qt::black);
        const qreal u = layout.pixelsPerMicron;
        p.setPen(QPen(ink, underlineWidth(u), Qt::SolidLine, Qt::FlatCap));
        for (const QLineF &line : layout.underlines)
            p.drawLine(line);
        p.setFont(layout.font);
        for (const PlacedText &t : layout.labels)
            p.drawText(t.box, Qt::AlignHCenter | Qt::AlignTop, t.text);
        if (!layout.scaleBar.isNull()) {
            p.setPen(QPen(ink, scaleBarWidth(u), Qt::SolidLine, Qt::FlatCap));
            p.drawLine(layout.scaleBar);
            p.drawText(layout.scaleText.box, Qt::AlignLeft | Qt::AlignVCenter, layout.scaleText.text);
        }
    }
    p.restore();
}

// A light blur, so that a photograph's chromosomes have the softness of an optical image.
void soften(QImage &image, int radius)
{
    if (radius <= 0)
        return;
    const int w = image.width(), h = image.height();
    QImage source = image;
    for (int pass = 0; pass < 2; ++pass) {
        const bool horizontal = pass == 0;
        const QImage from = source;
        for (int y = 0; y < h; ++y) {
            auto *out = reinterpret_cast<QRgb *>(source.scanLine(y));
            for (int x = 0; x < w; ++x) {
                int r = 0, g = 0, b = 0, a = 0, n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                    const QRgb px = reinterpret_cast<const QRgb *>(from.constScanLine(sy))[sx];
                    r += qRed(px);
                    g += qGreen(px);
                    b += qBlue(px);
                    a += qAlpha(px);
                    ++n;
                }
                out[x] = qRgba(r / n, g / n, b / n, a / n);
            }
        }
    }
    image = source;
}

} // namespace

void paintKaryotype(QPainter &painter, const QRectF &box, const KaryotypeSpec &wanted)
{
    paintLayers(painter, box, wanted, layoutKaryotype(wanted, box), Layer::All);
}

namespace {

QImage renderKaryotype(const KaryotypeSpec &wanted, const QSize &size)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRectF box(QPointF(0, 0), QSizeF(size));
    const KaryotypeLayout layout = layoutKaryotype(wanted, box);
    {
        QPainter p(&image);
        paintLayers(p, box, wanted, layout, Layer::Chromosomes);
    }
    if (wanted.style == KaryotypeStyle::Photograph)
        soften(image, int(layout.pixelsPerMicron / 16));
    {
        QPainter p(&image);
        paintLayers(p, box, wanted, layout, Layer::Texts);
    }
    return image;
}

} // namespace

QImage karyotypeImage(const KaryotypeSpec &wanted, const QSize &size)
{
    // Cost in kilobytes: a few dozen karyotypes of window size. Guarded: a drawing made on
    // another core may hold a karyotype.
    static QCache<QString, QImage> cache(64 * 1024);
    static std::mutex cacheMutex;
    static const bool counted = (countCache("karyotypes",
                                            [] {
                                                std::lock_guard lock(cacheMutex);
                                                return qint64(cache.totalCost()) * 1024;
                                            }),
                                 true);
    Q_UNUSED(counted);
    const QString key = wanted.cacheKey() + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height());
    {
        std::lock_guard lock(cacheMutex);
        if (const QImage *hit = cache.object(key))
            return *hit;
    }
    QImage image = madeImage(key, [=] { return renderKaryotype(wanted, size); });
    if (image.isNull()) // painted unshown: made meanwhile on another core
        return image;
    std::lock_guard lock(cacheMutex);
    cache.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

void drawKaryotype(QPainter &painter, const QRectF &box, const KaryotypeSpec &wanted)
{
    // At the device's pixels, a window zoomed below the design's size too.
    const qreal scale = paintingRatio(painter);
    const QSize size(int(std::ceil(box.width() * scale)), int(std::ceil(box.height() * scale)));
    if (size.isEmpty())
        return;
    painter.drawImage(box, karyotypeImage(wanted, size));
}

PictureDrawing karyotypeDrawing(const KaryotypeSpec &wanted)
{
    return [wanted](QPainter &painter, const QRectF &box) { drawKaryotype(painter, box, wanted); };
}
