// Measuring one word into a metric set: the extents of its lines and
// punctuation, the gap after it, the raises, and its box.
#include "document/BWDocuments.h"
#include "document/layout/DefinitionFit.h"
#include "document/layout/LayoutUnits.h"
#include "platform/values/Rounding.h"

namespace {

// The word's fonts for one measurement.
struct TWordFonts {
    TBWFont Chinese, Rom, Def;
};

} // namespace

void TBWDocument::MeasureWord(int Index, int MetricsSet, TCanvas& Canvas, float Scale, bool KeepNonChinesePlain)
{
    TBWWord& word = *Words[Index];
    TBWWordMetrics& m = word.Metrics(MetricsSet);
    m = TBWWordMetrics();
    TWordFonts fonts;
    GetWordChineseFont(Index, OutputChars != 2, fonts.Chinese);
    GetWordRomFont(Index, fonts.Rom);
    GetWordDefFont(Index, fonts.Def);
    const bool super = word.Data.Superscript;
    const float full = word.Data.SizePercent * 0.01f * Scale;
    const float size = super ? full * 9.0f / 14.0f : full;
    const bool noteMark = word.Data.FootnoteSource || word.Paranote;
    auto apply = [&](const TBWFont& font, float factor) { ApplyFontToCanvas(font, Canvas, ColorUnset, false, factor); };

    // The definition line is measured last: how much of it shows depends
    // on the word's other lines.
    QString text;
    bool romMeasured = false;
    if (GetOutputDefLang() > 0)
        GetWordOutputDefinition(Index, text);
    const bool defMeasured = !text.isEmpty();
    // Romanization line.
    const bool fullRom = ShowFullRomWithChin && OutputChars > 0;
    if (OutputRom > 0) {
        GetWordOutputReading(Index, text);
        const bool shownBeside = ShowFullRomWithChin && !super && !word.IsNumberLabel() && !word.Data.IsSymbol;
        romMeasured = OutputChars == 0 || !text.isEmpty() || shownBeside;
        if (romMeasured) {
            apply(fonts.Rom, size);
            if (ShowFullRomWithChin && text.isEmpty())
                GetWordOutputChinese(Index, text);
            MeasureText(text, false, Canvas, m.RomWidth, m.RomHeight);
            if (fullRom) {
                MeasureText(ConvertPunctForOutput(word.Data.LeadingText, 0), false, Canvas, m.RomLeadWidth,
                            m.RomLeadHeight);
                MeasureText(ConvertPunctForOutput(word.Data.TrailingText, 0), false, Canvas, m.RomTrailWidth,
                            m.RomTrailHeight);
            }
        }
    }
    // Character line.
    if (OutputChars > 0) {
        apply(fonts.Chinese, size);
        if (!word.HasChineseText() && !KeepNonChinesePlain) {
            const bool reference = IsResolvedReference(Index);
            TCanvasFont font = Canvas.GetFont();
            if (word.Data.Bold || (reference && ReferencesBold))
                font.Bold = true;
            else if (word.Data.Italic || (reference && ReferencesItalic))
                font.Italic = true;
            Canvas.SetFont(font);
        }
        GetWordOutputChinese(Index, text);
        MeasureText(text.isEmpty() ? QStringLiteral(" ") : text, false, Canvas, m.CharWidth, m.CharHeight);
    }
    // Punctuation in the font now on the canvas: the character font, else
    // the romanization font, else the definition font, also when that line
    // had no text to measure.
    if (OutputChars <= 0 && !romMeasured)
        apply(OutputRom > 0 && !defMeasured ? fonts.Rom : fonts.Def, size);
    MeasureText(word.GetLeadingOutput(), true, Canvas, m.LeadWidth, m.LeadHeight);
    MeasureText(word.GetTrailingOutput(), true, Canvas, m.TrailWidth, m.TrailHeight);

    // The gap after the word and the note mark's raise.
    const TBWFont& lineFont = OutputChars > 0 ? fonts.Chinese : fonts.Rom;
    int spaceWidth = 0, h1 = 0, h2 = 0, space = 0;
    if (super) {
        if (noteMark)
            MeasureText(word.GetNoteMark(), false, Canvas, m.NoteWidth, m.NoteHeight);
        MeasureText(QStringLiteral(" "), false, Canvas, spaceWidth, h1);
        apply(lineFont, full);
        MeasureText(QStringLiteral(" "), false, Canvas, spaceWidth, h2);
        space = RoundHalfEven(word.GetSpaceFactor() * h2);
        m.SuperRaise = h2 - h1;
    } else {
        MeasureText(QStringLiteral(" "), false, Canvas, spaceWidth, h2);
        space = RoundHalfEven(word.GetSpaceFactor() * h2);
        if (noteMark) {
            apply(lineFont, full * 9.0f / 14.0f);
            MeasureText(word.GetNoteMark(), false, Canvas, m.NoteWidth, m.NoteHeight);
            MeasureText(QStringLiteral(" "), false, Canvas, spaceWidth, h1);
            m.NoteRaise = h2 - h1;
        }
    }
    if (fullRom && OutputRom > 0 && fonts.Chinese.Size > 0) {
        const float ratio = fonts.Rom.Size / fonts.Chinese.Size;
        m.RomNoteWidth = RoundHalfEven(m.NoteWidth * ratio);
        m.RomNoteHeight = RoundHalfEven(m.NoteHeight * ratio);
    }

    if (defMeasured) {
        apply(fonts.Def, size);
        GetWordShownDefinition(*this, Index, m, Canvas, Scale, text);
        MeasureText(text, false, Canvas, m.DefWidth, m.DefHeight);
    }

    // SpaceAfter: -1 keeps a word boundary without a gap where only the
    // characters are shown and Chinese words are not spaced.
    if (word.Data.EndParagraph || word.HasLineBreak() || word.Data.NoSpaceAfter)
        m.SpaceAfter = 0;
    else if (word.Data.InvisibleStop)
        m.SpaceAfter = 2 * space;
    else if (GetOutputLineCount() == 1)
        m.SpaceAfter = OutputChars < 1 || SegmentChinOnlyText ? space : -1;
    else
        m.SpaceAfter = space;

    TWordBoxFlags flags;
    flags.PunctNextToMainText = PunctNextToMainText;
    flags.ShowFullRomWithChin = ShowFullRomWithChin;
    flags.HasCharLine = OutputChars > 0;
    flags.HasRomLine = OutputRom > 0;
    flags.HasDefLine = defMeasured;
    flags.NoteStart = word.Paranote;
    flags.FootnoteSource = word.Data.FootnoteSource;
    ComputeWordBox(m, flags);
    m.CharRaise = PointsToLayout(RaiseOf(fonts.Chinese));
    m.RomRaise = PointsToLayout(RaiseOf(fonts.Rom));
    m.DefRaise = PointsToLayout(RaiseOf(fonts.Def));
    // Only the layout set makes a word measured: a drawn line must not hide
    // a change from the next layout.
    if (MetricsSet == msLayout)
        word.ClearChanged();
}
