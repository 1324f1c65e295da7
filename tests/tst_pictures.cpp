// Every picture of every window loads: a source that is missing or does not parse leaves an
// empty space where the picture belongs, with no more than a line on the error output.
#include "testsupport.h"

#include "controls/picture.h"
#include "shell/windowcatalog.h"

#include <QDirIterator>
#include <QImageReader>
#include <QSvgRenderer>

namespace {

// Whether a compiled-in picture can be drawn.
bool loads(const QString &source)
{
    if (source.endsWith(QLatin1String(".svg")))
        return QSvgRenderer(source).isValid();
    return QImageReader(source).canRead();
}

// Collects what Qt Svg says while a window is built and shown: a warning of its own is a
// picture drawn otherwise than designed.
QStringList s_svgMessages;
QtMessageHandler s_previousHandler = nullptr;

void collectSvgMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category).startsWith("qt.svg"))
        s_svgMessages << message;
    s_previousHandler(type, context, message);
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void everyPictureOfAWindowLoads_data();
    void everyPictureOfAWindowLoads();
    void everyCompiledInPictureLoads();
    void cleanup() { TestSupport::resetRun(); }
};

void PicturesTest::everyPictureOfAWindowLoads_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : WindowCatalog::names())
        QTest::newRow(qPrintable(name)) << name;
}

void PicturesTest::everyPictureOfAWindowLoads()
{
    QFETCH(QString, name);
    s_svgMessages.clear();
    s_previousHandler = qInstallMessageHandler(collectSvgMessages);
    QWidget *window = WindowCatalog::create(name);
    QVERIFY(window);
    WindowCatalog::show(window);
    QCoreApplication::processEvents();
    window->grab();
    qInstallMessageHandler(s_previousHandler);

    for (const Picture *picture : window->findChildren<Picture *>()) {
        if (picture->source().isEmpty())
            continue; // drawn in code
        QVERIFY2(loads(picture->source()),
                 qPrintable(QStringLiteral("%1 shows %2, which does not load")
                                    .arg(picture->objectName(), picture->source())));
    }
    QVERIFY2(s_svgMessages.isEmpty(), qPrintable(s_svgMessages.join(QLatin1Char('\n'))));
}

// The pictures a window shows only later (a light, an enlarged karyotype) are among these.
void PicturesTest::everyCompiledInPictureLoads()
{
    int count = 0;
    QDirIterator it(QStringLiteral(":/assets"), {QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        ++count;
        QVERIFY2(loads(source), qPrintable(source + QStringLiteral(" does not load")));
    }
    QVERIFY(count > 0);
}

HELIXOR_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
