/*
 * Plays Word for code that talks to the IWord interfaces. The app hands out documents, and a
 * document owns a story with its text, formats, tables and selection; ranges, fields and the
 * selection are thin objects that share the story and work on start and end positions in it.
 * Selection objects made for one document act on the same cursor, while a range gets a state of
 * its own. Edits come down to the story's Remove and Insert, and settings common to the documents
 * sit in one shared record. Indexes passed in count from 1, and refusals are thrown as EWordError
 * or EWordSystemError.
 */
#pragma once
// Microsoft Word's object model held in the test process: the documents,
// their ranges and selection, fields and tables, with the faults a test
// switches on. What Text and the moves see is the rule written in
// tests/support/word/InProcessWordStory.h. Paste reads the clipboard
// seam's RTF with the reader of tests/support/RtfReader.h.
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/desktop/Clipboard.h"
#include "tests/support/RtfReader.h"
#include "tests/support/word/InProcessWordStory.h"

using TStoryPtr = std::shared_ptr<TInProcessStory>;

// The field's range runs from its start mark to just behind its end mark. In between lie the code,
// a separator mark and the result.
class TInProcessField : public IWordField {
public:
    TInProcessField(TStoryPtr story, int start)
        : m_story(std::move(story)), m_range(m_story->NewState(start, m_story->FieldEnd(start)))
    {
    }
    QString Code() override
    {
        // The code sits between the start mark and the separator. With the start mark at 5 and the
        // separator at 10, four characters from 6 on are returned.
        const int start = m_range->Start;
        return m_story->Text.mid(start + 1, m_story->FieldSeparator(start) - start - 1);
    }
    TWordRangeFont CodeCharacterFont(int k) override
    {
        // The start mark takes position Start, so the 1-based k lands on the code without a
        // correction. Zero, negative numbers and the separator or anything behind it are refused.
        const int pos = m_range->Start + k;
        if (k < 1 || pos >= m_story->FieldSeparator(m_range->Start))
            throw EWordError("no such character of the code");
        return m_story->Formats[pos].Font;
    }
    // The flag is kept in the format entry of the start mark, so it belongs to this one field.
    void SetShowCodes(bool show) override { m_story->Formats[m_range->Start].ShowCode = show; }
    // The values are copied into the story's selection object, which stays the same object, so
    // selections already handed out see the change.
    void Select() override { *m_story->Selection = *m_range; }
    void Unlink() override
    {
        // The end mark goes first because removing it leaves the positions before it alone. For
        // marks at 5, 10 and 12, position 12 is removed, then 5 to 10, and the result character
        // from 11 stays at 5.
        const int start = m_range->Start;
        m_story->Remove(m_range->End - 1, m_range->End);
        m_story->Remove(start, m_story->FieldSeparator(start) + 1);
    }

private:
    TStoryPtr m_story;
    TRangeStatePtr m_range;
};

// What a range and the selection share, over one live state.
template <class TBase>
class TInProcessRangeOf : public TBase {
public:
    // The state is shared, not copied: whoever passes it in and this object move the same two
    // positions.
    TInProcessRangeOf(TStoryPtr story, TRangeStatePtr state) : m_story(std::move(story)), m_state(std::move(state)) {}

