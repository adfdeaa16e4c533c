// HTML and ePub chapters into document words: pages as a table, the
// styles of AutoFormat, alt texts, word-division marks, progress and
// cancel, and the readings of chapter titles.
#include "document/clipboard/LastCopiedText.h"
#include "document/import/HtmlImport.h"
#include "document/import/TextImport.h"
#include "foundation/Global.h"
#include "tests/document/annotation/AnnotationFixture.h"

namespace {

class HtmlImportTest : public AnnotationTest {
protected:
    void SetUp() override
    {
        AnnotationTest::SetUp();
        ProgressCancelled = false;
        FillDictionary({{u"中文"_s, u"中文"_s, u"zhong1 wen2"_s, u""_s, {Def(u"Chinese"_s)}},
                        {u"学生"_s, u"學生"_s, u"xue2 sheng5"_s, u""_s, {Def(u"student"_s)}},
                        {u"我们"_s, u"我們"_s, u"wo3 men5"_s, u""_s, {Def(u"we"_s)}},
                        {u"是"_s, u"是"_s, u"shi4"_s, u""_s, {Def(u"to be"_s)}}});
    }

    void TearDown() override
    {
        ProgressCancelled = false;
        LastCopiedText.clear();
        AnnotationTest::TearDown();
    }

    // Each word as leading[main]trailing with its marks: B bold, I italic,
    // ^ superscript, ↵ line break, ¶ paragraph end; joined by blanks.
    QString Render() const
    {
        QStringList parts;
        for (const TBWWord* w : GetCurrentDocument()->Words) {
            const TBWWordData& d = w->Data;
            parts.append(d.LeadingText + u'[' + w->GetMainText() + u']' + d.TrailingText + (d.Bold ? u"B"_s : u""_s) +
                         (d.Italic ? u"I"_s : u""_s) + (d.Superscript ? u"^"_s : u""_s) +
                         (d.NewLine ? u"↵"_s : u""_s) + (d.EndParagraph ? u"¶"_s : u""_s));
        }
        return parts.join(u' ');
    }

    // All texts of the words, run together.
    QString Joined() const
    {
        QString text;
        for (const TBWWord* w : GetCurrentDocument()->Words)
            text += w->Data.LeadingText + w->GetMainText() + w->Data.TrailingText;
        return text;
    }

    bool Import(const QString& html, bool autoFormat = false, bool altText = false,
                TWordDivisionMode mode = wdAutomatic)
    {
        Doc().Words.Clear();
        Unknown.clear();
        return Doc().ImportHtml(html, mode, autoFormat, 0, 100, nullptr, altText, Unknown);
    }

