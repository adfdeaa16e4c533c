// Copy, cut and paste through the internal clipboard document.
#include <QHash>

#include "document/BWDocuments.h"
#include "document/clipboard/ClipboardImport.h"
#include "document/clipboard/LastCopiedText.h"
#include "document/clipboard/PasteOptions.h"
#include "document/editing/ParagraphEnd.h"
#include "foundation/text/TextConvert.h"
#include "platform/desktop/Clipboard.h"

namespace {

bool IsWordRange(const TBWDocument& Doc, int First, int Last)
{
    return First >= 0 && First <= Last && Last < Doc.Words.Count();
}

// Replaces the clipboard's words; putting them into its list makes the
// list their owner, so no word points at the document it came from. The
// paragraph records their override numbers name come with them.
void FillClipboard(TBWClipboard& Clipboard, const QList<TBWWord*>& Words, const TBWDocument& Source)
{
    Clipboard.Words.Clear();
    Clipboard.Words.InsertWordsAfter(-1, Words);
    Clipboard.ParOverrides = Source.ParOverrides;
}

// Words First..First+Count-1 came from the clipboard with override numbers
// that name its Records. Each number gets a copy of its record here, so
// that a pasted paragraph has a record of its own and never takes another
// paragraph's (in another document, or after an open, the same number
// names another paragraph's record).
void TakeClipboardOverrides(TBWDocument& Doc, int First, int Count, const QList<TBWParStyle>& Records)
{
    QHash<int, int> copies;
    for (int i = First; i < First + Count; ++i) {
        TBWWord& word = *Doc.Words[i];
        const int number = word.Data.ParOverride;
        int index = -1;
        if (number >= 0 && number < Records.size()) {
            auto copy = copies.constFind(number);
            if (copy == copies.cend()) {
                TBWParStyle record = Records[number];
                Doc.ParOverrides.append(std::move(record));
                copy = copies.insert(number, Doc.GetParOverrideCount() - 1);
            }
            index = *copy;
        }
        word.SetParOverride(index);
    }
}

// Whether the first paragraph of an imported text joins the paragraph of
// word After; the words of that paragraph then keep its style.
bool JoinsParagraphBefore(const TBWDocument& Doc, const TBWClipboard& Clipboard, int After)
{
    return !Clipboard.StartsParagraph && After >= 0 && !Doc.Words[After]->Data.EndParagraph;
}

// Imported words First..Last-1 up to the first paragraph end among them
// take the style and override of the paragraph they continue; an override
// shared this way is copied for one of them when paragraphs are settled.
void KeepJoinedParagraphStyle(TBWDocument& Doc, int After, int First, int Last)
{
    const TBWWord& held = *Doc.Words[After];
    const int style = held.GetParStyleIndex();
    const int override = held.Data.ParOverride;
    for (int i = First; i < Last; ++i) {
        TBWWord& word = *Doc.Words[i];
        word.SetParStyleIndex(style);
        word.SetParOverride(override);
        if (word.Data.EndParagraph)
            break;
    }
}

} // namespace

bool TBWDocument::CopyWords(int First, int Last)
{
    if (!IsWordRange(*this, First, Last))
        return false;
    TBWClipboard& clipboard = *GetClipboardDocument();
    if (&clipboard != this) {
        // The old words go first, so that their memory can serve the copies.
        clipboard.Words.Clear();
        clipboard.Words.InsertCopiesAfter(-1, Words, First, Last);
        clipboard.ParOverrides = ParOverrides;
    } else {
        // The copies are made before the words they come from go.
        const int held = clipboard.Words.Count();
        clipboard.Words.InsertCopiesAfter(held - 1, Words, First, Last);
        qDeleteAll(clipboard.Words.ExtractWords(0, held - 1));
    }
    return true;
}

bool TBWDocument::CutWords(int First, int Last)
{
    if (!IsWordRange(*this, First, Last))
        return false;
    const QList<TBWWord*> moved = Words.ExtractWords(First, Last);
    FillClipboard(*GetClipboardDocument(), moved, *this);
    LayoutDirty = true;
    Saved = false;
    return true;
}

