// The Dictionary Editor on the small character tables and a small
// dictionary, filled without being shown; the modal runs close themselves
// from a timer and message boxes are scripted.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/ChinWordForm.h"
#include "dictionary/dialogs/DictionaryEditor.h"
#include "dictionary/dialogs/EntryDefsGrid.h"
#include "foundation/settings/Options.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/HelpTopics.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/support/WaitFor.h"

namespace {

// Checks the entry editor from the outside: a test opens an entry or a new word, acts on boxes,
// buttons and menu items, then compares what would be stored, or what was stored, with the
// expected texts. Before each test the fixture fills the shared dictionary with two words and
// fetches the one shared editor; afterwards it frees both. OpenEntry fills the form without
// running it, while EditEntry runs it modally, so a test has to queue its clicks on a zero timer
// before that call. A few tests show the window, because Tab, Alt keys and focus need an active
// one.
class DictionaryEditor : public TSmallCharDataTest {
protected:
    void SetUp() override
    {
        dict = GetDictionary();
        // The numbers after the equals signs are the ones the tests pass on: language 1 or 2 to
        // Def and GetDefinitions, part of speech 2 for a verb.
        dict->Languages = {u"English=1"_qs, u"German=2"_qs};
        dict->PartsOfSpeech = {u"- (-)=0"_qs, u"noun (n)=1"_qs, u"verb (v)=2"_qs};
        dict->Categories = {u"- (-)=0"_qs};
        // The words get the entry numbers 1 and 2 in this order, and the tests name them by
        // number. Entry 1 has capitals and a definition in both languages; entry 2 has the same
        // character in both forms and one English definition.
        AddWords(*dict, {
            {u"中国"_qs, u"中國"_qs, u"Zhong1 guo2"_qs, u"Jung1 gwok3"_qs, {Def(u"China"_qs), Def(u"China"_qs, 2)}},
            {u"后"_qs, u"后"_qs, u"hou4"_qs, u"hau6"_qs, {Def(u"queen"_qs)}},
        });
        form = GetDictionaryEditor();
    }
    void TearDown() override
    {
        // The editor keeps its view, schemes and columns between uses, so without this a choice
        // made in one test would carry over into the next.
        FreeDictionaryEditor();
        FreeChinWordForm();
        FreeDictionary();
        FreeOptions();
    }

    // Gives the header rows from top to bottom, without the three-letter prefix of their object
    // names and with a star after a hidden one, as in "Traditional*".
    QStringList RowNames() const
    {
        QStringList names;
        // isVisibleTo asks whether the row would show if the form did. Plain isVisible would be
        // false for every row here, because the form itself is not shown.
        for (const QWidget* row : form->RowOrder())
            names << row->objectName().mid(3) + (row->isVisibleTo(form) ? "" : "*");
        return names;
    }
    // The four texts of the entry a new word would be stored as.
    QStringList FieldTexts()
    {
        // Read from the word and not from the boxes, because the boxes show a reading in the
        // chosen scheme: entry 2 shows "hòu" where the word holds "hou4".
        const TChinWordData word = form->WordFromFields();
        return {word.Simplified, word.Traditional, word.Pinyin, word.Cantonese};
    }
    // Lists the stored texts in the same order as FieldTexts, so that the two can be compared
    // directly.
    QStringList EntryTexts(int entry) const
    {
        return {dict->GetSimplified(entry), dict->GetTraditional(entry), dict->GetPinyin(entry),
                dict->GetCantonese(entry)};
    }
    // The next widget Tab reaches (the focus chain holds every widget).
    static QWidget* NextTabStop(QWidget* widget)
    {
        // Steps at least once, so the starting widget is not its own answer. The test of the
        // policy is by bit, which lets StrongFocus count as well. Hidden and disabled widgets are
        // not passed over, unlike with a real Tab key.
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    }
    // A copy of the whole store as bytes. Two equal copies show that an edit wrote nothing,
    // whichever field it might have touched.
    QByteArray StoreBytes() const { return dict->StoreBytes().toByteArray(); }
    // Opens a new word with empty characters and then sets the text of the typed box, so the other
    // fields are derived by the change of text and not by the prefilling in OpenEntry. With an
    // empty string the box stays as it was opened.
    void NewEntry(const QString& chinese, quint8 view = evMandarinSimplified, const QString& definition = QString())
    {
        form->OpenEntry(0, 0, definition, QString(), QString(), view);
        form->TypedBox()->setText(chinese);
    }

    TDictionary* dict = nullptr;
    TfrmDictionary* form = nullptr;
};

}  // namespace

