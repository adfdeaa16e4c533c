// Special sequences of the source text that a division into words breaks
// apart or leaves unmarked: bullets, footnote stars, paragraph numbers,
// reference heads, section stops, number ranges and periodical citations.
// A pass that removes words collects them and removes them in one sweep.
#include <algorithm>

#include "document/BWDocuments.h"
#include "document/annotation/PassStarts.h"
#include "document/annotation/PostSegmentation.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/NumberChars.h"
#include "foundation/text/NumberHelpers.h"

namespace {

class TSequencePasses {
public:
    TSequencePasses(TBWDocument& Document, int First, TPassStarts& Starts)
        : Doc(Document), First(First), Traditional(Document.ChineseMain == 2), Starts(Starts)
    {
    }

    // Every pass starts from a word with a leading text, a reference, a
    // trailing "." or a short Latin citation word, which the starts list.
    // No pass makes such a word where there was none, so the lists stay
    // complete; each pass tests its words again as they stand.
    void Run()
    {
        MarkBullets();
        MoveFootnoteStars();
        MarkParagraphNumbers();
        MarkReferenceHeads();
        MarkSectionStops();
        JoinNumberRanges();
        JoinOldCitations();
        JoinNewCitations();
        JoinCitationDates();
    }

private:
    int Count() const { return Doc.Words.Count(); }
    TBWWord& W(int i) const { return *Doc.Words.GetItem(i); }
    const QString& Main(int i) const { return Traditional ? W(i).Data.Traditional : W(i).Data.Simplified; }
    const QString& Lead(int i) const { return W(i).Data.LeadingText; }
    const QString& Trail(int i) const { return W(i).Data.TrailingText; }
    bool Bare(int i) const { return Lead(i).isEmpty() && Trail(i).isEmpty(); }
    bool AtParagraphStart(int i) const { return i == First || W(i - 1).Data.EndParagraph; }
    static bool ReadsAs(const QString& Text, int Low, int High)
    {
        const int value = FoldedStrToIntDef(Text, Low - 1);
        return value >= Low && value <= High;
    }
    void Sweep()
    {
        if (Doomed.isEmpty())
            return;
        Doc.Words.DeleteWords(Doomed);
        std::sort(Doomed.begin(), Doomed.end());
        Doomed.erase(std::unique(Doomed.begin(), Doomed.end()), Doomed.end());
        Starts.Renumber(Doomed);
        Doomed.clear();
    }

    void MarkBullets()
    {
        for (int i : std::as_const(Starts.Led)) {
            TBWWord& w = W(i);
            if (Main(i).isEmpty() && Trail(i).isEmpty() && Lead(i).size() == 1 && IsBulletChar(Lead(i).front())) {
                w.SetIsSymbol(true);
                w.SetCapitalization(capSpecial);
            }
        }
    }

    // A "*" that leads a word belongs to the note mark of the word before.
    void MoveFootnoteStars()
    {
        for (int i : std::as_const(Starts.Led)) {
            if (i < 1 || !Lead(i).startsWith(u'*'))
                continue;
            const TBWWordData& p = W(i - 1).Data;
            if (p.EndParagraph || p.TabsBefore > 0 || p.NewLine || p.InvisibleStop || p.PageBreak)
                continue;
            if (Doc.GoverningParStyle(W(i)).ParagraphType == 2)
                continue;
            W(i - 1).SetTrailingText(Trail(i - 1) + u'*');
            W(i).SetLeadingText(Lead(i).mid(1));
        }
    }

    void MarkParagraphNumbers()
    {
        for (int i : std::as_const(Starts.Led))
            if (i + 1 < Count() && AtParagraphStart(i) && Lead(i) == u"^" && FoldedStrToIntDef(Main(i), 0) > 0 && Main(i + 1) == u"段")
                W(i + 1).SetCapitalization(capSpecial);
    }

    void MarkReferenceHeads()
    {
        for (int i : std::as_const(Starts.References)) {
            if (i + 1 >= Count())
                continue;
            const TBWWordData& w = W(i).Data;
            const TBWWordData& n = W(i + 1).Data;
            if (!AtParagraphStart(i) || w.EndParagraph || n.EndParagraph || !w.IsReference || !n.IsReference
                || !n.TrailingText.endsWith(u'—'))
                continue;
            if (i + 2 < Count())
                W(i + 2).SetCapitalization(capInitials);
            W(i + 1).SetNoSpaceAfter(true);
        }
    }

    // From a word led by "***" to its paragraph end, the last 第 <number>
    // 段/页/頁/首 gets the invisible stop.
    void MarkSectionStops()
    {
        int walked = First;   // the words before were seen in a watch
        for (int start : std::as_const(Starts.Led)) {
            if (start < walked || !Lead(start).endsWith(u"***"))
                continue;
            int last = -1;
            int i = start;
            for (;; ++i) {
                if (Lead(i).endsWith(u"***"))
                    last = -1;
                if (Main(i) == u"第" && i + 2 < Count() && HasDecimalDigit(Main(i + 1)) && Main(i + 2).size() == 1
                    && QStringView(u"段页頁首").contains(Main(i + 2).front()))
                    last = i + 2;
                if (W(i).Data.EndParagraph || i == Count() - 1)
                    break;
            }
            if (last >= 0)
                W(last).SetInvisibleStop(true);
            walked = i + 1;
        }
    }

