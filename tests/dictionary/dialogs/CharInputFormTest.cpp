// The character picker over the picker fixture, opened without showing
// (the modal runs close themselves from a timer).
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "dictionary/chardata/PickerLists.h"
#include "dictionary/dialogs/CharInputForm.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/HelpTopics.h"
#include "tests/dictionary/chardata/PickerDataRows.h"
#include "tests/support/QtPrinters.h"

namespace {

// Drives the character picker through its own widgets and checks the grids, the chosen character
// and the result of a pick. Each test gets the form in SetUp and frees it in TearDown, so pages
// and choices carry over within a test but not into the next. Changing a box, a tab or the current
// cell updates the form at once, so expectations follow directly. Modal runs are different: their
// clicks must be queued before PickCharacter blocks. The clipboard, the help page opener and the
// clock are replaced by recording or settable ones.
class TRecordingClipboard : public TClipboardBackend {
public:
    QStringList Placed;
    bool SetText(const QString& text) override
    {
        Placed.append(text);
        return true;
    }
    // The RTF part is dropped, so both ways of copying end up in the same list of plain texts.
    bool SetTextAndRtf(const QString& text, const QByteArray&) override { return SetText(text); }
    QString Text() override { return Placed.isEmpty() ? QString() : Placed.last(); }
    bool HasText() override { return !Placed.isEmpty(); }
};

// RecordPage has no object to write to, so the pages collect here, and a test must clear the list
// before it counts them.
QList<QUrl> OpenedPages;

bool RecordPage(const QUrl& page)
{
    OpenedPages.append(page);
    return true;
}

class CharInputForm : public TPickerDataTest {
protected:
    void SetUp() override
    {
        form = GetCharInputForm();
        // Type-ahead measures time by this clock, so the tests set the time instead of waiting.
        // The lambda refers to the fixture, which therefore has to outlive the form; TearDown
        // frees the form first.
        form->Clock = [this] { return now; };
    }
    void TearDown() override
    {
        FreeCharInputForm();
        // The recording clipboard is a local variable of the test that installs it, so its pointer
        // must not be left for the next test.
        SetClipboardBackend(nullptr);
    }

    QString Cell(const QTableWidget* grid, int row, int col) const
    {
        // A table has no item for a cell that was never filled. Such a cell reads as empty text
        // here, the same as an item without text.
        const QTableWidgetItem* item = grid->item(row, col);
        return item ? item->text() : QString();
    }
    QStringList Row(const QTableWidget* grid, int row) const
    {
        QStringList cells;
        for (int col = 0; col < grid->columnCount(); ++col)
            cells.append(Cell(grid, row, col));
        // Trailing empty cells are cut, so a row can be compared without knowing the column count.
        // Empty cells before a filled one stay, as in the row that holds an empty cell and then 堠.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        return cells;
    }
    bool CanSelect(const QTableWidget* grid, int row, int col) const
    {
        // Both flags are required, and a cell without an item counts as not selectable.
        const QTableWidgetItem* item = grid->item(row, col);
        return item && (item->flags() & Qt::ItemIsSelectable) && (item->flags() & Qt::ItemIsEnabled);
    }
    int RowOf(quint16 syllable) const
    {
        for (int row = 0; row < form->sgRomSyllables->rowCount(); ++row) {
            // The id is read back from the text of its own column. An empty cell converts to 0, so
            // this search is of use only for real ids, which are not 0.
            if (Cell(form->sgRomSyllables, row, TfrmCharInput::colSyllableID).toUInt() == syllable)
                return row;
        }
        return -1;
    }
    void ChooseSyllable(quint16 syllable) { form->sgRomSyllables->setCurrentCell(RowOf(syllable), 1); }
    void SetScheme(TRomanizationScheme scheme)
    {
        QString name;
        RomanizationSchemeName(scheme, name);
        // The box is set by its visible name, as a user would choose it. A scheme the box does not
        // list gives index -1, which clears the choice.
        form->cboRomScheme->setCurrentIndex(form->cboRomScheme->findText(name));
    }
    void Type(const QString& key, qint64 at)
    {
        // The time is set first because the form reads the clock while it handles the key. The
        // event has key code 0 and carries only text, and sendEvent delivers it directly, without
        // focus or a visible window.
        now = at;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QCoreApplication::sendEvent(form->sgRomSyllables, &press);
    }
    QString SelectedSyllable() const { return Cell(form->sgRomSyllables, form->sgRomSyllables->currentRow(), 1); }