TEST_F(DictionaryEditor, EachViewOrdersItsRowsAndTypesOneForm)
{
    // Rows is the short header, with the typed form first and the view's own reading second;
    // AllRows has the same order with nothing hidden.
    const struct {
        quint8 View;
        QStringList Rows, AllRows;
    } cases[] = {
        {evMandarinSimplified,
         {u"Simplified"_qs, u"Mandarin"_qs, u"Traditional*"_qs, u"Cantonese*"_qs},
         {u"Simplified"_qs, u"Mandarin"_qs, u"Traditional"_qs, u"Cantonese"_qs}},
        {evMandarinTraditional,
         {u"Traditional"_qs, u"Mandarin"_qs, u"Simplified*"_qs, u"Cantonese*"_qs},
         {u"Traditional"_qs, u"Mandarin"_qs, u"Simplified"_qs, u"Cantonese"_qs}},
        {evCantonese,
         {u"Traditional"_qs, u"Cantonese"_qs, u"Mandarin*"_qs, u"Simplified*"_qs},
         {u"Traditional"_qs, u"Cantonese"_qs, u"Mandarin"_qs, u"Simplified"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.View));
        // The second argument asks for all header fields and the third for a form without
        // definitions, so each case starts from the short header with the grid in place.
        form->SetFormView(c.View, false, false);
        EXPECT_EQ(RowNames(), c.Rows);
        EXPECT_FALSE(form->pnlWordOther->isVisibleTo(form));
        // The character box that the view types into is writable and the other is read-only, as
        // its text is derived. For evCantonese this line expects true and the next false.
        EXPECT_EQ(form->edtChinSimp->isReadOnly(), c.View != evMandarinSimplified);
        EXPECT_EQ(form->edtChinTrad->isReadOnly(), c.View == evMandarinSimplified);
        EXPECT_FALSE(form->edtMand->isReadOnly());   // Pinyin may be typed
        EXPECT_TRUE(form->edtCant->isReadOnly());
        // "Show All Header Fields" shows the other rows in the same order.
        form->mmiViewAllFields->trigger();
        EXPECT_EQ(RowNames(), c.AllRows);
        EXPECT_TRUE(form->pnlWordOther->isVisibleTo(form));
        EXPECT_TRUE(form->mmiViewAllFields->isChecked());
        form->mmiViewAllFields->trigger();
        // The tab order follows the rows.
        QWidget* second = form->RowOrder()[1]->findChild<QLineEdit*>();
        // Two steps, because the edit button of the first row lies between its box and the box of
        // the second row.
        EXPECT_EQ(NextTabStop(NextTabStop(form->TypedBox())), second);
    }
    // Without the definitions the menu goes too; the view items are checked.
    form->SetFormView(evMandarinTraditional, false, true);
    EXPECT_FALSE(form->pnlDefs->isVisibleTo(form));
    EXPECT_FALSE(form->mmDictEdit->isVisibleTo(form));
    EXPECT_TRUE(form->mmiViewMandTrad->isChecked());
    EXPECT_FALSE(form->mmiViewMandSimp->isChecked());
    // An unknown view (no scheme chosen) keeps the last layout.
    form->SetFormView(-1, false, false);
    EXPECT_EQ(form->View, evMandarinTraditional);
}

TEST_F(DictionaryEditor, TheLevelListAndTheFrequencyBox)
{
    // "None" and the levels 1 to 10 make eleven items, so the index of an item is also its level.
    ASSERT_EQ(form->cboLevel->count(), 11);
    EXPECT_EQ(form->cboLevel->itemText(0), u"None"_qs);
    EXPECT_EQ(form->cboLevel->itemText(1), u"1: Beginner"_qs);
    EXPECT_EQ(form->cboLevel->itemText(3), u"3: Intermediate"_qs);
    EXPECT_EQ(form->cboLevel->itemText(10), u"10: Advanced"_qs);
    EXPECT_EQ(form->edtFrequency->maxLength(), 11);
    // validate takes both arguments by reference and may change them, so they have to be
    // variables.
    QString text = u"12a"_qs;
    int pos = 0;
    // Invalid, and not Intermediate, means that the box refuses the letter while it is being
    // typed.
    EXPECT_EQ(form->edtFrequency->validator()->validate(text, pos), QValidator::Invalid);
    text = u"99999999999"_qs;
    EXPECT_EQ(form->edtFrequency->validator()->validate(text, pos), QValidator::Acceptable);
    form->OpenEntry(1, 0, QString(), QString(), QString(), evMandarinSimplified);
    form->edtFrequency->setText(text);
    // The validator lets eleven nines through, but the largest qint32 is 2147483647. The value is
    // cut to that limit when the word is read from the fields, so it does not wrap round.
    EXPECT_EQ(form->WordFromFields().Frequency, std::numeric_limits<qint32>::max());
    // An emptied box counts as zero.
    form->edtFrequency->clear();
    EXPECT_EQ(form->WordFromFields().Frequency, 0);
}

TEST_F(DictionaryEditor, OpeningAnEntryShowsItsOwnTexts)
{
    // 后's derived traditional form would be 後; the entry's own is 后.
    form->OpenEntry(2, 0, QString(), QString(), QString(), evMandarinSimplified);
    EXPECT_EQ(form->edtChinSimp->text(), u"后"_qs);
    EXPECT_EQ(form->edtChinTrad->text(), u"后"_qs);
    EXPECT_EQ(form->edtMand->text(), u"hòu"_qs);
    EXPECT_EQ(form->EntryNumber, 2);
    EXPECT_FALSE(form->btnOK->isEnabled()) << "nothing changed yet";
    EXPECT_TRUE(form->sgDefs->isEnabled());
    // Neither a segmentation type nor a frequency is set on this entry, which is what the normal
    // item stands for.
    EXPECT_TRUE(form->mmiSeg[TfrmDictionary::segNormalItem]->isChecked());

    // View 1: the stored texts, capitals included, come back unchanged.
    form->OpenEntry(1, 0, QString(), QString(), QString(), evMandarinTraditional);
    EXPECT_EQ(form->TypedBox(), form->edtChinTrad);
    EXPECT_EQ(FieldTexts(), EntryTexts(1));
    // The stored "Zhong1 guo2" is shown with tone marks and joined, yet the comparison above gets
    // back the stored spelling with its digits and space.
    EXPECT_EQ(form->edtMand->text(), u"Zhōngguó"_qs);
    // One definition in each language. The heading rows of the two languages are not counted.
    EXPECT_EQ(form->Grid->DefinitionItems().size(), 2);
    EXPECT_EQ(form->Grid->DefinitionCounter, 3);

    // View 1 shows the stored simplified form, not the derived one (幹 has
    // no row in these tables, so it would stay 幹).
    AddWords(*dict, {{u"干"_qs, u"幹"_qs, u"gan4"_qs, u"gon3"_qs, {Def(u"to do"_qs)}}});
    // The fixture's words are 1 and 2, so the word just added is entry 3.
    form->OpenEntry(3, 0, QString(), QString(), QString(), evMandarinTraditional);
    EXPECT_EQ(form->edtChinSimp->text(), u"干"_qs);
    EXPECT_EQ(FieldTexts(), EntryTexts(3));

    // Pasting another entry's definitions enables OK at once.
    form->OpenEntry(2, 1, QString(), QString(), QString(), evMandarinSimplified);
    // The second argument names the entry whose definitions are added: one of entry 2 and two of
    // entry 1 make three.
    EXPECT_EQ(form->Grid->DefinitionItems().size(), 3);
    EXPECT_TRUE(form->btnOK->isEnabled());
}

