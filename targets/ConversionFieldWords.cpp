// Words read back from annotation fields, divided again by the romanization
// patterns: the fields keep the division the document had, and a pattern
// that agrees with it gives those words the pattern's readings.
#include "targets/ConversionSegmenter.h"

#include "dictionary/annotation/WordInfoFilling.h"
#include "dictionary/chardata/WordByChars.h"
#include "targets/AppInterface.h"

namespace {

// The pattern tables take a cut of at most nine digits.
constexpr int MaxDivisionDigits = 9;
// The words joined for one pattern search.
constexpr int MaxJoinedWords = 10;

} // namespace

bool TConversionSegmenter::ResegmentFieldWords(int& i, bool strict, int count)
{
    if (!Words || i < 1 || i > count || count > MaxConversionWords)
        return false;
    QString joined;
    const int division = JoinFieldWords(i, count, joined);
    TPatternMatch match;
    if (!FindPatternEntry(joined, division, match))
        return false;
    QString prefix, suffix;
    const bool marker = SplitPatternWord(match.OtherWords().first(), prefix, suffix);
    if (!marker && strict)
        return false;
    if (marker && match.SourceWords().size() == 1) {
        TPatternSuffix found;
        FindMarkerSuffix(match, found);
        return MergeFieldSuffix(Words[i - 1], found.Suffix, found.Reading, found.Definition);
    }
    ApplyFieldItems(match, i, count);
    return i > count;
}

// The source texts of words i .. i + 9 one after another, and their lengths
// as the digits of a cut (the first nine; 0 without words).
int TConversionSegmenter::JoinFieldWords(int i, int count, QString& joined) const
{
    QString digits;
    for (int w = i; w <= qMin(count, i + MaxJoinedWords - 1); ++w) {
        const QString& chars = Words[w - 1].Items[SourceItem()].Text;
        joined += chars;
        digits += QString::number(chars.size());
    }
    return digits.left(MaxDivisionDigits).toInt();
}

// Word i and on, one per item with characters; an item "*n" stands for the
// words of n characters that the pattern leaves as they are.
void TConversionSegmenter::ApplyFieldItems(const TPatternMatch& match, int& i, int count)
{
    const QStringList& sources = match.SourceWords();
    const QStringList& others = match.OtherWords();
    for (qsizetype k = 0; k < sources.size() && i <= count; ++k) {
        if (sources[k].isEmpty())
            continue;
        if (others[k].size() >= 2 && others[k][0] == u'*') {
            AnnotateFieldWords(i, count, others[k][1].digitValue());
            continue;
        }
        ApplyPatternItem(Words[i - 1], match, k);
        ++i;
    }
}

// Words from i on annotated as they stand until length characters are
// covered; a word without characters still counts one, so that the walk
// always moves.
void TConversionSegmenter::AnnotateFieldWords(int& i, int count, int length)
{
    while (length > 0 && i <= count) {
        TWordInfo& word = Words[i - 1];
        if (!FillWordInfo(word, -1, Source, Target, 0, QString(), QString(), QString()))
            FillWordInfoByChars(word, Source, Target, QString(), QString());
        length -= qMax<int>(1, int(word.Items[SourceItem()].Text.size()));
        ++i;
    }
}

bool TConversionSegmenter::MergeFieldSuffix(TWordInfo& word, const QString& suffix, const QString& reading,
                                            const QString& definition)
{
    if (FillWordInfo(word, -1, Source, Target, 0, QString(), QString(), QString()))
        return true;
    const QString& chars = word.Items[SourceItem()].Text;
    if (chars.size() <= suffix.size())
        return false;
    const int stem = HeadwordEntry(chars.left(chars.size() - suffix.size()));
    return stem > 0 && FillWordInfo(word, stem, Source, Target, 0, suffix, reading, definition);
}
