#pragma once
// The dictionary of the process: one growable byte buffer, the record store,
// in which every headword record is followed by its definition records, the
// index that addresses those records by entry and definition number, the
// definition-language and label lists and a little bookkeeping. The same
// bytes are what the dictionary file keeps.
//
// Entry and definition numbers are positions in store order and change when
// the record index is rebuilt. Accessors never fail: a bad number or offset
// gives the stated default and setters ignore it. Texts are read in place;
// the pointers and views handed out stay valid only until the next change
// of the store.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>

#include "dictionary/file/DictionaryFiles.h"
#include "dictionary/store/DictionaryTypes.h"
#include "dictionary/orders/SortOrderTypes.h"
#include "dictionary/readings/ToneSandhi.h"
#include "dictionary/segmentation/SegCandidates.h"
#include "foundation/fonts/BWFont.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/vocabulary/DocFormat.h"

#include <span>
#include <vector>

class TDefinitionGrid;
class THeadwordTable;

class TDictionary {
public:
    TDictionary();
    ~TDictionary();
    TDictionary(const TDictionary&) = delete;
    TDictionary& operator=(const TDictionary&) = delete;

    // True when the store equals the file; cleared by every change.
    bool Saved = false;
    // Set when the rank order was last built in a mode other than 0; new
    // entries then rank behind all others.
    bool RankMode = false;
    // The word most recently written by StoreWord (its four texts find the
    // entry again after a rebuild).
    TChinWordData LastStoredWord;
    // Raised by every store operation; documents compare it with their copy.
    qint32 ChangeCount = 0;
    // A number for the present contents of this dictionary, unique among
    // all dictionaries of the process: it takes a new value at every change
    // of the store or its index, including the changes that move no
    // ChangeCount (frequency, rank, segmentation values, definition ranks
    // and flags). Caches of entry values kept from one operation to the
    // next compare it.
    quint64 ContentGeneration() const { return Generation; }
    // Lines "Name=number" (numbers 1..4), line 0 the main language.
    QStringList Languages;
    // Lines "Name (abbreviation)=id", with "- (-)=0" for id 0.
    QStringList PartsOfSpeech;
    QStringList Categories;

    // Whole store.
    void Clear();
    void RebuildRecordIndex(int ExpectedEntries, int ExpectedDefinitions, bool ConvertLegacyNotes = false);
    int GetStoreCapacity() const;
    void SetStoreCapacity(int Bytes);
    void InvalidateSortIndexes();
    void InvalidateDefSortIndexes();
    // Replaces the store by the given bytes without rebuilding the index.
    void AssignStore(const QByteArray& Bytes);
    // The used part of the store.
    QByteArrayView StoreBytes() const;

    // The dictionary file: MainDict.bw1 in the data folders, its previous
    // generation BackupDict.bw1, and zip backups of it. None of them needs
    // a window: a load tells of damage and recovery, and a failed save of
    // its reason, through ShowMessageBox (which writes to the error output
    // where no window library installed the dialog); the progress of a save
    // and of a backup goes through TProgressScope, which shows nothing where
    // no progress display is installed, and Cancel stops either with the
    // files on disk as they were. Backup and restore show no message: their
    // caller reports.
    bool LoadDictionary();
    // The read-ahead's step (see PrefetchMainDictionaryFile): runs the
    // load's work on the store just read, in a dictionary of its own, and
    // builds the simplified headword order, the one the window opens on
    // unless the settings name traditional characters. Touches no settings
    // and no other dictionary, so it runs off the main thread.
    static void LoadAhead(TDictionaryFileReadResult& Read);
    bool SaveDictionary(bool ShowProgress);
    bool BackupDictionaryToZip(const QString& ZipFileName);
    bool RestoreDictionaryFromZip(const QString& ZipFileName);
    // Reads the dictionary file in the archive and checks it whole, as a
    // restore does, replacing nothing: so the user hears what is wrong
    // with a file before being asked anything.
    bool CheckBackupCopy(const QString& ZipFileName);
    // Why the last of the five above failed, or what was wrong with the
    // file a load read; empty after a clean success.
    const QString& FileErrorText() const { return FileError; }