    TfrmCharInput* form = nullptr;
    qint64 now = 100000;
};

}  // namespace

TEST_F(CharInputForm, OpeningSetsTheSetAndSchemeBoxes)
{
    // Taken is the set the form really works with, which can differ from the requested CharSet.
    // Box positions 0, 1 and 2 mean the sets 1, 2 and 4. A request for 7 falls back to position 0
    // and set 1. The column labels show only for set 4 with a Mandarin scheme.
    struct {
        TCharacterSet CharSet;
        TRomanizationScheme Scheme;
        int SetIndex;
        TCharacterSet Taken;
        bool TraditionalMandarin;
        bool Labels;
    } const cases[] = {
        {1, rsPinyinMarks, 0, 1, false, false}, {2, rsPinyinDigits, 1, 2, true, false},
        {4, rsPinyinMarks, 2, 4, false, true},  {7, rsPinyinMarks, 0, 1, false, false},
        {1, rsJyutping, 1, 2, false, false},   // Cantonese has no simplified list
        {4, rsYaleMarks, 2, 4, false, false},
    };
    // A scheme of neither language lists no syllables: Pinyin stands in.
    form->OpenPicker(1, rsNone);
    EXPECT_EQ(form->Scheme, rsPinyinMarks);
    EXPECT_GT(form->sgRomSyllables->rowCount(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.CharSet) << " " << int(c.Scheme));
        // The same form is opened again for every case, so each opening must also undo the last:
        // TraditionalMandarin goes back to false right after the case that sets it.
        form->OpenPicker(c.CharSet, c.Scheme);
        EXPECT_EQ(form->cboRomCharSet->currentIndex(), c.SetIndex);
        EXPECT_EQ(form->CharSet, c.Taken);
        EXPECT_EQ(form->Scheme, c.Scheme);
        QString name;
        RomanizationSchemeName(c.Scheme, name);
        EXPECT_EQ(form->cboRomScheme->currentText(), name);
        EXPECT_EQ(form->TraditionalMandarin, c.TraditionalMandarin);
        // The form is not shown, so isVisible would be false for every label; isHidden tells what
        // the form itself decided.
        EXPECT_EQ(form->lblSimplified->isHidden(), !c.Labels);
        EXPECT_EQ(form->lblTraditional->isHidden(), !c.Labels);
        EXPECT_EQ(form->sgRomSyllables->currentRow(), 0);
        EXPECT_FALSE(Cell(form->sgRomChars, 0, 0).isEmpty());
    }
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Character Input"));
    EXPECT_EQ(form->cboRomScheme->count(), 6);
}

TEST_F(CharInputForm, SchemeAndSetInterplay)
{
    // Opened for traditional Mandarin: Cantonese keeps "Traditional", and
    // back in Mandarin the earlier choice returns.
    form->OpenPicker(2, rsPinyinMarks);
    SetScheme(rsJyutping);
    EXPECT_EQ(form->cboRomCharSet->currentIndex(), 1);
    form->cboRomCharSet->setCurrentIndex(0);   // "Simplified" is no choice for Cantonese
    EXPECT_EQ(form->cboRomCharSet->currentIndex(), 1);
    EXPECT_EQ(form->CharSet, 2);
    form->cboRomCharSet->setCurrentIndex(2);
    EXPECT_EQ(form->CharSet, 4);
    // Set 4 was chosen while in Cantonese and is not carried over: Mandarin returns to its own
    // earlier set 2.
    SetScheme(rsPinyinDigits);
    EXPECT_EQ(form->cboRomCharSet->currentIndex(), 1);
    EXPECT_EQ(form->CharSet, 2);

    // The same with a simplified start: Yale forces set 2, and Pinyin brings back set 1.
    form->OpenPicker(1, rsPinyinMarks);
    SetScheme(rsYaleMarks);
    EXPECT_EQ(form->CharSet, 2);
    SetScheme(rsPinyinMarks);
    EXPECT_EQ(form->CharSet, 1);
    EXPECT_EQ(form->cboRomCharSet->currentIndex(), 0);
}

