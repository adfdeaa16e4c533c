#include "foundation/romanization/SchemeDetection.h"

#include "foundation/romanization/RomanizationHelpers.h"
#include "foundation/romanization/SyllableTables.h"
#include "platform/text/CommaText.h"

namespace {

// The words of a numbered text, lower-cased, without tone digits.
QStringList VoteWords(const QString& text)
{
    QString t = text;
    t.replace(u'ü', u'v');
    t = t.toLower();
    for (QChar& ch : t)
        if ((ch.unicode() >= '1' && ch.unicode() <= '6') || ch == u'-')
            ch = QChar(u' ');
    // Split as string lists read a comma text: at commas and at every blank
    // or control character, so tabs and line breaks also part words.
    return SplitCommaText(t);
}

// The scheme whose syllable table holds the most words, when it holds more
// than every other; rsNone on a tie.
TRomanizationScheme VoteScheme(const QString& text)
{
    struct TCandidate {
        const QSet<QString>& Table;
        TRomanizationScheme Scheme;
        int Count = 0;
    };
    TCandidate candidates[] = {
        {PinyinSyllables(), rsPinyinDigits},
        {YaleSyllables(), rsYaleDigits},
        {SidneyLauSyllables(), rsSidneyLau},
        {JyutpingSyllables(), rsJyutping},
    };
    for (const QString& word : VoteWords(text))
        for (TCandidate& c : candidates)
            if (c.Table.contains(word))
                ++c.Count;
    const TCandidate* best = nullptr;
    bool tie = false;
    for (const TCandidate& c : candidates) {
        if (!best || c.Count > best->Count) {
            best = &c;
            tie = false;
        } else if (c.Count == best->Count) {
            tie = true;
        }
    }
    return tie ? rsNone : best->Scheme;
}

} // namespace

bool GuessRomanizationScheme(const QString& text, TBWDocFormat& format)
{
    if (HasToneMarkedChar(text)) {
        format.RomanizationScheme = HasPinyinOnlyLetter(text) ? rsPinyinMarks : rsYaleMarks;
        return true;
    }
    if (!HasToneDigit(text))
        return false;
    if (text.contains(u'q') || text.contains(u'r') || text.contains(u'x')) {
        format.RomanizationScheme = rsPinyinDigits;
        return true;
    }
    const TRomanizationScheme voted = VoteScheme(text);
    if (voted == rsNone)
        return false;
    format.RomanizationScheme = voted;
    return true;
}
