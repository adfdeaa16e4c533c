// Plain text into document words: tokenising, segmentation over a small
// dictionary, references, and splitting words.
#include <QRandomGenerator>
#include <QRegularExpression>

#include "tests/document/annotation/AnnotationFixture.h"
#include "document/import/HtmlImport.h"
#include "tests/support/SourceTextCheck.h"
#include "tests/support/WordDump.h"

namespace {

// Up to MaxCount - 1 pieces drawn at random, run together.
QString RandomText(QRandomGenerator& Random, const QStringList& Pieces, int MaxCount)
{
    QString text;
    const int count = Random.bounded(1, MaxCount);
    for (int k = 0; k < count; ++k)
        text += Pieces[Random.bounded(int(Pieces.size()))];
    return text;
}

struct TImportCase {
    const char16_t* Text;
    TWordDivisionMode Mode;
    const char16_t* Words;
};

class TextImportTest : public AnnotationTest {
protected:
    void SetUp() override
    {
        AnnotationTest::SetUp();
        FillDictionary({{u"中文"_s, u"中文"_s, u"zhong1 wen2"_s, u""_s, {Def(u"Chinese"_s)}},
                        {u"学生"_s, u"學生"_s, u"xue2 sheng5"_s, u""_s, {Def(u"student"_s)}},
                        {u"我们"_s, u"我們"_s, u"wo3 men5"_s, u""_s, {Def(u"we"_s)}},
                        {u"我"_s, u"我"_s, u"wo3"_s, u""_s, {Def(u"I"_s)}},
                        {u"是"_s, u"是"_s, u"shi4"_s, u""_s, {Def(u"to be"_s)}},
                        {u"中华"_s, u"中華"_s, u"Zhong1 hua2"_s, u""_s, {Def(u"China"_s)}},
                        {u"人民"_s, u"人民"_s, u"ren2 min2"_s, u""_s, {Def(u"people"_s)}},
                        {u"共和国"_s, u"共和國"_s, u"gong4 he2 guo2"_s, u""_s, {Def(u"republic"_s)}},
                        {u"中华人民共和国"_s, u"中華人民共和國"_s, u"Zhong1 hua2 Ren2 min2 Gong4 he2 guo2"_s,
                         u""_s, {Def(u"PRC"_s)}},
                        {u"约翰福音"_s, u"約翰福音"_s, u"Yue1 han4 Fu2 yin1"_s, u""_s, {Def(u"John"_s)}},
                        {u"犹大书"_s, u"猶大書"_s, u"You2 da4 shu1"_s, u""_s, {Def(u"Jude"_s)}}});
    }

    // Each word as leading[main]trailing, with ¶ for a paragraph end and ↵
    // for a line break, joined by blanks.
    QString Render() const
    {
        QStringList parts;
        for (const TBWWord* w : GetCurrentDocument()->Words)
            parts.append(w->Data.LeadingText + u'[' + w->GetMainText() + u']' + w->Data.TrailingText +
                         (w->Data.EndParagraph ? u"¶"_s : QString()) + (w->Data.NewLine ? u"↵"_s : QString()));
        return parts.join(u' ');
    }

    QString Import(const QString& text, TWordDivisionMode mode = wdIgnoreAuto)
    {
        Doc().Words.Clear();
        Doc().ImportText(text, mode);
        return Render();
    }

