#include "shell/frmpresentation.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/windows.h"
#include "controls/zoom.h"
#include "shell/frminfo1.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString image1Source = u":/assets/frmPresentation/chromosome.svg"_s;
constexpr Twips image1Box {0, 960, 7485, 6375};
const QString lblSuiteText = u"Clique sur l'image pour continuer"_s;

} // namespace

constexpr int clientWidth = 7215, clientHeight = 6735;

void frmPresentation::prepare()
{
    const QSize client(px(clientWidth), px(clientHeight));
    const qreal zoom = DesignWindow::clientAreaZoom(screenForNewWindow(), client);
    prerenderPicture(image1Source, zoomed(px(image1Box), zoom).size());
}

frmPresentation::frmPresentation()
    : DesignWindow(Fit::ClientArea)
{
    setObjectName(u"frmPresentation"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Lumivel3"_s);
    // The icon, four renderings of a drawing, is given once the first frame is up.
    setBackground(this, Qt::black);
    setClientArea(clientWidth, clientHeight);

    // The picture reaches past the right and bottom edges and is clipped by them.
    // Its accessible name is given with the icon, once the first frame is up: the first name
    // given in a run starts the screen readers' link, which takes longer than the frame.
    // clang-format off
    Image1   = new Picture(this, {.name = "Image1",   .source = image1Source, .box = image1Box});
               new Label(this,   {.name = "Label3",   .text = u"Helixor 3"_s, .box = {1080, 240, 4905, 1125}, .font = arial(48, Bold), .color = QColor(0xc0, 0xc0, 0xff), .align = Qt::AlignHCenter});
    lblSuite = new Label(this,   {.name = "lblSuite", .text = lblSuiteText,   .box = {2880, 1320, 3015, 255}, .font = msSans(9.75), .color = QColor(0x80, 0x80, 0xff), .background = Qt::black, .hidden = true});
    // clang-format on

    connect(Image1, &Picture::clicked, this, &frmPresentation::onImage1Click);
    // The timer runs from the moment the window opens and lives and dies with it.
    auto *Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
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
        setAccessibleText(Image1, u"Chromosome"_s, u"Clique sur l'image pour continuer."_s);
        loadBundledFonts();
        QFontDatabase::families();
    });
}

// The keys the window hears while no control has the focus; a key held down goes on once.
void frmPresentation::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (!plain || (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)) {
        DesignWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        onImage1Click();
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