    // Headwords.
    int GetEntryCount() const;
    bool IsValidEntry(int Entry) const;
    qint32 GetRank(int Entry) const;
    qint32 GetFrequency(int Entry) const;
    quint8 GetLevel(int Entry) const;
    quint8 GetSegFrequency(int Entry) const;
    quint8 GetSegType(int Entry) const;
    quint8 GetWordFlags(int Entry) const;
    bool IsUserAmended(int Entry) const;
    bool IsImported(int Entry) const;
    bool SimplifiedNeedsCheck(int Entry) const;
    bool TraditionalNeedsCheck(int Entry) const;
    bool MandarinNeedsCheck(int Entry) const;
    bool CantoneseNeedsCheck(int Entry) const;
    bool IsMandarinOnly(int Entry) const;
    bool IsCantoneseOnly(int Entry) const;
    QString GetSimplified(int Entry) const;
    QString GetTraditional(int Entry) const;
    QString GetHeadword(int Entry, bool Simplified) const;
    QString GetPinyin(int Entry) const;
    QString GetCantonese(int Entry) const;
    int GetSimplifiedLength(int Entry) const;
    int GetTraditionalLength(int Entry) const;
    // In-place views (empty for an invalid entry or an unusable text).
    QStringView GetSimplifiedView(int Entry) const;
    QStringView GetTraditionalView(int Entry) const;
    QStringView GetHeadwordView(int Entry, bool Simplified) const;
    QByteArrayView GetPinyinView(int Entry) const;
    QByteArrayView GetCantoneseView(int Entry) const;
    // Pointers into the store, terminated as stored; nullptr when invalid.
    const QChar* GetSimplifiedPtr(int Entry) const;
    const QChar* GetTraditionalPtr(int Entry) const;
    const QChar* GetHeadwordPtr(int Entry, bool Simplified) const;
    const QChar* GetHeadwordPtrForCharSet(int Entry, quint8 CharSet) const;
    const char* GetPinyinPtr(int Entry) const;
    const char* GetCantonesePtr(int Entry) const;
    const char* GetRankPtr(int Entry) const;        // little-endian int32
    const char* GetFrequencyPtr(int Entry) const;   // little-endian int32
    int GetEntryRecordSize(int Entry) const;
    // The entry's headword record and its definition records as stored,
    // from the marker on (empty for an invalid entry): two views of equal
    // bytes hold the same entry.
    QByteArrayView GetEntryRecordView(int Entry) const;
    int CountEntryDefinitions(int Entry) const;
    // The entry's definition records in stored order (all languages).
    TExistingDefRecArray ListEntryDefinitions(int Entry) const;

    void SetFrequency(int Entry, qint32 Value);
    void SetRank(int Entry, qint32 Value);
    void IncrementFrequency(int Entry);
    void SetSegFrequency(int Entry, quint8 Value);
    void SetSegType(int Entry, quint8 Value);

    // Definitions by number (a stale index is rebuilt first).
    int GetDefinitionCount(int Language);
    bool IsValidDefinition(int Def);
    quint8 GetDefinitionLanguage(int Def);
    qint32 GetDefinitionRank(int Def);
    quint8 GetDefinitionPartOfSpeech(int Def);
    quint8 GetDefinitionCategory(int Def);
    quint8 GetDefinitionFlags(int Def);
    bool HasUserFlag1(int Def);
    bool HasUserFlag2(int Def);
    const char* GetDefinitionPos(int Def);
    int GetDefinitionRecordSize(int Def);

    void SetDefinitionRank(int Def, qint32 Value);
    void SetDefinitionFlags(int Def, quint8 Value);
    void SetDefinitionPartOfSpeech(int Def, quint8 Value);
    void SetDefinitionCategory(int Def, quint8 Value);
    void SetUserFlag1(int Def, bool On);
    void SetUserFlag2(int Def, bool On);

    // Definitions by store offset (the byte after the record's marker).
    qint32 DefRankAt(int Offset) const;
    qint32 DefFrequencyAt(int Offset) const;
    quint8 DefLevelAt(int Offset) const;
    quint8 DefFlagsAt(int Offset) const;
    quint8 DefPartOfSpeechAt(int Offset) const;
    quint8 DefCategoryAt(int Offset) const;
    QString DefTextAt(int Offset) const;
    QString DefNotesAt(int Offset) const;
    QString DefPartOfSpeechLabelAt(int Offset) const;
    QString DefCategoryLabelAt(int Offset) const;
    void DefFlagLettersAt(int Offset, bool ForExport, QString& Text) const;

