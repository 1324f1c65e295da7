#include "controls/fonts.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <future>
#include <mutex>
#include <thread>

namespace {

enum class Face { Sans, Serif, Mono };

struct BundledFace
{
    Face face;
    bool bold;
    bool italic;
    const char *file;
};

// Every bundled face; a style missing here is made by Qt from the family's other faces.
constexpr BundledFace bundledFaces[] = {
        {Face::Sans, false, false, "LiberationSans-Regular.ttf"},
        {Face::Sans, true, false, "LiberationSans-Bold.ttf"},
        {Face::Sans, false, true, "LiberationSans-Italic.ttf"},
        {Face::Sans, true, true, "LiberationSans-BoldItalic.ttf"},
        {Face::Serif, false, false, "LiberationSerif-Regular.ttf"},
        {Face::Serif, true, false, "LiberationSerif-Bold.ttf"},
        {Face::Serif, false, true, "LiberationSerif-Italic.ttf"},
        {Face::Mono, false, false, "LiberationMono-Regular.ttf"},
        {Face::Mono, true, false, "LiberationMono-Bold.ttf"},
};

const QString fontDirectory = QStringLiteral(":/assets/fonts/");

std::mutex registrationMutex;
QSet<QString> registeredFiles; // guarded by registrationMutex

std::shared_future<void> &fontConfigurationLoaded()
{
    static std::shared_future<void> loaded;
    return loaded;
}

// Qt's first use of fontconfig must not start a second load of its configuration.
void waitForFontConfiguration()
{
    if (fontConfigurationLoaded().valid())
        fontConfigurationLoaded().wait();
}

void registerFile(const QString &file)
{
    if (registeredFiles.contains(file))
        return;
    waitForFontConfiguration();
    QFontDatabase::addApplicationFont(fontDirectory + file);
    registeredFiles.insert(file);
}

// Registers the exact face; for a style that is not bundled, the whole family, so that Qt
// makes it from the same faces as ever.
void ensureFace(Face face, bool bold, bool italic)
{
    if (!qGuiApp)
        return; // the font database needs the application; nothing can be drawn before it anyway
    std::lock_guard lock(registrationMutex);
    bool exact = false;
    for (const BundledFace &f : bundledFaces) {
        if (f.face == face && f.bold == bold && f.italic == italic) {
            registerFile(QString::fromLatin1(f.file));
            exact = true;
        }
    }
    if (exact)
        return;
    for (const BundledFace &f : bundledFaces)
        if (f.face == face)
            registerFile(QString::fromLatin1(f.file));
}

} // namespace

QFont designFont(FontFamily family, double points, int style)
{
    // MS Sans Serif goes to Liberation Sans too: fontconfig would pick a wider face and clip texts.
    QString name;
    Face face = Face::Sans;
    switch (family) {
    case FontFamily::Arial:
    case FontFamily::MsSansSerif:
        name = QStringLiteral("Liberation Sans");
        face = Face::Sans;
        break;
    case FontFamily::TimesNewRoman:
        name = QStringLiteral("Liberation Serif");
        face = Face::Serif;
        break;
    case FontFamily::CourierNew:
        name = QStringLiteral("Liberation Mono");
        face = Face::Mono;
        break;
    }
    ensureFace(face, style & Bold, style & Italic);
    QFont font(name);
    font.setPixelSize(static_cast<int>(std::lround(points * 4.0 / 3.0)));
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    font.setKerning(false); // the designs were laid out without kerning
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void startFontConfigurationLoad()
{
    static std::once_flag once;
    std::call_once(once, [] {
        std::packaged_task<void()> load([] { FcInit(); });
        fontConfigurationLoaded() = load.get_future().share();
        std::thread(std::move(load)).detach();
    });
}

void loadBundledFonts()
{
    if (!qGuiApp)
        return;
    std::lock_guard lock(registrationMutex);
    QDirIterator it(fontDirectory, {QStringLiteral("*.ttf")});
    while (it.hasNext())
        registerFile(QFileInfo(it.next()).fileName());
}
