// Painting the words of a line: backgrounds, the caret bar, punctuation,
// the character, romanization and definition lines in their fonts and tone
// colours, note marks and formatting marks.
#include "document/layout/DefinitionFit.h"
#include "document/paint/LinePainter.h"
#include "document/paint/PaintGeometry.h"
#include "foundation/text/TextConvert.h"

namespace LinePainting {

bool TLinePainter::Filled(int i, TColor& Colour) const
{
    if (!output && Selected(i) && d.GetCaretMode() == 0) {
        Colour = d.SelectionColor;
        return true;
    }
    if (d.HighlightUnchecked && !d.Words[i]->Data.Checked) {
        Colour = Yellow;
        return true;
    }
    return false;
}

void TLinePainter::Background(int i, int Last)
{
    TColor colour = 0;
    if (!Filled(i, colour))
        return;
    const TBWWordMetrics& w = Met(i);
    const int x0 = R(w.X * m) + left;
    const int x1 = x0 + R(w.Width * m);
    const int boxTop = bottom - R(line.Height * g);
    c.FillRect(RectFromEdges(x0, boxTop, x1, bottom), colour);
    TColor next = 0;
    if (i >= Last || !Filled(i + 1, next))
        return;
    // The gap takes the first word's colour so that a run stays unbroken;
    // yellow only between two unchecked words.
    const bool unchecked = d.HighlightUnchecked && !d.Words[i]->Data.Checked;
    const bool nextUnchecked = d.HighlightUnchecked && !d.Words[i + 1]->Data.Checked;
    const bool selected = colour == d.SelectionColor && !output && Selected(i) && d.GetCaretMode() == 0;
    TColor gap = colour;
    if (selected && !(Selected(i + 1))) {
        if (!(unchecked && nextUnchecked))
            return;
        gap = Yellow;
    } else if (!selected && !nextUnchecked) {
        return;
    }
    const int nextX = R(Met(i + 1).X * m) + left;
    if (nextX > x1)
        c.FillRect(RectFromEdges(x1, boxTop, nextX, bottom), gap);
}

void TLinePainter::Caret(int i)
{
    const quint8 mode = d.GetCaretMode();
    if (output || mode == 0 || !d.HasSelection() || i != d.GetSelLastWord())
        return;
    const TBWWordMetrics& w = Met(i);
    const int x0 = R(w.X * m) + left;
    const int x = mode == 1 ? x0 - 2 : x0 + R(w.Width * m);
    const QRect bar = RectFromEdges(x, top, x + 2, bottom);
    // The editor hides its own caret while the main window is active.
    if (mainActive)
        c.FillRect(bar, Black);
    caret = bar.translated(0, line.ViewTop);
    caretSet = true;
}

void TLinePainter::Font(const TBWFont& Font, int i, float Factor, bool Bold, bool Italic)
{
    // Only a word on the selection background takes the selection's text
    // colour: a caret before or after a word leaves its text alone.
    const bool selectionText = simple && !output && Selected(i) && d.GetCaretMode() == 0;
    d.ApplyFontToCanvas(Font, c, mono, selectionText, scale * Factor);
    if (Bold || Italic) {
        TCanvasFont font = c.GetFont();
        font.Bold = font.Bold || Bold;
        font.Italic = font.Italic || Italic;
        c.SetFont(font);
    }
}

void TLinePainter::Run(int X, int Bottom, const QString& Text, const QString& ToneMap, bool Glyphs)
{
    TTextRunStyle style;
    style.ToneMap = ToneMap;
    style.Tones = tones;
    style.GlyphSpacing = Glyphs;
    style.Plain = plain;
    style.RightEdge = right;
    DrawTextRun(c, X, Bottom, Text, style);
}

TToneMaps TLinePainter::ToneMaps(const TBWWord& Word) const
{
    TToneMaps maps;
    // The first copy of a dual page has no tone colours.
    if (firstCopy)
        return maps;
    if (d.OutputToneColorsChin)
        maps.Char = Word.GetToneDigits(mandarin);
    // The drawn reading carries no syllable marks (U+001F), so neither may
    // its map: a kept mark would shift every later syllable by one letter.
    if (d.OutputToneColorsRom)
        maps.Rom = Word.GetRomToneMap(toneScheme, false);
    if (d.OutputToneColorsDef) {
        const QChar digit = Word.GetFirstToneDigit(mandarin);
        if (!digit.isNull())
            maps.Def = QString(digit);
    }
    return maps;
}

void TLinePainter::DefLine(int i, double Axis, int Bottom, float Size, const QString& DefMap)
{
    QString text;
    d.GetWordOutputDefinition(i, text);
    if (text.isEmpty())
        return;
    TBWFont defFont;
    d.GetWordDefFont(i, defFont);
    Font(defFont, i, Size, false, false);
    // The part the measurement of this line kept.
    GetWordShownDefinition(d, i, Met(i), c, scale, text);
    // The definition takes the colour of the word's first tone throughout.
    const QString map = DefMap.isEmpty() ? QString() : QString(text.size(), DefMap[0]);
    Run(R(Axis - Met(i).DefWidth / 2.0 * m), Bottom, text, map, false);
}

void TLinePainter::RomLine(int i, double Axis, int Bottom, float Size, const QString& RomMap)
{
    const TBWWord& word = *d.Words[i];
    const TBWWordMetrics& w = Met(i);
    QString text;
    d.GetWordOutputReading(i, text);
    const bool full =
        d.ShowFullRomWithChin && !word.Data.Superscript && !word.IsNumberLabel() && !word.Data.IsSymbol;
    if (text.isEmpty() && !full)
        return;
    TBWFont romFont;
    d.GetWordRomFont(i, romFont);
    Font(romFont, i, Size, false, false);
    const int romX = R(Axis - (w.RomWidth / 2.0 + w.RomLeadWidth) * m);
    if (!full) {
        Run(romX + R(w.RomLeadWidth * m), Bottom, text, RomMap, false);
        return;
    }
    // The punctuation repeated beside the reading, as one run.
    if (word.Paranote) {
        d.ApplyFontToCanvas(romFont, c, mono, !output, scale * word.Data.SizePercent / 100.0f * SuperFactor);
        c.TextOutBottom(romX - R(w.RomNoteWidth * m), Bottom, QStringLiteral("*"));
        Font(romFont, i, Size, false, false);
    }
    const QString lead = CjkPunctuationToAscii(word.Data.LeadingText);
    QString map = RomMap;
    if (text.isEmpty()) {
        d.GetWordOutputChinese(i, text);
        map = d.OutputToneColorsRom && !firstCopy ? QString(text.size(), QLatin1Char('0')) : QString();
    }
    QString all = lead + text + ConvertPunctForOutput(word.Data.TrailingText, 0);
    if (word.Data.FootnoteSource)
        all += QLatin1Char('*');
    if (!map.isEmpty())
        map = QString(lead.size(), QLatin1Char('0')) + map.leftJustified(all.size() - lead.size(), QLatin1Char('0'), true);
    Run(romX, Bottom, all, map, false);
}

void TLinePainter::Word(int i, int CommonTop)
{
    TBWWord& word = *d.Words[i];
    const TBWWordMetrics& w = Met(i);
    const TLineBottoms b = Bottoms(i, CommonTop);
    int x = R(w.X * m) + left;
    const double axis = w.Centre * m + x;
    const bool super = word.Data.Superscript;
    const float J = word.Data.SizePercent / 100.0f;
    const float size = super ? J * SuperFactor : J;
    const int sr = R(m * w.SuperRaise);
    const bool editorSelection = !output;

    const TToneMaps maps = ToneMaps(word);
    TBWFont mainFont;
    if (hasChar)
        d.GetWordChineseFont(i, d.OutputChars != 2, mainFont);
    else
        d.GetWordRomFont(i, mainFont);
    bool bold = false, italic = false;
    if (hasChar && !plain && !word.HasChineseText()) {
        const bool reference = d.IsResolvedReference(i);
        bold = word.Data.Bold || (reference && d.ReferencesBold);
        italic = !bold && (word.Data.Italic || (reference && d.ReferencesItalic));
    }
    Font(mainFont, i, size, bold, italic);
    const TCanvasFont wordFont = c.GetFont();

    // Note start mark.
    if (word.Paranote) {
        d.ApplyFontToCanvas(mainFont, c, mono, editorSelection, scale * J * SuperFactor);
        c.TextOutBottom(x, b.L - R(w.NoteRaise * m), QStringLiteral("*"));
        x += R(w.NoteWidth * m);
        c.SetFont(wordFont);
    }
    const int mainWidth = hasChar ? w.CharWidth : w.RomWidth;
    // Leading punctuation.
    const QString lead = word.GetLeadingOutput();
    if (!lead.isEmpty()) {
        const int start = d.PunctNextToMainText ? qMax(x, R(axis - m * (mainWidth / 2.0 + w.LeadWidth))) : x;
        Run(start, b.L - sr, lead, QString(), true);
    }
    x += R(w.LeadWidth * m);
    // The main line: characters, else the romanization in their place.
    QString text;
    int mainLeft = R(axis - mainWidth / 2.0 * m);
    if (hasChar) {
        d.GetWordOutputChinese(i, text);
        if (!text.isEmpty()) {
            if (d.HighlightUnchecked && !word.Data.SourceDivision)
                c.FillRect(RectFromEdges(mainLeft, b.L - sr - R(w.CharHeight * m), mainLeft + R(w.CharWidth * m),
                                         b.L - sr),
                           LightGrey);
            Run(mainLeft, b.L - sr, text, maps.Char, true);
        }
    } else if (hasRom) {
        d.GetWordOutputReading(i, text);
        if (d.PunctNextToMainText)
            mainLeft = x;
        Run(mainLeft, b.L - sr, text, maps.Rom, false);
    }
    const int core = qMax(w.CharWidth, qMax(w.RomWidth, w.DefWidth));
    x = d.PunctNextToMainText ? mainLeft + R(mainWidth * m) : R(axis + core / 2.0 * m);
    // Trailing punctuation, note mark and formatting marks.
    const QString trail = word.GetTrailingOutput();
    Run(x, b.L - sr, trail, QString(), true);
    x += R(w.TrailWidth * m);
    if (word.Data.FootnoteSource) {
        d.ApplyFontToCanvas(mainFont, c, mono, false, scale * J * SuperFactor);
        c.TextOutBottom(x, b.L - sr - (super ? 0 : R(w.NoteRaise * m)), QStringLiteral("*"));
        x += R(w.NoteWidth * m);
        c.SetFont(wordFont);
    }
    if (marks && (word.Data.EndParagraph || word.HasLineBreak()))
        c.TextOutBottom(x, b.L, word.Data.EndParagraph ? QStringLiteral("\u00B6") : QStringLiteral("\u21B2"));

    // Romanization line under or over the characters.
    if (hasChar && hasRom && !firstCopy)
        RomLine(i, axis, b.M, size, maps.Rom);
    if (hasDef && !secondCopy)
        DefLine(i, axis, b.K, size, maps.Def);
}

} // namespace LinePainting
