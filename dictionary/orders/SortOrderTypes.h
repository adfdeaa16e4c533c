#pragma once
// The sort orders of the dictionary: arrays of entry (definition) numbers
// indexed by sort position 1..count, element 0 unused.
#include <array>

#include <QList>
#include <QString>
#include <QtGlobal>

using TChinWordIDArray = QList<qint32>;
using TDefIDArray = QList<qint32>;

// The settings an order depends on, as they were when it was built. Each
// order fills in only what it depends on; an order whose settings differ
// from the current ones is rebuilt when it is next used, so no caller has
// to invalidate orders after a change of settings.
struct TOrderSettings {
    int YiBuTones = 0;            // the Pinyin order: spoken tones of yi and bu
    quint8 CantoneseScheme = 0;   // the Cantonese order: the spelling it sorts
    QString Collation;            // the definition sort-key order: the locale
    bool operator==(const TOrderSettings&) const = default;
};

struct TChinSortIndex {
    TChinWordIDArray IDs;
    bool Built = false;
    TOrderSettings Settings;
    // The simplified and traditional orders: the first two units of the
    // headword at each position (see LookupKey), for the look-ups.
    QList<quint32> Keys;
};

// Headword orders; 0 is the entry numbers themselves, 5 is never built.
using TDictSortOrder = quint8;
enum : quint8 {
    soSimplified = 1,
    soTraditional = 2,
    soPinyin = 3,
    soCantonese = 4,
    soFrequency = 6,
    soRank = 7,
};
constexpr int HeadwordSortOrderCount = 8;
using TChinSortIndexArray = std::array<TChinSortIndex, HeadwordSortOrderCount>;

struct TDefsSortIndex {
    TDefIDArray IDs;
    bool Built = false;
    TOrderSettings Settings;
};

// Orders of the definitions of one language.
using TDefSortOrder = quint8;
enum : quint8 { dsoStored = 0, dsoSortKey = 1, dsoRank = 2 };
constexpr int DefinitionLanguageCount = 4;
constexpr int DefSortOrderCount = 3;
// Indexed by language number 1..4 (item 0 unused), then by TDefSortOrder.
using TDefSortIndexArray =
    std::array<std::array<TDefsSortIndex, DefSortOrderCount>, DefinitionLanguageCount + 1>;

// The numbers 0..Count in their own order (0 the unused element).
inline QList<qint32> IdentityOrder(int Count)
{
    QList<qint32> ids(qMax(Count, 0) + 1);
    for (int i = 0; i < ids.size(); ++i)
        ids[i] = i;
    return ids;
}

// Order 2 for traditional characters, else 1.
TDictSortOrder SortOrderForCharSet(quint8 CharSet);
