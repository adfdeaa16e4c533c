#pragma once
// The text of an in-process Word document (tests/support/word/
// InProcessWordApp.h): characters with a format each, fields stored as
// Word stores them, the live ranges that follow every edit, and a simple
// table model.
//
// Fields are U+0013, the code, U+0014, the result, U+0015; they do not
// nest. Positions count every stored character, as Word's do.
//
// The one rule for what Text, the moves, CharacterCount and the
// characters of a range see: only the visible characters.
// - A field whose code is hidden (the default) shows its result and its
//   end mark U+0015; its start mark, code and separator are invisible.
// - A field whose code is shown (its own ShowCodes, or the window's
//   ShowFieldCodes) shows U+0013, the code and U+0015; its separator and
//   result are invisible.
// A step forward passes the invisible characters before the next visible
// one together with it; a step back passes the previous visible character
// and the invisible ones before it. So an annotated word (an EQ field with
// an empty result) reads as one U+0015 and is one character to move over,
// and words separated by spaces read as field ends and spaces only.
#include <QList>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

#include "targets/word/WordApp.h"
#include "targets/word/WordOLEReference.h"

constexpr QChar FieldStartMark = QChar(0x13);
constexpr QChar FieldSeparatorMark = QChar(0x14);
constexpr QChar FieldEndMark = QChar(0x15);
constexpr QChar CellEndMark = QChar(0x07);

struct TInProcessCharFormat {
    TWordRangeFont Font{QStringLiteral("Times New Roman"), 12, WordAutomaticColor};
    int Raise = 0;           // half points, from \up and \dn
    bool ShowCode = false;   // on a field's start mark: the field shows its code
};

Q_DECLARE_TYPEINFO(TInProcessCharFormat, Q_RELOCATABLE_TYPE);

struct TInProcessRangeState {
    int Start = 0;
    int End = 0;
};
using TRangeStatePtr = std::shared_ptr<TInProcessRangeState>;

// One table: rows of cells, each cell's range holding its text and the
// cell end "\r\a".
struct TInProcessTable {
    QList<QList<TRangeStatePtr>> Cells;
};

// What the application shares with its documents: the view and the
// faults a test switches on.
struct TInProcessWordShared {
    bool ShowFieldCodes = false;
    int PasteFailures = 0;   // the next n pastes raise
    int BaselineAlignment = -1;
    int LanguageID = 0;
};

// A step over one visible character.
struct TVisibleStep {
    bool Moved = false;
    int Pos = 0;
    QChar Char;
};

class TInProcessStory {
public:
    explicit TInProcessStory(std::shared_ptr<TInProcessWordShared> shared)
        : Shared(std::move(shared)), Selection(std::make_shared<TInProcessRangeState>())
    {
        Track(Selection);
    }

    std::shared_ptr<TInProcessWordShared> Shared;
    QString Text;
    QList<TInProcessCharFormat> Formats;
    TRangeStatePtr Selection;
    QList<TInProcessTable> Tables;

    int Length() const { return int(Text.size()); }

    TRangeStatePtr NewState(int start, int end)
    {
        auto state = std::make_shared<TInProcessRangeState>(TInProcessRangeState{Clamp(start), Clamp(end)});
        if (state->End < state->Start)
            state->End = state->Start;
        Track(state);
        return state;
    }

    int Clamp(int pos) const { return std::clamp(pos, 0, Length()); }

    // ---- Editing: every live range follows ----
    void Insert(int pos, const QString& text, const QList<TInProcessCharFormat>& formats)
    {
        const int n = int(text.size());
        if (n == 0)
            return;
        Text.insert(pos, text);
        // In place: a long document takes thousands of pastes.
        Formats.insert(pos, n, TInProcessCharFormat());
        std::copy(formats.begin(), formats.end(), Formats.begin() + pos);
        ForEachLive([&](TInProcessRangeState& r) {
            if (r.Start > pos)
                r.Start += n;
            if (r.End > pos)
                r.End += n;
        });
        m_fieldsDirty = true;
    }

    void Insert(int pos, const QString& text, const TInProcessCharFormat& format)
    {
        Insert(pos, text, QList<TInProcessCharFormat>(text.size(), format));
    }

    void Remove(int from, int to)
    {
        const int n = to - from;
        if (n <= 0)
            return;
        Text.remove(from, n);
        Formats.remove(from, n);
        auto follow = [&](int& p) { p = p <= from ? p : (p >= to ? p - n : from); };
        ForEachLive([&](TInProcessRangeState& r) {
            follow(r.Start);
            follow(r.End);
        });
        m_fieldsDirty = true;
    }

    // The format a text typed at pos takes: that of the character before.
    TInProcessCharFormat FormatAt(int pos) const
    {
        TInProcessCharFormat f = pos > 0 ? Formats[pos - 1] : (Formats.isEmpty() ? TInProcessCharFormat() : Formats[0]);
        f.ShowCode = false;
        return f;
    }

