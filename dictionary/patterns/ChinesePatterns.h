#pragma once
// The two rule tables that steer segmentation and annotation where the
// dictionary alone decides badly: custom segments (a character sequence and
// the word lengths it is cut into) and romanization patterns (a character
// pattern with wildcards, the text allowed before and after it, its cut into
// words and its readings). Both are read once from enciphered data files in
// the shared data folder (see PatternFiles.md); a missing file leaves its
// table empty and every query on it answers false or empty.
//
// Pattern texts use the wildcards of MatchPattern: '^' any one character,
// '#' one number character, '*' a run of characters. Queries move the
// tables' cursors, so they must not interleave.
#include <QHash>
#include <QString>
#include <array>

#include "dictionary/patterns/PatternCut.h"
#include "platform/tables/MemTable.h"

class TdmChinesePatterns {
public:
    // Loads both tables (DataModuleCreate).
    TdmChinesePatterns();
    TdmChinesePatterns(const TdmChinesePatterns&) = delete;
    TdmChinesePatterns& operator=(const TdmChinesePatterns&) = delete;

    // segSimpChars, segTradChars (10 characters each), segPattern (the cut).
    TMemTable tblCustomSegments;
    // ropSimp, ropTrad (10), ropMand, ropCant (8-bit, 80; '/' between
    // words), ropPunctBefore, ropPunctAfter (5), ropSegPattern (the cut).
    TMemTable tblRomPatterns;
    // Set once a table is loaded; the program never edits the tables.
    bool CustomSegmentsLoaded = false;
    bool RomPatternsLoaded = false;

    void DataModuleCreate();

    // A number for the tables as loaded, unique among all pattern modules
    // of the process and new at every load: caches of answers kept from one
    // operation to the next compare it.
    quint64 ContentGeneration() const { return Generation; }

    // Whether Candidate stands in a pattern context: the first row (in the
    // order of the script) whose pattern is Candidate with all but its last
    // KeepCount characters replaced by '^' accepts TextBefore and TextAfter
    // with its context patterns. Only that first row is asked. False for a
    // candidate of fewer than two characters.
    bool MatchPatternContext(const QString& TextBefore, const QString& Candidate, const QString& TextAfter,
                             int KeepCount, bool Simplified);

    // The cut of the longest listed prefix (at most 10 characters) of Text,
    // as decimal digits; empty when none is listed.
    void FindCustomSegmentPattern(const QString& Text, bool Simplified, QString& Pattern);

    // The longest romanization pattern at the start of Text. Patterns led by
    // Text's own first character are tried first, then those led by '*', '^'
    // and '#'; the first lead that gives an answer ends the search, and
    // within it the longest match wins (the first in index order on a tie).
    // A row's after-context is checked against TextAfter only when its match
    // reaches the end of Text, else against the empty text. RequiredCut (0 =
    // none) gives word lengths the match must agree with (CutFitsRequired).
    // The searched script's words are the matched characters with '/'
    // between words; the other script's are its pattern cut the same way
    // (OtherScriptWords). False for an empty Text (outputs untouched) or no
    // match (outputs cleared).
    bool MatchRomanizationPattern(const QString& Text, const QString& TextBefore, const QString& TextAfter,
                                  bool Simplified, QString& SimpWords, QString& TradWords, QString& MandReading,
                                  QString& CantReading, int RequiredCut);

private:
    quint64 Generation = 0;
    void LoadTable(TMemTable& Table, const QString& FileName, bool& Loaded);

    // The context patterns of the first row of a masked candidate, by
    // script (simplified first): segmentation asks for the same few keys at
    // every suffix it tries, and the tables do not change once loaded.
    struct TContextRow {
        bool Found = false;
        QString Before, After;
    };
    // Rows by masked key; the short keys packed into numbers (see
    // ContextRowOf).
    std::array<QHash<QString, TContextRow>, 2> ContextRows;
    std::array<QHash<quint64, TContextRow>, 2> ShortContextRows;

    // The row of Candidate with its first Masked characters replaced by '^'.
    const TContextRow& ContextRowOf(const QString& Candidate, qsizetype Masked, bool Simplified);
    TContextRow FindContextRow(const QString& Candidate, qsizetype Masked, bool Simplified);
    static QString MaskedKey(const QString& Candidate, qsizetype Masked);
};

// The one pattern module of the process, created and loaded on first use.
TdmChinesePatterns* GetChinesePatterns();
// Frees it at shutdown (GetChinesePatterns loads it again afterwards).
void FreeChinesePatterns();