TEST_F(DictionaryEditor, ANewEntryIsPrefilledFromItsArguments)
{
    // The given reading decides the derived form. With fa4 the character 发 becomes 髮, while the
    // same character typed without a reading gives 發 and fa1.
    form->OpenEntry(0, 0, u"to issue/hair"_qs, u"fa4"_qs, u"发"_qs, evMandarinSimplified);
    EXPECT_EQ(FieldTexts(), (QStringList{u"发"_qs, u"髮"_qs, u"fa4"_qs, u"faat3"_qs}));
    // A new word is asked for with entry 0, but the form keeps -1 for it.
    EXPECT_EQ(form->EntryNumber, -1);
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_EQ(form->cboLevel->currentIndex(), 0);
    EXPECT_EQ(form->edtFrequency->text(), u"0"_qs);
    QStringList texts;
    for (const QTreeWidgetItem* item : form->Grid->DefinitionItems())
        texts << item->text(TEntryDefsGrid::colMain);
    // The slash separates definitions, so the one argument fills two rows.
    EXPECT_EQ(texts, (QStringList{u"to issue"_qs, u"hair"_qs}));

    // View 2 takes the reading as Cantonese, and the Mandarin follows it.
    form->OpenEntry(0, 0, QString(), u"hong4"_qs, u"行"_qs, evCantonese);
    // Without the reading, this character would get xing2 and hang4, as the saving test below
    // shows. Here hong4 is kept as given and the Mandarin becomes hang2 to match.
    EXPECT_EQ(FieldTexts(), (QStringList{u"行"_qs, u"行"_qs, u"hang2"_qs, u"hong4"_qs}));

    // Nothing typed: OK and the grid wait for characters.
    form->OpenEntry(0, 0, QString(), QString(), QString(), evMandarinSimplified);
    EXPECT_FALSE(form->btnOK->isEnabled());
    EXPECT_FALSE(form->sgDefs->isEnabled());
    form->edtChinSimp->setText(u"中"_qs);
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_TRUE(form->sgDefs->isEnabled());
    // The flag has to be off again after opening and typing, whatever was filled in on the way.
    EXPECT_FALSE(form->IgnoreChanges);
}

TEST_F(DictionaryEditor, TypingDerivesAndTheReadingEditorChangesTheDerivedForm)
{
    NewEntry(u"发"_qs);
    // No reading was chosen yet, so the first one, fā, decides the traditional form.
    EXPECT_EQ(form->edtChinTrad->text(), u"發"_qs);
    EXPECT_EQ(form->edtMand->text(), u"fā"_qs);
    // The Pinyin Editor picks fa4: the traditional form becomes 髮.
    QTimer::singleShot(0, GetChinWordForm(), [] {
        TfrmChinWord* editor = GetChinWordForm();
        // The reading is changed in the editor's working data and not through its widgets.
        editor->WorkReadings.Syllables[0].SyllableId = PinyinId("fa4");
        // A click on a disabled button does nothing. The direct change above goes past the
        // widgets, so Apply is enabled by hand; otherwise the modal editor could stay open and the
        // test would hang.
        editor->btnApply->setEnabled(true);
        editor->btnApply->click();
    });
    // Returns only when the modal editor has closed, which is why the timer that closes it is set
    // first.
    form->btnEditMand->click();
    EXPECT_EQ(FieldTexts(), (QStringList{u"发"_qs, u"髮"_qs, u"fa4"_qs, u"faat3"_qs}));
    EXPECT_EQ(form->edtMand->text(), u"fà"_qs);
    // The scheme menu changes the display only.
    form->mmiPrefMand[1]->trigger();
    EXPECT_EQ(form->edtMand->text(), u"fa4"_qs);
    EXPECT_TRUE(form->mmiPrefMand[1]->isChecked());
    EXPECT_FALSE(form->mmiPrefMand[0]->isChecked());
    // Item 3 is Jyutping and item 2 is Sidney Lau; the tests of the settings below check the same
    // positions.
    form->mmiPrefCant[3]->trigger();
    EXPECT_EQ(form->edtCant->text(), u"faat3"_qs);
    // The Character Editor over the derived form; Cancel changes nothing.
    QTimer::singleShot(0, GetChinWordForm(), [] { GetChinWordForm()->btnCancel->click(); });
    form->btnEditTrad->click();
    EXPECT_EQ(form->edtChinTrad->text(), u"髮"_qs);
    QTimer::singleShot(0, GetChinWordForm(), [] {
        TfrmChinWord* editor = GetChinWordForm();
        // Puts back 發 while the reading stays fa4, so the form now differs from the one that the
        // reading gives. The double click below needs that difference to have something to
        // restore.
        editor->WorkChars.Chars[0] = u'發';
        editor->btnApply->setEnabled(true);
        editor->btnApply->click();
    });
    form->btnEditTrad->click();
    EXPECT_EQ(form->edtChinTrad->text(), u"發"_qs);
    // A double click puts the derived form back.
    form->edtChinTradDblClick();
    EXPECT_EQ(form->edtChinTrad->text(), u"髮"_qs) << "the form of the chosen reading fa4";
    EXPECT_FALSE(form->IgnoreChanges);
}

