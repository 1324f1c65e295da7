// The karyotype drawing: make-ups read from their formulas, the classic arrangement
// (rows, order, numbers, sex chromosomes at the lower right), true lengths and
// centromeres, and the images it renders.
#include "testsupport.h"

#include "figures/cytobands.h"
#include "figures/karyotype.h"

#include <QPainter>
#include <algorithm>
#include <map>

// Checks the geometry that layoutKaryotype computes and the pixels that karyotypeImage renders
// from one KaryotypeSpec. Qt Test runs the private slots in the order declared, and calls a slot
// ending in _data first, to fill the table its partner reads row by row with QFETCH. The geometry
// tests take the placed chromosomes, labels and scale bar in box coordinates, and use rowsOf to
// recover the rows from the bottom edges. The image tests read pixels back or compare cache keys.
// The class holds no fields, so no test hands a result on to the next.
class KaryotypeTest : public QObject
{
    Q_OBJECT
private slots:
    void makeUp_data();
    void makeUp();
    void bandTable();
    void chromosomesAndLabels_data();
    void chromosomesAndLabels();
    void pairOrder();
    void sexChromosomesAtLowerRight_data();
    void sexChromosomesAtLowerRight();
    void relativeLengths();
    void centromeres();
    void fitsTheBox_data();
    void fitsTheBox();
    void scaleBar();
    void lowerLeftLeftFree();
    void groupBounds();
    void styles();
    void sharpAtWindowSize();
    void imagesAreCached();
    void sameScaleSideBySide();
    void sexChromosomesApart();
};

namespace {

// The origin is at 0,0, so layout coordinates serve directly as image pixels, and a share of the
// width compares directly with an edge: 0.8 of 311 is x = 248.8.
const QRectF exerciseBox(0, 0, 311, 281);

// Every field of the spec but the make-up keeps its default; a test that wants a scale bar,
// another arrangement or free space at the lower left calls layoutKaryotype itself.
KaryotypeLayout layoutOf(const QString &makeUp, const QRectF &box = exerciseBox)
{
    return layoutKaryotype({.makeUp = makeUp}, box);
}

// The rows of a layout, top to bottom, each left to right: chromosomes standing on the
// same line belong to the same row.
QVector<QVector<PlacedChromosome>> rowsOf(const KaryotypeLayout &layout)
{
    // The map keeps its keys ascending and y grows downwards, so walking it gives the rows from
    // top to bottom. Bottom edges are rounded so that tiny differences do not split a row: 119.9
    // and 120.1 both fall under 120.
    std::map<int, QVector<PlacedChromosome>> byLine;
    for (const PlacedChromosome &c : layout.chromosomes)
        byLine[qRound(c.bounds.bottom())].append(c);
    QVector<QVector<PlacedChromosome>> rows;
    for (auto &[line, row] : byLine) {
        // Sorting by left edge makes the result independent of the order in which the layout lists
        // its chromosomes.
        std::sort(row.begin(), row.end(),
                  [](const auto &a, const auto &b) { return a.bounds.left() < b.bounds.left(); });
        rows.append(row);
    }
    return rows;
}

QStringList labelTexts(const KaryotypeLayout &layout)
{
    QStringList texts;
    for (const PlacedText &t : layout.labels)
        texts << t.text;
    return texts;
}

// Both ends are included, so numbers(1, 22) runs from "1" to "22"; a start above the end gives an
// empty list.
QStringList numbers(int from, int to)
{
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << QString::number(n);
    return list;
}

} // namespace

