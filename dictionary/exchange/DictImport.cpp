// Reading an import file and the import run.
#include "dictionary/exchange/DictImport.h"

#include <QFile>
#include <QSet>

#include "dictionary/DictionaryClass.h"
#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/ImportFormat.h"
#include "dictionary/exchange/ImportNormalize.h"
#include "dictionary/exchange/ImportRowParsers.h"
#include "dictionary/orders/DefinitionSortKey.h"
#include "dictionary/progress/ProgressScope.h"
#include "dictionary/store/WordCompletion.h"
#include "dictionary/store/WordValidation.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/ListHelpers.h"
#include "foundation/text/TextConvert.h"
#include "foundation/text/TextDecoding.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"

namespace {

constexpr qint32 ImportDefinitionRankStart = 200000000;
constexpr double ImportCapacityFactor = 1.4;
constexpr int ImportCapacityStep = 5000000;

// The setting YiBuTones is 0 for the run: readings are read and stored
// without the tone changes of 一 and 不, whatever the user shows.
class TYiBuTonesOff {
public:
    TYiBuTonesOff() : m_saved(GetOptions()->YiBuTones) { GetOptions()->SetYiBuTones(0); }
    ~TYiBuTonesOff() { GetOptions()->SetYiBuTones(m_saved); }
    TYiBuTonesOff(const TYiBuTonesOff&) = delete;
    TYiBuTonesOff& operator=(const TYiBuTonesOff&) = delete;

private:
    quint8 m_saved;
};

// What the run needs to know of the file.
struct TRunFormat {
    TImportRowParser Parser = nullptr;
    TDictTextColumns Columns;
    QString Header;
    QChar Separator;
    bool HasSegFrequency = false;
    bool HasSegSuffix = false;
};

void RemovePlus(QString& text)
{
    if (text.startsWith(u'+'))
        text.remove(0, 1);
}

void RemovePlusMarks(TChinWordData& word)
{
    RemovePlus(word.Simplified);
    RemovePlus(word.Traditional);
    RemovePlus(word.Pinyin);
    RemovePlus(word.Cantonese);
}

// The needs-check marks read from the file survive completion, which sets
// the flags from what it took over or derived.
constexpr quint8 NeedsCheckFlags = wfSimpNeedsCheck | wfTradNeedsCheck | wfMandNeedsCheck | wfCantNeedsCheck;

// A reading the completion derived is tidied as the file's own readings
// were: the entry's export then reads back to the same entry.
bool Complete(TChinWordData& word, int entry, bool copySegmentation, bool keepSuffixMark)
{
    const quint8 marked = word.WordFlags & NeedsCheckFlags;
    if (!CompleteWordData(word, entry, copySegmentation, keepSuffixMark))
        return false;
    TidyImportReadings(word);
    word.WordFlags |= marked;
    return true;
}

// Definitions of verbs can take a verbal suffix (了, 过 ...) in
// segmentation.
bool LooksVerbal(const TDefsDataArray& defs, int verbId, bool english)
{
    for (const TDefsData& def : defs) {
        if ((verbId > 0 && def.PartOfSpeech == verbId) || (english && def.Text.startsWith(QLatin1String("to "))))
            return true;
    }
    return false;
}

class TImportRun {
public:
    TImportRun(TDictImport& import, const TRunFormat& format, int language, quint8 mode, bool importNew,
               bool ignoreDefinitions, int userFlag, quint8 category)
        : m_import(import), m_format(format), m_dict(*GetDictionary()), m_language(language), m_mode(mode),
          m_importNew(importNew), m_ignoreDefinitions(ignoreDefinitions), m_userFlag(userFlag),
          m_category(category)
    {
    }

    void Prepare();
    void ImportRow(int row);
    int Stored() const { return m_stored; }
    int Changed() const { return m_changed; }

private:
    int FindEntry(const TChinWordData& word, const QString& pinyin, const QString& cantonese);
    int FindMatch(TChinWordData& word, const TDefsDataArray& defs);
    void MarkDefinitions(TDefsDataArray& defs);
    void Store(int row, int entry, TChinWordData& word, TDefsDataArray& defs);