TEST_F(DictionaryEditor, SeparatorsAndCapitals)
{
    NewEntry(u"中国"_qs);
    // Called directly because no menu is opened. It sets which items are enabled and checked, and
    // trigger() does nothing on a disabled item.
    form->pmRomEditPopup();
    EXPECT_TRUE(form->pmiInsertHyphen->isEnabled());
    EXPECT_TRUE(form->pmiInitCap->isEnabled());
    EXPECT_FALSE(form->pmiInitCap->isChecked());
    // The steps build on one another, so their order matters. Each item switches its mark on and
    // then off: the hyphen comes and goes, the capital comes, the word space comes with a second
    // capital and goes with it, and last the capital goes.
    const struct {
        QAction* Item;
        QString Pinyin, Cantonese;
    } steps[] = {
        {form->pmiInsertHyphen, u"zhong1-guo2"_qs, u"jung1-gwok3"_qs},
        {form->pmiInsertHyphen, u"zhong1 guo2"_qs, u"jung1 gwok3"_qs},
        {form->pmiInitCap, u"Zhong1 guo2"_qs, u"Jung1 gwok3"_qs},
        // A word space after a capital starts another capital word.
        {form->pmiInsertSpace, u"Zhong1_Guo2"_qs, u"Jung1_Gwok3"_qs},
        {form->pmiInsertSpace, u"Zhong1 guo2"_qs, u"Jung1 gwok3"_qs},
        {form->pmiInitCap, u"zhong1 guo2"_qs, u"jung1 gwok3"_qs},
    };
    // Both readings are checked after every step, because a separator or a capital set from one
    // menu has to reach the Mandarin and the Cantonese alike.
    for (const auto& step : steps) {
        step.Item->trigger();
        EXPECT_EQ(form->WordFromFields().Pinyin, step.Pinyin) << step.Item->text().toStdString();
        EXPECT_EQ(form->WordFromFields().Cantonese, step.Cantonese);
    }
    // One character: nothing to separate. Cantonese view: no hyphen.
    NewEntry(u"中"_qs);
    form->pmRomEditPopup();
    EXPECT_FALSE(form->pmiInsertSpace->isEnabled());
    // The direct call goes past the disabled menu item, and a word of one syllable must still come
    // out unchanged.
    form->ToggleSeparator(u'_');
    EXPECT_EQ(form->WordFromFields().Pinyin, u"zhong1"_qs);
    NewEntry(u"中國"_qs, evCantonese);
    form->pmRomEditPopup();
    EXPECT_TRUE(form->pmiInsertSpace->isEnabled());
    EXPECT_FALSE(form->pmiInsertHyphen->isEnabled());
    EXPECT_FALSE(form->pmiPaste->isEnabled()) << "no paste target chosen";
}

TEST_F(DictionaryEditor, ToggleSeparatorTakesThePositionOfTheCaret)
{
    NewEntry(u"中国们了"_qs);
    // Caret position 1 lies between the first and second characters, so the hyphen goes between
    // zhong1 and guo2.
    form->edtChinSimp->setCursorPosition(1);
    form->ToggleSeparator(u'-');
    EXPECT_EQ(form->WordFromFields().Pinyin, u"zhong1-guo2 men5 le5"_qs);
    // At the end of the word: the middle.
    form->edtChinSimp->setCursorPosition(4);
    // Position 4 is the end of four characters, so the middle, 2, is taken and the mark goes after
    // guo2. The hyphen set before at position 1 stays.
    form->ToggleSeparator(u'_');
    EXPECT_EQ(form->WordFromFields().Pinyin, u"zhong1-guo2_men5 le5"_qs);
}

