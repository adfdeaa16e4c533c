/*
 * Turns a paragraph style into "key=value" lines and reduces an override to the lines its style
 * lacks. OverrideText builds the full list for the override, drops what the style's own set
 * contains and packs the rest into one braced text, which SplitOverrideItems takes apart again on
 * loading. The comparison is by exact text, so both sides depend on the same number and font
 * formatting. During a save, the two caches spare repeated reading of style sections and repeated
 * formatting of fonts.
 */
#include "document/file/ParStyleLines.h"

#include <cmath>

#include "document/file/DocFileSections.h"
#include "foundation/fonts/FontText.h"
#include "platform/files/IniFile.h"
#include "platform/values/Rounding.h"

using namespace DocFile;

namespace {

// Style lengths are kept to six decimals, so that a value computed in
// single precision is written as the user typed it.
double Round6(float Value)
{
    const double value = Value;
    // Infinity and NaN have no 64-bit integer form, so they skip the rounding. So do values from
    // 1e9 up, where a float has no decimals left to tidy.
    if (!std::isfinite(value) || std::abs(value) >= 1e9)
        return value;
    // A float 0.1 is about 0.1000000015 as a double; times 1e6 it rounds to 100000, and the
    // division gives 0.1 again.
    return double(RoundHalfEven64(value * 1e6)) / 1e6;
}

QString Line(const char* Key, const QString& Value)
{
    return QLatin1String(Key) + u'=' + IniValue(Value);
}

QString Line(const char* Key, qint64 Value)
{
    return QLatin1String(Key) + u'=' + QString::number(Value);
}

QString FloatLine(const char* Key, float Value)
{
    return QLatin1String(Key) + u'=' + TBWIniFile::FloatToText(Round6(Value));
}

QString FontValue(const TBWFont& Font, bool Full)
{
    QString text;
    FontToText(Font, Full, text);
    return IniValue(text);
}

// With or without a cache the text comes from FontValue, so both ways yield equal lines.
// OverrideText relies on this, as the style sections are written without a cache and the overrides
// may use one.
void AddFonts(QStringList& Lines, const char* Kind, const TBWFontArray& Fonts, bool Full, TFontTextCache* Cache)
{
    static const char* const Variants[] = {"Normal", "Bold", "Italic"};
    for (int v = 0; v < 3; ++v)
        Lines.append(QStringLiteral("DefFont") + QLatin1String(Kind) + QLatin1String(Variants[v]) + u'=' +
                     (Cache ? Cache->Text(Fonts[v], Full) : FontValue(Fonts[v], Full)));
}

// Code 32 and below covers blanks and control characters. "StyleName=Body text" therefore needs
// quotes, while "Alignment=2" does not.
bool NeedsQuotes(const QString& Item)
{
    for (QChar c : Item)
        if (c.unicode() <= 32 || c == u'"' || c == u';')
            return true;
    return false;
}

} // namespace

// Fonts that compare equal must give equal hashes, so a field that the comparison ignores must not
// be added here.
size_t TFontTextCache::THash::operator()(const TBWFont& Font) const
{
    return qHashMulti(0, Font.Name, Font.Size, Font.Style, Font.Color, Font.ToneColor, Font.VerticalOffset);
}

const QString& TFontTextCache::Text(const TBWFont& Font, bool Full)
{
    // The full and the short text of one font may differ, so each form has its own map.
    auto& texts = m_texts[Full ? 1 : 0];
    auto found = texts.find(Font);
    if (found == texts.end())
        found = texts.emplace(Font, FontValue(Font, Full)).first;
    // The reference stays valid while further fonts are added, because unordered_map does not move
    // its elements when it grows.
    return found->second;
}

