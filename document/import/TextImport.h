#pragma once
// Plain text into document words: the clean-up of the text, the tokeniser
// that cuts it into words by character classes (Chinese runs, Latin words,
// numbers, web addresses, punctuation held as leading or trailing text,
// tabs and line breaks), and the division of every Chinese run into
// dictionary words.
#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <array>
#include <memory>

#include "dictionary/segmentation/SegCandidateCollector.h"
#include "dictionary/segmentation/SegLookupCache.h"
#include "dictionary/segmentation/SegCandidates.h"
#include "document/segmentation/SegChooser.h"
#include "document/words/WordText.h"
#include "foundation/vocabulary/DocFormat.h"

class TBWDocument;
class TBWWord;
class TEntrySegCache;
class TSharedTexts;

// The display name of a word-division mode; "-" for an unknown one.
QString GetWordDivisionModeName(TWordDivisionMode Mode);

// Normalises, tokenises and segments one text, appending its words.
void SegmentText(TBWDocument& Document, QString Text, TWordDivisionMode Mode);

// Most line breaks come in pairs (an empty line after each line) and most
// characters lie above U+0100.
bool IsDoubleSpacedText(const QString& Text);

// Character clean-up before tokenising: dashes and apostrophes, invisible
// marks, full-width forms and variants by the settings, space-likes, and
// outside the keeping modes the fixed phrase repairs.
void NormalizeImportText(const TBWDocument& Document, QString& Text, TWordDivisionMode Mode);

// One record per kept character of the tokeniser; element 0 stays zero.
struct TCharRecord {
    bool DivisionBefore = false;
    bool WordStart = false;
    bool LineBefore = false;
    bool SoftBreakAfter = false;
    qint32 TabsBefore = 0;
    qint32 CharKind = 0;   // 0 unclassified, 1 leading, 2 main, 3 trailing
};
using TCharRecords = QList<TCharRecord>;

// Drops tabs, line breaks, blanks and control characters from Text (which
// keeps the rest, in order) and records what they said about each kept
// character.
void BuildCharRecords(QString& Text, TCharRecords& Records, TWordDivisionMode Mode);

// Cuts the text into words and appends them to the document.
void TokenizeText(TBWDocument& Document, QString& Text, TWordDivisionMode Mode);

// Divides every unsegmented word from First on and marks references.
void SegmentWords(TBWDocument& Document, int First, TWordDivisionMode Mode);

// A run is divided at most this many characters at a time.
constexpr int MaxSegmentRunLength = 20;

// Divides the word at Index into dictionary words; the index of the first
// word after its pieces (a remainder cut off the run is that word).
int SegmentRun(TBWDocument& Document, int Index, TWordDivisionMode Mode);

// SegmentRun for the runs of one text, one after another: what the
// dictionary and the pattern tables answered is kept from run to run, and
// so are the buffers. Only while neither of them changes.
class TRunSegmenter {
public:
    // KeepEntryValues: the entries' scoring values too (a table by entry
    // number, worth it for a whole text), and the texts of the pieces, which
    // then share the buffers of equal texts.
    explicit TRunSegmenter(bool KeepEntryValues);
    ~TRunSegmenter();
    int Segment(TBWDocument& Document, int Index, TWordDivisionMode Mode);
    // Lets go of what only the last text needs, before the segmenter is
    // kept for later texts.
    void Settle();

    struct TPiece {
        int Start = 0, Length = 0;
        const TSegCandidate* Candidate = nullptr;   // null for the remainder
    };

private:
    void CollectCandidates(const TBWDocument& Document, const TBWWord& Word, const QString& Main,
                           const QString& Map, TWordDivisionMode Mode, int& Cut);
    void FindPieces(int Cut, int Length);
    // Valid until the next call of either.
    const TWordText& PieceText(const QString& Text, int Start, int Length);
    const TWordText& PieceMap(const QString& Map, int Start, int Length);
    void SplitRun(TBWDocument& Document, int Index, TBWWord& Word, QString& Main, QString& Map);

    std::unique_ptr<TEntrySegCache> EntryValues;
    // The dictionary's candidate search, made ready at every run.
    TSegCandidateCollector Collector;
    std::unique_ptr<TSharedTexts> Texts;
    TWordText PieceCopy;   // PieceText's answer without shared texts
    TSegLookupCache Lookups;
    TWordSegCandidates Candidates;
    TRunTiling Tiling;
    // A run of up to MaxSegmentRunLength characters and a remainder.
    QVarLengthArray<TPiece, MaxSegmentRunLength + 1> Pieces;
    QList<TBWWord*> Added;
    // Source maps of zeros by length: a piece inside a division has one,
    // and the pieces share it.
    std::array<TWordText, MaxSegmentRunLength + 1> ZeroMaps;
};

// While one lives, SegmentWords keeps one segmenter, and so the answers of
// the dictionary and the pattern tables, over all the texts it is given: an
// import that segments a page chunk by chunk asks the same entries again
// and again. Only for work that changes neither the dictionary nor the
// pattern tables; sessions may nest.
//
// The segmenter outlives its session: the next session takes it over
// while the dictionary and the pattern tables are as they were (their
// content generations), so that the chapters of a book, imported one at a
// time, share what the earlier chapters read. An inner session makes a
// segmenter of its own.
class TSegmentationSession {
public:
    TSegmentationSession();
    ~TSegmentationSession();
    TSegmentationSession(const TSegmentationSession&) = delete;
    TSegmentationSession& operator=(const TSegmentationSession&) = delete;

    // The segmenter of the innermost session, or null outside one.
    static TRunSegmenter* Current();
    // Frees the segmenter kept between sessions (at shutdown, or where a
    // measurement must start from nothing read).
    static void ReleaseKept();

private:
    std::unique_ptr<TRunSegmenter> m_segmenter;
    quint64 m_dictionary;   // the content generations it answers for
    quint64 m_patterns;
    TSegmentationSession* m_outer;
};

// A book of the Bible with a single chapter, so that a bare number after it
// is a verse reference.
bool IsOneChapterBookName(const QString& Text);
// The last two characters are dashes.
bool EndsWithDoubleDash(const QString& Text);
// Map cut or padded with '0' to Length characters (empty for 0).
QString NormalizeSourceMap(const QString& Map, int Length);
// Each division mark becomes '0' + the division's length: "1001" -> "3001".
QString SourceMapToLengths(const QString& Map);


