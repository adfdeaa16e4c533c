// The "View" page's output lines, line-content menu, colour menu and
// number buttons on the real window.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "editor/format/ColourSwatch.h"
#include "tests/editor/format/FormatFixture.h"

using namespace Qt::StringLiterals;

namespace {

// Page index counted from 0, which Select hands to SetCurrentPage before it refreshes the ribbon.
constexpr int ViewPage = 2;

// Fixture whose tests set the document's output fields directly, act through ribbon or menu
// actions, and compare the three output fields as one string.
class OutputWindowTest : public FormatWindowTest {
protected:
    // Simplified and traditional, Pinyin and Yale, English and German.
    void SetUp() override
    {
        // The base set-up comes first because it makes the window and its six words; the settings
        // below are then written into that document.
        FormatWindowTest::SetUp();
        TBWDocument& doc = Doc();
        doc.ChineseMain = 1;
        doc.ChineseSub = 2;
        doc.Romanization1 = 1;
        doc.Romanization2 = 21;
        // All slots are emptied first so that only two languages exist. The array counts from 0
        // but OutputDefLang counts from 1, so German at index 1 is slot 2.
        doc.DefLanguages.fill(QString());
        doc.DefLanguages[0] = QStringLiteral("English");
        doc.DefLanguages[1] = QStringLiteral("German");
        SetOutput(1, 1, 1);
    }

    // Writes the fields without refreshing the ribbon. Chars or Rom of 0 and Slot of -1 leave that
    // line out, so (1, 1, -1) is characters over romanization. Leaving Mono out also clears a
    // colour set by an earlier case.
    void SetOutput(int Chars, int Rom, int Slot, TColor Mono = ColorUnset)
    {
        Doc().OutputChars = qint8(Chars);
        Doc().OutputRom = quint8(Rom);
        Doc().OutputDefLang = Slot;
        Doc().OutputMonoColor = Mono;
    }

    // The menu opened from line button Tag, then Item chosen.
    void ChooseLineItem(int Tag, const QString& Item)
    {
        // The order matters: the drop-down call says which line button the menu is for, the popup
        // call prepares the items for it, and only then is the item triggered. The same item can
        // give different results for different tags.
        Editor().btn123LineDropDown(Tag);
        Editor().pmLineContentPopup();
        Click(Item);
    }

