#pragma once
// What the editing benchmarks share: the current document, the page view's
// layout after a refresh, a plain word in the middle of the text and the
// set-ups of Delete and Backspace there.
#include <QString>
#include <chrono>

#include "document/BWDocuments.h"

namespace editbench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
}

inline TBWDocument& Doc()
{
    return *GetCurrentDocument();
}

// What the page view does on a refresh: the changed words measured again
// when the document says its layout is dirty, and the lines from the
// change broken into pages.
inline void Relayout()
{
    if (Doc().LayoutDirty)
        Doc().LayoutDocument(false, -1, 1, nullptr, 1.0f, true, false);
    Doc().PaginateFrom(-1, -1, false);
}

// A word in the middle of the text: plain, of that many characters, in the
// middle of a paragraph.
inline int MiddleWord(int Length)
{
    for (int i = Doc().Words.Count() / 2;; ++i) {
        const TBWWord* w = Doc().Words[i];
        const TBWWord* next = Doc().Words[i + 1];
        if (w->GetMainText().size() == Length && w->Data.LeadingText.isEmpty() && w->Data.TrailingText.isEmpty()
            && !w->Data.EndParagraph && !w->Data.FootnoteSource && next->Data.LeadingText.isEmpty()
            && w->GetMainText().size() + next->GetMainText().size() < 11)
            return i;
    }
}

inline void Select(int Index, quint8 Mode)
{
    Doc().SelectWord(Index, false);
    Doc().CaretMode = Mode;
}

// A word of that text put back at Index after a Delete.
inline void InsertWordAt(int Index, const QString& Text)
{
    auto* word = new TBWWord(&Doc().Words, Doc().Words[Index]);
    word->SetMainText(Text);
    Doc().Words.InsertWordsAfter(Index - 1, {word});
    Doc().SetLayoutDirty(true);
    Relayout();
}

// The word at Index with a full stop after it and the caret behind it,
// where Backspace takes the stop off again.
inline void PrepareBackspace(int Index)
{
    Doc().Words[Index]->SetTrailingText(QStringLiteral("\u3002"));
    Relayout();
    Select(Index, 2);
}

} // namespace editbench