void KaryotypeTest::makeUp_data()
{
    QTest::addColumn<QString>("formula");
    // All chromosomes, the sex chromosomes among them: 47,XX,+21 is 22 pairs, one more 21 and two
    // X, so 44 + 1 + 2 = 47.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("copiesOf21");
    QTest::addColumn<QString>("sex");

    QTest::newRow("man") << "46,XY" << 46 << 2 << "XY";
    QTest::newRow("woman") << "46,XX" << 46 << 2 << "XX";
    QTest::newRow("Y drawn before X") << "46,YX" << 46 << 2 << "YX";
    QTest::newRow("trisomy 21") << "47,XX,+21" << 47 << 3 << "XX";
    // With 23 in the first field each autosome is there once: 22 + 1 sex chromosome.
    QTest::newRow("ovum") << "23,X" << 23 << 1 << "X";
    QTest::newRow("spermatozoon with Y") << "23,Y" << 23 << 1 << "Y";
    // The missing chromosome is a sex chromosome here, so the autosomes stay in pairs: 44 + 1 =
    // 45, with two copies of 21.
    QTest::newRow("Turner") << "45,X" << 45 << 2 << "X";
    QTest::newRow("Klinefelter") << "47,XXY" << 47 << 2 << "XXY";
    QTest::newRow("monosomy 21") << "45,XY,-21" << 45 << 1 << "XY";
    QTest::newRow("spaces") << " 47, XY, +21" << 47 << 3 << "XY";
    // From here on no formula is accepted, and the make-up must come back wholly empty. Nothing
    // readable may be kept in part, such as the XX in front of +23.
    QTest::newRow("empty") << "" << 0 << 0 << "";
    QTest::newRow("no sex field") << "46" << 0 << 0 << "";
    QTest::newRow("unknown sex chromosome") << "46,XZ" << 0 << 0 << "";
    QTest::newRow("chromosome 23 added") << "47,XX,+23" << 0 << 0 << "";
    QTest::newRow("garbage") << "quarante-six" << 0 << 0 << "";
}

void KaryotypeTest::makeUp()
{
    QFETCH(QString, formula);
    QFETCH(int, count);
    QFETCH(int, copiesOf21);
    QFETCH(QString, sex);

    const MakeUp m = MakeUp::parse(formula);
    QCOMPARE(m.count(), count);
    // The array counts from 0, so chromosome 21 is at index 20.
    QCOMPARE(m.autosomes[20], copiesOf21);
    QCOMPARE(m.sex, sex);
    // The layout places as many chromosomes as the formula gives. For a rejected formula that
    // means a layout with none, not a failure.
    QCOMPARE(layoutOf(formula).chromosomes.size(), count);
}

// The table copied from the human band table: every chromosome whole, bands in order.
void KaryotypeTest::bandTable()
{
    int bands = 0;
    for (int id = 1; id <= Chromosome::count; ++id) {
        const ChromosomeBands &c = chromosomeBands(id);
        // These checks together show that the bands tile the chromosome: the first starts at 0,
        // each later one starts where the one before ends, and the last ends at the full length. A
        // gap or an overlap anywhere breaks one of them.
        QCOMPARE(c.bands[0].start, 0);
        QCOMPARE(c.bands[c.bandCount - 1].end, c.length);
        for (std::size_t i = 1; i < c.bandCount; ++i)
            QCOMPARE(c.bands[i].start, c.bands[i - 1].end);
        // Strictly inside, so that both arms have some length.
        QVERIFY(c.centromere > 0 && c.centromere < c.length);
        bands += int(c.bandCount);
    }
    QVERIFY2(bands > 300 && bands < 500, qPrintable(QString::number(bands)));
    QCOMPARE(QString::fromLatin1(chromosomeBands(Chromosome::X).name), QStringLiteral("X"));
    QCOMPARE(chromosomeBands(1).length, 249250621);
    // Ids do not follow length strictly: X is longer than 8, and 21 is shorter than 22. Size must
    // be read from the table, not from the id.
    QVERIFY(chromosomeBands(Chromosome::X).length > chromosomeBands(8).length);
    QVERIFY(chromosomeBands(21).length < chromosomeBands(22).length);
}

