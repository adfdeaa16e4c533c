// The steps of converting a Word document in place: widening the selection
// to paragraphs, selecting the next Chinese and other runs, reading words
// back from fields, writing converted words, and the find-and-replace
// passes over the selection.
#include <QStringList>

#include "dictionary/annotation/WordInfoFilling.h"
#include "dictionary/chardata/RomanizationConversion.h"
#include "dictionary/chardata/WordByChars.h"
#include "dictionary/progress/ProgressScope.h"
#include "foundation/Global.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/VariantChars.h"
#include "platform/events/EventPacer.h"
#include "platform/text/Translation.h"
#include "targets/WordInfoClear.h"
#include "targets/word/Word2000App.h"
#include "targets/word/WordConversionRules.h"
#include "targets/word/WordOLEReference.h"

namespace {

const QString CarriageReturn = QStringLiteral("\r");
const QString EndOfCell = QStringLiteral("\r\a");
// Longest Chinese run handed to the segmenter, and the longest word a
// segmented source may hold.
constexpr int RunLimit = 100;
constexpr int SegmentedWordLimit = 10;

void SetProgressLabel(TProgressScope* progress, const QString& text)
{
    if (progress)
        progress->SetLabel(text);
}

int ScriptItem(quint8 script)
{
    return script == 1 ? wiSimplified : wiTraditional;
}

// The selection ends right before a paragraph mark, or the story ends.
bool AtParagraphEnd(IWordSelection& sel)
{
    const TWordRangePtr run = sel.Range();
    sel.Collapse(wdCollapseEnd);
    sel.MoveEnd(wdCharacter, 1);
    const QString next = sel.Text();
    run->Select();
    return next.isEmpty() || next == CarriageReturn;
}

// Moves the selection's end over the characters of set; for annotated
// text a move that took in a field gives back its last character, so that
// the field is left to the next Chinese run.
void ExtendOverOtherText(IWordSelection& sel, const QString& set, bool annotated)
{
    if (sel.MoveEndWhile(set, wdForward) != 0 && annotated && sel.FieldCount() == 1)
        sel.MoveEnd(wdCharacter, -1);
}

// Moves the selection's start back to its paragraph's start; true when it
// moved. The first paragraph has no mark before it: its start is 0.
bool ExtendStartToParagraph(IWordSelection& sel, IWordDocument& doc)
{
    const int before = sel.Start();
    sel.MoveStartUntil(CarriageReturn, wdBackward);
    if (sel.Start() == before && before > 0 && doc.Range(before - 1, before)->Text() != CarriageReturn)
        doc.Range(0, sel.End())->Select();
    return sel.Start() != before;
}

// Moves the selection's end over its paragraph's mark; true when it moved
// beyond the mark itself.
bool ExtendEndToParagraph(IWordSelection& sel, IWordDocument& doc)
{
    if (sel.Text().endsWith(CarriageReturn))
        return false;
    const int before = sel.End();
    sel.MoveEndUntil(CarriageReturn, wdForward);
    if (sel.End() == before && !AtParagraphEnd(sel))
        doc.Range(sel.Start(), doc.Range(0, 1 << 30)->End())->Select();   // the last paragraph has no mark
    sel.MoveEndWhile(CarriageReturn, 1);
    return sel.End() - before > 1;
}

// The records of one segmented word: pieces of at most ten characters
// when the word is in a script.
void AddSegmentedWord(TWordInfo* words, int& count, const QString& word, int item, bool split)
{
    const int piece = split ? SegmentedWordLimit : int(word.size());
    for (int at = 0; at < word.size() && count < MaxConversionWords; at += piece) {
        ClearWordInfo(words[count]);
        words[count++].Items[item].Text = word.mid(at, piece);
    }
}

int ReadSegmentedWords(TWordInfo* words, IWordRange* range, bool keepFormat, const TBWDocFormat& source, int item)
{
    TBWOptions& options = *GetOptions();
    const QString text = range->Text();
    int count = 0;
    int position = 1;   // of the word's first character in the range
    for (const QString& raw : text.split(u' ')) {
        QString word = raw.trimmed();
        if (!word.isEmpty()) {
            if (options.CorrectVariants) {
                if (source.Script == 2)
                    NormalizeVariantChars(word);
                else
                    NormalizeMeParticle(word);
            }
            const int first = count;
            AddSegmentedWord(words, count, word, item, source.Script > 0);
            if (keepFormat)
                for (int k = first; k < count; ++k)
                    ReadWordFont(range->CharacterFont(position), words[k].Items[item].Font);
        }
        position += int(raw.size()) + 1;
    }
    return count;
}

int ReadFieldWords(TWord2000App& app, TWordInfo* words, IWordRange* range, bool keepFormat,
                   const TBWDocFormat& target, const TBWDocFormat& source, int scriptSlot, int readingSlot)
{
    const int count = std::min(range->FieldCount(), MaxConversionWords);
    for (int i = 0; i < count; ++i) {
        ClearWordInfo(words[i]);
        const TWordFieldPtr field = range->Field(i + 1);
        // A field whose second part is no reading holds the definition there.
        const int second = scriptSlot > 0 && readingSlot > 0 ? readingSlot : 5;
        const int first = scriptSlot > 0 ? scriptSlot : readingSlot;
        const int definition = scriptSlot > 0 && readingSlot > 0 ? 5 : 0;
        app.ReadAnnotationField(field.get(), words[i], first, second, definition, keepFormat);
        if (source.DefinitionLanguage != target.DefinitionLanguage)
            words[i].Items[wiDefinition].Text.clear();
    }
    return count;
}

// Completes the words: from the dictionary (their readings and the target's
// texts) when the source has characters, else their readings converted.
void CompleteWords(TTargetApp& app, TWordInfo* words, int count, quint8 refreshMode, const TBWDocFormat& target,
                   const TBWDocFormat& source, const QString& nextText, const QString& prevText)
{
    for (int i = 1; i <= count; ++i) {
        TWordInfo& word = words[i - 1];
        if (source.Script > 0) {
            const bool strict = source.RomanizationScheme > 0 && target.DefinitionLanguage > 0;
            if (app.ResegmentFieldWords(words, i, strict, target, source, nextText, i == 1 ? prevText : QString(),
                                        count))
                continue;
            if (i > count)
                break;
            TWordInfo& open = words[i - 1];
            if (!FillWordInfo(open, -1, source, target, refreshMode, QString(), QString(), QString()))
                FillWordInfoByChars(open, source, target, QString(), QString());
        } else if (IsSameLanguageScheme(source.RomanizationScheme, target.RomanizationScheme)) {
            QString& reading = word.Items[IsMandarinScheme(source.RomanizationScheme) ? wiMandarin : wiCantonese].Text;
            ConvertRomanization(reading, source.RomanizationScheme, target.RomanizationScheme);
        }
    }
}

} // namespace

