// The Cantonese of each sense of a headword with several Mandarin readings:
// the words' votes, the tone correspondence where no word votes, the
// authored exceptions, and the headwords left as to-jyutping reads them.
#include <QFile>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"
#include "tools/chardata/SyllableIds.h"
#include "tools/maindict/CantoneseSenses.h"
#include "tools/maindict/ToneCorrespondence.h"

using namespace Qt::StringLiterals;

namespace {

// to-jyutping's readings in context, as cantonese-words.txt gives them.
const TCantoneseWords Words{
    {u"好"_s, {u"hou2"_s}},           {u"好人"_s, {u"hou2"_s, u"jan4"_s}},
    {u"愛好"_s, {u"oi3"_s, u"hou3"_s}}, {u"好奇"_s, {u"hou3"_s, u"kei4"_s}},
    {u"好事"_s, {u"hou2"_s, u"si6"_s}}, {u"行"_s, {u"haang4"_s}},
    {u"行人"_s, {u"hang4"_s, u"jan4"_s}}, {u"行走"_s, {u"haang4"_s, u"zau2"_s}},
    {u"步行"_s, {u"bou6"_s, u"haang4"_s}}, {u"行路"_s, {u"haang4"_s, u"lou6"_s}},
    {u"銀行"_s, {u"ngan4"_s, u"hong4"_s}}, {u"號"_s, {u"hou6"_s}},
    {u"車"_s, {u"ce1"_s}},            {u"女人"_s, {u"neoi5"_s, u"jan2"_s}},
    {u"重"_s, {u"cung5"_s}},            {u"吧"_s, {u"baa6"_s}},
    {u"酒吧"_s, {u"zau2"_s, u"baa1"_s}}, {u"車馬"_s, {u"ce1"_s, u"maa5"_s}},
};

// Candidates, most likely first, as cantonese-chars.txt gives them.
const TCantoneseCandidates Chars{
    {U'好', {u"hou2"_s, u"hou3"_s}},
    {U'行', {u"haang4"_s, u"hang4"_s, u"hong4"_s}},
    {U'號', {u"hou6"_s, u"hou4"_s, u"hou2"_s}},
    {U'車', {u"ce1"_s, u"geoi1"_s}},
    {U'人', {u"jan4"_s, u"jan2"_s}},
    {U'重', {u"cung5"_s, u"cung4"_s, u"zung6"_s}},
    {U'吧', {u"baa6"_s, u"baa1"_s}},
};

QList<TCedictEntry> Entries()
{
    const QStringList lines{
        u"好 好 hao3"_s,       u"好 好 hao4"_s,           u"好人 好人 hao3 ren2"_s, u"愛好 爱好 ai4 hao4"_s,
        u"好奇 好奇 hao4 qi2"_s, u"好事 好事 hao3 shi4"_s,   u"好事 好事 hao4 shi4"_s, u"行 行 xing2"_s,
        u"行 行 hang2"_s,      u"行人 行人 xing2 ren2"_s,  u"行走 行走 xing2 zou3"_s, u"步行 步行 bu4 xing2"_s,
        u"行路 行路 xing2 lu4"_s, u"銀行 银行 yin2 hang2"_s, u"號 号 hao4"_s,         u"號 号 hao2"_s,
        u"車 车 che1"_s,       u"車 车 ju1"_s,            u"女人 女人 nu:3 ren2"_s, u"女人 女人 nu:3 ren5"_s,
        u"重 重 zhong4"_s,     u"吧 吧 ba1"_s,            u"吧 吧 ba5"_s,           u"酒吧 酒吧 jiu3 ba1"_s,
        u"車馬 车马 che1 ma3"_s, u"車馬 车马 ju1 ma3"_s,
    };
    QList<TCedictEntry> entries;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u' ');
        entries.append({fields[0], fields[1], fields.mid(2)});
    }
    return entries;
}

const TCantoneseExceptions Exceptions{{u"車"_s, u"ju1"_s, {u"geoi1"_s}}};

} // namespace

TEST(CantoneseSenses, EachSenseGetsItsOwnReading)
{
    const TCantoneseBySense senses(Words, Chars, Entries(), Exceptions);
    const struct {
        QString Traditional;
        QString Pinyin;
        QStringList Expected;
    } cases[] = {
        // Two senses, each with words that vote for its reading.
        {u"好"_s, u"hao3"_s, {u"hou2"_s}},
        {u"好"_s, u"hao4"_s, {u"hou3"_s}},
        {u"好"_s, u"Hao4"_s, {u"hou3"_s}},   // a capital names the same reading
        // Three votes for the character's most likely reading, which may
        // be to-jyutping's fallback, lose to one vote for another.
        {u"行"_s, u"xing2"_s, {u"hang4"_s}},
        {u"行"_s, u"hang2"_s, {u"hong4"_s}},
        // No word votes: the reading in context keeps the tone
        // correspondence for hao4 and stays; for hao2 the candidate that
        // keeps it wins.
        {u"號"_s, u"hao4"_s, {u"hou6"_s}},
        {u"號"_s, u"hao2"_s, {u"hou4"_s}},
        // The exception, where the evidence keeps ce1.
        {u"車"_s, u"ju1"_s, {u"geoi1"_s}},
        {u"車"_s, u"che1"_s, {u"ce1"_s}},
        {u"車馬"_s, u"ju1 ma3"_s, {u"geoi1"_s, u"maa5"_s}},   // the character's exception holds in words
        {u"車馬"_s, u"che1 ma3"_s, {u"ce1"_s, u"maa5"_s}},
        // A word with two readings changes only where they differ.
        {u"好事"_s, u"hao3 shi4"_s, {u"hou2"_s, u"si6"_s}},
        {u"好事"_s, u"hao4 shi4"_s, {u"hou3"_s, u"si6"_s}},
        {u"好事"_s, u"Hao4-shi4"_s, {u"hou3"_s, u"si6"_s}},   // a stored separator
        // Readings that differ only in a neutral tone are one sense, in any
        // spelling of ü.
        {u"女人"_s, u"nu:3 ren2"_s, {u"neoi5"_s, u"jan2"_s}},
        {u"女人"_s, u"nü3 ren5"_s, {u"neoi5"_s, u"jan2"_s}},
        {u"女人"_s, u"nv3 ren2"_s, {u"neoi5"_s, u"jan2"_s}},
        // A single character in the neutral tone is a particle: its full
        // tone is another sense. The particle keeps the reading in context.
        {u"吧"_s, u"ba1"_s, {u"baa1"_s}},
        {u"吧"_s, u"ba5"_s, {u"baa6"_s}},
        // One Mandarin reading: to-jyutping's, though the tone
        // correspondence would pick zung6.
        {u"重"_s, u"zhong4"_s, {u"cung5"_s}},
        {u"無"_s, u"wu2"_s, {}},   // no reading of the headword
    };
    for (const auto& c : cases) {
        EXPECT_EQ(senses.Jyutping(c.Traditional, c.Pinyin), c.Expected)
            << c.Traditional.toStdString() << " " << c.Pinyin.toStdString();
    }
}

