#pragma once
// CC-CEDICT lines the import would store as one entry twice. Its variant
// normalisation (NormalizeImportWord: 兇 becomes 凶, 爲 為, 綫 線 ... in the
// traditional headword, and 裡 read as 裏 in the whole row) makes some lines alike that the import has sorted
// apart; the import finds an entry stored earlier in the same run only when
// the entries stored since its lookup orders were last built end with it
// (see FindEntry), so such a pair can end up as two entries. Merged here
// before the import, the pair is one line.
#include <QList>
#include <QStringList>

#include "tools/maindict/CedictLines.h"

// Merges every entry line into the first line with its key (simplified,
// traditional, Pinyin as normalised): that line (its fields split) takes
// the normalised headwords and the later line's definitions it does not
// have yet, in order; the later line is left out. The number of lines
// merged; the first few merged lines ("凶 凶 [xiong1]: 2 lines") are added
// to Examples. A variant line's cross-reference to its twin
// ("variant of 這裡|这里[zhe4 li3]") then names the merged entry itself:
// such definitions are dropped, their number given in ReferencesToItself.
int MergeCedictTwins(QList<TCedictLine>& Lines, QStringList& Examples, int& ReferencesToItself);