TEST_F(CharInputForm, ASchemeOfTheSameLanguageKeepsTheSyllable)
{
    form->OpenPicker(1, rsPinyinMarks);
    ChooseSyllable(PinyinId("hou4"));
    EXPECT_EQ(SelectedSyllable(), QStringLiteral("hòu"));
    // The selection is kept by syllable, not by its text, since the visible spelling changes from
    // hòu to hou4.
    SetScheme(rsPinyinDigits);
    EXPECT_EQ(SelectedSyllable(), QStringLiteral("hou4"));
    EXPECT_EQ(Row(form->sgRomChars, 0), QStringList({u"后"_qs, u"厚"_qs, u"候"_qs}));
    SetScheme(rsJyutping);   // another language: the first row
    EXPECT_EQ(form->sgRomSyllables->currentRow(), 0);
    ChooseSyllable(YaleId("hau6"));
    SetScheme(rsYaleDigits);
    EXPECT_EQ(SelectedSyllable(), QStringLiteral("hau6"));
}

TEST_F(CharInputForm, SyllableCharactersPerSet)
{
    form->OpenPicker(4, rsPinyinMarks);
    ChooseSyllable(PinyinId("hou4"));
    // With all characters listed, column 0 holds the simplified form and the columns after it the
    // traditional ones, so 后 stands in both parts. Row 3 has only the traditional 堠, which leaves
    // its first cell empty.
    EXPECT_EQ(Row(form->sgRomChars, 0), QStringList({u"后"_qs, u"后"_qs, u"後"_qs}));
    EXPECT_EQ(Row(form->sgRomChars, 3), QStringList({QString(), u"堠"_qs}));
    EXPECT_TRUE(form->sgRomChars->showGrid());
    EXPECT_EQ(form->Chosen, u'后');
    // A cell without a character cannot be chosen; one with text can.
    EXPECT_FALSE(CanSelect(form->sgRomChars, 3, 0));
    EXPECT_TRUE(CanSelect(form->sgRomChars, 3, 1));
    form->sgRomChars->setCurrentCell(3, 1);
    EXPECT_EQ(form->Chosen, u'堠');

    // A single set drops the split into columns: the characters fill the row from the first cell,
    // and the grid lines and labels go away. The syllable stays chosen.
    form->cboRomCharSet->setCurrentIndex(0);
    EXPECT_EQ(Row(form->sgRomChars, 0), QStringList({u"后"_qs, u"厚"_qs, u"候"_qs}));
    EXPECT_FALSE(form->sgRomChars->showGrid());
    EXPECT_TRUE(form->lblSimplified->isHidden());
}

TEST_F(CharInputForm, TypeAheadWithItsTimeout)
{
    form->OpenPicker(1, rsPinyinMarks);
    // The second key comes 1000 ms after the first and extends the search to ho. The Y at 3501
    // comes 1501 ms after the o, just beyond the limit, so it begins again and is kept in lower
    // case.
    Type(u"h"_qs, 1000);
    Type(u"o"_qs, 2000);
    EXPECT_EQ(SelectedSyllable(), QStringLiteral("hòu"));
    EXPECT_EQ(Row(form->sgRomChars, 0).first(), QStringLiteral("后"));
    // More than 1.5 seconds later a key starts a new search.
    Type(u"Y"_qs, 3501);
    EXPECT_EQ(SelectedSyllable(), QStringLiteral("yī"));
    EXPECT_EQ(form->SearchText, QStringLiteral("y"));
    // A digit is searched with, then ends the search.
    Type(u"h"_qs, 6000);
    Type(u"a"_qs, 6100);
    Type(u"o"_qs, 6200);
    Type(u"4"_qs, 6300);
    // The grid shows tone marks, yet the typed hao4 finds hào, so the search under this scheme
    // works on the spelling with digits.
    EXPECT_EQ(SelectedSyllable(), QStringLiteral("hào"));
    EXPECT_TRUE(form->SearchText.isEmpty());
    // Only 100 ms have passed since the digit. The f starts a new search because the digit emptied
    // the search text, not because of the timeout.
    Type(u"f"_qs, 6400);
    EXPECT_EQ(SelectedSyllable(), QStringLiteral("fā"));
    // In other schemes the syllable itself is searched; v stands for ü.
    SetScheme(rsJyutping);
    Type(u"z"_qs, 9000);
    // Just the first letter is compared, so the test does not depend on which syllable with z
    // comes first.
    EXPECT_EQ(SelectedSyllable().left(1), QStringLiteral("z"));
}

