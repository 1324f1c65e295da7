// A top-level window laid out in the design's pixels and zoomed to the screen it is on: the one
// owner of its zoom. Its controls (Designed) are placed by it; when it goes to another screen,
// or its screen changes size, it is fitted again and every control placed again, keeping all
// that the pupil did in it.
#pragma once

#include "controls/focusmark.h"

#include <QPointer>
#include <QWidget>

class QScreen;

class DesignWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Fit {
        ClientArea, // an ordinary window: its client area zoomed, centred on its screen's work area
        FullScreen, // over its whole screen, the 1024 × 768 design centred, the background around it
    };

    explicit DesignWindow(Fit fit, Qt::WindowFlags flags = Qt::Window);

    // The client area of an ordinary window, in twips, as designed; it opens centred on the
    // screen of the program's last active window. Call it before the controls are made.
    void setClientArea(int widthTwips, int heightTwips, bool fixedSize = false);

    // Shows the window over its whole screen, without frame or title bar.
    void showOverScreen();

    // Pixels of the window per pixel of the design.
    qreal zoom() const { return m_zoom; }
    // Where the design's top left corner lies in the window.
    QPoint designOrigin() const { return m_origin; }
    // The design's size in its own pixels: the client area, or the 1024 × 768 screen.
    QSize designSize() const { return m_designSize; }

    // Fits the window to its screen as it is now: zoom, size and place; the controls are placed
    // again when the zoom or the design's place changed. An ordinary window is centred on the
    // work area, or, when it only went to another screen (the pupil carried it there), kept
    // where it is as far as the work area allows.
    void fitToScreen();

    // The zoom an ordinary window of a client area of that many design pixels opens at on a
    // screen: the screen's, less where the window, frame and all, would pass its work area.
    static qreal clientAreaZoom(const QScreen *screen, const QSize &designSize, const QMargins &frame = {});

    // Draws the window at zoom 1 for the lifetime of the returned object (a printed page is the
    // design's own at any zoom), then at its zoom again.
    class AtDesignSize
    {
    public:
        explicit AtDesignSize(DesignWindow *window);
        ~AtDesignSize();
        AtDesignSize(const AtDesignSize &) = delete;
        AtDesignSize &operator=(const AtDesignSize &) = delete;

    private:
        FocusMark::Away m_markAway; // the keyboard's mark is no part of the design
        QPointer<DesignWindow> m_window;
        qreal m_zoom;
        QPoint m_origin;
    };

signals:
    // The zoom or the design's place changed; the controls are placed already.
    void zoomChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitToNewScreen();
    void fit(bool centre);
    void fitTo(QScreen *screen, bool centre);
    void followScreen(QScreen *screen);
    void setZoom(qreal zoom, QPoint origin);
    QPoint centredOrigin(qreal zoom) const;
    QScreen *targetScreen() const;

    Fit m_fit;
    QSize m_designSize;
    qreal m_zoom = 1;
    QPoint m_origin;
    bool m_fixedSize = false;
    bool m_overScreen = false; // shown over the screen
    QPointer<QScreen> m_followed;
};

// The screen a new window opens on: that of the program's last active window, else the
// primary screen.
QScreen *screenForNewWindow();

// Called before QApplication exists. On X11 a desktop's own scaling (Xft.dpi) reaches Qt as a
// device pixel ratio of Qt's making: the windows would be laid out in pixels that are not the
// screen's, and screen readers told places in those. The windows zoom themselves to their
// screen's own pixels instead. A choice given to Qt in the environment stands, and so does a
// Wayland session's scale, which is the compositor's.
void keepScreenPixels();
