/*
 * Fills the gaps of a word in a fixed order: first from the entry it replaces, then character by
 * character from the simplified headword and the Pinyin. Each step writes only what is still empty
 * or unset, so the word's own values win over the entry's, and the entry's over derived ones.
 * Needs-check bits are collected apart from the word's flags and merged at the end, so they
 * describe only texts taken or derived here.
 */
#include "dictionary/store/WordCompletion.h"

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharCandidates.h"
#include "dictionary/chardata/CharReadings.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/store/WordValidation.h"
#include "foundation/text/TextConvert.h"

namespace {

constexpr quint8 NeedsCheckFlags = wfSimpNeedsCheck | wfTradNeedsCheck | wfMandNeedsCheck | wfCantNeedsCheck;
constexpr quint8 OnlyFlags = wfMandOnly | wfCantOnly;

// Takes an empty text from the entry; its needs-check flag goes with it.
void TakeText(QString& text, const QString& entryText, bool entryNeedsCheck, quint8 flag, quint8& checks)
{
    // A text such as "?" is not empty, so it stays, and the entry's flag is not taken either.
    if (!text.isEmpty())
        return;
    text = entryText;
    if (entryNeedsCheck)
        checks |= flag;
}

void TakeSegmentation(const TDictionary& dict, int entry, TChinWordData& word, bool copySegmentation,
                      bool keepSuffixMark)
{
    const quint8 entryType = dict.GetSegType(entry);
    // Frequency and type are taken as a pair: if either is set, the word keeps both of its own.
    if (copySegmentation && word.SegFrequency == 0 && word.SegType == 0) {
        word.SegFrequency = dict.GetSegFrequency(entry);
        if (entryType != segCanSuffix)
            word.SegType = entryType;
    }
    // Comes after the copy above, which leaves the type at 0 for a suffix entry; the mark is thus
    // governed by keepSuffixMark alone.
    if (keepSuffixMark && word.SegType == 0 && entryType == segCanSuffix)
        word.SegType = segCanSuffix;
}

// What the word takes over from the entry it replaces; returns the
// needs-check flags of the texts taken.
quint8 TakeOverEntry(const TDictionary& dict, int entry, TChinWordData& word, bool copySegmentation,
                     bool keepSuffixMark)
{
    quint8 checks = 0;
    TakeText(word.Simplified, dict.GetSimplified(entry), dict.SimplifiedNeedsCheck(entry), wfSimpNeedsCheck,
             checks);
    TakeText(word.Traditional, dict.GetTraditional(entry), dict.TraditionalNeedsCheck(entry),
             wfTradNeedsCheck, checks);
    TakeText(word.Pinyin, dict.GetPinyin(entry), dict.MandarinNeedsCheck(entry), wfMandNeedsCheck, checks);
    TakeText(word.Cantonese, dict.GetCantonese(entry), dict.CantoneseNeedsCheck(entry), wfCantNeedsCheck,
             checks);
    if (word.Rank <= 0)
        word.Rank = dict.GetRank(entry);
    // Unset is negative here, unlike rank and level: a frequency of 0 is a value and is kept.
    if (word.Frequency < 0)
        word.Frequency = dict.GetFrequency(entry);
    if (word.Level == 0)
        word.Level = dict.GetLevel(entry);
    TakeSegmentation(dict, entry, word, copySegmentation, keepSuffixMark);
    // The entry's needs-check bits are masked out, since they may belong to texts the word did not
    // take.
    word.WordFlags |= dict.GetWordFlags(entry) & (wfUserAmended | wfImported | OnlyFlags);
    return checks;
}

// The traditional headword of a simplified one, each character replaced by
// the first traditional form of its syllable; ambiguous when a character
// has several forms and its syllable does not choose one.
void TraditionalByChars(const QString& simplified, const TParsedSyllables& syllables, QString& traditional,
                        bool& ambiguous)
{
    traditional = simplified;
    ambiguous = false;
    // Keeps the index inside the syllable slots; characters beyond them stay as in the simplified
    // text.
    const qsizetype n = qMin<qsizetype>(simplified.size(), ParsedSyllableSlots);
    for (qsizetype k = 0; k < n; ++k) {
        TCharCandidates slot{};
        const int forms = CollectTraditionalForms(simplified[k], syllables[k].SyllableId, slot, true);
        // With no form found the character keeps its simplified shape from the copy above.
        if (forms >= 1)
            traditional[k] = QChar(slot.Items[0]);
        if (forms > 1)
            ambiguous = true;
    }
}

// Derives an empty traditional headword and an empty Cantonese reading from
// the simplified headword and the Pinyin; false when the Pinyin does not
// have one syllable per character.
bool DeriveFromPinyin(TChinWordData& word, quint8& checks)
{
    TParsedSyllables syllables;
    // Parsed before anything is written, so a failure leaves the word as the entry step left it.
    if (!ParseRomanization(word.Pinyin, syllables, rsPinyinDigits, int(word.Simplified.size())))
        return false;
    bool ambiguous = false;
    if (word.Traditional.isEmpty()) {
        TraditionalByChars(word.Simplified, syllables, word.Traditional, ambiguous);
        if (ambiguous)
            checks |= wfTradNeedsCheck;
    }
    // Must follow the traditional step, because the reading is looked up from the traditional
    // characters.
    if (word.Cantonese.isEmpty()) {
        CantoneseReadingFromMandarin(word.Traditional, syllables, ambiguous, word.Cantonese);
        if (ambiguous)
            checks |= wfCantNeedsCheck;
    }
    return true;
}

bool AllTextsPresent(const TChinWordData& word)
{
    // A reading of "-" counts as present, so a word marked as having no Cantonese gets none
    // derived.
    return IsPresentHeadword(word.Simplified) && IsPresentHeadword(word.Traditional)
           && IsPresentReading(word.Pinyin) && IsPresentReading(word.Cantonese);
}

}  // namespace

bool CompleteWordData(TChinWordData& Word, int Entry, bool CopySegmentation, bool KeepSuffixMark)
{
    const TDictionary& dict = *GetDictionary();
    quint8 checks = 0;
    if (Entry > 0 && dict.IsValidEntry(Entry))
        checks = TakeOverEntry(dict, Entry, Word, CopySegmentation, KeepSuffixMark);

    if (!AllTextsPresent(Word)) {
        // Without this pair nothing can be derived; a word with only traditional and Cantonese
        // still passes, its other two texts left as they are.
        if (IsPresentHeadword(Word.Simplified) && IsPresentReading(Word.Pinyin)) {
            if (!DeriveFromPinyin(Word, checks))
                return false;
        } else if (!HasUsableTexts(Word)) {
            return false;
        }
    }

    // Old needs-check and only bits are dropped: a word that arrives complete but with
    // wfTradNeedsCheck leaves without it.
    quint8 flags = quint8(Word.WordFlags & ~(NeedsCheckFlags | OnlyFlags)) | checks;
    if (Word.Cantonese == u"-")
        flags |= wfMandOnly;
    if (Word.Pinyin == u"-")
        flags |= wfCantOnly;
    Word.WordFlags = flags;
    // Runs last, when both readings have their final text.
    SyncRomCapitalization(Word.Pinyin, Word.Cantonese);
    return true;
}
