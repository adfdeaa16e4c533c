// The Language menu and UpdateDisplay: which lists go stale, the Cantonese
// order, the tab captions, the script ticks, the main definition language
// and the captions that name the romanization.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "shell/lookup/IndexPages.h"
#include "tests/shell/lookup/LookupFixture.h"
#include "tests/support/StyleSettings.h"

namespace {

QStringList TabCaptions(TMainForm& form)
{
    return {form.pgcWordLists->tabText(0), form.pgcWordLists->tabText(1), form.pgcWordLists->tabText(2)};
}

}  // namespace

TEST_F(LookupTest, UpdateDisplayMarksTheListsWhoseKeysChanged)
{
    TMainForm& form = StartLookup();
    EXPECT_EQ(TabCaptions(form), (QStringList{"Pinyin", "Chinese", "English"}));
    for (int page : {pgRom, pgDef, pgChar})
        form.pgcWordLists->setCurrentIndex(page);
    ASSERT_TRUE(form.sgRomList->isEnabled() && form.sgCharList->isEnabled() && form.sgDefList->isEnabled());

    struct TCase {
        const char* Action;
        bool Rom, Char, Def;   // enabled afterwards (the headword page is shown)
    };
    for (const TCase& c : {TCase{"actLangRomPinNum", false, true, true}, TCase{"actLangTrad", true, true, true},
                           TCase{"actLangCant", false, true, true}}) {
        for (int page : {pgRom, pgDef, pgChar})
            form.pgcWordLists->setCurrentIndex(page);
        Action(form, c.Action)->trigger();
        EXPECT_EQ(form.sgRomList->isEnabled(), c.Rom) << c.Action;
        EXPECT_EQ(form.sgCharList->isEnabled(), c.Char) << c.Action;   // the shown list is built again
        EXPECT_EQ(form.sgDefList->isEnabled(), c.Def) << c.Action;
    }
    EXPECT_EQ(TabCaptions(form), (QStringList{"Yale", "Chinese", "English"}));
    // A new main definition language.
    form.pgcWordLists->setCurrentIndex(pgDef);
    form.SetMainDefinitionLanguage(1);
    EXPECT_EQ(TabCaptions(form), (QStringList{"Yale", "Chinese", "German"}));
    EXPECT_TRUE(form.sgDefList->isEnabled());
    EXPECT_EQ(Model(form.sgDefList).Count(), 0);   // no German definitions
}

TEST_F(LookupTest, OnlyASchemeOfAnotherSpellingDropsTheCantoneseOrder)
{
    TMainForm& form = StartLookup();
    form.pgcWordLists->setCurrentIndex(pgRom);
    TDictionary* dictionary = GetDictionary();
    struct TCase {
        const char* Action;
        bool OrderKept;
    };
    Action(form, "actLangCant")->trigger();   // from Mandarin: nothing to drop
    ASSERT_TRUE(dictionary->SortIndexes[soCantonese].Built);
    for (const TCase& c : {TCase{"actLangRomYaleNum", true}, TCase{"actLangRomYaleAcc", true},
                           TCase{"actLangRomJyut", false}, TCase{"actLangRomLau", false}}) {
        dictionary->EnsureSortIndex(soCantonese);
        form.pgcWordLists->setCurrentIndex(pgChar);   // the romanization list stays unbuilt
        Action(form, c.Action)->trigger();
        EXPECT_EQ(dictionary->SortIndexes[soCantonese].Built, c.OrderKept) << c.Action;
        EXPECT_FALSE(form.sgRomList->isEnabled());
        form.pgcWordLists->setCurrentIndex(pgRom);
        EXPECT_TRUE(form.sgRomList->isEnabled());
    }
    // Cantonese keys are searched in their own spelling.
    Action(form, "actLangRomJyut")->trigger();
    form.edtSearchText->setText(QStringLiteral("nei5"));
    EXPECT_EQ(ResultHeadwords(form), QStringList{u"你"_qs});
}

TEST_F(LookupTest, LanguageCommandsSetTheSettings)
{
    TMainForm& form = StartLookup();
    TBWOptions* options = GetOptions();
    // Mandarin from traditional Cantonese: simplified Pinyin with accents.
    options->SetCharacterSet(2);
    options->SetRomanizationScheme(rsJyutping);
    Action(form, "actLangMand")->trigger();
    EXPECT_EQ(options->CharacterSet, 1);
    EXPECT_EQ(options->RomanizationScheme, rsPinyinMarks);
    form.UpdateActions();
    EXPECT_TRUE(Action(form, "actLangMand")->isChecked());
    EXPECT_TRUE(Action(form, "actLangRomPinAcc")->isVisible());
    EXPECT_FALSE(Action(form, "actLangRomJyut")->isVisible());
    Action(form, "actLangCant")->trigger();
    form.UpdateActions();
    EXPECT_EQ(options->RomanizationScheme, rsYaleMarks);
    EXPECT_TRUE(Action(form, "actLangRomYaleAcc")->isChecked());
    EXPECT_FALSE(Action(form, "actLangRomPinAcc")->isVisible());
    EXPECT_EQ(options->CharacterSet, 1);
}

