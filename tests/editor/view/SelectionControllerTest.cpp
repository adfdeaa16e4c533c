// The caret commands over hand-made lines, as tables of start state,
// commands and the state and refresh after each: once over a fake host
// that keeps the document's selection rules, once over the document
// itself through the host the window uses (its lines and word positions
// set by hand), so that the fake cannot drift from the document.
#include <gtest/gtest.h>

#include <vector>

#include "editor/view/DocumentSelectionHost.h"
#include "editor/view/SelectionController.h"
#include "tests/document/DocumentFixture.h"

namespace {

// Sixteen words on four lines; each word 10 wide, one every 20 from the
// line's indent:
//   line 0: words 0-4   at x 0 20 40 60 80
//   line 1: words 5-7   at x 0 20 40          (a short line)
//   line 2: words 8-12  at x 40 60 80 100 120 (indented)
//   line 3: words 13-15 at x 0 20 40
// Words 6 and 12 are Find next's marker; word 9 starts with it.
struct TLineRow {
    int First;
    int Last;
    int Indent;
};
constexpr TLineRow LineRows[] = {{0, 4, 0}, {5, 7, 0}, {8, 12, 40}, {13, 15, 0}};
// Has to stay one more than the Last of the final row in LineRows. Both worlds create this many
// words, and the cases expect 15 as the last one.
constexpr int TotalWords = 16;
// Only the document world stores a width; the fake finds words by their left edges alone.
constexpr int WordWidth = 10;
constexpr int WordPitch = 20;

// Words 6 and 12 are the marker and nothing else, while word 9 has one more character. A search
// that starts after word 6 therefore has to pass word 9 and stop at 12, which shows that the whole
// text is compared and not just its beginning.
QString SimplifiedOf(int Word)
{
    if (Word == 6 || Word == 12)
        return QString(QChar(FindNextMarker));
    if (Word == 9)
        return QString(QChar(FindNextMarker)) + u'x';
    return QStringLiteral("w%1").arg(Word);
}

int WordXOf(int Word)
{
    for (const TLineRow& line : LineRows)
        if (Word >= line.First && Word <= line.Last)
            return line.Indent + (Word - line.First) * WordPitch;
    return 0;
}

// The selection state: F, L, the caret mode (stored on the way in,
// reported on the way out) and ExtendAtEnd.
struct TState {
    int F;
    int L;
    int M;
    bool AtEnd;
    // Compares all four members, so a step that selects the right words but leaves ExtendAtEnd
    // wrong still fails.
    bool operator==(const TState&) const = default;
};

// Lets gtest print a failing state in readable form, for example "3..7 mode 0 at end", instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const TState& s)
{
    return out << s.F << ".." << s.L << " mode " << s.M << (s.AtEnd ? " at end" : " at start");
}

std::ostream& operator<<(std::ostream& out, const TSelectionStep& s)
{
    // The inner choice needs its parentheses because << binds tighter than ?:, whereas the outer
    // one picks between two complete output chains.
    return s.Refresh ? out << "refresh at " << s.Word << (s.FollowInMain ? " following" : "") : out << "no refresh";
}

// A world the table runs in: a host and the means to set it up.
class TWorld {
public:
    virtual ~TWorld() = default;
    // The host lives inside the world, so the reference must not be used after the world is gone.
    virtual TSelectionHost& Host() = 0;
    // F and L as stored, and the stored caret mode.
    virtual void SetSelection(int F, int L, int Mode) = 0;
    // Every word checked except these.
    virtual void SetUnchecked(const std::vector<int>& Unchecked) = 0;
};

// The fake keeps the document's rules: setters ignore indexes outside
// the words, set first raises L, set last lowers F, a mode of 1 or 2
// collapses several words; F reads -1 when not a word, L is clamped.
class TFakeHost : public TSelectionHost, public TWorld {
public:
    // The fake is its own host: the setup calls and the controller's calls work on the same
    // members.
    TSelectionHost& Host() override { return *this; }
    void SetSelection(int F, int L, int Mode) override
    {
        // Written straight to the members, past SetFirst, SetLast and SetMode, whose side effects
        // would depend on what the case before left behind.
        m_first = F;
        m_last = L;
        m_mode = quint8(Mode);
    }
    void SetUnchecked(const std::vector<int>& Unchecked) override
    {
        // Filling the whole vector first drops the unchecked words of the case before. The listed
        // indexes must be words, since they are used without a range check.
        m_checked.assign(TotalWords, true);
        for (int w : Unchecked)
            m_checked[w] = false;
    }

