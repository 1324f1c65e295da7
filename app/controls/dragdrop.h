// Drag and drop inside one window: the pupil presses the left button on a source picture,
// carries its drag image to a target and lets go there.
//
//     auto *dnd = new DragDrop(this);                       // owned by the window
//     dnd->addSource(imgCaryo1, 1, {cardIcon, {32, 32}});  // with an icon
//     dnd->addSource(chromosome, 4);                        // no icon: the outline of its box
//     dnd->addTarget(imgCellule3, 3);
//     connect(dnd, &DragDrop::dropped, this, &Exercice17::onCellDrop);       // (target, source)
//     connect(dnd, &DragDrop::sourcePressed, this, &Exercice17::onTagPress); // other buttons
//
// - A left press on an enabled source starts a drag at once; the source stays where it is.
//   The drag image follows the pointer: the icon centred on it, or the outline of the
//   source's box, held where the press caught it.
// - The drop is decided by where the pointer is when the left button is released: over a
//   target's rectangle (its whole box, whatever lies in front of it), dropped() delivers
//   that target's index and the source. Elsewhere (also over another window of the
//   program, such as an open list), or after Esc, or when the window loses the focus, is
//   hidden, or the source is disabled or hidden, the drag ends with no effect.
//   Where targets overlap, the one added last wins; hidden or disabled targets take nothing.
// - While a drag is under way every mouse event of the program goes to the drag alone: a
//   release over a button or picture button never clicks it. So does every key: Esc ends the
//   drag, any other key does nothing (no list opens, no text is typed, no button is pressed).
//   No tooltip shows over the drag image.
// - A press with any other button on an enabled source emits sourcePressed(). A press of
//   any button on a disabled source does nothing at all: it reaches neither the source nor
//   the window behind it. Nor does a press that reaches a source while the pointer is off
//   it (another button held since a press on that source).
// - It runs on ordinary mouse events and their positions (never the cursor's global
//   position, never the system's drag and drop), so a test walks a whole drag with
//   QTest::mousePress / mouseMove / mouseRelease; drags from other programs are never
//   accepted, and nothing is ever grabbed: QWidget::mouseGrabber() stays null.
// - Assistive technology has a path of its own: each source offers the action "take" and
//   each target "drop"; a source taken is carried (its drag image shows on it) until a
//   target's drop delivers it as a mouse drop does, or Esc, a focus lost or a click elsewhere
//   ends it. While an assistive technology is on, a click on a source without leaving it (what
//   a screen reader's own click does) takes it the same way, and the next click lets it go
//   there: on a target, a drop. With none on, a click that ends over its source drops nothing.
//   While a source is carried so, keys other than Esc go on as usual: the screen reader's
//   commands are keys.
// - The keyboard takes that path too, for a pupil without a mouse: Tab reaches the enabled
//   sources, and the targets while a source can be dragged, in the window's order; Space (or
//   Return) on a source takes it, Tab carries the focus and the drag image to a target, and Space
//   there drops it; Esc lets it go. The context-menu key or Shift+F10 on an enabled source (the
//   keyboard's right click) emits sourcePressed() with the right button.
#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

class QKeyEvent;
class QWidget;

// A picture carried under the pointer: a resource and its size in the design's pixels, drawn at
// the window's zoom.
struct DragIcon
{
    QString source;
    QSize size;
};

class DragDrop : public QObject
{
    Q_OBJECT
public:
    explicit DragDrop(QWidget *window);
    ~DragDrop() override;

    // A control the pupil drags, with its index in its array; without an icon the outline of
    // its box is dragged.
    void addSource(QWidget *source, int index, const DragIcon &icon = {});
    // A control that takes drops, with its index in its array.
    void addTarget(QWidget *target, int index);

    bool isDragging() const { return m_dragging; }
    QWidget *draggedSource() const { return m_source; }
    // The floating image under the pointer (named "dragImage"), or nullptr outside a drag.
    QWidget *dragImage() const;
    QList<QWidget *> sources() const;
    QList<QWidget *> targets() const;
    // Whether a drag is under way in any window of the program.
    static bool anyDragUnderWay();
    // Whether one of them is carried with a mouse button held (not taken by a key or an action).
    static bool anyDragHeldByTheMouse();
    // Whether a press of another button than the left one acts on the control: it is an
    // enabled source and the window listens to sourcePressed().
    bool otherButtonsActOn(const QWidget *control) const;

signals:
    // A drop of the source (index sourceIndex in its array) on target targetIndex.
    void dropped(int targetIndex, QWidget *source, int sourceIndex);
    // A press with a button other than the left one on an enabled source.
    void sourcePressed(int sourceIndex, Qt::MouseButton button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Source
    {
        QPointer<QWidget> widget;
        int index = 0;
        DragIcon icon;
    };
    struct Target
    {
        QPointer<QWidget> widget;
        int index = 0;
        bool focusGiven = false; // it takes the focus only as a target
    };

    bool sourceEvent(const Source &source, QEvent *event);
    bool sourceKey(const Source &source, QKeyEvent *key);
    bool carriedKey(QObject *watched, QKeyEvent *key);
    void updateTargetFocus();
    bool dragEvent(QObject *watched, QEvent *event);
    void start(const Source &source, QPoint inWindow);
    void follow(QPoint inWindow);
    void finish(QPoint inWindow);
    void deliver(const Target *target);
    void cancel();
    void setCarried(bool carried);
    void take(QWidget *source);
    void dropOn(QWidget *target);
    QRect boxInWindow(const QWidget *widget) const;
    QPoint inWindow(QObject *receiver, const QPointF &position, const QPointF &global) const;
    const Target *targetAt(QPoint inWindow) const;

    QWidget *m_window;
    QList<Source> m_sources;
    QList<Target> m_targets;
    bool m_dragging = false;
    bool m_carried = false;     // the drag goes on with the button up: taken for assistive technology
    QPointer<QWidget> m_source; // the source being dragged
    int m_sourceIndex = 0;
    QPoint m_grip;             // where the image lies from the pointer
    QPointer<QWidget> m_image; // the floating drag image, made at the first drag
};