bool TWord2000App::ExtendSelectionToParagraphs()
{
    const TWordSelectionPtr sel = Application->Selection();
    if (sel->Information(wdWithInTable) == 1) {
        const int firstRow = sel->Information(wdStartOfRangeRowNumber);
        const int lastRow = sel->Information(wdEndOfRangeRowNumber);
        const int firstColumn = sel->Information(wdStartOfRangeColumnNumber);
        const int lastColumn = sel->Information(wdEndOfRangeColumnNumber);
        if (firstRow != lastRow) {
            const int columns = sel->FirstTableColumnCount();
            sel->SelectRows();
            return firstColumn > 1 || lastColumn < columns;
        }
        if (firstColumn != lastColumn)
            return false;
    }
    const TWordDocumentPtr doc = Application->ActiveDocument();
    const bool start = ExtendStartToParagraph(*sel, *doc);
    const bool end = ExtendEndToParagraph(*sel, *doc);
    return start || end;
}

int TWord2000App::SelectNextChineseRun(bool annotated, bool segmented, QString& text, IWordRange*& range)
{
    const TWordSelectionPtr sel = Application->Selection();
    sel->Collapse(wdCollapseEnd);
    ChineseRunCut = false;
    int n = 0;
    if (annotated) {
        sel->MoveEndUntil(ChineseRunEndAnnotated, wdForward);
        n = sel->FieldCount();
        if (n > RunLimit) {
            sel->Field(1)->Select();
            n = 1;
        }
    } else {
        sel->MoveEndUntil(segmented ? ChineseRunEndSegmented : ChineseRunEndUnsegmented, wdForward);
        n = sel->CharacterCount();
        if (n > RunLimit) {
            // The document is never written to for a cut: its own characters
            // are what the progress counts.
            sel->Collapse(wdCollapseStart);
            sel->MoveEnd(wdCharacter, RunLimit);
            if (segmented && sel->MoveEndUntil(QStringLiteral(" "), -SegmentedWordLimit) != 0)
                sel->MoveEnd(wdCharacter, -1);
            ChineseRunCut = !segmented;
            n = sel->CharacterCount();
        }
    }
    if (n > 0)
        sel->MoveEndWhile(QStringLiteral(" "), wdBackward);
    ChineseRunRange = sel->Range();
    range = ChineseRunRange.get();
    text = sel->Text();
    return n;
}

