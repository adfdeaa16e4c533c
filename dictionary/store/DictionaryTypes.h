#pragma once
// Codes and records of the dictionary: the flag and segmentation codes kept
// in the record store, the value records that carry a word and its
// definitions in and out of the store, and the in-memory index records.
#include <array>

#include <QList>
#include <QString>
#include <QtGlobal>

// Entry flags (headword byte 9).
using TWordFlags = quint8;
enum : quint8 {
    wfUserAmended = 0x01,
    wfImported = 0x02,
    wfSimpNeedsCheck = 0x04,
    wfTradNeedsCheck = 0x08,
    wfMandNeedsCheck = 0x10,
    wfCantNeedsCheck = 0x20,
    wfMandOnly = 0x40,
    wfCantOnly = 0x80,
};

// Segmentation type (headword byte 8, bits 0xC0).
using TSegType = quint8;
enum : quint8 { segNormal = 0x00, segAlways = 0x40, segNever = 0x80, segCanSuffix = 0xC0 };

// Segmentation frequency (headword byte 8, bits 0x30).
using TSegFrequency = quint8;
enum : quint8 { sfNormal = 0x00, sfVeryOften = 0x10, sfOften = 0x20, sfRare = 0x30 };

// 0 none, 1..10 levels.
using TDifficultyLevel = quint8;

// Definition flags (definition byte 10); 0x20 is not used.
using TDefFlags = quint8;
enum : quint8 {
    dfUserAmended = 0x01,
    dfImported = 0x02,
    dfMandOnly = 0x04,
    dfCantOnly = 0x08,
    // The text holds braces of its own ("use {a restaurant} as the venue"),
    // not the old-style "text{notes}" that a load turns into a text and
    // notes. The store sets it from the text it writes; old files never
    // have it.
    dfBracesInText = 0x10,
    dfUserFlag1 = 0x40,
    dfUserFlag2 = 0x80,
};

// One headword entry as passed into and out of the store. SegFrequency and
// SegType hold bit values (0x10, 0xC0 ...).
struct TChinWordData {
    qint32 Frequency = 0;
    qint32 Rank = 0;
    quint8 Level = 0;
    quint8 WordFlags = 0;
    quint8 SegFrequency = 0;
    quint8 SegType = 0;
    QString Simplified;
    QString Traditional;
    QString Pinyin;
    QString Cantonese;
};

// One definition as passed into the store.
struct TDefsData {
    qint32 Frequency = 0;
    qint32 Rank = 0;
    quint8 PartOfSpeech = 0;
    quint8 Category = 0;
    quint8 Level = 0;
    quint8 DefFlags = 0;
    QString Text;
    QString Notes;
    quint8 Language = 1;
};
using TDefsDataArray = QList<TDefsData>;

// A definition of an entry as found in the store: the offset of its record
// (the byte after its marker) and its language.
struct TExistingDefRec {
    qint32 Offset = 0;
    quint8 Language = 0;
};
using TExistingDefRecArray = QList<TExistingDefRec>;

// Index item of a headword record. Offset is the byte after the marker
// (0 in the unused item 0, -1 once deleted); the text offsets are relative
// to it and all 0 when the record could not be measured. They are full
// integers, so no text length can wrap them into a neighbouring field.
struct TChinIndexRec {
    qint32 Offset = 0;
    qint32 TradOffset = 0;
    qint32 PinyinOffset = 0;
    qint32 CantOffset = 0;
    qint32 CantLength = 0;
};
using TChinIndexRecArray = QList<TChinIndexRec>;

struct TDefIndexRec {
    qint32 Offset = 0;
    quint16 TextLength = 0;
    quint16 NotesLength = 0;
};
using TDefIndexRecArray = QList<TDefIndexRec>;

// Items are indexed by entry (definition) number; item 0 is unused.
struct TChinMainIndex {
    qint32 Count = 0;
    TChinIndexRecArray Items;
};

struct TDefsMainIndex {
    qint32 Count = 0;
    TDefIndexRecArray Items;
    bool Valid = false;   // the items match the store
};

// The export filter of definitions; each field -1 for "any".
struct TDefFilter {
    qint32 Amended = -1;    // 0 or more: dfUserAmended or dfImported required
    qint32 UserFlag = -1;   // 1: flag 1; 2: flag 2 without flag 1; 0: neither
    qint32 Category = -1;   // that category id
};

// Label use: [0] part of speech, [1] category, [2] user flags (ids 1, 2);
// then language 1..4 (as 0..3), then the id.
using TLabelUseCounts = std::array<std::array<std::array<qint32, 256>, 4>, 3>;
