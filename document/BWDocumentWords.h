#pragma once
// The words of an annotated document and the list that owns them.
//
// A word stores its texts in fixed fields (simplified, traditional,
// Mandarin, Cantonese); which of them a view shows is decided by the
// document's scripts and schemes, and the role accessors (main text,
// primary reading ...) translate between the two. Every change goes through
// a setter, which marks the word for measuring, for the undo history
// (Unrecorded) and the document as changed.
//
// A book holds hundreds of thousands of words, so a word holds only what
// most words need, in 144 bytes. Its texts, definition lists and font
// overrides are handles to values kept once for all the words that hold
// them (SharedTable.h); its link data and its two sets of metrics are
// records beside it, made when first written (SideRecord.h).
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

#include "dictionary/chardata/DocWordTexts.h"
#include "document/layout/WordMetrics.h"
#include "document/words/SideRecord.h"
#include "document/words/WordDefinitions.h"
#include "document/words/WordFont.h"
#include "document/words/WordPool.h"
#include "document/words/WordText.h"
#include "foundation/fonts/BWFont.h"
#include "foundation/romanization/RomanizationSchemes.h"

class TBWDocument;
class TBWWordList;
class TBWIniFile;
struct TBWParStyle;
struct TParStyleLineCache;


// Capitalisation codes of a word.
enum : quint8 {
    capAutomatic = 0,
    capInitials = 1,
    capUpper = 2,
    capLower = 3,
    capUnchanged = 4,
    capSpecial = 5,   // set by the special-sequence pass
};

// Kinds of TBWWord::GetPlainText.
enum : quint8 { ptSimplified = 1, ptTraditional = 2, ptMandarin = 5, ptCantonese = 6 };

// The part of a word that a template copy duplicates. The numbers first,
// then the flags, then the handles, so that the record packs into 116
// bytes.
struct TBWWordData {
    qint32 ParStyle = 0;
    qint32 ParOverride = -1;
    qint32 EntryID = -1;
    qint32 SuffixEntryID = -1;
    qint32 DistinctRow = -1;
    qint32 Frequency = 0;
    qint32 SectionID = -1;
    qint32 ChapterID = -1;
    qint32 ItemID = -1;
    qint16 SuffixLength = 0;   // at most the text's length less one
    qint16 SizePercent = 100;  // 10..1000
    qint16 TabsBefore = 0;
    quint8 Capitalization = capAutomatic;
    bool Bold = false;
    bool Italic = false;
    bool Superscript = false;
    bool PageBreak = false;
    bool NewLine = false;
    bool InvisibleStop = false;
    bool EndParagraph = false;
    bool FootnoteSource = false;
    bool IsReference = false;
    bool IsSymbol = false;
    bool NoSpaceAfter = false;
    bool KeepWithNext = false;
    bool Segmented = false;
    bool Locked = false;
    bool Checked = false;
    bool SourceDivision = false;
    // The braces let a designated initialiser leave these at their defaults.
    TWordText LeadingText{};
    TWordText Traditional{};
    TWordText Simplified{};
    TWordText TrailingText{};
    TWordText MandarinReading{};   // numbered Pinyin
    TWordText MandarinAlt{};       // kept only to be written back
    TWordText CantoneseReading{};  // numbered Yale
    TWordText CantoneseAlt{};
    TWordText SourceMap{};         // digits of the source text's word divisions
    TWordDefArray Definitions{};
    // Unset unless the word is formatted apart from its style.
    TWordFont FontSimp{};
    TWordFont FontTrad{};
    TWordFont FontRom{};
    TWordFont FontDef{};
};

// Sets the record to the defaults of a new word (font overrides unset).
void InitWordData(TBWWordData& Data);

// Bookmark, link and outline data of a word. The last four fields are
// results of link resolution and are not stored in the file.
struct TDocRange {
    QString BookmarkName;        // empty or "-": none
    quint8 LinkStartCode = 0;    // 0..3
    quint8 LinkEndCode = 0;      // 0..3
    bool GlobalBookmark = false;
    bool InOutline = false;
    qint32 OutlineLevel = 0;     // 0..5
    QString LinkTarget;
    qint32 LinkRunStart = -1;
    qint32 TargetWord = -1;
    bool IsTarget = false;