int TWord2000App::SelectNextOtherRun(bool inCell, bool annotated, bool& paragraphEnd, QString& text,
                                     IWordRange*& range, int maxLength, bool stopAtParagraph)
{
    const TWordSelectionPtr selection = Application->Selection();
    IWordSelection& sel = *selection;
    sel.Collapse(wdCollapseEnd);
    const TWordRangePtr remembered = sel.Range();
    const QString set = (annotated ? OtherRunAnnotated : OtherRunPlain) + (stopAtParagraph ? QString() : CarriageReturn);
    ExtendOverOtherText(sel, set, annotated);
    text = sel.Text();
    paragraphEnd = false;
    if (stopAtParagraph) {
        paragraphEnd = AtParagraphEnd(sel);
    } else if (inCell && text.contains(EndOfCell)) {
        // The run reached the cell's end: the next text lies in the next
        // cell that holds any, past the empty ones; the run that is left
        // is that cell's start, and none of it counts as text.
        text.clear();
        remembered->Select();
        sel.MoveWhile(set, wdForward);
        sel.MoveStartUntil(CarriageReturn, wdBackward);
        if (annotated && sel.FieldCount() == 1)
            sel.Collapse(wdCollapseStart);
    } else {
        // Word may end the first move short of the run's end, at a
        // field's marks; a second move takes what it left.
        ExtendOverOtherText(sel, set, annotated);
        text = sel.Text();
    }
    if (text.size() > maxLength) {
        remembered->Select();
        sel.MoveEnd(wdCharacter, maxLength);
        text = sel.Text();
    }
    OtherRunRange = sel.Range();
    range = OtherRunRange.get();
    return int(text.size());
}

int TWord2000App::ReadWordsFromFields(TWordInfo* words, IWordRange* range, quint8 refreshMode, bool keepFormat,
                                      const TBWDocFormat& target, const TBWDocFormat& source,
                                      const QString& nextText, const QString& prevText)
{
    const int scriptSlot = source.Script == 1 ? 1 : source.Script == 2 ? 2 : 0;
    const int readingSlot = IsMandarinScheme(source.RomanizationScheme)    ? 3
                            : IsCantoneseScheme(source.RomanizationScheme) ? 4
                                                                            : 0;
    if (scriptSlot == 0 && readingSlot == 0)
        return 0;
    const int count = HasTwoOrMoreParts(source)
                          ? ReadFieldWords(*this, words, range, keepFormat, target, source, scriptSlot, readingSlot)
                          : ReadSegmentedWords(words, range, keepFormat, source, (scriptSlot ? scriptSlot : readingSlot) - 1);
    if (readingSlot > 0)
        for (int i = 0; i < count; ++i)
            words[i].CapitalizeDef = StartsWithCapital(words[i].Items[readingSlot - 1].Text);
    CompleteWords(*this, words, count, refreshMode, target, source, nextText, prevText);
    return count;
}

bool TWord2000App::ReadRunFonts(TWordInfo* words, IWordRange* range, bool sourceIsSimplified)
{
    const QString text = range->Text();
    if (text.isEmpty())
        return false;
    const int item = sourceIsSimplified ? wiSimplified : wiTraditional;
    int p = 1;
    for (int i = 0; i < MaxConversionWords && p <= text.size(); ++i) {
        ReadWordFont(range->CharacterFont(p), words[i].Items[item].Font);
        p += std::max<int>(1, int(words[i].Items[item].Text.size()));
    }
    return true;
}

void TWord2000App::ApplyFontToSelection(const TBWFont& font)
{
    TWordRangeFont wordFont;
    wordFont.Name = font.Name;
    wordFont.Size = font.Size;
    wordFont.Color = font.Color;
    wordFont.Bold = font.Style & fsBold;
    wordFont.Italic = font.Style & fsItalic;
    Application->Selection()->SetFont(wordFont);
}

