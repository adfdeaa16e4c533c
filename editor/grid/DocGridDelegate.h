#pragma once
// The word grid's cells: their editors (a plain line, or a drop-down list
// with free text filled with the brackets or the dictionary's choices),
// the drop-down arrow drawn at all times in the cells that offer choices,
// a 2-pixel black rule under every cell of a row whose word ends its
// paragraph, the lock picture of the lock column, and the row under the
// mouse highlighted. The window says which editor a cell gets and takes
// the edited text.
#include <QIcon>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

#include "editor/grid/GridCells.h"

class TDocGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The editor a cell gets and the items of its drop-down list.
    using TEditorSetup = std::function<TGridEditorKind(const QModelIndex&, QStringList& Items)>;
    // An edit ended with a new text (never with the cell's own text).
    using TCommit = std::function<void(const QModelIndex&, const QString& Text)>;

    explicit TDocGridDelegate(QObject* Parent = nullptr);

    void SetEditorSetup(TEditorSetup Setup) { m_setup = std::move(Setup); }
    void SetCommit(TCommit Commit) { m_commit = std::move(Commit); }
    // Enter in an editor: after it closed, the cell below becomes current.
    void SetMoveDown(std::function<void()> MoveDown) { m_moveDown = std::move(MoveDown); }
    void SetLockPicture(const QIcon& Picture) { m_lock = Picture; }
    void SetHoverRow(int Row) { m_hoverRow = Row; }
    int HoverRow() const { return m_hoverRow; }

    // The open editor, if any, and ending it with its text applied.
    QWidget* OpenEditor() const { return m_editor; }
    void EndEdit();

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override;
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override;
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override;
    void destroyEditor(QWidget* Editor, const QModelIndex& Index) const override;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

protected:
    bool eventFilter(QObject* Object, QEvent* Event) override;

private:
    void PaintChoiceArrow(QPainter& Painter, const QRect& Rect, const QWidget* View) const;

    TEditorSetup m_setup;
    TCommit m_commit;
    std::function<void()> m_moveDown;
    QIcon m_lock;
    int m_hoverRow = -1;
    mutable QPointer<QWidget> m_editor;
};