    void Clear();
    bool HasBookmark() const;
};

// A copy of text for a view without a character line: full-width forms
// become ASCII and 、 。 《 》 become , . « ».
QString ConvertPunctForOutput(const QString& Text, int OutputChars);

class TBWWord {
public:
    // A word owned by List (never null), at the defaults, or a copy of the
    // stored fields and the link data of Template. The caller puts it into
    // the list.
    TBWWord(TBWWordList* List, const TBWWord* Template);
    // A new word owned by Source's list with Source's format: the word that
    // TBWWordList::CopyWordFormat makes of a new one, with the same marks,
    // made in one step (an import splits hundreds of thousands).
    static TBWWord* NewWithFormatOf(const TBWWord& Source);

    // Words live in the word pool.
    static void* operator new(std::size_t Size) { return WordPool::Allocate(Size); }
    static void operator delete(void* Block, std::size_t Size) noexcept { WordPool::Free(Block, Size); }

    // Read directly; changed only through the setters below. The owner and
    // the marks stand before the stored fields, beside their flags and texts.
    TBWWordList* Owner;
    bool Changed : 1 = false;
    bool YiBuPending : 1 = false;
    bool AutoCapital : 1 = false;
    quint8 WordClass : 4 = 0;   // 3 = measure word
    // The word's file line may differ from the one the undo history wrote
    // last: set by every change of a stored field and by putting the word
    // into a list, cleared when the history writes the line again.
    bool Unrecorded : 1 = true;
    quint8 ReadingFixed = 0;
    bool Paranote = false;
    qint32 CharPos = 0;
    TBWWordData Data;
    // Bookmark and link data: read as Range->...; the stored fields are
    // written through EditRange() and ClearRange(), the link resolution's
    // results through Range.Set and Range.Edit().
    TSideRecord<TDocRange> Range;
    // Made when the word is first measured for the view.
    TSideRecord<TBWWordMetrics> LayoutMetrics;   // set 1
    TSideRecord<TBWWordMetrics> DrawMetrics;     // set 2

    // The metric set 1 or 2 (any other number gives the layout set); the
    // writable set is made on first use.
    TBWWordMetrics& Metrics(int Set) { return Set == msDrawing ? DrawMetrics.Edit() : LayoutMetrics.Edit(); }
    const TBWWordMetrics& Metrics(int Set) const { return Set == msDrawing ? *DrawMetrics : *LayoutMetrics; }

    // The owner's document; null only while the list is being destroyed.
    inline TBWDocument* Document() const;

    void Reset(bool clearTexts, bool keepFormat);
    void ClearDefinitions();
    void ClearChanged() { Changed = false; }
    void ClearUnrecorded() { Unrecorded = false; }
    void MarkUnrecorded() { Unrecorded = true; }
    // The bookmark and link record to change a stored field of; marks the
    // word unsaved.
    TDocRange& EditRange();
    void ClearRange();
    void ClearRuleMarks();

    // Change marks.
    void MarkChanged(bool relayout);
    void MarkUnsaved();
    void MarkLinksDirty();