    TDictImport& m_import;
    const TRunFormat& m_format;
    TDictionary& m_dict;
    int m_language;
    quint8 m_mode;
    bool m_importNew;
    bool m_ignoreDefinitions;
    int m_userFlag;
    quint8 m_category;
    quint8 m_languageKind = 0;
    int m_verbId = 0;
    qint32 m_nextDefinitionRank = ImportDefinitionRankStart;
    int m_stored = 0;
    int m_changed = 0;
    QSet<QString> m_added;   // the texts the run's new entries were looked for by
};

QString LookupKey(const TChinWordData& word, const QString& pinyin, const QString& cantonese)
{
    return word.Simplified + u'\t' + word.Traditional + u'\t' + pinyin + u'\t' + cantonese;
}

void TImportRun::Prepare()
{
    m_languageKind = m_dict.LanguageKind(m_language);
    const int used = int(m_dict.StoreBytes().size());
    const int needed = qMax(int(used * ImportCapacityFactor + 0.5), used + ImportCapacityStep);
    if (m_dict.GetStoreCapacity() < needed)
        m_dict.SetStoreCapacity(needed);
    // New entries rank behind the existing ones until the final renumbering.
    const bool saved = m_dict.Saved;
    m_dict.RenumberEntryRanks(1);
    m_dict.RenumberDefinitionRanks(1);
    m_dict.Saved = saved;
    for (int order : {int(soSimplified), int(soTraditional)}) {
        m_dict.EnsureSortIndex(order);
        m_dict.TrimSortIndex(order);
    }
    m_verbId = m_dict.LabelIdByText(QStringLiteral("v"), m_dict.PartsOfSpeech, false);
}

void TImportRun::MarkDefinitions(TDefsDataArray& defs)
{
    ApplyImportUserFlag(defs, m_userFlag);
    if (m_category != 0)
        ApplyImportCategory(defs, m_category);
    for (TDefsData& def : defs) {
        def.DefFlags |= dfImported;
        if (def.Rank < 1)
            def.Rank = m_nextDefinitionRank++;
    }
}

// The dictionary's FindEntry sees the entries stored since its headword
// orders were built only while they end the store. A row that the
// normalisation has made alike to a row stored earlier in the run was
// sorted apart from it (兇 and 凶 stand apart before 兇 becomes 凶): the
// orders are built again to find the entry stored a moment before.
int TImportRun::FindEntry(const TChinWordData& word, const QString& pinyin, const QString& cantonese)
{
    const int entry = m_dict.FindEntry(word.Simplified, word.Traditional, pinyin, cantonese);
    if (entry >= 1 || !m_added.contains(LookupKey(word, pinyin, cantonese)))
        return entry;
    m_dict.InvalidateSortIndex(soSimplified);
    m_dict.InvalidateSortIndex(soTraditional);
    return m_dict.FindEntry(word.Simplified, word.Traditional, pinyin, cantonese);
}

// The entry the word matches, else -1; a proper name written in lower
// case is found under its capitalised readings, which the word then takes.
int TImportRun::FindMatch(TChinWordData& word, const TDefsDataArray& defs)
{
    const auto found = [this](int entry) { return entry >= 1 && entry <= m_dict.GetEntryCount(); };
    int entry = FindEntry(word, word.Pinyin, word.Cantonese);
    if (found(entry))
        return entry;
    if (StartsWithCapital(word.Pinyin) || !DefinitionsLookCapitalised(defs))
        return -1;
    const QString pinyin = CapitalizeWords(word.Pinyin, false);
    const QString cantonese = CapitalizeWords(word.Cantonese, false);
    entry = FindEntry(word, pinyin, cantonese);
    if (!found(entry))
        return -1;
    word.Pinyin = pinyin;
    word.Cantonese = cantonese;
    return entry;
}

void TImportRun::Store(int row, int entry, TChinWordData& word, TDefsDataArray& defs)
{
    RemovePlusMarks(word);
    const QByteArray before = m_dict.GetEntryRecordView(entry).toByteArray();
    const int stored = m_dict.StoreWord(entry, word, m_language, true, m_mode, defs);
    m_import.Rows.SetObjects(row, entry > 0 ? ImportRowMerged : ImportRowAdded);
    ++m_stored;
    if (entry <= 0 || m_dict.GetEntryRecordView(stored) != before)
        ++m_changed;
}

void TImportRun::ImportRow(int row)
{
    m_import.EnsureImportCapacity(m_language);
    m_import.Rows.SetObjects(row, ImportRowInvalid);
    TChinWordData word;
    TDefsDataArray defs;
    if (!m_format.Parser(m_import.Rows.Strings(row), word, defs, m_format.Columns, m_language)
        || GivesNoDefinition(defs))
        return;
    NormalizeImportWord(word);
    CleanImportDefinitions(defs, m_languageKind);
    LimitImportDefinitions(defs);
    if (!ValidateWordData(word))
        return;
    MarkDefinitions(defs);
    const int entry = FindMatch(word, defs);
    m_import.Rows.SetObjects(row, ImportRowIgnored);
    if (!m_format.HasSegSuffix && !StartsWithCapital(word.Pinyin) && word.SegType == 0
        && LooksVerbal(defs, m_verbId, m_languageKind == lkEnglish)) {
        word.SegType = segCanSuffix;
    }
    if (entry > 0) {
        if (!m_ignoreDefinitions && Complete(word, entry, !m_format.HasSegFrequency, !m_format.HasSegSuffix))
            Store(row, entry, word, defs);
        return;
    }
    const QString key = LookupKey(word, word.Pinyin, word.Cantonese);
    if (m_importNew && Complete(word, 0, true, true)) {
        if (m_ignoreDefinitions)
            defs.clear();
        Store(row, -1, word, defs);
        m_added.insert(key);
    }
}

} // namespace

