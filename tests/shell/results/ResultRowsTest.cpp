// The result rows: their HTML of each kind, the fill with its cap and
// range checks, the definition dedupe and sort, and renumbering.
#include <functional>

#include "dictionary/chardata/CharReadings.h"
#include "tests/shell/results/ResultsFixture.h"

TEST_F(ResultsTest, RowHtmlOfEachKind)
{
    TMainForm& form = StartResults();
    TBWOptions* options = GetOptions();
    const QString chinese = options->GetChineseFontName();
    const QString rom = options->GetRomanizationFontName();
    const QString def = options->GetDefinitionFontName();
    const QString trad = options->GetDefaultTraditionalFontName();
    const QString link = u"<font name=\"%1\" size=13 ><a href=\"%2\">%3</a></b>"_qs;

    struct TCase {
        const char* Name;
        std::function<void()> Settings;
        QString Word;
        QString Chars;
        QString Html;
    };
    const auto simplified = [options] { options->SetCharacterSet(1); };
    const TCase cases[] = {
        {"simplified", simplified, u"中国"_qs, u"中国"_qs,
         Seg(chinese, 24, "#008000", u"中国"_qs) + Seg(rom, 14, "#000000", u" Zhong1-guo2 "_qs)
             + Seg(def, 13, "#0000ff", u"China/Middle Kingdom"_qs)},
        {"traditional", [options] { options->SetCharacterSet(2); }, u"中国"_qs, u"中國"_qs,
         Seg(chinese, 24, "#800000", u"中國"_qs) + Seg(rom, 14, "#000000", u" Zhong1-guo2 "_qs)
             + Seg(def, 13, "#0000ff", u"China/Middle Kingdom"_qs)},
        {"both scripts, different forms",
         [options] {
             // With both scripts on, the form of character set 1 leads and the other follows in
             // full-width brackets, in its own font and color. The reading then loses its leading
             // space: "Zhong1-guo2 " where a row of one form has " Zhong1-guo2 ". The next case
             // has one form for both scripts, so the brackets go and the space is back.
             options->SetCharacterSet(1);
             options->SetShowBothScripts(true);
         },
         u"中国"_qs, u"中国［中國］"_qs,
         Seg(chinese, 24, "#008000", u"中国"_qs) + Seg(trad, 24, "#800000", u"［中國］"_qs)
             + Seg(rom, 14, "#000000", u"Zhong1-guo2 "_qs) + Seg(def, 13, "#0000ff", u"China/Middle Kingdom"_qs)},
        {"both scripts, one form",
         [options] {
             options->SetCharacterSet(1);
             options->SetShowBothScripts(true);
         },
         u"你好"_qs, u"你好"_qs,
         Seg(chinese, 24, "#008000", u"你好"_qs) + Seg(rom, 14, "#000000", u" ni3-hao3 "_qs)
             + Seg(def, 13, "#0000ff", u"hello"_qs)},
        {"definitions as links",
         [options] {
             options->SetCharacterSet(1);
             options->SetInsertDef1(true);
             options->SetTargetApplication(1);
         },
         u"中国"_qs, u"中国"_qs,
         Seg(chinese, 24, "#008000", u"中国"_qs) + Seg(rom, 14, "#000000", u" Zhong1-guo2 "_qs)
             + link.arg(def, u"0"_qs, u"China"_qs) + u"/ "_qs + link.arg(def, u"1"_qs, u"Middle Kingdom"_qs)},
        {"second language",
         [options] {
             // The German text is the fixture's definition of language 2. The first case fills in
             // the same entry with one display language, and its row ends at Middle Kingdom.
             options->SetCharacterSet(1);
             options->SetDisplayLanguages(2);
             options->SetDefsSubLangID(2);
         },
         u"中国"_qs, u"中国"_qs,
         Seg(chinese, 24, "#008000", u"中国"_qs) + Seg(rom, 14, "#000000", u" Zhong1-guo2 "_qs)
             + Seg(def, 13, "#0000ff", u"China/Middle Kingdom"_qs)
             + Seg(def, 12, "#404040", u" // <b><i>German:</b></i> Reich der Mitte"_qs)},
        {"markup in a definition", simplified, u"小于"_qs, u"小于"_qs,
         Seg(chinese, 24, "#008000", u"小于"_qs) + Seg(rom, 14, "#000000", u" xiao3-yu2 "_qs)
             + Seg(def, 13, "#0000ff", u"less than &lt;b"_qs)},
        {"no definitions", simplified, u"好"_qs, u"好"_qs,
         Seg(chinese, 24, "#008000", u"好"_qs) + Seg(rom, 14, "#000000", u" hao3"_qs)},
    };
    for (const TCase& c : cases) {
        // Options outlast a case, so those that only some cases change go back first; otherwise
        // the bracketed form or the links would carry over into later rows. The character set is
        // left alone because each case sets it.
        options->SetShowBothScripts(false);
        options->SetInsertDef1(false);
        options->SetTargetApplication(0);
        options->SetDisplayLanguages(1);
        c.Settings();
        // A word the dictionary lacks gives entry 0, which the fill skips, so the row count check
        // ends the test before row 0 is read.
        const int entry = EntryOf(c.Word);
        form.FillResults({entry}, {}, false);
        ASSERT_EQ(form.ResultCount(), 1) << c.Name;
        EXPECT_EQ(form.ResultRows->Value(0, col_ID).toInt(), entry) << c.Name;
        EXPECT_EQ(form.ResultRows->Value(0, col_Chars).toString(), c.Chars) << c.Name;
        EXPECT_EQ(Html(form, 0).toStdString(), c.Html.toStdString()) << c.Name;
        EXPECT_EQ(form.ResultRows->Value(0, colSortValue).toInt(), GetDictionary()->GetRank(entry)) << c.Name;
    }
}