    int Start() override { return m_state->Start; }
    int End() override { return m_state->End; }
    // What is visible can be shorter than End minus Start, so lengths of this text must not be
    // used as story positions.
    QString Text() override { return m_story->VisibleText(m_state->Start, m_state->End); }
    void Select() override { *m_story->Selection = *m_state; }
    int FieldCount() override { return int(m_story->FieldsIn(m_state->Start, m_state->End).size()); }
    TWordFieldPtr Field(int index) override
    {
        // The fields are looked up anew at each call, so an index holds only until an edit adds or
        // removes a field.
        const QList<int> fields = m_story->FieldsIn(m_state->Start, m_state->End);
        if (index < 1 || index > fields.size())
            throw EWordError("no such field");
        return std::make_shared<TInProcessField>(m_story, fields[index - 1]);
    }
    TWordRangeFont CharacterFont(int p) override
    {
        // Counts visible characters, as Text does, by stepping p times. A step ends just behind
        // its character, hence the format at Pos - 1. A p below 1, or one past the range's end,
        // falls through to the error.
        int q = m_state->Start;
        for (int k = 1; k <= p; ++k) {
            const TVisibleStep s = m_story->StepForward(q);
            if (!s.Moved || s.Pos > m_state->End)
                break;
            if (k == p)
                return m_story->Formats[s.Pos - 1].Font;
            q = s.Pos;
        }
        throw EWordError("no such character");
    }
    int WordCount() override { return int(WordStarts().size()); }
    TWordRangePtr Word(int index) override
    {
        const QList<int> starts = WordStarts();
        if (index < 1 || index > starts.size())
            throw EWordError("no such word");
        const int start = starts[index - 1];
        // The last word is cut at the range's end: a word from 3 to 9 in a range ending at 7 gives
        // 3 to 7.
        const int end = std::min(m_story->WordForward(start).Pos, m_state->End);
        return std::make_shared<TInProcessRangeOf<IWordRange>>(m_story, m_story->NewState(start, end));
    }
    int TableCount() override
    {
        int count = 0;
        for (const TInProcessTable& table : m_story->Tables) {
            const int first = table.Cells.front().front()->Start;
            const int last = table.Cells.back().back()->End;
            // A cursor counts as one character wide, so that it can lie in a table. For a table
            // from 4 to 12, a cursor at 4 is inside and a cursor at 12 is not.
            count += first < std::max(m_state->End, m_state->Start + 1) && last > m_state->Start;
        }
        return count;
    }
    // The range plays no part here: the value goes to the record the documents share, where a test
    // can read it.
    void SetBaseLineAlignment(int alignment) override { m_story->Shared->BaselineAlignment = alignment; }

protected:
    // The first word starts at the range's start even if that is in the middle of a word. An empty
    // range has none.
    QList<int> WordStarts()
    {
        QList<int> starts;
        for (int q = m_state->Start; q < m_state->End;) {
            const TVisibleStep s = m_story->WordForward(q);
            if (!s.Moved)
                break;
            starts.append(q);
            q = s.Pos;
        }
        return starts;
    }

    // Shared ownership keeps the story alive as long as a range or field on it is held.
    TStoryPtr m_story;
    TRangeStatePtr m_state;
};

using TInProcessRange = TInProcessRangeOf<IWordRange>;

// Hands the story's own selection state to the base, so changes to m_state here move the
// document's cursor.
class TInProcessSelection : public TInProcessRangeOf<IWordSelection> {
public:
    explicit TInProcessSelection(TStoryPtr story) : TInProcessRangeOf(story, story->Selection) {}