void TWord2000App::WriteConvertedWords(TWordInfo* words, int count, bool keepFormat, bool spaceAfter,
                                       bool spaceBefore, const TBWDocFormat& target, const TBWDocFormat&,
                                       const QString&, const QString&, IWordRange* range)
{
    if (count == 0)
        return;
    ResetBuffer();
    range->Select();
    TBWOptions& options = *GetOptions();
    const bool annotatedOut = HasTwoOrMoreParts(target);
    const bool mandarin = IsMandarinScheme(target.RomanizationScheme);
    const bool cantonese = IsCantoneseScheme(target.RomanizationScheme);
    const int readingItem = mandarin ? wiMandarin : wiCantonese;
    TBWFont spaceFont = target.Script > 0 ? options.ChineseFonts[0] : options.RomFonts[0];
    if (target.RomanizationScheme > 0)
        spaceFont.Name = options.ChineseFonts[0].Name;
    for (int i = 0; i < count; ++i) {
        const TWordInfo& word = words[i];
        const TWordInfRec& chars = word.Items[ScriptItem(target.Script)];
        const TWordInfRec& reading = word.Items[readingItem];
        const TWordInfRec& definition = word.Items[wiDefinition];
        const TBWFont charsFont = keepFormat ? chars.Font : options.ChineseFonts[0];
        const TBWFont readingFont = keepFormat ? reading.Font : options.RomFonts[0];
        const TBWFont definitionFont = keepFormat ? definition.Font : options.Def1Fonts[0];
        const bool hasChars = target.Script > 0 && !chars.Text.isEmpty();
        const bool hasReading = (mandarin || cantonese) && !reading.Text.isEmpty();
        const int parts = hasChars + hasReading + (target.DefinitionLanguage > 0 && !definition.Text.isEmpty());
        if (target.Segmented && (spaceBefore || i > 0) && (i == 0 ? spaceBefore : !annotatedOut || parts > 1))
            AppendRun(QStringLiteral(" "), spaceFont);
        if (annotatedOut && parts > 1)
            Builder.WriteWordInfoField(word, target, charsFont, readingFont, definitionFont,
                                       options.UseRubyFieldsEffective());
        else if (hasReading)
            AppendRun(reading.Text, readingFont);
        else if (hasChars)
            AppendRun(chars.Text, charsFont);
    }
    if (target.Segmented && spaceAfter)
        AppendRun(QStringLiteral(" "), spaceFont);
    CommitBuffer();
}

void TWord2000App::InsertFormattedText(const QString& text, const TBWFont& font)
{
    ResetBuffer();
    AppendRun(text, font);
    CommitBuffer();
}

void TWord2000App::ReplaceAllInSelection(const QString& find, const QString& replaceWith, bool matchCase)
{
    TWordFindArgs args;
    args.FindText = find;
    args.MatchCase = matchCase;
    args.Forward = true;
    args.Wrap = wdFindStop;
    args.ReplaceWith = replaceWith;
    args.Replace = wdReplaceAll;
    Application->Selection()->FindExecute(args);
}

void TWord2000App::ReplaceFullWidthAscii()
{
    const TWordSelectionPtr sel = Application->Selection();
    const QString text = sel->Text();
    if (text.isEmpty())
        return;
    SetProgressLabel(ConversionProgress, _("Replacing full-width characters"));
    TEventPacer pacer;
    for (char16_t c = 0xFF01; c <= 0xFF5E; ++c) {
        if (!text.contains(QChar(c)))
            continue;
        pacer.ProcessEventsIfDue();
        if (ProgressCancelled)
            break;
        ReplaceAllInSelection(QString(QChar(c)), QString(QChar(char16_t(c - 0xFEE0))), true);
    }
    SetProgressLabel(ConversionProgress, QString());
}

void TWord2000App::ReplacePunctuationForReadings()
{
    const TWordSelectionPtr sel = Application->Selection();
    // Each test reads the text as the replacements before it left it: the
    // ". " a "。" became may stand before a space already.
    const std::pair<const char16_t*, const char16_t*> steps[] = {
        {u"。", u". "}, {u".  ", u". "}, {u"、", u", "}, {u",  ", u", "}};
    for (const auto& [find, with] : steps)
        if (sel->Text().contains(QStringView(find)))
            ReplaceAllInSelection(QString::fromUtf16(find), QString::fromUtf16(with), false);
}
