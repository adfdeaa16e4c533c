// Finding a word's dictionary entry by its texts and its reading, also for
// a word that ends in a verbal suffix (看了: the entry of 看 and the
// suffix entry of 了), and copying the annotation of an identical word.
#include "dictionary/DictionaryClass.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "dictionary/readings/ToneSandhi.h"
#include "document/BWDocuments.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextConvert.h"

namespace {

// The word's texts and reading, cut into stem and suffix.
struct TWordCut {
    QString Stem, SubStem, StemReading;
    QString Suffix, SubSuffix, SuffixReading;
};

// SuffixLength counts characters of Main and also serves as the number of syllables to keep for
// the suffix. With 看了 and 1, the stem is 看 and the suffix 了; the stem's reading is what stands
// before the suffix's reading, less one separator.
TWordCut CutWord(const QString& Main, const QString& Sub, const QString& Reading, int SuffixLength)
{
    TWordCut cut;
    cut.Stem = Main.left(Main.size() - SuffixLength);
    cut.Suffix = Main.right(SuffixLength);
    // Sub may be empty or shorter than the suffix. QString::left returns the whole text for a
    // negative length, so without the floor of 0 the suffix would end up in SubStem.
    cut.SubStem = Sub.left(qMax(qsizetype(0), Sub.size() - SuffixLength));
    cut.SubSuffix = Sub.right(SuffixLength);
    if (!Reading.isEmpty()) {
        cut.SuffixReading = Reading;
        KeepLastSyllables(cut.SuffixReading, SuffixLength);
        cut.StemReading = Reading.left(Reading.size() - cut.SuffixReading.size());
        if (!cut.StemReading.isEmpty() && IsRomSeparator(cut.StemReading.back()))
            cut.StemReading.chop(1);
    }
    return cut;
}

// The stored reading of the entry in the language of the scheme. The
// word's readings are stored forms too, so the two compare as they stand.
QString StoredReading(TDictionary& Dict, int Entry, TRomanizationScheme Scheme)
{
    return IsCantoneseScheme(Scheme) ? Dict.GetCantonese(Entry) : Dict.GetPinyin(Entry);
}

// Whether the word's present entry still fits the headword, the other
// script's form and the reading (empty forms are not compared).
bool EntryStillFits(TDictionary& Dict, int Entry, const QString& Headword, const QString& SubForm,
                    const QString& Reading, bool Simplified, TRomanizationScheme Scheme)
{
    // Validity is tested first, so the dictionary is not asked for the headword of an entry number
    // it does not have.
    if (!Dict.IsValidEntry(Entry) || Dict.GetHeadword(Entry, Simplified) != Headword)
        return false;
    if (!SubForm.isEmpty() && SubForm != Dict.GetHeadword(Entry, !Simplified))
        return false;
    return Reading.isEmpty() || Reading.compare(StoredReading(Dict, Entry, Scheme), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Tries one or more suffix lengths and keeps the first that yields an entry. A missing word or
// empty main text returns false and leaves the word as it was.
bool TBWDocument::LookupWordEntry(int Index, bool TrySuffixes)
{
    TBWWord* word = Words.GetItem(Index);
    if (!word || word->GetMainText().isEmpty())
        return false;
    TDictionary& dict = *GetDictionary();
    const QString main = word->GetMainText();
    const QString sub = word->GetSubText();
    const bool simplified = ChineseMain != 2;
    const bool pinyin = IsMandarinScheme(Romanization1);
    QString reading = word->GetRom1Text();
    // Only the local copy of the reading is replaced for the search; the word keeps its own.
    if (pinyin) {
        QString base;
        ApplyToneSandhi(reading, main, 2, base);
        reading = base;
    }

    // The present length goes first, then the others upward from 0. A three-character word with
    // suffix length 1 is tried with 1, 0, 2, 3; the last cannot match, as a stem must remain.
    QList<int> tries{word->Data.SuffixLength};
    if (TrySuffixes)
        for (int c = 0; c <= main.size(); ++c)
            if (c != word->Data.SuffixLength)
                tries.append(c);

    bool first = true;
    for (const int c : tries) {
        // The entry stays at -2 when this length is ruled out, and the suffix entry at -1 when
        // there is no suffix.
        int entry = -2;
        int suffixEntry = -1;
        if (c == 0) {
            entry = dict.FindEntryByForms(main, sub, reading, simplified, pinyin, QString(), word->Data.IsReference);
        } else if (c < main.size()
                   && GetChinesePatterns()->MatchPatternContext(QString(), main, QString(), c, simplified)) {
            const TWordCut cut = CutWord(main, sub, reading, c);
            // At the word's present length, an entry that still fits is kept, so a fresh search
            // cannot swap it for another entry with the same texts. Stem and suffix are judged
            // separately.
            if (first && EntryStillFits(dict, word->Data.EntryID, cut.Stem, cut.SubStem, cut.StemReading, simplified,
                                        Romanization1))
                entry = word->Data.EntryID;
            else
                entry = dict.FindEntryByForms(cut.Stem, cut.SubStem, cut.StemReading, simplified, pinyin, QString(),
                                              false);
            if (first && EntryStillFits(dict, word->Data.SuffixEntryID, cut.Suffix, cut.SubSuffix,
                                        cut.SuffixReading, simplified, Romanization1))
                suffixEntry = word->Data.SuffixEntryID;
            else
                suffixEntry = dict.FindEntryByForms(cut.Suffix, cut.SubSuffix, cut.SuffixReading, simplified, pinyin,
                                                    QStringLiteral("suff"), false);
        }
        first = false;
        // The stem's entry alone decides success; the suffix entry is stored even when its search
        // found nothing.
        if (entry >= 0) {
            word->SetEntryID(entry);
            word->SetSuffixLength(c);
            word->SetEntryID2(suffixEntry);
            return true;
        }
    }
    // A failed search still changes the word: its entry becomes -2 and its suffix length 0.
    word->SetEntryID(-2);
    word->SetSuffixLength(0);
    return false;
}

// Copies both readings and all definitions from a word with the same Simplified and Traditional
// texts, but not its entry number. Without such a word nothing changes.
bool TBWDocument::CopyFieldsFromMatchingWord(int Index)
{
    TBWWord* word = Words.GetItem(Index);
    if (!word)
        return false;
    auto twin = [word](const TBWWord* other) {
        return other->Data.Simplified == word->Data.Simplified && other->Data.Traditional == word->Data.Traditional;
    };
    const TBWWord* source = nullptr;
    // The nearest earlier twin is taken, locked or not.
    for (int i = Index - 1; i >= 0 && !source; --i)
        if (twin(Words.GetItem(i)))
            source = Words.GetItem(i);
    // Later words are looked at only when no earlier one matched, and they count only if locked.
    for (int i = Index + 1; i < Words.Count() && !source; ++i) {
        const TBWWord* other = Words.GetItem(i);
        if (other->Data.Locked && twin(other))
            source = other;
    }
    if (!source)
        return false;
    word->SetMandarinReading(source->Data.MandarinReading);
    word->SetCantoneseReading(source->Data.CantoneseReading);
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        word->SetDefinition(slot, source->GetDefinition(slot));
    return true;
}
