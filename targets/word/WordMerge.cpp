// Merging several annotated words of a Word document into one, a suffix
// into the word before it, and splitting a word into one per character.
#include "targets/word/WordMerge.h"

#include "dictionary/annotation/WordInfoFilling.h"
#include "dictionary/chardata/RomanizationConversion.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/romanization/RomanizationChars.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextConvert.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"
#include "targets/WordInfoClear.h"
#include "targets/word/Word2000App.h"
#include "targets/word/WordFieldCode.h"
#include "targets/word/WordOLEReference.h"

namespace {

constexpr QChar OptionalHyphen = QChar(0x1F);
// Word closes each field with this character, so it marks where an annotated word ends in a
// selection's text.
constexpr QChar FieldEndChar = QChar(0x15);
constexpr int MaxMergedWords = 10;
constexpr int MaxMergedChars = 10;

const char* const MergeRefused = "The selected words could not be merged.";

// Where the settings put the parts of an annotated word (slots 1..5).
struct TWordSlots {
    int Chars = 1;
    int Reading = 3;
    int Definition = 5;
    TRomanizationScheme Scheme = rsNone;
};

// Character set 2 uses slot 2, any other slot 1; Cantonese schemes use slot 4, others slot 3. The
// definition stays in slot 5, which is why the code below can reach it as Items[wiDefinition].
TWordSlots SlotsFromSettings()
{
    const TBWOptions& options = *GetOptions();
    TWordSlots slots;
    slots.Scheme = options.RomanizationScheme;
    slots.Chars = options.CharacterSet == 2 ? 2 : 1;
    slots.Reading = IsCantoneseScheme(slots.Scheme) ? 4 : 3;
    return slots;
}

// There is no owner window, so the task-modal flag is what holds back the program's other windows
// until the message is answered.
void ShowRefusal(const QString& text, const QString& caption)
{
    ShowMessageBox(nullptr, text, caption, mbOk | mbIconWarning | mbTaskModal);
}

// The merge texts are shown as they stand; their caption is translated.
void RefuseMerge(const char* reason)
{
    ShowRefusal(QString::fromLatin1(MergeRefused) + u'\r' + QString::fromLatin1(reason), _("Merge Error"));
}

// Only field ends and spaces lie between adjacent annotated words.
bool OnlyFieldsAndSpaces(const QString& text)
{
    for (QChar c : text)
        if (c != FieldEndChar && c != u' ')
            return false;
    return true;
}

// Widens an empty selection before an annotated word over it and the next
// one; n is the count of fields selected then. True when widened.
bool ExtendOverWords(IWordSelection& selection, int& n)
{
    bool extended = false;
    n = selection.FieldCount();
    // Both steps can run in one call: a bare cursor first takes in the word after it, then the
    // second step reaches over a space into the next word. A selection of exactly one word gets
    // the second step only.
    if (n == 0 && selection.End() == selection.Start()) {
        selection.MoveEnd(wdCharacter, 1);
        extended = true;
        n = selection.FieldCount();
    }
    if (n == 1) {
        selection.MoveEnd(wdCharacter, 2);
        extended = true;
        n = selection.FieldCount();
    }
    // True also when widening found too few fields, so that the caller can put the selection back.
    return extended;
}

// The refusal of the selected fields, nullptr when they may merge. The
// fields show their results, and a last character that is no field end
// leaves the selection.
const char* CheckMergeSelection(IWordSelection& selection, int n)
{
    // The count is checked before any field is switched, so a wrong count changes nothing in the
    // document.
    if (n < 2 || n > MaxMergedWords)
        return "Please select between 2 and 10 words and try again.";
    for (int i = 1; i <= n; ++i)
        selection.Field(i)->SetShowCodes(false);
    // The text is taken before the end moves, so a dropped last character is still checked: a
    // trailing letter refuses the merge, while a trailing space passes and stays outside the part
    // to be replaced.
    const QString text = selection.Text();
    if (!text.endsWith(FieldEndChar))
        selection.MoveEnd(wdCharacter, -1);
    return OnlyFieldsAndSpaces(text) ? nullptr : "Selected words should only be separated by spaces.";
}

} // namespace

