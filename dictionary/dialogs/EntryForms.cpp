/*
 * Derives, from a typed word, its other written form and its Mandarin and Cantonese readings, one
 * candidate slot per character. The View sets the direction. In the Mandarin views, the typed text
 * gives the Mandarin, then the other form, then the Cantonese; in the Cantonese view it gives the
 * Cantonese, then the Mandarin, then the simplified form. All steps share the four candidate sets
 * and CharCount, and each reads what an earlier one left, so a change anywhere reruns the steps
 * after it.
 */
#include "dictionary/dialogs/EntryForms.h"

#include "dictionary/chardata/RomanizationParsing.h"

namespace {

// The number of candidates a slot holds (the Character Editor lists the
// first Count).
int FilledCount(const TCharCandidates& Slot)
{
    // Zero ends the list: items 5, 9, 0 count as 2. The bound is tested first, so a full slot
    // stops at MaxCandidates.
    int count = 0;
    while (count < MaxCandidates && Slot.Items[count] != 0)
        ++count;
    return count;
}

void SetSyllable(TParsedSyllable& Syllable, quint16 Id, QChar Char)
{
    Syllable.SyllableId = Id;
    Syllable.Char = Char;
    Syllable.Used = 1;
}

// A reading in its stored form, boundaries between syllables and
// literal characters marked.
QString StoredReading(TParsedSyllables Syllables, TRomanizationScheme Scheme)
{
    // Syllables is a by-value copy, so the marks added here never reach the caller's candidates.
    MarkSyllableBoundaries(Syllables);
    QString text;
    FormatRomanization(Syllables, Scheme, text);
    return text;
}

}  // namespace

void TEntryForms::ClearAll()
{
    SimpCandidates = {};
    TradCandidates = {};
    MandCandidates = {};
    CantCandidates = {};
}

void TEntryForms::ReadChars(const QString& Text, TWordCharCandidates& Candidates)
{
    // Runs over the whole array, so positions past the end of the text become null, which Chars()
    // takes as the end of the word.
    for (int i = 0; i < MaxWordChars; ++i)
        Candidates.Chars[i] = i < Text.size() ? Text[i] : QChar();
}

void TEntryForms::ReadTyped(const QString& Text)
{
    CharCount = int(qMin<qsizetype>(Text.size(), MaxWordChars));
    ReadChars(Text, TypedCandidates());
}

QString TEntryForms::Chars(const TWordCharCandidates& Candidates) const
{
    QString text;
    // A form can be shorter than the typed text: with CharCount 3 and two characters loaded, the
    // result has two.
    for (int i = 0; i < CharCount && !Candidates.Chars[i].isNull(); ++i)
        text += Candidates.Chars[i];
    return text;
}

QString TEntryForms::Render(const TWordReadingCandidates& Reading, TRomanizationScheme Scheme) const
{
    QString text;
    RenderParsedSyllables(Reading.Syllables, Scheme, CharCount, text);
    // The zero-width syllable mark has no glyph in a line edit.
    text.remove(QChar(0x1F));
    return text;
}

QString TEntryForms::StoredPinyin() const
{
    return StoredReading(MandCandidates.Syllables, rsPinyinDigits);
}

QString TEntryForms::StoredCantonese() const
{
    return StoredReading(CantCandidates.Syllables, rsYaleDigits);
}

void TEntryForms::MandarinStep()
{
    const TWordCharCandidates& typed = TypedCandidates();
    for (int i = 0; i < CharCount; ++i) {
        TCharCandidates& slot = MandCandidates.Slots[i];
        // Only in the Cantonese view does the Cantonese already exist at this point; elsewhere it
        // is derived later, so there is no hint.
        const quint16 hint = View == evCantonese ? CantCandidates.Syllables[i].SyllableId : 0;
        CollectMandarinReadings(typed.Chars[i], TypedIsTraditional(), i == CharCount - 1, slot, hint);
        SetSyllable(MandCandidates.Syllables[i], slot.Items[0], typed.Chars[i]);
    }
}

// Needs the simplified characters and the Mandarin syllables in place, since the syllable takes
// part in the lookup.
void TEntryForms::TraditionalStep()
{
    for (int i = 0; i < CharCount; ++i) {
        TCharCandidates& slot = TradCandidates.Slots[i];
        const QChar simplified = SimpCandidates.Chars[i];
        CollectTraditionalForms(simplified, MandCandidates.Syllables[i].SyllableId, slot, false);
        slot.Count = FilledCount(slot);
        // With no candidate the character stands for itself, so the derived form keeps one
        // character per typed position.
        TradCandidates.Chars[i] = slot.Items[0] != 0 ? QChar(slot.Items[0]) : simplified;
    }
}

void TEntryForms::SimplifiedStep()
{
    for (int i = 0; i < CharCount; ++i) {
        TCharCandidates& slot = SimpCandidates.Slots[i];
        const QChar traditional = TradCandidates.Chars[i];
        CollectSimplifiedForms(traditional, MandCandidates.Syllables[i].SyllableId, slot);
        slot.Count = FilledCount(slot);
        SimpCandidates.Chars[i] = slot.Items[0] != 0 ? QChar(slot.Items[0]) : traditional;
    }
}