    // Labels (List is PartsOfSpeech or Categories).
    QString GetLabelText(int Id, const QStringList& List) const;
    int LabelIdByText(const QString& Text, QStringList& List, bool AddMissing);
    int AddLabel(QStringList& List, const QString& Name, int Id, const QString& Abbreviation);

    // Storing and maintaining entries.
    int StoreWord(int Entry, const TChinWordData& Word, int Language, bool FromImport, int Mode,
                  const TDefsDataArray& Defs);
    int FindEntry(const QString& Simplified, const QString& Traditional, const QString& Pinyin,
                  const QString& Cantonese);
    int FindStoredEntry(const QString& Simplified, const QString& Traditional, const QString& Pinyin,
                        const QString& Cantonese);
    int FindLastStoredWord();
    void DeleteEntry(int Entry);
    void DeleteLanguageDefinitions(int Language);
    void CompactStore(bool Shrink);
    void RemoveDuplicateDefinitions();
    void ReplacePartOfSpeech(int OldId, int NewId, int Language);
    void ReplaceCategory(int OldId, int NewId, int Language);
    void ClearUserFlag(int Which, int Language);
    void CountLabelUse(TLabelUseCounts& Counts);
    int CountEntriesWithDefinitions(int Language);
    int CountVerbalSuffixMarks() const;
    quint8 GetSegExportCode(int Entry) const;
    bool DefinitionMatchesFilter(int Offset, const TDefFilter& Filter) const;
    // The entry editor's grid: a heading per language 1..4, the
    // definitions of Entry and then of SecondEntry (a pasted entry) under
    // them in store order; without a valid Entry, the "/"-separated parts
    // of Text as new rows of the first language. Only the first group is
    // left open (dictionary/store/DefinitionGridFill.cpp).
    void FillDefinitionGrid(int Entry, int SecondEntry, const QString& Text, TDefinitionGrid& Grid);

    // Sort orders, built on demand; a rebuild of the record index marks
    // them all not built, a store operation does not (except the headword
    // order whose headword a replaced entry changed). An order built under
    // other settings (spoken tones, Cantonese spelling, collation) is
    // rebuilt when it is next used.
    TChinSortIndexArray SortIndexes;
    TDefSortIndexArray DefSortIndexes;
    void BuildSortIndex(int Order);
    void EnsureSortIndex(int Order);
    void InvalidateSortIndex(int Order);
    void TrimSortIndex(int Order);
    // 0 for a position out of range or an entry deleted since the build.
    int EntryAtSortPosition(int Position, int Order);
    void BuildDefSortIndex(int Order, int Language);
    void EnsureDefSortIndex(int Order, int Language);
    int DefinitionAtSortPosition(int Position, int Language, int Order);
    int GetDefinitionEntry(int Def);
    // Binary search in order 1 or 2: the first equal headword (the lowest
    // rank), else the position where Text would stand.
    bool FindHeadword(const QString& Text, int Order, int& Position);
    int FindHeadwordPositions(const QString& Text, int Order, TChinWordIDArray& Positions);
    bool FindHeadwordWithReading(const QString& Headword, const QString& Reading, bool Simplified,
                                 bool ReadingIsPinyin, int& Position);
    // -2 when no entry matches.
    int FindEntryByForms(const QString& Headword, const QString& OtherForm, const QString& Reading,
                         bool Simplified, bool ReadingIsPinyin, const QString& PartOfSpeech, bool RequireCapital);
    bool HasPartOfSpeech(int Entry, const QString& Name);
    bool IsCapitalizedWord(const QString& Text, quint8 CharSet);
    bool HasVerbalSuffixMark(const QString& Text, quint8 CharSet);
    bool CanHaveVerbalSuffix(const QString& Text, quint8 CharSet);
    int LowestRankOfHeadword(const QString& Text, bool Traditional);
    // lkEnglish, lkGerman or lkOther, from the name of the language.
    quint8 LanguageKind(int Language) const;
    QString SortKeyOfDefinition(int Def);
    // The same for a definition whose language is of Kind, for walks over
    // many definitions of one language (an invalid one gives "").
    QString SortKeyOfDefinition(int Def, quint8 Kind);
    // The key as the sort-key order sorted it (lower-cased in A-Z, a
    // capitalised definition's key followed by a space): what a search of
    // that order compares (dictionary/orders/OrderComparisons.h).
    QString OrderKeyOfDefinition(int Def);

