// The bundled faces are registered as they are first needed: every design font must still be
// drawn with its real face, never one that Qt makes bold or italic from the regular face.
// The test hides the system's fonts (a machine may have none of the Liberation faces), so
// that a face the program forgot to register shows as a made-up style.
#include "testsupport.h"

#include "controls/fonts.h"
#include "controls/label.h"
#include "shell/frmpresentation.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

class TestFontFaces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void designFontUsesItsOwnFace_data();
    void designFontUsesItsOwnFace();
    void titleWindowUsesItsOwnFaces();
    void everyFaceIsThereOnceTheTitleIsUp();
};

void TestFontFaces::initTestCase()
{
    QVERIFY2(!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")),
             "the system's fonts must be out of sight");
}

void TestFontFaces::designFontUsesItsOwnFace_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("faceStyle");

    // In this order, each family's first face is asked for before any other of the family.
    const auto sans = int(FontFamily::Arial), serif = int(FontFamily::TimesNewRoman),
               mono = int(FontFamily::CourierNew), ms = int(FontFamily::MsSansSerif);
    QTest::newRow("Times bold first") << serif << 9.75 << int(Bold) << "Liberation Serif"
                                      << "Bold";
    QTest::newRow("Times regular") << serif << 9.75 << int(Regular) << "Liberation Serif"
                                   << "Regular";
    QTest::newRow("Courier bold first") << mono << 11.25 << int(Bold) << "Liberation Mono"
                                        << "Bold";
    QTest::newRow("Courier regular") << mono << 11.25 << int(Regular) << "Liberation Mono"
                                     << "Regular";
    QTest::newRow("Arial 48 bold") << sans << 48.0 << int(Bold) << "Liberation Sans"
                                   << "Bold";
    QTest::newRow("MS Sans Serif") << ms << 8.25 << int(Regular) << "Liberation Sans"
                                   << "Regular";
    QTest::newRow("Arial bold underlined") << sans << 9.75 << (Bold | Underline) << "Liberation Sans"
                                           << "Bold";
    QTest::newRow("Arial italic") << sans << 9.0 << int(Italic) << "Liberation Sans"
                                  << "Italic";
}

void TestFontFaces::designFontUsesItsOwnFace()
{
    QFETCH(int, family);
    QFETCH(double, points);
    QFETCH(int, style);
    QFETCH(QString, face);
    QFETCH(QString, faceStyle);

    const QFontInfo info(designFont(FontFamily(family), points, style));
    QCOMPARE(info.family(), face);
    QCOMPARE(info.styleName(), faceStyle);
    QCOMPARE(info.pixelSize(), int(std::lround(points * 4 / 3)));
}

void TestFontFaces::titleWindowUsesItsOwnFaces()
{
    auto *window = new frmPresentation;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(QFontInfo(TestSupport::control<Label>(window, "Label3")->font()).styleName(), QStringLiteral("Bold"));
    QCOMPARE(QFontInfo(TestSupport::control<Label>(window, "lblSuite")->font()).styleName(), QStringLiteral("Regular"));
}

void TestFontFaces::everyFaceIsThereOnceTheTitleIsUp()
{
    // Faces no design font above asked for: the title window registers them after its first frame.
    QTRY_VERIFY(QFontDatabase::styles(QStringLiteral("Liberation Serif")).contains(QStringLiteral("Italic")));
    QVERIFY(QFontDatabase::styles(QStringLiteral("Liberation Sans")).contains(QStringLiteral("Bold Italic")));
    QVERIFY(TestSupport::window(QStringLiteral("frmPresentation")));
    TestSupport::resetRun();
}

int main(int argc, char *argv[])
{
    // A font configuration with no font directory: only the bundled faces are there.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><cachedir>"
                 + QFile::encodeName(dir.filePath(QStringLiteral("cache"))) + "</cachedir></fontconfig>\n");
    config.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));

    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    TestFontFaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontfaces.moc"