    template <size_t N>
    void ExpectWords(const TImportCase (&Cases)[N])
    {
        for (const TImportCase& c : Cases)
            EXPECT_EQ(Import(QString::fromUtf16(c.Text), c.Mode), QString::fromUtf16(c.Words))
                << QString::fromUtf16(c.Text).toStdString() << " mode " << int(c.Mode);
    }
};

TEST_F(TextImportTest, TextsBecomeTheirWords)
{
    const TImportCase cases[] = {
        {u"3.14", wdIgnoreAuto, u"[3.] [14]¶"},
        {u"1/2", wdIgnoreAuto, u"[1/] [2]¶"},
        {u"a-b", wdIgnoreAuto, u"[a]- [b]¶"},
        {u"(中)", wdIgnoreAuto, u"([中])¶"},
        // A soft line break after an opening bracket stays with it.
        {u"中文(\v学生", wdIgnoreAuto, u"[中文] ([]↵ [学生]¶"},
        {u"我们是学生", wdIgnoreAuto, u"[我们] [是] [学生]¶"},
        {u"中华人民共和国", wdIgnoreStrict, u"[中华人民共和国]¶"},
        {u"中文 ab cd", wdAutomatic, u"[中文] [ab] [cd]¶"},
        {u"中文 学生", wdKeepStrict, u"[中文] [学生]¶"},
        {u"中文\r\n学生", wdIgnoreAuto, u"[中文]¶ [学生]¶"},
        {u"\n  中文\n学生", wdIgnoreAuto, u"[中文]¶ [学生]¶"},
        {u"ab  cd\tef", wdIgnoreAuto, u"[ab] [cd] [ef]¶"},
        {u"3,4. 中文", wdIgnoreAuto, u"[3,4]. [中文]¶"},
        {u"100,200.", wdIgnoreAuto, u"[100], [200].¶"},
        {u"约翰福音3:16-18", wdIgnoreAuto, u"[约翰福音] [3:16-18]¶"},
        {u"中文\v学生", wdIgnoreAuto, u"[中文]↵ [学生]¶"},
        {u"  \t ", wdIgnoreAuto, u""},
    };
    ExpectWords(cases);
}

// Text from this system ends each line with a line feed alone: every one
// ends a paragraph, as CR LF does, whatever the number of lines; a vertical
// tab stays a line break, and so does a lone line feed in text that ends
// its lines with CR LF.
TEST_F(TextImportTest, EveryLineFeedEndsAParagraph)
{
    const TImportCase cases[] = {
        {u"中文\n学生", wdIgnoreAuto, u"[中文]¶ [学生]¶"},
        {u"中文\n学生\n", wdIgnoreAuto, u"[中文]¶ [学生]¶"},
        {u"中文\n学生\n我们", wdIgnoreAuto, u"[中文]¶ [学生]¶ [我们]¶"},
        {u"中文\r\n学生", wdIgnoreAuto, u"[中文]¶ [学生]¶"},
        {u"中文\v学生\n我们", wdIgnoreAuto, u"[中文]↵ [学生]¶ [我们]¶"},
        {u"中文\v学生\v我们", wdIgnoreAuto, u"[中文]↵ [学生]↵ [我们]¶"},
        {u"中文\r\n学生\n我们", wdIgnoreAuto, u"[中文]¶ [学生]↵ [我们]¶"},
        {u"中文\n\n学生", wdIgnoreAuto, u"[中文]¶ [学生]¶"},
    };
    ExpectWords(cases);
    // The same a part at a time, as a long paste imports it.
    Doc().Words.Clear();
    ASSERT_TRUE(Doc().ImportText(u"中文\n学生"_s, wdIgnoreAuto, [](int) { return true; }));
    EXPECT_EQ(Render(), u"[中文]¶ [学生]¶"_s);
}

// After Chinese text a blank between Chinese characters is a division of
// the source; before any other letter or digit it parts the words, so that
// no text changes when it is divided.
TEST_F(TextImportTest, TextAfterChineseKeepsItsBlanks)
{
    const TImportCase cases[] = {
        {u"中文 a b", wdIgnoreAuto, u"[中文] [a] [b]¶"},
        {u"中文 David MacKenzie 学生", wdIgnoreAuto, u"[中文] [David] [MacKenzie] [学生]¶"},
        {u"中文 11:59 UTC", wdIgnoreAuto, u"[中文] [11:59] [UTC]¶"},
        {u"中文 11:59:01 UTC", wdIgnoreAuto, u"[中文] [11:59:01] [UTC]¶"},
        {u"中文 9:05:30，学生", wdIgnoreAuto, u"[中文] [9:05:30], [学生]¶"},
        {u"中文 123:45:67", wdIgnoreAuto, u"[中文] [123]: [45:67]¶"},   // no clock time
        {u"中文 100 MB 学生", wdIgnoreAuto, u"[中文] [100] [MB] [学生]¶"},
        {u"中文 3 kg", wdAutomatic, u"[中文] [3] [kg]¶"},
        {u"中文 www.debian.org 学生", wdIgnoreAuto, u"[中文] [www.debian.org] [学生]¶"},
        {u"中文 ls -l 学生", wdIgnoreAuto, u"[中文] [ls]- [l] [学生]¶"},
        {u"中文 学生 ab", wdKeepAuto, u"[中文] [学生] [ab]¶"},
        {u"中文 1 2", wdIgnoreAuto, u"[中文] [1] [2]¶"},
        {u"中文 001 1 01", wdIgnoreAuto, u"[中文] [001] [1] [01]¶"},
        {u"中文 3: 16", wdIgnoreAuto, u"[中文] [3:16]¶"},
    };
    ExpectWords(cases);
    // The division between Chinese characters is still recorded.
    Import(u"中文 学生 ab"_s, wdAutomatic);
    ASSERT_EQ(Doc().Words.Count(), 3);
    EXPECT_TRUE(Doc().Words[0]->Data.SourceDivision);
    EXPECT_TRUE(Doc().Words[1]->Data.SourceDivision);
}

// A web or e-mail address is one word as written, wherever it stands; the
// punctuation after it in a sentence is not part of it.
TEST_F(TextImportTest, WebAndEmailAddressesStayOneWord)
{
    const TImportCase cases[] = {
        {u"https://github.com/abc/def", wdIgnoreAuto, u"[https://github.com/abc/def]¶"},
        {u"中文https://github.com/abc/def。", wdIgnoreAuto, u"[中文] [https://github.com/abc/def]。¶"},
        {u"中文 http://example.com/a?b=1&c=2, 学生", wdIgnoreAuto, u"[中文] [http://example.com/a?b=1&c=2], [学生]¶"},
        {u"see HTTP://WWW.EXAMPLE.COM/ and", wdIgnoreAuto, u"[see] [HTTP://WWW.EXAMPLE.COM/] [and]¶"},
        {u"(www.debian.org/doc)", wdIgnoreAuto, u"([www.debian.org/doc])¶"},
        {u"https://zh.wikipedia.org/wiki/A_(B).", wdIgnoreAuto, u"[https://zh.wikipedia.org/wiki/A_(B)].¶"},
        {u"See www.iso.ch. Then", wdIgnoreAuto, u"[See] [www.iso.ch]. [Then]¶"},
        {u"中文abc.def@example.org。", wdIgnoreAuto, u"[中文] [abc.def@example.org]。¶"},
        {u"中文 abc@example.com 学生", wdKeepStrict, u"[中文] [abc@example.com] [学生]¶"},
        {u"mail: abc@example.com\nhttps://a.cn", wdIgnoreAuto, u"[mail]: [abc@example.com]¶ [https://a.cn]¶"},
        // No address: a dot between letters still ends its word.
        {u"abc@example www.", wdIgnoreAuto, u"[abc]@ [example] [www].¶"},
        {u"a.b", wdIgnoreAuto, u"[a.] [b]¶"},
    };
    ExpectWords(cases);
}

// Blank-like characters that are no division blank (QString::trimmed
// would take them away) stay in the words' texts, also where reference
// runs are joined, and in the readings of a romanized text.
TEST_F(TextImportTest, BlankLikeCharactersStayInTheText)
{
    for (const char16_t ch : {u'\u3000', u'\u1680', u'\u2028', u'\u2029', u'\u205F'}) {
        SCOPED_TRACE(int(ch));
        for (const QString& text : {u"约翰福音3:"_s + QChar(ch) + u"16"_s, u"中文3"_s + QChar(ch) + u"。"_s}) {
            Import(text);
            QString source = text;
            NormalizeImportText(Doc(), source, wdIgnoreAuto);
            QStringList differing;
            EXPECT_EQ(sourcecheck::CountDifferingWords(source, Doc().Words, differing), 0)
                << text.toStdString() << ": " << differing.join(u"; "_s).toStdString();
        }
        QString readings;
        RomanizeText(u"我们"_s + QChar(ch) + u"是学生"_s, 1, wdIgnoreAuto, readings);
        EXPECT_TRUE(readings.contains(QChar(ch))) << readings.toStdString();
    }
}

TEST_F(TextImportTest, PiecesCarryTheirEntriesAndFlags)
{
    Import(u"我们是学生——"_s);
    ASSERT_EQ(Doc().Words.Count(), 3);
    TDictionary* dict = GetDictionary();
    for (const TBWWord* w : Doc().Words) {
        EXPECT_TRUE(w->Data.Segmented);
        EXPECT_EQ(dict->GetSimplified(w->Data.EntryID), w->GetMainText());
    }
    EXPECT_EQ(Doc().Words[2]->Data.TrailingText, u"——"_s);
    EXPECT_TRUE(Doc().Words[2]->Data.NoSpaceAfter);
    EXPECT_FALSE(Doc().Words[0]->Data.EndParagraph);
    EXPECT_TRUE(Doc().Words[2]->Data.EndParagraph);

    Import(u"约翰福音3:16"_s);
    ASSERT_EQ(Doc().Words.Count(), 2);
    EXPECT_TRUE(Doc().Words[1]->Data.IsReference);
    // A bare number after a one-chapter book is a reference, and the book
    // its name; after another book it is not.
    Import(u"犹大书3"_s);
    ASSERT_EQ(Doc().Words.Count(), 2);
    EXPECT_TRUE(Doc().Words[1]->Data.IsReference);
    EXPECT_TRUE(Doc().Words[0]->Data.IsReference);
    Import(u"约翰福音3"_s);
    ASSERT_EQ(Doc().Words.Count(), 2);
    EXPECT_FALSE(Doc().Words[1]->Data.IsReference);
}

TEST_F(TextImportTest, SourceDivisionsAreRecordedOrKept)
{
    Import(u"中文 学生"_s, wdAutomatic);
    ASSERT_EQ(Doc().Words.Count(), 2);
    EXPECT_EQ(Doc().Words[0]->Data.SourceMap, u"20"_s);
    EXPECT_TRUE(Doc().Words[0]->Data.SourceDivision);
    EXPECT_EQ(SourceMapToLengths(u"1001"_s), u"3001"_s);
    EXPECT_EQ(SourceMapToLengths(u"1000000000"_s), u":000000000"_s);
    EXPECT_EQ(NormalizeSourceMap(u"2"_s, 3), u"200"_s);
    EXPECT_EQ(NormalizeSourceMap(u"2000"_s, 2), u"20"_s);
    EXPECT_EQ(NormalizeSourceMap(u"2"_s, 0), QString());
}

TEST_F(TextImportTest, LongRunsAreDividedCompletely)
{
    // 25 characters no headword starts with: every character its own word.
    const QString unknown = QString(25, QChar(0x4E01));
    Import(unknown);
    EXPECT_EQ(Doc().Words.Count(), 25);
    // Dictionary words across the cut after 20 characters: the run is cut
    // between words, nothing is left undivided and every piece has its entry.
    const QString prc = u"中华人民共和国"_s;
    Import(prc + prc + prc + u"中华"_s);
    QString joined;
    for (const TBWWord* w : Doc().Words) {
        joined += w->GetMainText();
        EXPECT_TRUE(w->Data.Segmented);
        EXPECT_GE(w->Data.EntryID, 0) << w->GetMainText().toStdString();
        EXPECT_LE(w->GetMainText().size(), 7);
    }
    EXPECT_EQ(joined, prc + prc + prc + u"中华"_s);
}

TEST_F(TextImportTest, DoubleSpacedTextLosesItsEmptyLines)
{
    QString text;
    for (int i = 0; i < 12; ++i)
        text += u"我们是学生\r\n\r\n"_s;
    EXPECT_TRUE(IsDoubleSpacedText(text.replace(u"\r\n"_s, u"\r"_s)));
    Import(text);
    int ends = 0;
    for (const TBWWord* w : Doc().Words)
        ends += w->Data.EndParagraph ? 1 : 0;
    EXPECT_EQ(ends, 12);
    EXPECT_FALSE(IsDoubleSpacedText(u"ab\r\rcd\r\ref"_s));
}

TEST_F(TextImportTest, NoTextIsLostAndNoWordIsEmpty)
{
    const QStringList pieces = {u"中文"_s, u"学生"_s, u"我们"_s, u"是"_s, u"中华人民共和国"_s, u"丁"_s,
                                u"。"_s,   u"、"_s,   u"("_s,    u")"_s, u"ab"_s,  u"12"_s, u" "_s, u"\t"_s,
                                u"\r"_s,   u"\n"_s,   u"."_s,    u":"_s};
    QRandomGenerator random(28);
    for (int round = 0; round < 200; ++round) {
        const QString text = RandomText(random, pieces, 30);
        Import(text);
        QString source = text;
        NormalizeImportText(Doc(), source, wdIgnoreAuto);
        QStringList differing;
        EXPECT_EQ(sourcecheck::CountDifferingWords(source, Doc().Words, differing), 0)
            << text.toStdString() << ": " << differing.join(u"; "_s).toStdString();
        QString kept = text;
        kept.remove(QRegularExpression(u"[\\s]"_s));
        QString joined;
        for (const TBWWord* w : Doc().Words) {
            const QString all = w->Data.LeadingText + w->GetMainText() + w->Data.TrailingText;
            EXPECT_FALSE(all.isEmpty()) << text.toStdString();
            joined += all;
        }
        EXPECT_EQ(joined, kept) << text.toStdString();
    }
}

// A long text imported a part at a time, as a paste with the progress
// window imports it, gives the words of the import in one piece; the
// progress rises to 100, and a stop ends the import after that part.
TEST_F(TextImportTest, AnImportInPartsGivesTheWordsOfTheWholeImport)
{
    const QStringList pieces = {u"中文"_s, u"学生"_s, u"我们"_s, u"是"_s, u"中华人民共和国"_s, u"丁"_s,
                                u"。"_s,   u"（"_s,   u"）"_s,   u"ab"_s, u" "_s,  u"\t"_s, u"\r\n"_s, u"\n"_s,
                                u"约翰福音 3:16"_s};
    QRandomGenerator random(41);
    QString text;
    while (text.size() < 15000)
        text += RandomText(random, pieces, 20) + u"\r\n"_s;
    auto dump = [this] {
        QStringList words;
        for (const TBWWord* w : Doc().Words)
            words.append(worddump::DescribeWord(*w));
        return words;
    };
    Import(text);
    const QStringList whole = dump();

    Doc().Words.Clear();
    QList<int> progress;
    EXPECT_TRUE(Doc().ImportText(text, wdIgnoreAuto, [&progress](int Percent) {
        progress.append(Percent);
        return true;
    }));
    EXPECT_EQ(dump(), whole);
    EXPECT_GE(progress.size(), 3);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.last(), 100);

