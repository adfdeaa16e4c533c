#include "foundation/romanization/PinyinTextFiles.h"

#include "foundation/romanization/RomanizationChars.h"
#include "foundation/text/TextConvert.h"

namespace {

bool IsWordSeparator(QChar ch)
{
    return ch == u' ' || ch == u'-' || ch == u'_';
}

// A capitalised syllable of two or more letters starts a new word (a name);
// single capital letters ('O K') stay joined to their neighbours.
void SeparateCapitalisedWords(QString& text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 1; i + 1 < n; ++i) {   // 1-based positions 2 .. n-1
        if (text[i] != u' ')
            continue;
        const QChar next = text[i + 1];
        const bool startsWord = (next.unicode() >= 'A' && next.unicode() <= 'Z') || next == u'.';
        if (startsWord && i + 2 < n && !IsWordSeparator(text[i + 2]))
            text[i] = QChar(u'_');
    }
}

} // namespace

void PinyinForImport(const QString& text, QString& result)
{
    RomToAnsiText(text, rsPinyinMarks, result);
    result.replace(QStringLiteral("u:"), QStringLiteral("v"), Qt::CaseInsensitive);
    CollapseUtf8Sequences(result, QChar(u'.'));
    SeparateCapitalisedWords(result);
}

void PinyinForExport(const QByteArray& text, QByteArray& result)
{
    result.clear();
    result.reserve(text.size() + 8);
    for (char c : text) {
        if (c == 'v' || c == 'V')
            result.append("u:");
        else if (c == '_' || c == '-')
            result.append(' ');
        else
            result.append(c);
    }
}