    TWordRangePtr Range() override
    {
        // A new state with the present bounds, so moving the selection afterwards does not move
        // the returned range.
        return std::make_shared<TInProcessRange>(m_story, m_story->NewState(Start(), End()));
    }
    // The new text stays selected, unlike after TypeText, which leaves a cursor behind it.
    void SetText(const QString& text) override { Replace(text, m_story->FormatAt(Start()), false); }
    int Information(int code) override
    {
        int table = 0, row = 0, column = 0;
        // End lies behind the last selected character, which may already be the next cell. For a
        // selected cell from 10 to 12 the row and column are asked at 11; a cursor is asked at its
        // own position.
        const int pos = code == wdEndOfRangeRowNumber || code == wdEndOfRangeColumnNumber
                            ? std::max(Start(), End() - 1)
                            : Start();
        const bool inTable = m_story->CellAt(pos, table, row, column);
        switch (code) {
        case wdWithInTable:
            return inTable ? 1 : 0;
        case wdStartOfRangeRowNumber:
        case wdEndOfRangeRowNumber:
            return inTable ? row + 1 : -1;
        case wdStartOfRangeColumnNumber:
        case wdEndOfRangeColumnNumber:
            return inTable ? column + 1 : -1;
        }
        throw EWordError("information not modelled");
    }
    int FirstCellStart() override
    {
        int table = 0, row = 0, column = 0;
        return m_story->CellAt(Start(), table, row, column) ? m_story->Tables[table].Cells[row][column]->Start : -1;
    }
    int FirstTableColumnCount() override
    {
        int table = 0, row = 0, column = 0;
        if (!m_story->CellAt(Start(), table, row, column))
            throw EWordError("the selection is not in a table");
        // The first row gives the count, whichever row the selection is in.
        return int(m_story->Tables[table].Cells.front().size());
    }
    void SelectRows() override
    {
        int t1 = 0, r1 = 0, c1 = 0, t2 = 0, r2 = 0, c2 = 0;
        // The tests run left to right, so t1 and t2 are compared only after both lookups have
        // succeeded. The selection then grows from the first cell of its first row to the last
        // cell of its last row.
        if (!m_story->CellAt(Start(), t1, r1, c1) || !m_story->CellAt(std::max(Start(), End() - 1), t2, r2, c2) ||
            t1 != t2)
            throw EWordError("the selection is not in one table");
        m_state->Start = m_story->Tables[t1].Cells[r1].front()->Start;
        m_state->End = m_story->Tables[t1].Cells[r2].back()->End;
    }

    int CharacterCount() override { return int(Text().size()); }
    // A selection asks one position past its start, the same offset ReplaceIn uses for a match; a
    // cursor asks at its own position.
    TWordRangeFont Font() override { return m_story->FormatAt(Start() < End() ? Start() + 1 : Start()).Font; }
    void SetFont(const TWordRangeFont& font) override
    {
        // Works on story positions, so marks inside the selection get the font too. Raise and
        // ShowCode keep their values, and a cursor changes nothing.
        for (int q = Start(); q < End(); ++q)
            m_story->Formats[q].Font = font;
    }
    void SetLanguageID(int language) override { m_story->Shared->LanguageID = language; }

    void Collapse(int direction) override
    {
        if (direction == wdCollapseStart)
            m_state->End = m_state->Start;
        else
            m_state->Start = m_state->End;
    }
    int Delete(int unit, int count) override
    {
        // Unit and count matter only for a cursor, which is first stretched over what is to go,
        // backwards for a negative count. An existing selection is removed whatever they say. The
        // result is 1 for any removal, not the number of units.
        if (Start() == End()) {
            const int moved = count < 0 ? MoveStart(unit, count) : MoveEnd(unit, count);
            if (moved == 0)
                return 0;
        }
        m_story->Remove(Start(), End());
        return 1;
    }
    void Paste() override
    {
        // A test sets the number of pastes that are to fail. Each failure uses one up and leaves
        // the story and the selection as they were.
        if (m_story->Shared->PasteFailures > 0) {
            --m_story->Shared->PasteFailures;
            throw EWordError("the paste failed");
        }
        const QByteArray rtf = Clipboard().Rtf();
        TRtfReadDocument doc;
        QString error;
        // The RTF is read completely before the selection is removed, so an unreadable clipboard
        // costs no text.
        if (rtf.isEmpty() || !ReadRtf(rtf, doc, error))
            throw EWordError(("the clipboard holds no readable RTF: " + error).toStdString());
        QString text;
        QList<TInProcessCharFormat> formats;
        for (const TRtfContentChar& c : doc.Content) {
            text += c.Char;
            // Text and formats grow in step, because the insertion takes a format for each
            // character.
            formats.append(FormatOf(c.Format, doc));
        }
        m_story->Remove(Start(), End());
        m_story->Insert(Start(), text, formats);
        m_state->Start = m_state->End = Start() + int(text.size());
    }
    void TypeText(const QString& text) override { Replace(text, m_story->FormatAt(Start()), true); }
    void InsertParagraph() override { Replace(QStringLiteral("\r"), m_story->FormatAt(Start()), false); }

