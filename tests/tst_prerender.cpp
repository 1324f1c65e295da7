// A picture drawn ahead on another core is the very picture drawn on the spot.
#include "testsupport.h"

#include "controls/picture.h"

#include <QPixmapCache>

class TestPrerender : public QObject
{
    Q_OBJECT
private slots:
    void prerenderedPictureIsTheSame();
};

void TestPrerender::prerenderedPictureIsTheSame()
{
    const QString source = QStringLiteral(":/assets/frmPresentation/chromosome.svg");
    const QSize size(499, 425);
    QPixmapCache::clear();
    prerenderPicture(source, size);
    const QImage ahead = renderedPicture(source, size).toImage();
    QPixmapCache::clear();
    const QImage onTheSpot = renderedPicture(source, size).toImage();
    QCOMPARE(ahead.size(), size);
    QCOMPARE(ahead, onTheSpot);
}

HELIXOR_TEST_MAIN(TestPrerender)
#include "tst_prerender.moc"
