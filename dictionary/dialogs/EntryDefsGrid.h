#pragma once
// The definitions grid of the Dictionary Editor: a tree over a
// QTreeWidget with one heading row per definition language and the
// definitions as its children. The user adds, moves, deletes and edits
// definitions (text, labels, level, frequency, rank, notes, flags) and
// chooses the extra columns shown. Heading rows carry HeadingRole on their
// text cell and can be neither edited, moved nor deleted.
//
// Rows are counted from 0 over headings and definitions alike, in the order
// shown when every group is open.
#include <QObject>
#include <QString>

#include <functional>

#include "dictionary/store/DefinitionGrid.h"

class QAction;
class QEvent;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TEntryDefsGrid : public QObject, public TDefinitionGrid {
    Q_OBJECT
public:
    enum {
        colLangID = 0,
        colMain = 1,
        colPOS = 2,
        colCategory = 3,
        colLevel = 4,
        colFlagsText = 5,
        colFrequency = 6,
        colRank = 7,
        colNotes = 8,
        colFlags = 9,
        ColumnCount = 10
    };
    // The mark of a heading row (on its text cell), and the number a cell
    // keeps behind its shown text.
    static constexpr int HeadingRole = Qt::UserRole + 20;
    static constexpr int NumberRole = Qt::UserRole + 21;
    static constexpr int MinTextWidth = 200;
    static constexpr int MinNotesWidth = 150;

    TEntryDefsGrid(QTreeWidget* Grid, QPushButton* Add, QPushButton* Up, QPushButton* Down, QPushButton* Delete,
                   QObject* parent);

    // The editor's: OK follows every change; the rank of the next new row
    // is DefinitionCounter + 1.
    std::function<void()> UpdateOkButton;
    int DefinitionCounter = 0;

    // TDefinitionGrid.
    void BeginGridUpdate() override;
    void EndGridUpdate() override;
    void ClearGrid() override;
    int AddHeadingRow(quint8 Language, const QString& Name) override;
    void AddChildRow(int Group, const TDefinitionCells& Cells) override;
    void AddDefinitionRow(const QString& Text, int NearRow) override;
    int GroupChildCount(int Group) const override;
    void SetGroupExpanded(int Group, bool Expanded) override;

    void RemoveEmptyDefinitionRows();
    void UpdateColumnLayout();

    // Rows.
    int RowCount() const;
    QTreeWidgetItem* RowItem(int Row) const;   // nullptr when not a row
    int RowOf(const QTreeWidgetItem* Item) const;   // -1 when none
    static bool IsHeading(const QTreeWidgetItem* Item);
    int SelectedRow() const;
    void SelectRow(int Row);
    // The definition rows in grid order, and their cells.
    QList<QTreeWidgetItem*> DefinitionItems() const;
    static TDefinitionCells RowCells(const QTreeWidgetItem* Item);
    // Puts a value into a definition row as an accepted edit would
    // (Value's type: text for the text, label and notes columns, a number
    // otherwise). False when nothing changed.
    bool sgDefsEditAccept(QTreeWidgetItem* Item, int Column, const QVariant& Value);
    // Ends an edit in progress, keeping its value.
    void EndEdit();

    // The optional columns 2..8.
    bool ColumnShown(int Column) const;
    void SetColumnShown(int Column, bool Shown);
    // A menu of the column items (the actions are shared by every such
    // menu, so their checks agree).
    QMenu* CreateColumnMenu(const QString& Title, QWidget* Parent);

    QTreeWidget* sgDefs;
    QPushButton* btnDefAdd;
    QPushButton* btnDefUp;
    QPushButton* btnDefDown;
    QPushButton* btnDefDel;
    QMenu* pmDefGrid = nullptr;
    QMenu* pmiExtraColumns = nullptr;
    QMenu* pmiDefFlags = nullptr;
    QAction* pmiDefFlagAmended = nullptr;
    QAction* pmiDefFlagImported = nullptr;
    QAction* pmiDefFlagMandOnly = nullptr;
    QAction* pmiDefFlagCantOnly = nullptr;
    QAction* pmiUserFlag1 = nullptr;
    QAction* pmiUserFlag2 = nullptr;
    QAction* mmiViewDefAll = nullptr;
    QAction* mmiViewDefNone = nullptr;
    // Indexed by column; nullptr outside 2..8.
    QAction* ColumnActions[ColumnCount] = {};

public Q_SLOTS:
    void btnDefAddClick();
    void btnDefUpClick();
    void btnDefDownClick();
    void btnDefDelClick();
    void sgDefsSelectCell();
    void pmDefGridPopup();
    void pmiDefFlagMandOnlyClick();
    void pmiDefFlagCantOnlyClick();
    void pmiUserFlag1Click();
    void pmiUserFlag2Click();
    void mmiViewDefColumnsClick();   // a column menu opens: the checks
    void mmiViewDefAllClick();
    void mmiViewDefNoneClick();
    // Key and click handling of heading rows (open for tests).
    bool sgDefsKeyUp(int Key, Qt::KeyboardModifiers Modifiers);
    bool sgDefsKeyDown(int Key, Qt::KeyboardModifiers Modifiers);
    void sgDefsMouseUp(QTreeWidgetItem* Item);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateMenus();
    QTreeWidgetItem* HeadingOf(QTreeWidgetItem* Item) const;
    void RefreshRow(QTreeWidgetItem* Item);
    void ToggleRowFlag(quint8 Flag);
    void MoveSelected(int Step);
    void Changed();
    QTreeWidgetItem* m_fillHeading = nullptr;
};
