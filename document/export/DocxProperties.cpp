// Run and paragraph properties of the DOCX export.
#include "document/export/DocxProperties.h"

#include <QtGlobal>

#include "foundation/fonts/ColorNames.h"
#include "platform/values/Rounding.h"

namespace {

// On/off values are written as words. No also serves to switch off a flag that a named style sets.
const QString Yes = QStringLiteral("true");
const QString No = QStringLiteral("false");

void WriteVal(QXmlStreamWriter& Xml, const QString& Element, const QString& Value)
{
    Xml.writeEmptyElement(Element);
    Xml.writeAttribute(QStringLiteral("w:val"), Value);
}

// Writes one side of a paragraph border. Width belongs to the side, while colour and distance from
// the text are shared by all four sides of Style.
void WriteBorder(QXmlStreamWriter& Xml, const QString& Element, int Width, const TBWParStyle& Style)
{
    Xml.writeEmptyElement(Element);
    // A side without a width is still written, as "none" and with no further attributes, so an
    // override can remove the border that the named style has on that side.
    if (Width <= 0) {
        Xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("none"));
        return;
    }
    QString colour;
    ColorToDocx(Style.BorderColor, colour);
    Xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
    // The unit is an eighth of a point, and the format allows 2 to 96 for line borders. A width of
    // 1 gives 8; a width of 20 would give 160 and is held at 96, which is 12 points.
    Xml.writeAttribute(QStringLiteral("w:sz"), QString::number(qBound(2, Width * 8, 96)));
    Xml.writeAttribute(QStringLiteral("w:space"), QString::number(RoundHalfEven(Style.BorderSpaceFromText)));
    Xml.writeAttribute(QStringLiteral("w:color"), colour);
}

// One side with a positive width is enough; colour and distance alone do not count as a border.
bool HasBorders(const TBWParStyle& Style)
{
    return Style.BorderWidthTop > 0 || Style.BorderWidthBottom > 0 || Style.BorderWidthLeft > 0 ||
           Style.BorderWidthRight > 0;
}

// Writes all four sides, in the order the schema sets: top, left, bottom, right.
void WriteBorders(QXmlStreamWriter& Xml, const TBWParStyle& Style)
{
    Xml.writeStartElement(QStringLiteral("w:pBdr"));
    WriteBorder(Xml, QStringLiteral("w:top"), Style.BorderWidthTop, Style);
    WriteBorder(Xml, QStringLiteral("w:left"), Style.BorderWidthLeft, Style);
    WriteBorder(Xml, QStringLiteral("w:bottom"), Style.BorderWidthBottom, Style);
    WriteBorder(Xml, QStringLiteral("w:right"), Style.BorderWidthRight, Style);
    Xml.writeEndElement();
}

void WriteSpacing(QXmlStreamWriter& Xml, const TBWParStyle& Style)
{
    Xml.writeEmptyElement(QStringLiteral("w:spacing"));
    Xml.writeAttribute(QStringLiteral("w:before"), QString::number(PointsToTwips(Style.SpaceAbove)));
    Xml.writeAttribute(QStringLiteral("w:after"), QString::number(PointsToTwips(Style.SpaceBelow)));
    Xml.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
    // With the line rule "auto" the value counts 240ths of a line, so a LineSpacing of 1.5 becomes
    // 360.
    Xml.writeAttribute(QStringLiteral("w:line"), QString::number(RoundHalfEven(double(Style.LineSpacing) * 240)));
    // Automatic spacing is switched off explicitly, since a reader would otherwise ignore the
    // before and after values above when it is on.
    Xml.writeAttribute(QStringLiteral("w:beforeAutospacing"), QStringLiteral("0"));
    Xml.writeAttribute(QStringLiteral("w:afterAutospacing"), QStringLiteral("0"));
}

void WriteIndents(QXmlStreamWriter& Xml, const TBWParStyle& Style)
{
    Xml.writeEmptyElement(QStringLiteral("w:ind"));
    Xml.writeAttribute(QStringLiteral("w:left"), QString::number(PointsToTwips(Style.IndentLeft)));
    Xml.writeAttribute(QStringLiteral("w:right"), QString::number(PointsToTwips(Style.IndentRight)));
    Xml.writeAttribute(QStringLiteral("w:firstLine"), QString::number(PointsToTwips(Style.IndentFirstLine)));
}

// Any code other than 1, 2 or 3 falls back to "start". The name "both" stands for justified text.
QString AlignmentName(quint8 Alignment)
{
    switch (Alignment) {
    case 1: return QStringLiteral("center");
    case 2: return QStringLiteral("end");
    case 3: return QStringLiteral("both");
    default: return QStringLiteral("start");
    }
}

} // namespace

void ColorToDocx(TColor Colour, QString& Text)
{
    if (Colour == AutomaticColor || Colour == ColorUnset) {
        Text = QStringLiteral("auto");
        return;
    }
    // ColorToHtml gives the colour with a leading "#", which is cut off here: "#1A2B3C" becomes
    // "1a2b3c".
    ColorToHtml(Colour, Text);
    Text = Text.mid(1).toLower();
}

int PointsToTwips(double Points)
{
    // A point has 20 twips, so 12.5 points give 250.
    return RoundHalfEven(Points * 20);
}

