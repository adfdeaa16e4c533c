// Searching the three index lists: romanization keys and ranges, exact
// headwords and definition keys, wildcard scans and their caps.
#include <QLocale>

#include "shell/lookup/IndexPages.h"
#include "tests/shell/lookup/LookupFixture.h"

TEST_F(LookupTest, RomanizationSearchFindsEachKeyFormAndItsRange)
{
    TMainForm& form = StartLookup();
    form.pgcWordLists->setCurrentIndex(pgRom);
    struct TCase {
        const char16_t* Typed;
        QStringList Selected;
    };
    const TCase cases[] = {
        {u"nihao", {u"ni3-hao3"_qs, u"ni3-hao4"_qs}},   // every tone
        {u"ni3hao3", {u"ni3-hao3"_qs}},                   // numbered without hyphens
        {u"nǐhǎo", {u"ni3-hao3"_qs}},                     // tone marks
        {u"nihao-34", {u"ni3-hao4"_qs}},                  // already a key
        {u"ni3hao", {u"ni3-hao3"_qs, u"ni3-hao4"_qs}},
        {u"ni", {u"ni2"_qs, u"ni3"_qs}},
        {u"nih", {u"ni3-hao3"_qs}},                       // no key: the first row at or after it
        {u"lu", {u"lu4"_qs, u"lü3"_qs, u"lü4"_qs}},       // u stands for both spellings
        {u"lv", {u"lü3"_qs, u"lü4"_qs}},
        {u"lü4", {u"lü4"_qs}},
        {u"lv4", {u"lü4"_qs}},
        {u"LU4", {u"lu4"_qs, u"lü4"_qs}},
        {u"zhong", {u"zhong1"_qs}},
        {u"x", {u"zhong1"_qs}},
        {u"zz", {}},                                       // behind every key: the last row
    };
    GetOptions()->SetRomanizationScheme(rsPinyinDigits);
    form.UpdateDisplay();
    const QStringList all = [&] {
        QStringList texts;
        for (int row = 0; row < Model(form.sgRomList).Count(); ++row)
            texts << Model(form.sgRomList).RowText(row);
        return texts;
    }();
    for (const TCase& c : cases) {
        form.edtSearchText->setText(QString::fromUtf16(c.Typed));
        const QStringList expected = c.Selected.isEmpty() ? QStringList{all.last()} : c.Selected;
        EXPECT_EQ(SelectedTexts(form.sgRomList), expected) << QString::fromUtf16(c.Typed).toStdString();
        EXPECT_TRUE(form.IndexSelectionBySearch);
    }
    // The selected rows' entries are the results.
    form.edtSearchText->setText(QStringLiteral("lv"));
    // The selected rows' entries are listed by rank.
    EXPECT_EQ(ResultHeadwords(form), (QStringList{u"绿"_qs, u"旅"_qs}));
    // A capital ticks Initial Capitals.
    form.edtSearchText->setText(QStringLiteral("Ba"));
    EXPECT_TRUE(Action(form, "actDocFmtInitCap")->isChecked());
    form.edtSearchText->setText(QStringLiteral("ba"));
    EXPECT_FALSE(Action(form, "actDocFmtInitCap")->isChecked());
}

TEST_F(LookupTest, OneLetterScansTwentyOneRowsAtMost)
{
    TMainForm& form = StartLookup();
    form.pgcWordLists->setCurrentIndex(pgRom);
    // Thirty keys of the one letter "a": only the first 21 are looked at.
    SetMadeUpRows(form.sgRomList, 30, [](int item) { return QStringLiteral("a%1").arg(item); },
                  [](int item) { return QStringLiteral("a-") + QString(item, u'1'); });
    form.LocateRomPrefix(QStringLiteral("a"));
    EXPECT_EQ(SelectedTexts(form.sgRomList).size(), 21);
    EXPECT_EQ(SelectedTexts(form.sgRomList).last(), QStringLiteral("a21"));
}

TEST_F(LookupTest, HeadwordSearchIsExactAndLeavesTheSearchFlag)
{
    TMainForm& form = StartLookup();
    ASSERT_EQ(form.pgcWordLists->currentIndex(), pgChar);
    struct TCase {
        const char16_t* Typed;
        QStringList Selected;
    };
    for (const TCase& c : {TCase{u"你", {u"你"_qs}}, TCase{u"你好", {u"你好"_qs}}, TCase{u"你们", {}},
                           TCase{u"号", {u"号"_qs}},
                           // A headword of the other script finds its entry in the script shown.
                           TCase{u"號", {u"号"_qs}}}) {
        form.IndexSelectionBySearch = false;
        form.edtSearchText->setText(QString::fromUtf16(c.Typed));
        EXPECT_EQ(SelectedTexts(form.sgCharList), c.Selected) << QString::fromUtf16(c.Typed).toStdString();
        EXPECT_FALSE(form.IndexSelectionBySearch);
    }
    // Traditional characters list the traditional headwords.
    GetOptions()->SetCharacterSet(2);
    form.UpdateDisplay();
    form.actSearchClearExecute(nullptr);
    form.edtSearchText->setText(u"號"_qs);
    EXPECT_EQ(SelectedTexts(form.sgCharList), QStringList{u"號"_qs});
    EXPECT_EQ(ResultHeadwords(form), QStringList{u"号"_qs});
}

