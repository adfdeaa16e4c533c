/*
 * Collects bookmark names and link targets from a document's words, derives control states from
 * the values being edited, and writes an edit back. The list from ExistingBookmarkNames is made
 * first, because the name choices, the missing-link state and the overwrite question are all
 * judged against it. LinkEditOf copies a word's values out and ApplyLinkEdit puts them back, so
 * nothing in the document changes in between. The functions that read or write the given word
 * index it without a check; the caller must pass a valid index.
 */
#include "editor/dialogs/DocLinkChoices.h"

#include <algorithm>

#include "document/BWDocuments.h"

namespace {

const QString NoBookmark = QStringLiteral("-");

bool HasName(const TBWWord& Word, const QString& Name)
{
    return Word.Range->BookmarkName.compare(Name, Qt::CaseInsensitive) == 0;
}

void AddOnce(QStringList& Names, const QString& Name)
{
    if (!ContainsIgnoringCase(Names, Name))
        Names.append(Name);
}

}  // namespace

bool ContainsIgnoringCase(const QStringList& Names, const QString& Name)
{
    return Names.contains(Name, Qt::CaseInsensitive);
}

QStringList ExistingBookmarkNames(const TBWDocument& Doc, int Word)
{
    QStringList names;
    for (int i = 0; i < Doc.Words.Count(); ++i)
        if (i != Word && Doc.Words[i]->Range->HasBookmark())
            AddOnce(names, Doc.Words[i]->Range->BookmarkName);
    // Added before sorting, so "-" lands where the comparison puts it and not necessarily first.
    names.append(NoBookmark);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QStringList BookmarkNameChoices(const TBWDocument& Doc, int Word, const QStringList& Existing)
{
    QStringList choices{NoBookmark};
    const QString target = Doc.Words[Word]->Range->LinkTarget;
    for (const QString& suggestion : {QStringLiteral("Main article"), QStringLiteral("References")})
        if (target.compare(suggestion, Qt::CaseInsensitive) != 0 && !ContainsIgnoringCase(Existing, suggestion))
            choices.append(suggestion);
    for (const TBWWord* word : Doc.Words) {
        const QString& linked = word->Range->LinkTarget;
        // Existing filters out targets that have a bookmark, and AddOnce those already offered,
        // the suggestions above included.
        if (!linked.isEmpty() && !ContainsIgnoringCase(Existing, linked))
            AddOnce(choices, linked);
    }
    return choices;
}

TLinkEdit LinkEditOf(const TBWDocument& Doc, int Word)
{
    const TDocRange& range = *Doc.Words[Word]->Range;
    TLinkEdit edit;
    edit.BookmarkName = range.BookmarkName;
    edit.InOutline = range.InOutline;
    // A stored level of 7 becomes 5 for a word in the outline and 0 for one outside it.
    edit.OutlineLevel = range.InOutline ? std::clamp(int(range.OutlineLevel), 0, 5) : 0;
    edit.Global = range.GlobalBookmark;
    edit.LinkTarget = range.LinkTarget;
    edit.StartCode = std::clamp(int(range.LinkStartCode), 0, 3);
    edit.EndCode = std::clamp(int(range.LinkEndCode), 0, 3);
    return edit;
}

TLinkControlStates LinkControlStates(const TLinkEdit& Edit, const QStringList& Existing)
{
    TLinkControlStates states;
    states.OutlineEnabled = !Edit.BookmarkName.isEmpty() && Edit.BookmarkName != NoBookmark;
    states.LevelEnabled = states.OutlineEnabled && Edit.InOutline;
    // Existing contains "-", so a target of "-" does not count as missing.
    states.MissingLinkVisible = !Edit.LinkTarget.isEmpty() && !ContainsIgnoringCase(Existing, Edit.LinkTarget);
    states.RectListsEnabled = Edit.LinkTarget != NoBookmark;
    return states;
}

bool BookmarkWouldOverwrite(const QString& Name, const QStringList& Existing)
{
    // The list holds "-" too, so without the exclusion choosing it would bring up the question.
    return !Name.isEmpty() && Name != NoBookmark && ContainsIgnoringCase(Existing, Name);
}

void ApplyLinkEdit(TBWDocument& Doc, int Word, const TLinkEdit& Edit)
{
    // An empty name would match every word without a bookmark and clear them all, so the pass is
    // skipped.
    if (!Edit.BookmarkName.isEmpty())
        for (TBWWord* word : Doc.Words)
            if (HasName(*word, Edit.BookmarkName)) {
                TDocRange& range = word->EditRange();
                range.BookmarkName.clear();
                range.InOutline = false;
                range.OutlineLevel = 0;
                range.GlobalBookmark = false;
            }
    // Comes after the clearing pass, which may have hit this very word when it keeps its name; the
    // values are set anew from Edit.
    TDocRange& range = Doc.Words[Word]->EditRange();
    const bool named = !Edit.BookmarkName.isEmpty();
    range.BookmarkName = Edit.BookmarkName;
    range.InOutline = named && Edit.InOutline;
    range.OutlineLevel = named ? std::clamp(Edit.OutlineLevel, 0, 5) : 0;
    range.GlobalBookmark = named && Edit.Global;
    range.LinkTarget = Edit.LinkTarget;
    const bool linked = !Edit.LinkTarget.isEmpty();
    range.LinkStartCode = quint8(linked ? std::clamp(Edit.StartCode, 0, 3) : 0);
    range.LinkEndCode = quint8(linked ? std::clamp(Edit.EndCode, 0, 3) : 0);
    Doc.SetLinksDirty(true);
    Doc.SetSaved(false);
}