void TDictImport::SortRows(bool Traditional, QChar Separator)
{
    TDictionary* dict = GetDictionary();
    for (int i = 0; i < Rows.Count(); ++i) {
        QString row = Rows.Strings(i);
        if (UnifyImportRowChars(row))
            Rows.SetStrings(i, row);
        Rows.SetObjects(i, dict->LowestRankOfHeadword(row, Traditional));
    }
    const QList<int> order = Rows.CustomSort([Separator](const TStringList& list, int i, int j) {
        return CompareImportRows(list, i, j, Separator);
    });
    QList<int> lines;
    lines.reserve(order.size());
    for (int i : order)
        lines.append(RowLines.value(i));
    RowLines = std::move(lines);
}

int TDictImport::ImportRows(int Language, quint8 Mode, bool ImportNew, bool IgnoreDefinitions, int UserFlag,
                            quint8 Category, bool Preprocess)
{
    ChangedCount = 0;
    if (Rows.IsEmpty())
        return 0;
    TRunFormat format;
    Columns = TDictTextColumns();
    bool traditionalFirst = true;
    if (Format == ifCedict) {
        format.Parser = ParseCedictRow;
        format.Separator = u' ';
    } else {
        if (!ParseImportHeader(Rows.Strings(0), format.Columns))
            return 0;
        format.Header = Rows.Strings(0);
        Rows.Delete(0);
        if (!RowLines.isEmpty())
            RowLines.removeFirst();
        format.Parser = ParseTabbedRow;
        format.Separator = u'\t';
        Columns = format.Columns;
        format.HasSegFrequency = format.Columns.Has(dtfSegFrequency);
        format.HasSegSuffix = format.Columns.Has(dtfSegSuffix);
        traditionalFirst = format.Columns.Codes[0] == dtfTraditional;
    }
    const TYiBuTonesOff yiBuTonesOff;
    const bool savedBefore = GetDictionary()->Saved;
    TProgressScope progress(_("Preparing..."));
    const auto caption = [&progress](const QString& text) {
        if (progress.Form())
            progress.Form()->setWindowTitle(text);
    };
    SortRows(traditionalFirst, format.Separator);
    TImportRun run(*this, format, Language, Mode, ImportNew, IgnoreDefinitions, UserFlag, Category);
    run.Prepare();
    caption(Preprocess ? _("Preparing for preprocessing...") : _("Importing..."));
    const int count = Rows.Count();
    for (int i = 0; i < count; ++i) {
        if (!progress.Report(int(qint64(i + 1) * 100 / count)))
            break;
        run.ImportRow(i);
    }
    caption(_("Exporting unprocessed rows..."));
    WriteRejectedRows(format.Header);
    caption(_("Finishing import..."));
    TDictionary* dict = GetDictionary();
    // Rows stored without a change leave the dictionary as saved as it was.
    const bool saved = run.Changed() == 0 ? savedBefore : dict->Saved;
    dict->CompactStore(true);
    dict->RebuildRecordIndex(dict->GetEntryCount(), 0);
    dict->RenumberEntryRanks(0);
    dict->RenumberDefinitionRanks(0);
    dict->Saved = saved;
    ChangedCount = run.Changed();
    return run.Stored();
}