// An empty next adds neither text nor joint. The added reading now stands inside a word and loses
// its capital: "Bei3" and "Jing1" give "Bei3-jing1" in a scheme other than rsPinyinMarks.
void AppendMergedReading(QString& merged, const QString& next, TRomanizationScheme scheme)
{
    if (next.isEmpty())
        return;
    const QString reading = LowerCaseText(next);
    if (scheme == rsPinyinMarks) {
        // The optional hyphen shows in Word only where a line breaks at it, so marked pinyin reads
        // as one word but can still be divided.
        merged += TakesPinyinApostrophe(reading) ? QChar(0x2019) : OptionalHyphen;
    } else {
        merged += u'-';
    }
    merged += reading;
}

void TWord2000App::MergeAnnotatedWords(bool asSuffix)
{
    const TWordSelectionPtr selection = Application->Selection();
    // Kept from before the widening, so that a refusal can return the user to the original
    // selection.
    const TWordRangePtr remembered = selection->Range();
    int n = 0;
    const bool extended = ExtendOverWords(*selection, n);
    if (const char* reason = CheckMergeSelection(*selection, n)) {
        RefuseMerge(reason);
        if (extended)
            remembered->Select();
        return;
    }

    const TWordSlots slots = SlotsFromSettings();
    // Taken after the check has trimmed the selection. The fields are read from this range, not
    // from the selection, because reading the first one's fonts selects that field alone.
    const TWordRangePtr fields = selection->Range();
    TWordInfo merged;
    ClearWordInfo(merged);
    // Only the first word is read with fonts; they serve the whole merged word.
    ReadAnnotationField(fields->Field(1).get(), merged, slots.Chars, slots.Reading, slots.Definition, true);
    // These are references into merged, so what FillWordInfoBySettings writes there later is what
    // gets inserted.
    TWordInfRec& chars = merged.Items[slots.Chars - 1];
    TWordInfRec& reading = merged.Items[slots.Reading - 1];
    TWordInfRec& definition = merged.Items[wiDefinition];
    for (int i = 2; i <= n; ++i) {
        TWordInfo next;
        // Fonts are not read here, so next needs no ClearWordInfo: the read empties its texts, and
        // nothing else of it is used.
        ReadAnnotationField(fields->Field(i).get(), next, slots.Chars, slots.Reading, slots.Definition, false);
        chars.Text += next.Items[slots.Chars - 1].Text;
        AppendMergedReading(reading.Text, next.Items[slots.Reading - 1].Text, slots.Scheme);
        definition.Text = AppendPlusNote(definition.Text, next.Items[wiDefinition].Text);
    }

    // Nothing has been replaced yet, so going back to the remembered selection is all a refusal
    // has to do.
    if (chars.Text.size() > MaxMergedChars) {
        remembered->Select();
        RefuseMerge("The merged word must contain at most 10 Chinese characters.");
        return;
    }
    // The merged word replaces the fields read, wherever the reading of
    // their fonts left the selection.
    fields->Select();
    const TBWOptions& options = *GetOptions();
    // In a plain merge the joined definitions only tell that some word had one; they give way to a
    // lookup for the merged word. A suffix merge keeps the joined text.
    if (!definition.Text.isEmpty() && !asSuffix) {
        definition.Text.clear();
        FillWordInfoBySettings(merged, -1, options.CharacterSet, slots.Scheme, options.DefsMainLangID,
                               options.InsertFirstDefOnly);
    }
    // The flags are taken from the texts after the lookup, so a part that ended up empty is left
    // out.
    InsertAnnotatedWord(!chars.Text.isEmpty(), !reading.Text.isEmpty(), !definition.Text.isEmpty(), chars.Text,
                        reading.Text, definition.Text, chars.Font, reading.Font, definition.Font,
                        options.UseRubyFieldsEffective(), true);
}