void TEntryForms::CantoneseStep()
{
    for (int i = 0; i < CharCount; ++i) {
        TCharCandidates& slot = CantCandidates.Slots[i];
        const QChar traditional = TradCandidates.Chars[i];
        // The mirror of the hint in MandarinStep: the language derived first gets 0, the second is
        // guided by the first.
        const quint16 hint = View == evCantonese ? 0 : MandCandidates.Syllables[i].SyllableId;
        CollectCantoneseReadings(traditional, slot, hint);
        slot.Count = FilledCount(slot);
        SetSyllable(CantCandidates.Syllables[i], slot.Items[0], traditional);
    }
    MarkSyllableBoundaries(CantCandidates.Syllables);
}

void TEntryForms::DerivedFormStep()
{
    if (View == evMandarinSimplified)
        TraditionalStep();
    else
        SimplifiedStep();
}

void TEntryForms::CantoneseFromMandarin()
{
    // Starting from empty also drops any Cantonese reading chosen or loaded before.
    CantCandidates = {};
    CantoneseStep();
    CopyCapsAndSeparators(MandCandidates.Syllables, CantCandidates.Syllables);
}

void TEntryForms::TypedChanged(const QString& Text)
{
    // Every derived value starts afresh: a slot only ever adds candidates,
    // so a kept one would offer the readings of the character typed before.
    ClearAll();
    // Must follow ClearAll, which would wipe the typed characters, and precede the steps, which
    // loop up to CharCount.
    ReadTyped(Text);
    if (View == evCantonese) {
        CantoneseStep();
        MandarinStep();   // guided by the Cantonese syllables
        CopyCapsAndSeparators(CantCandidates.Syllables, MandCandidates.Syllables);
        SimplifiedStep();
        return;
    }
    MandarinStep();
    DerivedFormStep();
    CantoneseFromMandarin();
}

void TEntryForms::DerivedFormSetByProgram()
{
    // In the Cantonese view the simplified form comes last, so nothing needs deriving from it.
    if (View != evCantonese)
        CantoneseFromMandarin();
}

void TEntryForms::MandarinEdited()
{
    // Only the derived form is emptied; the Mandarin set stays, so the edited syllable survives
    // and steers the new lookup.
    DerivedCandidates() = {};
    DerivedFormStep();
    if (View != evCantonese)
        CantoneseFromMandarin();
}

void TEntryForms::CantoneseEdited()
{
    if (View != evCantonese)
        return;
    // The Mandarin is rebuilt from the Cantonese syllables, which are kept; the simplified form
    // follows because it depends on the Mandarin.
    MandCandidates = {};
    SimpCandidates = {};
    MandarinStep();
    CopyCapsAndSeparators(CantCandidates.Syllables, MandCandidates.Syllables);
    SimplifiedStep();
}

void TEntryForms::ReadingChosen(int Position, quint16 SyllableId, bool Cantonese)
{
    if (Position < 0 || Position >= CharCount || SyllableId == 0)
        return;
    if (!Cantonese) {
        MandCandidates.Syllables[Position].SyllableId = SyllableId;
        MandarinEdited();
        return;
    }
    // Outside the Cantonese view the Cantonese follows the Mandarin: only
    // this position takes the reading.
    CantCandidates.Syllables[Position].SyllableId = SyllableId;
    CantoneseEdited();
}

void TEntryForms::LoadEntry(const QString& Simplified, const QString& Traditional, const QString& Pinyin,
                            const QString& Cantonese)
{
    // Comes first because it sets CharCount, which limits the parsing below, and fills in values
    // for whatever texts are empty.
    TypedChanged(TypedIsTraditional() ? Traditional : Simplified);
    // The readings of the typed form lead: what follows from them is
    // derived again from the given reading (a prefilled new word has no
    // other form of its own), then the entry's own texts are put over it.
    auto applyPinyin = [&] {
        if (Pinyin.isEmpty())
            return;
        ParseRomanization(Pinyin, MandCandidates.Syllables, rsPinyinDigits, CharCount);
        // In the Cantonese view the pinyin is applied last, and MandarinEdited would replace the
        // other form just loaded.
        if (View != evCantonese)
            MandarinEdited();
    };
    auto applyCantonese = [&] {
        if (Cantonese.isEmpty())
            return;
        ParseRomanization(Cantonese, CantCandidates.Syllables, rsYaleDigits, CharCount);
        if (View == evCantonese)
            CantoneseEdited();
    };
    auto applyOtherForm = [&] {
        const QString& other = TypedIsTraditional() ? Simplified : Traditional;
        if (other.isEmpty())
            return;
        // Replaces the characters only; the slots keep the candidates found by the derivation.
        ReadChars(other, DerivedCandidates());
        DerivedFormSetByProgram();
    };
    // Each call may rederive what follows it, so texts go in from the start of the chain to its
    // end. In a Mandarin view, Cantonese applied first would be overwritten when the pinyin or the
    // other form rebuilt it.
    if (View == evCantonese) {
        applyCantonese();
        applyOtherForm();
        applyPinyin();
    } else {
        applyPinyin();
        applyOtherForm();
        applyCantonese();
    }
}
