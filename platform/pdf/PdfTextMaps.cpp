/*
 * Rewrites the ToUnicode maps of a PDF's fonts so that their entries name the characters drawn.
 * MendRadicalTextMaps finds each dictionary with such a map and passes the decoded text through
 * MendTextMap, which parses the entries, replaces their code points and writes them back between
 * the untouched head and tail. The replacement comes from the record of drawn characters first and
 * from a sorted table of equivalents second. An empty result means that the map is to be left
 * alone.
 */
#include "platform/pdf/PdfTextMaps.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace {

// Code points First to Last, both included, that share one equivalent.
struct TIdeographRange {
    char32_t First;
    char32_t Last;
    char32_t Ideograph;
};

// Generated at configure time from Debian's unicode-data, sorted by code.
const TIdeographRange EquivalentIdeographs[] = {
#include "EquivalentIdeographs.inc"
};

// One entry of a text map: a glyph code (hex digits as written) and the
// text it stands for.
struct TMapEntry {
    // The digits keep their leading zeros, since the length of a code is part of its meaning in a
    // CMap.
    QByteArray Code;
    QString Text;
};

QString TextOfHex(const QByteArray& Hex)
{
    // The bytes are UTF-16, high byte first: 4E004E8C gives two characters. A surrogate pair
    // arrives as two units and forms one code point in the string.
    const QByteArray bytes = QByteArray::fromHex(Hex);
    QString text;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t((quint8(bytes[i]) << 8) | quint8(bytes[i + 1])));
    return text;
}

