// The Dictionary Editor's fields taking what the user gave them: a
// character picked in Character Input under a reading gets that reading.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/CharInputForm.h"
#include "dictionary/dialogs/DictionaryEditor.h"
#include "foundation/settings/Options.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/DictionaryFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class DictionaryEditorFields : public TSmallCharDataTest {
protected:
    void SetUp() override
    {
        dict = GetDictionary();
        dict->Languages = {u"English=1"_s};
        dict->PartsOfSpeech = {u"- (-)=0"_s};
        dict->Categories = {u"- (-)=0"_s};
        form = GetDictionaryEditor();
    }
    void TearDown() override
    {
        if (form->isVisible())
            form->reject();
        FreeDictionaryEditor();
        FreeCharInputForm();
        FreeDictionary();
        FreeOptions();
    }

    // The cell of Ch in a character grid; an invalid index when it is not there.
    static QModelIndex CellOf(QTableWidget* Grid, QChar Ch)
    {
        for (int row = 0; row < Grid->rowCount(); ++row)
            for (int col = 0; col < Grid->columnCount(); ++col)
                if (Grid->item(row, col) && Grid->item(row, col)->text() == QString(Ch))
                    return Grid->model()->index(row, col);
        return {};
    }

    // The user's double click: the first click's press and release, then
    // the double click.
    static void DoubleClick(QTableWidget* Grid, const QModelIndex& Cell)
    {
        const QPoint centre = Grid->visualRect(Cell).center();
        QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, {}, centre);
    }

    // Typed key by key; a character beyond ASCII comes as a key event
    // carrying it, as an input method hands it over.
    static void Type(QWidget* Box, const QString& Text)
    {
        for (QChar ch : Text) {
            if (ch.unicode() < 128)
                QTest::keyClick(Box, char(ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, Box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    TDictionary* dict = nullptr;
    TfrmDictionary* form = nullptr;
};

}  // namespace

// Jyutping hong4 typed in the syllable list, 行 double-clicked: the
// Cantonese of the new word is hong4, not the character's first reading.
TEST_F(DictionaryEditorFields, ACharacterPickedUnderAReadingTakesThatReading)
{
    GetOptions()->RomanizationScheme = rsJyutping;
    form->OpenEntry(0, 0, QString(), QString(), QString(), evCantonese);
    form->show();
    bool picked = false;
    AnswerNextDialog<TfrmCharInput>([&picked](TfrmCharInput* picker) {
        QTest::keyClicks(picker->sgRomSyllables, u"hong4"_s);
        const QModelIndex cell = CellOf(picker->sgRomChars, u'行');
        if (!cell.isValid())
            return;
        DoubleClick(picker->sgRomChars, cell);
        picked = !picker->isVisible();
    });
    QTest::mouseClick(form->btnEditTrad, Qt::LeftButton);
    ASSERT_TRUE(picked);
    EXPECT_EQ(form->edtChinTrad->text(), u"行"_s);
    // As stored: Yale with tone digits, which spells it as Jyutping does.
    EXPECT_EQ(form->WordFromFields().Cantonese, u"hong4"_s);
}

// Pinyin typed into the Mandarin box, as the user writes it: the word
// takes it, the traditional form and the Cantonese follow, and leaving the
// box shows it as the box writes readings.
TEST_F(DictionaryEditorFields, TheMandarinBoxTakesTypedPinyin)
{
    form->OpenEntry(0, 0, QString(), QString(), QString(), evMandarinSimplified);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const struct {
        QString Typed;
        QString Stored;
    } cases[] = {
        {u"hang2"_s, u"hang2"_s},
        {u"xíng"_s, u"xing2"_s},
        {u"Hang2"_s, u"Hang2"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        QTest::mouseClick(form->edtChinSimp, Qt::LeftButton);
        QTest::keyClick(form->edtChinSimp, Qt::Key_A, Qt::ControlModifier);
        Type(form->edtChinSimp, u"行"_s);
        QTest::mouseClick(form->edtMand, Qt::LeftButton);
        QTest::keyClick(form->edtMand, Qt::Key_A, Qt::ControlModifier);
        Type(form->edtMand, c.Typed);
        EXPECT_EQ(form->edtMand->text(), c.Typed) << "the box keeps what is typed";
        EXPECT_EQ(form->WordFromFields().Pinyin, c.Stored);
        QTest::keyClick(form->edtMand, Qt::Key_Tab);
        EXPECT_EQ(form->WordFromFields().Pinyin, c.Stored);
        EXPECT_EQ(form->edtMand->text(), form->Forms.Render(form->Forms.MandCandidates, form->MandarinScheme));
    }
    // 行 read hang2 is 行 in both scripts and hong4 in Cantonese.
    EXPECT_EQ(form->WordFromFields().Cantonese.toLower(), u"hong4"_s);
}
