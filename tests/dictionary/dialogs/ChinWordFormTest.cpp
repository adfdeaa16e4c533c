// The Character Editor and the Pinyin Editor, opened without showing
// (the modal runs close themselves from a timer).
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>

#include "dictionary/dialogs/ChinWordForm.h"
#include "dictionary/dialogs/ComboCellDelegate.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/support/QtPrinters.h"

namespace {

// Text longer than MaxWordChars is cut, so the copy never writes past Chars. Positions after a
// shorter text keep their value-initialised state, and the slots get no candidates here.
TWordCharCandidates Word(const QString& chars)
{
    TWordCharCandidates word{};
    for (int i = 0; i < chars.size() && i < MaxWordChars; ++i)
        word.Chars[i] = chars[i];
    return word;
}

// The items go in one by one, so the order of the list is the order the cell editor offers. Count
// is then set outright from the size of the list.
void SetSlot(TCharCandidates& slot, const QList<quint16>& items)
{
    for (quint16 item : items)
        AddCandidate(item, slot);
    slot.Count = int(items.size());
}

// 中国人 read zhong1 guo2 ren2; zhong4 is the other reading of 中.
TWordReadingCandidates Readings()
{
    TWordReadingCandidates readings{};
    const quint16 ids[] = {PinyinId("zhong1"), PinyinId("guo2"), PinyinId("ren2")};
    const QString chars = QStringLiteral("中国人");
    for (int i = 0; i < 3; ++i) {
        // The chosen syllable is also the first candidate of its slot, so picking item 0 of the
        // first position brings zhong1 back.
        SetSlot(readings.Slots[i], {ids[i]});
        readings.Syllables[i].SyllableId = ids[i];
        readings.Syllables[i].Char = chars[i];
        readings.Syllables[i].Used = 1;
    }
    // Added once the slot holds zhong1, so zhong4 becomes item 1 of the first position; the edit
    // test picks it by that number.
    AddCandidate(PinyinId("zhong4"), readings.Slots[0]);
    return readings;
}

// 后 with its traditional candidates 後 and 后; 发 with 發 and 髮.
TWordCharCandidates TraditionalCandidates()
{
    // The characters chosen at the start are also the first candidates of their slots. A cell that
    // is emptied returns to that first one, so 後 is what position 0 falls back to.
    TWordCharCandidates candidates = Word(QStringLiteral("後發"));
    SetSlot(candidates.Slots[0], {u'後', u'后'});
    SetSlot(candidates.Slots[1], {u'發', u'髮'});
    return candidates;
}

// Compares raw memory, padding and unused positions included, which shows that a record was left
// alone as a whole and not just in the fields a test names. The size is taken from the first
// argument, so both must be of one type.
bool SameBytes(const auto& a, const auto& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// The helpers work the form through its own widgets, signals and actions, and the tests then read
// its working records. GoogleTest builds a new fixture object for each test, which fetches the
// form in its member initialiser, so a form left changed by one test is not carried into the next.
class ChinWordForm : public TSmallCharDataTest {
protected:
    // Pairs with the GetChinWordForm call that initialises form; after this the pointer must not
    // be used again.
    void TearDown() override { FreeChinWordForm(); }

    // Reads row 0 as displayed, so a separator set on a syllable is part of the text, as in
    // "guo2_". Only the first Count columns are read.
    QStringList Cells() const
    {
        QStringList cells;
        for (int col = 0; col < form->Count; ++col)
            cells.append(form->sgEditGrid->item(0, col)->text());
        return cells;
    }
    // Goes by which columns are hidden rather than by Count, so comparing the result with the word
    // also checks that the columns past its end are hidden.
    QStringList Captions() const
    {
        QStringList captions;
        for (int col = 0; col < MaxWordChars; ++col) {
            if (!form->sgEditGrid->isColumnHidden(col))
                captions.append(form->sgEditGrid->horizontalHeaderItem(col)->text());
        }
        return captions;
    }
    QStringList SchemeNames() const
    {
        QStringList names;
        for (int i = 0; i < form->cboRomScheme->count(); ++i)
            names.append(form->cboRomScheme->itemText(i));
        return names;
    }

    // Starts the cell editor of a position: the list it offers.
    QComboBox* StartEdit(int position)
    {
        const QModelIndex index = form->sgEditGrid->model()->index(0, position);
        form->sgEditGrid->setCurrentIndex(index);
        form->sgEditGrid->edit(index);
        // Takes the first combo box found below the grid, or null if no editor opened. This gives
        // the right one only if the editor of an earlier edit is already deleted, which EndEdit
        // sees to.
        return form->sgEditGrid->findChild<QComboBox*>();
    }
    // A null box gives an empty list instead of a crash.
    static QStringList Items(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; box && i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }
    // Ends the edit as the user does: picks item (>= 0) or types text.
    void EndEdit(QComboBox* editor, int item, const QString& text = QString())
    {
        // An item of -1 with the default text therefore means that the user emptied the cell.
        if (item >= 0)
            editor->setCurrentIndex(item);
        else
            editor->setEditText(text);
        // The commit has to come before the close: the view reads the text out of the editor on
        // commitData and lets the editor go on closeEditor.
        Q_EMIT form->cboEditor->commitData(editor);
        Q_EMIT form->cboEditor->closeEditor(editor);
        // The view deletes a closed editor only through a deferred event. Were it still a child of
        // the grid, the next StartEdit could find it in place of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the closed editor goes
    }
    // Passes the editor on unchecked, so it is for positions whose editor is known to open; tests
    // that doubt it call StartEdit and assert first.
    void Edit(int position, int item, const QString& text = QString()) { EndEdit(StartEdit(position), item, text); }

    void OpenReadings(TRomanizationScheme scheme = rsPinyinDigits)
    {
        form->OpenReadings(Word(QStringLiteral("中国人")), scheme, Readings());
    }
    // Chooses the position's column and runs one popup item.
    void Popup(int position, QAction* item)
    {
        form->sgEditGrid->setCurrentCell(0, position);
        // The menu is never shown here, so its signal is sent by hand. The enabled and checked
        // states of the items are brought up to date for the current column at this point, and
        // reading them earlier would give those of another column.
        Q_EMIT form->popEditGrid->aboutToShow();
        // With a null item the call only refreshes the states, which is how the tests look at the
        // checks without changing a syllable.
        if (item && item->isEnabled())
            item->trigger();
    }

    TfrmChinWord* form = GetChinWordForm();
};

}  // namespace

TEST_F(ChinWordForm, CharacterModeFontsPartsAndColumns)
{
    // The same records are opened both ways on one form, so the second pass also shows that the
    // fonts are set anew and not kept from the first.
    for (bool traditional : {false, true}) {
        SCOPED_TRACE(traditional);
        form->OpenCharacters(TraditionalCandidates(), Word(QStringLiteral("后发")), traditional);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Character Editor"));
        EXPECT_EQ(form->Count, 2);
        EXPECT_EQ(Captions(), QStringList({QStringLiteral("后"), QStringLiteral("发")}));
        EXPECT_EQ(Cells(), QStringList({QStringLiteral("後"), QStringLiteral("發")}));
        // The cells and the headings hold opposite scripts, so their fonts swap together: with
        // traditional cells the grid has PMingLiU and the header SimSun, and the other way round.
        EXPECT_EQ(form->sgEditGrid->font().family(), traditional ? u"PMingLiU"_qs : u"SimSun"_qs);
        EXPECT_EQ(form->sgEditGrid->font().pointSize(), 24);
        EXPECT_EQ(form->sgEditGrid->horizontalHeader()->font().family(),
                  traditional ? u"SimSun"_qs : u"PMingLiU"_qs);
        EXPECT_EQ(form->sgEditGrid->rowHeight(0), TfrmChinWord::CharRowHeight);
        EXPECT_EQ(form->cboEditor->ItemHeight, TfrmChinWord::CharItemHeight);
        EXPECT_EQ(form->cboEditor->MaxLength, 1);
        EXPECT_TRUE(form->pnlPreview->isHidden());
        EXPECT_TRUE(form->cboRomScheme->isHidden());
        EXPECT_TRUE(form->lblRomScheme->isHidden());
        EXPECT_FALSE(form->btnApply->isEnabled());
    }
}

TEST_F(ChinWordForm, CharactersEditedByChoiceAndByTyping)
{
    form->OpenCharacters(TraditionalCandidates(), Word(QStringLiteral("后发")), true);
    QComboBox* editor = StartEdit(1);
    ASSERT_NE(editor, nullptr);
    // The list follows the order of the slot, so item 1, picked below, is 髮.
    EXPECT_EQ(Items(editor), QStringList({QStringLiteral("發"), QStringLiteral("髮")}));
    EXPECT_EQ(editor->view()->sizeHintForRow(0), TfrmChinWord::CharItemHeight);
    EXPECT_TRUE(form->btnApply->isEnabled()) << "an edit about to start allows OK";
    EndEdit(editor, 1);
    EXPECT_EQ(form->WorkChars.Chars[1], u'髮');
    Edit(0, -1, QStringLiteral("后"));
    EXPECT_EQ(form->WorkChars.Chars[0], u'后');
    // An empty cell puts back the first candidate.
    Edit(0, -1, QString());
    EXPECT_EQ(form->WorkChars.Chars[0], u'後');
    EXPECT_EQ(Cells(), QStringList({QStringLiteral("後"), QStringLiteral("髮")}));
}

TEST_F(ChinWordForm, ReadingModeFontsSchemesAndPreview)
{
    struct {
        TRomanizationScheme Scheme;
        QList<TRomanizationScheme> Listed;
        QStringList Cells;
    } const cases[] = {
        {rsPinyinDigits, {rsPinyinMarks, rsPinyinDigits}, {u"zhong1"_qs, u"guo2"_qs, u"ren2"_qs}},
        {rsPinyinMarks, {rsPinyinMarks, rsPinyinDigits}, {u"zhōng"_qs, u"guó"_qs, u"rén"_qs}},
    };
    // One form is reopened for each scheme without being closed. After the loop it stands in
    // rsPinyinMarks, which the preview check below relies on.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Scheme));
        OpenReadings(c.Scheme);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Pinyin Editor"));
        QStringList names;
        for (TRomanizationScheme scheme : c.Listed) {
            QString name;
            RomanizationSchemeName(scheme, name);
            names.append(name);
        }
        EXPECT_EQ(SchemeNames(), names);
        // The expected index is worked out from the listed order: rsPinyinDigits is at 1 and
        // rsPinyinMarks at 0.
        EXPECT_EQ(form->cboRomScheme->currentIndex(), c.Listed.indexOf(c.Scheme));
        EXPECT_EQ(Captions(), QStringList({u"中"_qs, u"国"_qs, u"人"_qs}));
        EXPECT_EQ(Cells(), c.Cells);
        EXPECT_EQ(form->sgEditGrid->font().family(), u"Arial"_qs);
        EXPECT_EQ(form->sgEditGrid->font().pointSize(), 14);
        EXPECT_EQ(form->sgEditGrid->rowHeight(0), TfrmChinWord::ReadingRowHeight);
        EXPECT_EQ(form->cboEditor->ItemHeight, TfrmChinWord::ReadingItemHeight);
        // Unlike the single character allowed in character mode, a reading needs room for several,
        // such as the five of "hao3-".
        EXPECT_EQ(form->cboEditor->MaxLength, 0);
        EXPECT_FALSE(form->pnlPreview->isHidden());
        EXPECT_FALSE(form->cboRomScheme->isHidden());
        EXPECT_FALSE(form->btnApply->isEnabled());
    }
    // The preview without the invisible syllable mark.
    EXPECT_EQ(form->hvPreview->text(), QStringLiteral("zhōngguórén"));