    QString Output()
    {
        return QStringLiteral("%1 %2 %3").arg(Doc().OutputChars).arg(Doc().OutputRom).arg(Doc().OutputDefLang);
    }
};

TEST_F(OutputWindowTest, LineButtonsFollowTheDocumentsLanguages)
{
    // Three lines need both a romanization and a language, two lines need either of them, and one
    // line is possible in every row. The second row, with a language but no romanization,
    // therefore allows two lines but not three.
    const struct {
        quint8 Rom1;
        bool Languages;
        bool Three, Two;
    } cases[] = {
        {1, true, true, true},
        {0, true, false, true},
        {1, false, false, true},   // characters and one romanization
        {0, false, false, false},
    };
    for (const auto& c : cases) {
        Doc().Romanization1 = c.Rom1;
        Doc().Romanization2 = 0;
        // The languages are cleared here and not put back by the loop, so the rows without
        // languages have to come after those with them.
        if (!c.Languages)
            Doc().DefLanguages.fill(QString());
        Select(0, 0, ViewPage);
        EXPECT_EQ(Action("act3Line")->isEnabled(), c.Three) << int(c.Rom1) << c.Languages;
        EXPECT_EQ(Action("act2Line")->isEnabled(), c.Two) << int(c.Rom1) << c.Languages;
        EXPECT_TRUE(Action("act1Line")->isEnabled());
    }
    // The last row left neither romanization nor language, so one of each is restored before the
    // buttons are tried. English is now the only language, which is why the 3-line button can only
    // give slot 1.
    Doc().Romanization1 = 1;
    Doc().DefLanguages[0] = QStringLiteral("English");
    Select(0, 0, ViewPage);
    Click("act2Line");
    EXPECT_EQ(Output(), "1 1 -1");
    EXPECT_TRUE(Action("act2Line")->isChecked());
    EXPECT_FALSE(Action("act3Line")->isChecked());
    Click("act3Line");
    EXPECT_EQ(Output(), "1 1 1");
    Click("act1Line");
    // One line keeps the characters and drops the other two: romanization 0, definition slot -1.
    EXPECT_EQ(Output(), "1 0 -1");
    EXPECT_TRUE(Action("act1Line")->isChecked());
}

TEST_F(OutputWindowTest, LineContentItemsFromEachButton)
{
    // Each row gives the button, the output before, the item chosen and the output wanted. For
    // example, button 3 with "1 1 1" and scheme 3 gives "1 3 1", since only the romanization line
    // changes, while button 1 with the same item gives "0 3 -1", since that one line replaces
    // everything.
    const struct {
        int Tag;
        int Chars, Rom, Slot;
        TColor Mono;
        const char* Item;
        const char* Want;   // OutputChars OutputRom OutputDefLang
        TColor WantMono;
    } cases[] = {
        // Romanization alone, in black unless a colour was set.
        {1, 1, 1, -1, ColorUnset, "pmiLCMand3", "0 3 -1", 0},
        {1, 1, 1, 1, 0xFF, "pmiLCMand3", "0 3 -1", 0xFF},
        {3, 1, 1, 1, ColorUnset, "pmiLCMand3", "1 3 1", ColorUnset},
        {3, 1, 1, 1, ColorUnset, "pmiLCCant22", "1 22 1", ColorUnset},
        // A language on a 2-line view replaces the romanization, and back.
        {2, 1, 1, -1, ColorUnset, "pmiLCDef01", "1 0 1", ColorUnset},
        {2, 1, 0, 1, ColorUnset, "pmiLCDef01", "1 1 -1", ColorUnset},
        {3, 1, 1, 1, ColorUnset, "pmiLCDef02", "1 1 2", ColorUnset},
        {1, 1, 1, 1, ColorUnset, "pmiLCTrad", "2 0 -1", ColorUnset},
        {3, 1, 1, 1, ColorUnset, "pmiLCTrad", "2 1 1", ColorUnset},
        {2, 2, 1, -1, ColorUnset, "pmiLCSimp", "1 1 -1", ColorUnset},
    };
    for (const auto& c : cases) {
        // Every row sets its full starting state, colour included, because the previous row's
        // click has changed it.
        SetOutput(c.Chars, c.Rom, c.Slot, c.Mono);
        ChooseLineItem(c.Tag, QLatin1String(c.Item));
        SCOPED_TRACE(testing::Message() << c.Tag << " " << c.Item);
        EXPECT_EQ(Output(), QLatin1String(c.Want));
        EXPECT_EQ(Doc().OutputMonoColor, c.WantMono);
    }
    // A scheme of a language the document lacks changes nothing.
    Doc().Romanization2 = 0;
    // Scheme 22 was accepted above while the document held 21, so a scheme need not be the
    // document's own, but its language must be there. With the second romanization gone, 21 is
    // refused and the output stays as set here.
    SetOutput(1, 1, 1);
    ChooseLineItem(3, QStringLiteral("pmiLCCant21"));
    EXPECT_EQ(Output(), "1 1 1");
}

TEST_F(OutputWindowTest, TheLineContentMenuShowsWhatItsButtonMayChoose)
{
    const auto visible = [this](const char* name) { return Action(QLatin1String(name))->isVisible(); };
    const auto checked = [this](const char* name) { return Action(QLatin1String(name))->isChecked(); };
    // These two are sub-menus, so their check and enabled state is read from the action that
    // stands for them in the parent menu.
    QAction* mandarin = Editor().findChild<QMenu*>(QStringLiteral("pmiLCMand"))->menuAction();
    QAction* cantonese = Editor().findChild<QMenu*>(QStringLiteral("pmiLCCant"))->menuAction();

    // From the 1-line button a 3-line document has nothing checked.
    Editor().btn123LineDropDown(1);
    Editor().pmLineContentPopup();
    EXPECT_FALSE(checked("pmiLCSimp") || checked("pmiLCTrad") || mandarin->isChecked() || cantonese->isChecked());
    EXPECT_TRUE(visible("pmiLCInsertSpaces"));
    EXPECT_FALSE(visible("pmiLCInvertLines") || visible("pmiLCDef01") || visible("pmiLCSepDef"));

    // The document is still the 3-line one from SetUp; only the button differs, and now the
    // current characters, romanization and definition are checked.
    Editor().btn123LineDropDown(2);
    Editor().pmLineContentPopup();
    EXPECT_TRUE(checked("pmiLCSimp") && mandarin->isChecked() && checked("pmiLCMand1"));
    EXPECT_FALSE(cantonese->isChecked());
    EXPECT_FALSE(visible("pmiLCInsertSpaces"));
    EXPECT_TRUE(visible("pmiLCInvertLines") && visible("pmiLCShowFullRom") && visible("pmiLCPunctNextToMain"));
    EXPECT_TRUE(visible("pmiLCDef01") && visible("pmiLCDef02") && visible("pmiLCSepDef"));
    // The third language slot is empty, so its item is hidden; the used slots show their
    // language's name as text.
    EXPECT_FALSE(visible("pmiLCDef03"));
    EXPECT_EQ(Action("pmiLCDef02")->text(), "German");
    EXPECT_TRUE(checked("pmiLCDef01"));

    // Only the popup call is repeated, so the menu stays with the 2-line button and must read the
    // document afresh. Missing scripts and romanizations are disabled, not hidden like empty
    // language slots.
    Doc().ChineseSub = 0;
    Doc().Romanization2 = 0;
    Editor().pmLineContentPopup();
    EXPECT_FALSE(Action("pmiLCTrad")->isEnabled());
    EXPECT_FALSE(cantonese->isEnabled());

    // The switches turn the document's flags.
    Click("pmiLCInvertLines");
    EXPECT_TRUE(Doc().OutputInvertLines);
    Click("pmiLCInsertSpaces");
    EXPECT_TRUE(Doc().SegmentChinOnlyText);
}

// The arrow of each line button pressed on the shown window: from the
// 1-line button a 3-line document has no line to check, inside the
// sub-menus neither.
TEST_F(OutputWindowTest, TheLineButtonsArrowsOpenTheMenuWithItsChecks)
{
    const struct {
        const char* Button;
        QStringList Checked;
    } cases[] = {
        {"btn1Line", {}},
    };
    Select(0, 0, ViewPage);
    Editor().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Editor()));
    for (const auto& c : cases) {
        QToolButton* button = Widget<QToolButton>(QLatin1String(c.Button));
        ASSERT_NE(button, nullptr) << c.Button;
        QStringList checked;
        bool opened = false;
        // The timer is queued before the click because the open menu holds up mouseClick in its
        // own event loop. The callback runs inside that loop, reads the checks and closes the menu
        // so that the test can go on.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            // A named std::function lets the lambda call itself for sub-menus. Those are searched
            // whether or not their own item is checked, so a stray check inside an unchecked
            // sub-menu is still found.
            const std::function<void(const QMenu*)> collect = [&](const QMenu* each) {
                for (const QAction* item : each->actions()) {
                    if (item->isChecked() && item->isVisible())
                        checked.append(item->menu() ? item->menu()->objectName() : item->objectName());
                    if (item->menu())
                        collect(item->menu());
                }
            };
            collect(menu);
            menu->close();
        });
        // The click lands 3 pixels from the right edge at half height, on the arrow instead of the
        // button's main part.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 3, button->height() / 2));
        // Needed because the wanted list is empty: a menu that failed to open would otherwise pass
        // the comparison below.
        EXPECT_TRUE(opened) << c.Button;
        checked.sort();
        QStringList want = c.Checked;
        want.sort();
        EXPECT_EQ(checked, want) << c.Button;
    }
}