    // Setters: formatting and marks.
    void SetBold(bool Value);
    void SetItalic(bool Value);
    void SetSuperscript(bool Value);
    void SetEndParagraph(bool Value);
    void SetFootnoteSource(bool Value);
    void SetNewLine(bool Value);
    void SetInvisibleStop(bool Value);
    void SetKeepWithNext(bool Value);
    void SetNoSpaceAfter(bool Value);
    void SetTabsBefore(int Value);
    void SetCapitalization(quint8 Value);
    void SetParOverride(int Value);
    void SetIsReference(bool Value);
    void SetFontSizeRatio(int Percent);
    void SetSuffixLength(int Value);
    void SetParStyleIndex(int Index);
    // Texts.
    void SetLeadingText(const QString& Text);
    void SetTrailingText(const QString& Text);
    void SetSimplified(const QString& Text);
    void SetTraditional(const QString& Text);
    void SetMandarinReading(const QString& Text);
    void SetCantoneseReading(const QString& Text);
    void SetDefinition(int Slot, const QString& Text);
    // All slots at once: the copy shares the texts of Texts.
    void SetDefinitions(const TWordDefArray& Texts);
    void SetMainText(const QString& Text);
    void SetSubText(const QString& Text);
    // One of the four font overrides (&TBWWordData::FontSimp ...).
    void SetFontOverride(TWordFont TBWWordData::*Field, const TWordFont& Font);
    // The same with a text that words hold already, taken without looking
    // it up: the import and the annotation give the same few texts to
    // hundreds of thousands of words.
    void ShareMainText(const TWordText& Text);
    void ShareSubText(const TWordText& Text);
    void ShareMandarinReading(const TWordText& Text);
    void ShareCantoneseReading(const TWordText& Text);
    void SetRom1Text(const QString& Text);
    void SetRom2Text(const QString& Text);
    // Unsaved mark only.
    void SetChecked(bool Value);
    void SetLocked(bool Value);
    void SetSourceDivision(bool Value);
    void SetParanote(bool Value);
    // Plain stores, inline: the import makes them for every word. Those of
    // stored fields mark the word for the undo history only; a changed
    // break also marks it for a layout from the change.
    void SetPageBreak(bool Value)
    {
        if (Data.PageBreak != Value)
            Changed = true;
        StoreRecorded(Data.PageBreak, Value);
    }
    void SetIsSymbol(bool Value) { StoreRecorded(Data.IsSymbol, Value); }
    void SetSegmented(bool Value) { Data.Segmented = Value; }
    // The capital changes how the word measures: a change marks it.
    void SetAutoCapital(bool Value)
    {
        if (AutoCapital != Value) {
            AutoCapital = Value;
            Changed = true;
        }
    }
    void SetYiBuPending(bool Value) { YiBuPending = Value; }
    void SetEntryID(int Value) { Data.EntryID = Value; }
    void SetEntryID2(int Value) { Data.SuffixEntryID = Value; }
    void SetFrequency(int Value) { Data.Frequency = Value; }
    void SetDistinctRow(int Value) { Data.DistinctRow = Value; }
    void SetSectionID(int Value) { StoreRecorded(Data.SectionID, qint32(Value)); }
    void SetChapterID(int Value) { StoreRecorded(Data.ChapterID, qint32(Value)); }
    void SetItemID(int Value) { StoreRecorded(Data.ItemID, qint32(Value)); }
    void SetCharPos(int Value) { CharPos = Value; }
    // A word always has an owner: null is ignored. A word put into a list
    // is new to the undo history there.
    void SetOwner(TBWWordList* List)
    {
        if (List) {
            Owner = List;
            Unrecorded = true;
        }
    }
    void SetSourceMap(const QString& Text) { Data.SourceMap = Text; }
    void ShareSourceMap(const TWordText& Text) { Data.SourceMap = Text; }
    void StoreParStyleIndex(int Index) { StoreRecorded(Data.ParStyle, qint32(Index)); }
    // The paragraph override index alone, without the layout marks (the
    // caller marks the words it renumbers).
    void StoreParOverride(int Index) { StoreRecorded(Data.ParOverride, qint32(Index)); }

    // The four stored texts.
    const QString& Simplified() const { return Data.Simplified.Text(); }
    const QString& Traditional() const { return Data.Traditional.Text(); }
    const QString& MandarinReading() const { return Data.MandarinReading.Text(); }
    const QString& CantoneseReading() const { return Data.CantoneseReading.Text(); }

    // File forms of the readings: reading, or reading & alternative.
    QString GetMandarinField() const;
    QString GetCantoneseField() const;
    void SetMandarinField(const QString& Text);
    void SetCantoneseField(const QString& Text);