    int Move(int unit, int count) override
    {
        if (count == 0)
            return 0;
        int moved = 0;
        // Collapsing a selection counts as the first unit. From 4 to 9 with count 3, the cursor
        // goes to 9, two more steps follow, and 3 is returned if both succeed.
        if (Start() != End()) {
            Collapse(count > 0 ? wdCollapseEnd : wdCollapseStart);
            moved = count > 0 ? 1 : -1;
        }
        int pos = Start();
        moved += Steps(unit, pos, count - moved);
        m_state->Start = m_state->End = pos;
        return moved;
    }
    int MoveLeft(int unit, int count, int extend) override
    {
        // A positive count means left here, so it is negated for the signed moves and their result
        // is negated back. Extending moves the start edge and keeps the end, unless a negative
        // count pushes the start past it.
        if (extend == wdExtend)
            return -MoveStart(unit, -count);
        return -Move(unit, -count);
    }
    int MoveStart(int unit, int count) override
    {
        int pos = Start();
        const int moved = Steps(unit, pos, count);
        SetStart(pos);
        return moved;
    }
    int MoveEnd(int unit, int count) override
    {
        int pos = End();
        const int moved = Steps(unit, pos, count);
        SetEnd(pos);
        return moved;
    }
    int MoveUntil(const QString& characters, int count) override
    {
        // The search leaves from the edge that faces its direction. The selection collapses to
        // that edge even when nothing is found and 0 is returned.
        int pos = count > 0 ? End() : Start();
        const int moved = Scan(pos, characters, count, true);
        m_state->Start = m_state->End = pos;
        return moved;
    }
    int MoveWhile(const QString& characters, int count) override
    {
        int pos = count > 0 ? End() : Start();
        const int moved = Scan(pos, characters, count, false);
        m_state->Start = m_state->End = pos;
        return moved;
    }
    // The Start and End variants move one edge and keep a selection, where MoveUntil and MoveWhile
    // leave a cursor.
    int MoveStartUntil(const QString& characters, int count) override { return ScanStart(characters, count, true); }
    int MoveStartWhile(const QString& characters, int count) override { return ScanStart(characters, count, false); }
    int MoveEndUntil(const QString& characters, int count) override { return ScanEnd(characters, count, true); }
    int MoveEndWhile(const QString& characters, int count) override { return ScanEnd(characters, count, false); }

