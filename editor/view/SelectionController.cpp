/*
 * Turns each caret command into a few calls on the host and reports the word at which the views
 * should refresh, or nothing when the command stops early. Run picks the handler: the Go and Word
 * commands move the caret, the Extend commands move one end of the selection against the other,
 * and the last two search the words. The selection itself stays in the host. ExtendAtEnd belongs
 * to the caller and carries the moving end from one Extend command to the next.
 */
#include "editor/view/SelectionController.h"

#include <algorithm>

// The steps below call the host's setters in the order the commands name
// them and read F, L and M again after each; "set first(F - 1), set
// last(F)" thus selects the word left of F alone.

TSelectionStep TSelectionController::Run(TCaretCommand Command, bool& ExtendAtEnd)
{
    switch (Command) {
    case ccGoLeft: return GoLeft();
    case ccGoRight: return GoRight();
    case ccGoUp: return GoUp();
    case ccGoDown: return GoDown();
    case ccGoLineStart: return GoLineStart();
    case ccGoLineEnd: return GoLineEnd();
    case ccGoHome: return GoHome();
    case ccGoEnd: return GoEnd();
    case ccWordLeft: return WordLeft();
    case ccWordRight: return WordRight();
    // GoUp and GoDown do not set the caret mode, so the word commands first set it to 0 to end on
    // a whole word.
    case ccWordUp:
        m_host.SetMode(0);
        return GoUp();
    case ccWordDown:
        m_host.SetMode(0);
        return GoDown();
    case ccExtendLeft: return ExtendLeft(ExtendAtEnd);
    case ccExtendRight: return ExtendRight(ExtendAtEnd);
    case ccExtendUp: return ExtendUp(ExtendAtEnd);
    case ccExtendDown: return ExtendDown(ExtendAtEnd);
    case ccExtendLineStart: return ExtendLineStart(ExtendAtEnd);
    case ccExtendLineEnd: return ExtendLineEnd(ExtendAtEnd);
    case ccExtendHome: return ExtendHome(ExtendAtEnd);
    case ccExtendEnd: return ExtendEnd(ExtendAtEnd);
    case ccFindNext: return FindNext();
    case ccSelectNextUnchecked: return SelectNextUnchecked();
    }
    return TSelectionStep::None();
}

// Both setters are needed: from words 5 to 8, SetFirst(2) leaves 2 to 8 and only SetLast(2) cuts
// that to word 2.
void TSelectionController::SelectOnly(int Word)
{
    m_host.SetFirst(Word);
    m_host.SetLast(Word);
    m_host.SetMode(0);
}

// From the first word of a line straight to the first word of the next
// one, else to the word under the same position.
int TSelectionController::Vertical(int Word, int Line, int Target) const
{
    if (Word == m_host.LineFirstWord(Line))
        return m_host.LineFirstWord(Target);
    // The position is taken from Word on each call and not remembered, so a run of moves through
    // short lines can drift from the column it began in.
    return m_host.WordAtX(Target, m_host.WordX(Word));
}

// The target line is not checked here: callers of Up have ruled out the first line, callers of
// Down the last one.
int TSelectionController::Up(int Word, int Line) const
{
    return Vertical(Word, Line, Line - 1);
}

int TSelectionController::Down(int Word, int Line) const
{
    return Vertical(Word, Line, Line + 1);
}

// ---- Moving: the selection collapses; the views always refresh ----

// Half a word at a time: after word i, word i, before word i, word i - 1.
TSelectionStep TSelectionController::GoLeft()
{
    // Going left from after word 5 gives word 5 whole, before word 5, then word 4 whole: modes 2,
    // 0, 1, 0.
    switch (M()) {
    case 1:
        // At word 0 the mode stays 1, so the caret rests before the first word.
        if (F() <= 0) {
            m_host.SetFirst(0);
            m_host.SetLast(0);
        } else {
            m_host.SetFirst(F() - 1);
            m_host.SetLast(F());
            m_host.SetMode(0);
        }
        break;
    case 2:
        m_host.SetLast(F());
        m_host.SetMode(0);
        break;
    default:
        m_host.SetLast(F());
        m_host.SetMode(1);
        break;
    }
    return TSelectionStep::At(F());
}

