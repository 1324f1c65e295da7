#include "exercises/exercice4_pictures.h"

#include "controls/grain.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>
#include <vector>

namespace Exercice4Pictures {

namespace {

// Both pictures in the pixels of their 116 × 214 boxes. The chromosome stands upright round
// x = 58 with its centromere at y = 88, so that the window's leader lines end where they must:
// micrograph (lines from the right): right chromatid (80, 56), narrowing (88, 88);
// schematic (lines from the left): left chromatid (48, 56), narrowing (32, 88).

constexpr QSize pictureSize(116, 214);
constexpr double axisX = 58, centromereY = 88, topEnd = 14, bottomEnd = 202;

double smoothstep(double from, double to, double v)
{
    const double t = qBound(0.0, (v - from) / (to - from), 1.0);
    return t * t * (3 - 2 * t);
}

// One sister chromatid of the micrograph: its centre line and half-width at height y.
struct Chromatid
{
    int side; // -1 left, +1 right

    double armFactor(double y) const { return smoothstep(0, 22, std::abs(y - centromereY)); }
    double halfWidth(double y) const
    {
        double w = 15 + 4 * armFactor(y);
        // Rounded tips.
        const double fromTop = y - topEnd, fromBottom = bottomEnd - y;
        const double nearest = std::min(fromTop, fromBottom);
        if (nearest < 0)
            return 0;
        if (nearest < w)
            w *= std::sqrt(1 - std::pow((w - nearest) / w, 2));
        return w;
    }
    double centre(double y) const
    {
        // The arms part a little towards their tips: the chromosome's X.
        const double s = std::abs(y - centromereY) / (y < centromereY ? centromereY - topEnd : bottomEnd - centromereY);
        const double apart = 15 + (3 + 14 * s * std::sqrt(s)) * armFactor(y); // touching at the centromere
        const double bend = 4 * std::pow((y - centromereY) / 112, 2);
        return axisX + bend + side * apart;
    }
};

// Painted at `ratio` device pixels per pixel of the box: the geometry stays in the box's
// pixels, each device pixel samples it at its own centre.
QImage paintElectronMicrograph(qreal ratio)
{
    const int w = qCeil(pictureSize.width() * ratio), h = qCeil(pictureSize.height() * ratio);
    const auto logical = [ratio](int device) { return (device + 0.5) / ratio - 0.5; };
    const auto device = [ratio](double logical) { return (logical + 0.5) * ratio - 0.5; };
    QRandomGenerator rng(0x0b04);
    const Chromatid chromatids[2] = {{-1}, {+1}};

    // A height field: two rounded rods, then the knobbly surface of packed chromatin.
    std::vector<double> height(size_t(w) * h, 0.0);
    std::vector<char> body(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (const Chromatid &c : chromatids) {
            const double hw = c.halfWidth(logical(y));
            if (hw <= 0)
                continue;
            const double centre = c.centre(logical(y));
            for (int x = std::max(0, int(device(centre - hw))); x <= std::min(w - 1, int(device(centre + hw)) + 1);
                 ++x) {
                const double t = std::abs(logical(x) - centre) / hw;
                if (t < 1) {
                    double &here = height[size_t(y) * w + x];
                    here = std::max(here, hw * std::sqrt(1 - t * t));
                    body[size_t(y) * w + x] = 1;
                }
            }
        }
    const int reach = qRound(6 * ratio); // of a bump, in device pixels
    std::vector<double> bell(size_t(2 * reach + 1));
    for (int i = 0; i < 420; ++i) {
        const int lbx = rng.bounded(pictureSize.width()), lby = rng.bounded(pictureSize.height());
        const int bx = qRound(device(lbx)), by = qRound(device(lby));
        if (bx >= w || by >= h || !body[size_t(by) * w + bx])
            continue;
        const double sigma = 1.2 + rng.generateDouble() * 1.6;
        const double amplitude = 1.5 + rng.generateDouble() * 2.5;
        // The bump is a Gaussian, the product of one across and one down.
        for (int d = -reach; d <= reach; ++d) {
            const double at = d / ratio;
            bell[size_t(d + reach)] = std::exp(-(at * at) / (2 * sigma * sigma));
        }
        for (int y = std::max(0, by - reach); y < std::min(h, by + reach + 1); ++y)
            for (int x = std::max(0, bx - reach); x < std::min(w, bx + reach + 1); ++x)
                if (body[size_t(y) * w + x])
                    height[size_t(y) * w + x] +=
                            amplitude * bell[size_t(x - bx + reach)] * bell[size_t(y - by + reach)];
    }

    // The mean height round each point, 7 × 7 pixels, beyond the edges as at the edges:
    // from a table of running sums.
    const int r = qRound(3 * ratio), side = 2 * r + 1;
    const auto at = [&](int x, int y) { return height[size_t(qBound(0, y, h - 1)) * w + qBound(0, x, w - 1)]; };
    const int sw = w + side;
    std::vector<double> sums(size_t(sw) * (h + side),
                             0.0); // sums[(y + 1) * sw + x + 1]: of the padded field up to (x, y)
    for (int y = 0; y < h + 2 * r; ++y) {
        double row = 0;
        for (int x = 0; x < w + 2 * r; ++x) {
            row += at(x - r, y - r);
            sums[size_t(y + 1) * sw + x + 1] = sums[size_t(y) * sw + x + 1] + row;
        }
    }
    const auto around = [&](int x, int y) { // x, y in the picture; the padded window starts at (x, y)
        return sums[size_t(y + side) * sw + x + side] - sums[size_t(y) * sw + x + side]
                - sums[size_t(y + side) * sw + x] + sums[size_t(y) * sw + x];
    };

    // Secondary electrons: slopes and edges shine, flat tops stay grey, hollows are dark.
    std::vector<double> shade(size_t(w) * h);
    const double lx = -0.45, ly = -0.55, lz = 0.70;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!body[size_t(y) * w + x]) {
                shade[size_t(y) * w + x] = 34;
                continue;
            }
            const double nx = -(at(x + 1, y) - at(x - 1, y)) / 2 * ratio,
                         ny = -(at(x, y + 1) - at(x, y - 1)) / 2 * ratio;
            const double len = std::sqrt(nx * nx + ny * ny + 1);
            const double nz = 1 / len;
            const double lit = std::max(0.0, (nx * lx + ny * ly + lz) / len);
            const double hollow = std::max(0.0, around(x, y) / (side * side) - at(x, y));
            shade[size_t(y) * w + x] = 78 + 150 * std::pow(1 - nz, 0.8) + 70 * lit - 9 * hollow;
        }