void KaryotypeTest::chromosomesAndLabels_data()
{
    QTest::addColumn<QString>("makeUp");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("46,XY") << "46,XY" << numbers(1, 22) + QStringList {"X", "Y"};
    QTest::newRow("46,YX") << "46,YX" << numbers(1, 22) + QStringList {"Y", "X"};
    // Two X share the one label "XX", whereas X and Y get a label each, in the order written.
    QTest::newRow("46,XX") << "46,XX" << numbers(1, 22) + QStringList {"XX"};
    // The third 21 stands over the same single label as the other two, so the labels are those of
    // 46,XX.
    QTest::newRow("47,XX,+21") << "47,XX,+21" << numbers(1, 22) + QStringList {"XX"};
    QTest::newRow("23,X") << "23,X" << numbers(1, 22) + QStringList {"X"};
    QTest::newRow("23,Y") << "23,Y" << numbers(1, 22) + QStringList {"Y"};
}

void KaryotypeTest::chromosomesAndLabels()
{
    QFETCH(QString, makeUp);
    QFETCH(QStringList, labels);

    const KaryotypeLayout layout = layoutOf(makeUp);
    const MakeUp m = MakeUp::parse(makeUp);
    std::map<int, int> drawn;
    for (const PlacedChromosome &c : layout.chromosomes)
        ++drawn[c.id];
    // Indexing the map adds a missing id with the value 0, so a chromosome that was not drawn
    // compares as 0 copies, as Y does for 46,XX.
    for (int id = 1; id <= 22; ++id)
        QCOMPARE(drawn[id], m.autosomes[id - 1]);
    QCOMPARE(drawn[Chromosome::X], int(m.sex.count(QLatin1Char('X'))));
    QCOMPARE(drawn[Chromosome::Y], int(m.sex.count(QLatin1Char('Y'))));

    // Numbers in reading order: row by row, left to right.
    QVector<PlacedText> texts = layout.labels;
    // Tops are compared rounded, so labels whose tops differ by a small fraction count as one row
    // and are ordered by their left edges.
    std::stable_sort(texts.begin(), texts.end(), [](const PlacedText &a, const PlacedText &b) {
        return qRound(a.box.top()) != qRound(b.box.top()) ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    QStringList inOrder;
    for (const PlacedText &t : texts)
        inOrder << t.text;
    QCOMPARE(inOrder, labels);

    // Each label lies under its own chromosomes.
    for (const PlacedText &t : layout.labels) {
        // Chromosome ids start at 1, so a label with no positive id has no chromosome to be
        // matched with.
        if (t.id <= 0)
            continue;
        for (const PlacedChromosome &c : layout.chromosomes)
            if (c.id == t.id) {
                QVERIFY(t.box.top() > c.bounds.bottom());
                // The centre of every copy must lie within the label's box, so for a pair the box
                // has to reach under both chromosomes and not just the nearer one.
                QVERIFY(t.box.left() <= c.bounds.center().x() && c.bounds.center().x() <= t.box.right());
            }
    }
}

// Four rows by size: 1-5, 6-12, 13-18, 19-22 and the sex chromosomes.
void KaryotypeTest::pairOrder()
{
    const auto rows = rowsOf(layoutOf(QStringLiteral("46,XY")));
    // QCOMPARE leaves the function when it fails, so the row indexes used below are reached only
    // when there are four rows.
    QCOMPARE(rows.size(), 4);
    const QVector<QVector<int>> expected = {{1, 1, 2, 2, 3, 3, 4, 4, 5, 5},
                                            {6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12},
                                            {13, 13, 14, 14, 15, 15, 16, 16, 17, 17, 18, 18},
                                            {19, 19, 20, 20, 21, 21, 22, 22, Chromosome::X, Chromosome::Y}};
    for (int r = 0; r < 4; ++r) {
        QVector<int> ids;
        for (const PlacedChromosome &c : rows[r])
            ids << c.id;
        QCOMPARE(ids, expected[r]);
    }
    // The other arrangement puts X after 12 and Y after 22.
    const auto groups = rowsOf(layoutKaryotype(
            {.makeUp = QStringLiteral("46,XY"), .arrangement = KaryotypeArrangement::Groups}, exerciseBox));
    QCOMPARE(groups.size(), 4);
    QCOMPARE(groups[1].last().id, Chromosome::X);
    QCOMPARE(groups[3].last().id, Chromosome::Y);
}

void KaryotypeTest::sexChromosomesAtLowerRight_data()
{
    QTest::addColumn<QString>("makeUp");
    QTest::newRow("46,XY") << "46,XY";
    QTest::newRow("46,YX") << "46,YX";
    QTest::newRow("46,XX") << "46,XX";
    QTest::newRow("47,XX,+21") << "47,XX,+21";
    QTest::newRow("23,X") << "23,X";
    QTest::newRow("23,Y") << "23,Y";
}

void KaryotypeTest::sexChromosomesAtLowerRight()
{
    QFETCH(QString, makeUp);
    const KaryotypeLayout layout = layoutOf(makeUp);
    const auto rows = rowsOf(layout);
    // The right edge of the last autosome in the bottom row, which each sex chromosome has to
    // clear.
    qreal autosomesRight = 0;
    for (const PlacedChromosome &c : rows.last())
        if (c.id <= 22)
            autosomesRight = std::max(autosomesRight, c.bounds.right());
    int sex = 0;
    for (const PlacedChromosome &c : layout.chromosomes) {
        if (c.id <= 22)
            continue;
        ++sex;
        // rowsOf returns copies, so a chromosome is found again in the bottom row by its bounds;
        // these tell chromosomes apart because no two may overlap.
        QVERIFY(std::any_of(rows.last().begin(), rows.last().end(),
                            [&](const PlacedChromosome &o) { return o.bounds == c.bounds; }));
        QVERIFY(c.bounds.left() > autosomesRight);
        // In a box 311 wide the right edge must pass 248.8. Being right of the autosomes is not
        // enough if the whole row ends early.
        QVERIFY(c.bounds.right() > exerciseBox.width() * 0.8);
    }
    // Without this count the loop would also pass for a layout that left the sex chromosomes out.
    QCOMPARE(sex, int(MakeUp::parse(makeUp).sex.size()));
    // Drawn in the order written.
    if (makeUp == QLatin1String("46,YX"))
        QCOMPARE(rows.last().last().id, Chromosome::X);
    if (makeUp == QLatin1String("46,XY"))
        QCOMPARE(rows.last().last().id, Chromosome::Y);
}

// Lengths as in base pairs, to the pixel; acrocentrics only keep room for their satellites.
void KaryotypeTest::relativeLengths()
{
    // A large box keeps the rounding to whole pixels small beside the lengths, which the narrow
    // tolerances below depend on.
    const KaryotypeLayout layout = layoutOf(QStringLiteral("46,XY"), QRectF(0, 0, 1200, 1100));
    std::map<int, qreal> height;
    // Both copies of a pair write to the same entry and the later one stays, so one height per id
    // is compared.
    for (const PlacedChromosome &c : layout.chromosomes)
        height[c.id] = c.bounds.height();
    const qreal one = height[1];
    for (int id = 2; id <= Chromosome::Y; ++id) {
        const ChromosomeBands &c = chromosomeBands(id);
        const double expected = double(c.length) / chromosomeBands(1).length;
        // Heights are taken relative to chromosome 1, which removes the scale. If chromosome 1
        // were 200 pixels tall, the tolerance of 0.005 would allow 1 pixel either way.
        const double drawn = height[id] / one;
        // Satellites may make an acrocentric up to 12 % taller than its length in base pairs, but
        // it may hardly be shorter.
        if (c.acrocentric())
            QVERIFY2(drawn > expected * 0.995 && drawn < expected * 1.12, c.name);
        else
            QVERIFY2(std::abs(drawn - expected) < 0.005, c.name);
    }
    QVERIFY(height[Chromosome::Y] < height[Chromosome::X] / 2);
    QVERIFY(height[21] < height[22]);
    // Chromosome 1 at its metaphase size of about 9 µm.
    QVERIFY(std::abs(one / layout.pixelsPerMicron - 8.9) < 0.1);
}

void KaryotypeTest::centromeres()
{
    const KaryotypeLayout layout = layoutOf(QStringLiteral("46,XY"), QRectF(0, 0, 1200, 1100));
    std::map<int, double> index;
    // The share of the height above the centromere: with the top at 20, a height of 100 and the
    // centromere at 50 it is 0.3. Half would be the exact middle.
    for (const PlacedChromosome &c : layout.chromosomes)
        index[c.id] = (c.centromereY - c.bounds.top()) / c.bounds.height();
    for (int id : {1, 3, 16, 19, 20})
        QVERIFY2(index[id] > 0.4 && index[id] < 0.52, qPrintable(QString::number(id))); // metacentric
    for (int id : {2, 4, 5, 6, 7, 9, 10, 11, 12, 17, 18, Chromosome::X})
        QVERIFY2(index[id] > 0.2 && index[id] < 0.4, qPrintable(QString::number(id))); // submetacentric
    for (int id : {13, 14, 15, 21, 22, Chromosome::Y}) {
        QVERIFY2(index[id] < 0.33, qPrintable(QString::number(id)));      // acrocentric
        // Y has its centromere high up like the others in this list, yet it must not be reported
        // as acrocentric, as that goes with satellites.
        QCOMPARE(chromosomeBands(id).acrocentric(), id != Chromosome::Y); // with satellites
    }
    // The index from the table is checked apart from the drawn one, which also depends on the
    // pixels and on the room for satellites.
    QVERIFY(chromosomeBands(1).centromereIndex() > 0.48 && chromosomeBands(1).centromereIndex() < 0.52);
    QVERIFY(chromosomeBands(13).centromereIndex() < 0.2);
}

void KaryotypeTest::fitsTheBox_data()
{
    QTest::addColumn<QString>("makeUp");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<bool>("scaleBar");

    QTest::newRow("exercise 5 A") << "46,YX" << exerciseBox << false;
    QTest::newRow("exercise 6") << "47,XX,+21" << QRectF(0, 0, 261, 247) << true;
    QTest::newRow("a gamete, tall box") << "23,Y" << QRectF(0, 0, 230, 263) << true;
    // An origin other than 0,0 shows whether the layout adds the box's offset to everything it
    // places.
    QTest::newRow("small, offset") << "46,XX" << QRectF(10, 20, 81, 103) << false;
    QTest::newRow("wide") << "46,XY" << QRectF(0, 0, 900, 200) << true;
    QTest::newRow("tall") << "47,XY,+13" << QRectF(0, 0, 200, 900) << false;
    QTest::newRow("large") << "46,XY" << QRectF(0, 0, 1600, 1200) << true;
}

void KaryotypeTest::fitsTheBox()
{
    QFETCH(QString, makeUp);
    QFETCH(QRectF, box);
    QFETCH(bool, scaleBar);

    const KaryotypeLayout layout = layoutKaryotype({.makeUp = makeUp, .scaleBar = scaleBar}, box);
    // A hundredth of a pixel each way absorbs floating-point error at the edges of the box.
    const QRectF inside = box.adjusted(-0.01, -0.01, 0.01, 0.01);
    for (const PlacedChromosome &c : layout.chromosomes)
        QVERIFY(inside.contains(c.bounds));
    for (const PlacedText &t : layout.labels) {
        QVERIFY2(inside.contains(t.box),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                    .arg(t.text)
                                    .arg(t.box.left())
                                    .arg(t.box.top())
                                    .arg(t.box.width())
                                    .arg(t.box.height())));
        // A box that fits is not enough: the text must also fit its own box in the font the layout
        // chose, or the number would spill over its neighbour.
        QVERIFY(QFontMetricsF(layout.font).horizontalAdvance(t.text) <= t.box.width());
    }
    // Each pair is tested once, since j starts after i. Chromosomes may touch, as QRectF does not
    // count a shared edge as an intersection.
    for (int i = 0; i < layout.chromosomes.size(); ++i)
        for (int j = i + 1; j < layout.chromosomes.size(); ++j)
            QVERIFY(!layout.chromosomes[i].bounds.intersects(layout.chromosomes[j].bounds));
    if (scaleBar) {
        QVERIFY(inside.contains(layout.scaleBar.p1()) && inside.contains(layout.scaleBar.p2()));
        // Only the centre of the caption is held to the box, unlike the chromosome labels, which
        // must lie inside entirely.
        QVERIFY(box.contains(layout.scaleText.box.center()));
    }
}

void KaryotypeTest::scaleBar()
{
    const KaryotypeLayout layout =
            layoutKaryotype({.makeUp = QStringLiteral("47,XX,+21"), .scaleBar = true}, QRectF(0, 0, 261, 247));
    QCOMPARE(layout.scaleText.text, QStringLiteral("10 µm"));
    // The bar is drawn to the chromosomes' own scale: at 5 pixels per micron it would be 50 pixels
    // long.
    QVERIFY(qFuzzyCompare(layout.scaleBar.length(), 10 * layout.pixelsPerMicron));
    // At the lower left, under every chromosome.
    for (const PlacedChromosome &c : layout.chromosomes)
        QVERIFY(layout.scaleBar.y1() > c.bounds.bottom());
    QVERIFY(layout.scaleBar.x1() < 261 * 0.2);
    // Without the scaleBar flag the line stays null, both ends at the same point.
    QVERIFY(layoutOf(QStringLiteral("46,XX")).scaleBar.isNull());
}

void KaryotypeTest::lowerLeftLeftFree()
{
    const KaryotypeLayout layout =
            layoutKaryotype({.makeUp = QStringLiteral("46,XY"), .lowerLeftFree = 0.1}, exerciseBox);
    const auto rows = rowsOf(layout);
    // The free share is 0.1 of 311, so the bottom row may start no further left than 31.1. The top
    // row still starts left of that, which shows that the space is not taken from every row.
    QVERIFY(rows.last().first().bounds.left() >= 0.1 * exerciseBox.width());
    QVERIFY(rows.first().first().bounds.left() < 0.1 * exerciseBox.width());
}

void KaryotypeTest::groupBounds()
{
    const KaryotypeLayout layout = layoutOf(QStringLiteral("46,XY"));
    // The bounds must take in both copies of chromosome 9 and the centre of its number without
    // touching any other chromosome.
    const QRectF nine = chromosomeGroupBounds(layout, 9);
    for (const PlacedChromosome &c : layout.chromosomes) {
        if (c.id == 9)
            QVERIFY(nine.contains(c.bounds));
        else
            QVERIFY(!nine.intersects(c.bounds));
    }
    for (const PlacedText &t : layout.labels)
        if (t.id == 9)
            QVERIFY(nine.contains(t.box.center()));
    QVERIFY(chromosomeGroupBounds(layout, Chromosome::Y).isValid());
}

// Ink on white for a drawing, greys for a photograph, colours only when tinted.
void KaryotypeTest::styles()
{
    struct Look
    {
        KaryotypeStyle style;
        QColor tint;
        bool coloured;
    };
    // An empty QColor is invalid and means no tint; either style may be tinted, and only then may
    // colour show.
    const Look looks[] = {{KaryotypeStyle::Drawing, {}, false},
                          {KaryotypeStyle::Photograph, {}, false},
                          {KaryotypeStyle::Photograph, QColor(90, 60, 200), true},
                          {KaryotypeStyle::Drawing, QColor(0, 0, 160), true}};
    for (const Look &look : looks) {
        const QImage image = karyotypeImage({.makeUp = QStringLiteral("46,XY"), .style = look.style, .tint = look.tint},
                                            QSize(311, 281));
        int dark = 0, coloured = 0, opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Antialiased edges are partly transparent and would blur the counts, so only
                // nearly opaque pixels are judged.
                if (c.alpha() < 250)
                    continue;
                ++opaque;
                if (c.lightness() < 90)
                    ++dark;
                // The spread between the strongest and weakest channel is 0 for a grey and 140 for
                // the tint 90, 60, 200; 24 leaves room for slight casts.
                if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 24)
                    ++coloured;
            }
        // 311 × 281 / 12 is 7282 pixels in whole numbers.
        QVERIFY(opaque > 311 * 281 / 12); // 46 chromosomes fill a good part of the box
        QVERIFY(dark > 1000);             // dark bands, outlines, numbers
        QCOMPARE(coloured > 0, look.coloured);
    }
    // The background is transparent unless one is given.
    QCOMPARE(karyotypeImage({}, QSize(311, 281)).pixelColor(1, 1).alpha(), 0);
    // The corner lies clear of the chromosomes, so the exact background colour is expected there.
    QCOMPARE(karyotypeImage({.background = QColor(0xe6, 0xe6, 0xfa)}, QSize(311, 281)).pixelColor(1, 1),
             QColor(0xe6, 0xe6, 0xfa));
}

