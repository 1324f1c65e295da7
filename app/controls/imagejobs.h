// Images that cost much to make (a rendered drawing, a karyotype, a micrograph) and depend on
// nothing but their key. A window painted unshown, ahead of its opening, only starts making
// them on another core; the paint that shows the window takes them, made by then.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

// True while a window is painted unshown on this thread (see paintUnshown()).
bool paintingUnshown();

// Marks, for its lifetime, the paint of a window that is not shown.
class UnshownPaint
{
public:
    UnshownPaint();
    ~UnshownPaint();
    UnshownPaint(const UnshownPaint &) = delete;
    UnshownPaint &operator=(const UnshownPaint &) = delete;

private:
    bool m_outer;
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