bool TBWDocument::PreparePaste(quint8 Option, bool AutoFormat, bool& Imported)
{
    TBWClipboard& clipboard = *GetClipboardDocument();
    Imported = false;
    if (Option == poInternal)
        return clipboard.Words.Count() > 0;
    const QString text = Clipboard().Text();
    if (Option == poAutomatic && clipboard.Words.Count() > 0 && IsLastCopiedText(text))
        return true;
    // Nothing to import: the clipboard document and LastCopiedText stay.
    if (TrimBlanksAndControls(text).isEmpty())
        return false;
    // A cancelled import leaves nothing to paste.
    if (!ImportClipboardText(clipboard, *this, text, Option, AutoFormat))
        return false;
    Imported = true;
    if (clipboard.Words.Count() > 0)
        return true;
    LastCopiedText.clear();
    return false;
}

int TBWDocument::InsertClipboardWords(int Index, bool Imported)
{
    TBWClipboard& clipboard = *GetClipboardDocument();
    const int count = clipboard.Words.Count();
    const int after = Index >= 0 && Index < Words.Count() ? Index - 1 : Words.Count() - 1;
    const bool joins = Imported && JoinsParagraphBefore(*this, clipboard, after);
    // Auto-format styles only the paragraphs the paste brings in; the
    // records it makes come over with the others.
    if (Imported && clipboard.FormatPending) {
        clipboard.FormatPending = false;
        clipboard.AutoFormat(0, joins);
    }
    if (Imported) {
        ParStyles = clipboard.ParStyles;
        ParOverrides = clipboard.ParOverrides;
        MarkMeasureAll();
    }
    // Imported words would be copied and then freed with the clipboard
    // emptied: they move instead, into the target's list, which becomes
    // their owner.
    if (Imported) {
        Words.InsertWordsAfter(after, clipboard.Words.ExtractWords(0, count - 1));
    } else {
        Words.InsertCopiesAfter(after, clipboard.Words, 0, count - 1);
        TakeClipboardOverrides(*this, after + 1, count, clipboard.ParOverrides);
    }
    // The text's leading line break ends the paragraph before it.
    if (Imported && clipboard.StartsParagraph && after >= 0)
        Words[after]->SetEndParagraph(true);
    if (joins)
        KeepJoinedParagraphStyle(*this, after, after + 1, after + 1 + count);
    // The document's last word always ends a paragraph: a text closed by a
    // line end at the document's end leaves the empty paragraph after it
    // that Enter leaves there, so that the next paste begins a paragraph
    // instead of continuing this one.
    if (Imported && clipboard.EndsParagraph && after + count == Words.Count() - 1)
        InsertEmptyParagraphEnd(*this, Words.Count());
    // The text's last word reads its yi/bu tone against the word after it
    // now, before the paste's snapshot.
    if (Imported && count > 0) {
        Words[after + count]->SetYiBuPending(true);
        AdjustYiBu(after + count, after + count + 1, false);
    }
    LayoutDirty = true;
    Saved = false;
    if (Imported)
        LastCopiedText.clear();
    ResolveLinks(true);
    AssignLinkRuns(false);
    return count;
}

bool TBWDocument::PasteFromClipboard(int Index, quint8 Option, bool AutoFormat)
{
    bool imported = false;
    if (!PreparePaste(Option, AutoFormat, imported))
        return false;
    InsertClipboardWords(Index, imported);
    return true;
}

void TBWDocument::PasteFormat()
{
    TBWClipboard& clipboard = *GetClipboardDocument();
    if (clipboard.Words.Count() == 0 || !HasSelection() || &clipboard == this)
        return;
    const TBWWord& source = *clipboard.Words[0];
    const int first = GetSelFirstWord();
    const int last = GetSelLastWord();
    for (int i = first; i <= last; ++i)
        Words[i]->AssignFormat(source);
    TakeClipboardOverrides(*this, first, last - first + 1, clipboard.ParOverrides);
    LayoutDirty = true;
    Saved = false;
}
