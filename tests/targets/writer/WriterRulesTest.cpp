// The Writer target's decisions that need no office.
#include <gtest/gtest.h>

#include "targets/writer/WriterRules.h"

namespace {

// Turns pairs of UTF-16 literals into the entry list that CountRubyWords and JoinRubyWords take.
// An entry with an empty ruby stands for text without a reading, such as the space between two
// words.
QList<TRubyText> Rubies(std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries)
{
    QList<TRubyText> list;
    for (const auto& [base, ruby] : entries)
        list.append({QString::fromUtf16(base), QString::fromUtf16(ruby)});
    return list;
}

// Every refusal in the merge table starts with this line; the \r separates it from the reason that
// follows.
const QString NotMerged = QStringLiteral("The selected words could not be merged.\r");

}  // namespace

TEST(WriterRules, TheAddressAndTheAcceptArgument)
{
    // The pipe name ends in the login name, so it is fixed here: "li" gives brushwell-li.
    qputenv("LOGNAME", "li");
    EXPECT_EQ(DefaultOfficeUrl(), QStringLiteral("uno:pipe,name=brushwell-li;urp;StarOffice.ComponentContext"));
    // Only the leading "uno:" is exchanged for "--accept=". The rest must stay the same, or the
    // office would listen at another address than the one the target connects to.
    EXPECT_EQ(OfficeAcceptArgument(DefaultOfficeUrl()),
              QStringLiteral("--accept=pipe,name=brushwell-li;urp;StarOffice.ComponentContext"));
    EXPECT_EQ(OfficeAcceptArgument(QStringLiteral("uno:socket,host=127.0.0.1,port=2002;urp;X")),
              QStringLiteral("--accept=socket,host=127.0.0.1,port=2002;urp;X"));
}

TEST(WriterRules, ASpaceGoesOnlyAfterAnOrdinaryCharacter)
{
    // A space needs both sides to agree: Before must be one letter, digit or ideograph, and First
    // must not be closing punctuation. Empty text, an opening bracket, a blank or a line break
    // before the cursor rules it out, whatever First is.
    const struct {
        char16_t First;
        const char16_t* Before;
        bool Space;
    } cases[] = {
        {0, u"a", true},       {u'你', u"好", true},  {u'n', u"8", true},
        {0, u"", false},       {0, u"(", false},      {0, u"「", false},   {0, u" ", false}, {0, u"\n", false},
        {u',', u"a", false},   {u'。', u"a", false},  {u'」', u"a", false},
        // Two units before the cursor (a character beyond the BMP) count
        // as no single character.
        {0, u"\U00020000", false},
    };
    for (const auto& c : cases) {
        // The rows have no names, so the trace shows the text before the cursor and the code of
        // First as a number, 20320 for 你.
        SCOPED_TRACE(QString::fromUtf16(c.Before).toStdString() + " " + std::to_string(int(c.First)));
        EXPECT_EQ(WriterNeedsSpace(QChar(c.First), QString::fromUtf16(c.Before)), c.Space);
    }
}

