/*
 * Turns styled text into RTF groups and assembles them into a document. FormatRun encodes the
 * text, marks its tone digits and puts the font's control words in front; the Append methods add
 * the result to the body. Fonts and colours enter their tables as runs are formatted, and the body
 * refers to them by number, so tables and body must be reset together. BuildRtfDocument comes
 * last, because it writes the tables ahead of the body.
 */
#include "foundation/RtfBuilder.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "foundation/fonts/FontEnumeration.h"
#include "platform/desktop/Clipboard.h"

namespace {

const QString PageNumToken = QStringLiteral("{PageNum}");
const QString PageCountToken = QStringLiteral("{PageCount}");
// The 1 is the stored field result, shown until the reader updates the field.
const QByteArray PageNumField = "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}";
const QByteArray PageCountField = "{\\field{\\*\\fldinst NUMPAGES }{\\fldrslt 1}}";

// Appends a decimal number without a temporary.
void AppendInt(QByteArray& out, int value)
{
    // Room for the 11 characters of -2147483648; to_chars writes no terminating zero, so the
    // length is taken from its end pointer.
    char buffer[12];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end - buffer);
}

// The RTF form of one UTF-16 unit.
void AppendRtfChar(char16_t unit, bool escapeAll, QByteArray& rtf)
{
    if (escapeAll || unit < 32 || unit > 127) {
        rtf += "\\u";
        AppendInt(rtf, qint16(unit));
        rtf += '?';
    } else if (unit == '\\' || unit == '{' || unit == '}') {
        // Braces too: a brace in a reading or a header must never open or
        // close a group.
        rtf += '\\';
        rtf += char(unit);
    } else {
        rtf += char(unit);
    }
}

bool IsToneDigitChar(QChar c)
{
    // These bounds also keep the index into Policy.ToneColors within 0..6.
    return c >= u'0' && c <= u'6';
}

// Copies the control word or escape starting at rtf[i] (a backslash),
// with its numeric parameter and delimiting space, and returns the index
// after it. Digits there belong to RTF, not to the text.
qsizetype CopyControl(const QByteArray& rtf, qsizetype i, QByteArray& out)
{
    const qsizetype n = rtf.size();
    qsizetype j = i + 1;
    if (j < n && !std::isalpha(uchar(rtf[j]))) {
        out += rtf.mid(i, 2);   // "\\", "\{", "\}", "\*" ...
        return j + 1;
    }
    while (j < n && std::isalpha(uchar(rtf[j])))
        ++j;
    if (j < n && rtf[j] == '-')
        ++j;
    while (j < n && std::isdigit(uchar(rtf[j])))
        ++j;
    if (j < n && rtf[j] == ' ')
        ++j;
    out += rtf.mid(i, j - i);
    return j;
}

} // namespace

TRtfBuilder::TRtfBuilder(const TRtfPolicy& policy) : Policy(policy) {}

void TRtfBuilder::ResetBuffer()
{
    FontTable.clear();
    ColorTable.clear();
    RtfBody.clear();
    PlainText.clear();
    // The run lengths count characters of PlainText, so the two are emptied together.
    PlainRuns.clear();
}

void TRtfBuilder::AppendRtf(const QByteArray& Rtf)
{
    RtfBody += Rtf;
}

void TRtfBuilder::AppendRun(const QString& Text, const TBWFont& Font, bool PageFields, const TToneDigits& Tones)
{
    FormatRun(Text, Font, PageFields, Tones, m_run);
    RtfBody += m_run;
    // The plain text keeps placeholders such as "{PageNum}" as they are, even when the RTF holds a
    // page field.
    AppendPlain(Text, Font);
}

void TRtfBuilder::AppendPlain(const QString& Text, const TBWFont& Font, const TBWFont* Reading)
{
    PlainText += Text;
    // Empty text adds no run, so with Writer's forms the run lengths add up to the length of
    // PlainText.
    if (Policy.WriterForms && !Text.isEmpty())
        PlainRuns.append({Text.size(), Font, Reading != nullptr, Reading ? *Reading : TBWFont()});
}

// Leaves PlainText alone, unlike AppendRun; the caller has to add the plain form itself.
void TRtfBuilder::AppendFormattedRun(const QString& Text, const TBWFont& Font, const TToneDigits& Tones)
{
    FormatRun(Text, Font, false, Tones, m_run);
    RtfBody += m_run;
}