TEST_F(LookupTest, HeadwordWildcardScanStopsAfter1001Rows)
{
    TMainForm& form = StartLookup();
    SetMadeUpRows(form.sgCharList, 1200,
                  [](int item) { return QStringLiteral("中%1").arg(item, 4, 10, QLatin1Char('0')); });
    form.WildcardSearchChars(u"中*"_qs);
    EXPECT_EQ(SelectedTexts(form.sgCharList).size(), 1001);
    EXPECT_TRUE(form.IndexSelectionBySearch);
    EXPECT_EQ(form.StatusText().trimmed(), QStringLiteral("Search results have been truncated. (Too many rows.)"));
    // A pattern that matches nothing selects nothing and shows nothing.
    form.ShowStatusMessage(QString(), 0);
    form.WildcardSearchChars(u"国*"_qs);
    EXPECT_TRUE(SelectedTexts(form.sgCharList).isEmpty());
    EXPECT_EQ(form.StatusText().trimmed(), QString());
}

TEST_F(LookupTest, HeadwordWildcardsFromTheBox)
{
    TMainForm& form = StartLookup();
    form.edtSearchText->setText(u"你*"_qs);
    EXPECT_TRUE(SelectedTexts(form.sgCharList).isEmpty());   // waits for Enter
    form.edtSearchTextButtonClick(form.btnSearch);
    EXPECT_EQ(SelectedTexts(form.sgCharList), (QStringList{u"你"_qs, u"你好"_qs}));
    // "**" is searched as "*"; full-width wildcards as ASCII ones.
    form.edtSearchText->setText(u"*好"_qs);
    form.edtSearchTextButtonClick(form.btnSearch);
    EXPECT_EQ(SelectedTexts(form.sgCharList), (QStringList{u"你好"_qs, u"拟好"_qs}));
    form.edtSearchText->setText(u"＊＊好"_qs);
    form.edtSearchTextButtonClick(form.btnSearch);
    EXPECT_EQ(SelectedTexts(form.sgCharList), (QStringList{u"你好"_qs, u"拟好"_qs}));
    form.edtSearchText->setText(u"统？"_qs);
    form.edtSearchTextButtonClick(form.btnSearch);
    EXPECT_EQ(SelectedTexts(form.sgCharList), QStringList{u"统一"_qs});
}

TEST_F(LookupTest, RomanizationWildcards)
{
    TMainForm& form = StartLookup();
    form.pgcWordLists->setCurrentIndex(pgRom);
    GetOptions()->SetRomanizationScheme(rsPinyinDigits);
    form.UpdateDisplay();
    form.edtSearchText->setText(QStringLiteral("ni*"));
    form.edtSearchTextButtonClick(form.btnSearch);
    EXPECT_EQ(SelectedTexts(form.sgRomList), (QStringList{u"ni2"_qs, u"ni3"_qs, u"ni3-hao3"_qs, u"ni3-hao4"_qs}));
    form.edtSearchText->setText(QStringLiteral("l?4"));
    form.edtSearchTextButtonClick(form.btnSearch);
    EXPECT_EQ(SelectedTexts(form.sgRomList), (QStringList{u"lu4"_qs, u"lü4"_qs}));
}

// Definition keys are found without regard to case, in the C locale (which
// compares code points) and in a real one.
TEST_F(LookupTest, DefinitionSearchIsExactWithoutRegardToCase)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const QLocale saved;
        QLocale::setDefault(locale);
        TMainForm& form = StartLookup();
        form.pgcWordLists->setCurrentIndex(pgDef);
        struct TCase {
            const char* Typed;
            QStringList Selected;
        };
        for (const TCase& c : {TCase{"paris", {"paris", "Paris"}}, TCase{"PARIS", {"paris", "Paris"}},
                               TCase{"Paris", {"paris", "Paris"}}, TCase{"par", {}},
                               TCase{"travel", {"travel"}}, TCase{"China", {"China"}}}) {
            form.edtSearchText->setText(QString::fromLatin1(c.Typed));
            EXPECT_EQ(SelectedTexts(form.sgDefList), c.Selected) << c.Typed << " in " << locale.name().toStdString();
        }
        // A key of two entries lists each entry once, with the definition
        // it was found through.
        form.edtSearchText->setText(QStringLiteral("china"));
        EXPECT_EQ(ResultHeadwords(form), (QStringList{u"中国"_qs, u"中"_qs}));
        for (int row = 0; row < form.ResultCount(); ++row) {
            const int definition = form.ResultRows->Value(row, col_DefID).toInt();
            EXPECT_EQ(GetDictionary()->SortKeyOfDefinition(definition), QStringLiteral("China"));
        }
        form.edtSearchText->setText(QStringLiteral("P?ris"));
        form.edtSearchTextButtonClick(form.btnSearch);
        EXPECT_EQ(SelectedTexts(form.sgDefList), (QStringList{"paris", "Paris"}));
        m_form.reset();
        FreeSingleObjects();
        AppInitialized = false;
        QLocale::setDefault(saved);
    }
}