// The key names must match those in ReadParStyle, or a value would be written and not found again
// on loading.
QStringList ParStyleLines(const TBWParStyle& Style, TFontTextCache* Fonts)
{
    QStringList lines;
    lines.reserve(36);
    lines.append(Line("StyleName", Style.StyleName));
    lines.append(Line("Alignment", Style.Alignment));
    lines.append(FloatLine("IndentLeft", Style.IndentLeft));
    lines.append(FloatLine("IndentRight", Style.IndentRight));
    lines.append(FloatLine("IndentFirstLine", Style.IndentFirstLine));
    lines.append(Line("ParagraphType", Style.ParagraphType));
    lines.append(FloatLine("SpaceAbove", Style.SpaceAbove));
    lines.append(FloatLine("SpaceBelow", Style.SpaceBelow));
    lines.append(FloatLine("LineSpacing", Style.LineSpacing));
    lines.append(Line("IgnoreSpaceAtPageTop", Style.IgnoreSpaceAtPageTop ? 1 : 0));
    lines.append(Line("BorderWidthLeft", Style.BorderWidthLeft));
    lines.append(Line("BorderWidthRight", Style.BorderWidthRight));
    lines.append(Line("BorderWidthTop", Style.BorderWidthTop));
    lines.append(Line("BorderWidthBottom", Style.BorderWidthBottom));
    lines.append(FloatLine("BorderSpaceFromText", Style.BorderSpaceFromText));
    lines.append(Line("BorderColor", qint32(Style.BorderColor)));
    lines.append(Line("KeepWithNext", Style.KeepWithNext ? 1 : 0));
    lines.append(Line("KeepLinesTogether", Style.KeepLinesTogether ? 1 : 0));
    lines.append(Line("PageBreakBefore", Style.PageBreakBefore ? 1 : 0));
    lines.append(Line("DefaultCaps", Style.DefaultCaps));
    lines.append(Line("DefaultFontStyle", Style.DefaultFontStyle));
    AddFonts(lines, "Simp", Style.DefFontSimp, false, Fonts);
    AddFonts(lines, "Trad", Style.DefFontTrad, false, Fonts);
    AddFonts(lines, "Rom", Style.DefFontRom, true, Fonts);
    AddFonts(lines, "Def", Style.DefFontDef, false, Fonts);
    // ReadParStyle does not look at this key.
    lines.append(QStringLiteral("Tabs="));
    return lines;
}

// A section is read on the first request for its index and then kept, so it has to be complete by
// then; later changes go unseen. Use the reference before asking for another index, as QHash may
// move its values on insertion.
const QSet<QString>& TParStyleLineCache::StyleLines(int StyleIndex)
{
    auto found = Lines.find(StyleIndex);
    if (found == Lines.end()) {
        const QStringList lines = Ini.ReadSectionValues(StyleSection(StyleIndex));
        found = Lines.insert(StyleIndex, QSet<QString>(lines.cbegin(), lines.cend()));
    }
    return *found;
}

// With "Alignment=0" in the style and 2 in the override, and the rest equal, the result is
// {Alignment=2}.
QString OverrideText(const TBWParStyle& Override, const QSet<QString>& StyleLines, TFontTextCache* Fonts)
{
    QStringList items;
    for (const QString& line : ParStyleLines(Override, Fonts)) {
        if (StyleLines.contains(line))
            continue;
        // The whole line is quoted, key included, and inner quotes are doubled: StyleName=My "A"
        // becomes "StyleName=My ""A""".
        if (NeedsQuotes(line))
            items.append(u'"' + QString(line).replace(u'"', QLatin1String("\"\"")) + u'"');
        else
            items.append(line);
    }
    return items.isEmpty() ? QString() : u'{' + items.join(u';') + u'}';
}

// Goes through the text one character at a time, with quoted telling whether ";" separates items
// or belongs to one. A quote that is not closed runs to the end of the text.
QStringList SplitOverrideItems(const QString& Text)
{
    QStringList items;
    QString item;
    bool quoted = false;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (quoted) {
            if (c != u'"') {
                item.append(c);
            } else if (i + 1 < Text.size() && Text[i + 1] == u'"') {
                // Two quotes in a row inside a quoted item stand for one; the second is skipped so
                // that it does not close the item.
                item.append(c);
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"' && item.isEmpty()) {
            // A quote opens quoting just at the start of an item; further on it is an ordinary
            // character.
            quoted = true;
        } else if (c == u';') {
            items.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    // The last item has no ";" after it and is added here. Empty text thus gives one empty item,
    // not an empty list.
    items.append(item);
    return items;
}