// Takes both ways to such a row: a fill with a negative id, and a row made by hand and rendered
// directly. Either way the segments are grey and the not-found note closes the row.
TEST_F(ResultsTest, RowsOfWordsTheDictionaryLacks)
{
    TMainForm& form = StartResults();
    TBWOptions* options = GetOptions();
    options->SetCharacterSet(1);
    const QString chinese = options->GetChineseFontName();
    const QString rom = options->GetRomanizationFontName();
    const QString def = options->GetDefinitionFontName();
    const QString notFound = Seg(def, 13, "#808080", u"[NOT FOUND IN DICTIONARY]"_qs);

    // A character without an entry: its readings from the character data.
    const QChar xing(0x884C);   // 行
    QString readings;
    CharReadingsText(xing, rsPinyinDigits, 1, readings);
    ASSERT_FALSE(readings.isEmpty());
    // The id of a character row is minus its UTF-16 code: 0x884C is 34892, so the id is -34892.
    form.FillResults({-int(xing.unicode())}, {}, false);
    ASSERT_EQ(form.ResultCount(), 1);
    EXPECT_EQ(form.ResultRows->Row(0)->Chars, QString(xing));
    EXPECT_EQ(form.ResultRows->Row(0)->Rom, readings);
    // The definition text stands between two spaces even when it is empty, hence the segment of
    // two bare spaces before the note.
    EXPECT_EQ(Html(form, 0), Seg(chinese, 24, "#808080", QString(xing)) + Seg(rom, 14, "#808080", u' ' + readings + u' ')
                                 + Seg(def, 13, "#808080", u"  "_qs) + notFound);

    // A word a caller found elsewhere, in the other script: shown in this one.
    TResultRow word;
    // A fill would skip the id -1, so this row goes straight to the renderer. Chars holds the
    // traditional form, and character set 1 makes Main show 们.
    word.Id = -1;
    word.Chars = u"們"_qs;
    word.Rom = u"men5"_qs;
    word.DefText = u"plural marker"_qs;
    RenderResultRowHtml(word, NoFinalToneOverride, false);
    EXPECT_EQ(word.Main, Seg(chinese, 24, "#808080", u"们"_qs) + Seg(rom, 14, "#808080", u" men5 "_qs)
                             + Seg(def, 13, "#808080", u" plural marker "_qs) + notFound);
}

