// Painting one laid-out line into a rectangle of any canvas: the note
// separator, paragraph borders, numbers, and for every word its
// background, caret, punctuation, the character, romanization and
// definition lines in their fonts and tone colours, note marks and
// formatting marks.
#include <cmath>

#include "document/BWDocuments.h"
#include "document/DocEditorServices.h"
#include "document/paint/PaintGeometry.h"
#include "document/paint/TextRuns.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/text/TextConvert.h"
#include "foundation/ui/MainFormServices.h"
#include "platform/values/Rounding.h"

namespace {

constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Grey = 0x808080;
constexpr TColor LightGrey = 0xA0A0A0;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0;
constexpr float SuperFactor = 9.0f / 14.0f;

int R(double Value)
{
    return RoundHalfEven(Value);
}

// A colour that may be unset; unset paints black, never white.
TColor OrBlack(TColor Colour)
{
    return Colour == ColorUnset ? Black : Colour;
}

// The bottoms of a word's three lines.
struct TLineBottoms {
    int L = 0, M = 0, K = 0;
};

class TLinePainter {
public:
    TLinePainter(TBWDocument& Doc, TCanvas& Canvas, int Line, bool SimpleView, bool Output, TColor Mono,
                 float Scale, bool ShowMarks, int Set, bool Plain)
        : d(Doc), c(Canvas), line(Doc.Lines[Line]), index(Line), simple(SimpleView), output(Output), mono(Mono),
          scale(Scale), marks(ShowMarks), set(Set), plain(Plain)
    {
        g = Canvas.PixelsPerInch() * Scale / 96.0;
        l = Canvas.PixelsPerInch() * Scale / 72.0;
        hasChar = d.OutputChars > 0;
        hasRom = d.OutputRom > 0;
        hasDef = d.GetOutputDefLang() > 0;
        firstCopy = output && d.DualPDFOutput && !d.DualPassActive;
        secondCopy = output && d.DualPDFOutput && d.DualPassActive;
        const TRomanizationScheme scheme = d.GetToneColorScheme();
        mandarin = IsMandarinScheme(scheme);
        toneScheme = scheme;
        tones.Colors = d.GetActiveToneColors();
        tones.Count = IsCantoneseScheme(scheme) ? 7 : 6;
    }

    void Paint(QRect Rect);

private:
    TBWDocument& d;
    TCanvas& c;
    const TBWLineData line;   // a copy: the justification may not move it, but the list may grow
    int index;
    bool simple, output;
    TColor mono;
    float scale;
    bool marks;
    int set;
    bool plain;
    double g = 1, l = 1, m = 1;
    bool hasChar = false, hasRom = false, hasDef = false;
    bool firstCopy = false, secondCopy = false, mandarin = true;
    TRomanizationScheme toneScheme = 0;
    TToneTable tones;
    int left = 0, right = 0, top = 0, bottom = 0;
    QRect caret;
    bool caretSet = false;