    static int DecimalValue(const QString& Text)
    {
        bool ok = false;
        const int value = Text.toInt(&ok);
        return ok ? value : -1;
    }

    // "3-" "5." become one word "3-5".
    void JoinNumberRanges()
    {
        int below = Count();   // a joined word's neighbour is no candidate
        for (auto it = Starts.Dotted.crbegin(); it != Starts.Dotted.crend(); ++it) {
            const int i = *it;
            if (i >= below || i <= First)
                continue;
            const int p = i - 1;
            if (Trail(i) != u"." || Trail(p) != u"-" || !IsNumberCharText(Main(p)) || !IsNumberCharText(Main(i))
                || !Lead(p).isEmpty() || !Lead(i).isEmpty() || DecimalValue(Main(p)) >= DecimalValue(Main(i)))
                continue;
            W(i).SetMainText(Main(p) + u'-' + Main(i));
            W(i).SetIsSymbol(true);
            Doomed.append(p);
            below = p;   // the joined word's main text is no number any more
        }
        Sweep();
    }

    // 《守》 12345/ 67/ 8 刊: the three middle parts become one word. No two
    // matches overlap, so the words removed stay in place until the sweep.
    void JoinOldCitations()
    {
        for (auto it = Starts.Led.crbegin(); it != Starts.Led.crend(); ++it) {
            const int i = *it;
            if (i > Count() - 5 || !IsCitationTitle(i) || (Main(i) != u"守" && Main(i) != u"警"))
                continue;
            if (!Bare(i + 1) || Main(i + 1).size() != 5 || !Main(i + 1).endsWith(u'/'))
                continue;
            if (!Bare(i + 2) || Main(i + 2).size() < 2 || !Main(i + 2).endsWith(u'/'))
                continue;
            if (!Bare(i + 3) || !ReadsAs(Main(i + 3), 1, 22) || !Lead(i + 4).isEmpty() || Main(i + 4) != u"刊")
                continue;
            W(i + 1).SetMainText(Main(i + 1) + Main(i + 2) + Main(i + 3));
            Doomed << i + 3 << i + 2;
        }
        Sweep();
    }

    void JoinNewCitations()
    {
        for (auto it = Starts.Led.crbegin(); it != Starts.Led.crend(); ++it) {
            const int i = *it;
            if (i > Count() - 3 || !IsCitationTitle(i) || (!Main(i).startsWith(u'守') && Main(i) != u"警"))
                continue;
            if (!Bare(i + 1) || Main(i + 1).size() != 5 || !Main(i + 1).endsWith(u'.')
                || FoldedStrToIntDef(Main(i + 1).left(4), -1) < 2016)
                continue;
            if (!Lead(i + 2).isEmpty() || !ReadsAs(Main(i + 2), 1, 6))
                continue;
            TakeNextWord(i + 1);
        }
        Sweep();
    }

    void JoinCitationDates()
    {
        for (auto it = Starts.DateHeads.crbegin(); it != Starts.DateHeads.crend(); ++it) {
            const int i = *it;
            if (i > Count() - 3)
                continue;
            const QString& main = Main(i);
            if (!IsDateHead(main) || FoldedStrToIntDef(main.right(2), -1) < 0 || !Trail(i).isEmpty())
                continue;
            const QString& month = Main(i + 1);
            if (!Bare(i + 1) || month.size() < 2 || month.size() > 3 || !month.endsWith(u'/')
                || !ReadsAs(month.chopped(1), 1, 12) || !HasDecimalDigit(month))
                continue;
            if (!Lead(i + 2).isEmpty() || !HasDecimalDigit(Main(i + 2)) || !ReadsAs(Main(i + 2), 1, 22))
                continue;
            TakeNextWord(i + 1);
        }
        Sweep();
    }

    bool IsCitationTitle(int i) const { return Lead(i).endsWith(u'《') && Trail(i) == u"》"; }

    // Word i takes the main and trailing text of the word after it, which goes.
    void TakeNextWord(int i)
    {
        W(i).SetMainText(Main(i) + Main(i + 1));
        W(i).SetTrailingText(Trail(i + 1));
        Doomed.append(i + 1);
    }

    TBWDocument& Doc;
    int First;
    bool Traditional;   // the main script
    TPassStarts& Starts;
    QList<int> Doomed;
};

}  // namespace

void MarkSpecialSequences(TBWDocument& Document, int First, TPassStarts& Starts)
{
    if (First < 0 || First >= Document.Words.Count())
        return;
    TSequencePasses(Document, First, Starts).Run();
}

void MarkSpecialSequences(TBWDocument& Document, int First)
{
    if (First < 0 || First >= Document.Words.Count())
        return;
    TPassStarts starts;
    starts.NoteFrom(Document, First);
    MarkSpecialSequences(Document, First, starts);
}
