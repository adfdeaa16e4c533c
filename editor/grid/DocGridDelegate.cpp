/*
 * Creates and ends the grid's cell editors and paints its cells. createEditor lets m_setup pick
 * the editor, setEditorData loads the cell's edit text, and commitData makes the view call
 * setModelData, which hands a changed text to m_commit instead of writing to the model.
 * closeEditor must follow commitData, since the text is read from the live editor. m_editor tracks
 * the editor opened last, so that EndEdit can finish it.
 */
#include "editor/grid/DocGridDelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "editor/grid/DocGridModel.h"
#include "platform/widgets/TypedTextCombo.h"

namespace {

constexpr int ChoiceArrowWidth = 16;
constexpr int ParagraphRuleWidth = 2;

QString EditorText(const QWidget* Editor)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(Editor))
        return combo->currentText();
    if (const auto* line = qobject_cast<const QLineEdit*>(Editor))
        return line->text();
    return QString();
}

}  // namespace

TDocGridDelegate::TDocGridDelegate(QObject* Parent) : QStyledItemDelegate(Parent) {}

// Without a setup a cell gets the plain editor. The null result for gekNone makes the view open
// nothing.
QWidget* TDocGridDelegate::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                                        const QModelIndex& Index) const
{
    QStringList items;
    const TGridEditorKind kind = m_setup ? m_setup(Index, items) : gekText;
    if (kind == gekNone)
        return nullptr;
    QWidget* editor = nullptr;
    if (kind == gekCombo) {
        auto* combo = new QComboBox(Parent);
        combo->setEditable(true);
        // Enter would otherwise add the typed text to the list as a new item.
        combo->setInsertPolicy(QComboBox::NoInsert);
        KeepTypedTextOnLeave(combo);
        combo->addItems(items);
        // A choice from the list ends the edit at once.
        auto* self = const_cast<TDocGridDelegate*>(this);
        // activated follows the user's choice only, so the text set by setEditorData does not end
        // the edit.
        connect(combo, &QComboBox::activated, self, [self, combo] {
            Q_EMIT self->commitData(combo);
            Q_EMIT self->closeEditor(combo, QAbstractItemDelegate::NoHint);
        });
        editor = combo;
    } else {
        editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
    }
    if (editor)
        editor->setFont(Index.data(Qt::FontRole).value<QFont>());
    m_editor = editor;
    return editor;
}

void TDocGridDelegate::setEditorData(QWidget* Editor, const QModelIndex& Index) const
{
    const QString text = Index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(Editor))
        combo->setCurrentText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(Editor))
        line->setText(text);
}

void TDocGridDelegate::setModelData(QWidget* Editor, QAbstractItemModel*, const QModelIndex& Index) const
{
    // Leaving a cell unchanged writes nothing: writing would look the word
    // up again and change its lock.
    const QString text = EditorText(Editor);
    if (m_commit && text != Index.data(Qt::EditRole).toString())
        m_commit(Index, text);
}

void TDocGridDelegate::destroyEditor(QWidget* Editor, const QModelIndex& Index) const
{
    // Another editor may be tracked by now; it must stay reachable for EndEdit.
    if (m_editor == Editor)
        m_editor.clear();
    QStyledItemDelegate::destroyEditor(Editor, Index);
}

// m_editor is emptied before the signals go out, so a commit handler that calls EndEdit again
// finds no editor and commits nothing twice.
void TDocGridDelegate::EndEdit()
{
    if (QWidget* editor = m_editor) {
        m_editor.clear();
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TDocGridDelegate::eventFilter(QObject* Object, QEvent* Event)
{
    auto* editor = qobject_cast<QWidget*>(Object);
    if (editor && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        const auto* combo = qobject_cast<QComboBox*>(editor);
        const bool listOpen = combo && combo->view() && combo->view()->isVisible();
        // The edit is committed and closed before m_moveDown changes the current cell. While the
        // list is open Enter is left to the base, and returning true keeps the base from ending
        // the edit a second time.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !listOpen) {
            EndEdit();
            if (m_moveDown)
                m_moveDown();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(Object, Event);
}

void TDocGridDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    QStyleOptionViewItem option = Option;
    // Painted before the item, so that the text lies on top of the tint.
    if (Index.row() == m_hoverRow && !(Option.state & QStyle::State_Selected)) {
        QColor hover = Option.palette.color(QPalette::Highlight);
        hover.setAlpha(40);
        Painter->fillRect(Option.rect, hover);
    }
    const QVariant lock = Index.data(TDocGridModel::LockRole);
    const bool choices = Index.data(TDocGridModel::ChoicesRole).toBool();
    // Only the item's own area shrinks; what is drawn later uses the full Option.rect. A cell from
    // x 0 to 99 keeps 0 to 83 for text, and the button takes 84 to 97.
    if (choices)
        option.rect.setRight(option.rect.right() - ChoiceArrowWidth);
    // Any valid LockRole value, even false, makes this a lock cell: background and selection are
    // drawn without text, and the picture is added only for true.
    if (lock.isValid()) {
        QStyleOptionViewItem empty = option;
        initStyleOption(&empty, Index);
        empty.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &empty, Painter, option.widget);
        if (lock.toBool())
            m_lock.paint(Painter, Option.rect.adjusted(2, 2, -2, -2), Qt::AlignCenter);
    } else {
        QStyledItemDelegate::paint(Painter, option, Index);
    }
    if (choices)
        PaintChoiceArrow(*Painter, Option.rect, Option.widget);
    // Drawn last, so it also runs under the arrow. With the bottom at 23 it starts at 23 - 2 + 1 =
    // 22 and fills rows 22 and 23.
    if (Index.data(TDocGridModel::ParagraphEndRole).toBool())
        Painter->fillRect(QRect(Option.rect.left(), Option.rect.bottom() - ParagraphRuleWidth + 1,
                                Option.rect.width(), ParagraphRuleWidth),
                          Qt::black);
}

void TDocGridDelegate::PaintChoiceArrow(QPainter& Painter, const QRect& Rect, const QWidget* View) const
{
    const QRect button(Rect.right() - ChoiceArrowWidth + 1, Rect.top() + 3, ChoiceArrowWidth - 2, Rect.height() - 6);
    QStyleOptionButton face;
    face.rect = button;
    face.state = QStyle::State_Enabled | QStyle::State_Raised;
    face.palette = View ? View->palette() : QPalette();
    const QStyle* style = View ? View->style() : nullptr;
    if (!style)
        return;
    style->drawPrimitive(QStyle::PE_PanelButtonTool, &face, &Painter, View);
    QStyleOption arrow = face;
    arrow.rect = button.adjusted(3, 0, -3, 0);
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &Painter, View);
}