TEST_F(OutputWindowTest, TraditionalAndOverrideColorButtons)
{
    Select(0, 0, ViewPage);
    Click("actOutputTrad");
    EXPECT_EQ(Doc().OutputChars, 2);
    EXPECT_TRUE(Action("actOutputTrad")->isChecked());
    Click("actOutputTrad");
    EXPECT_EQ(Doc().OutputChars, 1);
    // Only traditional characters: released, the line stays traditional.
    Doc().ChineseMain = 2;
    Doc().ChineseSub = 0;
    Doc().OutputChars = 2;
    Select(0, 0, ViewPage);
    // setChecked does not emit triggered, so this only puts the button down; the click then
    // toggles it up and runs the command as a release.
    Action("actOutputTrad")->setChecked(true);
    Click("actOutputTrad");
    EXPECT_EQ(Doc().OutputChars, 2);

    Doc().SetColorOverrides(false);
    Select(0, 0, ViewPage);
    Click("actOverrideColors");
    // Switching overrides on by the button colours the characters only; switching them off below
    // clears the tone colours and the single colour together.
    EXPECT_TRUE(Doc().OutputToneColorsChin);
    EXPECT_FALSE(Doc().OutputToneColorsRom || Doc().OutputToneColorsDef);
    EXPECT_TRUE(Action("actOverrideColors")->isChecked());
    Doc().SetOutputMonoColor(0xFF);
    Click("actOverrideColors");
    EXPECT_FALSE(Doc().HasColorOverrides());
    EXPECT_EQ(Doc().OutputMonoColor, ColorUnset);
}