int TRtfBuilder::FontIndex(const QString& Name)
{
    // Names compare over their first 500 characters, exactly.
    const QStringView key = QStringView(Name).left(500);
    for (int i = 0; i < FontTable.size(); ++i)
        if (QStringView(FontTable[i]).left(500) == key)
            return i;
    FontTable.append(Name);
    return int(FontTable.size()) - 1;
}

int TRtfBuilder::ColorIndex(TColor Colour)
{
    // An unset colour has no colour of its own: the reader's automatic one.
    if (Colour == AutomaticColor || Colour == ColorUnset)
        return 0;
    const qsizetype i = ColorTable.indexOf(Colour);
    if (i >= 0)
        return int(i) + 1;
    ColorTable.append(Colour);
    // After the append the size is already the new index plus 1: the first colour gets 1, the
    // second 2.
    return int(ColorTable.size());
}

void TRtfBuilder::EncodeRtfText(const QString& Text, bool EscapeAll, const TToneDigits& Tones, QByteArray& Rtf)
{
    // Unlike clear(), resize(0) keeps the memory for the next run.
    Rtf.resize(0);
    Rtf.reserve(Text.size() * (Policy.ToneMaps ? 12 : 8));
    if (!Policy.ToneMaps) {
        for (QChar c : Text)
            AppendRtfChar(c.unicode(), EscapeAll, Rtf);
        return;
    }
    // Each character in the colour of its digit; a position without a
    // valid digit keeps the last colour (-1: none, the run's colour).
    int colour = -1;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // With tones "3" for a text of two characters, the second has no digit and takes the first
        // one's colour. A ColorUnset entry ends the carried colour.
        if (i < Tones.size() && IsToneDigitChar(Tones[i])) {
            const TColor tone = Policy.ToneColors[Tones[i].unicode() - u'0'];
            colour = tone == ColorUnset ? -1 : ColorIndex(tone);
        }
        if (colour >= 0) {
            Rtf += "{\\cf";
            AppendInt(Rtf, colour);
            Rtf += ' ';
        }
        AppendRtfChar(Text[i].unicode(), EscapeAll, Rtf);
        // A surrogate pair stays in one group.
        if (Text[i].isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate())
            AppendRtfChar(Text[++i].unicode(), EscapeAll, Rtf);
        if (colour >= 0)
            Rtf += '}';
    }
}

void TRtfBuilder::AppendRunProperties(const TBWFont& Font, QByteArray& Rtf)
{
    // Both lookups may add to the tables, so formatting a run changes the builder even if its RTF
    // is then thrown away.
    const int font = FontIndex(Font.Name);
    const int colour = ColorIndex(Font.Color);
    Rtf += "\\f";
    AppendInt(Rtf, font);
    if (Policy.WriterForms) {
        Rtf += "\\dbch\\af";
        AppendInt(Rtf, font);
    }
    Rtf += "\\fs";
    // \fs counts half points, rounded up: 10.5 points gives 21, and 10.3 gives 21 as well.
    AppendInt(Rtf, int(std::ceil(double(Font.Size) * 2.0)));
    if (Font.Style & fsBold)
        Rtf += "\\b";
    else if (Policy.WriterForms)
        Rtf += "\\b0";
    if (Font.Style & fsItalic)
        Rtf += "\\i";
    else if (Policy.WriterForms)
        Rtf += "\\i0";
    const int raise = Policy.WordForms ? 0 : RaiseOf(Font);
    if (raise != 0) {
        Rtf += raise > 0 ? "\\up" : "\\dn";
        AppendInt(Rtf, 2 * qAbs(raise));
    }
    Rtf += "\\cf";
    AppendInt(Rtf, colour);
}