    QStringList Unknown;
};

TEST_F(HtmlImportTest, PagesBecomeTheirWordsAndParagraphs)
{
    struct TCase {
        QString Html, Words;
    };
    const TCase cases[] = {
        {u"<p>我们是<b>学生</b></p>"_s, u"[我们] [是] [学生]B¶"_s},
        {u"<p><b><i>中文</i></b><strong>学生</strong><em>是</em></p>"_s, u"[中文]I [学生]B [是]I¶"_s},
        {u"<p>中文</p><p>学生</p>"_s, u"[中文]¶ [学生]¶"_s},
        {u"<p>中文<br/>学生<br>是</p>"_s, u"[中文]↵ [学生]↵ [是]¶"_s},
        {u"<p>中文<sup>1</sup></p>"_s, u"[中文] [1]^¶"_s},
        // Every list item is a paragraph with a bullet.
        {u"<ul><li>中文</li><li><p>学生</p></li></ul>"_s, u"•[中文]¶ •[学生]¶"_s},
        // Indentation and line ends of a pretty-printed page are blanks.
        {u"<body>\n  <div>\n    <p>\n      我们\n      是学生\n    </p>\n  </div>\n</body>"_s,
         u"[我们] [是] [学生]¶"_s},
        // Only the body counts; a fragment without one is all body.
        {u"<html><head><title>学生</title></head><body><p>中文</p></body></html>"_s, u"[中文]¶"_s},
        {u"中文<p>学生</p>"_s, u"[中文] [学生]¶"_s},
        // Comments, script and style hold no text.
        {u"<p>中文<!-- <b>学生</b> --></p><script>x = '<p>是</p>';</script><style>p{}</style>"_s, u"[中文]¶"_s},
        // Punctuation cut off by a tag joins its word.
        {u"<p>“<b>中文</b>”是</p>"_s, u"“[中文]”B [是]¶"_s},
    };
    for (const TCase& c : cases) {
        EXPECT_TRUE(Import(c.Html));
        EXPECT_EQ(Render(), c.Words) << c.Html.toStdString();
    }
}

TEST_F(HtmlImportTest, ChaptersFollowEachOtherInOneDocument)
{
    // The ePub reader hands one chapter at a time; a chapter's first tag
    // must not take the paragraph end of the chapter before, nor its
    // leading punctuation join that chapter's last word.
    Import(u"<body><p>中文</p></body>"_s);
    Doc().ImportHtml(u"<body><h1>”学生</h1></body>"_s, wdAutomatic, false, 0, 100, nullptr, false, Unknown);
    EXPECT_EQ(Render(), u"[中文]¶ []” [学生]¶"_s);
}

TEST_F(HtmlImportTest, EscapedMarkupStaysText)
{
    Import(u"<p>&amp;lt;b&amp;gt;&lt;i&gt;中文</p>"_s);
    EXPECT_EQ(Joined(), u"&lt;b&gt;<i>中文"_s);
    for (const TBWWord* w : Doc().Words)
        EXPECT_FALSE(w->Data.Italic);
}

TEST_F(HtmlImportTest, UnknownTagsAreCollectedAtEachOccurrence)
{
    Import(u"<body><p>中文<mark>学生</mark></p><mark>是</mark><tr><code>x</code></tr><script></script></body>"_s);
    EXPECT_EQ(Unknown, QStringList({u"mark"_s, u"/mark"_s, u"mark"_s, u"/mark"_s, u"tr"_s, u"code"_s, u"/code"_s,
                                     u"/tr"_s, u"script"_s, u"/script"_s}));
    EXPECT_EQ(Render(), u"[中文] [学生]¶ [是] [x]"_s);
}

TEST_F(HtmlImportTest, AutoFormatGivesEveryBlockItsStyleWithResetFormat)
{
    int heading, subheading, normal, indent, paranote, footnote, caption;
    Doc().FindImportStyles(heading, subheading, normal, indent, paranote, footnote, caption);
    ASSERT_GE(heading, 0);
    ASSERT_GE(subheading, 0);
    ASSERT_GE(normal, 0);
    ASSERT_GE(caption, 0);
    Import(u"<h1>中文</h1><h2>学生</h2><h3>我们</h3><p>是</p><figcaption><b><i>中文</i></b></figcaption>"_s, true);
    ASSERT_EQ(Doc().Words.Count(), 5) << Render().toStdString();
    const int expected[] = {heading, subheading, normal, normal, caption};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Doc().Words[i]->GetParStyleIndex(), expected[i]) << i;
    // Every block takes its style's format, not only the headings: the
    // caption's <b><i> give way to the caption style's own.
    const TBWParStyle& captionStyle = Doc().ParStyles[caption];
    EXPECT_EQ(Doc().Words[4]->Data.Bold, captionStyle.DefaultFontStyle == 1);
    EXPECT_EQ(Doc().Words[4]->Data.Italic, captionStyle.DefaultFontStyle == 2);
    EXPECT_EQ(Doc().Words[4]->Data.SizePercent, 100);

    Import(u"<h1>中文</h1>"_s, false);
    EXPECT_EQ(Doc().Words[0]->GetParStyleIndex(), 0) << "without AutoFormat no style is given";
}

TEST_F(HtmlImportTest, AltTextsBecomeCaptionsWithASymbolWord)
{
    const QString page = u"<body><p>中文</p><img src=\"a.png\" alt=\"学生\"/></body>"_s;
    Import(page, true, true);
    int heading, subheading, normal, indent, paranote, footnote, caption;
    Doc().FindImportStyles(heading, subheading, normal, indent, paranote, footnote, caption);
    ASSERT_GE(Doc().Words.Count(), 3) << Render().toStdString();
    const TBWWord* symbol = Doc().Words[1];
    EXPECT_TRUE(symbol->Data.IsSymbol) << Render().toStdString();
    EXPECT_TRUE(symbol->Data.FontSimp->InUse);
    TBWFont definition;
    Doc().GetWordDefFont(1, definition);
    EXPECT_EQ(symbol->Data.FontSimp->Name, definition.Name);
    EXPECT_EQ(symbol->Data.FontTrad->Name, definition.Name);
    const TBWWord* last = Doc().Words[Doc().Words.Count() - 1];
    EXPECT_EQ(last->GetMainText(), u"学生"_s);
    EXPECT_TRUE(last->Data.EndParagraph);
    EXPECT_EQ(last->GetParStyleIndex(), caption);

    Import(page, false, true);
    EXPECT_EQ(Doc().Words[Doc().Words.Count() - 1]->GetParStyleIndex(), 0);
    Import(page, true, false);
    EXPECT_EQ(Render(), u"[中文]¶"_s);
}