    void WholeStory() override
    {
        m_state->Start = 0;
        m_state->End = m_story->Length();
    }
    // The search begins outside the present selection, so repeated calls walk on from field to
    // field. With none left the result is null and the selection stays.
    TWordFieldPtr NextField() override { return SelectField(m_story->NextFieldFrom(End())); }
    TWordFieldPtr PreviousField() override { return SelectField(m_story->PreviousFieldBefore(Start())); }
    void SelectNext(int unit, int count) override
    {
        // Collapsing first leaves the old selection out: what gets selected are the units that
        // follow it.
        Collapse(wdCollapseEnd);
        MoveEnd(unit, count);
    }
    bool FindExecute(const TWordFindArgs& args) override
    {
        // Arguments this search does not handle raise an error, so a test cannot pass on a search
        // that ignored them.
        if (args.MatchWholeWord || args.MatchWildcards || args.MatchSoundsLike || args.MatchAllWordForms ||
            args.Format || args.FindText.isEmpty())
            throw EWordError("find arguments not modelled");
        const Qt::CaseSensitivity cs = args.MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        // Cuts the searched text from the present bounds at each call, since replacements change
        // its length. It is the raw story text, field codes and marks included, so offsets in it
        // plus Start are story positions.
        const auto span = [&] { return m_story->Text.mid(Start(), End() - Start()); };
        qsizetype at = args.Forward ? span().indexOf(args.FindText, 0, cs) : span().lastIndexOf(args.FindText, -1, cs);
        if (at < 0)
            return false;
        // Without replace-all the selection moves to the match, and after a single replacement it
        // takes the bounds the match then has.
        if (args.Replace != wdReplaceAll) {
            const int from = Start() + int(at);
            auto match = m_story->NewState(from, from + int(args.FindText.size()));
            if (args.Replace == wdReplaceOne)
                ReplaceIn(*match, args.ReplaceWith);
            *m_state = *match;
            return true;
        }
        for (; at >= 0; at = span().indexOf(args.FindText, at, cs)) {
            auto match = m_story->NewState(Start() + int(at), Start() + int(at + args.FindText.size()));
            ReplaceIn(*match, args.ReplaceWith);
            // The search goes on behind the inserted text, so replacing "a" by "aa" does not find
            // its own output again and comes to an end.
            at += args.ReplaceWith.size();
        }
        return true;
    }

private:
    TInProcessCharFormat FormatOf(const TRtfCharFormat& f, const TRtfReadDocument& doc) const
    {
        TInProcessCharFormat format;
        // A font number outside the document's table gives an empty name instead of a read past
        // the list.
        format.Font.Name = f.Font >= 0 && f.Font < doc.Fonts.size() ? doc.Fonts[f.Font] : QString();
        // RTF sizes are in half points, so 23 becomes 11.5.
        format.Font.Size = float(f.HalfPoints) / 2;
        // Colour numbers count from 1 in the list: 1 reads entry 0, while 0 or a number beyond the
        // list gives the automatic colour.
        format.Font.Color = f.Color > 0 && f.Color <= doc.Colors.size() ? doc.Colors[f.Color - 1] : WordAutomaticColor;
        format.Font.Bold = f.Bold;
        format.Font.Italic = f.Italic;
        format.Font.Superscript = f.Superscript;
        format.Raise = f.Raise;
        return format;
    }
    void ReplaceIn(TInProcessRangeState& range, const QString& with)
    {
        // The format is taken before the removal, while the text being replaced still has its
        // entries.
        const TInProcessCharFormat format = m_story->FormatAt(range.Start + 1);
        const int from = range.Start;
        m_story->Remove(from, range.End);
        m_story->Insert(from, with, format);
    }
    // Replaces the selection by text; the cursor ends after it, or the
    // selection holds it.
    void Replace(const QString& text, const TInProcessCharFormat& format, bool collapse)
    {
        // The start is kept in a local because the removal and insertion may shift the live state;
        // both bounds are set from it at the end.
        const int from = Start();
        m_story->Remove(from, End());
        m_story->Insert(from, text, format);
        m_state->Start = collapse ? from + int(text.size()) : from;
        m_state->End = from + int(text.size());
    }
    void SetStart(int pos)
    {
        m_state->Start = pos;
        // A start moved past the end takes the end along: 4 to 9 with a start of 12 becomes a
        // cursor at 12. SetEnd mirrors this.
        m_state->End = std::max(m_state->End, pos);
    }
    void SetEnd(int pos)
    {
        m_state->End = pos;
        m_state->Start = std::min(m_state->Start, pos);
    }
    // Up to |count| units from pos; the signed count done.
    int Steps(int unit, int& pos, int count)
    {
        // The sign of count is the direction, and done runs towards it. A count of -3 with two
        // units left in the story gives -2, with pos at the last place reached; a count of 0 does
        // nothing.
        int done = 0;
        while (done != count) {
            const TVisibleStep s = m_story->UnitStep(unit, pos, count > 0);
            if (!s.Moved)
                break;
            pos = s.Pos;
            done += count > 0 ? 1 : -1;
        }
        return done;
    }
    // Moves pos over characters in (while) or not in (until) the set;
    // an until that finds none of them moves nothing.
    int Scan(int& pos, const QString& characters, int count, bool until)
    {
        // Works on a copy of pos, so a failed until leaves the caller's position alone. Before
        // "abcx", until "x" with count 5 steps three times and stops in front of the x.
        int q = pos;
        int done = 0;
        while (done != count) {
            const bool forward = count > 0;
            const TVisibleStep s = forward ? m_story->StepForward(q) : m_story->StepBack(q);
            // At the story's edge an until has failed, while a while keeps the way it made: the
            // comma stores q in pos, then returns done.
            if (!s.Moved)
                return until ? 0 : (pos = q, done);
            if (characters.contains(s.Char) == until)
                break;
            q = s.Pos;
            done += forward ? 1 : -1;
        }
        // The count ran out before a wanted character was met. In "abcx" a count of 3 ends in
        // front of the x without having looked at it, so the result is 0.
        if (until && done == count)
            return 0;
        pos = q;
        return done;
    }
    int ScanStart(const QString& characters, int count, bool until)
    {
        int pos = Start();
        const int moved = Scan(pos, characters, count, until);
        SetStart(pos);
        return moved;
    }
    int ScanEnd(const QString& characters, int count, bool until)
    {
        int pos = End();
        const int moved = Scan(pos, characters, count, until);
        SetEnd(pos);
        return moved;
    }
    TWordFieldPtr SelectField(int start)
    {
        // The story's searches report "no field" as a negative position, which becomes a null
        // pointer for the caller.
        if (start < 0)
            return nullptr;
        auto field = std::make_shared<TInProcessField>(m_story, start);
        field->Select();
        return field;
    }
};

