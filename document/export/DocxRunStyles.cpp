#include "document/export/DocxRunStyles.h"

#include "document/export/DocxProperties.h"
#include "foundation/fonts/ColorNames.h"
#include "platform/values/Rounding.h"

namespace {

// From this many runs on a format gets a style: a style saves its own
// size after two runs already, but a document with only a few runs of a
// format (an inserted phrase, a test page) keeps every property on its
// runs, where each reader sees it, also one that looks at a run alone.
constexpr int StyledRunsAtLeast = 8;

} // namespace

TDocxRunStyles::TDocxRunStyles(const QList<TBWParStyle>& ParStyles) : m_prefix(QStringLiteral("BwRun"))
{
    // Style names are shared by paragraph and character styles.
    const auto taken = [&ParStyles](const QString& Prefix) {
        for (const TBWParStyle& style : ParStyles) {
            if (style.StyleName.startsWith(Prefix, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    while (taken(m_prefix))
        m_prefix += u'_';
}

TDocxRunStyles::TKey TDocxRunStyles::KeyOf(const TBWFont& Font, TColor MonoColour, quint8 BoldItalic)
{
    TColor colour = MonoColour != ColorUnset ? MonoColour : Font.Color;
    if (colour == ColorUnset)
        colour = AutomaticColor;   // both are written "auto"
    quint8 flags = 0;
    if ((Font.Style & fsBold) || BoldItalic == dbiBold)
        flags |= 1;
    if ((Font.Style & fsItalic) || BoldItalic == dbiItalic)
        flags |= 2;
    if (Font.Style & fsSuperscript)
        flags |= 4;
    else if (Font.Style & fsSubscript)
        flags |= 8;
    return {Font.Name, colour, RoundHalfEven(double(Font.Size) * 2), flags};
}

void TDocxRunStyles::Count(const TBWFont& Font, TColor MonoColour, quint8 BoldItalic)
{
    const TKey key = KeyOf(Font, MonoColour, BoldItalic);
    auto found = m_index.constFind(key);
    if (found == m_index.constEnd()) {
        found = m_index.insert(key, int(m_formats.size()));
        m_formats.append({Font, MonoColour, BoldItalic, 0, {}});
    }
    ++m_formats[*found].Runs;
}

void TDocxRunStyles::Settle()
{
    int number = 0;
    for (TFormat& format : m_formats) {
        if (format.Runs >= StyledRunsAtLeast)
            format.Style = m_prefix + QString::number(++number);
    }
}

QString TDocxRunStyles::StyleOf(const TBWFont& Font, TColor MonoColour, quint8 BoldItalic) const
{
    const auto found = m_index.constFind(KeyOf(Font, MonoColour, BoldItalic));
    return found == m_index.constEnd() ? QString() : m_formats[*found].Style;
}

void TDocxRunStyles::Write(QXmlStreamWriter& Xml) const
{
    for (const TFormat& format : m_formats) {
        if (format.Style.isEmpty())
            continue;
        Xml.writeStartElement(QStringLiteral("w:style"));
        Xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("character"));
        Xml.writeAttribute(QStringLiteral("w:customStyle"), QStringLiteral("1"));
        Xml.writeAttribute(QStringLiteral("w:styleId"), format.Style);
        Xml.writeEmptyElement(QStringLiteral("w:name"));
        Xml.writeAttribute(QStringLiteral("w:val"), format.Style);
        Xml.writeStartElement(QStringLiteral("w:rPr"));
        WriteDocxRunProps(format.Font, Xml, format.MonoColour, format.BoldItalic, false);
        Xml.writeEndElement();
        Xml.writeEndElement();
    }
}
