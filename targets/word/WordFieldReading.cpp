// Reading annotated words back from Word's fields: one field into an
// annotation record with its fonts, the word at the cursor, the format
// picker, and the form of a document's text.
#include "targets/word/Word2000App.h"

#include <array>
#include <span>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharTypes.h"
#include "foundation/romanization/SchemeDetection.h"
#include "foundation/settings/Options.h"
#include "platform/values/Rounding.h"
#include "targets/WordInfoClear.h"
#include "targets/word/WordFieldCode.h"
#include "targets/word/WordOLEReference.h"

namespace {

// At most this many fields tell a document's form.
constexpr int FormatSampleFields = 20;

// Slots count from 1 while Items counts from 0, so slot 3 is Items[2]. A slot outside 1..5 gives
// nullptr, which the callers take as "leave this part out".
TWordInfRec* Entry(TWordInfo& info, int slot)
{
    return slot >= 1 && slot <= 5 ? &info.Items[slot - 1] : nullptr;
}

// The raise travels in Spare beside the text. An absent part stores an empty text and 0, the
// defaults of TAnnotationFieldPart.
void Store(TWordInfo& info, int slot, const TAnnotationFieldPart& part)
{
    if (TWordInfRec* entry = Entry(info, slot)) {
        entry->Text = part.Text;
        entry->Spare = part.Up;
    }
}

// The font of the first character of a part.
void ReadPartFont(IWordField& field, const TAnnotationFieldPart& part, TWordInfRec* entry)
{
    // Pos is 0-based and CodeCharacterFont counts from 1, hence the + 1. An absent part has Pos -1
    // and leaves the entry's font as it was.
    if (entry && part.Pos >= 0 && !part.Text.isEmpty())
        ReadWordFont(field.CodeCharacterFont(part.Pos + 1), entry->Font);
}

// A raise beyond five points is no raise the program wrote.
int SaneRaise(int raise)
{
    // Both bounds are kept: 5 and -5 pass, 6 becomes 0.
    return qAbs(raise) > 5 ? 0 : raise;
}

// The part fonts must be read first, because the vertical offsets further down are worked out from
// the sizes they bring in.
void ReadFieldFonts(IWordField& field, const TAnnotationFieldParts& parts, TWordInfo& info, int charsSlot,
                    int readingSlot, int definitionSlot)
{
    TWordInfRec* chars = Entry(info, charsSlot);
    TWordInfRec* reading = Entry(info, readingSlot);
    TWordInfRec* definition = Entry(info, definitionSlot);
    ReadPartFont(field, parts.Chars, chars);
    ReadPartFont(field, parts.Reading, reading);
    ReadPartFont(field, parts.Definition, definition);
    // Pos + size is the 1-based place of the last character: a reading of 4 characters at Pos 10
    // fills places 11 to 14, and 10 + 4 = 14.
    if (reading && !parts.Reading.Text.isEmpty()) {
        // The tone digits' colour and raise show on the reading's last character.
        const TWordRangeFont last = field.CodeCharacterFont(parts.Reading.Pos + int(parts.Reading.Text.size()));
        // The tone font goes through ReadWordFont too, so that Word's automatic colour is
        // translated on both sides before the colours are compared.
        TBWFont tone;
        ReadWordFont(last, tone);
        reading->Font.ToneColor = tone.Color;
        reading->Font.ToneNumsColoured = tone.Color != reading->Font.Color;
        reading->Font.ToneNumsRaised = last.Superscript;
    }
    // Only the overstrike layout yields offsets here; for the other two VerticalOffset keeps the
    // value the caller had in it.
    if (parts.Layout != afOverstrike)
        return;
    // These sizes come from the fonts just read; a part without an entry counts as size 0.
    const float charsSize = chars ? chars->Font.Size : 0;
    const float readingSize = reading ? reading->Font.Size : 0;
    if (reading)
        reading->Font.VerticalOffset = SaneRaise(parts.Reading.Up - RoundHalfEven(charsSize) + 1);
    if (definition)
        definition->Font.VerticalOffset =
            SaneRaise(parts.Definition.Up - parts.Reading.Up - RoundHalfEven(readingSize) + 1);
}

// Counts the Chinese characters of text into the totals.
void AddCounts(const QString& text, int& chinese, int& simplifiedOnly, int& traditionalOnly, int& spaces)
{
    // CountCharTypes wants a total for other characters as well; it is dropped here.
    int other = 0;
    CountCharTypes(text, chinese, simplifiedOnly, traditionalOnly, other, spaces, false);
}

// The script the counts decide: 0 on a tie.
quint8 ScriptOfCounts(int simplifiedOnly, int traditionalOnly)
{
    // 1 stands for more simplified-only characters, 2 for more traditional-only ones. Characters
    // common to both scripts have no say.
    return traditionalOnly < simplifiedOnly ? 1 : simplifiedOnly < traditionalOnly ? 2 : 0;
}

// The form of plain text (no fields).
bool DetectTextFormat(const QString& selected, TBWDocFormat& format)
{
    const QString text = selected.left(1000);
    int chinese = 0, simplifiedOnly = 0, traditionalOnly = 0, spaces = 0;
    // Text under 20 characters is not counted, so chinese stays 0 and the text is judged as
    // romanization below.
    if (text.size() >= 20)
        AddCounts(text, chinese, simplifiedOnly, traditionalOnly, spaces);
    if (chinese == 0)
        return GuessRomanizationScheme(text, format);
    const quint8 script = ScriptOfCounts(simplifiedOnly, traditionalOnly);
    // On a tie nothing is written to format, neither the script nor the segmentation.
    if (script == 0)
        return false;
    format.Script = script;
    // Spaces must outnumber a fifth of the Chinese characters, rounded down: 100 characters need
    // at least 21 spaces to count as segmented.
    if (chinese / 5 < spaces)
        format.Segmented = 1;
    return true;
}

// The scheme and language the dictionary finds for the read words, the
// characters taken as each script; true when one reading wins.
bool DetectFieldRomanization(std::span<const TWordInfo> words, TBWDocFormat& format)
{
    // Each trial gets its own copy of format, so what one finds does not mix with the other.
    TBWDocFormat simplified = format;
    TBWDocFormat traditional = format;
    TDictionary& dict = *GetDictionary();
    const int asSimplified = dict.DetectRomanization(words, simplified, true, int(words.size()));
    const int asTraditional = dict.DetectRomanization(words, traditional, false, int(words.size()));
    // Equal scores hand back the simplified copy, but the result is then false: 7 against 3 wins,
    // 4 against 4 does not.
    format = asTraditional > asSimplified ? traditional : simplified;
    return asSimplified != asTraditional && asSimplified + asTraditional >= 1;
}

} // namespace

