// Adding, editing, pasting definitions into and deleting entries from the
// result list: the double click, the new entry's prefill, the rows
// renumbered after a save moved the entry, the copied entry followed, and
// the selection after a delete.
#include <QLineEdit>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTest>

#include "dictionary/dialogs/EntryDefsGrid.h"
#include "shell/dictcommands/EntryPrefill.h"
#include "tests/shell/dictcommands/DictCommandsFixture.h"
#include "tests/support/DefLinkMarks.h"

namespace {

// What the editor held, copied out while it was open, so that the checks can run after the command
// has returned. Entry starts at 0, which is neither the -1 of a new entry nor the number of an
// expected one, so an editor that never opened fails the comparison.
struct TEditorSeen {
    int Entry = 0;
    QString Chinese;
    QString Reading;
    QStringList Definitions;
    bool OkEnabled = false;
};

// Called from inside a queued answer, before it clicks a button. The definitions come from the
// grid, so they include rows that are not stored yet.
TEditorSeen SeeEditor(TfrmDictionary* editor)
{
    TEditorSeen seen;
    seen.Entry = editor->EntryNumber;
    seen.Chinese = editor->edtChinSimp->text();
    seen.Reading = editor->edtMand->text();
    for (const TDefsData& def : editor->DefinitionsFromGrid())
        seen.Definitions << def.Text;
    seen.OkEnabled = editor->btnOK->isEnabled();
    return seen;
}

// A row that names no entry: its Id is -1, and the text it shows is all there is to start a new
// entry from.
TResultRow WordRow(const QString& chars, const QString& rom, const QString& definitions)
{
    TResultRow row;
    row.Id = -1;
    row.Chars = chars;
    row.Rom = rom;
    row.DefText = definitions;
    return row;
}

}  // namespace

