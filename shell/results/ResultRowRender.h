#pragma once
// One result row as the line of HTML the result list shows: headword,
// reading and definitions, each a run opened by an unclosed
// <font name="..." size=N color="#rrggbb"> tag (size in points).
#include <QString>

#include "shell/results/ResultListModel.h"

// No final-tone amendment; 2 rising, 4 falling.
constexpr quint8 NoFinalToneOverride = 255;

// Ids of single characters without an entry: -65535 .. -33.
constexpr int LowestCharacterId = -65535;
constexpr int HighestCharacterId = -33;
inline bool IsCharacterId(int id)
{
    return id >= LowestCharacterId && id <= HighestCharacterId;
}

// One segment: the font tag and the text (HTML-escaped).
QString ResultSegment(const QString& face, int size, quint32 color, const QString& text);

// Fills Chars, Rom, Main and (for an entry) SortValue of the row from its
// Id, DefId, and, for a word not in the dictionary, its Chars, Rom and
// DefText. insertDefinitions renders the definitions as numbered links.
void RenderResultRowHtml(TResultRow& row, quint8 finalToneOverride, bool insertDefinitions);

// The reading with its last syllable's tone amended for a headword ending
// in 一 or 不 (override 2 or 4, Mandarin tone marks or digits); otherwise
// the reading unchanged.
QString AmendFinalTone(const QString& chars, const QString& reading, quint8 scheme, quint8 finalToneOverride);
