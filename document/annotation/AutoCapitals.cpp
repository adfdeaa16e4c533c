// The automatic-capital marks of the words that start a sentence, and the
// text of the references in a range of words.
#include <algorithm>

#include "document/BWDocuments.h"
#include "document/annotation/PostSegmentation.h"
#include "foundation/text/NumberHelpers.h"
#include "foundation/text/WebAddresses.h"

namespace {

int DecimalValue(const QString& Text, int Default)
{
    bool ok = false;
    const int value = Text.toInt(&ok);
    return ok ? value : Default;
}

bool HoldsAny(const QString& Text, QStringView Chars)
{
    return std::any_of(Text.cbegin(), Text.cend(), [Chars](QChar ch) { return Chars.contains(ch); });
}

}  // namespace

void TBWDocument::SetAutoCapitals()
{
    bool sentence = true;       // a sentence starts
    bool paragraphEnd = true;   // the previous word ended a paragraph
    bool bracketOpen = false;   // a bracket opened at a sentence start
    const bool traditional = ChineseMain == 2;
    const int count = Words.Count();
    // Each word is a heap object of its own: asking for the fields of a
    // word a few places ahead keeps the walk from waiting on memory.
    constexpr int Ahead = 6;
    for (int i = 0; i < count; ++i) {
        if (i + Ahead < count)
            __builtin_prefetch(&Words.GetItem(i + Ahead)->Data.Capitalization);
        TBWWord& word = *Words.GetItem(i);
        const TBWWordData& d = word.Data;
        const QString& main = traditional ? d.Traditional : d.Simplified;
        if (d.Capitalization == capSpecial)
            continue;
        if (d.ChapterID >= 0 && d.ChapterID == DecimalValue(main, -2))
            continue;
        // A verse number at a sentence start inside a paragraph.
        if (sentence && !paragraphEnd) {
            const int verse = FoldedStrToIntDef(main, 0);
            if (verse >= 1 && verse <= 176
                && (d.Superscript || (i + 1 < count && !Words.GetItem(i + 1)->IsMeasureWord())))
                continue;
        }
        bool capital = d.Capitalization == capInitials || HoldsAny(d.LeadingText, u"《〈");
        if (!capital && sentence && !main.isEmpty() && !d.IsSymbol) {
            const int number = paragraphEnd ? LeadingInteger(main) : 0;
            capital = !(number >= 1 && number <= 99);
        }
        if (capital) {
            word.SetAutoCapital(d.Capitalization != capLower && d.Capitalization != capUnchanged
                                && !main.startsWith(QLatin1String("www.")) && !IsWebAddress(main));
            bracketOpen = HoldsAny(d.LeadingText, u"(（");
            sentence = false;
        } else {
            word.SetAutoCapital(false);
        }
        if (d.EndParagraph || d.InvisibleStop || TrailingEndsSentence(d.TrailingText)) {
            sentence = true;
            bracketOpen = false;
        } else if (bracketOpen && HoldsAny(d.TrailingText, u")）")) {
            sentence = true;
            bracketOpen = false;
        }
        paragraphEnd = d.EndParagraph;
    }
}

bool TrailingEndsSentence(const QString& Text)
{
    for (qsizetype i = Text.size() - 1; i >= 0; --i) {
        if (QStringView(u"!:?。！：？").contains(Text[i]))
            return true;
        if (Text[i] == u'〉' || Text[i] == u'》')
            return false;
    }
    return false;
}

void TBWDocument::GetReferencesText(int First, int Last, QString& Text) const
{
    Text.clear();
    if (Last < 0 || Last >= Words.Count())
        Last = Words.Count() - 1;
    First = qMax(First, 0);
    for (int i = Last; i >= First; --i) {
        const TBWWord& word = *Words.GetItem(i);
        if (word.IsReferenceNumber())
            Text.prepend(word.GetMainText() + u';');
        else if (i < Last && Words.GetItem(i + 1)->IsReferenceNumber())
            Text.prepend(word.GetMainText());
    }
}