// Declared ahead because a document refers to its app and the app holds documents. The body of
// Activate therefore stands after both classes.
class TInProcessWordApp;

// Keeps a plain reference to the app that made it, so the app must still exist when Activate is
// called.
class TInProcessDocument : public IWordDocument {
public:
    TInProcessDocument(TInProcessWordApp& app, QString name, std::shared_ptr<TInProcessWordShared> shared)
        : Story(std::make_shared<TInProcessStory>(std::move(shared))), m_app(app), m_name(std::move(name))
    {
    }
    QString Name() override { return m_name; }
    void Activate() override;
    TWordRangePtr Range(int start, int end) override
    {
        return std::make_shared<TInProcessRange>(Story, Story->NewState(start, end));
    }
    // This and the setters below just record the value in the public members for a test to read;
    // the text and the moves do not react to them.
    void SetKerningByAlgorithm(bool on) override { KerningByAlgorithm = on; }
    void SetJustificationMode(int mode) override { JustificationMode = mode; }
    void SetFarEastLineBreakLevel(int level) override { FarEastLineBreakLevel = level; }
    void SetNoLineBreakBefore(const QString& characters) override { NoLineBreakBefore = characters; }
    void SetNoLineBreakAfter(const QString& characters) override { NoLineBreakAfter = characters; }
    void SetFarEastLineBreakLanguage(int language) override { FarEastLineBreakLanguage = language; }