TEST_F(CharInputForm, RadicalsAndTheirSelectableCells)
{
    form->OpenPicker(1, rsPinyinMarks);
    form->tbcCharInput->setCurrentIndex(TfrmCharInput::pgRadicals);
    // "Any": stroke counts in column 0; the first radical is chosen.
    EXPECT_EQ(Row(form->sgRadicalList, 0), QStringList({u"1"_qs, u"一"_qs, u"丨"_qs}));
    EXPECT_EQ(form->sgRadicalList->currentColumn(), 1);
    // Column 0 holds a stroke count here, not a radical, so it must not be selectable.
    EXPECT_FALSE(CanSelect(form->sgRadicalList, 0, 0));
    EXPECT_TRUE(CanSelect(form->sgRadicalList, 0, 1));
    EXPECT_FALSE(CanSelect(form->sgRadicalList, 2, 1)) << "the placeholder form";
    EXPECT_EQ(Cell(form->sgRadicalList, 2, 1), PlaceholderRadicalText());

    // Choosing 人 lists its characters by further strokes.
    form->sgRadicalList->setCurrentCell(1, 1);
    EXPECT_EQ(form->cboFurtherStrokes->currentIndex(), 0);
    EXPECT_EQ(Row(form->sgRadChars, 0), QStringList({u"2"_qs, u"今"_qs}));
    EXPECT_FALSE(CanSelect(form->sgRadChars, 0, 0));
    EXPECT_EQ(form->sgRadChars->currentColumn(), 1);
    EXPECT_EQ(form->Chosen, u'今');
    // The first entry is for any count and the second for 0 further strokes, so index 4 means 3.
    // With a fixed count there is no count column, and the characters start in column 0.
    form->cboFurtherStrokes->setCurrentIndex(4);   // 3 further strokes
    EXPECT_EQ(Row(form->sgRadChars, 0), QStringList({u"们"_qs, u"他"_qs}));
    EXPECT_EQ(form->Chosen, u'们');

    // A stroke count with no radical of the set clears the characters.
    form->cboRadStrokes->setCurrentIndex(7);
    EXPECT_TRUE(TfrmCharInput::GridIsEmpty(form->sgRadicalList));
    EXPECT_TRUE(TfrmCharInput::GridIsEmpty(form->sgRadChars));
    // In this box the index equals the stroke count. With 2 strokes chosen the count column is
    // gone, so 人 moves to column 0 and becomes the current cell there.
    form->cboRadStrokes->setCurrentIndex(2);
    EXPECT_EQ(form->sgRadicalList->currentColumn(), 0);
    EXPECT_EQ(Cell(form->sgRadicalList, 0, 0), QStringLiteral("人"));
}

TEST_F(CharInputForm, StrokeCountPage)
{
    form->OpenPicker(1, rsPinyinMarks);
    form->tbcCharInput->setCurrentIndex(TfrmCharInput::pgStrokeCount);
    // This box has no entry for any count: index 0 is 1 stroke, so index 3 means 4.
    form->cboTotalStrokes->setCurrentIndex(3);   // 4 strokes
    EXPECT_EQ(Row(form->sgStrokeChars, 0), QStringList({u"了"_qs, u"中"_qs, u"行"_qs}));
    EXPECT_EQ(form->Chosen, u'了');
    EXPECT_TRUE(CanSelect(form->sgStrokeChars, 0, 2));
    // The cell after the last character cannot be chosen.
    EXPECT_FALSE(CanSelect(form->sgStrokeChars, 0, 3));
    form->cboRomCharSet->setCurrentIndex(1);   // the page follows the set
    EXPECT_EQ(Row(form->sgStrokeChars, 0), QStringList({u"了"_qs, u"中"_qs, u"行"_qs}));
    form->cboTotalStrokes->setCurrentIndex(4);   // 5 strokes: none traditional
    EXPECT_TRUE(TfrmCharInput::GridIsEmpty(form->sgStrokeChars));
    // An empty list has no current cell, so no old position is left to pick from.
    EXPECT_EQ(form->sgStrokeChars->currentRow(), -1);
}