void TRtfBuilder::FormatRun(const QString& Text, const TBWFont& Font, bool PageFields, const TToneDigits& Tones,
                            QByteArray& Rtf)
{
    // Rtf is emptied before the text is encoded into m_encoded and perhaps m_toned, so it must be
    // neither of these buffers.
    Rtf.resize(0);
    QByteArray& r = m_encoded;
    r.resize(0);
    if (PageFields && !Policy.WordForms) {
        // The placeholders are found in the text before it is encoded, so
        // that an escaped brace can never form one.
        qsizetype pos = 0;
        QByteArray piece;
        while (pos < Text.size()) {
            const qsizetype num = Text.indexOf(PageNumToken, pos);
            const qsizetype count = Text.indexOf(PageCountToken, pos);
            // The nearer placeholder comes first; -1 means none is left. In "Page {PageNum} of
            // {PageCount}" the first pass finds 5 and 18, encodes "Page " and goes on at 14; the
            // second takes 18 and ends at 29, the end of the text.
            qsizetype next = num < 0 ? count : (count < 0 ? num : qMin(num, count));
            const qsizetype end = next < 0 ? Text.size() : next;
            // The tones are cut at the same place as the text to stay parallel. Each piece is
            // encoded on its own, so a tone colour does not carry over a page field.
            EncodeRtfText(Text.mid(pos, end - pos), false, Tones.mid(pos, end - pos), piece);
            r += piece;
            if (next < 0)
                break;
            const bool isNum = next == num;
            r += isNum ? PageNumField : PageCountField;
            pos = next + (isNum ? PageNumToken.size() : PageCountToken.size());
        }
    } else {
        EncodeRtfText(Text, false, Tones, r);
    }
    // Returning before AppendRunProperties keeps the font of an empty run out of the tables.
    if (r.isEmpty())
        return;

    if (Font.ToneNumsRaised || (Font.ToneNumsColoured && Font.ToneColor != Font.Color)) {
        FormatToneNumbers(r, Font.ToneColor, Font.ToneNumsRaised, m_toned);
        // The swap makes the marked text the current one without copying it.
        r.swap(m_toned);
    }
    Rtf.reserve(r.size() + 40);
    Rtf += '{';
    AppendRunProperties(Font, Rtf);
    // The space ends \cfN; without it a text starting with a digit would lengthen the colour
    // number.
    Rtf += ' ';
    Rtf += r;
    Rtf += '}';
}

void TRtfBuilder::FormatToneNumbers(const QByteArray& Rtf, TColor Colour, bool Superscript, QByteArray& Result)
{
    // An unset tone colour leaves the digits in the run's colour.
    QByteArray open = Superscript ? "{\\super" : "{";
    if (Colour != ColorUnset)
        open += "\\cf" + QByteArray::number(ColorIndex(Colour));
    open += ' ';
    const bool changes = Superscript || Colour != ColorUnset;

    Result.resize(0);
    Result.reserve(Rtf.size() + Rtf.size() / 2);
    const qsizetype n = Rtf.size();
    for (qsizetype i = 0; i < n;) {
        const char c = Rtf[i];
        if (c == '\\') {
            i = CopyControl(Rtf, i, Result);
            continue;
        }
        const bool last = i + 1 == n;
        const char next = last ? 0 : Rtf[i + 1];
        // In "zhong1 guo2" both digits are wrapped; in "ma12" only the 2 is, as the 1 is followed
        // by another digit. The 1 inside a page field is followed by '}' and stays as it is.
        if (changes && c >= '1' && c <= '6' && (last || next == ' ' || next == '-' || next == ')')) {
            Result += open;
            Result += c;
            Result += '}';
        } else {
            Result += c;
        }
        ++i;
    }
}

void TRtfBuilder::BuildRtfDocument(QByteArray& Rtf) const
{
    Rtf.clear();
    Rtf.reserve(RtfBody.size() + 64 * (FontTable.size() + ColorTable.size()) + 32);
    Rtf += "{\\rtf1{\\fonttbl";
    for (int i = 0; i < FontTable.size(); ++i) {
        QByteArray name;
        AsciiFontName(FontTable[i], name);
        Rtf += "{\\f" + QByteArray::number(i) + ' ' + name + ";}";
    }
    // The lone ';' is the empty entry 0, the automatic colour, which is why ColorIndex numbers the
    // table from 1.
    Rtf += "}{\\colortbl;";
    for (TColor colour : ColorTable) {
        const TColor rgb = SystemColorToRgb(colour);
        // Red is in the lowest byte: 0x0000FF gives \red255\green0\blue0.
        Rtf += "\\red" + QByteArray::number(rgb & 0xFF) + "\\green" + QByteArray::number((rgb >> 8) & 0xFF) +
               "\\blue" + QByteArray::number((rgb >> 16) & 0xFF) + ';';
    }
    Rtf += '}';
    Rtf += RtfBody;
    Rtf += '}';
}

bool TRtfBuilder::CopyRtfToClipboard(const QByteArray& Rtf, const QString& Text)
{
    // With Word's forms an empty Rtf leaves the clipboard untouched, and Text is not used.
    if (Policy.WordForms)
        return !Rtf.isEmpty() && Clipboard().SetTextAndRtf(QString(), Rtf);
    if (Rtf.isEmpty()) {
        Clipboard().SetText(Text);
        return false;
    }
    return Clipboard().SetTextAndRtf(Text, Rtf);
}
