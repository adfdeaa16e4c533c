// Storing whole entries: a new headword record with its merged definitions
// is appended at the end of the store, and a replaced entry's old record is
// overwritten with deleted words. Nothing here rebuilds the record index,
// so a long run of stores (an import) stays linear.
#include "dictionary/DictionaryClass.h"
#include "dictionary/store/RecordLayout.h"

#include <cstring>

using namespace RecordLayout;

namespace {

constexpr qint32 RankBehindAll = 200000000;
constexpr qint32 MaxUpdateRank = 100000000;
constexpr int MaxLevel = 10;

void PutWide(char* at, const QString& text)
{
    std::memcpy(at, text.utf16(), size_t(text.size()) * 2);
}

// The UTF-8 form a definition text has in the store.
QByteArray StoredDefText(const QString& text)
{
    return CutUtf8(text.toUtf8(), MaxDefTextBytes);
}

// The flags a definition record is written with: a brace in its text is
// marked as the text's own.
quint8 FlagsForText(quint8 flags, const QByteArray& text)
{
    return quint8((flags & ~dfBracesInText) | (text.contains('{') ? dfBracesInText : 0));
}

} // namespace

// Room for Size zeroed bytes at Pos, the marker written; the record's first
// byte after the marker.
char* TDictionary::BeginRecord(int Pos, int Size, quint32 Marker)
{
    EnsureFree(Pos - StoreUsed + Size);
    char* marker = Store.data() + Pos;
    std::memset(marker, 0, size_t(Size));
    qToLittleEndian<quint32>(Marker, marker);
    return marker + 4;
}

int TDictionary::WriteEntryRecord(int Pos, const TChinWordData& Word, quint8 Flags)
{
    // Texts longer than their fields allow are cut here, so the record can
    // always be measured back into the same fields.
    const QString simplified = CutUtf16(Word.Simplified, MaxHeadwordUnits);
    const QString traditional = CutUtf16(Word.Traditional, MaxHeadwordUnits);
    const QByteArray pinyin = CutUtf8(Word.Pinyin.toUtf8(), MaxReadingBytes);
    const QByteArray cantonese = CutUtf8(Word.Cantonese.toUtf8(), MaxReadingBytes);
    const int trad = HwSimplified + 2 * int(simplified.size()) + 2;
    const int pin = trad + 2 * int(traditional.size()) + 2;
    const int cant = pin + int(pinyin.size()) + 1;
    const int size = PadTo4(4 + cant + int(cantonese.size()) + 1);
    char* rec = BeginRecord(Pos, size, HeadwordMarker);
    const qint32 rank = Word.Rank > 0 ? Word.Rank : RankMode ? RankBehindAll : Entries.Count + 1;
    qToLittleEndian<qint32>(rank, rec + HwRank);
    qToLittleEndian<qint32>(qMax(0, Word.Frequency), rec + HwFrequency);
    const quint8 level = (Word.Level & 0x0F) > MaxLevel ? 0 : (Word.Level & 0x0F);
    rec[HwCodes] = char(level | (Word.SegFrequency & 0x30) | (Word.SegType & 0xC0));
    if (simplified.isEmpty())
        Flags |= wfSimpNeedsCheck;
    if (traditional.isEmpty())
        Flags |= wfTradNeedsCheck;
    if (pinyin.isEmpty())
        Flags |= wfMandNeedsCheck;
    if (cantonese.isEmpty())
        Flags |= wfCantNeedsCheck;
    rec[HwFlags] = char(Flags);
    PutWide(rec + HwSimplified, simplified);
    PutWide(rec + trad, traditional);
    std::memcpy(rec + pin, pinyin.constData(), size_t(pinyin.size()));
    std::memcpy(rec + cant, cantonese.constData(), size_t(cantonese.size()));
    return Pos + size;
}