TEST_F(HtmlImportTest, DivisionMarksChooseTheMode)
{
    struct TCase {
        QString Html;
        TWordDivisionMode Given, Used;
    };
    const TCase cases[] = {
        {u"<p>中<span class=\"wd\"></span>文</p>"_s, wdAutomatic, wdIgnoreAuto},
        {u"<p>中\u200B文</p>"_s, wdAutomatic, wdIgnoreAuto},
        {u"<p>中文</p>"_s, wdAutomatic, wdIgnoreStrict},
        {u"<p>中<span class=\"wd\"></span>文</p>"_s, wdKeepStrict, wdKeepStrict},
    };
    for (const TCase& c : cases) {
        QString html = c.Html;
        EXPECT_EQ(HtmlDivisionMode(html, c.Given), c.Used) << c.Html.toStdString();
        EXPECT_FALSE(html.contains(u"span"_s));
    }
    // A marked division survives into the words.
    Import(u"<p>中<span class=\"wd\"></span>文</p>"_s, false, false, wdKeepStrict);
    EXPECT_EQ(Render(), u"[中] [文]¶"_s);
}

TEST_F(HtmlImportTest, BoldRunInHeadingGetsAnInvisibleStop)
{
    Import(u"<p><strong>中文 </strong>我们是学生</p>"_s);
    ASSERT_GE(Doc().Words.Count(), 2);
    EXPECT_TRUE(Doc().Words[0]->Data.InvisibleStop);
    Import(u"<p><strong>中文</strong>我们是学生</p>"_s);
    EXPECT_FALSE(Doc().Words[0]->Data.InvisibleStop);
}

TEST_F(HtmlImportTest, ProgressIsRoundedHalfToEvenAndReachesTheEnd)
{
    struct TCase {
        int Base, Span;
        qsizetype Length, Remaining;
        int Value;
    };
    const TCase cases[] = {{0, 100, 3, 2, 33}, {0, 1, 4, 2, 0}, {0, 3, 2, 1, 2}, {10, 20, 8, 0, 30}, {10, 20, 0, 0, 30}};
    for (const TCase& c : cases)
        EXPECT_EQ(HtmlImportProgress(c.Base, c.Span, c.Length, c.Remaining), c.Value);

    QList<int> values;
    const auto record = [&](int v) { values.append(v); };
    Doc().ImportHtml(u"<p>中文</p><p>学生</p><p>我们</p>"_s, wdAutomatic, false, 5, 10, record, false, Unknown);
    ASSERT_GE(values.size(), 2);
    EXPECT_EQ(values.front(), 5);
    EXPECT_EQ(values.back(), 15);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    values.clear();
    EXPECT_TRUE(Doc().ImportHtml(QString(), wdAutomatic, false, 5, 10, record, false, Unknown));
    EXPECT_EQ(values, QList<int>{5});
}

TEST_F(HtmlImportTest, CancelStopsAfterTheCurrentChunkAndStillRunsThePasses)
{
    // The dialog's Cancel, pressed while the first words come in.
    const auto cancel = [&](int) {
        if (Doc().Words.Count() > 0)
            ProgressCancelled = true;
    };
    Doc().Words.Clear();
    EXPECT_FALSE(Doc().ImportHtml(u"<p>中文*学生</p><p>是</p><p>学生</p>"_s, wdAutomatic, false, 0, 100, cancel,
                                  false, Unknown));
    // The words so far stay, nothing after them; the footnote star went
    // to the word before it in the pass of special sequences.
    EXPECT_EQ(Render(), u"[中文]* [学生]¶"_s);
}

TEST_F(HtmlImportTest, FindsTheImportStylesByTheirNames)
{
    Doc().ParStyles.resize(1);
    Doc().ParStyles[0].StyleName = u"Normal"_s;
    auto add = [&](const QString& name, int type) {
        TBWParStyle style = Doc().ParStyles[0];
        style.StyleName = name;
        style.ParagraphType = type;
        Doc().ParStyles.append(style);
    };
    add(u"Chapter Heading"_s, 0);   // 1
    add(u"Main Title"_s, 0);        // 2
    add(u"Subtitle"_s, 0);          // 3
    add(u"Notes"_s, 0);             // 4
    add(u"My footnotes"_s, 0);      // 5
    add(u"Side"_s, 1);              // 6
    int heading, subheading, normal, indent, paranote, footnote, caption;
    Doc().FindImportStyles(heading, subheading, normal, indent, paranote, footnote, caption);
    EXPECT_EQ(QList<int>({heading, subheading, normal, indent, paranote, footnote, caption}),
              QList<int>({2, 3, 0, -1, 6, 5, -1}));
    EXPECT_EQ(Doc().FindStyleByNamePart(u"SIDE"_s, 1), 6);
    EXPECT_EQ(Doc().FindStyleByNamePart(u"side"_s, 0), -1);
}