TEST_F(DictionaryEditor, WordFlagsAndTheSegmentationMenu)
{
    form->OpenEntry(2, 0, QString(), QString(), QString(), evMandarinSimplified);
    ASSERT_EQ(form->WordFlags, wfUserAmended) << "the entry's own flags";
    form->pmiWordFlags[6]->trigger();   // Mandarin Only
    // This flag is already set, so a click that switched it would clear it. The next one is not
    // set and must not become set. The comparison below covers both.
    form->WordFlagClick(wfUserAmended);   // not selectable
    form->WordFlagClick(wfImported);
    EXPECT_EQ(form->WordFlags, wfMandOnly | wfUserAmended);
    form->pmiWordFlags[2]->trigger();   // Simplified Chars Need to be Checked
    // Read from the word this time, to show that the flags in the form are the ones that would be
    // stored.
    EXPECT_EQ(form->WordFromFields().WordFlags, wfMandOnly | wfUserAmended | wfSimpNeedsCheck);
    form->pmiWordFlags[6]->trigger();
    form->pmiWordFlags[2]->trigger();
    // Both chosen flags are off again, and what is left is the flag the entry came with.
    EXPECT_EQ(form->WordFlags, wfUserAmended);

    QAction* const* seg = form->mmiSeg;
    QAction* suffix = form->mmiSegCanSuffix;
    // Each step starts from the state the one before left. Never and Always exclude the suffix
    // mark and clear it, and setting the mark while Never is chosen goes back to the normal item.
    // Often goes together with the mark, so type and frequency are both set. Rare comes after
    // Always, which already cleared the mark, so its type is 0.
    const struct {
        QAction* Click;
        int Radio;   // the checked radio item
        bool Suffix;
        quint8 SegType, SegFrequency;
    } steps[] = {
        {suffix, TfrmDictionary::segNormalItem, true, segCanSuffix, 0},
        {seg[TfrmDictionary::segNeverItem], TfrmDictionary::segNeverItem, false, segNever, 0},
        {suffix, TfrmDictionary::segNormalItem, true, segCanSuffix, 0},
        {seg[TfrmDictionary::segOftenItem], TfrmDictionary::segOftenItem, true, segCanSuffix, sfOften},
        {seg[TfrmDictionary::segAlwaysItem], TfrmDictionary::segAlwaysItem, false, segAlways, 0},
        {seg[TfrmDictionary::segRareItem], TfrmDictionary::segRareItem, false, 0, sfRare},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Click->text().toStdString());
        step.Click->trigger();
        // Looks at all six radio items, so a second one left checked is found too.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(seg[i]->isChecked(), i == step.Radio) << i;
        EXPECT_EQ(suffix->isChecked(), step.Suffix);
        const TChinWordData word = form->WordFromFields();
        EXPECT_EQ(word.SegType, step.SegType);
        EXPECT_EQ(word.SegFrequency, step.SegFrequency);
    }
    // A choice made by hand is remembered, and NeedsVerbalSuffixMark gives no mark to a word
    // touched in this way.
    EXPECT_TRUE(form->SegmentationTouched);
}

TEST_F(DictionaryEditor, OpeningChecksTheSegmentationOfTheEntry)
{
    // Never and Always are decided by the type. Otherwise the frequency picks the radio item and
    // the suffix mark is shown beside it, so the last case has both Rare and the mark.
    const struct {
        quint8 Type, Frequency;
        int Radio;
        bool Suffix;
    } cases[] = {
        {segNever, 0, TfrmDictionary::segNeverItem, false},   {segAlways, 0, TfrmDictionary::segAlwaysItem, false},
        {0, sfVeryOften, TfrmDictionary::segVeryOftenItem, false}, {segCanSuffix, 0, TfrmDictionary::segNormalItem, true},
        {segCanSuffix, sfRare, TfrmDictionary::segRareItem, true},
    };
    for (const auto& c : cases) {
        // Written into the stored entry before it is opened, so the items can get their state only
        // from the dictionary.
        dict->SetSegType(2, c.Type);
        dict->SetSegFrequency(2, c.Frequency);
        form->OpenEntry(2, 0, QString(), QString(), QString(), evMandarinSimplified);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(form->mmiSeg[i]->isChecked(), i == c.Radio) << int(c.Type) << " " << i;
        EXPECT_EQ(form->mmiSegCanSuffix->isChecked(), c.Suffix);
        // Checking the items while opening is no choice by the user. Were the flag set here, the
        // word would count as touched before anyone had chosen anything.
        EXPECT_FALSE(form->SegmentationTouched);
    }
}

TEST_F(DictionaryEditor, TheVerbalSuffixRule)
{
    // Builds a list of English definitions from pairs of a text and a part of speech number.
    auto defs = [](QList<std::pair<QString, quint8>> list) {
        TDefsDataArray result;
        for (const auto& [text, pos] : list) {
            TDefsData def = Def(text);
            def.PartOfSpeech = pos;
            result << def;
        }
        return result;
    };
    // The first two cases are marked: one has "to " at the start of its second definition, the
    // other has no "to " but the verb label. Each of the others has one thing against it: a
    // capital "To", a segmentation chosen by hand, a reading with a capital, or a type that is
    // already set.
    const struct {
        QString Pinyin;
        TDefsDataArray Defs;
        bool Touched;
        quint8 SegType;
        bool Marked;
    } cases[] = {
        {u"chi1"_qs, defs({{u"food"_qs, 0}, {u"to eat"_qs, 0}}), false, 0, true},
        {u"chi1"_qs, defs({{u"eat"_qs, 2}}), false, 0, true},   // labelled "v"
        {u"chi1"_qs, defs({{u"To eat"_qs, 0}}), false, 0, false},
        {u"chi1"_qs, defs({{u"to eat"_qs, 0}}), true, 0, false},
        {u"Chi1"_qs, defs({{u"to eat"_qs, 0}}), false, 0, false},
        {u"chi1"_qs, defs({{u"to eat"_qs, 0}}), false, segNever, false},
    };
    for (const auto& c : cases) {
        TChinWordData word = WordData(u"吃"_qs, u"吃"_qs, c.Pinyin, QString());
        word.SegType = c.SegType;
        EXPECT_EQ(NeedsVerbalSuffixMark(word, c.Defs, c.Touched, *dict), c.Marked) << c.Defs[0].Text.toStdString();
    }
    // German "to ..." is no English definition.
    TDefsDataArray german = defs({{u"to eat"_qs, 0}});
    // Text, reading and label would earn the mark in English, so the language alone makes the
    // difference.
    german[0].Language = 2;
    EXPECT_FALSE(NeedsVerbalSuffixMark(WordData(u"吃"_qs, u"吃"_qs, u"chi1"_qs, QString()), german, false, *dict));
}