TEST_F(CharInputForm, HintsPerSet)
{
    form->OpenPicker(1, rsPinyinMarks);
    ChooseSyllable(PinyinId("hou4"));
    EXPECT_EQ(form->CellHint(form->sgRomChars, 0, 0), QStringLiteral("hòu"));
    // Column 5 lies beyond the listed characters and gives an empty hint.
    EXPECT_EQ(form->CellHint(form->sgRomChars, 0, 5), QString());
    // All characters: the syllable's list reads column 0 as simplified
    // and the others as traditional.
    form->cboRomCharSet->setCurrentIndex(2);
    ChooseSyllable(PinyinId("gan4"));
    EXPECT_EQ(Row(form->sgRomChars, 0), QStringList({u"干"_qs, u"幹"_qs}));
    // 干 has two readings as a simplified character. 幹 in the next cell is read as traditional and
    // has only gàn.
    EXPECT_EQ(form->CellHint(form->sgRomChars, 0, 0), QStringLiteral("gàn; gān"));
    EXPECT_EQ(form->CellHint(form->sgRomChars, 0, 1), QStringLiteral("gàn"));
    // The stroke list gives both readings where they differ.
    form->tbcCharInput->setCurrentIndex(TfrmCharInput::pgStrokeCount);
    form->cboTotalStrokes->setCurrentIndex(2);   // 3 strokes: 干
    // The first line gives the readings as simplified, the second, in brackets, those as
    // traditional.
    EXPECT_EQ(form->CellHint(form->sgStrokeChars, 0, 0), QStringLiteral("gàn; gān\n(gān)"));
    form->cboTotalStrokes->setCurrentIndex(4);   // 5 strokes: 发 reads only as simplified
    EXPECT_EQ(form->CellHint(form->sgStrokeChars, 0, 0), QStringLiteral("fā; fà"));
    form->cboTotalStrokes->setCurrentIndex(11);   // 12 strokes: 發 reads only as traditional
    EXPECT_EQ(form->CellHint(form->sgStrokeChars, 0, 0), QStringLiteral("fā"));
    form->cboTotalStrokes->setCurrentIndex(3);   // 4 strokes: 中 the same in both
    EXPECT_EQ(form->CellHint(form->sgStrokeChars, 0, 1), QStringLiteral("zhōng; zhòng"));
    // Cantonese readings in the chosen scheme.
    SetScheme(rsJyutping);
    form->tbcCharInput->setCurrentIndex(TfrmCharInput::pgRomanization);
    ChooseSyllable(YaleId("hau6"));
    // The set still covers all characters, so column 1 is a traditional one, the side that has
    // Cantonese readings.
    EXPECT_EQ(form->CellHint(form->sgRomChars, 0, 1), QStringLiteral("hau6"));
}