    // A slightly soft beam, then the grain of the screen.
    QImage image(w, h, QImage::Format_RGB32);
    const int soft = std::max(1, qRound(ratio));
    const int centreWeight = 4 * soft * soft;
    Grain grain(0x0b05);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            int count = 0;
            for (int dy = -soft; dy <= soft; ++dy)
                for (int dx = -soft; dx <= soft; ++dx)
                    if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) {
                        const int weight = dx == 0 && dy == 0 ? centreWeight : 1;
                        sum += shade[size_t(y + dy) * w + x + dx] * weight;
                        count += weight;
                    }
            const double noise = grain.grainValue() * 34;
            const int g = qBound(0, int(std::lround(sum / count + noise)), 255);
            line[x] = qRgb(g, g, g);
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// One chromatid of the schematic, the left one; the right one is its mirror image.
QPainterPath schematicChromatid()
{
    QPainterPath path(QPointF(56, 30));
    path.cubicTo(QPointF(56, 10), QPointF(20, 10), QPointF(20, 30));
    path.lineTo(20, 68);
    path.cubicTo(QPointF(20, 80), QPointF(32, 80), QPointF(32, 88));
    path.cubicTo(QPointF(32, 96), QPointF(20, 96), QPointF(20, 108));
    path.lineTo(20, 184);
    path.cubicTo(QPointF(20, 206), QPointF(56, 206), QPointF(56, 184));
    path.lineTo(56, 104);
    path.cubicTo(QPointF(56, 96), QPointF(58, 94), QPointF(58, 88));
    path.cubicTo(QPointF(58, 82), QPointF(56, 80), QPointF(56, 72));
    path.closeSubpath();
    return path;
}

QImage paintChromosomeSchematic(qreal ratio)
{
    QImage image(qCeil(pictureSize.width() * ratio), qCeil(pictureSize.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath left = schematicChromatid();
    const QPainterPath right = QTransform(-1, 0, 0, 1, 2 * axisX, 0).map(left);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPainterPath &chromatid : {left, right}) {
        const QRectF r = chromatid.boundingRect();
        QLinearGradient rod(r.left(), 0, r.right(), 0);
        rod.setColorAt(0, QColor(0x9a, 0x9a, 0x9a));
        rod.setColorAt(0.4, QColor(0xcc, 0xcc, 0xcc));
        rod.setColorAt(1, QColor(0xa4, 0xa4, 0xa4));
        p.setBrush(rod);
        p.drawPath(chromatid);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40)); // the centromere
    p.drawEllipse(QPointF(axisX, centromereY), 4, 6);
    return image;
}

} // namespace

PictureDrawing electronMicrograph()
{
    return imagePaintedOnce(paintElectronMicrograph);
}

PictureDrawing chromosomeSchematic()
{
    return imagePaintedOnce(paintChromosomeSchematic);
}

} // namespace Exercice4Pictures