// At window size a drawn chromosome is whole pixels across: ink, white, band grey or
// nothing, never the grey of a line half a pixel wide.
void KaryotypeTest::sharpAtWindowSize()
{
    const KaryotypeSpec wanted {.makeUp = QStringLiteral("46,XY")};
    const KaryotypeLayout layout = layoutKaryotype(wanted, exerciseBox);
    const QImage image = karyotypeImage(wanted, exerciseBox.size().toSize());
    for (const PlacedChromosome &c : layout.chromosomes) {
        if (c.id != 1 && c.id != 7 && c.id != Chromosome::X)
            continue;
        // At 85 % of the height the scan crosses the long arms, well below the centromere of these
        // three chromosomes, where the two chromatids lie side by side.
        const int y = int(c.bounds.top() + 0.85 * c.bounds.height());
        int ink = 0;
        // The scan starts a pixel left of the bounds and takes in the pixel at the right edge, so
        // a half-covered outline just outside would be caught too.
        for (int x = int(c.bounds.left()) - 1; x <= int(c.bounds.right()); ++x) {
            const QColor p = image.pixelColor(x, y);
            QVERIFY2(p.alpha() == 0 || p.alpha() == 255,
                     qPrintable(QStringLiteral("%1,%2 alpha %3").arg(x).arg(y).arg(p.alpha())));
            if (p.alpha() == 255 && p.lightness() < 10)
                ++ink;
        }
        // Each of the two chromatids has a left and a right outline, so at least four ink pixels.
        QVERIFY(ink >= 4); // the two chromatids' outlines
    }
}