    const TBWWordMetrics& Met(int i) const { return d.Words[i]->Metrics(set); }
    bool Selected(int i) const
    {
        return d.HasSelection() && i >= d.GetSelFirstWord() && i <= d.GetSelLastWord();
    }
    void NoteSeparator(QRect& Rect);
    void Borders(const QRect& Rect, int BoxTop, int BoxBottom);
    void Numbers();
    TLineBottoms Bottoms(int i, int InvertedTop) const;
    int InvertedTop() const;
    bool Filled(int i, TColor& Colour) const;
    void Background(int i, int Last);
    void Caret(int i);
    void Word(int i, int CommonTop);
    void Run(int X, int Bottom, const QString& Text, const QString& ToneMap, bool Glyphs);
    void Font(const TBWFont& Font, int i, float Factor, bool Bold, bool Italic);
};

void TLinePainter::Paint(QRect Rect)
{
    if (set == msLayout) {
        m = g;
    } else {
        d.JustifyLine(index, c, scale, simple, plain);
        m = 1;
    }
    if (line.NoteSeparator && !simple)
        NoteSeparator(Rect);
    left = Rect.left();
    right = RightOf(Rect);
    const int boxTop = Rect.top();
    const int boxBottom = boxTop + R(GetLineHeight(line) * g);
    if (d.Words.Count() == 0) {
        caret = RectFromEdges(left, boxTop, left + 2, boxBottom);
        caretSet = true;
    } else if (line.FirstWord >= 0 && line.LastWord >= line.FirstWord && line.LastWord < d.Words.Count()) {
        if (LineHasBorder(line))
            Borders(Rect, boxTop, boxBottom);
        top = boxTop + R(GetLineTopBorder(line) * g);
        bottom = top + R(line.Height * g);
        if (!simple && (d.ShowLineNumbers || d.ShowWordNumbers || d.ShowCharNumbers))
            Numbers();
        const int common = InvertedTop();
        for (int i = line.FirstWord; i <= line.LastWord; ++i) {
            Background(i, line.LastWord);
            Caret(i);
            Word(i, common);
        }
    }
    if (caretSet)
        DocEditorServices().SetCaretRect(caret);
    DocEditorServices().UpdateCaret();
}

void TLinePainter::NoteSeparator(QRect& Rect)
{
    const TBWPageLayout& layout = d.PageLayout;
    const int x1 = R(layout.MarginLeft * l) + Rect.left();
    const int x2 = R((d.GetPageWidth() - layout.MarginRight) * 0.3 * l) + Rect.left();
    const int y = Rect.top() + R(6 * l);
    c.DrawLine(x1, y, x2, y, R(l), OrBlack(d.OutputMonoColor));
    Rect.setTop(Rect.top() + R(12 * l));
}

void TLinePainter::Borders(const QRect& Rect, int BoxTop, int BoxBottom)
{
    const TColor colour = d.OutputMonoColor != ColorUnset ? d.OutputMonoColor : OrBlack(line.BorderColor);
    int x1 = left;
    int x2 = right - 1;
    if (!simple) {
        x1 = R((line.IndentLeftX - line.BorderSpace) * g) + left;
        x2 = right - R((line.IndentRightW - line.BorderSpace) * g);
    }
    // Side borders join the next line's when it is on the same page and
    // bordered at a side, unless this line closes the border.
    int sideEnd = BoxBottom;
    if (line.BorderBottom <= 0 && index + 1 < d.Lines.size()) {
        const TBWLineData& next = d.Lines[index + 1];
        if (next.Page == line.Page && (next.BorderLeft > 0 || next.BorderRight > 0))
            sideEnd = BottomOf(Rect);
    }
    auto pen = [&](int width) { return simple ? 2 : R(width * g); };
    if (line.BorderTop > 0)
        c.DrawLine(x1, BoxTop, x2, BoxTop, pen(line.BorderTop), colour);
    if (line.BorderBottom > 0)
        c.DrawLine(x1, sideEnd, x2, sideEnd, pen(line.BorderBottom), colour);
    if (line.BorderLeft > 0)
        c.DrawLine(x1, BoxTop, x1, sideEnd, pen(line.BorderLeft), colour);
    if (line.BorderRight > 0)
        c.DrawLine(x2, BoxTop, x2, sideEnd, pen(line.BorderRight), colour);
}

void TLinePainter::Numbers()
{
    QStringList parts;
    if (d.ShowLineNumbers)
        parts << QStringLiteral("L%1").arg(index + 1);
    if (d.ShowWordNumbers)
        parts << QStringLiteral("W%1").arg(line.FirstWord + 1);
    if (d.ShowCharNumbers)
        parts << QStringLiteral("C%1").arg(d.Words[line.FirstWord]->CharPos);
    TBWFont font;
    d.GetHeaderFontForPage(line.Page, font);
    font.Size = 8;
    d.ApplyFontToCanvas(font, c, d.OutputMonoColor != ColorUnset ? d.OutputMonoColor : Grey, false, scale);
    const int numbersRight = R(line.IndentLeftX * g) + left - R(10 * l);
    int y = bottom;
    for (int n = parts.size() - 1; n >= 0; --n) {
        const QSize extent = c.TextExtent(parts[n]);
        c.FillRect(RectFromEdges(numbersRight - extent.width(), y - extent.height(), numbersRight, y), White);
        c.TextOutBottom(numbersRight - extent.width(), y, parts[n]);
        y -= extent.height();
    }
}

int TLinePainter::InvertedTop() const
{
    int common = bottom;
    for (int i = line.FirstWord; i <= line.LastWord; ++i) {
        const TBWWordMetrics& w = Met(i);
        const int y = bottom - R(0.875 * w.DefHeight * m) - (hasChar ? R(0.9 * w.RomHeight * m) : 0);
        common = qMin(common, y);
    }
    return common;
}

TLineBottoms TLinePainter::Bottoms(int i, int CommonTop) const
{
    const TBWWordMetrics& w = Met(i);
    const int sr = R(m * w.SuperRaise);
    const int charRaise = R(d.GetWordChineseRaise(i) * l);
    const int romRaise = R(d.GetWordRomRaise(i) * l);
    const int defRaise = R(d.GetWordDefRaise(i) * l);
    TLineBottoms b;
    if (d.OutputInvertLines && d.GetOutputLineCount() > 1) {
        const int first = hasChar ? R(w.CharHeight * m) : R(0.9 * w.RomHeight * m);
        b.L = qMax(CommonTop, top + first + sr) - charRaise;
        b.M = (hasChar && hasRom ? b.L + R(0.9 * w.RomHeight * m) : b.L) - romRaise;
        b.K = (hasDef ? b.M + R(0.875 * w.DefHeight * m) : b.M) - defRaise;
        return b;
    }
    b.L = bottom - charRaise;
    b.M = (hasChar && hasRom ? b.L - R(w.CharHeight * m) - sr : b.L) - romRaise;
    if (hasRom)
        b.K = b.M - R(0.9 * w.RomHeight * m);
    else if (hasDef)
        b.K = b.L - R(w.CharHeight * m) - sr;
    else
        b.K = b.M;
    b.K -= defRaise;
    return b;
}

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
    if (MainFormServices().MainFormActive())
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