    // Roles by the document's scripts and schemes. The main script and text
    // are inline: every pass over the words asks them.
    inline quint8 GetMainScript() const;
    quint8 GetSubScript() const;
    TRomanizationScheme GetRom1Scheme() const;
    TRomanizationScheme GetRom2Scheme() const;
    inline const QString& GetMainText() const;
    // The text of script 1 (simplified) or 2 (traditional), empty for any
    // other: a walk that knows the document's scripts asks this directly.
    const QString& TextOfScript(quint8 Script) const
    {
        return Script == 1 ? Data.Simplified.Text() : Script == 2 ? Data.Traditional.Text() : NoText;
    }
    const QString& GetSubText() const;
    // The text the dictionary is searched by: traditional for a
    // traditional main script, else simplified.
    inline const QString& GetMainTextPtr() const;
    const QString& GetRom1Text() const;
    const QString& GetRom2Text() const;
    QString GetRom1Display() const;
    QString GetRom2Display() const;
    const QString& GetDefinition(int Slot) const;
    int GetSuffixLength() const;
    QString GetMainStem() const;
    QString GetSubStem() const;
    int GetParStyleIndex() const;
    int GetTotalLength() const;

    // Output texts.
    QString GetLeadingOutput() const;
    QString GetTrailingOutput() const;
    QString GetNoteMark() const;
    QString GetPlainText(quint8 Kind) const;
    QString GetGridRowText() const;

    // Predicates.
    bool HasLeadingMarks() const;
    bool HasLineBreak() const;
    bool CanBackspace() const;
    bool IsCapitalized() const;
    bool IsKeptWithNext() const;
    bool IsReferenceName() const;
    bool IsReferenceNumber() const;
    bool IsNumberLabel() const;
    bool HasChineseText() const;
    bool IsMeasureWord() const;
    bool EndsSentence() const;
    bool EndsClause() const;
    float GetSpaceFactor() const;

    // Tone digits for tone colours.
    QString GetToneDigits(bool mandarin) const;
    QChar GetFirstToneDigit(bool mandarin) const;
    QString GetRomToneMap(TRomanizationScheme Scheme, bool keepSeparators) const;

    // Alternatives from the dictionary for the editor's word grid; the Add
    // functions append to the grid's drop-down list what it lacks.
    bool HasSubTextChoice() const;
    bool HasRom1Choice() const;
    bool HasRom2Choice() const;
    void AddSubTextChoices(QStringList& Grid) const;
    void AddReadingChoices(QStringList& Grid, bool Primary) const;
    // 0 no choice, 1 the dictionary's one definition is the word's, 2 the
    // dictionary offers others.
    int GetDefinitionChoiceState(int Slot) const;
    bool HasDefinitionChoice(int Slot) const;
    void AddDefinitionChoices(QStringList& Grid, int Slot) const;

    // The file form: the attribute codes of the word line, and the text
    // of a paragraph override as the keys that differ from its style.
    QString GetWordCodes(const TBWIniFile& Ini) const;
    QString GetWordCodes(TParStyleLineCache& Styles) const;
    QString GetParStyleOverrideText(const TBWParStyle& Override, int StyleIndex, const TBWIniFile& Ini) const;

    // Editing.
    void Backspace(bool keepParagraphEnd);
    void AssignFormat(const TBWWord& Source);
    void UpdateSourceDivision();

private:
    template <typename T>
    void StoreRecorded(T& Field, const T& Value)
    {
        if (Field != Value) {
            Field = Value;
            Unrecorded = true;
        }
    }
    struct TFormatOnly {};
    TBWWord(const TBWWord& Source, TFormatOnly);

    // The text of no script.
    static const QString NoText;
    // Text without the suffix's characters (the whole text when the suffix
    // is empty or all of it).
    QStringView StemOf(const QString& Text) const;
    const QString& ReadingOfScheme(TRomanizationScheme Scheme) const;
    void StoreText(TWordText& Field, const QString& Text);
    void StoreText(TWordText& Field, const TWordText& Text);
    template <typename Text>
    void StoreMainText(const Text& Value);
    void StoreReadingOfScheme(TRomanizationScheme Scheme, const QString& Text);
    void StoreFlag(bool& Field, bool Value);
};

// The four stored texts of a word as the character-level annotation of the
// dictionary fills them, through the word's own setters (and so with its
// change marks). A word itself carries no table of virtual functions: a
// book's words would pay eight bytes each for a call made on a few.
class TWordTextsOf final : public TDocWordTexts {
public:
    explicit TWordTextsOf(TBWWord& Word) : m_word(Word) {}
    const QString& Simplified() const override { return m_word.Simplified(); }
    void SetSimplified(const QString& Value) override { m_word.SetSimplified(Value); }
    const QString& Traditional() const override { return m_word.Traditional(); }
    void SetTraditional(const QString& Value) override { m_word.SetTraditional(Value); }
    const QString& MandarinReading() const override { return m_word.MandarinReading(); }
    void SetMandarinReading(const QString& Value) override { m_word.SetMandarinReading(Value); }
    const QString& CantoneseReading() const override { return m_word.CantoneseReading(); }
    void SetCantoneseReading(const QString& Value) override { m_word.SetCantoneseReading(Value); }

private:
    TBWWord& m_word;
};

