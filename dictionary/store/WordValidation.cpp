/*
 * Judges a word's texts without changing them. The presence tests define when a text counts, and
 * the usable-pair test and the rejection test build on them. The rejection test stops at the first
 * failure, so the order of its conditions decides which reason is reported.
 */
#include "dictionary/store/WordValidation.h"

#include "dictionary/chardata/CharTypes.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/VariantChars.h"

namespace {

bool IsPresentText(const QString& text, int limit)
{
    // Size counts UTF-16 units, so a character outside the basic plane counts as two. With limit
    // 10, ten units pass and eleven do not.
    return !text.isEmpty() && text.size() <= limit && !text.endsWith(u'?');
}

// The variant table, not the rewrite of 什麼 (which is no variant
// replacement), decides: NormalizeVariantChars says whether it replaced one.
bool HasVariantChar(const QString& traditional)
{
    // The normalizer rewrites its argument, so it gets a copy.
    QString copy = traditional;
    return NormalizeVariantChars(copy);
}

}  // namespace

bool IsPresentHeadword(const QString& Text)
{
    return IsPresentText(Text, HeadwordLimit);
}

bool IsPresentReading(const QString& Text)
{
    return IsPresentText(Text, ReadingLimit);
}

bool HasUsableTexts(const TChinWordData& Word)
{
    const bool pinyin = IsPresentReading(Word.Pinyin);
    // Simplified needs Pinyin; simplified with Cantonese alone is not enough.
    return (IsPresentHeadword(Word.Simplified) && pinyin)
           || (IsPresentHeadword(Word.Traditional) && (pinyin || IsPresentReading(Word.Cantonese)));
}

TWordRejection WordRejection(const TChinWordData& Word)
{
    const QString& simplified = Word.Simplified;
    const QString& traditional = Word.Traditional;
    if (simplified.contains(u' ') || traditional.contains(u' '))
        return wrSpaceInHeadword;
    // Tested before the missing texts, because an overlong text also counts as not present and
    // could be reported as missing.
    if (simplified.size() > HeadwordLimit || traditional.size() > HeadwordLimit
        || Word.Pinyin.size() > ReadingLimit || Word.Cantonese.size() > ReadingLimit)
        return wrTooLong;
    if (HasVariantChar(traditional))
        return wrVariantChar;
    if (!HasUsableTexts(Word))
        return wrMissingTexts;
    // Compared only when both are present: lengths 2 and 3 fail, 2 and an empty text pass.
    if (IsPresentHeadword(simplified) && IsPresentHeadword(traditional) && simplified.size() != traditional.size())
        return wrLengthMismatch;
    if (HasExcludedWordChar(simplified) || HasExcludedWordChar(traditional) || HasNonAsciiChar(Word.Pinyin)
        || HasNonAsciiChar(Word.Cantonese))
        return wrExcludedChar;
    // Both readings are tested, whichever pair made the word usable.
    if (!IsValidStoredReading(Word.Pinyin, rsPinyinDigits) || !IsValidStoredReading(Word.Cantonese, rsYaleDigits))
        return wrUnknownSyllable;
    if (HasTraditionalOnlyChars(simplified) || HasSimplifiedOnlyChars(traditional))
        return wrOtherScript;
    return wrAccepted;
}

bool ValidateWordData(const TChinWordData& Word)
{
    return WordRejection(Word) == wrAccepted;
}
