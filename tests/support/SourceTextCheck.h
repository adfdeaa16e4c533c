#pragma once
// Whether the words of an import give back their source text: each word's
// leading, main and trailing texts, read in order, must stand in the
// source where the words before them end. Blanks, line breaks and control
// characters of the source are passed over (the words keep none), except a
// blank between two letters or digits inside one word: that joined two
// words into one ("a b" becoming "ab").
#include <QString>
#include <QStringList>

#include "document/BWDocumentWords.h"
#include "foundation/text/CharClasses.h"

namespace sourcecheck {

inline bool IsDroppedChar(QChar Ch)
{
    const char16_t u = Ch.unicode();
    return IsSpaceLike(Ch) || u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

inline bool IsLatinLetterOrDigit(QChar Ch)
{
    return (Ch.isLetter() || Ch.isDigit()) && !IsCjkIdeograph(Ch);
}

// The words that differ from Source (the text after the import's clean-up),
// with the first few of them in Examples. After a differing word the walk
// takes up again where the word's last character next stands.
inline qint64 CountDifferingWords(const QString& Source, const TBWWordList& Words, QStringList& Examples)
{
    qint64 differing = 0;
    qsizetype pos = 0;
    for (const TBWWord* w : Words) {
        const QString text = w->Data.LeadingText + w->GetMainText() + w->Data.TrailingText;
        bool same = true;
        qsizetype at = pos;
        for (qsizetype k = 0; k < text.size() && same; ++k) {
            bool blank = false;
            while (at < Source.size() && IsDroppedChar(Source[at])) {
                blank = true;
                ++at;
            }
            same = at < Source.size() && Source[at] == text[k]
                   && !(k > 0 && blank && IsLatinLetterOrDigit(text[k - 1]) && IsLatinLetterOrDigit(text[k]));
            ++at;
        }
        if (same) {
            pos = at;
            continue;
        }
        ++differing;
        if (Examples.size() < 5)
            Examples.append(QStringLiteral("\"%1\" at \"%2\"").arg(text, Source.mid(pos, 24).simplified()));
        const qsizetype next = text.isEmpty() ? -1 : Source.indexOf(text[text.size() - 1], pos);
        if (next >= 0)
            pos = next + 1;
    }
    return differing;
}

}  // namespace sourcecheck
