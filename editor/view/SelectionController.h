#pragma once
// The editor's caret commands as logic over a small interface: moving the
// caret or the selection of whole words, extending it from either end,
// Find next and the next unchecked word. The selection lives in the
// document; the window keeps only which end an extended selection moves
// (ExtendAtEnd), and passes it in.
//
// Every step of a command reads the selection afresh: a setter may move
// the other end (set first raises the last word, set last lowers the
// first), and the next step works from what it left.
#include <QString>
#include <QtGlobal>

// The selection and the lines as a command needs them. TBWDocument serves
// it in the program (editor/view/DocumentSelectionHost.h); tests use
// hand-made lines.
class TSelectionHost {
public:
    virtual ~TSelectionHost() = default;

    // N, F, L and M: the word count; the first selected word (-1 when not
    // a word); the last (-1 without a selection); the caret mode, 0 whole
    // words, 1 before word F, 2 after it (always 0 for several words).
    virtual int WordCount() const = 0;
    virtual int SelFirst() const = 0;
    virtual int SelLast() const = 0;
    virtual quint8 CaretMode() const = 0;
    // The document's setters: an index outside the words is ignored; set
    // first raises the last word to it, set last lowers the first; a mode
    // of 1 or 2 collapses several words to the first or the last one.
    virtual void SetFirst(int Word) = 0;
    virtual void SetLast(int Word) = 0;
    virtual void SetMode(quint8 Mode) = 0;

    // The lines of the editor's view: their count; the line holding a word
    // (-1 none); a line's first and last words (-1 when not a line); a
    // word's left position; the word of a line under a position.
    virtual int LineCount() const = 0;
    virtual int LineOfWord(int Word) const = 0;
    virtual int LineFirstWord(int Line) const = 0;
    virtual int LineLastWord(int Line) const = 0;
    virtual int WordX(int Word) const = 0;
    virtual int WordAtX(int Line, int X) const = 0;

    virtual bool WordChecked(int Word) const = 0;
    virtual QString WordSimplified(int Word) const = 0;
};

enum TCaretCommand {
    ccGoLeft,
    ccGoRight,
    ccGoUp,
    ccGoDown,
    ccGoLineStart,
    ccGoLineEnd,
    ccGoHome,
    ccGoEnd,
    ccWordLeft,
    ccWordRight,
    ccWordUp,
    ccWordDown,
    ccExtendLeft,
    ccExtendRight,
    ccExtendUp,
    ccExtendDown,
    ccExtendLineStart,
    ccExtendLineEnd,
    ccExtendHome,
    ccExtendEnd,
    ccFindNext,
    ccSelectNextUnchecked,
};

// What the window does after a command: RefreshViews (Word, FollowInMain,
// false) when Refresh is set; nothing when the command stopped early.
struct TSelectionStep {
    bool Refresh = false;
    int Word = -1;
    bool FollowInMain = false;

    static TSelectionStep None() { return {}; }
    static TSelectionStep At(int Word, bool FollowInMain = true) { return {true, Word, FollowInMain}; }
    bool operator==(const TSelectionStep&) const = default;
};

// The one character of the marker words that Find next looks for.
constexpr char16_t FindNextMarker = u'\uF026';

class TSelectionController {
public:
    explicit TSelectionController(TSelectionHost& Host) : m_host(Host) {}

    // Runs one command; the Extend commands read and change ExtendAtEnd
    // (true: the last word moves, F is the anchor).
    TSelectionStep Run(TCaretCommand Command, bool& ExtendAtEnd);
    // Word alone selected, as whole words (the bookmark list, the next
    // unchecked word).
    void SelectOnly(int Word);

private:
    int N() const { return m_host.WordCount(); }
    int F() const { return m_host.SelFirst(); }
    int L() const { return m_host.SelLast(); }
    quint8 M() const { return m_host.CaretMode(); }
    bool HasSelection() const { return N() > 0 && F() != -1; }
    bool IsLastLine(int Line) const { return Line == m_host.LineCount() - 1; }
    // The word above or below Word, which stands on Line.
    int Up(int Word, int Line) const;
    int Down(int Word, int Line) const;
    int Vertical(int Word, int Line, int Target) const;

    TSelectionStep GoLeft();
    TSelectionStep GoRight();
    TSelectionStep GoUp();
    TSelectionStep GoDown();
    TSelectionStep GoLineStart();
    TSelectionStep GoLineEnd();
    TSelectionStep GoHome();
    TSelectionStep GoEnd();
    TSelectionStep WordLeft();
    TSelectionStep WordRight();
    TSelectionStep ExtendLeft(bool& ExtendAtEnd);
    TSelectionStep ExtendRight(bool& ExtendAtEnd);
    TSelectionStep ExtendUp(bool& ExtendAtEnd);
    TSelectionStep ExtendDown(bool& ExtendAtEnd);
    TSelectionStep ExtendLineStart(bool& ExtendAtEnd);
    TSelectionStep ExtendLineEnd(bool& ExtendAtEnd);
    TSelectionStep ExtendHome(bool& ExtendAtEnd);
    TSelectionStep ExtendEnd(bool& ExtendAtEnd);
    TSelectionStep FindNext();
    TSelectionStep SelectNextUnchecked();
    // The Extend commands' last step: whole words, refreshed at Word.
    TSelectionStep Extended(int Word);

    TSelectionHost& m_host;
};