    Doc().Words.Clear();
    EXPECT_FALSE(Doc().ImportText(text, wdIgnoreAuto, [](int) { return false; }));
    EXPECT_GT(Doc().Words.Count(), 0);
    EXPECT_LT(Doc().Words.Count(), whole.size() / 2);
}

TEST_F(TextImportTest, ModeNamesAndTextHelpers)
{
    EXPECT_EQ(GetWordDivisionModeName(wdAutomatic), u"Automatic"_s);
    EXPECT_EQ(GetWordDivisionModeName(wdKeepStrict), u"Keep word divisions (Strict)"_s);
    EXPECT_EQ(GetWordDivisionModeName(5), u"-"_s);
    EXPECT_TRUE(EndsWithDoubleDash(u"a——"_s));
    EXPECT_TRUE(EndsWithDoubleDash(u"--"_s));
    EXPECT_FALSE(EndsWithDoubleDash(u"—"_s));
    EXPECT_TRUE(IsOneChapterBookName(u"犹大书"_s));
    EXPECT_TRUE(IsOneChapterBookName(u"门"_s));
    EXPECT_FALSE(IsOneChapterBookName(u"门徒"_s));
}

// The phrase repairs are made in one pass; they give what the replacements
// one after another give (日本书纪 gains a blank and loses it again).
TEST_F(TextImportTest, PhraseRepairsGiveTheReplacementsOneByOne)
{
    auto oneByOne = [](QString text) {
        const std::pair<const char16_t*, const char16_t*> steps[] = {
            {u"必得好处", u"必 得 好处"}, {u"必得好處", u"必 得 好處"}, {u"本书", u"本书 "},
            {u"本書", u"本書 "},          {u"日本书 纪", u"日本书纪"},  {u"日本書 紀", u"日本書紀"}};
        for (const auto& [from, to] : steps)
            text.replace(QString::fromUtf16(from), QString::fromUtf16(to));
        return text;
    };
    auto repaired = [this](const QString& text, TWordDivisionMode mode) {
        QString out = text;
        NormalizeImportText(Doc(), out, mode);
        return out;
    };
    EXPECT_EQ(repaired(u"日本书纪和本书必得好處"_s, wdIgnoreAuto), u"日本书纪和本书 必 得 好處"_s);
    EXPECT_EQ(repaired(u"本书"_s, wdKeepAuto), u"本书"_s);
    const QStringList pieces = {u"必"_s, u"得"_s,   u"好"_s,   u"处"_s,   u"處"_s,     u"本"_s, u"书"_s, u"書"_s,
                                u"日"_s, u"纪"_s,   u"紀"_s,   u" "_s,    u"x"_s,      u"必得好"_s,
                                u"日本"_s, u"本书"_s, u"本書"_s, u"书 纪"_s, u"書 紀"_s};
    QRandomGenerator random(31);
    for (int round = 0; round < 3000; ++round) {
        const QString text = RandomText(random, pieces, 14);
        EXPECT_EQ(repaired(text, wdIgnoreAuto), oneByOne(repaired(text, wdKeepAuto))) << text.toStdString();
    }
}

