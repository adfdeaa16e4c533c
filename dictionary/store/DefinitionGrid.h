#pragma once
// What the dictionary needs of the entry editor's definitions grid to fill
// it: a tree of one heading row per definition language with the
// definitions as its child rows. The editor's grid implements it; the
// tests record the calls.
#include <QString>
#include <QtGlobal>

// The cells of one definition row, as the store holds them; the labels are
// their short forms.
struct TDefinitionCells {
    quint8 Language = 0;
    QString Text;
    QString PartOfSpeech;
    QString Category;
    quint8 Level = 0;
    qint32 Frequency = 0;
    qint32 Rank = 0;
    QString Notes;
    quint8 Flags = 0;
};

class TDefinitionGrid {
public:
    virtual ~TDefinitionGrid() = default;
    // Filling happens between these two: the grid repaints once at the end.
    virtual void BeginGridUpdate() = 0;
    virtual void EndGridUpdate() = 0;
    virtual void ClearGrid() = 0;
    // Appends a heading row; returns its group number (0, 1, ... in the
    // order added).
    virtual int AddHeadingRow(quint8 Language, const QString& Name) = 0;
    // Appends a definition row as the last child of the group.
    virtual void AddChildRow(int Group, const TDefinitionCells& Cells) = 0;
    // Adds a definition row holding Text in the language group of row
    // NearRow (rows counted from 0 over headings and definitions alike).
    virtual void AddDefinitionRow(const QString& Text, int NearRow) = 0;
    virtual int GroupChildCount(int Group) const = 0;
    virtual void SetGroupExpanded(int Group, bool Expanded) = 0;
};