TEST(CantoneseSenses, CountsTheChangedEntriesByEvidence)
{
    const TSenseCounts& counts = TCantoneseBySense(Words, Chars, Entries(), Exceptions).Counts();
    EXPECT_EQ(counts.Headwords, 8);   // 好 好事 行 號 車 車馬 女人 吧
    EXPECT_EQ(counts.Entries, 16);
    EXPECT_EQ(counts.Changed[seNone], 0);
    EXPECT_EQ(counts.Changed[seWords], 5);   // 好 hao4, 好事 hao4 shi4, 行 xing2, 行 hang2, 吧 ba1
    EXPECT_EQ(counts.Changed[seTone], 1);    // 號 hao2
    EXPECT_EQ(counts.Changed[seException], 2);   // 車 ju1, 車馬 ju1 ma3
}

TEST(CantoneseSenses, ToneCorrespondence)
{
    const struct {
        QString Mandarin;
        QString Jyutping;
        bool Keeps;
    } cases[] = {
        {u"zhong1"_s, u"zung1"_s, true}, {u"zhong1"_s, u"zung3"_s, false}, {u"hang2"_s, u"hong4"_s, true},
        {u"hang2"_s, u"hang6"_s, false}, {u"hao3"_s, u"hou2"_s, true},    {u"nu:3"_s, u"neoi5"_s, true},
        {u"hao3"_s, u"hou3"_s, false},   {u"hao4"_s, u"hou3"_s, true},    {u"zhong4"_s, u"zung6"_s, true},
        {u"zhong4"_s, u"cung5"_s, false}, {u"zhong5"_s, u"zung1"_s, true},
        // Entering tones: a stop final with tone 1 or 3 fits any Mandarin
        // tone, with tone 6 only Mandarin 2 and 4; never a Mandarin
        // syllable with a nasal final.
        {u"jue2"_s, u"gok3"_s, true},    {u"shi4"_s, u"sik1"_s, true},    {u"xue2"_s, u"hok6"_s, true},
        {u"le4"_s, u"lok6"_s, true},     {u"le1"_s, u"lok6"_s, false},    {u"shi3"_s, u"sap6"_s, false},
        {u"pan2"_s, u"but3"_s, false},   {u"sheng1"_s, u"sik1"_s, false},
        {u"hao4"_s, u"hou"_s, false},    // no tone
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeepsToneCorrespondence(c.Mandarin, c.Jyutping), c.Keeps)
            << c.Mandarin.toStdString() << " " << c.Jyutping.toStdString();
    }
}

TEST(CantoneseSenses, ReadsExceptions)
{
    const TCantoneseExceptions read = ReadCantoneseExceptionsText(
        u"# traditional\tPinyin\tJyutping\n車\tju1\tgeoi1\r\n\n行頭\thang2 tou2\thong4 tau4\nnot three fields\n"_s);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].Traditional, u"車"_s);
    EXPECT_EQ(read[0].Pinyin, u"ju1"_s);
    EXPECT_EQ(read[0].Jyutping, QStringList{u"geoi1"_s});
    EXPECT_EQ(read[1].Jyutping, (QStringList{u"hong4"_s, u"tau4"_s}));
}

// Every authored exception names real syllables, one per character.
TEST(CantoneseSenses, AuthoredExceptionsAreWellFormed)
{
    QFile file(QStringLiteral(BW_SOURCE_DIR "/data/maindict/cantonese-senses.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const TCantoneseExceptions exceptions = ReadCantoneseExceptionsText(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(exceptions.isEmpty());
    for (const TCantoneseException& exception : exceptions) {
        const QStringList pinyin = exception.Pinyin.split(u' ');
        const qsizetype characters = exception.Traditional.toUcs4().size();
        EXPECT_EQ(pinyin.size(), characters) << exception.Traditional.toStdString();
        EXPECT_EQ(exception.Jyutping.size(), characters) << exception.Traditional.toStdString();
        for (const QString& syllable : pinyin)
            EXPECT_NE(MandarinIdFromNumbered(syllable), 0) << syllable.toStdString();
        for (const QString& syllable : exception.Jyutping)
            EXPECT_NE(CantoneseIdFromJyutping(syllable), 0) << syllable.toStdString();
    }
}