TSelectionStep TSelectionController::GoRight()
{
    switch (M()) {
    case 1:
        m_host.SetLast(F());
        m_host.SetMode(0);
        break;
    case 2:
        if (F() < N() - 1) {
            m_host.SetFirst(F() + 1);
            m_host.SetLast(F());
            m_host.SetMode(0);
        } else {
            m_host.SetFirst(N() - 1);
            m_host.SetLast(F());
        }
        break;
    default:
        // Several words collapse to the last one here, while GoLeft collapses them to the first:
        // the caret leaves on the side it moves to.
        m_host.SetFirst(L());
        m_host.SetMode(2);
        break;
    }
    return TSelectionStep::At(F());
}

TSelectionStep TSelectionController::GoUp()
{
    const int line = m_host.LineOfWord(F());
    // On the first line the selection stays as it is, yet the step still asks for a refresh.
    if (line > 0) {
        m_host.SetFirst(Up(F(), line));
        m_host.SetLast(F());
    }
    return TSelectionStep::At(F());
}

TSelectionStep TSelectionController::GoDown()
{
    const int line = m_host.LineOfWord(L());
    if (line < m_host.LineCount() - 1) {
        m_host.SetFirst(Down(L(), line));
        m_host.SetLast(F());
    }
    return TSelectionStep::At(F());
}

TSelectionStep TSelectionController::GoLineStart()
{
    m_host.SetFirst(m_host.LineFirstWord(m_host.LineOfWord(F())));
    m_host.SetLast(F());
    m_host.SetMode(1);
    return TSelectionStep::At(F());
}

TSelectionStep TSelectionController::GoLineEnd()
{
    const int line = m_host.LineOfWord(L());
    if (line >= 0) {
        m_host.SetFirst(m_host.LineLastWord(line));
        m_host.SetLast(F());
        m_host.SetMode(2);
    }
    return TSelectionStep::At(F());
}

TSelectionStep TSelectionController::GoHome()
{
    if (N() > 0)
        m_host.SetFirst(0);
    // Without words F() is -1 here, an index the setter ignores.
    m_host.SetLast(F());
    m_host.SetMode(1);
    return TSelectionStep::At(F());
}

TSelectionStep TSelectionController::GoEnd()
{
    // N() - 1 would be -1 without words; GoHome copes with that and ends in mode 1.
    if (N() == 0)
        return GoHome();
    m_host.SetFirst(N() - 1);
    m_host.SetLast(F());
    m_host.SetMode(2);
    return TSelectionStep::At(F());
}

// After word F this selects word F itself.
TSelectionStep TSelectionController::WordLeft()
{
    if (F() > 0 && M() != 2)
        m_host.SetFirst(F() - 1);
    m_host.SetLast(F());
    m_host.SetMode(0);
    return TSelectionStep::At(F());
}

TSelectionStep TSelectionController::WordRight()
{
    // Before word F (mode 1) the next word is F itself. Otherwise it is the one after the
    // selection: from 3 to 5, SetFirst(6) raises the last word to 6 too.
    if (F() < N() - 1 && M() != 1)
        m_host.SetFirst(L() + 1);
    else
        m_host.SetFirst(L());
    m_host.SetLast(F());
    m_host.SetMode(0);
    return TSelectionStep::At(F());
}

// ---- Extending: ExtendAtEnd says which end moves; a command that
// stops early leaves the views as they are ----

TSelectionStep TSelectionController::Extended(int Word)
{
    // Mode 0 turns a caret beside a word into that whole word, which is all that ExtendLeft needs
    // from after word 5 to select word 5.
    m_host.SetMode(0);
    return TSelectionStep::At(Word);
}