// TDocxRunStyles::KeyOf repeats the decisions made here on colour, bold, italic, size and vertical
// position. A change to what is written from the font must be made there too, or runs that look
// different would share one character style.
void WriteDocxRunProps(const TBWFont& Font, QXmlStreamWriter& RunProps, TColor MonoColour, quint8 BoldItalic,
                       bool Superscript)
{
    RunProps.writeEmptyElement(QStringLiteral("w:rFonts"));
    // The same face is named for each of the four script classes, so a run that mixes Latin and
    // Chinese text stays in one font.
    for (const char* attribute : {"w:ascii", "w:cs", "w:eastAsia", "w:hAnsi"})
        RunProps.writeAttribute(QString::fromLatin1(attribute), Font.Name);
    // The code can only add to the font's style, never take from it: a bold font with dbiItalic
    // comes out bold and italic. As dbiBold is 0, a caller that wants the font unchanged has to
    // pass dbiFont, not zero.
    const bool bold = (Font.Style & fsBold) || BoldItalic == dbiBold;
    const bool italic = (Font.Style & fsItalic) || BoldItalic == dbiItalic;
    WriteVal(RunProps, QStringLiteral("w:b"), bold ? Yes : No);
    WriteVal(RunProps, QStringLiteral("w:i"), italic ? Yes : No);
    QString colour;
    ColorToDocx(MonoColour != ColorUnset ? MonoColour : Font.Color, colour);
    WriteVal(RunProps, QStringLiteral("w:color"), colour);
    // Sizes are in half-points, so 10.5 points give 21.
    WriteVal(RunProps, QStringLiteral("w:sz"), QString::number(RoundHalfEven(double(Font.Size) * 2)));
    QString vertical = QStringLiteral("baseline");
    // Superscript, whether from the argument or the font, wins over a subscript font. Text on the
    // line is written as "baseline" rather than left out.
    if (Superscript || (Font.Style & fsSuperscript))
        vertical = QStringLiteral("superscript");
    else if (Font.Style & fsSubscript)
        vertical = QStringLiteral("subscript");
    WriteVal(RunProps, QStringLiteral("w:vertAlign"), vertical);
}

// A group is taken whole as soon as one of its fields differs, because its fields share one
// element. If only SpaceAbove and Alignment differ, the result is 16 + 64 = 80; with no difference
// it is 0.
quint8 DocxParDifferences(const TBWParStyle& Override, const TBWParStyle& Base)
{
    quint8 groups = 0;
    if (Override.KeepWithNext != Base.KeepWithNext)
        groups |= dpgKeepNext;
    if (Override.KeepLinesTogether != Base.KeepLinesTogether)
        groups |= dpgKeepLines;
    if (Override.PageBreakBefore != Base.PageBreakBefore)
        groups |= dpgPageBreak;
    // Colour and distance are compared even when no side has a width, so the group can be set for
    // two styles that both show no border.
    if (Override.BorderWidthTop != Base.BorderWidthTop || Override.BorderWidthBottom != Base.BorderWidthBottom ||
        Override.BorderWidthLeft != Base.BorderWidthLeft || Override.BorderWidthRight != Base.BorderWidthRight ||
        Override.BorderSpaceFromText != Base.BorderSpaceFromText || Override.BorderColor != Base.BorderColor)
        groups |= dpgBorders;
    if (Override.SpaceAbove != Base.SpaceAbove || Override.SpaceBelow != Base.SpaceBelow ||
        Override.LineSpacing != Base.LineSpacing)
        groups |= dpgSpacing;
    if (Override.IndentLeft != Base.IndentLeft || Override.IndentRight != Base.IndentRight ||
        Override.IndentFirstLine != Base.IndentFirstLine)
        groups |= dpgIndents;
    if (Override.Alignment != Base.Alignment)
        groups |= dpgAlignment;
    return groups;
}

void WriteDocxParGroups(const TBWParStyle& Style, quint8 Groups, bool Explicit, bool OverflowPunct,
                        QXmlStreamWriter& ParProps)
{
    // An override that clears a flag or the borders of its style must say
    // so, or the named style's value would stay in force.
    const auto flag = [&](quint8 group, const char* element, bool on) {
        // A group that was not chosen writes nothing, even when Explicit is set, so the named
        // style's value stays in force.
        if (!(Groups & group))
            return;
        if (on)
            ParProps.writeEmptyElement(QString::fromLatin1(element));
        else if (Explicit)
            WriteVal(ParProps, QString::fromLatin1(element), No);
    };
    flag(dpgKeepNext, "w:keepNext", Style.KeepWithNext);
    flag(dpgKeepLines, "w:keepLines", Style.KeepLinesTogether);
    flag(dpgPageBreak, "w:pageBreakBefore", Style.PageBreakBefore);
    // A style without borders leaves w:pBdr out altogether, while an override writes it with four
    // sides of "none".
    if ((Groups & dpgBorders) && (HasBorders(Style) || Explicit))
        WriteBorders(ParProps, Style);
    // Does not depend on Groups, so it is written even when no group is chosen.
    if (OverflowPunct)
        WriteVal(ParProps, QStringLiteral("w:overflowPunct"), QStringLiteral("0"));
    if (Groups & dpgSpacing)
        WriteSpacing(ParProps, Style);
    if (Groups & dpgIndents)
        WriteIndents(ParProps, Style);
    if (Groups & dpgAlignment)
        WriteVal(ParProps, QStringLiteral("w:jc"), AlignmentName(Style.Alignment));
}

void WriteDocxParProps(const TBWParStyle& Style, QXmlStreamWriter& ParProps)
{
    // Explicit is false because a style definition replaces no named style here: a cleared flag
    // can simply be left out.
    WriteDocxParGroups(Style, dpgAll, false, false, ParProps);
}

void WriteDocxParOverride(const TBWParStyle& Override, const TBWParStyle& Base, QXmlStreamWriter& ParProps)
{
    // When the two styles agree in every compared field, the group set is 0 and nothing is
    // written, leaving an empty w:pPr if the caller has opened one.
    WriteDocxParGroups(Override, DocxParDifferences(Override, Base), true, false, ParProps);
}