TEST_F(CharInputForm, OKCancelDoubleClickAndClosing)
{
    QChar ch = u'x';
    // PickCharacter blocks until the form closes, so the user's actions are queued beforehand. The
    // timer fires once the modal loop runs. If these actions did not close the form, the test
    // would hang instead of failing.
    QTimer::singleShot(0, form, [this] {
        ChooseSyllable(PinyinId("hou4"));
        form->sgRomChars->setCurrentCell(0, 2);
        form->btnOK->click();
    });
    EXPECT_TRUE(PickCharacter(ch, 1, rsPinyinMarks));
    EXPECT_EQ(ch, u'候');
    EXPECT_TRUE(form->isHidden());

    QTimer::singleShot(0, form, [this] { form->btnCancel->click(); });
    EXPECT_FALSE(PickCharacter(ch, 1, rsPinyinMarks));
    // Cancelling overwrites the 候 of the first run with a space, so the caller's variable does not
    // keep its earlier value.
    EXPECT_EQ(ch, u' ');
    EXPECT_EQ(form->Chosen, u' ');

    QTimer::singleShot(0, form, [this] { form->close(); });
    EXPECT_FALSE(PickCharacter(ch, 1, rsPinyinMarks));
    EXPECT_EQ(ch, u' ');

    // A double click on the chosen cell acts as OK; on another cell not.
    QTimer::singleShot(0, form, [this] {
        form->tbcCharInput->setCurrentIndex(TfrmCharInput::pgStrokeCount);
        form->cboTotalStrokes->setCurrentIndex(3);
        // The signals are emitted directly, and the current cell (0, 1) holds 中. The one for (0,
        // 2) must leave the form open; the one for (0, 1) accepts.
        form->sgStrokeChars->setCurrentCell(0, 1);
        Q_EMIT form->sgStrokeChars->cellDoubleClicked(0, 2);
        EXPECT_TRUE(form->isVisible());
        Q_EMIT form->sgStrokeChars->cellDoubleClicked(0, 1);
    });
    EXPECT_TRUE(PickCharacter(ch, 1, rsPinyinMarks));
    EXPECT_EQ(ch, u'中');
    // The form keeps its page and stroke choice.
    EXPECT_EQ(form->tbcCharInput->currentIndex(), TfrmCharInput::pgStrokeCount);
    EXPECT_EQ(form->cboTotalStrokes->currentIndex(), 3);
}

TEST_F(CharInputForm, OKWithNothingToPickPicksNothing)
{
    QChar ch;
    // The first run only prepares the second: it leaves the form on an empty stroke list, and the
    // form keeps page and count for the next opening. OK then has no character to give and reports
    // false like Cancel.
    QTimer::singleShot(0, form, [this] {
        form->tbcCharInput->setCurrentIndex(TfrmCharInput::pgStrokeCount);
        form->cboTotalStrokes->setCurrentIndex(47);   // no character has 48 strokes
        form->btnCancel->click();
    });
    EXPECT_FALSE(PickCharacter(ch, 1, rsPinyinMarks));
    QTimer::singleShot(0, form, [this] { form->btnOK->click(); });
    EXPECT_FALSE(PickCharacter(ch, 1, rsPinyinMarks));
    EXPECT_EQ(ch, u' ');
}

TEST_F(CharInputForm, CopyPutsTheChosenCharacterOnTheClipboard)
{
    TRecordingClipboard clipboard;
    SetClipboardBackend(&clipboard);
    form->OpenPicker(1, rsPinyinMarks);
    ChooseSyllable(PinyinId("hou4"));
    form->pmiCopyChar->trigger();
    EXPECT_EQ(clipboard.Placed, QStringList({u"后"_qs}));
    // A space is the form's mark for no choice. Copying then leaves the clipboard alone, so the
    // list still has one entry.
    form->Chosen = u' ';
    form->pmiCopyChar->trigger();
    EXPECT_EQ(clipboard.Placed.size(), 1);
}

TEST_F(CharInputForm, HelpButtonsOpenTheirTopics)
{
    QTemporaryDir dir;
    // The topics stand in the same order as the buttons clicked below, because the final loop
    // compares them by index.
    const QStringList topics = {u"Character_Input_Romanization"_qs, u"Character_Input_Radicals"_qs,
                                u"Character_Input_Stroke_Count"_qs};
    for (const QString& topic : topics) {
        QFile page(dir.filePath(topic + u".html"_qs));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    SetHelpFolder(dir.path());
    SetHelpPageOpener(RecordPage);
    OpenedPages.clear();
    for (QPushButton* button : {form->btnRomHelp, form->btnRadHelp, form->btnStrokeHelp})
        button->click();
    // The opener and the folder are reset before the size is asserted, since a failing ASSERT
    // leaves the test at once and would pass them on to later tests. The assertion in turn
    // protects the indexing in the loop.
    SetHelpPageOpener(nullptr);
    SetHelpFolder(QString());
    ASSERT_EQ(OpenedPages.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(OpenedPages[i].fileName(), topics[i] + u".html"_qs);
}