// Sets name, size, colour and style only. The tone settings and VerticalOffset of font stay as
// they were, so a caller that needs defaults there must set them beforehand.
void ReadWordFont(const TWordRangeFont& wordFont, TBWFont& font)
{
    font.Name = wordFont.Name;
    font.Size = wordFont.Size;
    font.Color = wordFont.Color == WordAutomaticColor ? AutomaticColor : wordFont.Color;
    font.Style = (wordFont.Bold ? fsBold : 0) | (wordFont.Italic ? fsItalic : 0);
}

// Texts and raises of all records are emptied first, so after afNone no text of an earlier word
// remains. Fonts are not reset: callers that use them run ClearWordInfo before. With withFonts the
// selection moves to the field.
quint8 TWord2000App::ReadAnnotationField(IWordField* field, TWordInfo& info, int charsSlot, int readingSlot,
                                         int definitionSlot, bool withFonts)
{
    for (TWordInfRec& entry : info.Items) {
        entry.Text.clear();
        entry.Spare = 0;
    }
    if (!field)
        return afNone;
    const TAnnotationFieldParts parts = ParseAnnotationFieldCode(field->Code(), QChar(RtfListSeparator));
    if (parts.Layout == afNone)
        return afNone;
    Store(info, charsSlot, parts.Chars);
    Store(info, readingSlot, parts.Reading);
    Store(info, definitionSlot, parts.Definition);
    if (withFonts) {
        // The fonts belong to characters of the code, so the code is shown while they are read.
        // Afterwards the field shows its result and is selected, whatever was shown or selected
        // before.
        field->SetShowCodes(true);
        field->Select();
        ReadFieldFonts(*field, parts, info, charsSlot, readingSlot, definitionSlot);
        field->SetShowCodes(false);
        field->Select();
    }
    return parts.Layout;
}

