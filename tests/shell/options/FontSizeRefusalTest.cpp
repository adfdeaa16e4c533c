// Invalid sizes typed into Font Details, opened from the Options dialog:
// each is refused by the real message box, closed with Enter; the size box
// shows a valid size again, Font Details runs on until OK, and the Options
// dialog answers its keys afterwards (tests/shell/options/FontSizeRefusal.h).
#include "tests/shell/ShellFixture.h"
#include "tests/shell/options/FontSizeRefusal.h"

namespace {

bool IsValidSize(const QString& text)
{
    double size = 0;
    return TfrmChooseFont::ParseFontSize(text, size) && size >= TfrmChooseFont::MinFontSize;
}

TEST_F(ShellTest, AnInvalidFontSizeIsRefusedAndTheDialogsGoOn)
{
    TMainForm& form = Start();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const TBWFont stored = GetOptions()->Def1Fonts[0];
    TFontSizeRefusal run;
    RunFontSizeRefusal(form, run);

    EXPECT_EQ(run.BoxTexts, QStringList(3, QStringLiteral("Invalid font size")));
    EXPECT_EQ(run.BoxesWithoutFocus, 0);
    EXPECT_EQ(run.SizesAfter.size(), 2);
    EXPECT_EQ(run.SizesAfter.value(0), TfrmChooseFont::FontSizeText(stored.Size));
    EXPECT_TRUE(IsValidSize(run.SizesAfter.value(1))) << run.SizesAfter.value(1).toStdString();
    EXPECT_TRUE(run.DetailsRanOn);
    EXPECT_TRUE(run.DetailsAccepted);
    EXPECT_TRUE(run.OptionsAnswered);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
