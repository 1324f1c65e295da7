// Images that cost much to make (a rendered drawing, a karyotype, a micrograph) and depend on
// nothing but their key. A window painted unshown, ahead of its opening, only starts making
// them on another core; the paint that shows the window takes them, made by then.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// True while a window is painted unshown on this thread (see UnshownPaint).
bool paintingUnshown();

// Marks, for its lifetime, the paint of a window that is not shown.
class UnshownPaint
{
public:
    UnshownPaint();
    ~UnshownPaint();
    UnshownPaint(const UnshownPaint &) = delete;
    UnshownPaint &operator=(const UnshownPaint &) = delete;

    // The keys of the images the paint asked for, begun on other cores (or under way already).
    const QStringList &imagesAsked() const { return m_asked; }

private:
    friend QImage madeImage(const QString &key, const std::function<QImage()> &make);
    UnshownPaint *m_outer; // the outermost one, which keeps the keys
    QStringList m_asked;
};

// The image `make` makes for `key`. Painting unshown: a job is started on another core (unless
// one is under way) and a null image returned, to keep nothing. Otherwise: the job's image if
// made; else, for a job made ahead, the image made here (a worker of idle priority is never
// waited for), and for one made soon, the image it makes, waited for; or made here when there
// was no job. The caller keeps what it gets: a job's image is handed out once.
QImage madeImage(const QString &key, const std::function<QImage()> &make);

enum class ImageUse {
    Ahead, // for a window that may open later: made when a core has nothing else to do
    Soon,  // for a window about to be shown, which will wait for it
};

// Starts making it on another core, unless it is already under way.
void startImage(const QString &key, std::function<QImage()> make, ImageUse use = ImageUse::Ahead);

// The images begun from now on are made by workers that have drawn nothing yet; those of before
// end the jobs they have begun, and the images made or begun before are dropped. A thread's fonts keep what they found
// at the first size they drew at (Qt places the glyphs of a font on the sub-pixel positions it counted then): drawn at
// another zoom afterwards, a text would come out a shade apart from the same text drawn in a program started at that
// zoom.
void renewImageWorkers();

// The program's threads kept few, each taking little address space: the workers here and Qt's
// own pool at most a few threads of small stacks, malloc's arenas two in all, and the pixels of
// a freed image handed back to the system rather than kept in the heap. Call it first
// in main(), before any thread starts. Under a limit of address space (ulimit -v) a thread or
// an allocation that fails would stop the program: a fill split over threads that never start
// waits for ever, and fontconfig does not survive a failed allocation.
void limitThreads();

// What the program's caches hold, in bytes, for the soak's figures: each cache tells how to
// count itself when it is first used.
void countCache(const char *name, std::function<qint64()> bytes);
QList<std::pair<QString, qint64>> cacheHoldings();

// Whether the image of that key has been begun and is not made yet: the paint that needs it
// now would make it itself.
bool imageUnderWay(const QString &key);
