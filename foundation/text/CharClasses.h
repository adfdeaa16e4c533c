#pragma once
// Character classes of Chinese text and the text predicates built on them.
// The sets are the program's own fixed lists (never the wider Unicode
// classes), and the single-character tests are inline: they run for every
// character in segmentation and searching.
#include <QChar>
#include <QString>

inline bool IsCjkIdeograph(QChar ch)
{
    return ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FBB;
}

inline bool IsSpaceLike(QChar ch)
{
    const ushort u = ch.unicode();
    return u == 0x20 || u == 0xA0 || (u >= 0x2000 && u <= 0x200B) || u == 0x202F;
}

inline bool IsAsciiLetter(QChar ch)
{
    const ushort u = ch.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

inline bool IsAsciiLetterOrDigit(QChar ch)
{
    const ushort u = ch.unicode();
    return IsAsciiLetter(ch) || (u >= '0' && u <= '9');
}

inline bool IsRomSeparator(QChar ch)
{
    const ushort u = ch.unicode();
    return u == ' ' || u == '-' || u == '_';
}

inline bool IsUnicodePunctuation(QChar ch)
{
    return ch.isPunct();   // exactly the seven punctuation categories
}

bool IsOpeningBracket(QChar ch);
bool IsClosingBracket(QChar ch);
bool IsClosingPunctuation(QChar ch);
bool IsClausePunctuation(QChar ch);
bool IsSentenceEndPunctuation(QChar ch);
bool IsPunctuationOrSpace(QChar ch);
bool IsBulletChar(QChar ch);
bool IsWidthAdjustedChar(QChar ch);
bool IsPatternChar(QChar ch);
bool IsExcludedWordChar(QChar ch);
bool IsForeignNameChar(QChar ch, bool simplified);
bool IsPlaceNameChar(QChar ch, bool simplified);

// Text predicates.
bool HasCjkIdeograph(const QString& text);
bool HasNonCjkChar(const QString& text);
bool HasClausePunctuation(const QString& text);
bool HasSentenceEndPunctuation(const QString& text);
bool HasOpeningBracket(const QString& text);
bool HasClosingBracket(const QString& text);
bool HasDecimalDigit(const QString& text);
bool HasAsciiUpperCase(const QString& text);    // up to the first #0
bool HasNonAsciiChar(const QString& text);
bool HasNonAsciiChar(const QByteArray& text);
bool IsAsciiText(const QString& text);
bool HasPatternChar(const QString& text);
bool HasExcludedWordChar(const QString& text);
bool IsLettersAndToneDigits(const QString& text);
bool IsAsciiAlphanumericText(const QString& text);
bool StartsWithCapital(const QString& text);
bool HasCapitalsOrSeparators(const QString& rom);