TEST_F(OutputWindowTest, TheColourMenuAndItsSwatches)
{
    QMenu* mono = Editor().findChild<QMenu*>(QStringLiteral("pmiSCMonoChrome"));
    const QList<QAction*> colours = mono->actions();
    ASSERT_EQ(colours.size(), 30);
    EXPECT_EQ(colours.first()->text(), "Black and White");
    EXPECT_EQ(colours.first()->property("Tag").toUInt(), 0u);
    EXPECT_EQ(colours.last()->text(), "Gray and White");
    EXPECT_EQ(colours.last()->property("Tag").toUInt(), 0x808080u);
    // Adds 1 for each entry whose colour is 0, so a second name for black would make the count 2.
    int blacks = 0;
    for (const QAction* item : colours) {
        blacks += item->property("Tag").toUInt() == 0;
        EXPECT_NE(item->text(), "White and White");
        EXPECT_FALSE(item->text().contains(u'_')) << item->text().toStdString();
    }
    EXPECT_EQ(blacks, 1);

    // Red, stored with red in the low byte: frame, colour half, white half.
    const QImage swatch = DrawColourSwatch(0x0000FF);
    // The sampled points are the corner for the frame, x = 4 for the left half and x = 12 for the
    // right half of the 16-pixel square.
    EXPECT_EQ(swatch.size(), QSize(16, 16));
    EXPECT_EQ(swatch.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(swatch.pixelColor(4, 8), QColor(255, 0, 0));
    EXPECT_EQ(swatch.pixelColor(12, 8), QColor(Qt::white));

    // Gives four digits in the order tone colours, single colour, highlight, no special colours.
    // The popup call comes first because it brings the checks up to date; "0110" means a single
    // colour with the highlight.
    const auto menuChecks = [this] {
        Editor().pmOverrideColorsPopup();
        return QStringLiteral("%1%2%3%4")
            .arg(int(Editor().pmiSCToneColors->menuAction()->isChecked()))
            .arg(int(Editor().pmiSCMonoChrome->menuAction()->isChecked()))
            .arg(int(Action("pmiSCHighlightUnchecked")->isChecked()))
            .arg(int(Action("pmiSCNoSpecialColors")->isChecked()));
    };
    Doc().SetColorOverrides(true);
    EXPECT_EQ(menuChecks(), "1000");
    // Choosing a single colour turns the tone colours off, whereas the highlight can stand beside
    // it. The last choice, no special colours, clears both.
    colours[3]->trigger();
    EXPECT_EQ(Doc().OutputMonoColor, TColor(colours[3]->property("Tag").toUInt()));
    EXPECT_FALSE(Doc().OutputToneColorsChin);
    EXPECT_EQ(menuChecks(), "0100");
    Click("pmiSCHighlightUnchecked");
    EXPECT_TRUE(Doc().HighlightUnchecked);
    EXPECT_EQ(menuChecks(), "0110");
    Click("pmiSCNoSpecialColors");
    EXPECT_EQ(menuChecks(), "0001");

    Editor().pmiSCToneColorsClick();
    Click("pmiSCRomanization");
    EXPECT_TRUE(Doc().OutputToneColorsRom);
    EXPECT_TRUE(Action("pmiColorSchemeCant")->isVisible());
    Doc().Romanization2 = 0;
    // The Cantonese colour scheme is offered only while the document has a Cantonese romanization,
    // and the popup call has to run again before the item follows the change.
    Editor().pmOverrideColorsPopup();
    EXPECT_FALSE(Action("pmiColorSchemeCant")->isVisible());
    EXPECT_TRUE(Action("pmiColorSchemeMand")->isVisible());
}

TEST_F(OutputWindowTest, NumberButtonsWorkInThePrintViewOnly)
{
    for (bool simple : {false, true}) {
        Editor().SetSimpleView(simple);
        // All three flags are on in both views, so an unchecked button in the simple view comes
        // from the view and not from the document.
        Doc().ShowLineNumbers = Doc().ShowWordNumbers = Doc().ShowCharNumbers = true;
        Select(0, 0, ViewPage);
        for (const char* name : {"actShowLineNums", "actShowWordNums", "actShowCharNums"}) {
            EXPECT_EQ(Action(QLatin1String(name))->isEnabled(), !simple) << name;
            EXPECT_EQ(Action(QLatin1String(name))->isChecked(), !simple) << name;
        }
    }
    Editor().SetSimpleView(false);
    Doc().ShowLineNumbers = Doc().ShowWordNumbers = Doc().ShowCharNumbers = true;
    Select(0, 0, ViewPage);
    // One number button must turn its own flag and leave the line numbers on.
    Click("actShowWordNums");
    EXPECT_FALSE(Doc().ShowWordNumbers);
    EXPECT_TRUE(Doc().ShowLineNumbers);
}

}  // namespace
