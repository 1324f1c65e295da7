// What a colour-blind pupil must tell apart: the colours that carry an answer in exercises 8,
// 16, 17 and 19, the marks of a verdict and the menu's lights, taken from the windows' own
// drawing once the pupil has worked them. Each pair of things that mean different things is
// seen as a protanope, a deuteranope and a tritanope sees it (Machado, Oliveira and Fernandes
// 2009, severity 1, in linear RGB) and measured with CIEDE2000: where it is under 10 for any of
// the three, both must also say what they are without their colour (a number, an underline,
// the lamp that is lit, the shape of the mark), and that cue must be drawn.
#include "testsupport.h"

#include "framework/exercisewindow.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

using namespace TestSupport;

namespace {

// ---- Colour vision -------------------------------------------------------------------------

using Rgb = std::array<double, 3>; // linear RGB, 0 to 1

double toLinear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb linear(const QColor &colour)
{
    return {toLinear(colour.red()), toLinear(colour.green()), toLinear(colour.blue())};
}

enum class Vision { Protanopia, Deuteranopia, Tritanopia };

// Machado et al. 2009, Table 1, severity 1.0: applied to linear RGB.
Rgb simulate(const Rgb &c, Vision vision)
{
    using Matrix = std::array<Rgb, 3>;
    static const Matrix protanopia = {
            {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deuteranopia = {
            {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritanopia = {
            {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    const Matrix &m = vision == Vision::Protanopia ? protanopia
            : vision == Vision::Deuteranopia       ? deuteranopia
                                                   : tritanopia;
    Rgb out;
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    return out;
}

struct Lab
{
    double L, a, b;
};

// CIE L*a*b* of linear sRGB, white point D65.
Lab lab(const Rgb &c)
{
    const double x = (0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2]) / 0.95047;
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = (0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double radians(double degrees)
{
    return degrees * M_PI / 180;
}

double hueAngle(double b, double a)
{
    if (a == 0 && b == 0)
        return 0;
    const double h = std::atan2(b, a) * 180 / M_PI;
    return h < 0 ? h + 360 : h;
}

// CIEDE2000 (Sharma, Wu and Dalal 2005), kL = kC = kH = 1.
double ciede2000(const Lab &p, const Lab &q)
{
    const double meanC = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    const double c7 = std::pow(meanC, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    const double h1 = hueAngle(p.b, a1), h2 = hueAngle(q.b, a2);

    const double dL = q.L - p.L, dC = c2 - c1;
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));

    const double meanL = (p.L + q.L) / 2, meanCp = (c1 + c2) / 2;
    double meanH = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH = (h1 + h2) / 2;
        else
            meanH = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) + 0.24 * std::cos(radians(2 * meanH))
            + 0.32 * std::cos(radians(3 * meanH + 6)) - 0.20 * std::cos(radians(4 * meanH - 63));
    const double rotation = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double cp7 = std::pow(meanCp, 7);
    const double rC = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sC = 1 + 0.045 * meanCp;
    const double sH = 1 + 0.015 * meanCp * t;
    const double rT = -std::sin(radians(2 * rotation)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

// How far apart two colours are for a pupil with the given vision.
double difference(const QColor &p, const QColor &q, Vision vision)
{
    return ciede2000(lab(simulate(linear(p), vision)), lab(simulate(linear(q), vision)));
}

// ---- What the window draws -----------------------------------------------------------------

QImage shot(QWidget *window)
{
    settle();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A control's box in its window's pixels.
QRect boxOf(QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

bool notWhite(QRgb p)
{
    return (p & 0xffffff) != 0xffffff;
}

// The colour most of the box is painted with, of those the filter keeps.
QColor commonest(const QImage &image, const QRect &box, const std::function<bool(QRgb)> &keep = {})
{
    QHash<QRgb, int> counts;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (const QRgb p = image.pixel(x, y); !keep || keep(p))
                ++counts[p];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            best = it.key(), most = it.value();
    return most < 0 ? QColor() : QColor(best);
}

double distance(const QRect &box, QPoint at)
{
    const int dx = std::max({box.left() - at.x(), 0, at.x() - box.right()});
    const int dy = std::max({box.top() - at.y(), 0, at.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// The number a shown label of the window ends with, or -1.
int numberOf(const QLabel *label)
{
    static const QRegularExpression trailing(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch m = trailing.match(label->text());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The shown label ending with a number nearest to the box, within `reach` pixels of it (0:
// its middle inside the box), or nullptr.
QLabel *nearestNumber(QWidget *window, const QRect &box, double reach)
{
    QLabel *nearest = nullptr;
    double best = reach + 0.5;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || numberOf(label) < 0)
            continue;
        const double d = distance(box, boxOf(label).center());
        if (d < best)
            nearest = label, best = d;
    }
    return nearest;
}

// Whether the label is drawn where it stands: the window without it differs there.
bool drawn(QLabel *label)
{
    QWidget *window = label->window();
    const QRect box = boxOf(label);
    const QImage with = shot(window).copy(box);
    label->hide();
    const QImage without = shot(window).copy(box);
    label->show();
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            changed += with.pixel(x, y) != without.pixel(x, y);
    return changed >= 6;
}

// The number `n` is drawn beside (or, with reach 0, inside) the box, and no other number is nearer.
bool numberShown(QWidget *window, const QRect &box, int n, double reach)
{
    QLabel *label = nearestNumber(window, box, reach);
    return label && numberOf(label) == n && drawn(label);
}

// Whether a text is underlined: one row of it darker than the white beneath all along the
// text's width, spaces and all, as no row of letters is.
bool underlined(const QImage &image, const QRect &box)
{
    const QRect inside = box.intersected(image.rect());
    const auto marked = [&](int x, int y) {
        const QColor p = image.pixelColor(x, y);
        return std::min({p.red(), p.green(), p.blue()}) < 215;
    };
    int left = inside.right(), right = inside.left();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (marked(x, y))
                left = std::min(left, x), right = std::max(right, x);
    if (right <= left)
        return false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int run = 0, longest = 0;
        for (int x = left; x <= right; ++x) {
            run = marked(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= 0.9 * (right - left + 1))
            return true;
    }
    return false;
}

// The lamps of a traffic light: the top one is lit red, the bottom one green.
enum class Lamp { Top, Bottom };
QPoint middleOf(const QRect &light, Lamp lamp)
{
    const double down = lamp == Lamp::Top ? 7.5 / 32 : 24.5 / 32; // of the light's height
    return {light.left() + light.width() / 2, light.top() + int(light.height() * down)};
}

// The lamp is lit: it is the lighter of the two by far.
bool lit(const QImage &image, const QRect &light, Lamp lamp)
{
    const Lamp other = lamp == Lamp::Top ? Lamp::Bottom : Lamp::Top;
    return image.pixelColor(middleOf(light, lamp)).lightness()
            > image.pixelColor(middleOf(light, other)).lightness() + 40;
}

// The ink of a verdict's mark, of a colour, where the frame beneath is white, grey or black.
bool coloured(QRgb p)
{
    return QColor(p).hsvSaturation() > 80;
}

// A cross is the same in a mirror, a tick is not.
enum class Mark { Tick, Cross };
bool markShaped(const QImage &image, const QRect &box, Mark mark)
{
    const QImage m = image.copy(box);
    int ink = 0, mirrored = 0;
    for (int y = 0; y < m.height(); ++y) {
        for (int x = 0; x < m.width(); ++x) {
            const bool here = coloured(m.pixel(x, y));
            ink += here;
            mirrored += here && coloured(m.pixel(m.width() - 1 - x, y));
        }
    }
    const double symmetry = ink ? double(mirrored) / ink : 0;
    return mark == Mark::Cross ? symmetry > 0.85 : symmetry < 0.7;
}

// ---- The things a pupil tells apart --------------------------------------------------------

// One thing on view: what it is, what it means (things of one meaning need not be told apart),
// its colour as drawn and whether it says its meaning without the colour.
struct Seen
{
    QString what;
    int meaning;
    QColor colour;
    bool cue;
};
using Scene = QList<Seen>;

enum class Look {
    Exercise8Grid1,
    Exercise8Grid2,
    Exercise8Cell1,
    Exercise8Cell2,
    Exercise8Correction,
    Exercise16Correction,
    Exercise17OneNucleus,
    Exercise17Karyotype1,
    Exercise17Karyotype2,
    Exercise17Karyotype3,
    Exercise19Tree,
    Exercise19Correction,
    MenuLights,
    VerdictMarks,
};

// A bar of exercise 8 and the chromosome it stands for; its colour, that within its outline.
Seen chromosome(QWidget *w, const QImage &image, const QString &name, int n)
{
    const QRect box = boxOf(control(w, name));
    return {name, n, commonest(image, box.adjusted(2, 2, -2, -2)), numberShown(w, box, n, 12)};
}

// Exercise 8 with every box of both grids ticked, validated (wrong: more than the mother's)
// and corrected: the samples, the mother's chromosomes, both daughter cells full, the
// correction's cell.
Scene exercise8(QWidget *menu, Look look)
{
    ExerciseWindow *w = openExercise(menu, 8);
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 10; ++i)
            click(control(w, QStringLiteral("chk%1C%2").arg(i).arg(j)));
    click(control(w, "imgValidation"));
    click(control(w, "imgCorrection"));
    const QImage image = shot(w);

    Scene scene;
    const std::array<std::pair<const char *, int>, 4> mother = {
            {{"Chr6CM", 6}, {"Chr7CM", 7}, {"Chr8CM", 8}, {"Chr10CM", 10}}};
    for (const auto &[name, n] : mother)
        scene << chromosome(w, image, QString::fromLatin1(name), n);
    // The samples of chromosomes 1 to 10 beside each grid.
    const QStringList samples1 = {"Shape5", "Shape6",  "Shape7", "Shape12", "Shape10",
                                  "Shape8", "Shape13", "Shape4", "Shape11", "Shape14"};
    const QStringList samples2 = {"Shape15", "Shape16", "Shape17", "Shape21", "Shape19",
                                  "Shape18", "Shape22", "Shape9",  "Shape20", "Shape23"};
    switch (look) {
    case Look::Exercise8Grid1:
    case Look::Exercise8Grid2:
        for (int i = 1; i <= 10; ++i)
            scene << chromosome(w, image, (look == Look::Exercise8Grid1 ? samples1 : samples2)[i - 1], i);
        break;
    case Look::Exercise8Cell1:
    case Look::Exercise8Cell2:
        for (int i = 1; i <= 10; ++i)
            scene << chromosome(w, image, QStringLiteral("chr%1C%2").arg(i).arg(look == Look::Exercise8Cell1 ? 1 : 2),
                                i);
        break;
    default: {
        const std::array<std::pair<const char *, int>, 4> corrected = {
                {{"Shape25", 6}, {"Shape29", 10}, {"Shape31", 7}, {"Shape30", 8}}};
        for (const auto &[name, n] : corrected)
            scene << chromosome(w, image, QString::fromLatin1(name), n);
    }
    }
    return scene;
}

// Exercise 16 corrected after lists 2 and 6 were answered wrong: the answers of those two in
// bright red, the others in dark red; the wrong ones underlined, the right ones not.
Scene exercise16(QWidget *menu)
{
    ExerciseWindow *w = openExercise(menu, 16);
    fillLists(w, {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6"}, Entry::Pick,
              {"caryotype de spermatozoïde ou d'ovule", "22 chromosomes", "ne déterminera pas le sexe",
               "caryotype de spermatozoïde", "23 chromosomes", "déterminera le sexe féminin"});
    click(control(w, "imgValidation"));
    click(control(w, "imgCorrection"));
    const QImage image = shot(w);
    Scene scene;
    for (int i = 1; i <= 6; ++i) {
        const bool wrong = i == 2 || i == 6;
        const QRect box = boxOf(control(w, QStringLiteral("lblRep%1").arg(i)));
        scene << Seen {QStringLiteral("lblRep%1").arg(i), wrong, commonest(image, box, notWhite),
                       underlined(image, box) == wrong};
    }
    return scene;
}

// The nucleus of a cell of exercise 17 (rond1 the spermatozoon's, rond2 the ovum's, rond3 the
// egg cell's) and the tag whose colour it shows, 0 for none: the tag's number drawn inside it,
// or no number at all while it is white.
Seen nucleus(QWidget *w, const QImage &image, const QString &name, int tag)
{
    const QRect box = boxOf(control(w, name));
    const bool cue = tag ? numberShown(w, box, tag, 0) : !nearestNumber(w, box, 0);
    return {name, tag, commonest(image, box), cue};
}

// Exercise 17 with tags dropped (tag * 10 + cell: 31 is tag 3 on cell 1) and the karyotype of
// one tag shown (0: none); each nucleus and the karyotype on view.
Scene exercise17(QWidget *menu, const QList<int> &drops, int shown)
{
    ExerciseWindow *w = openExercise(menu, 17);
    std::array<int, 4> tagOn = {}; // by cell, 1 to 3
    for (int d : drops) {
        drag(control(w, QStringLiteral("imgCaryo(%1)").arg(d / 10)),
             control(w, QStringLiteral("imgCellule(%1)").arg(d % 10)));
        tagOn[d % 10] = d / 10;
    }
    if (shown)
        QTest::mouseClick(control(w, QStringLiteral("imgCaryo(%1)").arg(shown)), Qt::RightButton);
    const QImage image = shot(w);
    Scene scene = {nucleus(w, image, "rond1", tagOn[3]), nucleus(w, image, "rond2", tagOn[2]),
                   nucleus(w, image, "rond3", tagOn[1])};
    if (shown) {
        const QRect display = boxOf(control(w, QStringLiteral("img%1").arg(shown)));
        scene << Seen {QStringLiteral("img%1").arg(shown), shown, commonest(image, display),
                       numberShown(w, display, shown, 0)};
    }
    return scene;
}

enum Meaning { ColourBlind, Unaffected, Carrier, PossibleCarrier, NotColoured };

// Exercise 19 with a swatch dropped on some persons and person 12 left white, validated and,
// when asked, corrected: the key, the pupil's tree and the correction's copy.
Scene exercise19(QWidget *menu, bool corrected)
{
    ExerciseWindow *w = openExercise(menu, 19);
    const std::array<int, 11> swatchOf = {0, 4, 1, 4, 2, 2, 3, 4, 1, 0, 2}; // persons 1 to 11
    const std::array<Meaning, 5> swatchMeaning = {ColourBlind, Unaffected, Carrier, Unaffected, PossibleCarrier};
    for (int i = 0; i < 11; ++i)
        drag(control(w, QStringLiteral("couleur(%1)").arg(swatchOf[i])),
             control(w, QStringLiteral("perso(%1)").arg(i)));
    click(control(w, "imgValidation"));
    if (corrected)
        click(control(w, "imgCorrection"));
    const QImage image = shot(w);
    // The colour is its message: no other cue is asked of these, which are all far apart.
    const auto seen = [&](const QString &name, int meaning) {
        return Seen {name, meaning, commonest(image, boxOf(control(w, name)).adjusted(3, 3, -3, -3)), false};
    };
    Scene scene;
    for (int k = 0; k < 5; ++k)
        scene << seen(QStringLiteral("couleur(%1)").arg(k), swatchMeaning[k]);
    for (int i = 0; i < 12; ++i)
        scene << seen(QStringLiteral("cadre(%1)").arg(i), i < 11 ? swatchMeaning[swatchOf[i]] : NotColoured);
    if (corrected) {
        // The copy's frames, elements 12 to 23, each with its person's meaning.
        // clang-format off
        const std::array<std::pair<int, Meaning>, 12> copy = {{
            {14, ColourBlind}, {12, PossibleCarrier}, {16, Unaffected}, {15, PossibleCarrier},
            {18, Carrier}, {20, Carrier}, {19, Unaffected}, {17, PossibleCarrier}, {23, Unaffected},
            {21, ColourBlind}, {22, PossibleCarrier}, {13, Unaffected},
        }};
        // clang-format on
        for (const auto &[element, meaning] : copy)
            scene << seen(QStringLiteral("cadre(%1)").arg(element), meaning);
    }
    return scene;
}

// Exercise 8 validated at once (wrong) and exercise 17 answered right: their marks, then the
// menu with the red light of 8 and the green light of 17.
Scene verdicts(QWidget *menu, Look look)
{
    ExerciseWindow *w8 = openExercise(menu, 8);
    click(control(w8, "imgValidation"));
    QRect box = boxOf(control(w8, "imgfaux"));
    QImage image = shot(w8);
    const Seen cross = {"imgfaux", 0, commonest(image, box, coloured), markShaped(image, box, Mark::Cross)};
    click(control(w8, "imgContinuer"));

    ExerciseWindow *w17 = openExercise(menu, 17);
    for (int k = 1; k <= 3; ++k)
        drag(control(w17, QStringLiteral("imgCaryo(%1)").arg(k)),
             control(w17, QStringLiteral("imgCellule(%1)").arg(k)));
    pick(control<QComboBox>(w17, "cb1"), QStringLiteral("masculin"));
    click(control(w17, "imgValidation"));
    box = boxOf(control(w17, "imgBon"));
    image = shot(w17);
    const Seen tick = {"imgBon", 1, commonest(image, box, coloured), markShaped(image, box, Mark::Tick)};
    click(control(w17, "imgContinuer"));

    if (look == Look::VerdictMarks)
        return {cross, tick};
    image = shot(menu);
    const auto light = [&](const QString &name, int meaning, Lamp lamp) {
        const QRect b = boxOf(control(menu, name));
        return Seen {name, meaning, image.pixelColor(middleOf(b, lamp)), lit(image, b, lamp)};
    };
    return {light("imgFeurouge(7)", 0, Lamp::Top), light("imgFeuvert(16)", 1, Lamp::Bottom)};
}

Scene look(QWidget *menu, Look what)
{
    switch (what) {
    case Look::Exercise8Grid1:
    case Look::Exercise8Grid2:
    case Look::Exercise8Cell1:
    case Look::Exercise8Cell2:
    case Look::Exercise8Correction:
        return exercise8(menu, what);
    case Look::Exercise16Correction:
        return exercise16(menu);
    case Look::Exercise17OneNucleus:
        return exercise17(menu, {22}, 0);
    case Look::Exercise17Karyotype1:
        return exercise17(menu, {31, 12, 23}, 1);
    case Look::Exercise17Karyotype2:
        return exercise17(menu, {31, 12, 23}, 2);
    case Look::Exercise17Karyotype3:
        return exercise17(menu, {13, 22, 31}, 3);
    case Look::Exercise19Tree:
        return exercise19(menu, false);
    case Look::Exercise19Correction:
        return exercise19(menu, true);
    case Look::MenuLights:
    case Look::VerdictMarks:
        return verdicts(menu, what);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Lab)

class ColourVisionTest : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void measure_data();
    void measure();
    void dichromats();
    void pairs_data();
    void pairs();
};

// The measure, against pairs of the paper that gave CIEDE2000 its worked examples.
void ColourVisionTest::measure_data()
{
    QTest::addColumn<Lab>("p");
    QTest::addColumn<Lab>("q");
    QTest::addColumn<double>("expected");
    // Sharma, Wu and Dalal 2005, Table 1: pairs 1, 7, 17 and 25.
    QTest::newRow("Sharma pair 1") << Lab {50, 2.6772, -79.7751} << Lab {50, 0, -82.7485} << 2.0425;
    QTest::newRow("Sharma pair 7") << Lab {50, 0, 0} << Lab {50, -1, 2} << 2.3669;
    QTest::newRow("Sharma pair 17") << Lab {50, 2.5, 0} << Lab {73, 25, -18} << 27.1492;
    QTest::newRow("Sharma pair 25") << Lab {60.2574, -34.0099, 36.2677} << Lab {60.4626, -34.1751, 39.4387} << 1.2644;
}

void ColourVisionTest::measure()
{
    QFETCH(Lab, p);
    QFETCH(Lab, q);
    QFETCH(double, expected);
    QVERIFY2(std::abs(ciede2000(p, q) - expected) < 1e-4, qPrintable(QString::number(ciede2000(p, q), 'f', 4)));
    QVERIFY(std::abs(ciede2000(q, p) - expected) < 1e-4);
}

// The dichromats' sight: a grey stays the grey it is, and the pale pink and pale green that a
// red-green colour-blind pupil cannot tell apart come out as such (0.4 CIEDE2000 to a
// deuteranope, 3.4 to a protanope, yet 25.6 to a tritanope).
void ColourVisionTest::dichromats()
{
    const QColor grey(0x80, 0x80, 0x80);
    for (Vision v : {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia})
        QVERIFY(ciede2000(lab(simulate(linear(grey), v)), lab(linear(grey))) < 0.1);
    const QColor pink(0xe8, 0xd6, 0xd0), green(0xc8, 0xe3, 0xd0);
    QCOMPARE(std::round(difference(pink, green, Vision::Deuteranopia) * 10) / 10, 0.4);
    QCOMPARE(std::round(difference(pink, green, Vision::Protanopia) * 10) / 10, 3.4);
    QCOMPARE(std::round(difference(pink, green, Vision::Tritanopia) * 10) / 10, 25.6);
    QCOMPARE(std::round(ciede2000(lab(linear(pink)), lab(linear(green))) * 10) / 10, 21.8);
}

void ColourVisionTest::pairs_data()
{
    QTest::addColumn<Look>("what");
    QTest::newRow("exercise 8: the mother's chromosomes and the samples of grid 1") << Look::Exercise8Grid1;
    QTest::newRow("exercise 8: the mother's chromosomes and the samples of grid 2") << Look::Exercise8Grid2;
    QTest::newRow("exercise 8: the mother's chromosomes and all ten in daughter cell 1") << Look::Exercise8Cell1;
    QTest::newRow("exercise 8: the mother's chromosomes and all ten in daughter cell 2") << Look::Exercise8Cell2;
    QTest::newRow("exercise 8: the mother's chromosomes and the correction's") << Look::Exercise8Correction;
    QTest::newRow("exercise 16: the correction, lists 2 and 6 wrong") << Look::Exercise16Correction;
    QTest::newRow("exercise 17: one nucleus painted, two white") << Look::Exercise17OneNucleus;
    QTest::newRow("exercise 17: the nuclei after drops, karyotype 1 shown") << Look::Exercise17Karyotype1;
    QTest::newRow("exercise 17: the nuclei after drops, karyotype 2 shown") << Look::Exercise17Karyotype2;
    QTest::newRow("exercise 17: the nuclei after drops, karyotype 3 shown") << Look::Exercise17Karyotype3;
    QTest::newRow("exercise 19: the key and the tree, a person left white") << Look::Exercise19Tree;
    QTest::newRow("exercise 19: the key, the tree and the correction's copy") << Look::Exercise19Correction;
    QTest::newRow("the menu: a red and a green light") << Look::MenuLights;
    QTest::newRow("the verdicts: the tick and the cross") << Look::VerdictMarks;
}

// Every two things of different meanings are 10 apart to each of the three dichromats, or
// both say their meaning otherwise.
void ColourVisionTest::pairs()
{
    QFETCH(Look, what);
    const Scene scene = look(m_menu, what);
    QVERIFY(scene.size() >= 2);
    for (const Seen &s : scene)
        QVERIFY2(s.colour.isValid(), qPrintable(s.what));
    bool compared = false;
    for (qsizetype i = 0; i < scene.size(); ++i) {
        for (qsizetype j = i + 1; j < scene.size(); ++j) {
            const Seen &p = scene[i], &q = scene[j];
            if (p.meaning == q.meaning)
                continue;
            compared = true;
            const double protan = difference(p.colour, q.colour, Vision::Protanopia);
            const double deutan = difference(p.colour, q.colour, Vision::Deuteranopia);
            const double tritan = difference(p.colour, q.colour, Vision::Tritanopia);
            if (std::min({protan, deutan, tritan}) >= 10)
                continue;
            const QString figures = QStringLiteral("%1 %2 and %3 %4: %5 / %6 / %7 (protanopia / deuteranopia / "
                                                   "tritanopia), %8 cue")
                                            .arg(p.what, p.colour.name(), q.what, q.colour.name())
                                            .arg(protan, 0, 'f', 1)
                                            .arg(deutan, 0, 'f', 1)
                                            .arg(tritan, 0, 'f', 1)
                                            .arg(!p.cue ? p.what : q.what);
            QVERIFY2(p.cue && q.cue, qPrintable(QStringLiteral("no second cue for ") + figures));
        }
    }
    QVERIFY(compared);
}

HELIXOR_TEST_MAIN(ColourVisionTest)
#include "tst_colourvision.moc"