    // ---- Fields ----
    // The start of the field holding pos (its start mark included), -1.
    int FieldContaining(int pos)
    {
        const std::vector<int>& starts = FieldStarts();
        auto it = std::upper_bound(starts.begin(), starts.end(), pos);
        if (it == starts.begin())
            return -1;
        const int start = *(it - 1);
        return pos < FieldEnd(start) ? start : -1;
    }
    // The position after the field's end mark.
    int FieldEnd(int start) const
    {
        const qsizetype end = Text.indexOf(FieldEndMark, start);
        return end < 0 ? Length() : int(end) + 1;
    }
    int FieldSeparator(int start) const
    {
        const qsizetype sep = Text.indexOf(FieldSeparatorMark, start);
        const int end = FieldEnd(start) - 1;
        return sep < 0 || sep > end ? end : int(sep);
    }
    bool ShowsCode(int start) const { return Shared->ShowFieldCodes || Formats[start].ShowCode; }
    // The starts of the fields that overlap from..to; inside an empty
    // range, the field around it.
    QList<int> FieldsIn(int from, int to)
    {
        QList<int> fields;
        const int around = FieldContaining(from);
        if (around >= 0 && around < from)
            fields.append(around);
        const std::vector<int>& starts = FieldStarts();
        for (auto it = std::lower_bound(starts.begin(), starts.end(), from); it != starts.end() && *it < to; ++it)
            fields.append(*it);
        return fields;
    }
    int NextFieldFrom(int pos)
    {
        const std::vector<int>& starts = FieldStarts();
        auto it = std::lower_bound(starts.begin(), starts.end(), pos);
        return it == starts.end() ? -1 : *it;
    }
    int PreviousFieldBefore(int pos)
    {
        const std::vector<int>& starts = FieldStarts();
        auto it = std::lower_bound(starts.begin(), starts.end(), pos);
        return it == starts.begin() ? -1 : *(it - 1);
    }

    // ---- The visible characters ----
    bool Visible(int pos)
    {
        const int start = FieldContaining(pos);
        if (start < 0)
            return true;
        const int end = FieldEnd(start) - 1;
        if (pos == end)
            return true;
        const int sep = FieldSeparator(start);
        return ShowsCode(start) ? pos < sep : pos > sep;
    }
    QString VisibleText(int from, int to)
    {
        QString text;
        for (int q = from; q < to; ++q)
            if (Visible(q))
                text += Text[q];
        return text;
    }
    TVisibleStep StepForward(int pos)
    {
        int q = pos;
        while (q < Length() && !Visible(q))
            ++q;
        if (q >= Length())
            return {false, pos, QChar()};
        return {true, q + 1, Text[q]};
    }
    TVisibleStep StepBack(int pos)
    {
        int q = pos;
        while (q > 0 && !Visible(q - 1))
            --q;
        if (q == 0)
            return {false, pos, QChar()};
        const QChar c = Text[--q];
        while (q > 0 && !Visible(q - 1))
            --q;
        return {true, q, c};
    }

    // ---- Words: letters, digits, U+001F and U+2019 with the spaces after
    // them; any other character alone ----
    static bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QChar(0x1F) || c == QChar(0x2019); }
    TVisibleStep WordForward(int pos)
    {
        TVisibleStep first = StepForward(pos);
        if (!first.Moved)
            return first;
        int q = first.Pos;
        if (IsWordChar(first.Char)) {
            for (TVisibleStep s = StepForward(q); s.Moved && IsWordChar(s.Char); s = StepForward(q))
                q = s.Pos;
            for (TVisibleStep s = StepForward(q); s.Moved && s.Char == u' '; s = StepForward(q))
                q = s.Pos;
        }
        return {true, q, first.Char};
    }
    TVisibleStep WordBack(int pos)
    {
        int q = pos;
        for (TVisibleStep s = StepBack(q); s.Moved && s.Char == u' '; s = StepBack(q))
            q = s.Pos;
        TVisibleStep last = StepBack(q);
        if (!last.Moved)
            return q == pos ? last : TVisibleStep{true, q, u' '};
        q = last.Pos;
        if (IsWordChar(last.Char))
            for (TVisibleStep s = StepBack(q); s.Moved && IsWordChar(s.Char); s = StepBack(q))
                q = s.Pos;
        return {true, q, last.Char};
    }
    TVisibleStep UnitStep(int unit, int pos, bool forward)
    {
        if (unit == wdWord)
            return forward ? WordForward(pos) : WordBack(pos);
        if (unit != wdCharacter)
            throw EWordError("unit not modelled");
        return forward ? StepForward(pos) : StepBack(pos);
    }

    // ---- Tables ----
    // The table, row and column (0-based) of the cell holding pos.
    bool CellAt(int pos, int& table, int& row, int& column) const
    {
        for (table = 0; table < Tables.size(); ++table)
            for (row = 0; row < Tables[table].Cells.size(); ++row)
                for (column = 0; column < Tables[table].Cells[row].size(); ++column) {
                    const TInProcessRangeState& cell = *Tables[table].Cells[row][column];
                    if (cell.Start <= pos && pos < cell.End)
                        return true;
                }
        return false;
    }

private:
    template <class F>
    void ForEachLive(F f)
    {
        std::erase_if(m_live, [](const std::weak_ptr<TInProcessRangeState>& w) { return w.expired(); });
        for (const auto& w : m_live)
            f(*w.lock());
    }
    void Track(const TRangeStatePtr& state)
    {
        // Ranges a caller let go of are dropped now and then, not at every
        // new range: walking a long document makes many.
        if (m_live.size() >= m_pruneAt) {
            std::erase_if(m_live, [](const std::weak_ptr<TInProcessRangeState>& w) { return w.expired(); });
            m_pruneAt = std::max<size_t>(64, 2 * m_live.size());
        }
        m_live.push_back(state);
    }
    const std::vector<int>& FieldStarts()
    {
        if (m_fieldsDirty) {
            m_fieldStarts.clear();
            for (qsizetype i = Text.indexOf(FieldStartMark); i >= 0; i = Text.indexOf(FieldStartMark, i + 1))
                m_fieldStarts.push_back(int(i));
            m_fieldsDirty = false;
        }
        return m_fieldStarts;
    }

    std::vector<std::weak_ptr<TInProcessRangeState>> m_live;
    size_t m_pruneAt = 64;
    std::vector<int> m_fieldStarts;
    bool m_fieldsDirty = true;
};