    // Tone maps: none in the first copy of a dual page.
    QString charMap, romMap, defMap;
    if (!firstCopy) {
        if (d.OutputToneColorsChin)
            charMap = word.GetToneDigits(mandarin);
        if (d.OutputToneColorsRom)
            romMap = word.GetRomToneMap(toneScheme, true);
        if (d.OutputToneColorsDef) {
            const QChar digit = word.GetFirstToneDigit(mandarin);
            if (!digit.isNull())
                defMap = QString(digit);
        }
    }
    TBWFont charFont, romFont, defFont;
    d.GetWordChineseFont(i, d.OutputChars != 2, charFont);
    d.GetWordRomFont(i, romFont);
    d.GetWordDefFont(i, defFont);
    const TBWFont& mainFont = hasChar ? charFont : romFont;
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
            Run(mainLeft, b.L - sr, text, charMap, true);
        }
    } else if (hasRom) {
        d.GetWordOutputReading(i, text);
        if (d.PunctNextToMainText)
            mainLeft = x;
        Run(mainLeft, b.L - sr, text, romMap, false);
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
    if (hasChar && hasRom && !firstCopy) {
        d.GetWordOutputReading(i, text);
        const bool full = d.ShowFullRomWithChin && !super && !word.IsNumberLabel() && !word.Data.IsSymbol;
        if (!text.isEmpty() || full) {
            Font(romFont, i, size, false, false);
            int romX = R(axis - (w.RomWidth / 2.0 + w.RomLeadWidth) * m);
            if (full) {
                if (word.Paranote) {
                    d.ApplyFontToCanvas(romFont, c, mono, editorSelection, scale * J * SuperFactor);
                    c.TextOutBottom(romX - R(w.RomNoteWidth * m), b.M, QStringLiteral("*"));
                    Font(romFont, i, size, false, false);
                }
                const QString romLead = CjkPunctuationToAscii(word.Data.LeadingText);
                QString body = text;
                QString map = romMap;
                if (body.isEmpty()) {
                    d.GetWordOutputChinese(i, body);
                    map = d.OutputToneColorsRom && !firstCopy ? QString(body.size(), QLatin1Char('0')) : QString();
                }
                QString all = romLead + body + ConvertPunctForOutput(word.Data.TrailingText, 0);
                if (word.Data.FootnoteSource)
                    all += QLatin1Char('*');
                if (!map.isEmpty())
                    map = QString(romLead.size(), QLatin1Char('0')) + map.leftJustified(all.size() - romLead.size(), QLatin1Char('0'), true);
                Run(romX, b.M, all, map, false);
            } else {
                Run(romX + R(w.RomLeadWidth * m), b.M, text, romMap, false);
            }
        }
    }
    // Definition line.
    if (hasDef && !secondCopy) {
        d.GetWordOutputDefinition(i, text);
        if (!text.isEmpty()) {
            Font(defFont, i, size, false, false);
            const QString map = defMap.isEmpty() ? QString() : QString(text.size(), defMap[0]);
            Run(R(axis - w.DefWidth / 2.0 * m), b.K, text, map, false);
        }
    }
}

} // namespace

void TBWDocument::DrawLine(int Line, TCanvas& Canvas, QRect Rect, bool SimpleView, bool Output, TColor MonoColour,
                           float Scale, bool ShowMarks, int MetricsSet, bool Plain)
{
    if (Line < 0 || Line >= Lines.size())
        return;
    TLinePainter painter(*this, Canvas, Line, SimpleView, Output, MonoColour, Scale, ShowMarks, MetricsSet, Plain);
    painter.Paint(Rect);
}