// A long run is fed to the segmentation a window at a time; the words are
// those of segmenting the whole run word by word in place.
TEST_F(TextImportTest, LongRunsGiveTheWordsOfThePlainWalk)
{
    const QStringList parts = {u"中文"_s, u"学生"_s, u"我们"_s, u"是"_s, u"中华人民共和国"_s, u"丁"_s, u"人民"_s};
    QRandomGenerator random(22);
    QString run;
    while (run.size() < 2000)
        run += parts[random.bounded(int(parts.size()))];
    SegmentText(Doc(), run, wdIgnoreAuto);
    QStringList windowed;
    for (const TBWWord* w : Doc().Words)
        windowed.append(w->GetMainText() + u'#' + QString::number(w->Data.EntryID));

    Doc().Words.Clear();
    TBWWord* whole = AddWord(run);
    whole->SetSourceMap(SourceMapToLengths(u"1"_s + QString(run.size() - 1, u'0')));
    for (int index = 0; index < Doc().Words.Count();)
        index = Doc().Words[index]->Data.Segmented ? index + 1 : SegmentRun(Doc(), index, wdIgnoreAuto);
    QStringList plain;
    for (const TBWWord* w : Doc().Words)
        plain.append(w->GetMainText() + u'#' + QString::number(w->Data.EntryID));
    EXPECT_EQ(windowed, plain);
    EXPECT_EQ(plain.join(QString()).remove(QRegularExpression(u"#-?\\d+"_s)), run);
}

