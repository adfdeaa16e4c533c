// The [Paragraph style N] sections: one section per named style, and the
// same record writer and reader for the inline overrides of paragraphs.
#include <algorithm>
#include <map>

#include "document/BWDocuments.h"
#include "document/file/DocFileSections.h"
#include "document/file/ParStyleLines.h"
#include "foundation/fonts/FontText.h"
#include "platform/files/IniFile.h"

using namespace DocFile;

namespace {

// Lengths and widths read from a file stay within sizes no real style
// uses, so that a damaged value cannot drive the layout without bound.
constexpr double MaxStylePoints = 100000;
constexpr int MaxBorderWidth = 100;

// The current value doubles as the default, so a missing key leaves the length as it was, apart
// from the clamp. A number beyond the limit is moved to it, not dropped: 250000 becomes 100000.
// Negative lengths pass, such as -18 for a hanging first line.
float ReadLength(const TBWIniFile& Ini, const QString& Section, const char* Key, float Current)
{
    return float(std::clamp(Ini.ReadFloat(Section, QLatin1String(Key), Current), -MaxStylePoints, MaxStylePoints));
}

// Unlike ReadLength, this drops a number outside Low..High and keeps the current one: with
// Alignment at 1, a file value of 7 leaves 1. For such a code the nearest legal number would mean
// something else.
int ReadBounded(const TBWIniFile& Ini, const QString& Section, const char* Key, int Current, int Low, int High)
{
    const int value = Ini.ReadInteger(Section, QLatin1String(Key), Current);
    return value >= Low && value <= High ? value : Current;
}

// The index v picks both the key ending and the array slot, so the order of Variants has to match
// AddFonts in ParStyleLines.cpp; otherwise bold and italic would change places on loading.
void ReadFonts(const TBWIniFile& Ini, const QString& Section, const char* Kind, TBWFontArray& Fonts)
{
    static const char* const Variants[] = {"Normal", "Bold", "Italic"};
    for (int v = 0; v < 3; ++v) {
        const QString key = QStringLiteral("DefFont") + QLatin1String(Kind) + QLatin1String(Variants[v]);
        // An absent key must not reach TextToFont as empty text; skipping it keeps the font that
        // the caller's record already holds.
        if (Ini.ValueExists(Section, key))
            TextToFont(Ini.ReadString(Section, key, QString()), Fonts[v], true, false);
    }
}

// The style number of a section name "Paragraph style N" (N in plain
// decimal, below the limit of styles), or -1.
int StyleNumber(const QString& Section)
{
    if (!Section.startsWith(StyleSectionPrefix, Qt::CaseInsensitive))
        return -1;
    const QString digits = Section.mid(StyleSectionPrefix.size());
    bool ok = false;
    const int number = digits.toInt(&ok);
    // Turning the number back into text refuses spellings that toInt accepts, such as "03" or
    // "+3", so these cannot claim the slot of style 3. The upper limit also bounds how far
    // ReadParStyles grows the list.
    if (!ok || number < 0 || number >= MaxParStyles || QString::number(number) != digits)
        return -1;
    return number;
}

} // namespace

void TBWDocument::WriteParStyle(const TBWParStyle& Style, const QString& Section, TBWIniFile& Ini)
{
    for (const QString& line : ParStyleLines(Style)) {
        // The split is at the first "=", since keys hold none but a value may. The values come
        // from ParStyleLines already in ini form and are not converted again.
        const qsizetype eq = line.indexOf(u'=');
        Ini.WriteString(Section, line.left(eq), line.mid(eq + 1));
    }
}