TEST_F(ResultsTest, FillCapsAtAThousandRowsAndSkipsIdsOutOfRange)
{
    TMainForm& form = StartResults();
    const int count = GetDictionary()->GetEntryCount();
    // Entries run from 1 to count, character ids from -33 to -65535. The ids 0, count + 1, -32 and
    // -65536 lie one step past those limits, and -1 falls in the gap between the two ranges. What
    // is left keeps its order.
    form.FillResults({0, 1, -32, count + 1, -33, -65536, -65535, -1}, {}, false);
    QList<int> ids;
    for (int row = 0; row < form.ResultCount(); ++row)
        ids << form.ResultRows->Row(row)->Id;
    EXPECT_EQ(ids, (QList<int>{1, -33, -65535}));

    QList<int> many;
    // All 1200 ids are in range, from -19968 down, so only the cap can drop any. It keeps the
    // first thousand: row 999 is -(19968 + 999) = -20967.
    for (int i = 0; i < 1200; ++i)
        many << -(0x4E00 + i);
    form.FillResults(many, {}, false);
    EXPECT_EQ(form.ResultCount(), 1000);
    EXPECT_EQ(form.ResultRows->Row(999)->Id, -(0x4E00 + 999));
    EXPECT_EQ(form.StatusText().trimmed(), u"Search results have been truncated. (Too many rows.)"_qs);
    // An append adds after the rows there are; a new fill forgets the copy.
    form.CopiedEntry = 1;
    // The append takes the full list to 1001, so the cap does not count the rows already there.
    // CopiedEntry was set to 1 first because it starts as -1, and the check would otherwise pass
    // without a reset.
    form.FillResults({1}, {}, true);
    EXPECT_EQ(form.ResultCount(), 1001);
    EXPECT_EQ(form.CopiedEntry, -1);
}

// "centre" belongs to three definitions of 中 and one of 中心: each entry
// is listed once, through its first definition, ranked by that definition.
TEST_F(ResultsTest, ADefinitionKeyListsEachEntryOnceByItsDefinitionRank)
{
    TMainForm& form = StartResults();
    form.pgcWordLists->setCurrentIndex(2);
    // Setting the text is enough: the search runs as part of the change, so the rows are there at
    // the next line.
    form.edtSearchText->setText(u"centre"_qs);
    ASSERT_EQ(form.ResultCount(), 2);
    TDictionary* dictionary = GetDictionary();
    QStringList words;
    for (int row = 0; row < 2; ++row) {
        const TResultRow& r = *form.ResultRows->Row(row);
        words << r.Chars;
        EXPECT_EQ(dictionary->SortKeyOfDefinition(r.DefId), u"centre"_qs);
        EXPECT_EQ(r.SortValue, dictionary->GetDefinitionRank(r.DefId));
    }
    EXPECT_TRUE(words.contains(u"中"_qs) && words.contains(u"中心"_qs)) << words.join(',').toStdString();
    EXPECT_LE(form.ResultRows->Row(0)->SortValue, form.ResultRows->Row(1)->SortValue);
    EXPECT_EQ(form.SelectedResultRow(), 0);

}

// Row ids must follow the entry numbers when an entry moves, goes or is added. From 2 to 4, the
// row of 2 becomes 4, 3 becomes 2, and 5 lies past the move and stays. Deleting 3 makes its row -1
// and turns 5 into 4. A character id is a code and not a place in the dictionary, so it changes
// only when it is the old id itself.
TEST_F(ResultsTest, RenumberResultIds)
{
    struct TCase {
        int Old;
        int New;
        QList<int> Ids;
    };
    // Rows of entries 1, 2, 3, 5 and a character row.
    const TCase cases[] = {
        {3, 3, {1, 2, 3, 5, -40000}},    // nothing to do
        {2, 4, {1, 4, 2, 5, -40000}},    // re-stored further on: those between move up
        {3, -1, {1, 2, -1, 4, -40000}},  // deleted: the later ones move up
        {-40000, 6, {1, 2, 3, 5, 6}},    // a character got an entry
    };
    TMainForm& form = StartResults();
    for (const TCase& c : cases) {
        form.ResultRows->Clear();
        QList<TResultRow> rows;
        for (const int id : {1, 2, 3, 5, -40000}) {
            TResultRow row;
            row.Id = id;
            rows << row;
        }
        form.ResultRows->AppendRows(rows);
        form.RenumberResultIds(c.Old, c.New);
        QList<int> ids;
        for (int row = 0; row < form.ResultCount(); ++row)
            ids << form.ResultRows->Row(row)->Id;
        EXPECT_EQ(ids, c.Ids) << c.Old << " -> " << c.New;
    }
}