// The script ticks are a pair of which one always stays on. Each click
// triggers the action as a menu click does (Qt ticks it first).
TEST_F(LookupTest, TheScriptTicksKeepOneOn)
{
    TMainForm& form = StartLookup();
    TBWOptions* options = GetOptions();
    QAction* simp = Action(form, "actLangSimp");
    QAction* trad = Action(form, "actLangTrad");
    const auto click = [&](QAction* action) {
        form.UpdateActions();
        action->trigger();
        form.UpdateActions();
        return std::tuple{simp->isChecked(), trad->isChecked(), int(options->CharacterSet), options->ShowBothScripts};
    };
    using T = std::tuple<bool, bool, int, bool>;
    EXPECT_EQ(click(trad), (T{true, true, 1, true}));     // simplified, then traditional: both
    EXPECT_EQ(click(simp), (T{false, true, 2, false}));   // simplified off: traditional alone
    EXPECT_EQ(click(trad), (T{true, false, 1, false}));   // traditional off: simplified comes back
    EXPECT_EQ(click(simp), (T{false, true, 2, false}));   // the last tick cannot go: the other takes over
    EXPECT_EQ(click(simp), (T{true, true, 1, true}));
    // The toolbar's toggle switches the character set alone.
    QAction* toggle = Action(form, "actLangToggleCharset");
    form.UpdateActions();
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_EQ(options->CharacterSet, 2);
    EXPECT_EQ(toggle->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
}

// Every way of switching the script builds the Chinese list again in the
// new script, both ways.
TEST_F(LookupTest, ASwitchedScriptRebuildsTheChineseList)
{
    TMainForm& form = StartLookup();
    form.pgcWordLists->setCurrentIndex(pgChar);
    const struct {
        const char* Action;
        int CharacterSet;
        const char16_t* Typed;
        const char16_t* Shown;   // the row the typed text selects
    } cases[] = {
        {"actLangToggleCharset", 2, u"號", u"號"}, {"actLangToggleCharset", 1, u"号", u"号"},
        {"actLangSimp", 2, u"號", u"號"},          {"actLangTrad", 1, u"号", u"号"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        form.edtSearchText->clear();
        form.UpdateActions();
        Action(form, c.Action)->trigger();
        ASSERT_EQ(GetOptions()->CharacterSet, c.CharacterSet);
        form.edtSearchText->setText(QString::fromUtf16(c.Typed));
        EXPECT_EQ(ResultHeadwords(form), QStringList{u"号"_qs});
        EXPECT_EQ(SelectedTexts(form.sgCharList), QStringList{QString::fromUtf16(c.Shown)});
    }
}

TEST_F(LookupTest, TheMainDefinitionLanguageMenu)
{
    TMainForm& form = StartLookup();
    TDictionary* dictionary = GetDictionary();
    dictionary->Languages = QStringList{"English=1", "German=2", "French=3"};
    form.mmiLangDefIDClick();
    QStringList captions;
    for (const char* name : {"mmiLangDefLang1", "mmiLangDefLang2", "mmiLangDefLang3", "mmiLangDefLang4"})
        if (Action(form, name)->isVisible())
            captions << Action(form, name)->text();
    EXPECT_EQ(captions, (QStringList{"&English", "&German", "&French"}));
    EXPECT_TRUE(Action(form, "mmiLangDefLang1")->isChecked());

    GetOptions()->SetDisplayLanguages(2);
    GetOptions()->SetDefsSubLangID(2);
    Action(form, "mmiLangDefLang3")->trigger();
    EXPECT_EQ(dictionary->Languages, (QStringList{"French=3", "German=2", "English=1"}));
    EXPECT_EQ(GetOptions()->DefsMainLangID, 3);
    EXPECT_EQ(GetOptions()->DefsSubLangID, 0);
    EXPECT_EQ(GetOptions()->DisplayLanguages, 1);
    EXPECT_EQ(form.pgcWordLists->tabText(pgDef), QStringLiteral("French"));
    // The insertion popup offers the same languages.
    QAction* popupItem = form.pmInsertDefs->findChild<QAction*>(QStringLiteral("pmiLangDefLang3"));
    ASSERT_NE(popupItem, nullptr);
    popupItem->trigger();
    EXPECT_EQ(dictionary->Languages.first(), QStringLiteral("English=1"));
    // A line that is not there changes nothing.
    form.SetMainDefinitionLanguage(3);
    EXPECT_EQ(dictionary->Languages.first(), QStringLiteral("English=1"));
    // Two languages: two items.
    dictionary->Languages = QStringList{"English=1", "German=2"};
    form.mmiLangDefIDClick();
    EXPECT_TRUE(Action(form, "mmiLangDefLang2")->isVisible());
    EXPECT_FALSE(Action(form, "mmiLangDefLang3")->isVisible());
}

TEST_F(LookupTest, CaptionsAndHintsNameTheRomanization)
{
    TMainForm& form = StartLookup();
    auto* romMenu = form.findChild<QMenu*>(QStringLiteral("mmiLangRom"));
    ASSERT_NE(romMenu, nullptr);
    EXPECT_EQ(romMenu->title(), QStringLiteral("&Romanization (Pinyin)"));
    Action(form, "actLangCant")->trigger();
    EXPECT_EQ(romMenu->title(), QStringLiteral("&Romanization (Cantonese)"));
    Action(form, "actLangMand")->trigger();
    EXPECT_EQ(romMenu->title(), QStringLiteral("&Romanization (Pinyin)"));
    auto* button = new QToolButton(&form);
    button->setObjectName(QStringLiteral("btnInsertRom"));
    button->setToolTip(QStringLiteral("Insert Pinyin"));
    QAction* byRom = Action(form, "actSearchByRom");
    GetOptions()->SetRomanizationScheme(rsJyutping);
    form.UpdateActions();
    form.UpdatePinRomToolBtnHints();
    EXPECT_EQ(byRom->text(), QStringLiteral("Search By &Romanization"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Insert romanization"));
    GetOptions()->SetRomanizationScheme(rsPinyinDigits);
    form.UpdateActions();
    form.UpdatePinRomToolBtnHints();
    EXPECT_EQ(byRom->text(), QStringLiteral("Search By &Pinyin"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Insert Pinyin"));
}

// The toolbar's commands name the reading of the language shown from the
// start, and follow each switch of the language at once, without a menu
// opened in between.
TEST_F(LookupTest, TheToolbarNamesTheReadingFromTheStart)
{
    SeedSettings(StyleSection(u"Current Style"_qs, u"Cantonese"_qs, 1, rsJyutping));
    TMainForm& form = Start();
    const auto captions = [&form] {
        QStringList texts;
        for (const char* name : {"btnInsertRom", "btnDocAddRom"})
            texts << form.findChild<QToolButton*>(QString::fromLatin1(name))->text();
        return texts;
    };
    EXPECT_EQ(captions(), (QStringList{u"Insert Romanization"_qs, u"Add Romanization"_qs}));
    Action(form, "actLangMand")->trigger();
    EXPECT_EQ(captions(), (QStringList{u"Insert Pinyin"_qs, u"Add Pinyin"_qs}));
    Action(form, "actLangCant")->trigger();
    EXPECT_EQ(captions(), (QStringList{u"Insert Romanization"_qs, u"Add Romanization"_qs}));
}

// The toolbar's tips name the reading as its captions do: in Cantonese
// from the start, and after each switch of the language from the Language
// menu, whatever the commands' updates do to them in between.
TEST_F(LookupTest, TheToolbarTipsNameTheReading)
{
    SeedSettings(StyleSection(u"Current Style"_qs, u"Cantonese"_qs, 1, rsJyutping));
    TMainForm& form = Start();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The first line: a command Microsoft Word alone can run adds why it
    // cannot here.
    const auto tips = [&form] {
        QStringList texts;
        for (const char* name : {"btnInsertRom", "btnDocAddRom", "btnDocTo3Lines"})
            texts << form.findChild<QToolButton*>(QString::fromLatin1(name))->toolTip().section(u'\n', 0, 0);
        return texts;
    };
    const QStringList cantonese{u"Insert Romanization"_qs, u"Add romanization to document selection"_qs,
                                u"Add romanization and definitions to document selection"_qs};
    const QStringList mandarin{u"Insert Pinyin"_qs, u"Add Pinyin to document selection"_qs,
                               u"Add Pinyin and definitions to document selection"_qs};
    EXPECT_EQ(tips(), cantonese);
    form.UpdateActions();
    EXPECT_EQ(tips(), cantonese);
    // Each switch by mouse, as a user chooses it in the Language menu.
    auto* bar = form.findChild<QMenuBar*>();
    auto* languageMenu = form.findChild<QMenu*>(QStringLiteral("mmiLanguage"));
    ASSERT_TRUE(bar && languageMenu);
    struct TCase {
        const char* Item;
        QStringList Tips;
    };
    for (const TCase& c : {TCase{"actLangMand", mandarin}, TCase{"actLangCant", cantonese}}) {
        SCOPED_TRACE(c.Item);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(languageMenu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([languageMenu] { return languageMenu->isVisible(); }));
        QTest::mouseClick(languageMenu, Qt::LeftButton, {},
                          languageMenu->actionGeometry(Action(form, c.Item)).center());
        ASSERT_TRUE(QTest::qWaitFor([languageMenu] { return !languageMenu->isVisible(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(tips(), c.Tips);
    }
}