// Windows open fast: each karyotype is rendered once per size.
void KaryotypeTest::imagesAreCached()
{
    const KaryotypeSpec wanted {.makeUp = QStringLiteral("47,XY,+18")};
    const QImage first = karyotypeImage(wanted, QSize(300, 280));
    // Copies of a QImage share their data and its cache key, while a newly rendered image gets a
    // new key. Equal keys therefore show that nothing was rendered again.
    QCOMPARE(karyotypeImage(wanted, QSize(300, 280)).cacheKey(), first.cacheKey());
    QVERIFY(karyotypeImage(wanted, QSize(301, 280)).cacheKey() != first.cacheKey());
    // Size and make-up must both count in the cache, or a window would get the picture of another
    // karyotype.
    QVERIFY(karyotypeImage({.makeUp = QStringLiteral("47,XX,+18")}, QSize(300, 280)).cacheKey() != first.cacheKey());

    // Drawn into a painter, the cached image is what lands.
    QImage target(300, 280, QImage::Format_ARGB32_Premultiplied);
    // The karyotype is transparent around the chromosomes, so both images need the same known
    // ground before they can be compared.
    target.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are compared.
        QPainter p(&target);
        drawKaryotype(p, QRectF(0, 0, 300, 280), wanted);
    }
    QImage expected(300, 280, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        p.drawImage(0, 0, first);
    }
    QCOMPARE(target, expected);
}

