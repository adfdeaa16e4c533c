// The character selector driven as a user would: the face gives the
// current character, the palette (ten to a row) gives the chosen one and
// makes it current.
#include <QGridLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/CharSelectorButton.h"

namespace {

const QString Palette = QStringLiteral("\u3002\uFF0C\u3001\uFF1B\uFF1A\uFF1F\uFF01\u2026\u2014\u2022\u02C9\u300A");

TEST(CharSelectorButtonTest, ThePaletteHoldsTenCharactersARow)
{
    TCharSelectorButton selector;
    selector.SetCharacters(Palette);
    EXPECT_EQ(selector.popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(selector.menu(), selector.Palette());
    auto* grid = selector.Palette()->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    for (int i = 0; i < Palette.size(); ++i) {
        QToolButton* button = selector.PaletteButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString(Palette[i]));
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rows, &columns);
        EXPECT_EQ(row, i / 10);
        EXPECT_EQ(column, i % 10);
    }
    EXPECT_EQ(selector.PaletteButton(int(Palette.size())), nullptr);
    EXPECT_EQ(selector.PaletteButton(11)->toolTip(), QStringLiteral("\u300A  U+300A"));

    // A new palette replaces the buttons.
    selector.SetCharacters(QStringLiteral("\u300A\u300B"));
    EXPECT_EQ(selector.PaletteButton(1)->text(), QStringLiteral("\u300B"));
    EXPECT_EQ(selector.PaletteButton(2), nullptr);
    EXPECT_EQ(selector.Palette()->findChildren<QToolButton*>().size(), 2);
}

TEST(CharSelectorButtonTest, TheFaceGivesTheCurrentCharacterAndThePaletteTheChosenOne)
{
    TCharSelectorButton selector;
    selector.SetCharacters(Palette);
    selector.SetCurrentChar(QChar(0x3002));
    EXPECT_EQ(selector.text(), QStringLiteral("\u3002"));
    QSignalSpy clicked(&selector, &TCharSelectorButton::CharClicked);
    QSignalSpy selected(&selector, &TCharSelectorButton::CharSelected);
    selector.resize(40, 30);
    selector.show();
    // The face, left of the arrow.
    QTest::mouseClick(&selector, Qt::LeftButton, {}, QPoint(5, 15));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].value<QChar>(), QChar(0x3002));

    selector.PaletteButton(11)->click();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0][0].value<QChar>(), QChar(0x300A));
    EXPECT_EQ(selector.CurrentChar(), QChar(0x300A));
    EXPECT_EQ(selector.text(), QStringLiteral("\u300A"));
    EXPECT_FALSE(selector.Palette()->isVisible());
    // The palette marks the current character alone.
    EXPECT_TRUE(selector.PaletteButton(11)->isChecked());
    EXPECT_FALSE(selector.PaletteButton(0)->isChecked());
    // The face now gives the chosen character.
    QTest::mouseClick(&selector, Qt::LeftButton, {}, QPoint(5, 15));
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked[1][0].value<QChar>(), QChar(0x300A));
}

}  // namespace