    // Cantonese lists its four toned schemes, under its own name.
    TWordReadingCandidates cantonese{};
    // The id is looked up by its Yale spelling jung1 but expected as zung1, so the cell and the
    // preview must be spelled from the id in the scheme in use.
    cantonese.Syllables[0] = {YaleId("jung1"), u'中', QChar(), 0, 1};
    form->OpenReadings(Word(QStringLiteral("中")), rsJyutping, cantonese);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Romanization Editor"));
    EXPECT_EQ(SchemeNames().size(), 4);
    EXPECT_EQ(form->cboRomScheme->currentIndex(), 3);
    EXPECT_EQ(Cells(), QStringList({u"zung1"_qs}));
    EXPECT_EQ(form->hvPreview->text(), QStringLiteral("zung1"));
}

TEST_F(ChinWordForm, ReadingsEditedByChoiceAndByTyping)
{
    struct {
        int Item;          // list item picked, or -1 for typing
        QString Typed;
        quint16 Id;
        bool Warned;
    } const cases[] = {
        {1, QString(), PinyinId("zhong4"), false},
        {-1, u"hao3 "_qs, PinyinId("hao3"), false},   // a final separator is dropped
        {-1, u"hao3-"_qs, PinyinId("hao3"), false},
        {-1, u"HAO3_"_qs, PinyinId("hao3"), false},
        {-1, u"hoa3"_qs, 0, true},                      // no syllable
        {-1, QString(), 0, false},
        {0, QString(), PinyinId("zhong1"), false},
    };
    // Opened once for the whole table: the rows edit the same cell in turn, so each starts from
    // the result of the one before. The empty text after "hoa3" thus also shows that an accepted
    // edit takes the warning away again.
    OpenReadings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString() + " " + std::to_string(c.Item));
        QComboBox* editor = StartEdit(0);
        ASSERT_NE(editor, nullptr);
        // The offered list comes from the candidates of the slot, so a typed hao3 does not join
        // it.
        EXPECT_EQ(Items(editor), QStringList({u"zhong1"_qs, u"zhong4"_qs}));
        EndEdit(editor, c.Item, c.Typed);
        // An unknown spelling and an empty cell both store id 0; only the warning tells them
        // apart.
        EXPECT_EQ(form->WorkReadings.Syllables[0].SyllableId, c.Id);
        EXPECT_EQ(form->lblWarning->isHidden(), !c.Warned);
        if (c.Warned) {
            // The spelling stays on view and the message names it.
            EXPECT_EQ(Cells()[0], c.Typed);
            EXPECT_TRUE(form->lblWarning->text().contains(c.Typed));
        }
    }
    // Another scheme shows and reads the syllables in it.
    form->cboRomScheme->setCurrentIndex(0);
    // The form was opened with digits, item 1 of the list; item 0 is the scheme with tone marks.
    EXPECT_EQ(form->Scheme, rsPinyinMarks);
    EXPECT_EQ(Cells(), QStringList({u"zhōng"_qs, u"guó"_qs, u"rén"_qs}));
    Edit(1, -1, u"hǎo"_qs);
    EXPECT_EQ(form->WorkReadings.Syllables[1].SyllableId, PinyinId("hao3"));
}

