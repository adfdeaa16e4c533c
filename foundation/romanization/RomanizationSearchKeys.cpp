/*
 * Builds the keys of the romanization index from numbered or tone-marked text. Both builders
 * gather letters and tones in separate strings and join them at the end, so that two spellings of
 * one reading can meet in the same key. Numbered text typed without separators needs
 * HyphenateNumberedSyllables first, since a digit counts as a tone only before a separator or at
 * the end. IsRomSearchKey recognizes text that already has the form of a key.
 */
#include "foundation/romanization/RomanizationSearchKeys.h"

#include "foundation/romanization/RomanizationChars.h"
#include "foundation/romanization/RomanizationHelpers.h"
#include "foundation/romanization/Syllables.h"
#include "foundation/romanization/ToneMarks.h"

namespace {

bool IsWildcard(QChar ch)
{
    return ch == u'*' || ch == u'?';
}

bool IsToneDigit(QChar ch)
{
    return ch.unicode() >= '1' && ch.unicode() <= '6';
}

bool IsKeySeparator(QChar ch)
{
    return ch == QChar(SyllableBoundary) || ch == u' ' || ch == u'-' || ch == u'_';
}

// Both builders add tones through here, so the limit cuts long readings in the same way for each.
void AddTone(QString& tones, QChar tone)
{
    if (tones.size() < MaxSearchKeyTones)
        tones.append(tone);
}

void JoinKey(QString& key, const QString& letters, const QString& tones)
{
    key.clear();
    key.reserve(letters.size() + 1 + tones.size());
    key.append(letters).append(u'-').append(tones);
}

} // namespace

void NumberedRomToSearchKey(const QString& text, QString& key)
{
    const qsizetype n = text.size();
    // Too short to have separate first and last characters: 'a' gives 'a-' and empty text gives
    // '-'.
    if (n < 2) {
        key = text + u'-';
        return;
    }
    QString letters;
    QString tones;
    letters.reserve(n);
    letters.append(text[0]);
    if (IsWildcard(text[0]))
        AddTone(tones, u'*');
    // Stops before the last character because a digit is judged by the one after it. In 'ni3hao3'
    // the first 3 stands before 'h' and stays a letter, which gives 'ni3hao-3'.
    for (qsizetype i = 1; i < n - 1; ++i) {
        const QChar ch = text[i];
        if (IsWildcard(ch)) {
            letters.append(ch);
            AddTone(tones, u'*');
        } else if (IsToneDigit(ch) && IsKeySeparator(text[i + 1])) {
            AddTone(tones, ch);
        } else if (!IsKeySeparator(ch) && ch != QChar(Ellipsis)) {
            letters.append(ch);   // a digit inside a word is a letter
        }
    }
    const QChar last = text[n - 1];
    if (IsWildcard(last)) {
        letters.append(last);
        AddTone(tones, u'*');
    } else if (IsToneDigit(last)) {
        AddTone(tones, last);
    } else if (last != u'-') {
        letters.append(last);
    }
    JoinKey(key, letters, tones);
}

void TonedRomToSearchKey(const QString& text, QString& key)
{
    QString letters;
    RemoveToneMarks(text, false, false, true, letters);
    // The numbered key drops the separators between syllables; this key
    // must agree with it, or a reading typed with spaces ('nǐ hǎo') could
    // never find its index row.
    letters.removeIf(IsKeySeparator);
    QString tones;
    // Reads the marked text, not letters, where the marks are already gone. A character for which
    // ToneOfMarkedChar answers 0 adds no tone.
    for (QChar ch : text) {
        if (IsWildcard(ch)) {
            AddTone(tones, u'*');
        } else if (const quint8 tone = ToneOfMarkedChar(ch.toLower())) {
            AddTone(tones, QChar(u'0' + tone));
        }
    }
    JoinKey(key, letters, tones);
}

void HyphenateNumberedSyllables(const QString& text, QString& result)
{
    result.clear();
    result.reserve(text.size() + text.size() / 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text[i]);
        // Only the first digit of a run gets a hyphen: 'a12b' becomes 'a1-2b'. Hyphens therefore
        // number at most half the characters, which is the room reserved above.
        const bool syllableEnd = i > 0 && i + 1 < text.size() && IsToneDigit(text[i])
                                 && !IsToneDigit(text[i - 1]);
        if (syllableEnd)
            result.append(u'-');
    }
}

bool IsRomSearchKey(const QString& text)
{
    if (text.isEmpty() || HasToneMarkedChar(text))
        return false;
    const qsizetype d = text.indexOf(u'-') + 1;   // 1-based, 0 when none
    // Text without a hyphen has d = 0 and fails the minimum of 1. The hyphen must also not come
    // too early: 'nihao-33' has d = 6 where 4 is enough, while 'a-1111' has 2 where 3 is needed.
    if (d < qMax<qsizetype>(1, text.size() / 2))
        return false;
    for (qsizetype i = d; i < text.size(); ++i)
        if (!IsToneDigit(text[i]) && !IsWildcard(text[i]))
            return false;
    return true;
}
