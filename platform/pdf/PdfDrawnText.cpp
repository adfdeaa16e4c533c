#include "platform/pdf/PdfDrawnText.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Characters laid out at a time when the faces of a font are found: a
// line of them stays well within the layout's coordinates.
constexpr qsizetype PdfFaceProbeLength = 256;

quint16 NameTableWord(const QByteArray& Table, qsizetype At)
{
    if (At < 0 || At + 2 > Table.size())
        return 0;
    return quint16((quint8(Table[At]) << 8) | quint8(Table[At + 1]));
}

// The faces Qt draws Characters with in Font: the font itself and the
// fallbacks that supply the glyphs it lacks.
QList<QRawFont> FacesDrawing(const QFont& Font, const QString& Characters)
{
    QList<QRawFont> faces;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    qsizetype length = 0;
    for (qsizetype from = 0; from < Characters.size(); from += length) {
        length = qMin(PdfFaceProbeLength, Characters.size() - from);
        // A surrogate pair stays whole.
        if (from + length < Characters.size() && Characters[from + length - 1].isHighSurrogate())
            ++length;
        QTextLayout layout(Characters.mid(from, length), Font);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setNumColumns(int(length));
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (!faces.contains(run.rawFont()))
                faces.append(run.rawFont());
        }
    }
    return faces;
}

} // namespace

void TPdfDrawnText::Add(const QFont& Font, const QString& Text)
{
    TFontText& drawn = m_fonts[Font];
    for (char32_t code : Text.toUcs4()) {
        if (!drawn.Seen.contains(code)) {
            drawn.Seen.insert(code);
            drawn.Characters.append(code);
        }
    }
}

TPdfGlyphTexts TPdfDrawnText::Glyphs() const
{
    TPdfGlyphTexts glyphs;
    for (auto font = m_fonts.cbegin(); font != m_fonts.cend(); ++font) {
        const QList<char32_t>& codes = font->Characters;
        const QString characters = QString::fromUcs4(codes.constData(), codes.size());
        for (const QRawFont& face : FacesDrawing(font.key(), characters)) {
            const QByteArray name = PdfFontName(face);
            if (name.isEmpty())
                continue;
            TPdfFaceGlyphs& entry = glyphs[name];
            if (!entry.Face.isValid())
                entry.Face = face;
            for (char32_t code : codes) {
                entry.Characters.insert(code);
                const QList<quint32> indexes = entry.Face.glyphIndexesForString(QString::fromUcs4(&code, 1));
                if (indexes.size() != 1 || indexes[0] == 0)
                    continue;
                QList<char32_t>& drawn = entry.Drawn[indexes[0]];
                if (!drawn.contains(code))
                    drawn.append(code);
            }
        }
    }
    return glyphs;
}

char32_t DrawnCharacter(const TPdfGlyphTexts& Glyphs, const QByteArray& FontName, char32_t Code)
{
    const auto face = Glyphs.constFind(FontName);
    if (face == Glyphs.constEnd())
        return 0;
    // A character the document holds stays as it is; only a code point
    // that was never drawn (a radical, a control) is looked up by glyph.
    if (face->Characters.contains(Code))
        return Code;
    const QList<quint32> indexes = face->Face.glyphIndexesForString(QString::fromUcs4(&Code, 1));
    if (indexes.size() != 1)
        return 0;
    const QList<char32_t> drawn = face->Drawn.value(indexes[0]);
    if (drawn.isEmpty())
        return 0;
    return drawn.contains(Code) ? Code : drawn.first();
}

QByteArray PdfFontName(const QRawFont& Face)
{
    // The "name" table's records: platform, encoding, language, name id,
    // length and offset; id 6 is the PostScript name, in UTF-16 on the
    // Unicode and Windows platforms, in single bytes on the Macintosh.
    const QByteArray table = Face.fontTable("name");
    const int count = NameTableWord(table, 2);
    const int strings = NameTableWord(table, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * qsizetype(i);
        if (NameTableWord(table, record + 6) != 6)
            continue;
        const int platform = NameTableWord(table, record);
        const QByteArray raw = table.mid(strings + NameTableWord(table, record + 10), NameTableWord(table, record + 8));
        QByteArray name;
        if (platform == 1) {
            name = raw;
        } else {
            for (qsizetype at = 0; at + 1 < raw.size(); at += 2)
                name += char(NameTableWord(raw, at) & 0x7F);
        }
        if (!name.isEmpty())
            return name.replace(' ', '_');
    }
    return {};
}
