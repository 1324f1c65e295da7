// The input controls: push buttons, caption-less check boxes, text fields and drop-down lists.
#pragma once

#include "controls/accessibility.h"
#include "controls/designed.h"
#include "controls/twips.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>

struct ButtonSpec
{
    const char *name = "";
    QString caption; // "&Quitter": the letter after & is the Alt shortcut
    Twips box;
    QFont font;
    QColor face = {}; // invalid: the style's button face
    QString toolTip;
    bool hidden = false;
    QString accessibleName; // what a screen reader says: what the control is and where
    QString accessibleDescription;
    QString icon;   // a picture on the button: resource path
    QSize iconSize; // its size in pixels
};

// A push button that is never the window's default button: Return elsewhere in the window does
// not press it. Return on the button itself, when it has the focus, presses it, as Space does.
class PushButton : public QPushButton, public Designed, private DesignFont
{
    Q_OBJECT
public:
    PushButton(QWidget *parent, const ButtonSpec &row);

protected:
    void zoomChanged() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showIcon();
    QString m_icon;
    QSize m_iconSize;
};

struct CheckSpec
{
    const char *name = "";
    Twips box;
    QColor background = {}; // invalid: transparent
    bool hidden = false;
    QString accessibleName; // what a screen reader says: what the control is and where
    QString accessibleDescription;
};

// A check box without caption. Like its designers' toolkit it reports every change of
// value, made by the pupil or by the program, through toggled().
class CheckBox : public QCheckBox, public Designed
{
    Q_OBJECT
public:
    CheckBox(QWidget *parent, const CheckSpec &row);

    // A box that shows a value and takes no change from the pupil, by mouse, key or
    // assistive technology, while it keeps the look of an enabled box (a disabled one greys).
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

protected:
    void nextCheckState() override;

private:
    bool m_readOnly = false;
    Qt::FocusPolicy m_focusPolicy = Qt::StrongFocus; // the policy to give back
};

struct FieldSpec
{
    const char *name = "";
    Twips box;
    QFont font;
    QColor color = {};
    Qt::Alignment align = Qt::AlignLeft;
    bool hidden = false;
    QString accessibleName; // what a screen reader says: what the control is and where
    QString accessibleDescription;
};

// A one-line text field without length limit that keeps its text when disabled. Line breaks,
// tabs and other control characters typed, pasted or set become spaces.
class TextField : public QLineEdit, public Designed, private DesignFont
{
    Q_OBJECT
public:
    TextField(QWidget *parent, const FieldSpec &row);

protected:
    void zoomChanged() override;
};

struct ListSpec
{
    const char *name = "";
    Twips box;
    QFont font;
    QStringList items;
    bool editable = false; // true: the pupil may also type a text of his own
    QColor color = {};
    bool hidden = false;
    QString accessibleName; // what a screen reader says: what the control is and where
    QString accessibleDescription;
    QColor background = {}; // invalid: the style's field colour
    QString toolTip;
};

// A drop-down list whose text is empty until something is picked or typed.
// picked() reports a pick with the mouse or the arrow keys; typing, Enter, leaving the
// field and the mouse wheel report nothing, and an editable list keeps its typed text
// exactly as typed, on one line as a text field does.
class ComboList : public QComboBox, public Designed, private DesignFont
{
    Q_OBJECT
public:
    ComboList(QWidget *parent, const ListSpec &row);

    // Replaces the items; the text stays empty.
    void setItems(const QStringList &items);

    void showPopup() override;

signals:
    void picked();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void zoomChanged() override;

private:
    bool hasDropDown() const;

    bool m_leaving = false;         // the field is being left: Qt's own matching of the typed text is no pick
    bool m_building = false;        // the constructor is running
    bool m_fontForDropDown = false; // the drop-down has yet to be given the list's font
};

// The items "1", "2", ... up to `last`, each followed by the suffix: the counts a list
// offers ("23", "46 chromosomes").
QStringList numberedItems(int last, const QString &suffix = {});