TEST_F(DictCommandsTest, DoubleClickEditsAnEntryRowAndAddsForOtherRowsOrBelowThem)
{
    TMainForm& form = StartResults();
    form.show();
    const QChar xing(0x884C);   // 行: a character without an entry
    // An Id below zero stands for a bare character, the negated code unit: 行 is 0x884C, so its row
    // has the Id -34892. Entry is the number the editor must open on, with -1 for adding.
    const struct {
        const char* Name;
        QList<int> Ids;
        int Entry;
        QString Chinese;
    } cases[] = {
        {"entry", {EntryOf(u"你好"_qs)}, EntryOf(u"你好"_qs), u"你好"_qs},
        {"character", {-int(xing.unicode())}, -1, QString(xing)},
        {"empty grid", {}, -1, QString()},
    };
    for (const auto& c : cases) {
        form.FillResults(c.Ids, {}, false);
        // With no rows the index is invalid and its rectangle empty, so the empty grid is clicked
        // at a fixed point instead.
        const QRect first = form.sgChinWords->visualRect(form.ResultRows->index(0, col_Main));
        const QPoint at = c.Ids.isEmpty() ? QPoint(20, 20) : first.center();
        TEditorSeen seen;
        // Queued before the double click, because the click opens the editor and comes back only
        // once it is closed. Cancel keeps the dictionary the same for the next case.
        AnswerNextDialog<TfrmDictionary>([&seen](TfrmDictionary* editor) {
            seen = SeeEditor(editor);
            editor->btnCancel->click();
        });
        // Item views take their mouse events on the viewport, and the point is in its coordinates.
        QTest::mouseDClick(form.sgChinWords->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(seen.Entry, c.Entry) << c.Name;
        EXPECT_EQ(seen.Chinese, c.Chinese) << c.Name;
        // Only the empty grid gives no reading: the bare character has one to offer although it
        // has no entry.
        EXPECT_EQ(seen.Reading.isEmpty(), c.Ids.isEmpty()) << c.Name << ": " << seen.Reading.toStdString();
    }
}

TEST_F(DictCommandsTest, ANewEntryStartsFromTheRowsTextFirstReadingAndDefinitions)
{
    StartResults();
    // The same kind of row, but with the Id of a stored entry. Its text must not be taken over,
    // hence the empty prefill expected for it below.
    const TResultRow entryRow = [] {
        TResultRow row = WordRow(u"你好"_qs, u"ni3 hao3"_qs, QString());
        row.Id = EntryOf(u"你好"_qs);
        return row;
    }();
    // The reading is cut at the first semicolon, trimmed and turned into digits: "xíng; háng"
    // gives xing2. In Yale the h after the vowel marks a low tone and is no part of the syllable,
    // so "hàhng" gives hang4. A reading that cannot be parsed is left empty, while the characters
    // and definitions are still taken.
    const struct {
        const char* Name;
        TResultRow Row;
        TRomanizationScheme Scheme;
        TEntryPrefill Expected;
    } cases[] = {
        {"first of two readings", WordRow(u"行"_qs, u"xíng; háng"_qs, QString()), rsPinyinMarks,
         {u"行"_qs, u"xing2"_qs, QString()}},
        {"digits, trimmed", WordRow(u"行"_qs, u" hang2 ;xing2"_qs, QString()), rsPinyinDigits,
         {u"行"_qs, u"hang2"_qs, QString()}},
        {"Yale", WordRow(u"行"_qs, u"hàhng"_qs, QString()), rsYaleMarks, {u"行"_qs, u"hang4"_qs, QString()}},
        {"unreadable reading", WordRow(u"们"_qs, u"qqqx"_qs, u"plural marker"_qs), rsPinyinDigits,
         {u"们"_qs, QString(), u"plural marker"_qs}},
        {"entry row", entryRow, rsPinyinDigits, {}},
    };
    for (const auto& c : cases) {
        const TEntryPrefill prefill = EntryPrefillOf(&c.Row, c.Scheme);
        EXPECT_EQ(prefill.Chinese, c.Expected.Chinese) << c.Name;
        EXPECT_EQ(prefill.Reading, c.Expected.Reading) << c.Name;
        EXPECT_EQ(prefill.Definitions, c.Expected.Definitions) << c.Name;
    }
    // No row at all, as when nothing is selected, is allowed and gives an empty prefill.
    EXPECT_EQ(EntryPrefillOf(nullptr, rsPinyinDigits).Chinese, QString());
}

TEST_F(DictCommandsTest, AnAddedEntryIsListedAloneAndSelected)
{
    TMainForm& form = StartResults();
    // The row is put straight into the list, so 们 is shown without having an entry.
    form.ResultRows->AppendRows({WordRow(u"们"_qs, u"men5"_qs, u"plural marker"_qs)});
    form.SelectResultRow(0);
    TEditorSeen seen;
    // OK is clicked with nothing typed, so what gets stored is the prefill alone.
    AnswerNextDialog<TfrmDictionary>([&seen](TfrmDictionary* editor) {
        seen = SeeEditor(editor);
        editor->btnOK->click();
    });
    form.actDictAddWord->trigger();
    EXPECT_EQ(seen.Definitions, QStringList{u"plural marker"_qs});
    ASSERT_EQ(form.ResultCount(), 1);
    // RowWords looks the word up by the row's Id, so this fails if the old row with Id -1 is still
    // listed.
    EXPECT_EQ(RowWords(form), QStringList{u"们"_qs});
    EXPECT_EQ(form.SelectedResultRow(), 0);
    EXPECT_EQ(GetDictionary()->GetPinyin(form.SelectedResult()->Id), u"men5"_qs);
}

// Saving an edited entry stores it again as the last entry: every row must
// still name its word, the edited one shows its new definition with the
// first one marked.
TEST_F(DictCommandsTest, EditRenumbersAndRendersTheRowsAndMarksTheFirstDefinition)
{
    TMainForm& form = StartResults();
    GetOptions()->SetTargetApplication(1);
    GetOptions()->SetInsertDef1(true);
    ShowWords(form, {u"中国"_qs, u"你好"_qs, u"中心"_qs}, u"中国"_qs);
    // Taken from the rows and not from the list passed in, because ShowWords sorts them by rank.
    const QStringList before = RowWords(form);
    AnswerNextDialog<TfrmDictionary>([](TfrmDictionary* editor) {
        editor->Grid->AddDefinitionRow(u"Central State"_qs, 0);
        editor->btnOK->click();
    });
    form.actDictEditWord->trigger();
    // The edited entry takes the last number and those behind it move down by one. With 8 entries,
    // an edited entry 3 becomes 8, and 4 to 8 become 3 to 7. Were it the last one already, no
    // number would change and the checks below would prove nothing.
    EXPECT_EQ(EntryOf(u"中国"_qs), GetDictionary()->GetEntryCount()) << "the fixture's entry did not move";
    EXPECT_EQ(RowWords(form), before);
    const int row = before.indexOf(u"中国"_qs);
    EXPECT_TRUE(Html(form, row).contains(u"Central State"_qs));
    EXPECT_EQ(MarkedDefLinks(Html(form, row)), QList<int>{1});
}

TEST_F(DictCommandsTest, PasteDefinitionsAddsTheCopiedEntrysDefinitionsWhileItIsAnotherRow)
{
    TMainForm& form = StartResults();
    ShowWords(form, {u"中国"_qs, u"你好"_qs, u"中心"_qs}, u"你好"_qs);
    // The enabled states are worked out in UpdateActions, so it is called after each change of
    // selection or copy and before each check.
    form.UpdateActions();
    EXPECT_FALSE(form.actPasteDefs->isEnabled()) << "nothing copied";
    form.actCopyEntry->trigger();
    form.UpdateActions();
    EXPECT_FALSE(form.actPasteDefs->isEnabled()) << "into itself";
    form.SelectResultRow(RowWords(form).indexOf(u"中国"_qs));
    form.UpdateActions();
    ASSERT_TRUE(form.actPasteDefs->isEnabled());

    // The number before the save. Saving gives 中国 a new one, which is why the stored definitions
    // are read further down through a fresh EntryOf.
    const int china = EntryOf(u"中国"_qs);
    TEditorSeen seen;
    AnswerNextDialog<TfrmDictionary>([&seen](TfrmDictionary* editor) {
        seen = SeeEditor(editor);
        editor->btnOK->click();
    });
    form.actPasteDefs->trigger();
    EXPECT_EQ(seen.Entry, china);
    EXPECT_TRUE(seen.OkEnabled);
    // The copied definition is already in the editor when it opens; OK only stores it.
    EXPECT_TRUE(seen.Definitions.contains(u"hello"_qs));
    QString definitions;
    GetDictionary()->GetDefinitions(EntryOf(u"中国"_qs), 1, definitions);
    EXPECT_TRUE(definitions.contains(u"hello"_qs)) << definitions.toStdString();
    // The save moved 你好 down by one number: the copy follows it.
    EXPECT_EQ(GetDictionary()->GetSimplified(form.CopiedEntry), u"你好"_qs);
    EXPECT_EQ(RowWords(form), (QStringList{u"中国"_qs, u"你好"_qs, u"中心"_qs}));

    // Pasting does not use up the copy: it can go into another row afterwards.
    form.SelectResultRow(RowWords(form).indexOf(u"中心"_qs));
    form.UpdateActions();
    EXPECT_TRUE(form.actPasteDefs->isEnabled());
    // 中心 is not the copied entry, yet pasting is off: the copy does not outlive a new set of rows
    // that lacks 你好.
    ShowWords(form, {u"中心"_qs}, u"中心"_qs);   // a new search
    form.UpdateActions();
    EXPECT_FALSE(form.actPasteDefs->isEnabled());
}

// When the saved entry cannot be found again, the rows cannot be
// renumbered: they are found again by the search box's text.
TEST_F(DictCommandsTest, AnEditWhoseEntryIsNotFoundAgainRunsTheSearchAgain)
{
    TMainForm& form = StartResults();
    // A real search, not FillResults, because the command has to repeat it from the text in the
    // search box.
    form.SearchCharsPattern(u"中*"_qs);
    ASSERT_GT(form.ResultCount(), 1);
    form.SelectResultRow(0);
    const QStringList before = RowWords(form);
    AnswerNextDialog<TfrmDictionary>([](TfrmDictionary* editor) {
        editor->Grid->AddDefinitionRow(u"also"_qs, 0);
        editor->btnOK->click();
        // Changed after OK has stored the entry but before the command goes on, so the look-up of
        // the stored word fails although the entry is there.
        GetDictionary()->LastStoredWord.Simplified = u"不存在"_qs;
    });
    form.actDictEditWord->trigger();
    QStringList shown;
    // Chars is the text the row shows, while RowWords goes by its Id; comparing the two exposes a
    // row whose number is out of date.
    for (int row = 0; row < form.ResultCount(); ++row)
        shown << form.ResultRows->Row(row)->Chars;
    EXPECT_EQ(RowWords(form), shown) << "a row names another entry than it shows";
    // Sorted on both sides: the repeated search must find the same words, but their order is not
    // part of this check.
    QStringList sortedBefore = before, sortedAfter = RowWords(form);
    sortedBefore.sort();
    sortedAfter.sort();
    EXPECT_EQ(sortedAfter, sortedBefore);
}

// An edit saved as a word the dictionary holds already deletes that
// entry, on the user's word, and every later entry moves down: no row may
// go on naming the gone entry, nor another entry than it shows.
TEST_F(DictCommandsTest, AnEditSavedOverADuplicateLeavesNoRowOnAGoneEntry)
{
    TMainForm& form = StartResults();
    form.show();
    // Added behind the main window's back, so its index lists have to be invalidated before the
    // search can be relied on to find the new word.
    AddWords(*GetDictionary(), {{u"中"_qs, u"中"_qs, u"zhong4"_qs, u"jung1"_qs, {Def("to hit")}}});
    form.InvalidateIndexLists();
    QTest::keyClicks(form.edtSearchText, u"zhong"_qs);
    // A new word is appended, so the count is also the number of the added entry.
    const int hit = GetDictionary()->GetEntryCount();
    ASSERT_GT(form.ResultCount(), 1);
    // Found by Id because two rows now show 中 and the word alone cannot tell them apart.
    for (int row = 0; row < form.ResultCount(); ++row)
        if (form.ResultRows->Row(row)->Id == EntryOf(u"中"_qs))
            form.SelectResultRow(row);
    ASSERT_EQ(form.SelectedResult()->Id, EntryOf(u"中"_qs));
    // 中 zhong1 read as zhong4: the other 中 goes.
    AnswerNextDialog<TfrmDictionary>([](TfrmDictionary* editor) {
        editor->edtMand->selectAll();
        editor->edtMand->del();
        QTest::keyClicks(editor->edtMand, u"zhong4"_qs);
        editor->btnOK->click();
    });
    // Yes agrees to the deletion of the other entry. The answer must be in place before the
    // command runs, since the question comes up while the editor is saving.
    TScopedMessageBoxScript boxes({idYes});
    form.actDictEditWord->trigger();
    ASSERT_EQ(boxes.Script().ShownCaptions(), QStringList{u"Duplicate Word Exists"_qs});
    // Storing the edited entry again leaves the count as it was, so the one entry missing is the
    // duplicate.
    ASSERT_EQ(GetDictionary()->GetEntryCount(), hit - 1);
    for (int row = 0; row < form.ResultCount(); ++row) {
        const TResultRow& shown = *form.ResultRows->Row(row);
        // An ASSERT, because the look-ups below need a valid number.
        ASSERT_TRUE(GetDictionary()->IsValidEntry(shown.Id)) << "row " << row << ": " << shown.Id;
        EXPECT_EQ(GetDictionary()->GetSimplified(shown.Id), shown.Chars) << "row " << row;
        // Both entries are written 中, so only the reading shows that the row names the right one.
        EXPECT_EQ(GetDictionary()->GetPinyin(shown.Id), shown.Rom) << "row " << row;
    }
}

TEST_F(DictCommandsTest, DeleteAsksThenKeepsTheSelectionAtItsPlaceAndTheOnlyRowClearsTheSearch)
{
    TMainForm& form = StartResults();
    // The cases share one dictionary and the deletions last, so their order matters: the cancelled
    // case leaves 你好 for the next one to delete, and later cases use words not deleted before.
    // After a delete the selection stays at its place, or moves to the new last row if that place
    // is gone.
    const struct {
        const char* Name;
        QStringList Words;
        QString Selected;
        int Answer;
        QStringList After;
        QString SelectedAfter;
    } cases[] = {
        {"cancelled", {u"中国"_qs, u"你好"_qs, u"中心"_qs}, u"你好"_qs, idCancel,
         {u"中国"_qs, u"你好"_qs, u"中心"_qs}, u"你好"_qs},
        {"middle row", {u"中国"_qs, u"你好"_qs, u"中心"_qs}, u"你好"_qs, idOk, {u"中国"_qs, u"中心"_qs}, u"中心"_qs},
        {"last row", {u"统一"_qs, u"不"_qs, u"小于"_qs}, u"小于"_qs, idOk, {u"统一"_qs, u"不"_qs}, u"不"_qs},
        {"only row", {u"中"_qs}, u"中"_qs, idOk, {}, QString()},
    };
    for (const auto& c : cases) {
        {
            // The signals are blocked so that setting the text does not start a search. The text
            // must not be empty, or the check for a cleared box would pass by itself. The block
            // ends with the braces, before the delete runs.
            const QSignalBlocker quiet(form.edtSearchText);
            form.edtSearchText->setText(u"x"_qs);
        }
        ShowWords(form, c.Words, c.Selected);
        const int count = GetDictionary()->GetEntryCount();
        TScopedMessageBoxScript boxes({c.Answer});
        form.UpdateActions();
        ASSERT_TRUE(form.actDictDeleteWord->isEnabled()) << c.Name;
        form.actDictDeleteWord->trigger();
        ASSERT_EQ(boxes.Script().Shown().size(), 1) << c.Name;
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Delete Entry"_qs);
        EXPECT_EQ(boxes.Script().Shown()[0].Text,
                  u"The selected entry will be permanently deleted from the dictionary."_qs);
        // The low four bits hold the set of buttons; the mask leaves out the icon and the default
        // button.
        EXPECT_EQ(boxes.Script().Shown()[0].Flags & 0xF, mbOkCancel);
        // Enter alone must not delete: the default button is Cancel.
        EXPECT_EQ(MessageBoxDefaultResult(boxes.Script().Shown()[0].Flags), idCancel);
        EXPECT_EQ(GetDictionary()->GetEntryCount(), count - (c.Answer == idOk ? 1 : 0)) << c.Name;
        EXPECT_EQ(RowWords(form), c.After) << c.Name;
        EXPECT_EQ(SelectedWord(form), c.SelectedAfter) << c.Name;
        // The box is cleared only when the last row goes; otherwise the text set above must still
        // be there.
        EXPECT_EQ(form.edtSearchText->text().isEmpty(), c.After.isEmpty()) << c.Name;
    }
    EXPECT_FALSE(GetDictionary()->Saved);
}

TEST_F(DictCommandsTest, EditAndDeleteNeedAnEntryRow)
{
    TMainForm& form = StartResults();
    form.FillResults({-0x884C}, {}, false);   // 行, no entry of its own
    // The first round runs with no row selected, the second with the row of the bare character.
    for (const bool selected : {false, true}) {
        if (selected)
            form.SelectResultRow(0);
        form.UpdateActions();
        EXPECT_FALSE(form.actDictEditWord->isEnabled());
        EXPECT_FALSE(form.actDictDeleteWord->isEnabled());
        // Run anyway (a shortcut racing an update): nothing opens or asks.
        form.EditSelectedEntry(form.actDictEditWord);
        form.DeleteSelectedEntry();
    }
    // Nothing was scripted to answer a dialog or a question, and the row is still listed.
    EXPECT_EQ(form.ResultCount(), 1);
}