    int WordCount() const override { return TotalWords; }
    int SelFirst() const override { return IsWord(m_first) ? m_first : -1; }
    // With L stored as 3 and F as 5 this reads 5, and an L of 20 reads 15. The lower bound never
    // passes the upper one, as std::clamp requires, because SelFirst is at most the last word.
    int SelLast() const override { return std::clamp(m_last, SelFirst(), TotalWords - 1); }
    // A stored mode shows only while exactly one word is selected: with 3..7 it reads 0, though
    // m_mode keeps its value. The second test is needed because without a first word both ends can
    // read -1, and their difference would be 0 too.
    quint8 CaretMode() const override { return SelLast() - SelFirst() == 0 && SelFirst() >= 0 ? m_mode : 0; }
    void SetFirst(int Word) override
    {
        if (!IsWord(Word))
            return;
        m_first = Word;
        // On 3..5, setting the first word to 8 gives 8..8; setting it to 2 gives 2..5, with the
        // last word untouched.
        m_last = std::max(m_last, m_first);
    }
    void SetLast(int Word) override
    {
        if (!IsWord(Word))
            return;
        m_last = Word;
        // The mirror of SetFirst: on 5..9, setting the last word to 2 gives 2..2.
        m_first = std::min(m_first, m_last);
    }
    void SetMode(quint8 Mode) override
    {
        // The comparison is with the stored mode, not the reported one. Several words with a
        // stored mode of 1 report 0, yet setting mode 1 again returns here and does not collapse
        // them.
        if (Mode == m_mode)
            return;
        // From 3..7, mode 1 leaves 3..3 and mode 2 leaves 7..7, the word on the caret's side. Mode
        // 0 keeps all the words. The new mode is stored last, after the selection has been reduced
        // to the one word it applies to.
        if (SelLast() > SelFirst()) {
            if (Mode == 1)
                m_last = SelFirst();
            else if (Mode == 2)
                m_first = m_last = SelLast();
        }
        m_mode = Mode;
    }
    int LineCount() const override { return int(std::size(LineRows)); }
    int LineOfWord(int Word) const override
    {
        // A plain scan is enough for four rows. -1 comes back for an index on no line, including
        // the -1 that SelFirst gives for no word.
        for (int l = 0; l < LineCount(); ++l)
            if (Word >= LineRows[l].First && Word <= LineRows[l].Last)
                return l;
        return -1;
    }
    int LineFirstWord(int Line) const override { return IsLine(Line) ? LineRows[Line].First : -1; }
    int LineLastWord(int Line) const override { return IsLine(Line) ? LineRows[Line].Last : -1; }
    int WordX(int Word) const override { return WordXOf(Word); }
    // The last word starting at or left of X, else the line's first.
    int WordAtX(int Line, int X) const override
    {
        if (!IsLine(Line))
            return -1;
        int word = LineRows[Line].First;
        for (int w = LineRows[Line].First; w <= LineRows[Line].Last; ++w)
            if (WordXOf(w) <= X)
                word = w;
        return word;
    }
    // The index must be a word here, unlike in the setters, which ignore others.
    bool WordChecked(int Word) const override { return m_checked[Word]; }
    QString WordSimplified(int Word) const override { return SimplifiedOf(Word); }

private:
    static bool IsWord(int Word) { return Word >= 0 && Word < TotalWords; }
    bool IsLine(int Line) const { return Line >= 0 && Line < LineCount(); }