// The words of a document in order. The list owns its words: deleting,
// replacing or clearing frees them. A word put into the list takes the
// list as its owner.
class TBWWordList {
public:
    explicit TBWWordList(TBWDocument* Document);
    // Forgets the document first, so that freeing the words marks nothing.
    ~TBWWordList();
    TBWWordList(const TBWWordList&) = delete;
    TBWWordList& operator=(const TBWWordList&) = delete;

    TBWDocument* Document;

    int Count() const { return int(m_words.size()); }
    // Appends and clears the document's Saved; returns the index.
    int Add(TBWWord* Word);
    // Inserts at Index (clamped into 0..Count); no marks.
    void Insert(int Index, TBWWord* Word);
    // Frees the word and sets the document's LayoutDirty.
    void Delete(int Index);
    // nullptr outside 0..Count-1; inline, as every walk over the words asks.
    TBWWord* GetItem(int Index) const { return Index >= 0 && Index < Count() ? m_words[Index] : nullptr; }
    TBWWord* operator[](int Index) const { return GetItem(Index); }
    // Replaces and frees the word at Index; no marks; ignored outside the list.
    void SetItem(int Index, TBWWord* Word);
    // Frees every word; no marks.
    void Clear();
    void CopyWordFormat(int SourceIndex, int TargetIndex);
    // The same for words in or out of a list.
    static void CopyWordFormat(const TBWWord& Source, TBWWord& Target);

    // Inserts the words after Index (-1: at the start) in one move; no marks.
    void InsertWordsAfter(int Index, const QList<TBWWord*>& Words);
    // Inserts copies of Source's words First..Last (Source may be this
    // list) after Index in one move; returns how many.
    int InsertCopiesAfter(int Index, const TBWWordList& Source, int First, int Last);
    // Frees the words at the given indexes (any order, repeats ignored) in
    // one pass; sets LayoutDirty when any was removed. Returns how many.
    int DeleteWords(const QList<int>& Indexes);
    // Takes words First..Last out of the list without freeing them; the
    // caller owns them. Empty for an invalid range.
    QList<TBWWord*> ExtractWords(int First, int Last);

    // The words marked checked: kept as words come and go, counted again
    // after a word's mark changed.
    int CheckedCount() const;
    // A word of the list changed its checked mark.
    void CheckedChanged() { m_checked = -1; }

    QList<TBWWord*>::const_iterator begin() const { return m_words.cbegin(); }
    QList<TBWWord*>::const_iterator end() const { return m_words.cend(); }
    // The words in order, shared until the list next changes.
    const QList<TBWWord*>& Items() const { return m_words; }

    // The document's main script, 0 without a document.
    quint8 MainScript() const { return Document ? *m_mainScript : 0; }

private:
    void DeleteAllWords();
    // Keeps the checked count as Words come (Sign 1) or go (-1).
    void CountChecked(const TBWWord* Word, int Sign);
    void CountChecked(const QList<TBWWord*>& Words, int Sign);

    QList<TBWWord*> m_words;
    mutable int m_checked = 0;   // -1: to be counted
    // The document's ChineseMain, which this header cannot name: the words
    // read it through the list.
    const quint8* m_mainScript;
};

TBWDocument* TBWWord::Document() const
{
    return Owner ? Owner->Document : nullptr;
}

quint8 TBWWord::GetMainScript() const
{
    return Owner ? Owner->MainScript() : 0;
}

const QString& TBWWord::GetMainText() const
{
    return TextOfScript(GetMainScript());
}

const QString& TBWWord::GetMainTextPtr() const
{
    return GetMainScript() == 2 ? Data.Traditional.Text() : Data.Simplified.Text();
}
