#pragma once
// The in-place editor of a grid cell as an editable drop-down box: the form
// fills its list when the edit starts and learns, when it ends, whether an
// item of the list was picked or text was typed. The delegate never writes
// the cell itself; the form redraws its row from its own records.
#include <QFont>
#include <QStyledItemDelegate>

#include <functional>

class QComboBox;

class TComboCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TComboCellDelegate(QObject* parent = nullptr);

    // Called with the new editor of a column, to fill its list.
    std::function<void(int Column, QComboBox* Editor)> BeforeEdit;
    // Called when the edit is accepted: the index of the picked list item,
    // or -1 and the typed text.
    std::function<void(int Column, int PickedIndex, const QString& Text)> AfterEdit;

    QFont EditorFont;
    int MaxLength = 0;     // characters the editor accepts; 0: any
    int ItemHeight = 24;   // pixels of a list item

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

// The index of the item the box shows when its text is that item's, else
// -1 (text was typed).
int PickedItemIndex(const QComboBox* Box);