bool TWord2000App::GetCurrentWord(TWordInfo& info)
{
    const TWordSelectionPtr selection = Application->Selection();
    if (selection->FieldCount() == 0)
        return false;
    // Slots 1, 2, 3 put the parts side by side in Items[0] to Items[2], unlike the 1, 3, 5 used
    // below. No fonts are read, so the selection stays put.
    return ReadAnnotationField(selection->Field(1).get(), info, 1, 2, 3, false) != afNone;
}

bool TWord2000App::PickFormat(TBWFont& chineseFont, TBWFont& romanizationFont, TBWFont& definitionFont)
{
    TWordInfo info;
    ClearWordInfo(info);
    const TWordSelectionPtr selection = Application->Selection();
    if (selection->FieldCount() == 0)
        return false;
    if (ReadAnnotationField(selection->Field(1).get(), info, 1, 3, 5, true) == afNone)
        return false;
    // Word's font sizes run from 1 to 1638. A part that is absent or has a size outside that range
    // leaves the caller's font unchanged.
    const auto pick = [](const TWordInfRec& entry, TBWFont& font) {
        if (!entry.Text.isEmpty() && entry.Font.Size >= 1 && entry.Font.Size <= 1638)
            font = entry.Font;
    };
    pick(info.Items[wiSimplified], chineseFont);
    pick(info.Items[wiMandarin], romanizationFont);
    pick(info.Items[wiDefinition], definitionFont);
    // The fonts picked no longer belong to a named style.
    GetOptions()->SetStyleName(QString());
    return true;
}

bool TWord2000App::DetectDocumentFormat(TBWDocFormat& format, const QString& documentName, bool wholeDocument)
{
    try {
        // Selection() belongs to the active document, so the named one must be activated first. If
        // that fails, format is left untouched.
        Application->Document(documentName)->Activate();
    } catch (const EWordError&) {
        return false;
    }
    const TWordSelectionPtr selection = Application->Selection();
    // A selection that already holds 1000 characters is sample enough, as DetectTextFormat reads
    // no more than that.
    if (wholeDocument && selection->Text().size() < 1000)
        selection->WholeStory();
    format = TBWDocFormat();
    const int fields = selection->FieldCount();
    if (fields == 0)
        return DetectTextFormat(selection->Text(), format);

    // Each field is one word, so a document with fields counts as segmented.
    format.Segmented = 1;
    const int n = qMin(fields, FormatSampleFields);
    // One to four fields are too few to judge by; five is the least that goes on.
    if (n <= 4)
        return false;
    std::array<TWordInfo, FormatSampleFields> words;
    int chinese = 0, simplifiedOnly = 0, traditionalOnly = 0, spaces = 0, withReading = 0;
    QStringList texts;
    for (int i = 0; i < n; ++i) {
        // A field that is no annotation leaves empty texts and so adds nothing to the counts.
        ReadAnnotationField(selection->Field(i + 1).get(), words[i], 1, 3, 5, false);
        AddCounts(words[i].Items[wiSimplified].Text, chinese, simplifiedOnly, traditionalOnly, spaces);
        texts.append(words[i].Items[wiSimplified].Text);
        withReading += !words[i].Items[wiMandarin].Text.isEmpty();
    }
    // Without Chinese characters, the texts in the characters' place are themselves tried as
    // romanization, joined by spaces.
    if (chinese == 0) {
        if (!GuessRomanizationScheme(texts.join(u' ').trimmed(), format))
            return false;
        format.DefinitionLanguage = GetOptions()->DefsMainLangID;
        return true;
    }
    // Unlike in plain text, a tie does not end the detection: Script becomes 0 and the readings
    // may still decide.
    format.Script = ScriptOfCounts(simplifiedOnly, traditionalOnly);
    if (withReading == 0)
        return true;
    // The span covers the n words read, not the unused rest of the array.
    return DetectFieldRomanization(std::span<const TWordInfo>(words.data(), n), format);
}
