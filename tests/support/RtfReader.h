#pragma once
// A reader of the RTF subset the program writes: groups, control words
// with their parameters, control symbols (\\ \{ \} \* \~ \'hh), \uN with its
// one replacement character, the font and colour tables, fields, headers
// and footers. Tests use it to check that an RTF is balanced and that the
// texts written come back as they went in; the in-process Word document
// pastes its Content: every character with its format, fields as Word
// stores them (U+0013 code U+0014 result U+0015), paragraph marks as '\r',
// \line as U+000B and \page as U+000C. Unknown control words are skipped.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cctype>

// A character's format as the RTF set it: font and colour numbers, the
// size in half points and the raise (\up positive, \dn negative) in half
// points.
struct TRtfCharFormat {
    int Font = 0;
    int HalfPoints = 24;
    bool Bold = false;
    bool Italic = false;
    bool Superscript = false;
    int Raise = 0;
    int Color = 0;
};

struct TRtfContentChar {
    QChar Char;
    TRtfCharFormat Format;
};

struct TRtfReadDocument {
    QStringList Fonts;               // by font number
    QList<quint32> Colors;           // by colour number - 1, 0x00BBGGRR
    QString Text;                    // body text: runs, field results; \par and \line as '\n', \tab as '\t'
    QStringList FieldInstructions;   // the text of each \fldinst, in order
    QMap<QString, QString> Parts;    // "header", "footerf" ... -> their text
    QStringList Controls;            // every control word with its parameter, in order ("fs28", "par")
    QList<TRtfContentChar> Content;  // the body as a word processor stores it
};

namespace rtfreader_detail {

struct TState {
    QString Destination;   // "" body, "fonttbl", "colortbl", "fldinst", "fldrslt", "skip", header names
    int Field = -1;        // index of the field instruction being read
    QString Part;          // the header or footer the group belongs to
    TRtfCharFormat Format;
    bool OpensField = false;   // this group is a \field: its end closes the field
};

// Applies a character-format control word; false when it is none.
inline bool ApplyFormatControl(const QString& word, const QByteArray& param, TRtfCharFormat& f)
{
    const int value = param.toInt();
    const bool on = param.isEmpty() || value != 0;
    if (word == "f")
        f.Font = value;
    else if (word == "fs")
        f.HalfPoints = value;
    else if (word == "b")
        f.Bold = on;
    else if (word == "i")
        f.Italic = on;
    else if (word == "up")
        f.Raise = param.isEmpty() ? 6 : value;
    else if (word == "dn")
        f.Raise = -(param.isEmpty() ? 6 : value);
    else if (word == "cf")
        f.Color = value;
    else if (word == "super")
        f.Superscript = true;
    else if (word == "nosupersub")
        f.Superscript = false;
    else if (word == "plain")
        f = TRtfCharFormat();
    else
        return false;
    return true;
}

inline bool IsHeaderFooter(const QString& word)
{
    static const QStringList names{"header", "headerl", "headerr", "headerf",
                                   "footer", "footerl", "footerr", "footerf"};
    return names.contains(word);
}

} // namespace rtfreader_detail

