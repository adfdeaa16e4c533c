// The picker's lists and the picker itself on the character data files
// the data step builds, with the help pages it installs.
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "dictionary/chardata/CharData.h"
#include "dictionary/dialogs/CharInputForm.h"
#include "tests/dictionary/chardata/RealCharData.h"
#include "tests/dictionary/chardata/RecordingGrid.h"
#include "tests/support/QtPrinters.h"

namespace {

// The cells of the grid that hold text, row by row.
QString AllText(const TRecordingGrid& grid)
{
    // Rows() separates cells with '|'. Without the bars, the text of neighbouring cells is
    // adjacent, so a search for two characters in a row tests that one cell follows the other,
    // across a row break as well.
    return grid.Rows().join(QString()).remove(u'|');
}

}  // namespace

TEST_F(RealCharData, PickerListsOfWellKnownCharacters)
{
    TRecordingGrid syllables(3);
    FillSyllableGrid(rsPinyinMarks, syllables);
    // The bounds are loose on purpose, since the real data may change. The upper one is the whole
    // table, 424 syllables times 5 tones, which only a list without the character filter would
    // reach.
    EXPECT_GT(syllables.RowCount(), 1000);
    EXPECT_LT(syllables.RowCount(), 2120) << "only syllables with characters";

    const quint16 zhong1 = SyllableIdFromText(QStringLiteral("zhong1"), rsPinyinDigits);
    TRecordingGrid pairs(9);
    // Character set 4 asks for pairs, a simplified form followed by its traditional ones, so 中
    // stands in the first two cells.
    FillSyllableCharsGrid(rsPinyinMarks, 4, zhong1, pairs);
    EXPECT_TRUE(pairs.Row(0).startsWith(QStringLiteral("中|中"))) << pairs.Row(0).toStdString();
    EXPECT_TRUE(AllText(pairs).contains(QStringLiteral("钟鐘"))) << "钟 followed by its traditional forms";

    TRecordingGrid radicals(3);
    // Stroke count 0 lists the radicals of all counts. Each count opens a row with a silver cell,
    // so the silver cells below tell how many counts were found.
    FillRadicalGrid(0, 1, rsPinyinMarks, radicals);
    EXPECT_EQ(radicals.Row(0), QStringLiteral("1|一|丨"));
    EXPECT_GE(radicals.CellsWithBackground(clSilver).size(), 14) << "one row per radical stroke count";

    TRecordingGrid radicalChars(8);
    // 5 is the number of strokes besides the radical. 你 and 位 are written with the form 亻 but have
    // to be found through 人.
    FillRadicalCharsGrid(u'人', 5, 1, radicalChars, rsPinyinMarks);
    EXPECT_TRUE(AllText(radicalChars).contains(u'你'));
    EXPECT_TRUE(AllText(radicalChars).contains(u'位'));

    TRecordingGrid strokes(11);
    FillStrokeCharsGrid(4, 1, rsPinyinMarks, strokes);
    EXPECT_TRUE(AllText(strokes).contains(u'中'));
    // Refills the same grid through the Cantonese filter, so 中 has to carry that bit in the real
    // data too.
    FillStrokeCharsGrid(4, 2, rsJyutping, strokes);
    EXPECT_TRUE(AllText(strokes).contains(u'中'));
}

TEST_F(RealCharData, PickerOpensOnEveryPageWithItsHelp)
{
    TfrmCharInput* form = GetCharInputForm();
    form->OpenPicker(1, rsPinyinMarks);
    // Checked before any page change, so opening the picker must itself have filled the
    // romanization page.
    EXPECT_FALSE(TfrmCharInput::GridIsEmpty(form->sgRomChars));
    EXPECT_EQ(form->CellHint(form->sgRomChars, 0, 0).isEmpty(), false);
    for (int page : {TfrmCharInput::pgRadicals, TfrmCharInput::pgStrokeCount}) {
        // Changing the page has to fill its grid and choose a character without further input; a
        // Chosen above a blank means that a character is set.
        form->tbcCharInput->setCurrentIndex(page);
        EXPECT_FALSE(TfrmCharInput::GridIsEmpty(page == TfrmCharInput::pgRadicals ? form->sgRadChars
                                                                                  : form->sgStrokeChars));
        EXPECT_GT(form->Chosen, u' ');
    }
    // form is invalid from here on. The help checks below need only the files.
    FreeCharInputForm();
    // These are checks on the installed data folder, so they fail when the data step has not been
    // run, whatever the picker does.
    for (const char* topic : {"Character_Input_Romanization", "Character_Input_Radicals",
                              "Character_Input_Stroke_Count"}) {
        EXPECT_TRUE(QFileInfo::exists(SharedFolder + QStringLiteral("help/") + QString::fromLatin1(topic)
                                      + QStringLiteral(".html")))
            << topic << ": the data step (tools/make-data.sh) installs the help pages";
    }
}