TSelectionStep TSelectionController::ExtendLeft(bool& ExtendAtEnd)
{
    if (!HasSelection())
        return TSelectionStep::None();
    // With the last word moving, going left shrinks the selection: 3 to 5, 3 to 4, then 3 alone.
    // The flag is still true there, but the next step takes the branch below and gives 2 to 3.
    if (ExtendAtEnd && L() > F()) {
        m_host.SetLast(L() - 1);
        return Extended(L());
    }
    // From before word 5 the first word taken is 4 alone; word 5 lies on the other side of the
    // caret.
    if (M() == 1 && F() > 0) {
        m_host.SetFirst(F() - 1);
        m_host.SetLast(F());
    } else if (M() != 2) {
        m_host.SetFirst(std::max(F() - 1, 0));
    }
    ExtendAtEnd = false;
    return Extended(F());
}

TSelectionStep TSelectionController::ExtendRight(bool& ExtendAtEnd)
{
    if (!HasSelection())
        return TSelectionStep::None();
    if (!ExtendAtEnd && L() > F()) {
        m_host.SetFirst(F() + 1);
        return Extended(F());
    }
    if (M() == 2 && F() < N() - 1) {
        // The last word has to rise first, as the next line reads it: after word 5, SetLast(6) and
        // SetFirst(6) leave word 6 alone.
        m_host.SetLast(L() + 1);
        m_host.SetFirst(L());
    } else if (M() != 1) {
        m_host.SetLast(std::min(L() + 1, N() - 1));
    }
    ExtendAtEnd = true;
    return Extended(L());
}

TSelectionStep TSelectionController::ExtendUp(bool& ExtendAtEnd)
{
    if (!HasSelection())
        return TSelectionStep::None();
    if (ExtendAtEnd && L() > F()) {
        const int line = m_host.LineOfWord(L());
        if (line <= 0)
            return TSelectionStep::None();
        const int above = Up(L(), line);
        // With 12 to 15 selected and word 4 above 15, SetLast(12) and then SetFirst(4) give 4 to
        // 12. In the other order F() would already be 4 and the anchor 12 would be lost.
        if (above < F()) {
            // The selection turns over: F becomes its moving end.
            m_host.SetLast(F());
            m_host.SetFirst(above);
            ExtendAtEnd = false;
            return Extended(F());
        }
        m_host.SetLast(above);
        ExtendAtEnd = true;
        return Extended(L());
    }
    // The caret stands before word F, so word F - 1 becomes the anchor and F stays out of the
    // selection.
    if (M() == 1 && F() > 0) {
        m_host.SetFirst(F() - 1);
        m_host.SetLast(F());
    }
    const int line = m_host.LineOfWord(F());
    if (line <= 0)
        return TSelectionStep::None();
    m_host.SetFirst(Up(F(), line));
    ExtendAtEnd = false;
    return Extended(F());
}

TSelectionStep TSelectionController::ExtendDown(bool& ExtendAtEnd)
{
    if (!HasSelection())
        return TSelectionStep::None();
    if (ExtendAtEnd && L() > F()) {
        const int line = m_host.LineOfWord(L());
        if (line < 0 || IsLastLine(line))
            return TSelectionStep::None();
        m_host.SetLast(Down(L(), line));
        ExtendAtEnd = true;
        return Extended(L());
    }
    if (M() == 2 && L() > 0) {
        m_host.SetFirst(F() + 1);
        m_host.SetLast(F());
    }
    const int line = m_host.LineOfWord(F());
    if (line < 0 || IsLastLine(line))
        return TSelectionStep::None();
    const int below = Down(F(), line);
    // From 3 to 8 with word 12 below 3, the result is 8 to 12. A single word comes this way too:
    // its own place is the anchor and the last word moves down.
    if (below > L()) {
        // The selection turns over: L becomes its moving end.
        m_host.SetFirst(L());
        m_host.SetLast(below);
        ExtendAtEnd = true;
        return Extended(L());
    }
    // Short of the anchor the selection only shrinks: 3 to 20 with word 12 below 3 becomes 12 to
    // 20.
    m_host.SetFirst(below);
    ExtendAtEnd = false;
    return Extended(F());
}