// False, with the reason in Error, for an RTF that is not one balanced
// group starting with \rtf1 or that holds a construct outside the subset.
inline bool ReadRtf(const QByteArray& rtf, TRtfReadDocument& doc, QString& Error)
{
    using namespace rtfreader_detail;
    doc = TRtfReadDocument();
    if (!rtf.startsWith("{\\rtf1")) {
        Error = "does not start with {\\rtf1";
        return false;
    }
    QList<TState> stack;
    TState state;
    QString fontName;
    quint32 red = 0, green = 0, blue = 0;
    bool colourSeen = false;
    int skipChars = 0;
    const qsizetype n = rtf.size();

    // contentChar stands for c in Content (a paragraph mark is '\r' there).
    auto put = [&](QChar c, QChar contentChar = QChar()) {
        if (skipChars > 0) {
            --skipChars;
            return;
        }
        if (state.Destination == "fonttbl") {
            fontName += c;
            return;
        }
        if (state.Destination == "colortbl")
            return;
        if (state.Destination == "fldinst" && state.Field >= 0)
            doc.FieldInstructions[state.Field] += c;
        else if (!state.Part.isEmpty())
            doc.Parts[state.Part] += c;
        else
            doc.Text += c;
        if (state.Part.isEmpty())
            doc.Content.append({contentChar.isNull() ? c : contentChar, state.Format});
    };

    for (qsizetype i = 0; i < n;) {
        const char c = rtf[i];
        if (c == '{') {
            if (stack.size() == 0 && i != 0) {
                Error = QStringLiteral("text after the document's closing brace at %1").arg(i);
                return false;
            }
            stack.append(state);
            state.OpensField = false;
            ++i;
        } else if (c == '}') {
            if (stack.isEmpty()) {
                Error = QStringLiteral("unbalanced '}' at %1").arg(i);
                return false;
            }
            if (state.Destination == "fonttbl" && !fontName.isEmpty() && stack.last().Destination == "fonttbl") {
                if (fontName.endsWith(';'))
                    fontName.chop(1);
                doc.Fonts.append(fontName);
                fontName.clear();
            }
            if (state.OpensField)
                doc.Content.append({QChar(0x15), state.Format});
            state = stack.takeLast();
            skipChars = 0;
            ++i;
            if (stack.isEmpty() && i != n) {
                Error = QStringLiteral("text after the document's closing brace at %1").arg(i);
                return false;
            }
        } else if (c == '\\') {
            if (i + 1 >= n) {
                Error = "backslash at the end";
                return false;
            }
            const char s = rtf[i + 1];
            if (!std::isalpha(uchar(s))) {
                i += 2;
                if (s == '\\' || s == '{' || s == '}')
                    put(QChar(s));
                else if (s == '~')
                    put(QChar(0xA0));
                else if (s == '*')
                    ;
                else if (s == '\'' && i + 2 <= n) {
                    put(QChar(rtf.mid(i, 2).toInt(nullptr, 16)));
                    i += 2;
                } else {
                    Error = QStringLiteral("control symbol \\%1 outside the subset").arg(QChar(s));
                    return false;
                }
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && std::isalpha(uchar(rtf[j])))
                ++j;
            const QString word = QString::fromLatin1(rtf.mid(i + 1, j - i - 1));
            const qsizetype p = j;
            if (j < n && rtf[j] == '-')
                ++j;
            while (j < n && std::isdigit(uchar(rtf[j])))
                ++j;
            const QByteArray param = rtf.mid(p, j - p);
            if (j < n && rtf[j] == ' ')
                ++j;
            i = j;
            doc.Controls.append(word + QString::fromLatin1(param));
            const int value = param.toInt();
            if (word == "u") {
                put(QChar(char16_t(qint16(value))));
                skipChars = 1;
            } else if (word == "fonttbl" || word == "colortbl") {
                state.Destination = word;
            } else if (word == "fldrslt") {
                state.Destination = word;
                doc.Content.append({QChar(0x14), state.Format});
            } else if (word == "field") {
                state.OpensField = true;
                doc.Content.append({QChar(0x13), state.Format});
            } else if (IsHeaderFooter(word)) {
                state.Part = word;
                doc.Parts[word];
            } else if (word == "fldinst") {
                state.Destination = word;
                doc.FieldInstructions.append(QString());
                state.Field = int(doc.FieldInstructions.size()) - 1;
            } else if (word == "par" || word == "line") {
                put(u'\n', word == "par" ? u'\r' : u'\v');
            } else if (word == "page") {
                if (state.Part.isEmpty() && state.Destination.isEmpty())
                    doc.Content.append({QChar(0x0C), state.Format});
            } else if (ApplyFormatControl(word, param, state.Format)) {
            } else if (word == "tab") {
                put(u'\t');
            } else if (state.Destination == "colortbl") {
                colourSeen = true;
                (word == "red" ? red : word == "green" ? green : blue) = quint32(value);
            }
        } else if (state.Destination == "colortbl" && c == ';') {
            if (colourSeen)
                doc.Colors.append(red | (green << 8) | (blue << 16));
            red = green = blue = 0;
            colourSeen = false;
            ++i;
        } else if (uchar(c) > 127) {
            Error = QStringLiteral("8-bit byte at %1").arg(i);
            return false;
        } else {
            if (c != '\r' && c != '\n')
                put(QChar(c));
            ++i;
        }
    }
    if (!stack.isEmpty()) {
        Error = QStringLiteral("%1 group(s) left open").arg(stack.size());
        return false;
    }
    return true;
}