    // Readings in a romanization scheme: empty for an invalid entry or a
    // scheme of neither language.
    void GetMandarinReading(int Entry, TRomanizationScheme Scheme, QString& Text);
    void GetCantoneseReading(int Entry, TRomanizationScheme Scheme, QString& Text);
    void GetReading(int Entry, TRomanizationScheme Scheme, QString& Text);
    void GetPinyinTones(int Entry, TPinyinTones& Tones);
    bool HasPartSeparators(int Entry);
    int CountPinyinParts(int Entry);
    int CountPartSyllables(int Entry, int Part);
    bool IsSegFavoured(int Entry);
    bool IsSegDisfavoured(int Entry);

    // Segmentation candidates, definition texts and readings for annotation
    // (dictionary/segmentation/, dictionary/annotation/).
    // The candidates where Text starts (Remaining characters left in the
    // run); true when a dictionary headword starts there. TextBefore and
    // TextAfter are the texts around the run, SourceMap the source
    // division marks from this position on (nullptr for none). Cache, when
    // given, keeps answers between the calls of one segmentation.
    bool CollectSegCandidates(const QString& TextBefore, const QChar* Text, int& MaxLength,
                              TSegCandidates& Candidates, int Order, TWordDivisionMode Mode, const QChar* SourceMap,
                              int Remaining, const QString& TextAfter, TSegLookupCache* Cache = nullptr);
    // The definitions of Language (PartOfSpeech -1 for any), at most
    // MaxCount, joined by "/" (with " {Notes: ...}" when WithNotes), or as
    // HTML links; empty for an invalid entry.
    void ComposeDefinitions(int Entry, int Language, QString& Text, int PartOfSpeech, bool WithNotes, int MaxCount,
                            bool Html);
    void GetDefinitions(int Entry, int Language, QString& Text);
    void GetDefinitionsHtml(int Entry, int Language, QString& Text);
    // The first definition of Language that says something of its own
    // (HasDefinitionLetter once shortened), else the first one; empty when
    // the entry has none in Language.
    void GetFirstDefinition(int Entry, int Language, QString& Text);
    // The first definition of Language that shortening (ShortenDefinition)
    // leaves something of its own in, shortened; else the first that is
    // all label, whole; else the first that shortening leaves something
    // of, shortened (it only names another word); else the first one
    // whole; empty when the entry has none in Language.
    void GetFirstShortDefinition(int Entry, int Language, QString& Text);
    // The first definition labelled "suff"; empty when that label is unknown.
    void GetSuffixDefinition(int Entry, int Language, QString& Text);
    // Guesses the scheme and definition language of annotated words; the
    // winning scheme's count, 0 when undecided (Format unchanged).
    int DetectRomanization(std::span<const TWordInfo> Words, TBWDocFormat& Format, bool Simplified, int Count);
    // The first position (order 1 or 2) with Headword whose reading rendered
    // in Scheme is Reading (syllable marks #31 ignored); Position -1 when none.
    bool FindHeadwordWithRenderedReading(const QString& Headword, const QString& Reading, int& Position,
                                         bool Simplified, TRomanizationScheme Scheme);

    // Mode 0 numbers ranks 1..N; modes 1 and 2 spread them up to
    // 100,000,000 (definition ranks per language).
    void BuildRankIndex(int Mode, bool Renumber);
    void BuildDefRankIndex(int Language, int Mode, bool Renumber);
    void RenumberEntryRanks(int Mode);
    void RenumberDefinitionRanks(int Mode);
    int GetMaxRank();
    void MoveEntryRank(int FromRank, int ToRank);
    // Among the definitions of the main definition language.
    void MoveDefinitionRank(int FromRank, int ToRank);

private:
    QByteArray Store;   // its length is the capacity
    int StoreUsed = 0;
    TChinMainIndex Entries;
    TDefsMainIndex Definitions;
    // Entries deleted since the record index was last rebuilt (the
    // look-ups take a shorter way when there are none).
    int DeletedEntries = 0;
    // The generations on disk, and which of them failed their checks.
    TDictionaryFiles Files;
    QString FileError;

    quint64 Generation = 0;
    // Gives the contents a new generation; every writer of the store or
    // the index calls it.
    void NoteContentChange();
    void PrepareLoadedStore(TDictionaryFileContent& Content);
    void TakeLoadedStore(TDictionary& Prepared);