TEST(WriterRules, MergeCountsRefusesAndJoins)
{
    // Blank entries count for nothing, so 你好, a space and 世界 make 2 words and 4 characters. Plain
    // text ends the count: after 和 the word 世界 is left out and the result stays at 1 word. When
    // several rules are broken, the word limit is reported first: 11 words of 11 characters get
    // the 2 to 10 message, and only 2 words of 6 + 5 characters get the one about length.
    const struct {
        const char* Name;
        QList<TRubyText> Entries;
        int Words, Chars;
        bool More;
        QString Refusal;
    } cases[] = {
        {"two words", Rubies({{u"你好", u"nǐ hǎo"}, {u" ", u""}, {u"世界", u"shì jiè"}}), 2, 4, false, {}},
        {"one word asks for more", Rubies({{u"你好", u"nǐ hǎo"}, {u" ", u""}}), 1, 2, true,
         NotMerged + QStringLiteral("Please select between 2 and 10 words and try again.")},
        {"plain text between", Rubies({{u"你好", u"nǐ hǎo"}, {u"和", u""}, {u"世界", u"shì jiè"}}), 1, 2, false,
         NotMerged + QStringLiteral("Please select between 2 and 10 words and try again.")},
        {"plain text after two", Rubies({{u"你", u"nǐ"}, {u"好", u"hǎo"}, {u"和", u""}, {u"世", u"shì"}}), 2, 2,
         false, NotMerged + QStringLiteral("Selected words should only be separated by spaces.")},
        {"eleven words",
         Rubies({{u"一", u"yī"}, {u"二", u"èr"}, {u"三", u"sān"}, {u"四", u"sì"}, {u"五", u"wǔ"}, {u"六", u"liù"},
                 {u"七", u"qī"}, {u"八", u"bā"}, {u"九", u"jiǔ"}, {u"十", u"shí"}, {u"百", u"bǎi"}}),
         11, 11, false, NotMerged + QStringLiteral("Please select between 2 and 10 words and try again.")},
        {"eleven characters", Rubies({{u"一二三四五六", u"a"}, {u"七八九十百", u"b"}}), 2, 11, false,
         NotMerged + QStringLiteral("The merged word must contain at most 10 Chinese characters.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both decisions are made from this count alone. It has to record more than the two
        // numbers: "one word asks for more" and "plain text between" both give 1 word and 2
        // characters, yet only the first may ask for more.
        const TRubyCount count = CountRubyWords(c.Entries);
        EXPECT_EQ(count.Words, c.Words);
        EXPECT_EQ(count.Chars, c.Chars);
        EXPECT_EQ(MergeNeedsMoreWords(count), c.More);
        EXPECT_EQ(MergeRefusal(count), c.Refusal);
    }

    // The readings as they stand, joined by an apostrophe under Pinyin
    // with tone marks only.
    const QList<TRubyText> words = Rubies({{u" 你好", u"Nǐ hǎo "}, {u" ", u""}, {u"世界 ", u" ōu"}});
    QString chars;
    QString reading;
    // Blanks around the bases and readings are dropped and the blank entry adds nothing, while the
    // space inside "Nǐ hǎo" and its capital stay. The second reading begins with ō, which counts
    // as an o, so the apostrophe is put in.
    JoinRubyWords(words, 1, chars, reading);
    EXPECT_EQ(chars, QStringLiteral("你好世界"));
    EXPECT_EQ(reading, QStringLiteral("Nǐ hǎo’ōu"));
    // The same words under another scheme number are joined by a hyphen instead.
    JoinRubyWords(words, 26, chars, reading);
    EXPECT_EQ(reading, QStringLiteral("Nǐ hǎo-ōu"));

    // The apostrophe stands only before a syllable that begins with a, e or
    // o; other syllables follow as the readings write them.
    const struct {
        // Without the mark, fāng and àn would run together as fāngàn, which also reads as fān gàn.
        // A capital Ō needs it as well. The last row gets a space because its readings already
        // write their syllables apart.
        const char16_t *First, *Second, *Joined;
    } joins[] = {
        {u"péngyou", u"xièxie", u"péngyouxièxie"},
        {u"fāng", u"àn", u"fāng’àn"},
        {u"xī", u"Ōu", u"xī’Ōu"},
        {u"nǐ hǎo", u"shì jiè", u"nǐ hǎo shì jiè"},
    };
    for (const auto& join : joins) {
        // The bases are mere fillers, since only the reading is compared.
        JoinRubyWords(Rubies({{u"甲", join.First}, {u"乙", join.Second}}), 1, chars, reading);
        EXPECT_EQ(reading, QString::fromUtf16(join.Joined));
    }
}

TEST(WriterRules, SplitRefusesWhatIsNoSelectedWord)
{
    // Only the first row may be split: two characters, a reading long enough for them, and a
    // selection equal to the whole word. Each other row breaks one of these: a single character, a
    // reading of one letter, an empty selection, or the characters in another order.
    const struct {
        const char16_t *Chars, *Reading, *Selected;
        bool Refused;
    } cases[] = {
        {u"你好", u"nǐ hǎo", u"你好", false}, {u"你", u"nǐ", u"你", true},  {u"你好", u"n", u"你好", true},
        {u"你好", u"nǐ hǎo", u"", true},      {u"你好", u"nǐ hǎo", u"好你", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Chars).toStdString());
        EXPECT_EQ(SplitRefused(QString::fromUtf16(c.Chars), QString::fromUtf16(c.Reading),
                               QString::fromUtf16(c.Selected)),
                  c.Refused);
    }
}

TEST(WriterRules, TheWindowTakesItsInnerBoundsFromTheFrameThickness)
{
    // An About window of 406 x 331 around a picture of 400 x 300: a border
    // of 3 and a caption of 28.
    const TWindowFrameMetrics frame = FrameMetricsFromWindow(406, 331, 400, 300);
    // The spare width is shared by the left and right border: (406 - 400) / 2 = 3.
    EXPECT_EQ(frame.Border, 3);
    // The spare height is 331 - 300 = 31. Taking off the bottom border of 3 leaves 28, so the
    // caption figure includes the top border.
    EXPECT_EQ(frame.Caption, 28);
    // An odd difference truncates towards zero.
    EXPECT_EQ(FrameMetricsFromWindow(405, 331, 400, 300).Border, 2);
    // Left is 100 + 3 and top 50 + 28. The width loses two borders, 800 - 6 = 794, and the height
    // loses the caption and one border, 600 - 28 - 3 = 569.
    const TWindowRect inner = InnerWindowRect(100, 50, 800, 600, frame);
    EXPECT_EQ(inner.Left, 103);
    EXPECT_EQ(inner.Top, 78);
    EXPECT_EQ(inner.Width, 794);
    EXPECT_EQ(inner.Height, 569);
}
