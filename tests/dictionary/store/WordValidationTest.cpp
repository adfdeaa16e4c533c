// The acceptance test of a word before it is stored: each word of the table
// fails exactly one condition, or none.
#include <gtest/gtest.h>

#include "dictionary/store/WordValidation.h"
#include "tests/dictionary/DictionaryFixture.h"
#include "tests/dictionary/WordCharData.h"
#include "tests/support/QtPrinters.h"

namespace {

class WordValidation : public TWordCharDataTest {};

}  // namespace

TEST_F(WordValidation, EachWordFailsOneConditionOrNone)
{
    const QString longPinyin = QStringLiteral("zhong1 ").repeated(12).trimmed();   // 83 characters
    struct TCase {
        TChinWordData Word;
        TWordRejection Rejection;
    };
    const QList<TCase> cases = {
        {WordData(u"中"_qs, u"中"_qs, u"zhong1"_qs, u"jung1"_qs), wrAccepted},
        {WordData(u"银行"_qs, u""_qs, u"yin2 hang2"_qs, u""_qs), wrAccepted},
        {WordData(u""_qs, u"銀行"_qs, u""_qs, u"ngan4 hong4"_qs), wrAccepted},
        {WordData(u"中"_qs, u"中"_qs, u"-"_qs, u"jung1"_qs), wrAccepted},
        {WordData(u"中"_qs, u"中"_qs, u"zhong1"_qs, u"-"_qs), wrAccepted},
        // A headword ending in "?" is not present: the other one and the reading carry the word.
        {WordData(u"中?"_qs, u"中"_qs, u"zhong1"_qs, u""_qs), wrAccepted},
        // 什麼 is the usual traditional spelling, not a variant.
        {WordData(u"什么"_qs, u"什麼"_qs, u"shen2 me5"_qs, u""_qs), wrAccepted},
        {WordData(u"中 后"_qs, u"中 後"_qs, u"zhong1 hou4"_qs, u""_qs), wrSpaceInHeadword},
        {WordData(u"中"_qs, u"中"_qs, longPinyin, u"jung1"_qs), wrTooLong},
        {WordData(u"中中中中中中中中中中中"_qs, u""_qs, longPinyin.left(76), ""), wrTooLong},
        {WordData(u"爲"_qs, u"爲"_qs, u"wei4"_qs, u""_qs), wrVariantChar},
        {WordData(u"中"_qs, u""_qs, u""_qs, u"jung1"_qs), wrMissingTexts},
        {WordData(u"中"_qs, u"中"_qs, u"zhong1?"_qs, u"jung1?"_qs), wrMissingTexts},
        {WordData(u"中后"_qs, u"中"_qs, u"zhong1 hou4"_qs, u""_qs), wrLengthMismatch},
        {WordData(u"中,"_qs, u"中,"_qs, u"zhong1"_qs, u""_qs), wrExcludedChar},
        {WordData(u"中"_qs, u"中"_qs, u"zhong1 …"_qs, u""_qs), wrExcludedChar},
        {WordData(u"中"_qs, u"中"_qs, u"zhong9"_qs, u""_qs), wrUnknownSyllable},
        {WordData(u"中"_qs, u"中"_qs, u"zhong1"_qs, u"zung1"_qs), wrUnknownSyllable},   // Jyutping, not Yale
        {WordData(u"後"_qs, u"後"_qs, u"hou4"_qs, u""_qs), wrOtherScript},
        {WordData(u"们"_qs, u"们"_qs, u"men5"_qs, u""_qs), wrOtherScript},
        {WordData(u"AB"_qs, u"AB"_qs, u"A B"_qs, u""_qs), wrOtherScript},   // no Chinese character
        {WordData(u"好"_qs, u"好"_qs, u"hao3"_qs, u""_qs), wrOtherScript},   // a character the tables do not know
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Word.Simplified.toStdString() + " / " + c.Word.Traditional.toStdString() + " / "
                     + c.Word.Pinyin.toStdString() + " / " + c.Word.Cantonese.toStdString());
        EXPECT_EQ(int(WordRejection(c.Word)), int(c.Rejection));
        EXPECT_EQ(ValidateWordData(c.Word), c.Rejection == wrAccepted);
    }
}

TEST(WordTextPresence, LimitsAndTheQuestionMark)
{
    EXPECT_TRUE(IsPresentHeadword(QStringLiteral("中中中中中中中中中中")));
    EXPECT_FALSE(IsPresentHeadword(QStringLiteral("中中中中中中中中中中中")));
    EXPECT_FALSE(IsPresentHeadword(QString()));
    EXPECT_FALSE(IsPresentHeadword(QStringLiteral("?")));
    EXPECT_TRUE(IsPresentHeadword(QStringLiteral("?中")));
    EXPECT_TRUE(IsPresentReading(QString(79, u'a')));
    EXPECT_FALSE(IsPresentReading(QString(80, u'a')));
}