// Keys that are missing keep what Style holds on entry, so the caller chooses the base:
// ReadParStyles passes a freshly initialised style, ParseParStyleOverride a copy of the style
// being overridden.
void TBWDocument::ReadParStyle(TBWParStyle& Style, const QString& Section, const TBWIniFile& Ini)
{
    // Border space and colour depend on the widths, so these come last.
    Style.StyleName = Ini.ReadString(Section, QStringLiteral("StyleName"), Style.StyleName);
    ReadFonts(Ini, Section, "Simp", Style.DefFontSimp);
    ReadFonts(Ini, Section, "Trad", Style.DefFontTrad);
    ReadFonts(Ini, Section, "Rom", Style.DefFontRom);
    ReadFonts(Ini, Section, "Def", Style.DefFontDef);
    Style.Alignment = quint8(ReadBounded(Ini, Section, "Alignment", Style.Alignment, 0, 3));
    Style.ParagraphType = quint8(ReadBounded(Ini, Section, "ParagraphType", Style.ParagraphType, 0, 2));
    Style.IndentLeft = ReadLength(Ini, Section, "IndentLeft", Style.IndentLeft);
    Style.IndentRight = ReadLength(Ini, Section, "IndentRight", Style.IndentRight);
    Style.IndentFirstLine = ReadLength(Ini, Section, "IndentFirstLine", Style.IndentFirstLine);
    Style.SpaceAbove = ReadLength(Ini, Section, "SpaceAbove", Style.SpaceAbove);
    Style.SpaceBelow = ReadLength(Ini, Section, "SpaceBelow", Style.SpaceBelow);
    Style.IgnoreSpaceAtPageTop = Ini.ReadBool(Section, QStringLiteral("IgnoreSpaceAtPageTop"), Style.IgnoreSpaceAtPageTop);
    Style.LineSpacing = ReadLength(Ini, Section, "LineSpacing", Style.LineSpacing);
    Style.KeepWithNext = Ini.ReadBool(Section, QStringLiteral("KeepWithNext"), Style.KeepWithNext);
    Style.KeepLinesTogether = Ini.ReadBool(Section, QStringLiteral("KeepLinesTogether"), Style.KeepLinesTogether);
    Style.PageBreakBefore = Ini.ReadBool(Section, QStringLiteral("PageBreakBefore"), Style.PageBreakBefore);
    Style.BorderWidthLeft = ReadBounded(Ini, Section, "BorderWidthLeft", Style.BorderWidthLeft, 0, MaxBorderWidth);
    Style.BorderWidthRight = ReadBounded(Ini, Section, "BorderWidthRight", Style.BorderWidthRight, 0, MaxBorderWidth);
    Style.BorderWidthTop = ReadBounded(Ini, Section, "BorderWidthTop", Style.BorderWidthTop, 0, MaxBorderWidth);
    Style.BorderWidthBottom = ReadBounded(Ini, Section, "BorderWidthBottom", Style.BorderWidthBottom, 0, MaxBorderWidth);
    // The test uses the widths after reading, including those kept from the base. An override that
    // gives just BorderColor therefore works when its style has a border.
    const bool hasBorder = Style.BorderWidthLeft != 0 || Style.BorderWidthRight != 0 || Style.BorderWidthTop != 0 ||
                           Style.BorderWidthBottom != 0;
    if (hasBorder) {
        Style.BorderSpaceFromText = ReadLength(Ini, Section, "BorderSpaceFromText", Style.BorderSpaceFromText);
        Style.BorderColor = TColor(Ini.ReadInteger(Section, QStringLiteral("BorderColor"), qint32(Style.BorderColor)));
    } else {
        // Without a border the file's space and colour are ignored and set to fixed values, so an
        // override that takes the border away does not carry on the old ones.
        Style.BorderSpaceFromText = 4;
        Style.BorderColor = 0;
    }
    // The bounds are those of qint8, so the cast cannot wrap: 200 is refused instead of turning
    // into -56.
    Style.DefaultCaps = qint8(ReadBounded(Ini, Section, "DefaultCaps", Style.DefaultCaps, -128, 127));
    Style.DefaultFontStyle = ReadBounded(Ini, Section, "DefaultFontStyle", Style.DefaultFontStyle, 0, 2);
}

void TBWDocument::WriteParStyles(TBWIniFile& Ini)
{
    // The section number is the index in ParStyles, the same number that a "p" code of a word line
    // refers to. Reordering the list without the words would change their styles.
    for (int i = 0; i < GetParStyleCount(); ++i)
        WriteParStyle(ParStyles[i], StyleSection(i), Ini);
}

void TBWDocument::ReadParStyles(const TBWIniFile& Ini)
{
    // Sorting by number makes the result independent of the order of sections in the file. Where
    // two names give one number, differing just in case, emplace keeps the first.
    std::map<int, QString> sections;   // by style number
    for (const QString& name : Ini.ReadSections()) {
        const int number = StyleNumber(name);
        if (number >= 0 && Ini.SectionExists(name))
            sections.emplace(number, name);
    }
    for (const auto& [number, name] : sections) {
        // Numbers may have gaps: with sections 0 and 3 and an empty list, the size becomes 4 and
        // slots 1 and 2 are left without a section of their own.
        if (ParStyles.size() < number + 1)
            ParStyles.resize(number + 1);
        TBWParStyle& style = ParStyles[number];
        // The reset has to come before reading, because ReadParStyle would otherwise keep old
        // values for the missing keys.
        InitParStyle(style);
        // The section name stands in as the style name when the section has no StyleName key.
        style.StyleName = name;
        ReadParStyle(style, name, Ini);
    }
}
