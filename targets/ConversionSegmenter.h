#pragma once
// The conversion's own segmenter: a run of Chinese text into dictionary
// words, one annotation record per word, ready to be written back as
// converted text. It tries the pattern tables first (they settle whole
// phrases at once), then the longest dictionary word with a look at the
// word after it, then single characters. Words read back from annotation
// fields are divided again by the same pattern tables.
//
// One object serves one run: it holds the record array, the two format
// descriptors, the context texts and what is left of the text. Every step
// takes characters from the front of Text and appends records from Count
// on; a step that succeeds has taken at least one character, one that
// fails has taken none and made no record. No step writes past
// MaxConversionWords records.
#include <QString>
#include <QStringList>

#include "foundation/fonts/BWFont.h"
#include "foundation/vocabulary/DocFormat.h"

class TConversionSegmenter {
public:
    TConversionSegmenter(TWordInfo* words, int count, const TBWDocFormat& target, const TBWDocFormat& source,
                         const QString& nextText, const QString& prevText);

    // The whole run: the text is normalised when the option CorrectVariants
    // asks for it, then divided step by step until it is used up or the
    // records are. The new count; a source marked segmented is left alone.
    int SegmentForConversion(const QString& text, bool strictPatternWords, bool strictPatternEntry);

    // ---- The steps; each works on Text and Count ----
    // A romanization pattern at the front of Text: its words with the
    // pattern's characters and readings. A single word whose other-script
    // form is markers and a suffix (^^们) is taken only when strict and its
    // stem is a headword, through MergePatternSuffix.
    bool MatchPatternEntry(bool strict);
    // A custom segment at the front of Text: one word per length of its
    // cut. When strict, a length whose characters are no headword is
    // passed over and the next length starts at the same place.
    bool MatchPatternWords(bool strict);
    // The longest headword of at least minLength characters, chosen by what
    // it leaves for the word after it (see the .cpp); one record.
    bool MatchDictionaryWords(int minLength);
    // Divides a pattern word into its leading markers ('#', '^') and the
    // literal rest; false unless both are there and no marker follows the
    // rest's first character.
    static bool SplitPatternWord(const QString& word, QString& prefix, QString& suffix);
    // The words of a marker pattern's stretch of len(prefix) + len(suffix)
    // characters: custom segments or a dictionary word covering it, else two
    // headwords dividing it otherwise, else the stem's entry with the suffix
    // attached, else one character.
    bool MergePatternSuffix(const QString& definition, const QString& reading, const QString& suffix,
                            const QString& prefix);
    // Completes a word that has its source-script characters from the
    // dictionary, else character by character.
    void LookUpPatternWord(TWordInfo& word);
    // One record for the first character of Text; false only when Text is
    // empty or the records are used up.
    bool SegmentSingleChar();
    // Words Words[i - 1] .. Words[count - 1] read from annotation fields,
    // re-divided by a romanization pattern found over their joined texts
    // with their lengths as the required cut. i moves past the words a
    // pattern's items settled; false when word i (where i then stands)
    // still needs filling by the caller.
    bool ResegmentFieldWords(int& i, bool strict, int count);
    // A field word with a suffix: as it stands when the dictionary holds
    // it, else its stem's entry with the suffix attached.
    bool MergeFieldSuffix(TWordInfo& word, const QString& suffix, const QString& reading,
                          const QString& definition);

    // What is left of the run's text, and the records made so far.
    QString Text;
    int Count = 0;

private:
    // The four columns of a pattern match as lists of equal length, and
    // which of them are the source's, the other script's and the target
    // language's readings.
    struct TPatternMatch {
        QStringList Simplified, Traditional, Mandarin, Cantonese;
        bool SourceSimplified = true;
        bool CantoneseReadings = false;
        const QStringList& SourceWords() const { return SourceSimplified ? Simplified : Traditional; }
        const QStringList& OtherWords() const { return SourceSimplified ? Traditional : Simplified; }
        const QStringList& Readings() const { return CantoneseReadings ? Cantonese : Mandarin; }
    };
    // What a marker pattern word attaches to its stem.
    struct TPatternSuffix {
        QString Prefix, Suffix, Reading, Definition;
    };

    TWordInfo* Words;
    TBWDocFormat Target;
    TBWDocFormat Source;
    QString NextText;
    QString PrevText;
    // Set for a nested run over a pattern's whole match: matching the same
    // entry at its start again would never end.
    bool SkipEntryAtStart = false;

    bool RunSteps(bool strictPatternWords, bool strictPatternEntry);
    bool TakeStep(bool strictPatternWords, bool strictPatternEntry);
    bool SourceIsSimplified() const { return Source.Script != 2; }
    int SourceItem() const;
    int TargetItem() const;
    int ReadingItem() const;
    bool HasRoom() const;
    TWordInfo& NewWord();
    void FillFromEntryOrChars(TWordInfo& word, int entry);
    void TakeWord(int length, int entry);
    int HeadwordEntry(const QString& chars);

    // Pattern entries.
    bool FindPatternEntry(const QString& text, int division, TPatternMatch& match);
    void FindMarkerSuffix(const TPatternMatch& match, TPatternSuffix& suffix);
    bool MatchMarkerEntry(const TPatternMatch& match);
    bool MatchEntryWords(const TPatternMatch& match);
    qsizetype SegmentNested(const QString& chars, bool wholeMatch);
    void ApplyPatternItem(TWordInfo& word, const TPatternMatch& match, qsizetype item);
    int EntryWithReading(const QString& headword, const QString& reading);
    bool TakeHeadwordPair(int length, int prefixLength, int suffixLength);

    // Dictionary words.
    struct TCandidate {
        int FirstLength = 0, FirstEntry = 0, SecondLength = 0, SecondEntry = 0;
    };
    void HeadwordsAt(qsizetype from, int maxLength, int* entries);
    void AddCandidate(int length, int entry, int& best, QList<TCandidate>& candidates);
    const TCandidate& ChooseCandidate(const QList<TCandidate>& candidates);

    // Field words.
    int JoinFieldWords(int i, int count, QString& joined) const;
    void ApplyFieldItems(const TPatternMatch& match, int& i, int count);
    void AnnotateFieldWords(int& i, int count, int length);
};