int TDictionary::WriteDefinitionRecord(int Pos, const TDefsData& Def)
{
    const QByteArray text = StoredDefText(Def.Text);
    const QByteArray notes = CutUtf8(Def.Notes.toUtf8(), MaxNotesBytes);
    const int notesPos = DefText + int(text.size()) + 1;
    const int size = PadTo4(4 + notesPos + int(notes.size()) + 1);
    char* rec = BeginRecord(Pos, size, DefinitionMarker);
    qToLittleEndian<qint32>(Def.Rank > 0 ? Def.Rank : Definitions.Count + 1, rec + DefRank);
    qToLittleEndian<qint32>(Def.Frequency, rec + DefFrequency);
    rec[DefLanguage] = char(Def.Language);
    rec[DefLevel] = char(Def.Level);
    rec[DefFlags] = char(FlagsForText(Def.DefFlags, text));
    rec[DefPartOfSpeech] = char(Def.PartOfSpeech);
    rec[DefCategory] = char(Def.Category);
    std::memcpy(rec + DefText, text.constData(), size_t(text.size()));
    std::memcpy(rec + notesPos, notes.constData(), size_t(notes.size()));
    ++Definitions.Count;
    return Pos + size;
}

// Copies the definition record at Offset to Pos unchanged, or with the
// values that Update sets.
int TDictionary::CopyDefinitionRecord(int Pos, int Offset, const TDefsData* Update)
{
    const int from = Offset - 4;
    const int span = RecordEnd(from, false) - from;
    const int size = PadTo4(span);
    EnsureFree(Pos - StoreUsed + size);
    char* to = Store.data() + Pos;
    std::memset(to, 0, size_t(size));
    std::memcpy(to, Store.constData() + from, size_t(span));
    if (Update) {
        char* rec = to + 4;
        if (Update->PartOfSpeech != 0)
            rec[DefPartOfSpeech] = char(Update->PartOfSpeech);
        if (Update->Category != 0)
            rec[DefCategory] = char(Update->Category);
        if (Update->Level != 0)
            rec[DefLevel] = char(Update->Level);
        if (Update->DefFlags != 0)
            rec[DefFlags] = char((Update->DefFlags & ~dfBracesInText) | (rec[DefFlags] & dfBracesInText));
        if (Update->Rank >= 1 && Update->Rank <= MaxUpdateRank)
            qToLittleEndian<qint32>(Update->Rank, rec + DefRank);
        if (Update->Frequency > 0)
            qToLittleEndian<qint32>(Update->Frequency, rec + DefFrequency);
    }
    return Pos + size;
}

bool TDictionary::DefTextEquals(int Offset, const QByteArray& Text) const
{
    const int pos = Offset + DefText;
    int n = ByteTextLength(Store, StoreUsed, pos, MaxComparedTextBytes);
    if (n < 0)
        n = qBound(0, StoreUsed - pos, MaxComparedTextBytes);
    return QByteArrayView(Store.constData() + pos, n) == QByteArrayView(Text).first(qMin<qsizetype>(Text.size(), MaxComparedTextBytes));
}

