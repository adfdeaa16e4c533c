/*
 * Links a view's edit cycle to two callbacks through an editable combo box. createEditor sets up
 * the box and lets BeforeEdit fill it, setEditorData then shows the cell's text, and setModelData
 * hands the result to AfterEdit without touching the model.
 */
#include "dictionary/dialogs/ComboCellDelegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/widgets/TypedTextCombo.h"

namespace {

// List items of one fixed height.
class TFixedHeightItemDelegate : public QStyledItemDelegate {
public:
    TFixedHeightItemDelegate(int Height, QObject* parent) : QStyledItemDelegate(parent), m_height(Height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

}  // namespace

TComboCellDelegate::TComboCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* TComboCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Typed text stays typed text: it never becomes a list item.
    box->setInsertPolicy(QComboBox::NoInsert);
    KeepTypedTextOnLeave(box);
    box->setFont(EditorFont);
    box->setItemDelegate(new TFixedHeightItemDelegate(ItemHeight, box));
    if (MaxLength > 0)
        box->lineEdit()->setMaxLength(MaxLength);
    // Must run here, since the view calls setEditorData next and that searches the list for the
    // cell's text.
    if (BeforeEdit)
        BeforeEdit(index.column(), box);
    // Picking an item ends the edit at once.
    connect(box, &QComboBox::activated, this, [this, box] {
        // createEditor is const but the signals are not, hence the cast. commitData has to precede
        // closeEditor, or the pick would be lost.
        auto* self = const_cast<TComboCellDelegate*>(this);
        Q_EMIT self->commitData(box);
        Q_EMIT self->closeEditor(box);
    });
    return box;
}

void TComboCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    const QString text = index.data().toString();
    // A text with a separator, such as "Xiao3-", may match no item; the index is then -1 and the
    // edit text still shows it.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

void TComboCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    if (AfterEdit)
        AfterEdit(index.column(), PickedItemIndex(box), box->currentText());
}

void TComboCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

int PickedItemIndex(const QComboBox* Box)
{
    const int index = Box->currentIndex();
    // Typing can leave the old index current: with "ma1" selected and "ma2" typed, the texts
    // differ and the result is -1.
    return index >= 0 && Box->itemText(index) == Box->currentText() ? index : -1;
}
