#pragma once
// The painter of one laid-out line, shared by the files that draw the line
// as a whole (LinePainter.cpp) and its words (WordPainter.cpp). Internal to
// the document library.
#include <QRect>
#include <QString>
#include <optional>

#include "document/BWDocuments.h"
#include "document/paint/TextRuns.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "platform/values/Rounding.h"

namespace LinePainting {

constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Grey = 0x808080;
constexpr TColor LightGrey = 0xA0A0A0;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0;
constexpr float SuperFactor = 9.0f / 14.0f;

inline int R(double Value)
{
    return RoundHalfEven(Value);
}

// A colour that may be unset; unset paints black, never white.
inline TColor OrBlack(TColor Colour)
{
    return Colour == ColorUnset ? Black : Colour;
}

// The tone digits of a word's three lines; empty: the font's colour.
struct TToneMaps {
    QString Char, Rom, Def;
};

// The bottoms of a word's three lines.
struct TLineBottoms {
    int L = 0, M = 0, K = 0;
};

class TLinePainter {
public:
    TLinePainter(TBWDocument& Doc, TCanvas& Canvas, int Line, bool SimpleView, bool Output, TColor Mono,
                 float Scale, bool ShowMarks, int Set, bool Plain, bool MainFormActive)
        : d(Doc), c(Canvas), line(Doc.Lines[Line]), index(Line), simple(SimpleView), output(Output), mono(Mono),
          scale(Scale), marks(ShowMarks), set(Set), plain(Plain), mainActive(MainFormActive)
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

    // The caret bar's place when the caret is on this line.
    std::optional<QRect> Paint(QRect Rect);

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
    bool mainActive;   // the main window is active: the editor's own caret is hidden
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
    void RomLine(int i, double Axis, int Bottom, float Size, const QString& RomMap);
    void DefLine(int i, double Axis, int Bottom, float Size, const QString& DefMap);
    TToneMaps ToneMaps(const TBWWord& Word) const;
    void Run(int X, int Bottom, const QString& Text, const QString& ToneMap, bool Glyphs);
    void Font(const TBWFont& Font, int i, float Factor, bool Bold, bool Italic);
};

} // namespace LinePainting