// A name's syllable typed with its capital is the syllable with an initial
// capital, which starts a word, as the popup's Initial Capital makes it.
TEST_F(ChinWordForm, ACapitalisedSyllableIsTakenWithItsCapital)
{
    OpenReadings();
    const struct {
        int Position;
        QString Typed;
        // The positions are filled out of order. When position 1 is edited last, the '_' after it
        // is already there from position 2, and the preview below shows that the edit keeps it.
        const char* Stored;
    } cases[] = {{2, u"Xiao3"_qs, "xiao3"}, {0, u"Zhong1"_qs, "zhong1"}, {1, u"Hao3 "_qs, "hao3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Edit(c.Position, -1, c.Typed);
        const TParsedSyllable& syllable = form->WorkReadings.Syllables[size_t(c.Position)];
        // The id is that of the lower-case spelling; the capital is held apart from it, in
        // Capital.
        EXPECT_EQ(syllable.SyllableId, PinyinId(c.Stored));
        EXPECT_EQ(syllable.Capital, 1);
        EXPECT_TRUE(form->lblWarning->isHidden());
        // A capital marks the start of a word on the syllable before it, so position 0 has nowhere
        // to put the '_'.
        if (c.Position > 0)
            EXPECT_EQ(form->WorkReadings.Syllables[size_t(c.Position - 1)].Separator, u'_');
    }
    // The preview writes the stored '_' as a space.
    EXPECT_EQ(form->hvPreview->text(), u"Zhong1 Hao3 Xiao3"_qs);
    // Typed in lower case, the syllable is written so again.
    Edit(1, -1, u"hao3"_qs);
    EXPECT_EQ(form->WorkReadings.Syllables[1].Capital, 0);
}

TEST_F(ChinWordForm, PopupCapitalsAndSeparators)
{
    OpenReadings();
    // A reference into the form's working record, so the checks below see the effect of each popup
    // item without fetching it again.
    TParsedSyllables& syllables = form->WorkReadings.Syllables;
    // The third of three: no separator after it.
    Popup(2, nullptr);
    EXPECT_FALSE(form->pmiSeparator->isEnabled());
    EXPECT_FALSE(form->pmiInitCap->isChecked());
    Popup(1, nullptr);
    EXPECT_TRUE(form->pmiSeparator->isEnabled());
    EXPECT_TRUE(form->pmiSepDefault->isChecked());

    // A capital starts a word: the separator before it becomes '_', and a
    // space when the capital goes again.
    Popup(2, form->pmiInitCap);
    EXPECT_EQ(syllables[2].Capital, 1);
    EXPECT_EQ(syllables[1].Separator, u'_');
    EXPECT_TRUE(form->btnApply->isEnabled());
    // The cell shows the separator as stored, "guo2_", while the preview below writes it as a
    // space and joins syllables without a separator by a hyphen in this scheme.
    EXPECT_EQ(Cells(), QStringList({u"zhong1"_qs, u"guo2_"_qs, u"Ren2"_qs}));
    EXPECT_EQ(form->hvPreview->text(), u"zhong1-guo2 Ren2"_qs);
    Popup(2, nullptr);
    EXPECT_TRUE(form->pmiInitCap->isChecked());
    Popup(1, nullptr);
    EXPECT_TRUE(form->pmiSepSpace->isChecked());
    Popup(2, form->pmiInitCap);
    EXPECT_EQ(syllables[2].Capital, 0);
    EXPECT_EQ(syllables[1].Separator, u' ');

    // Default clears the separator and the next syllable's capital.
    Popup(2, form->pmiInitCap);
    Popup(1, form->pmiSepDefault);
    EXPECT_TRUE(syllables[1].Separator.isNull());
    EXPECT_EQ(syllables[2].Capital, 0);
    Popup(0, form->pmiSepHyphen);
    EXPECT_EQ(syllables[0].Separator, u'-');
    Popup(0, nullptr);
    EXPECT_TRUE(form->pmiSepHyphen->isChecked());
    EXPECT_EQ(Cells()[0], u"zhong1-"_qs);
    Popup(0, form->pmiInitCap);   // the first syllable has nothing before it
    EXPECT_EQ(syllables[0].Capital, 1);
    // Run from column 1 although position 0 holds the hyphen and the capital, so the reset is not
    // tied to the chosen column.
    Popup(1, form->pmiResetAll);
    for (const TParsedSyllable& syllable : syllables) {
        EXPECT_TRUE(syllable.Separator.isNull());
        EXPECT_EQ(syllable.Capital, 0);
    }
}

TEST_F(ChinWordForm, OnlyARealChangeAllowsOK)
{
    // The syllables start without separators or capitals, so neither of the next two items has
    // anything to change and OK must stay disabled.
    OpenReadings();
    Popup(1, form->pmiSepDefault);   // already the default
    Popup(1, form->pmiResetAll);     // nothing to reset
    EXPECT_FALSE(form->btnApply->isEnabled());
    Popup(1, form->pmiSepSpace);
    EXPECT_TRUE(form->btnApply->isEnabled());
}

TEST_F(ChinWordForm, CandidatesAreReadWithinTheirPlaces)
{
    TWordCharCandidates candidates = TraditionalCandidates();
    for (quint16 code = 0x4E00; code < 0x4E00 + MaxCandidates; ++code)
        AddCandidate(code, candidates.Slots[0]);
    // The slot was given more candidates than it can hold, and both counts are now false: 1000
    // must be read as MaxCandidates and -5 as none, or the reading would run outside the array.
    candidates.Slots[0].Count = 1000;
    candidates.Slots[1].Count = -5;
    form->OpenCharacters(candidates, Word(QStringLiteral("后发")), true);
    EXPECT_EQ(form->CandidateTexts(0).size(), MaxCandidates);
    EXPECT_TRUE(form->CandidateTexts(1).isEmpty());
    // Positions just past the end and just before the start give an empty list.
    EXPECT_TRUE(form->CandidateTexts(MaxWordChars).isEmpty());
    EXPECT_TRUE(form->CandidateTexts(-1).isEmpty());
}

TEST_F(ChinWordForm, CancelLeavesTheRecordsAndOKHandsThemBack)
{
    TWordReadingCandidates readings = Readings();
    const TWordReadingCandidates original = readings;
    TWordCharCandidates chars = TraditionalCandidates();
    const TWordCharCandidates originalChars = chars;
    // Cancel comes first, so the records are still the originals when the OK pass starts.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Queued before the call below, because that call blocks in the modal loop. The timer
        // fires inside the loop, makes a change and ends the dialog; without it the test would
        // hang.
        QTimer::singleShot(0, form, [this, ok] {
            Popup(0, form->pmiSepHyphen);
            (ok ? form->btnApply : form->btnCancel)->click();
        });
        EXPECT_EQ(EditWordReadings(Word(QStringLiteral("中国人")), rsPinyinDigits, false, readings), ok);
        EXPECT_EQ(SameBytes(readings, original), !ok);
        EXPECT_EQ(readings.Syllables[0].Separator, ok ? QChar(u'-') : QChar());
        EXPECT_TRUE(form->isHidden());
        EXPECT_EQ(form->sgEditGrid->item(0, 0)->text(), QString()) << "hiding clears the row";

        QTimer::singleShot(0, form, [this, ok] {
            // Picks item 1 of the first slot, 后 in place of 後, so that OK has a difference to hand
            // back.
            Edit(0, 1);
            (ok ? form->btnApply : form->btnCancel)->click();
        });
        EXPECT_EQ(EditWordCharacters(chars, Word(QStringLiteral("后发")), true), ok);
        EXPECT_EQ(SameBytes(chars, originalChars), !ok);
    }
    // Closing the window is Cancel too.
    readings = original;
    QTimer::singleShot(0, form, [this] {
        Popup(0, form->pmiSepHyphen);
        form->close();
    });
    EXPECT_FALSE(EditWordReadings(Word(QStringLiteral("中国人")), rsPinyinDigits, false, readings));
    EXPECT_TRUE(SameBytes(readings, original));
}