int TDictionary::MergeDefinitions(int Pos, int Entry, int Language, int Mode, const TDefsDataArray& Defs)
{
    const TExistingDefRecArray existing = ListEntryDefinitions(Entry);
    for (int lang = 1; lang <= 4; ++lang) {
        QList<int> olds;
        for (const TExistingDefRec& rec : existing) {
            if (rec.Language == lang)
                olds.append(rec.Offset);
        }
        QList<const TDefsData*> news;
        QList<QByteArray> newTexts;
        for (const TDefsData& def : Defs) {
            if (def.Language == lang) {
                news.append(&def);
                newTexts.append(StoredDefText(def.Text));
            }
        }
        auto equalsAnyNew = [&](int offset) {
            for (const QByteArray& text : newTexts) {
                if (DefTextEquals(offset, text))
                    return true;
            }
            return false;
        };
        auto equalsAnyOld = [&](const QByteArray& text) {
            for (int offset : olds) {
                if (DefTextEquals(offset, text))
                    return true;
            }
            return false;
        };

        switch (Mode) {
        case 0:   // keep what exists; add only to a language without definitions
            for (int offset : olds)
                Pos = CopyDefinitionRecord(Pos, offset, nullptr);
            if (olds.isEmpty()) {
                for (const TDefsData* def : news)
                    Pos = WriteDefinitionRecord(Pos, *def);
            }
            break;
        case 1:   // existing first, then the new texts not already there
            for (int offset : olds)
                Pos = CopyDefinitionRecord(Pos, offset, nullptr);
            for (qsizetype k = 0; k < news.size(); ++k) {
                if (!equalsAnyOld(newTexts[k]))
                    Pos = WriteDefinitionRecord(Pos, *news[k]);
            }
            break;
        case 2: { // new order first; a repeated text updates the existing record
            QList<bool> matched(olds.size(), false);
            for (qsizetype k = 0; k < news.size(); ++k) {
                qsizetype hit = -1;
                for (qsizetype j = 0; j < olds.size() && hit < 0; ++j) {
                    if (!matched[j] && DefTextEquals(olds[j], newTexts[k]))
                        hit = j;
                }
                if (hit >= 0) {
                    matched[hit] = true;
                    Pos = CopyDefinitionRecord(Pos, olds[hit], news[k]);
                } else {
                    Pos = WriteDefinitionRecord(Pos, *news[k]);
                }
            }
            for (qsizetype j = 0; j < olds.size(); ++j) {
                if (!matched[j])
                    Pos = CopyDefinitionRecord(Pos, olds[j], nullptr);
            }
            break;
        }
        case 3:   // overwrite the given language (every language for 0)
            if (Language != 0 && lang != Language) {
                for (int offset : olds)
                    Pos = CopyDefinitionRecord(Pos, offset, nullptr);
            }
            for (const TDefsData* def : news)
                Pos = WriteDefinitionRecord(Pos, *def);
            break;
        case 4:   // drop the existing definitions the new ones name
            for (int offset : olds) {
                if (!equalsAnyNew(offset))
                    Pos = CopyDefinitionRecord(Pos, offset, nullptr);
            }
            break;
        default:  // an unknown mode keeps the entry's definitions as they are
            for (int offset : olds)
                Pos = CopyDefinitionRecord(Pos, offset, nullptr);
            break;
        }
    }
    return Pos;
}

int TDictionary::StoreWord(int Entry, const TChinWordData& Word, int Language, bool FromImport, int Mode,
                           const TDefsDataArray& Defs)
{
    ++ChangeCount;
    NoteContentChange();
    EnsureFree(0);
    const quint8 flags = quint8(Word.WordFlags | (FromImport ? wfImported : wfUserAmended));
    // A number that is neither -1 nor valid (made stale by a rebuild, say)
    // adds a new entry rather than writing outside the index.
    const bool replace = IsValidEntry(Entry);
    const int oldStart = replace ? Entries.Items[Entry].Offset - 4 : -1;
    const int oldEnd = replace ? RecordEnd(oldStart, true) : -1;
    const QString oldSimplified = replace ? GetSimplified(Entry) : QString();
    const QString oldTraditional = replace ? GetTraditional(Entry) : QString();

    const int start = PadTo4(StoreUsed);
    EnsureFree(start - StoreUsed);
    std::memset(Store.data() + StoreUsed, 0, size_t(start - StoreUsed));
    int pos = WriteEntryRecord(start, Word, flags);
    LastStoredWord = Word;
    LastStoredWord.WordFlags = flags;
    pos = MergeDefinitions(pos, replace ? Entry : -1, Language, Mode, Defs);

    int number = Entry;
    if (!replace) {
        number = ++Entries.Count;
        Entries.Items.resize(Entries.Count + 1);
    } else {
        FillDeleted(oldStart, oldEnd);
    }
    Entries.Items[number] = TChinIndexRec{start + 4, 0, 0, 0, 0};
    StoreUsed = pos;
    MeasureEntryRecord(number);
    // A replaced entry keeps its number but not its place in the headword
    // orders once a headword changes: the binary searches would go astray.
    if (replace && GetSimplifiedView(number) != oldSimplified)
        InvalidateSortIndex(soSimplified);
    if (replace && GetTraditionalView(number) != oldTraditional)
        InvalidateSortIndex(soTraditional);
    // The texts as stored (cut to their fields) find the entry again.
    LastStoredWord.Simplified = GetSimplified(number);
    LastStoredWord.Traditional = GetTraditional(number);
    LastStoredWord.Pinyin = GetPinyin(number);
    LastStoredWord.Cantonese = GetCantonese(number);
    Saved = false;
    Definitions.Valid = false;
    ++ChangeCount;
    return number;
}
