#include "controls/inputs.h"

#include "controls/palette.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <limits>

PushButton::PushButton(QWidget *parent, const ButtonSpec &spec)
    : QPushButton(spec.caption, parent)
{
    setObjectName(QString::fromUtf8(spec.name));
    setAutoDefault(false);
    setDefault(false);
    if (spec.font != QFont())
        setFont(spec.font);
    if (spec.face.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Button, spec.face);
        setPalette(pal);
    }
    setToolTip(spec.toolTip);
    setGeometry(px(spec.box));
    if (spec.hidden)
        hide();
}

CheckBox::CheckBox(QWidget *parent, const CheckSpec &spec)
    : QCheckBox(parent)
{
    setObjectName(QString::fromUtf8(spec.name));
    if (spec.background.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, spec.background);
        setPalette(pal);
        setBackgroundRole(QPalette::Window); // a button's own role would paint the face colour
        setAutoFillBackground(true);
    }
    setGeometry(px(spec.box));
    if (spec.hidden)
        hide();
}

TextField::TextField(QWidget *parent, const FieldSpec &spec)
    : QLineEdit(parent)
{
    setObjectName(QString::fromUtf8(spec.name));
    setMaxLength(std::numeric_limits<int>::max()); // Qt stops at 32767 by default
    setFont(spec.font);
    QPalette pal = palette();
    // The sunken frame's lower and right edges are drawn in the light colours: on the
    // white pages of the exercises a white edge would leave the field half outlined.
    pal.setColor(QPalette::Light, QColor(0xc8, 0xc8, 0xc8));
    pal.setColor(QPalette::Midlight, QColor(0xe8, 0xe8, 0xe8));
    if (spec.color.isValid())
        setActiveColor(pal, QPalette::Text, spec.color);
    setPalette(pal);
    setGeometry(px(spec.box));
    if (spec.hidden)
        hide();
}

ComboList::ComboList(QWidget *parent, const ListSpec &spec)
    : QComboBox(parent)
{
    setObjectName(QString::fromUtf8(spec.name));
    setFont(spec.font);
    setMaxVisibleItems(8);
    setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    if (spec.editable) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);   // Enter never adds the typed text as an item
        setCompleter(nullptr);                  // nor rewrites it into the nearest item
        lineEdit()->setMaxLength(std::numeric_limits<int>::max());
        lineEdit()->installEventFilter(this);
    }
    if (spec.color.isValid()) {
        QPalette pal = palette();
        setActiveColor(pal, QPalette::Text, spec.color);
        setActiveColor(pal, QPalette::ButtonText, spec.color);
        setPalette(pal);
    }
    setGeometry(px(spec.box));
    setItems(spec.items);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_leaving)
            emit picked();
    });
    if (spec.hidden)
        hide();
}

void ComboList::setItems(const QStringList &items)
{
    clear();
    addItems(items);
    setCurrentIndex(-1); // Qt selects the first item when items are added
    if (isEditable())
        setEditText(QString());
}

void ComboList::showPopup()
{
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
    const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint()
                        && key != Qt::Key_Space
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