// Two sex cells side by side: one scale, and chromosomes 1 to 22 in the same places.
void KaryotypeTest::sameScaleSideBySide()
{
    const QRectF box(0, 0, 230, 263);
    // Each cell names the other in sameScaleAs, so both must arrive at the same scale whichever is
    // laid out first.
    const KaryotypeLayout x = layoutKaryotype(
            {.makeUp = QStringLiteral("23,X"), .scaleBar = true, .sameScaleAs = QStringLiteral("23,Y")}, box);
    const KaryotypeLayout y = layoutKaryotype(
            {.makeUp = QStringLiteral("23,Y"), .scaleBar = true, .sameScaleAs = QStringLiteral("23,X")}, box);
    QCOMPARE(x.pixelsPerMicron, y.pixelsPerMicron);
    QVERIFY(x.pixelsPerMicron
            <= layoutKaryotype({.makeUp = QStringLiteral("23,X"), .scaleBar = true}, box).pixelsPerMicron);
    // Alone, the cell with Y would be drawn larger, so this one has to give way. The cell with X
    // may keep its own scale, hence the looser comparison above.
    QVERIFY(y.pixelsPerMicron
            < layoutKaryotype({.makeUp = QStringLiteral("23,Y"), .scaleBar = true}, box).pixelsPerMicron);
    QCOMPARE(x.chromosomes.size(), 23);
    QCOMPARE(y.chromosomes.size(), 23);
    // Relies on the layout listing the 22 autosomes first, in the same order for both, and the sex
    // chromosome last.
    for (int i = 0; i < 22; ++i) {
        QCOMPARE(x.chromosomes[i].id, y.chromosomes[i].id);
        QCOMPARE(x.chromosomes[i].bounds, y.chromosomes[i].bounds);
    }
    QCOMPARE(x.scaleBar, y.scaleBar);
    QCOMPARE(x.chromosomes.last().id, int(Chromosome::X));
    QCOMPARE(y.chromosomes.last().id, int(Chromosome::Y));
    const KaryotypeSpec alone {.makeUp = QStringLiteral("23,Y"), .scaleBar = true};
    const KaryotypeSpec beside {
            .makeUp = QStringLiteral("23,Y"), .scaleBar = true, .sameScaleAs = QStringLiteral("23,X")};
    // The same make-up is drawn at two scales here, so the key has to take in sameScaleAs;
    // otherwise one picture could stand in for the other.
    QVERIFY(alone.cacheKey() != beside.cacheKey());
}

