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
// one is under way) and a null image returned, to keep nothing. Otherwise: the job's image,
// waited for while it is being made, made here if it has not begun; or made here when there
// was no job. The caller keeps what it gets: a job's image is handed out once.
QImage madeImage(const QString &key, const std::function<QImage()> &make);

// Starts making it on another core, unless it is already under way.
void startImage(const QString &key, std::function<QImage()> make);