TEST_F(DictionaryEditor, SavingStoresEachDefinitionOfALanguageOnce)
{
    // Gives the rows [English], "to go", "to go" and "walk", which puts the heading [German] at
    // row 4, the row used below.
    form->OpenEntry(0, 0, u"to go/to go/walk"_qs, QString(), u"行"_qs, evMandarinSimplified);
    form->Grid->AddDefinitionRow(u"walk"_qs, 4);   // into German
    // Scripts no answer, as this word is not in the dictionary yet and no question is expected.
    // The last line of the test checks that none came.
    TScopedMessageBoxScript boxes;
    // The checks below read the last stored word, so they would look at another entry if nothing
    // had been saved.
    ASSERT_TRUE(form->SaveEntry());
    const int entry = dict->FindLastStoredWord();
    ASSERT_GT(entry, 0);
    EXPECT_EQ(EntryTexts(entry), (QStringList{u"行"_qs, u"行"_qs, u"xing2"_qs, u"hang4"_qs}));
    QString english, german;
    dict->GetDefinitions(entry, 1, english);
    dict->GetDefinitions(entry, 2, german);
    // The second "to go" is dropped. "walk" stays in both lists, because repeats are looked for
    // within one language.
    EXPECT_EQ(english, u"to go/walk"_qs);
    EXPECT_EQ(german, u"walk"_qs);
    EXPECT_EQ(dict->GetSegType(entry), segCanSuffix) << "an English 'to ...' definition";
    EXPECT_TRUE(dict->GetWordFlags(entry) & wfUserAmended);
    EXPECT_TRUE(boxes.Script().Shown().isEmpty());
}

TEST_F(DictionaryEditor, AnsweringTheDuplicateQuestion)
{
    // idYes comes last because it replaces the word. The runs before it must leave entry 1 in
    // place, since the timer compares the fields with that entry.
    for (const int answer : {idNo, idCancel, idYes}) {
        SCOPED_TRACE(answer);
        const QByteArray before = StoreBytes();
        const int entries = dict->GetEntryCount();
        TScopedMessageBoxScript boxes({answer});
        QTimer::singleShot(0, form, [this] {
            // The prefilled reading's capital goes to the Cantonese too.
            form->pmiInitCap->trigger();
            // The item switches the capital, so after two triggers it is on, now in both readings:
            // "Zhong1 guo2" and "Jung1 gwok3". That makes all four texts equal to those of entry
            // 1, and the word is a duplicate.
            form->pmiInitCap->trigger();
            EXPECT_EQ(FieldTexts(), EntryTexts(1));
            form->btnOK->click();
        });
        // The result is true for No and Cancel as well, where nothing is stored. It does not tell
        // whether a word was written; the comparison of the store does.
        EXPECT_TRUE(form->EditEntry(0, 0, u"Middle Kingdom"_qs, u"Zhong1 guo2"_qs, u"中国"_qs, evMandarinSimplified));
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Duplicate Word Exists"_qs);
        // Cancel is the default button, so pressing Enter does not delete the existing word.
        EXPECT_EQ(MessageBoxDefaultResult(boxes.Script().Shown()[0].Flags), idCancel);
        EXPECT_EQ(boxes.Script().Shown()[0].Text,
                  u"The dictionary already contains this Chinese word.\rThe existing word will be deleted if you "
                  u"proceed.\rDo you wish to proceed?"_qs);
        if (answer != idYes) {
            EXPECT_EQ(StoreBytes(), before);
            continue;
        }
        // One word is deleted and one is added, so the count stays the same.
        EXPECT_EQ(dict->GetEntryCount(), entries);
        // The replaced word need not keep its number, so the new one is looked up.
        const int entry = dict->FindLastStoredWord();
        QString english;
        dict->GetDefinitions(entry, 1, english);
        EXPECT_EQ(english, u"Middle Kingdom"_qs);
    }
}

TEST_F(DictionaryEditor, CancelLeavesTheDictionaryAsItWasAndOKStores)
{
    const QByteArray before = StoreBytes();
    QTimer::singleShot(0, form, [this] {
        form->edtChinSimp->setText(u"后"_qs);
        form->Grid->AddDefinitionRow(u"after"_qs, 0);
        form->btnCancel->click();
    });
    // Cancel gives false, and the definition added in the grid must not have reached the store.
    EXPECT_FALSE(form->EditEntry(2, 0, QString(), QString(), QString(), evMandarinSimplified));
    EXPECT_EQ(StoreBytes(), before);

    // Editing the entry itself asks nothing and replaces it.
    TScopedMessageBoxScript boxes;
    QTimer::singleShot(0, form, [this] {
        form->Grid->AddDefinitionRow(u"after"_qs, 0);
        form->btnOK->click();
    });
    EXPECT_TRUE(form->EditEntry(2, 0, QString(), QString(), QString(), evMandarinSimplified));
    EXPECT_TRUE(boxes.Script().Shown().isEmpty());
    EXPECT_EQ(dict->GetEntryCount(), 2);
    const int entry = dict->FindLastStoredWord();
    EXPECT_EQ(EntryTexts(entry), (QStringList{u"后"_qs, u"后"_qs, u"hou4"_qs, u"hau6"_qs}));
    QString english;
    dict->GetDefinitions(entry, 1, english);
    // The row was added with the English heading as its place, so it comes after the definition
    // that was there.
    EXPECT_EQ(english, u"queen/after"_qs);
}