// The arrangement with the sex chromosomes on a line of their own: the fourth row ends
// with an empty place, and X and Y stand below it, in the space the lower left leaves.
void KaryotypeTest::sexChromosomesApart()
{
    const KaryotypeLayout layout = layoutKaryotype(
            {.makeUp = QStringLiteral("46,YX"), .arrangement = KaryotypeArrangement::SexApart, .lowerLeftFree = 0.6},
            exerciseBox);
    QCOMPARE(layout.chromosomes.size(), 46);
    const auto rows = rowsOf(layout);
    // One row more than the default arrangement gives for the same make-up.
    QCOMPARE(rows.size(), 5);
    QVector<int> fourth, fifth;
    for (const PlacedChromosome &c : rows[3])
        fourth << c.id;
    for (const PlacedChromosome &c : rows[4])
        fifth << c.id;
    QCOMPARE(fourth, (QVector<int> {19, 19, 20, 20, 21, 21, 22, 22}));
    QCOMPARE(fifth, (QVector<int> {Chromosome::Y, Chromosome::X}));
    // The fourth row leaves the place at its right end empty.
    QVERIFY(rows[3].last().bounds.right() < 0.8 * exerciseBox.width());
    // X and Y below the numbers of the fourth row, centred right of the free share.
    qreal numbersBottom = 0;
    // The lowest edge of the numbers 19 to 22; clearing the chromosomes alone would let X and Y
    // run into these numbers.
    for (const PlacedText &t : layout.labels)
        if (t.id >= 19 && t.id <= 22)
            numbersBottom = std::max(numbersBottom, t.box.bottom());
    const QRectF sex = rows[4].first().bounds.united(rows[4].last().bounds);
    QVERIFY(sex.top() > numbersBottom);
    // The free share ends at 0.6 of the width, so the rest runs from 0.6 to 1 with its middle at
    // 0.8, or x = 248.8. Two pixels are allowed for placing on whole pixels.
    QVERIFY(qAbs(sex.center().x() - 0.8 * exerciseBox.width()) <= 2);
    QVERIFY(sex.bottom() <= exerciseBox.bottom());
}

HELIXOR_TEST_MAIN(KaryotypeTest)
#include "tst_karyotype.moc"