void TWord2000App::MergeSuffix()
{
    // MoveStart returns how far it really moved. Nearer than three characters to the start of the
    // document it gives less than asked, and nothing is merged.
    if (Application->Selection()->MoveStart(wdCharacter, -3) == -3)
        MergeAnnotatedWords(true);
}

void TWord2000App::SplitAnnotatedWord()
{
    const TWordSelectionPtr selection = Application->Selection();
    // Whatever was selected shrinks to its start, and one character from there must reach exactly
    // one field. With several words selected, only the first can be split.
    selection->Collapse(wdCollapseStart);
    selection->MoveEnd(wdCharacter, 1);
    if (selection->FieldCount() != 1) {
        ShowRefusal(_("The selected word(s) could not be split.") + u'\r' +
                        _("Ensure one word is selected before splitting."),
                    _("Split Error"));
        return;
    }
    const TWordSlots slots = SlotsFromSettings();
    TWordInfo word;
    ClearWordInfo(word);
    if (ReadAnnotationField(selection->Field(1).get(), word, slots.Chars, slots.Reading, slots.Definition, true) ==
        afNone)
        return;
    const TWordInfRec& chars = word.Items[slots.Chars - 1];
    const TWordInfRec& reading = word.Items[slots.Reading - 1];
    const TWordInfRec& definition = word.Items[wiDefinition];
    // A copy, because ConvertRomanization rewrites its argument while reading refers to the word
    // as it was read.
    QString stored = reading.Text;
    TParsedSyllables syllables{};
    // One character leaves nothing to split, and more than ParsedSyllableSlots would not fit the
    // syllables. The size is tested first, so the parser is not asked for more than it can hold. A
    // failure here returns before the document's text is changed.
    if (chars.Text.size() < 2 || chars.Text.size() > ParsedSyllableSlots || !ConvertRomanization(stored, slots.Scheme, 0) ||
        !ParseRomanization(stored, syllables, slots.Scheme, int(chars.Text.size())))
        return;

    const TBWOptions& options = *GetOptions();
    TBWDocFormat format;
    format.Script = options.CharacterSet;
    format.RomanizationScheme = slots.Scheme;
    // A word without a definition gets language 0, in step with the loop, which then looks up no
    // definitions.
    format.DefinitionLanguage = definition.Text.isEmpty() ? 0 : options.DefsMainLangID;
    // The spaces between the new words take the reading's font name but keep the size and style of
    // the characters.
    TBWFont spaceFont = chars.Font;
    spaceFont.Name = reading.Font.Name;

    // The new words are gathered in the buffer and reach the document together at CommitBuffer,
    // after the loop.
    ResetBuffer();
    for (int i = 0; i < chars.Text.size(); ++i) {
        TWordInfo part;
        ClearWordInfo(part);
        part.Items[slots.Chars - 1].Text = chars.Text[i];
        QString syllable;
        SyllableText(syllables[i].SyllableId, slots.Scheme, syllable);
        // The syllable is built anew from its id, so the capital at the start of the word has to
        // be put back. Later syllables get none.
        if (i == 0 && syllables[0].Capital)
            syllable = CapitalizeWords(syllable, false);
        part.Items[slots.Reading - 1].Text = syllable;
        // Each character gets a definition of its own from the lookup; the text of the whole
        // word's definition is not carried over.
        if (!definition.Text.isEmpty())
            FillWordInfoBySettings(part, -1, options.CharacterSet, slots.Scheme, options.DefsMainLangID,
                                   options.InsertFirstDefOnly);
        // Written before each part but the first, so three characters are divided by two spaces
        // with none at either end.
        if (i > 0)
            AppendRun(QStringLiteral(" "), spaceFont);
        Builder.WriteWordInfoField(part, format, chars.Font, reading.Font, definition.Font,
                                   options.UseRubyFieldsEffective());
    }
    CommitBuffer();
}
