#include "controls/inputs.h"

#include "controls/accessibleinterfaces.h"
#include "controls/oneline.h"
#include "controls/palette.h"
#include "controls/picture.h"
#include "controls/zoom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStylePainter>
#include <QValidator>
#include <QWheelEvent>
#include <limits>

PushButton::PushButton(QWidget *parent, const ButtonSpec &row)
    : QPushButton(row.caption, parent),
      Designed(this),
      m_icon(row.icon),
      m_iconSize(row.iconSize)
{
    setObjectName(QString::fromUtf8(row.name));
    setAutoDefault(false);
    setDefault(false);
    // Without a font of its own, the program's: at the zoom all the same.
    if (row.font != QFont())
        setDesignFont(this, row.font);
    else if (parent && zoomOf(parent) != 1.0)
        setDesignFont(this, QApplication::font());
    if (row.face.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Button, row.face);
        setPalette(pal);
    }
    setToolTip(row.toolTip);
    setDesignBox(px(row.box));
    showIcon();
    setAccessibleText(this, row.accessibleName, row.accessibleDescription);
    if (row.hidden)
        hide();
}

void PushButton::showIcon()
{
    if (m_icon.isEmpty())
        return;
    setIcon(QIcon(renderedPicture(m_icon, m_iconSize, this)));
    setIconSize(zoomed(QRect(QPoint(), m_iconSize), zoom()).size());
}

void PushButton::zoomChanged()
{
    if (designFont() == QFont())
        setDesignFont(this, QApplication::font());
    else
        applyDesignFont(this);
    showIcon();
}

// A key held down presses it once.
void PushButton::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

CheckBox::CheckBox(QWidget *parent, const CheckSpec &row)
    : QCheckBox(parent),
      Designed(this)
{
    setObjectName(QString::fromUtf8(row.name));
    if (row.background.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, row.background);
        if (row.background.lightness() > 200)
            setEdgesForWhitePage(pal);
        setPalette(pal);
        setBackgroundRole(QPalette::Window); // a button's own role would paint the face colour
        setAutoFillBackground(true);
    }
    setDesignBox(px(row.box));
    setAccessibleText(this, row.accessibleName, row.accessibleDescription);
    if (row.hidden)
        hide();
}

void CheckBox::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
    if (readOnly)
        m_focusPolicy = focusPolicy();
    setFocusPolicy(readOnly ? Qt::NoFocus : m_focusPolicy);
    if (readOnly && hasFocus())
        focusNextChild();
}

void CheckBox::nextCheckState()
{
    if (!m_readOnly)
        QCheckBox::nextCheckState();
}

namespace {

// Keeps a field on one line however its text comes: typed, pasted, dropped, from an input
// method or set by the program. Qt's line edit keeps the line breaks, tabs and control
// characters of a paste, which the field shows as boxes and a report prints as new lines.
class OneLineValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        input = oneLine(input, &pos);
        return Acceptable;
    }
};

// One for every field: it keeps no state.
const QValidator *oneLineValidator()
{
    static QPointer<OneLineValidator> validator;
    if (!validator)
        validator = new OneLineValidator(qApp);
    return validator;
}

} // namespace

TextField::TextField(QWidget *parent, const FieldSpec &row)
    : QLineEdit(parent),
      Designed(this)
{
    setObjectName(QString::fromUtf8(row.name));
    setMaxLength(std::numeric_limits<int>::max()); // Qt stops at 32767 by default
    setValidator(oneLineValidator());
    setDesignFont(this, row.font);
    QPalette pal = palette();
    setEdgesForWhitePage(pal);
    if (row.color.isValid())
        setActiveColor(pal, QPalette::Text, row.color);
    setPalette(pal);
    setAlignment(row.align | Qt::AlignVCenter);
    setDesignBox(px(row.box));
    setAccessibleText(this, row.accessibleName, row.accessibleDescription);
    if (row.hidden)
        hide();
}

void TextField::zoomChanged()
{
    applyDesignFont(this);
}

namespace {

// Lent to the line edit of each editable list while the list takes it: Qt then builds no
// completer of its own, which the list would throw away at once (typed text is never
// completed). The list gives it back straight away; it never completes anything.
QCompleter *lentCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(qApp);
    return completer;
}

} // namespace