    // Index.
    bool ScanRecordMarkers(int ExpectedEntries, int ExpectedDefinitions);
    void MeasureEntryRecord(int Entry);
    void MeasureDefinitionRecord(int Def, bool ConvertLegacyNotes);
    int EntryOffset(int Entry) const;   // -1 when invalid
    // Unchecked entry number (1..count); in store/EntryAccess.h.
    inline int LiveOffsetAt(int Entry) const;
    inline qint32 RankAt(int Entry) const;
    inline qint32 FrequencyAt(int Entry) const;
    inline QStringView HeadwordAt(int Entry, bool Simplified) const;
    int DefOffset(int Def);             // -1 when invalid
    bool IsDefRecordAt(int Offset) const;
    const TChinIndexRec* MeasuredItem(int Entry) const;
    int ByteTextAt(int Entry, bool Cantonese, int& Length) const;

    // Walking records: the end of the record whose marker is at MarkerPos
    // (the next marker, the first deleted word or the end of the used store);
    // a headword record's span takes in its definitions when WithDefinitions.
    // Definitions met on the way are listed in Defs when given.
    int RecordEnd(int MarkerPos, bool WithDefinitions, TExistingDefRecArray* Defs = nullptr) const;
    void FillDeleted(int Pos, int End);
    int DefTextLength(int Offset) const;   // -1 when unusable
    int DefNotesLength(int Offset) const;
    void SetDefinitionByte(int Def, int Field, quint8 Value);

    // Lookup.
    QList<int> EntriesWithHeadword(QStringView Text, bool Simplified);

    // Storing.
    void EnsureFree(int Bytes);
    char* BeginRecord(int Pos, int Size, quint32 Marker);
    int WriteEntryRecord(int Pos, const TChinWordData& Word, quint8 Flags);
    int WriteDefinitionRecord(int Pos, const TDefsData& Def);
    int CopyDefinitionRecord(int Pos, int Offset, const TDefsData* Update);
    int MergeDefinitions(int Pos, int Entry, int Language, int Mode, const TDefsDataArray& Defs);
    bool DefTextEquals(int Offset, const QByteArray& Text) const;

    // Sort orders and lookups.
    bool SortIndexCurrent(int Order) const;
    bool DefSortIndexCurrent(int Order, int Language) const;
    qsizetype MoveDeletedLast(TChinWordIDArray& Ids) const;
    qsizetype SortByRank(std::vector<quint32>& Ranks);
    void SortByFrequency();
    void SortByHeadword(bool Simplified);
    void SortByPinyin();
    void SortByCantonese();
    const TChinWordIDArray& RankOrder();
    void BuildRankOrder(int Mode, bool Renumber);
    int SearchableLength(int Order) const;
    bool FindLiveHeadword(const QString& Text, int Order, int Last, int& Position) const;
    int LiveEntryAt(int Order, int Position) const;
    int CompareHeadwordAt(int Order, int Entry, const QString& Text) const;
    bool HeadwordAtEquals(int Order, int Position, const QString& Text) const;
    bool HeadwordBelow(int Order, int Position, int Last, const QString& Text) const;
    void ForEachHeadwordPosition(const QString& Text, int Order, int First,
                                 const std::function<bool(int, int)>& Visit);
    bool ForEachEntryOfHeadword(const QString& Headword, int Order, const std::function<bool(int, int)>& Visit);
    int FirstEntryOfHeadword(const QString& Text, quint8 CharSet);
    QByteArrayView StoredReading(int Entry, bool Pinyin) const;
    void EnsureCurrentDefinitionIndex();
    TDefIDArray StoredDefinitionsOf(int Language);
    void SortDefinitionsByKey(int Language);
    QByteArrayView DefTextView(int Def) const;
    int MainDefinitionLanguage() const;

    // Compact copies of the simplified and traditional orders for the
    // candidate search (dictionary/segmentation/HeadwordTable.h).
    std::array<std::shared_ptr<THeadwordTable>, 3> SegHeadwordTables;
    friend class TSegCandidateCollector;
};

// The letters of the set definition flags: "U", "I", "M", "C", then the two
// user flags as "1" and "2" for export, else as the letters of the settings.
QString FormatDefFlagLetters(quint8 Flags, bool ForExport);

// The one dictionary of the process, created on first use.
TDictionary* GetDictionary();
// Frees it at shutdown (GetDictionary creates a new one afterwards).
void FreeDictionary();