TEST_F(DictionaryEditor, TheEditorKeepsItsChoicesBetweenUses)
{
    form->SetFormView(evCantonese, true, false);
    form->mmiPrefCant[2]->trigger();
    form->Grid->ColumnActions[TEntryDefsGrid::colRank]->trigger();
    QTimer::singleShot(0, form, [this] { form->btnCancel->click(); });
    // The view -1 stands for no choice, so the editor opens in the view set above.
    form->EditEntry(1, 0, QString(), QString(), QString(), -1);
    EXPECT_EQ(form->View, evCantonese);
    EXPECT_FALSE(form->ShowAllFields) << "each opening starts with the short header";
    EXPECT_EQ(form->CantoneseScheme, rsSidneyLau);
    EXPECT_TRUE(form->Grid->ColumnShown(TEntryDefsGrid::colRank));
    // The same object is handed out again, which is how the choices last from one use to the next.
    EXPECT_EQ(GetDictionaryEditor(), form);
}

// The readings show in the schemes the settings chose last, as the main
// window shows them; the Cantonese reading's editor is named for what it
// edits and puts no separator after the last syllable.
TEST_F(DictionaryEditor, ReadingsShowInTheSchemesOfTheSettings)
{
    // The fixture has already fetched an editor, so it is freed and a new one is fetched after the
    // schemes are set.
    FreeDictionaryEditor();
    GetOptions()->SetRomanizationScheme(rsPinyinDigits);
    // Mandarin and Cantonese keep a scheme each; this second call does not undo the first.
    GetOptions()->SetRomanizationScheme(rsJyutping);
    form = GetDictionaryEditor();
    QTimer::singleShot(0, form, [this] { form->btnCancel->click(); });
    form->EditEntry(1, 0, QString(), QString(), QString(), evCantonese);
    // The same stored syllable, "Jung1", reads "Zung1" in this scheme. The space between the
    // syllables shows as a hyphen.
    EXPECT_EQ(form->edtCant->text(), u"Zung1-gwok3"_qs);
    EXPECT_EQ(form->edtMand->text(), u"Zhong1-guo2"_qs);
    EXPECT_TRUE(form->mmiPrefCant[3]->isChecked());

    QString title;
    QStringList cells;
    // Capturing locals by reference works because the click below does not return before the
    // editor is closed, and by then this has run.
    QTimer::singleShot(0, GetChinWordForm(), [&] {
        TfrmChinWord* editor = GetChinWordForm();
        title = editor->windowTitle();
        for (int i = 0; i < 2; ++i)
            cells << editor->sgEditGrid->item(0, i)->text();
        editor->btnCancel->click();
    });
    form->btnEditCant->click();
    EXPECT_EQ(title, u"Romanization Editor"_qs);
    EXPECT_EQ(cells, (QStringList{u"Zung1"_qs, u"gwok3"_qs}));
    // A reading derived from typed characters ends its last syllable with
    // a boundary mark, which the grid does not show.
    NewEntry(u"发"_qs);
    cells.clear();
    QTimer::singleShot(0, GetChinWordForm(), [&] {
        cells << GetChinWordForm()->sgEditGrid->item(0, 0)->text();
        GetChinWordForm()->btnCancel->click();
    });
    form->btnEditCant->click();
    EXPECT_EQ(cells, QStringList{u"faat3"_qs});

    // Another choice in the settings since shows at the next opening.
    GetOptions()->SetRomanizationScheme(rsSidneyLau);
    form->OpenEntry(1, 0, QString(), QString(), QString(), evCantonese);
    EXPECT_TRUE(form->mmiPrefCant[2]->isChecked());
}

TEST_F(DictionaryEditor, HelpOpensTheEditingAnEntryPage)
{
    // Static, so that the opener below can reach it without a capture. It outlives the test, which
    // is why it is cleared first.
    static QList<QUrl> opened;
    opened.clear();
    QTemporaryDir help;
    // An empty page is enough, as the opener only records the address it is given.
    QFile page(help.filePath(u"Editing_an_Entry.html"_qs));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    SetHelpFolder(help.path());
    SetHelpPageOpener([](const QUrl& url) {
        opened << url;
        return true;
    });
    form->mmiHelp->trigger();
    // The opener and the folder are shared by the whole program, so both are put back for the
    // tests that follow.
    SetHelpPageOpener(nullptr);
    SetHelpFolder(QString());
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(help.filePath(u"Editing_an_Entry.html"_qs))}));
}