QByteArray HexOfText(const QString& Text)
{
    // The reverse of TextOfHex, four digits per UTF-16 unit: "A" becomes 0041 and U+20000 becomes
    // D840DC00.
    QByteArray hex;
    for (QChar ch : Text)
        hex += QByteArray::number(ch.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

QByteArray HexCode(quint32 Code, int Digits)
{
    // Pads to the width of the range's first code, so that 1A with four digits is written as 001A.
    return QByteArray::number(Code, 16).rightJustified(Digits, '0').toUpper();
}

// The entries of the bfchar and bfrange sections; false for a map whose
// sections this reader does not understand (it is then left alone).
bool ReadEntries(const QByteArray& Map, QList<TMapEntry>& Entries, qsizetype& First, qsizetype& End)
{
    // The match is lazy, so each section ends at its own end keyword. The count in front is
    // matched to be replaced with the section but is not used for reading.
    static const QRegularExpression section(
        QStringLiteral("(\\d+)\\s+begin(bfchar|bfrange)\\s(.*?)\\sendbf(?:char|range)"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>|\\[|\\]"));
    // Latin-1 gives one character per byte, so the match positions can serve as byte offsets into
    // Map.
    const QString text = QString::fromLatin1(Map);
    First = -1;
    for (auto it = section.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // First stays at the start of the first section while End moves on to the end of the
        // latest one; together they bound the stretch that MendTextMap replaces.
        if (First < 0)
            First = match.capturedStart();
        End = match.capturedEnd();
        QStringList tokens;
        for (auto t = token.globalMatch(match.captured(3)); t.hasNext();)
            tokens.append(t.next().captured(0));
        const bool range = match.captured(2) == QLatin1String("bfrange");
        int i = 0;
        while (i < tokens.size()) {
            // A bfchar section is a flat list of pairs, code then text. A code without its text
            // makes the whole map count as not understood.
            if (!range) {
                if (i + 1 >= tokens.size())
                    return false;
                Entries.append({tokens[i].mid(1, tokens[i].size() - 2).toLatin1(),
                                TextOfHex(tokens[i + 1].mid(1, tokens[i + 1].size() - 2).toLatin1())});
                i += 2;
                continue;
            }
            // A range needs three parts: first code, last code and a destination.
            if (i + 2 >= tokens.size())
                return false;
            const QByteArray lo = tokens[i].mid(1, tokens[i].size() - 2).toLatin1();
            const QByteArray hi = tokens[i + 1].mid(1, tokens[i + 1].size() - 2).toLatin1();
            const quint32 from = lo.toUInt(nullptr, 16), to = hi.toUInt(nullptr, 16);
            // Every code of a range becomes an entry of its own, so reversed ranges and spans
            // above 65536 codes are refused before they are expanded.
            if (to < from || to - from > 0xFFFF)
                return false;
            i += 2;
            // A bracketed list gives each code its own text: <0010> <0011> [<4E00> <4E8C>] maps
            // 0010 to 4E00 and 0011 to 4E8C.
            if (tokens[i] == QLatin1String("[")) {
                ++i;
                for (quint32 code = from; code <= to && i < tokens.size() && tokens[i] != QLatin1String("]");
                     ++code, ++i)
                    Entries.append({HexCode(code, lo.size()), TextOfHex(tokens[i].mid(1, tokens[i].size() - 2).toLatin1())});
                ++i;   // the closing bracket
            } else {
                // One destination for the range: the last unit counts up.
                QString dest = TextOfHex(tokens[i].mid(1, tokens[i].size() - 2).toLatin1());
                // <0010> <0012> <4E00> gives 4E00, 4E01 and 4E02 for the three codes. An empty
                // destination adds no entries, as there is no last unit to count up.
                for (quint32 code = from; code <= to && !dest.isEmpty(); ++code) {
                    Entries.append({HexCode(code, lo.size()), dest});
                    dest.back() = QChar(char16_t(dest.back().unicode() + 1));
                }
                ++i;
            }
        }
    }
    // A map without any section counts as not understood.
    return First >= 0;
}

// The text of one entry mended by Mend, code point by code point.
template <typename TMend>
QString MendedText(const QString& Text, bool& Changed, const TMend& Mend)
{
    // Going through UCS-4 joins surrogate pairs, so Mend sees whole code points. Changed is only
    // ever set, never reset, and so adds up over all entries of a map.
    QString text;
    for (char32_t code : Text.toUcs4()) {
        const char32_t mended = Mend(code);
        Changed |= mended != code;
        text += QString::fromUcs4(&mended, 1);
    }
    return text;
}

// bfchar sections of at most 100 entries, as the CMap format asks.
QByteArray WriteEntries(const QList<TMapEntry>& Entries)
{
    QByteArray out;
    for (qsizetype i = 0; i < Entries.size(); i += 100) {
        // 250 entries give sections of 100, 100 and 50.
        const qsizetype count = qMin<qsizetype>(100, Entries.size() - i);
        out += QByteArray::number(count) + " beginbfchar\n";
        for (qsizetype n = i; n < i + count; ++n)
            out += '<' + Entries[n].Code + "> <" + HexOfText(Entries[n].Text) + ">\n";
        out += "endbfchar\n";
    }
    return out;
}

// The map rewritten entry by entry through Mend; empty when no entry
// changed or the map is not understood.
template <typename TMend>
QByteArray MendTextMap(const QByteArray& Map, const TMend& Mend)
{
    QList<TMapEntry> entries;
    qsizetype first = -1, end = -1;
    if (!ReadEntries(Map, entries, first, end))
        return {};
    bool changed = false;
    for (TMapEntry& entry : entries)
        entry.Text = MendedText(entry.Text, changed, Mend);
    if (!changed)
        return {};
    // Ranges come back as single entries, because mended texts need no longer count up from code
    // to code.
    return Map.left(first) + WriteEntries(entries) + Map.mid(end);
}

// The name a font dictionary gives its face, without the tag of a subset
// ("ABCDEF+").
QByteArray PdfFaceName(QPDFObjectHandle Font)
{
    QPDFObjectHandle base = Font.getKey("/BaseFont");
    if (!base.isName())
        return {};
    // getName includes the leading slash, which is cut off. What remains after the subset tag has
    // to match the names PdfFontName gives, as they are the keys of the glyph record.
    QByteArray name = QByteArray::fromStdString(base.getName()).mid(1);
    if (name.size() > 7 && name[6] == '+')
        name = name.mid(7);
    return name;
}

} // namespace

char32_t EquivalentUnifiedIdeograph(char32_t CodePoint)
{
    // Finds the first range that starts after CodePoint; the one before it is then the only range
    // that can hold it. This relies on the table being sorted by First.
    const auto* end = std::end(EquivalentIdeographs);
    const auto* it = std::upper_bound(std::begin(EquivalentIdeographs), end, CodePoint,
                                      [](char32_t code, const TIdeographRange& r) { return code < r.First; });
    if (it == std::begin(EquivalentIdeographs))
        return CodePoint;
    --it;
    // The code point may lie in the gap after that range, in which case it is returned unchanged.
    return CodePoint <= it->Last ? it->Ideograph : CodePoint;
}

QByteArray MendRadicalsInTextMap(const QByteArray& Map)
{
    return MendTextMap(Map, [](char32_t code) { return EquivalentUnifiedIdeograph(code); });
}

QByteArray MendTextMapFromDrawing(const QByteArray& Map, const TPdfGlyphTexts& Glyphs, const QByteArray& FontName)
{
    return MendTextMap(Map, [&](char32_t code) {
        const char32_t drawn = DrawnCharacter(Glyphs, FontName, code);
        // 0 means that the record cannot tell, as for a font name it does not hold; the table
        // decides then.
        return drawn ? drawn : EquivalentUnifiedIdeograph(code);
    });
}

void MendRadicalTextMaps(QPDF& Pdf, const TPdfGlyphTexts& Glyphs)
{
    for (QPDFObjectHandle& object : Pdf.getAllObjects()) {
        // Any dictionary with a /ToUnicode key is taken as a font, wherever it stands in the
        // document.
        if (!object.isDictionary() || !object.hasKey("/ToUnicode"))
            continue;
        QPDFObjectHandle map = object.getKey("/ToUnicode");
        if (!map.isStream())
            continue;
        // Decoded first, since the map is parsed as plain text and is usually stored compressed.
        const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
        const QByteArray mended =
            MendTextMapFromDrawing(QByteArray(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize())),
                                   Glyphs, PdfFaceName(object));
        // The new data is plain, so the null filter and parameters replace those of the old
        // compressed stream.
        if (!mended.isEmpty())
            map.replaceStreamData(mended.toStdString(), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    }
}