    // ---- For the tests ----
    // Replaces the content, tables included: "{code}" is a field with that
    // code and an empty result, '\n' a paragraph mark; all in font. The
    // cursor goes to the end.
    void SetContent(const QString& content, const TWordRangeFont& font = TInProcessCharFormat().Font)
    {
        Story->Remove(0, Story->Length());
        // The tables are kept apart from the text, so they have to be dropped separately or they
        // would describe cells that are gone.
        Story->Tables.clear();
        TInProcessCharFormat format;
        format.Font = font;
        QString text;
        // The closing brace writes separator and end mark together, which is what makes the result
        // empty. "a{PAGE}b" becomes nine characters: two letters, three marks and the four of the
        // code.
        for (QChar c : content)
            text += c == u'{' ? QString(FieldStartMark) : c == u'}' ? QString(FieldSeparatorMark) + FieldEndMark
                  : c == u'\n' ? QStringLiteral("\r") : QString(c);
        Story->Insert(0, text, format);
        Story->Selection->Start = Story->Selection->End = Story->Length();
    }
    // The content with each field written as "{code}" and paragraph marks
    // as '\n'.
    QString Dump() const
    {
        QString dump;
        const QString& t = Story->Text;
        for (int i = 0; i < t.size(); ++i) {
            if (t[i] == FieldStartMark) {
                const int sep = Story->FieldSeparator(i);
                dump += u'{' + t.mid(i + 1, sep - i - 1) + u'}';
                // Jumps to the end mark, and the loop's increment steps over it. A field's result
                // is thus left out of the dump, so content with results does not come back from
                // SetContent unchanged.
                i = Story->FieldEnd(i) - 1;
            } else {
                dump += t[i] == u'\r' ? QChar(u'\n') : t[i];
            }
        }
        return dump;
    }
    // A table of rows x columns empty cells at pos.
    void InsertTable(int pos, int rows, int columns)
    {
        TInProcessTable table;
        const QString cellEnd = QStringLiteral("\r") + CellEndMark;
        for (int r = 0; r < rows; ++r) {
            table.Cells.append(QList<TRangeStatePtr>());
            for (int c = 0; c < columns; ++c) {
                // A cell takes two characters, a paragraph mark and the cell end mark. In a 2 x 3
                // table at 10, the last cell has r = 1 and c = 2, starts at 10 + 2 * 5 = 20 and
                // ends at 22. Rows and columns must be at least 1, as the table lookups read the
                // first and last cell.
                const int at = pos + 2 * (r * columns + c);
                Story->Insert(at, cellEnd, Story->FormatAt(at));
                table.Cells.back().append(Story->NewState(at, at + 2));
            }
        }
        Story->Tables.append(table);
    }
    // The temporary range may vanish at once, since Select copies its bounds into the story's
    // selection.
    void Select(int start, int end) { Range(start, end)->Select(); }
    int SelectionStart() const { return Story->Selection->Start; }
    int SelectionEnd() const { return Story->Selection->End; }

    TStoryPtr Story;
    bool KerningByAlgorithm = false;
    int JustificationMode = -1;
    int FarEastLineBreakLevel = -1;
    QString NoLineBreakBefore;
    QString NoLineBreakAfter;
    int FarEastLineBreakLanguage = 0;

private:
    TInProcessWordApp& m_app;
    QString m_name;
};

// Besides answering calls it records them in public members, and its fault switches make chosen
// calls throw.
class TInProcessWordApp : public IWordApp {
public:
    TInProcessWordApp() : Shared(std::make_shared<TInProcessWordShared>()) {}

    void Connect(int connectKind) override
    {
        // Counted before the attempt can fail, so refused connections show up in the records as
        // well.
        ++ConnectCalls;
        ConnectKinds.append(connectKind);
        // With Word not running, one way leads on: the running-or-new kind while
        // StartsOnRunningOrNew is set. It then counts as running for later calls too.
        if (!Running && (connectKind != ckRunningOrNew || !StartsOnRunningOrNew))
            throw EWordSystemError("Word is not running");
        Running = true;
        Connected = true;
    }
    void Disconnect() override { Connected = false; }
    void SetOnQuit(std::function<void()> onQuit) override { m_onQuit = std::move(onQuit); }
    QString Version() override
    {
        if (VersionRaises)
            throw EWordError("no version");
        return VersionText;
    }
    void SetVisible(bool visible) override { Visible = visible; }
    bool ScreenUpdating() override
    {
        // The same switch makes reading and setting fail, and a refused setting leaves the
        // recorded value as it was.
        if (ScreenUpdatingRaises)
            throw EWordError("screen updating refused");
        return ScreenUpdatingOn;
    }
    void SetScreenUpdating(bool on) override
    {
        if (ScreenUpdatingRaises)
            throw EWordError("screen updating refused");
        ScreenUpdatingOn = on;
    }
    void SetDisplayAlerts(int alerts) override { DisplayAlerts = alerts; }
    void SetCheckLanguage(bool on) override { CheckLanguage = on; }
    void SetWindowState(int state) override { WindowState = state; }
    void SetLeft(int points) override { Left = points; }
    void SetTop(int points) override { Top = points; }
    void SetWidth(int points) override { Width = points; }
    void SetHeight(int points) override { Height = points; }
    // A point is 1/72 inch, so at 96 dots per inch 96 pixels give 72 points. The two directions
    // can have different resolutions.
    double PixelsToPoints(double pixels, bool vertical) override { return pixels * 72.0 / (vertical ? DpiY : DpiX); }
    void Activate() override { ++Activations; }
    int DocumentCount() override { return int(Documents.size()); }
    TWordDocumentPtr Document(int index) override
    {
        if (index < 1 || index > Documents.size())
            throw EWordError("no such document");
        return Documents[index - 1];
    }
    TWordDocumentPtr Document(const QString& name) override
    {
        // With equal names the document added first is found.
        for (const auto& doc : Documents)
            if (doc->Name() == name)
                return doc;
        throw EWordError("no such document");
    }
    // The counter advances here alone, so documents a test makes through NewDocument do not shift
    // the numbers: the first is Document1 in either case.
    TWordDocumentPtr AddDocument() override { return NewDocument(QStringLiteral("Document%1").arg(++m_added)); }
    TWordDocumentPtr ActiveDocument() override
    {
        if (!m_active)
            throw EWordError("no document is open");
        return m_active;
    }
    TWordSelectionPtr Selection() override
    {
        // The cast holds because m_active is a TInProcessDocument. The returned selection stays
        // with this document even if another becomes active later; without a document the call
        // throws.
        return std::make_shared<TInProcessSelection>(std::static_pointer_cast<TInProcessDocument>(ActiveDocument())->Story);
    }
    void SetSmartCutPaste(bool on) override
    {
        if (OptionsRaise)
            throw EWordError("the options refused");
        SmartCutPaste = on;
    }
    void SetShowFieldCodes(bool show) override { Shared->ShowFieldCodes = show; }