    // These hold the raw values, which may be outside the words or in the wrong order. SelFirst,
    // SelLast and CaretMode put them right on reading, so the rules above should ask those and not
    // the members.
    int m_first = 0;
    int m_last = 0;
    quint8 m_mode = 0;
    // Written with the constructor in parentheses for sixteen true entries; the same two values in
    // braces would be taken as a list of elements.
    std::vector<bool> m_checked = std::vector<bool>(TotalWords, true);
};

// The current document with the same words, lines and positions.
class TDocumentWorld : public TWorld {
public:
    // The document must come in without words: they are appended here but addressed as 0 to 15
    // afterwards. The world keeps a reference, so the document has to outlive it.
    explicit TDocumentWorld(TBWDocument& Doc) : m_doc(Doc), m_host(Doc)
    {
        for (int i = 0; i < TotalWords; ++i) {
            auto* word = new TBWWord(&Doc.Words, nullptr);
            word->SetSimplified(SimplifiedOf(i));
            Doc.Words.Add(word);
        }
        // Lines already there would shift the four appended below, and line indexes would no
        // longer agree with LineRows.
        Doc.Lines.clear();
        for (const TLineRow& row : LineRows) {
            TBWLineData line;
            line.FirstWord = row.First;
            line.LastWord = row.Last;
            Doc.Lines.append(line);
        }
        // Lines are laid out once the words are measured; positions then.
        for (int i = 0; i < TotalWords; ++i) {
            TBWWordMetrics& m = Doc.Words[i]->Metrics(msLayout);
            m.X = WordXOf(i);
            m.Width = WordWidth;
        }
    }
    TSelectionHost& Host() override { return m_host; }
    void SetSelection(int F, int L, int Mode) override
    {
        // Stored directly for the same reason as in the fake: the start state must arrive exactly
        // as the table gives it.
        m_doc.SelFirstWord = F;
        m_doc.SelLastWord = L;
        m_doc.CaretMode = quint8(Mode);
    }
    void SetUnchecked(const std::vector<int>& Unchecked) override
    {
        // Each word is set one way or the other, checked when it is not in the list, because the
        // document carries its marks from one case to the next.
        for (int i = 0; i < TotalWords; ++i)
            m_doc.Words[i]->SetChecked(std::find(Unchecked.begin(), Unchecked.end(), i) == Unchecked.end());
    }

private:
    TBWDocument& m_doc;
    TDocumentSelectionHost m_host;
};

// A step starts from the state the step before it left, so the order within a case matters.
// Expected is the state after the command, and Refresh is what Run has to return for it.
struct TStep {
    TCaretCommand Command;
    TState Expected;
    TSelectionStep Refresh;
};

struct TCase {
    const char* Name;
    TState Start;
    std::vector<TStep> Steps;
    // Left out, the list is empty and every word is checked.
    std::vector<int> Unchecked = {};
};

// ExtendAtEnd set: with several words selected, the last one moves, as when extending left takes
// 5..8 to 5..7.
constexpr bool T = true;
constexpr bool E = false;   // ExtendAtEnd clear: the first word moves
TSelectionStep At(int Word)
{
    return TSelectionStep::At(Word);
}
const TSelectionStep None = TSelectionStep::None();

const std::vector<TCase>& Cases()
{
    // Built once, on the first call, and shared by both tests, so the fake and the document are
    // held to the same expectations.
    static const std::vector<TCase> cases = {
        // ---- Go left and right: half a word at a time ----
        {"left of the caret before word 0", {0, 0, 1, T}, {{ccGoLeft, {0, 0, 1, T}, At(0)}}},
        {"right of the caret after the last word", {15, 15, 2, T}, {{ccGoRight, {15, 15, 2, T}, At(15)}}},
        {"left from words 3..7 goes before word 3", {3, 7, 0, T}, {{ccGoLeft, {3, 3, 1, T}, At(3)}}},
        {"right from words 3..7 goes after word 7", {3, 7, 0, T}, {{ccGoRight, {7, 7, 2, T}, At(7)}}},
        {"left steps: after 4, word 4, before 4, word 3",
         {4, 4, 2, T},
         {{ccGoLeft, {4, 4, 0, T}, At(4)}, {ccGoLeft, {4, 4, 1, T}, At(4)}, {ccGoLeft, {3, 3, 0, T}, At(3)}}},
        {"right steps: before 4, word 4, after 4, word 5",
         {4, 4, 1, T},
         {{ccGoRight, {4, 4, 0, T}, At(4)}, {ccGoRight, {4, 4, 2, T}, At(4)}, {ccGoRight, {5, 5, 0, T}, At(5)}}},
        // ---- Up and down ----
        {"up from a line's first word takes the first word above", {8, 8, 1, T}, {{ccGoUp, {5, 5, 1, T}, At(5)}}},
        {"up beyond a short line takes its last word", {10, 10, 0, T}, {{ccGoUp, {7, 7, 0, T}, At(7)}}},
        {"up from words 9..14 leaves the word above F", {9, 14, 0, T}, {{ccGoUp, {7, 7, 0, T}, At(7)}}},
        {"up on the first line still refreshes", {2, 2, 0, T}, {{ccGoUp, {2, 2, 0, T}, At(2)}}},
        {"down keeps the column and the mode", {1, 1, 2, T}, {{ccGoDown, {6, 6, 2, T}, At(6)}}},
        {"down from words 2..6 goes below L", {2, 6, 0, T}, {{ccGoDown, {8, 8, 0, T}, At(8)}}},
        {"down on the last line still refreshes", {14, 14, 0, T}, {{ccGoDown, {14, 14, 0, T}, At(14)}}},
        // ---- Line and document ends ----
        {"line start", {11, 11, 0, T}, {{ccGoLineStart, {8, 8, 1, T}, At(8)}}},
        {"line end of L's line", {2, 6, 0, T}, {{ccGoLineEnd, {7, 7, 2, T}, At(7)}}},
        {"document start", {9, 12, 0, T}, {{ccGoHome, {0, 0, 1, T}, At(0)}}},
        {"document end", {9, 12, 0, T}, {{ccGoEnd, {15, 15, 2, T}, At(15)}}},
        // ---- Word steps ----
        {"word left after word 5 selects word 5", {5, 5, 2, T}, {{ccWordLeft, {5, 5, 0, T}, At(5)}}},
        {"word left from word 5", {5, 5, 0, T}, {{ccWordLeft, {4, 4, 0, T}, At(4)}}},
        {"word left before word 0", {0, 0, 1, T}, {{ccWordLeft, {0, 0, 0, T}, At(0)}}},
        {"word right before word 5 selects word 5", {5, 5, 1, T}, {{ccWordRight, {5, 5, 0, T}, At(5)}}},
        {"word right from words 3..7", {3, 7, 0, T}, {{ccWordRight, {8, 8, 0, T}, At(8)}}},
        {"word right on the last word", {15, 15, 0, T}, {{ccWordRight, {15, 15, 0, T}, At(15)}}},
        {"word up before word 10", {10, 10, 1, T}, {{ccWordUp, {7, 7, 0, T}, At(7)}}},
        {"word down after word 1", {1, 1, 2, T}, {{ccWordDown, {6, 6, 0, T}, At(6)}}},
        // ---- Extend left and right ----
        {"three times right from word 5, then left",
         {5, 5, 0, T},
         {{ccExtendRight, {5, 6, 0, T}, At(6)},
          {ccExtendRight, {5, 7, 0, T}, At(7)},
          {ccExtendRight, {5, 8, 0, T}, At(8)},
          {ccExtendLeft, {5, 7, 0, T}, At(7)}}},
        {"left from one word moves its start", {5, 5, 0, T}, {{ccExtendLeft, {4, 5, 0, E}, At(4)}}},
        {"left before word 5 takes word 4 alone", {5, 5, 1, T}, {{ccExtendLeft, {4, 4, 0, E}, At(4)}}},
        {"left after word 5 takes word 5", {5, 5, 2, T}, {{ccExtendLeft, {5, 5, 0, E}, At(5)}}},
        {"left before word 0 takes word 0", {0, 0, 1, T}, {{ccExtendLeft, {0, 0, 0, E}, At(0)}}},
        {"right after word 5 takes word 6 alone", {5, 5, 2, E}, {{ccExtendRight, {6, 6, 0, T}, At(6)}}},
        {"right before word 5 takes word 5", {5, 5, 1, E}, {{ccExtendRight, {5, 5, 0, T}, At(5)}}},
        {"right on the last word", {15, 15, 0, E}, {{ccExtendRight, {15, 15, 0, T}, At(15)}}},
        {"right with the first word moving shrinks from the start",
         {3, 7, 0, E},
         {{ccExtendRight, {4, 7, 0, E}, At(4)}}},
        {"left with the first word moving grows at the start",
         {3, 7, 0, E},
         {{ccExtendLeft, {2, 7, 0, E}, At(2)}}},
        // ---- Extend up ----
        {"up turns the selection over", {9, 14, 0, T}, {{ccExtendUp, {8, 9, 0, E}, At(8)}}},
        {"up moves the last word", {2, 10, 0, T}, {{ccExtendUp, {2, 7, 0, T}, At(7)}}},
        {"up with the last word on line 0 stops", {2, 4, 0, T}, {{ccExtendUp, {2, 4, 0, T}, None}}},
        {"up from one word moves its start", {10, 10, 0, T}, {{ccExtendUp, {7, 10, 0, E}, At(7)}}},
        {"up before word 9: word 8, then from a line's first word",
         {9, 9, 1, T},
         {{ccExtendUp, {5, 8, 0, E}, At(5)}}},
        {"up on line 0 stops after taking the word left of the caret",
         {1, 1, 1, T},
         {{ccExtendUp, {0, 0, 1, T}, None}}},
        // ---- Extend down ----
        {"down from the first line reaches the line below", {1, 1, 0, T}, {{ccExtendDown, {1, 6, 0, T}, At(6)}}},
        {"down on the last line changes nothing", {14, 14, 0, T}, {{ccExtendDown, {14, 14, 0, T}, None}}},
        {"down moves the last word", {1, 6, 0, T}, {{ccExtendDown, {1, 8, 0, T}, At(8)}}},
        {"down with the last word on the last line stops", {1, 14, 0, T}, {{ccExtendDown, {1, 14, 0, T}, None}}},
        {"down moves the first word", {1, 10, 0, E}, {{ccExtendDown, {6, 10, 0, E}, At(6)}}},
        {"down turns the selection over", {3, 5, 0, E}, {{ccExtendDown, {5, 7, 0, T}, At(7)}}},
        {"down after word 1 starts from word 2", {1, 1, 2, T}, {{ccExtendDown, {2, 7, 0, T}, At(7)}}},
        {"down then up comes back to one word",
         {1, 1, 0, T},
         {{ccExtendDown, {1, 6, 0, T}, At(6)}, {ccExtendUp, {1, 1, 0, T}, At(1)}}},
        // ---- Extend to the line's ends ----
        {"line start turns over", {9, 11, 0, T}, {{ccExtendLineStart, {8, 9, 0, E}, At(8)}}},
        {"line start moves the last word", {5, 11, 0, T}, {{ccExtendLineStart, {5, 8, 0, T}, At(8)}}},
        {"line start moves the first word", {10, 14, 0, E}, {{ccExtendLineStart, {8, 14, 0, E}, At(8)}}},
        {"line end moves the last word", {9, 10, 0, T}, {{ccExtendLineEnd, {9, 12, 0, T}, At(12)}}},
        {"line end turns over", {9, 10, 0, E}, {{ccExtendLineEnd, {10, 12, 0, T}, At(12)}}},
        {"line end moves the first word", {9, 14, 0, E}, {{ccExtendLineEnd, {12, 14, 0, E}, At(12)}}},
        // ---- Extend to the document's ends ----
        {"document start from one word", {9, 9, 0, T}, {{ccExtendHome, {0, 9, 0, E}, At(0)}}},
        {"document start shrinks to the anchor first", {5, 9, 0, T}, {{ccExtendHome, {0, 5, 0, T}, At(0)}}},
        {"document start with the first word moving", {5, 9, 0, E}, {{ccExtendHome, {0, 9, 0, E}, At(0)}}},
        {"document end from one word", {9, 9, 0, E}, {{ccExtendEnd, {9, 15, 0, T}, At(15)}}},
        {"document end keeps a moving first word: right then shrinks from the start",
         {3, 7, 0, E},
         {{ccExtendEnd, {7, 15, 0, E}, At(15)}, {ccExtendRight, {8, 15, 0, E}, At(8)}}},
        {"document end with the last word moving", {3, 7, 0, T}, {{ccExtendEnd, {3, 15, 0, T}, At(15)}}},
        // ---- Find next ----
        {"find next keeps the mode", {2, 2, 1, T}, {{ccFindNext, {6, 6, 1, T}, At(6)}}},
        {"find next starts after L and skips a longer text", {3, 6, 0, T}, {{ccFindNext, {12, 12, 0, T}, At(12)}}},
        {"find next never wraps", {13, 13, 0, T}, {{ccFindNext, {13, 13, 0, T}, None}}},
        // ---- Next unchecked word ----
        {"next unchecked with every word checked", {4, 4, 1, T}, {{ccSelectNextUnchecked, {4, 4, 1, T}, None}}},
        {"next unchecked wraps to word 0",
         {15, 15, 2, T},
         {{ccSelectNextUnchecked, {0, 0, 0, T}, At(0)}},
         {0}},
        {"next unchecked goes forward, then round",
         {3, 5, 0, T},
         {{ccSelectNextUnchecked, {10, 10, 0, T}, At(10)}, {ccSelectNextUnchecked, {3, 3, 0, T}, At(3)}},
         {3, 10}},
    };
    return cases;
}

// Both worlds go through this one loop, so a rule that the fake and the document keep differently
// shows as a failure in one of the two tests.
void RunCases(TWorld& World)
{
    for (const TCase& c : Cases()) {
        World.SetSelection(c.Start.F, c.Start.L, c.Start.M);
        World.SetUnchecked(c.Unchecked);
        // Belongs to the caller and not to the controller: Run reads it, may change it, and the
        // next step of the case gets the changed value.
        bool atEnd = c.Start.AtEnd;
        // A new controller for each case, so that nothing can pass from one case to the next
        // through it.
        TSelectionController controller(World.Host());
        int n = 0;
        for (const TStep& step : c.Steps) {
            const TSelectionStep refresh = controller.Run(step.Command, atEnd);
            const TSelectionHost& h = World.Host();
            // Read back through the host after Run, so the mode compared is the reported one,
            // which is 0 for several words whatever is stored.
            const TState state{h.SelFirst(), h.SelLast(), h.CaretMode(), atEnd};
            // EXPECT rather than ASSERT, so the remaining cases still run. After a failing step
            // the later steps of the same case may fail as well, so look at the lowest step number
            // first.
            EXPECT_EQ(state, step.Expected) << c.Name << ", step " << n;
            EXPECT_EQ(refresh, step.Refresh) << c.Name << ", step " << n;
            ++n;
        }
    }
}

TEST(SelectionControllerTest, CommandsOverAFakeHost)
{
    TFakeHost host;
    RunCases(host);
}

// A suite of its own, since gtest does not allow TEST and TEST_F under the same suite name.
class SelectionControllerDocumentTest : public DocumentTest {};

TEST_F(SelectionControllerDocumentTest, CommandsOverTheDocument)
{
    TDocumentWorld world(Doc());
    RunCases(world);
}

// An empty document, before its first layout and with the one empty line
// a layout gives it: nothing moves and nothing breaks; the moving
// commands and the document ends still refresh, the others stop.
TEST_F(SelectionControllerDocumentTest, AnEmptyDocumentKeepsItsState)
{
    // The host is used without a TDocumentWorld, which would add the sixteen words.
    TDocumentSelectionHost host(Doc());
    TSelectionController controller(host);
    for (int lines : {0, 1}) {
        Doc().Lines.resize(lines);
        // Goes through the commands by number, so it relies on ccGoLeft being the first and
        // ccSelectNextUnchecked the last. A command added outside that range would not be tested
        // here.
        for (int command = ccGoLeft; command <= ccSelectNextUnchecked; ++command) {
            bool atEnd = true;
            const TSelectionStep step = controller.Run(TCaretCommand(command), atEnd);
            // With no words, -1 stands for no selection at both ends, whatever command ran.
            EXPECT_EQ(host.SelFirst(), -1) << command;
            EXPECT_EQ(host.SelLast(), -1) << command;
            // This also leans on the order of the commands: all up to ccWordDown count as moving
            // ones, which refresh even when there is nowhere to go. A new command placed among
            // them is expected to do the same.
            const bool refreshes = command <= ccWordDown || command == ccExtendHome || command == ccExtendEnd;
            // The refresh carries word -1, so whoever acts on the step has to accept an index that
            // is no word.
            EXPECT_EQ(step, refreshes ? TSelectionStep::At(-1) : TSelectionStep::None()) << command;
        }
    }
}

}  // namespace