TEST_F(HtmlImportTest, EndsWithBlankAfterChineseAsATable)
{
    struct TCase {
        QString Text;
        bool Ends;
    };
    const TCase cases[] = {{u"中文 "_s, true}, {u"中文"_s, false}, {u"中文。 "_s, false}, {u"ab "_s, false},
                           {u" "_s, false},    {u""_s, false},    {u"中文\u3000 "_s, false}, {u"中文\u00A0"_s, true}};
    for (const TCase& c : cases)
        EXPECT_EQ(EndsWithBlankAfterChinese(c.Text), c.Ends) << c.Text.toStdString();
}

TEST_F(HtmlImportTest, RomanizeTextLeavesTheClipboardAsItWas)
{
    AddWord(u"中文"_s, u"中文"_s, u"zhong1 wen2"_s);
    Doc().CopyWords(0, 0);
    LastCopiedText = u"中文"_s;
    QString readings;
    RomanizeText(u"我们是学生"_s, 1, wdIgnoreAuto, readings);
    EXPECT_EQ(readings, u"W\u01D2men sh\u00EC xu\u00E9sheng"_s);
    ASSERT_EQ(GetClipboardDocument()->Words.Count(), 1);
    EXPECT_EQ(GetClipboardDocument()->Words[0]->GetMainText(), u"中文"_s);
    EXPECT_EQ(LastCopiedText, u"中文"_s);
    RomanizeText(QString(), 1, wdIgnoreAuto, readings);
    EXPECT_TRUE(readings.isEmpty());
}

// The answers of earlier chapters are kept for later ones, but never past
// a change of the dictionary: neither a segmentation value, which moves no
// ChangeCount, nor a stored word.
TEST_F(HtmlImportTest, LaterChaptersSeeEveryChangeOfTheDictionary)
{
    const QString page = u"<p>中文学生</p>"_s;
    TDictionary& dict = *GetDictionary();
    ::AddWords(dict, {{u"学"_s, u"學"_s, u"xue2"_s, u""_s, {Def(u"learn"_s)}},
                      {u"生"_s, u"生"_s, u"sheng1"_s, u""_s, {Def(u"be born"_s)}}});
    const int chinese = 1, student = 2;   // the first words of the fixture
    ASSERT_EQ(dict.GetSimplified(chinese), u"中文"_s);
    ASSERT_EQ(dict.GetSimplified(student), u"学生"_s);
    ASSERT_TRUE(Import(page));
    EXPECT_EQ(Render(), u"[中文] [学生]¶"_s);
    EXPECT_EQ(W(0)->WordClass, 0);

    dict.SetSegType(student, segNever);
    ASSERT_TRUE(Import(page));
    EXPECT_EQ(Render(), u"[中文] [学] [生]¶"_s);

    // A capitalised reading makes the word a noun.
    dict.StoreWord(chinese, WordData(u"中文"_s, u"中文"_s, u"Zhong1 wen2"_s, u""_s), 0, false, 3, {Def(u"Chinese"_s)});
    ASSERT_TRUE(Import(page));
    EXPECT_EQ(W(0)->GetMainText(), u"中文"_s);
    EXPECT_EQ(W(0)->WordClass, 1);
}

// Pattern tables loaded again give a later chapter a segmenter of its own:
// the suffix answers of the old tables are not asked again.
TEST_F(HtmlImportTest, LaterChaptersSeeNewPatternTables)
{
    TDictionary& dict = *GetDictionary();
    ::AddWords(dict, {{u"了"_s, u"了"_s, u"le5"_s, u""_s, {SuffixDef(u"(perf.)"_s)}}});
    dict.SetSegType(2, segCanSuffix);   // 学生 takes a suffix
    AddSuffixLabel();
    const QString page = u"<p>学生了</p>"_s;
    ASSERT_TRUE(Import(page));
    EXPECT_EQ(Render(), u"[学生了]¶"_s);

    QString error;
    ASSERT_TRUE(WriteEncryptedTables(SharedFolder + u"RomPatts.bw2"_s, {TTableRows()}, error)) << error.toStdString();
    FreeChinesePatterns();
    ASSERT_TRUE(Import(page));
    EXPECT_EQ(Render(), u"[学生] [了]¶"_s);
}

} // namespace
