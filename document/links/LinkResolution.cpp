// Resolving a document's links: bookmark links to their target words, and
// scripture references in the main text to their counterparts in the
// reference section.
#include <QHash>
#include <algorithm>
#include <iterator>

#include "document/BWDocuments.h"
#include "document/links/LinkTargets.h"
#include "document/links/ScriptureReferences.h"

namespace {

struct TListedReference {
    QString Reference;
    int Word;
    int Partner = -1;   // index of the paired listed reference
};

// The first of the words with link data from From on whose bookmark name
// holds Part.
int FindBookmarkContaining(const TBWWordList& Words, const QList<int>& RangeWords, int From, QLatin1String Part)
{
    for (int i : RangeWords) {
        const TDocRange& range = *Words[i]->Range;
        if (i >= From && range.HasBookmark() && range.BookmarkName.contains(Part, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

// Pairs each later occurrence of a reference with the first unpaired
// earlier equal one, scanning from the end; returns the number of pairs.
int PairRepeatedReferences(QList<TListedReference>& Refs)
{
    int pairs = 0;
    for (qsizetype later = Refs.size() - 1; later > 0; --later) {
        if (Refs[later].Partner >= 0)
            continue;
        for (qsizetype earlier = 0; earlier < later; ++earlier) {
            if (Refs[earlier].Partner < 0 && Refs[earlier].Reference == Refs[later].Reference) {
                Refs[earlier].Partner = int(later);
                Refs[later].Partner = int(earlier);
                ++pairs;
                break;
            }
        }
    }
    return pairs;
}

// Where a reference section without a bookmark starts: the earliest of the
// trailing references that repeat an earlier one. -1 when the references
// do not look like a section (no pairs, or under a quarter paired).
int GuessSectionStart(QList<TListedReference> Refs)
{
    const int pairs = PairRepeatedReferences(Refs);
    if (pairs == 0 || 2 * pairs * 4 < Refs.size())
        return -1;
    int start = -1;
    for (qsizetype i = Refs.size() - 1; i >= 0; --i) {
        if (Refs[i].Partner < 0)
            continue;
        if (Refs[i].Partner > i)
            break;   // the earlier member of a pair: the main text
        start = Refs[i].Word;
    }
    return start;
}

// The reference words drawn as resolved references (bold or italic with
// the document's reference format), by index.
QList<int> ResolvedReferenceWords(const TBWDocument& Doc, const QList<int>& ReferenceWords)
{
    QList<int> resolved;
    for (int i : ReferenceWords)
        if (Doc.IsResolvedReference(i))
            resolved.append(i);
    return resolved;
}

// The words that became or stopped being resolved references measure in
// another font: they are measured again.
void MarkChangedReferences(TBWDocument& Doc, const QList<int>& ReferenceWords, const QList<int>& Before)
{
    const QList<int> after = ResolvedReferenceWords(Doc, ReferenceWords);
    QList<int> changed;
    std::set_symmetric_difference(Before.cbegin(), Before.cend(), after.cbegin(), after.cend(),
                                  std::back_inserter(changed));
    for (int i : changed)
        Doc.Words[i]->MarkChanged(true);
}

} // namespace

void TBWDocument::ResolveLinks(bool Force)
{
    if (!Force && !LinksDirty)
        return;
    // One walk of a book's words finds the few that take part: a word
    // without a range record has no bookmark, link or target, and only a
    // reference word can be or become a resolved reference.
    QList<int> rangeWords;
    QList<int> referenceWords;
    const int count = Words.Count();
    for (int i = 0; i < count; ++i) {
        const TBWWord& word = *Words.GetItem(i);
        if (word.Range.IsMade())
            rangeWords.append(i);
        if (word.Data.IsReference)
            referenceWords.append(i);
    }
    const QList<int> resolvedBefore = ResolvedReferenceWords(*this, referenceWords);
    bool anyBookmark = false;
    bool anyLink = false;
    for (int i : rangeWords) {
        TSideRecord<TDocRange>& range = Words[i]->Range;
        range.Set(&TDocRange::TargetWord, -1);
        range.Set(&TDocRange::IsTarget, false);
        anyBookmark = anyBookmark || range->HasBookmark();
        anyLink = anyLink || (AutoRefreshLinks && HasLinkTarget(*range));
    }
    for (int i : referenceWords)
        anyLink = anyLink || (AutoRefreshLinks && Words[i]->IsReferenceNumber());
    if (anyBookmark)
        ResolveBookmarkLinks(rangeWords);
    if ((anyBookmark || anyLink) && AutoRefreshLinks)
        LinkScriptureReferences(rangeWords, referenceWords);
    LinksDirty = false;
    MarkChangedReferences(*this, referenceWords, resolvedBefore);
}

void TBWDocument::ResolveBookmarkLinks(const QList<int>& RangeWords)
{
    // The first two words of each name: a link resolves to the first word
    // carrying it other than the link source itself.
    QHash<QString, QPair<int, int>> bookmarks;
    for (int i : RangeWords) {
        const TDocRange& range = *Words[i]->Range;
        if (!range.HasBookmark())
            continue;
        auto found = bookmarks.find(range.BookmarkName);
        if (found == bookmarks.end())
            bookmarks.insert(range.BookmarkName, {i, -1});
        else if (found->second < 0)
            found->second = i;
    }
    for (int i : RangeWords) {
        if (!HasLinkTarget(*Words[i]->Range))
            continue;
        TDocRange& range = Words[i]->Range.Edit();
        const auto found = bookmarks.constFind(range.LinkTarget);
        if (found == bookmarks.constEnd())
            continue;
        const int target = found->first != i ? found->first : found->second;
        if (target >= 0) {
            range.TargetWord = target;
            Words[target]->Range.Edit().IsTarget = true;
        }
    }
}

void TBWDocument::LinkScriptureReferences(const QList<int>& RangeWords, const QList<int>& ReferenceWords)
{
    const int mainStart = qMax(FindBookmarkContaining(Words, RangeWords, 0, QLatin1String("main")), 0);
    QList<TListedReference> refs;
    QStringList parts;
    for (int i : ReferenceWords) {
        if (i < mainStart || !Words[i]->IsReferenceNumber())
            continue;
        ParseReferences(parts, Words[i]->GetMainText());
        for (const QString& part : parts)
            refs.append({part, i});
    }
    int sectionStart = FindBookmarkContaining(Words, RangeWords, mainStart + 1, QLatin1String("references"));
    if (sectionStart < 0)
        sectionStart = GuessSectionStart(refs);
    if (sectionStart < 0)
        return;   // no section: nothing to link with
    for (TListedReference& sectionRef : refs) {
        if (sectionRef.Word < sectionStart)
            continue;
        for (TListedReference& mainRef : refs) {
            if (mainRef.Word >= sectionStart)
                break;
            if (mainRef.Partner >= 0 || mainRef.Reference != sectionRef.Reference)
                continue;
            mainRef.Partner = sectionRef.Word;
            LinkReferencePair(mainRef.Word, sectionRef.Word);
            break;
        }
    }
}

void TBWDocument::LinkReferencePair(int MainWord, int SectionWord)
{
    // The link codes are stored fields: the words are marked for the undo
    // history as for saving.
    TDocRange& main = Words[MainWord]->EditRange();
    if (main.TargetWord < 0) {
        // The book name before the verse number joins the link.
        main.TargetWord = SectionWord;
        main.LinkStartCode = 1;
        Words[SectionWord]->Range.Edit().IsTarget = true;
    }
    TDocRange& section = Words[SectionWord]->EditRange();
    if (section.TargetWord < 0) {
        section.TargetWord = MainWord;
        section.LinkStartCode = 3;
        section.LinkEndCode = 3;
        Words[MainWord]->Range.Edit().IsTarget = true;
    }
}