// A window builds many lists and the pupil opens few of them: the drop-down (a list view in
// a popup window) is left for Qt to build when it is first needed, not at once for every list.
ComboList::ComboList(QWidget *parent, const ListSpec &row)
    : QComboBox(parent),
      Designed(this)
{
    setObjectName(QString::fromUtf8(row.name));
    m_building = true;
    setDesignFont(this, row.font);
    setMaxVisibleItems(8);
    setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    if (row.editable) {
        auto *edit = new QLineEdit(this);
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setValidator(oneLineValidator());
        edit->setCompleter(lentCompleter());
        setLineEdit(edit);                    // the list is now editable
        setInsertPolicy(QComboBox::NoInsert); // Enter never adds the typed text as an item
        setCompleter(nullptr);                // nor rewrites it into the nearest item
        edit->installEventFilter(this);
    }
    QPalette pal = palette();
    setEdgesForWhitePage(pal); // the lists lie on the white pages of the exercises
    if (row.color.isValid()) {
        setActiveColor(pal, QPalette::Text, row.color);
        setActiveColor(pal, QPalette::ButtonText, row.color);
    }
    setPalette(pal);
    if (row.background.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Base, row.background);   // the text field of an editable list
        pal.setColor(QPalette::Button, row.background); // the face of a pick-only one
        setPalette(pal);
    }
    setToolTip(row.toolTip);
    setDesignBox(px(row.box));
    setItems(row.items);
    m_building = false;
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_leaving)
            emit picked();
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { reportCurrentItem(this); });
    setAccessibleText(this, row.accessibleName, row.accessibleDescription);
    if (row.hidden)
        hide();
}

namespace {

// One palette object for each set of colours the lists are drawn in. The style keeps the
// arrow it draws in the pixmap cache under the palette object's key, and every window gives
// its lists new palette objects: drawn with these, the arrows of a window opened again are
// found in the cache instead of piling up there at every opening.
const QPalette &sharedPalette(const QPalette &colours)
{
    static QList<QPalette> palettes;
    for (const QPalette &p : std::as_const(palettes))
        if (p == colours)
            return p;
    palettes.append(colours);
    return palettes.last();
}

} // namespace

void ComboList::paintEvent(QPaintEvent *)
{
    // As QComboBox paints itself, with the shared palette object.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QPalette::ColorGroup group = opt.palette.currentColorGroup();
    opt.palette = sharedPalette(opt.palette);
    opt.palette.setCurrentColorGroup(group);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        opt.palette.setBrush(QPalette::ButtonText, opt.palette.placeholderText());
        opt.currentText = placeholderText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

bool ComboList::hasDropDown() const
{
    // The drop-down is the list's only child window.
    for (const QObject *child : children())
        if (child->isWidgetType() && static_cast<const QWidget *>(child)->isWindow())
            return true;
    return false;
}

void ComboList::setItems(const QStringList &items)
{
    clear();
    if (hasDropDown()) {
        addItems(items);
    } else {
        // Nothing but the list itself watches its items yet. Told of them, it would select
        // the first and build the drop-down to show it, only to be told to select nothing.
        const QSignalBlocker quiet(model());
        addItems(items);
    }
    setCurrentIndex(-1); // Qt selects the first item when items are added
    if (isEditable())
        setEditText(QString());
}

void ComboList::changeEvent(QEvent *event)
{
    // Qt gives a new font to the drop-down at once, building it if need be; the font set
    // while the list is built reaches the drop-down when it first opens.
    if (event->type() == QEvent::FontChange && m_building) {
        m_fontForDropDown = true;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void ComboList::zoomChanged()
{
    // As while the list is built: the drop-down takes the font when it next opens.
    const bool building = m_building;
    m_building = true;
    applyDesignFont(this);
    m_building = building;
    // The drop-down's frame took its width from the style when it was made: it takes it again
    // at the new zoom, as after a change of style.
    for (QObject *child : children())
        if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow()) {
            QEvent styleChange(QEvent::StyleChange);
            QCoreApplication::sendEvent(child, &styleChange);
        }
}

void ComboList::showPopup()
{
    if (m_fontForDropDown) {
        m_fontForDropDown = false;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    // The drop-down is at least wide enough to show its longest item whole.
    QAbstractItemView *list = view();
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, list->sizeHintForIndex(model()->index(i, 0)).width());
    const int scroll = count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
    list->setMinimumWidth(qMax(width(), widest + scroll + 2 * list->frameWidth() + 8));
    QComboBox::showPopup();
}

void ComboList::wheelEvent(QWheelEvent *event)
{
    event->ignore(); // the wheel scrolls nothing here and picks nothing
}

void ComboList::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (isEditable() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept(); // Enter neither picks nor inserts: the typed text stays as it is
        return;
    }
    // Nothing can be typed into a pick-only list: a letter does not pick the item it begins.
    const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint() && key != Qt::Key_Space
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!isEditable() && typing) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboList::focusOutEvent(QFocusEvent *event)
{
    // Leaving an editable list makes Qt look the typed text up among the items and report
    // it as activated; that is typing, not a pick.
    m_leaving = true;
    QComboBox::focusOutEvent(event);
    m_leaving = false;
}

bool ComboList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true; // Enter neither picks nor inserts: the typed text stays as it is
    }
    return QComboBox::eventFilter(watched, event);
}

QStringList numberedItems(int last, const QString &suffix)
{
    QStringList items;
    for (int n = 1; n <= last; ++n)
        items << QString::number(n) + suffix;
    return items;
}