// A whole text is segmented with shared piece texts and runs handed on in
// place; its words are those of segmenting the same words one run at a time
// with plain copies, field by field, and the pieces' texts and source maps
// join to those of the runs they came from.
TEST_F(TextImportTest, SharedPieceTextsGiveTheWordsOfPlainCopies)
{
    // Overlapping headwords put several pieces before a cut, and chain past
    // the cut after 20 characters; blanks inside runs are source divisions.
    ::AddWords(*GetDictionary(), {{u"华人"_s, u"華人"_s, u"hua2 ren2"_s, u""_s, {Def(u"ethnic Chinese"_s)}},
                                {u"国人"_s, u"國人"_s, u"guo2 ren2"_s, u""_s, {Def(u"compatriots"_s)}},
                                {u"人民共和国"_s, u"人民共和國"_s, u"ren2 min2 gong4 he2 guo2"_s, u""_s,
                                 {Def(u"people's republic"_s)}}});
    const QStringList parts = {u"中文"_s, u"学生"_s, u"我们"_s, u"是"_s, u"中华人民共和国"_s, u"丁"_s,
                               u"人民"_s, u"人民共和国"_s, u"华人"_s, u" "_s, u"。"_s, u"\n"_s, u"ab"_s};
    const auto fields = [this] {
        QStringList list;
        for (const TBWWord* w : Doc().Words)
            list.append(QStringList{w->Data.LeadingText, w->GetMainText(), w->Data.TrailingText, w->Data.SourceMap,
                                    QString::number(w->Data.EntryID), QString::number(w->Data.SuffixEntryID),
                                    QString::number(w->Data.SuffixLength),
                                    QString::number(w->Data.SourceDivision + 2 * w->Data.Segmented +
                                                    4 * w->Data.NewLine + 8 * w->Data.EndParagraph +
                                                    16 * w->Data.NoSpaceAfter)}
                            .join(u'|'));
        return list;
    };
    const auto joined = [this] {
        QString texts, maps;
        for (const TBWWord* w : Doc().Words) {
            texts += w->GetMainText();
            maps += NormalizeSourceMap(w->Data.SourceMap, int(w->GetMainText().size()));
        }
        return texts + u'|' + maps;
    };
    QRandomGenerator random(6);
    for (int round = 0; round < 40; ++round) {
        // Some runs are long enough to be handed over a window at a time.
        const int length = round % 8 == 0 ? 1500 : random.bounded(1, 60);
        QString text;
        while (text.size() < length)
            text += parts[random.bounded(int(parts.size()))];
        Doc().Words.Clear();
        SegmentText(Doc(), text, wdIgnoreAuto);
        const QStringList shared = fields();

        Doc().Words.Clear();
        QString normalized = text;
        NormalizeImportText(Doc(), normalized, wdIgnoreAuto);
        TokenizeText(Doc(), normalized, wdIgnoreAuto);
        const QString runs = joined();
        for (int index = 0; index < Doc().Words.Count();)
            index = Doc().Words[index]->Data.Segmented ? index + 1 : SegmentRun(Doc(), index, wdIgnoreAuto);
        EXPECT_EQ(shared, fields()) << text.toStdString();
        EXPECT_EQ(runs, joined()) << text.toStdString();
    }
}

struct TSplitCase {
    int Position;
    bool Done;
    const char16_t* Words;
};

TEST_F(TextImportTest, SplitWordDividesLeadingMainAndTrailingText)
{
    const TSplitCase cases[] = {
        {0, false, u"（[中文]）。¶"},          {1, true, u"（[] [中文]）。¶"},
        {2, true, u"（[中] [文]）。¶"},         {3, true, u"（[中文] []）。¶"},
        {4, true, u"（[中文]） []。¶"},        {5, false, u"（[中文]）。¶"},
        {-1, false, u"（[中文]）。¶"},
    };
    for (const TSplitCase& c : cases) {
        Doc().Words.Clear();
        TBWWord* w = AddWord(u"中文"_s);
        w->SetLeadingText(u"（"_s);
        w->SetTrailingText(u"）。"_s);
        w->SetEndParagraph(true);
        EXPECT_EQ(Doc().SplitWord(0, c.Position, false, false), c.Done) << c.Position;
        EXPECT_EQ(Render(), QString::fromUtf16(c.Words)) << c.Position;
    }
    EXPECT_FALSE(Doc().SplitWord(7, 1, false, false));
}

}   // namespace