    // ---- For the tests ----
    std::shared_ptr<TInProcessDocument> NewDocument(const QString& name)
    {
        // Documents of one app get the same shared record, so a setting or a paste fault made
        // through one is seen by the others.
        auto doc = std::make_shared<TInProcessDocument>(*this, name, Shared);
        Documents.append(doc);
        m_active = doc;
        return doc;
    }
    // Takes the document without looking for it in Documents; null makes ActiveDocument and
    // Selection throw.
    void SetActive(const std::shared_ptr<TInProcessDocument>& doc) { m_active = doc; }
    std::shared_ptr<TInProcessDocument> Active() const { return m_active; }
    // The user quits Word.
    void Quit()
    {
        // The flags are cleared before the callback, so a handler that asks already finds Word
        // gone. The documents stay in the list.
        Running = false;
        Connected = false;
        if (m_onQuit)
            m_onQuit();
    }

    std::shared_ptr<TInProcessWordShared> Shared;
    QList<std::shared_ptr<TInProcessDocument>> Documents;
    // Faults: Word not running, not starting on running-or-new, the
    // version text or its reading raising, the options step and screen
    // updating raising.
    bool Running = true;
    // Matters only while Running is false.
    bool StartsOnRunningOrNew = true;
    QString VersionText = QStringLiteral("16.0");
    bool VersionRaises = false;
    bool OptionsRaise = false;
    bool ScreenUpdatingRaises = false;
    // Recorded state.
    bool Connected = false;
    int ConnectCalls = 0;
    QList<int> ConnectKinds;
    bool Visible = false;
    bool ScreenUpdatingOn = true;
    int DisplayAlerts = wdAlertsAll;
    bool CheckLanguage = true;
    int WindowState = -1;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    double DpiX = 96, DpiY = 96;
    int Activations = 0;
    bool SmartCutPaste = true;

private:
    // Null until the first document is made.
    std::shared_ptr<TInProcessDocument> m_active;
    std::function<void()> m_onQuit;
    int m_added = 0;
};

inline void TInProcessDocument::Activate()
{
    // The list is searched for the shared pointer that owns this document, because SetActive needs
    // shared ownership and not a bare this. A document that is not in the list changes nothing,
    // and the app's Activations count is left alone.
    for (const auto& doc : m_app.Documents)
        if (doc.get() == this)
            m_app.SetActive(doc);
}