TSelectionStep TSelectionController::ExtendLineStart(bool& ExtendAtEnd)
{
    if (ExtendAtEnd) {
        const int line = m_host.LineOfWord(L());
        if (line < 0)
            return TSelectionStep::None();
        const int start = m_host.LineFirstWord(line);
        // From 12 to 25, a line starting at 20 gives 12 to 20. One starting at 10 reaches past the
        // anchor, so the result is 10 to 12 and the first word moves from then on.
        if (start < F()) {
            m_host.SetLast(F());
            m_host.SetFirst(start);
            ExtendAtEnd = false;
            return Extended(F());
        }
        m_host.SetLast(start);
        return Extended(L());
    }
    const int line = m_host.LineOfWord(F());
    if (line < 0)
        return TSelectionStep::None();
    m_host.SetFirst(m_host.LineFirstWord(line));
    return Extended(F());
}

TSelectionStep TSelectionController::ExtendLineEnd(bool& ExtendAtEnd)
{
    if (ExtendAtEnd) {
        const int line = m_host.LineOfWord(L());
        if (line < 0)
            return TSelectionStep::None();
        m_host.SetLast(m_host.LineLastWord(line));
        return Extended(L());
    }
    const int line = m_host.LineOfWord(F());
    if (line < 0)
        return TSelectionStep::None();
    const int end = m_host.LineLastWord(line);
    // From word 14 alone on a line ending at 19, the result is 14 to 19 with the last word moving.
    // From 3 to 25 with word 3's line ending at 9, it is 9 to 25 and the first word keeps moving.
    if (end > L()) {
        m_host.SetFirst(L());
        m_host.SetLast(end);
        ExtendAtEnd = true;
        return Extended(L());
    }
    m_host.SetFirst(end);
    return Extended(F());
}

// The flag changes only from a single word; a selection of several words
// first shrinks to its anchor and keeps its moving end.
TSelectionStep TSelectionController::ExtendHome(bool& ExtendAtEnd)
{
    // From 5 to 9 with the last word moving, the result is 0 to 5; with the first word moving it
    // is 0 to 9.
    if (F() == L())
        ExtendAtEnd = false;
    else if (ExtendAtEnd)
        m_host.SetLast(F());
    m_host.SetFirst(0);
    return Extended(F());
}

TSelectionStep TSelectionController::ExtendEnd(bool& ExtendAtEnd)
{
    // Mirrors ExtendHome: of ten words, 5 to 7 with the first word moving becomes 7 to 9.
    if (F() == L())
        ExtendAtEnd = true;
    else if (!ExtendAtEnd)
        m_host.SetFirst(L());
    m_host.SetLast(N() - 1);
    return Extended(L());
}

// ---- Finding ----

// Forward from the selection only; it never wraps.
TSelectionStep TSelectionController::FindNext()
{
    // Without a selection L() is -1, so the search starts at word 0.
    for (int w = L() + 1; w < N(); ++w) {
        const QString text = m_host.WordSimplified(w);
        if (text.size() == 1 && text[0] == QChar(FindNextMarker)) {
            // Word w lies past the selection, so SetFirst raises the last word with it and w is
            // selected alone.
            m_host.SetFirst(w);
            return TSelectionStep::At(F());
        }
    }
    return TSelectionStep::None();
}

// After the first selected word, then once round from word 0.
TSelectionStep TSelectionController::SelectNextUnchecked()
{
    const int count = N();
    if (count == 0)
        return TSelectionStep::None();
    // With ten words and F at 6 the order is 7, 8, 9, then 0 to 6, so the current word is tried
    // last. Without a selection, word 0 takes that place.
    const int start = std::max(F(), 0);
    int target = -1;
    for (int w = start + 1; w < count && target < 0; ++w)
        if (!m_host.WordChecked(w))
            target = w;
    for (int w = 0; w <= start && w < count && target < 0; ++w)
        if (!m_host.WordChecked(w))
            target = w;
    if (target < 0)
        return TSelectionStep::None();
    SelectOnly(target);
    return TSelectionStep::At(target);
}
