#include "shell/frmpresentation.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/windows.h"
#include "shell/frminfo1.h"

#include <QFontDatabase>
#include <QTimer>

namespace {
const QString image1Source = QStringLiteral(":/assets/frmPresentation/chromosome.svg");
constexpr Twips image1Box{0, 960, 7485, 6375};
}

void frmPresentation::prepare()
{
    prerenderPicture(image1Source, px(image1Box).size());
}

frmPresentation::frmPresentation()
{
    setObjectName(QStringLiteral("frmPresentation"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumivel3"));
    // The icon, four renderings of a drawing, is given once the first frame is up.
    setBackground(this, Qt::black);
    setClientAreaCentred(this, 7215, 6735);

    // The picture reaches past the right and bottom edges and is clipped by them.
    // Its accessible name is given with the icon, once the first frame is up: the first name
    // given in a run starts the screen readers' link, which takes longer than the frame.
    Image1   = new Picture(this, {.name = "Image1", .source = image1Source, .box = image1Box});
    Label3   = new Label(this, {.name = "Label3", .text = QStringLiteral("Helixor 3"), .box = {1080, 240, 4905, 1125}, .font = arial(48, Bold), .color = QColor(0xc0, 0xc0, 0xff), .align = Qt::AlignHCenter});
    lblSuite = new Label(this, {.name = "lblSuite", .text = QStringLiteral("Clique sur l'image pour continuer"), .box = {2880, 1320, 3015, 255}, .font = msSans(9.75), .color = QColor(0x80, 0x80, 0xff), .background = Qt::black, .hidden = true});

    connect(Image1, &Picture::clicked, this, &frmPresentation::onImage1Click);
    // The timer runs from the moment the window opens and lives and dies with it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    connect(Timer1, &QTimer::timeout, this, &frmPresentation::onTimer1Tick);
    Timer1->start();
}

void frmPresentation::paintEvent(QPaintEvent *)
{
    if (m_painted)
        return;
    m_painted = true;
    // Once the first frame is up, the pupil looks at it: the faces of the later windows are
    // registered then, and Qt's font list rebuilt, rather than when those windows open.
    QTimer::singleShot(0, this, [this] {
        setProgramIcon(this);
        setAccessibleText(Image1, QStringLiteral("Chromosome"), QStringLiteral("Clique sur l'image pour continuer."));
        loadBundledFonts();
        QFontDatabase::families();
    });
}

void frmPresentation::onTimer1Tick()
{
    lblSuite->show();
}

void frmPresentation::onImage1Click()
{
    // The next window is shown before this one closes, so that the program never finds
    // itself without a window in between.
    (new frmInfo1)->show();
    close();
}