TEST_F(DictionaryEditor, CtrlAIsTheWindowsShortcutButATextBoxTakesItFirst)
{
    EXPECT_EQ(form->mmiViewAllFields->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    // A box that has the focus claims the key before any shortcut sees it,
    // and selects its text.
    NewEntry(u"中国"_qs);
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
    // A new key event starts out accepted. Without this the check below would pass even if the box
    // did nothing.
    override.ignore();
    QCoreApplication::sendEvent(form->edtChinSimp, &override);
    EXPECT_TRUE(override.isAccepted());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(form->edtChinSimp, &press);
    EXPECT_EQ(form->edtChinSimp->selectedText(), u"中国"_qs);
    // The box used the key, so the action with the same shortcut did not run.
    EXPECT_FALSE(form->ShowAllFields);
}

TEST_F(DictionaryEditor, PasteGoesIntoTheTypedBoxARightClickChose)
{
    ASSERT_TRUE(Clipboard().SetText(u"发"_qs));
    NewEntry(QString());
    auto rightClick = [this](QLineEdit* box) {
        // Sends the signal that a right click would cause. The popup is closed at once, so none is
        // left open for the steps that follow.
        Q_EMIT box->customContextMenuRequested(QPoint(2, 2));
        form->pmRomEdit->hide();
    };
    rightClick(form->edtMand);
    form->pmRomEditPopup();
    EXPECT_FALSE(form->pmiPaste->isEnabled()) << "not the typed box";
    rightClick(form->edtChinSimp);
    form->pmRomEditPopup();
    // trigger() on a disabled item would do nothing, and the checks after it would then fail for a
    // misleading reason.
    ASSERT_TRUE(form->pmiPaste->isEnabled());
    form->pmiPaste->trigger();
    // The pasted character goes through the same derivation as a typed one.
    EXPECT_EQ(FieldTexts(), (QStringList{u"发"_qs, u"發"_qs, u"fa1"_qs, u"faat3"_qs}));
    EXPECT_TRUE(form->btnOK->isEnabled());
    // In the traditional views the traditional box is the target.
    NewEntry(QString(), evMandarinTraditional);
    rightClick(form->edtChinSimp);
    form->pmRomEditPopup();
    EXPECT_FALSE(form->pmiPaste->isEnabled());
}

// Tab, pressed through the whole shown dialog, reaches the definitions'
// buttons with the grid, before OK and Cancel, in every layout.
TEST_F(DictionaryEditor, TabReachesTheDefinitionButtonsBeforeOKAndCancel)
{
    // Header lists the stops before the grid: two boxes with their buttons in the short header,
    // four with their buttons and the level and frequency boxes in the full one.
    const struct {
        quint8 View;
        bool AllFields;
        QStringList Header;
    } cases[] = {
        {evMandarinSimplified, false, {u"edtChinSimp"_qs, u"btnEditSimp"_qs, u"edtMand"_qs, u"btnEditMand"_qs}},
        {evCantonese, true,
         {u"edtChinTrad"_qs, u"btnEditTrad"_qs, u"edtCant"_qs, u"btnEditCant"_qs, u"edtMand"_qs,
          u"btnEditMand"_qs, u"edtChinSimp"_qs, u"btnEditSimp"_qs, u"cboLevel"_qs, u"edtFrequency"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.View));
        // The characters and the definition are prefilled so that OK and the grid are enabled,
        // since Tab passes over disabled widgets.
        form->OpenEntry(0, 0, u"here"_qs, QString(), u"这里"_qs, c.View);
        // Follows OpenEntry because each opening starts with the short header, while the second
        // case needs all fields.
        form->SetFormView(c.View, c.AllFields, false);
        form->show();
        form->activateWindow();
        // focusWidget() is null while no window of the program is active, and the loop below uses
        // it without a check.
        ASSERT_TRUE(WaitFor([this] { return form->isActiveWindow(); }, 5000));
        form->TypedBox()->setFocus();
        QStringList reached{QApplication::focusWidget()->objectName()};
        // The longest expected round has fourteen stops. The limit of twenty ends the loop if
        // focus gets caught and does not come back to the typed box.
        for (int press = 0; press < 20; ++press) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &tab);
            // Back at the start, so the round is complete. The typed box is already the first in
            // the list and is not added again.
            if (QApplication::focusWidget() == form->TypedBox())
                break;
            reached << QApplication::focusWidget()->objectName();
        }
        const QStringList expected = c.Header + QStringList{u"sgDefs"_qs, u"btnDefAdd"_qs, u"btnOK"_qs, u"btnCancel"_qs};
        EXPECT_EQ(reached, expected);
    }
    form->hide();
}

// Every menu title and item, button and labelled box has a letter of its
// own in the window.
TEST_F(DictionaryEditor, EveryMenuItemButtonAndLabelHasAMnemonicOfItsOwn)
{
    NewEntry(u"中国"_qs);
    // Shows the remaining header rows, so that their labels and buttons are checked together with
    // the rest.
    form->mmiViewAllFields->trigger();
    QStringList faults = DialogMnemonicFaults(form, QStringLiteral("Dictionary Editor"));
    // Letters have to differ within one menu, not between menus, so each menu is checked by itself
    // under its own title.
    for (const QAction* title : form->mmDictEdit->actions())
        faults += MenuMnemonicFaults(title->menu(), title->text());
    faults += MenuMnemonicFaults(form->pmRomEdit, QStringLiteral("reading popup"));
    faults += MenuMnemonicFaults(form->Grid->pmDefGrid, QStringLiteral("definition popup"));
    // Comparing with an empty list, and not just its size, makes a failure print the faults.
    EXPECT_EQ(faults, QStringList());
}

// Alt+F goes to the frequency box; Alt+V opens the View menu, where A
// hides the other header fields again.
TEST_F(DictionaryEditor, AltAndALetterReachBoxesAndMenus)
{
    NewEntry(u"中国"_qs);
    // The frequency box belongs to the fields that the short header hides, and a hidden box cannot
    // take the focus.
    form->mmiViewAllFields->trigger();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->edtFrequency);
    QTest::keyClick(form, Qt::Key_V, Qt::AltModifier);
    // An open menu is a window of its own, so it is looked up as the active popup. The cast gives
    // null if no menu opened.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), u"&View"_qs);
    // Inside an open menu the bare letter chooses the item, so no Alt is sent.
    QTest::keyClick(menu, Qt::Key_A);
    EXPECT_FALSE(form->mmiViewAllFields->isChecked());
    form->hide();
}
