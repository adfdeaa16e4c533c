// Readings and script forms of single characters over the small fixture.
#include <QList>
#include <gtest/gtest.h>

#include "dictionary/chardata/CharCandidates.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/support/QtPrinters.h"

namespace {

// A zero ends the used part of a slot. Counting up to it, rather than trusting Count, also works
// for collectors that leave Count to their caller.
QList<quint16> Items(const TCharCandidates& slot)
{
    QList<quint16> items;
    for (quint16 item : slot.Items) {
        if (item == 0)
            break;
        items.append(item);
    }
    return items;
}

// The erhua has a fixed id of its own, so "r" is not passed to the lookup function; all other
// syllables are.
QList<quint16> Ids(std::initializer_list<const char*> syllables, quint16 (*idOf)(const QString&))
{
    QList<quint16> ids;
    for (const char* syllable : syllables)
        ids.append(syllable == QLatin1String("r") ? ErhuaSyllableId : idOf(QString::fromLatin1(syllable)));
    return ids;
}

QList<quint16> Pinyin(std::initializer_list<const char*> syllables)
{
    return Ids(syllables, PinyinId);
}

QList<quint16> Yale(std::initializer_list<const char*> syllables)
{
    return Ids(syllables, YaleId);
}

QList<quint16> Chars(const QString& text)
{
    QList<quint16> codes;
    for (QChar ch : text)
        codes.append(ch.unicode());
    return codes;
}

class CharCandidates : public TSmallCharDataTest {};

}  // namespace

TEST(AddCandidateTest, RefusesZeroDuplicatesAndAFullSlot)
{
    TCharCandidates slot{};
    EXPECT_FALSE(AddCandidate(0, slot));
    EXPECT_TRUE(AddCandidate(7, slot));
    EXPECT_FALSE(AddCandidate(7, slot));
    // The 7 takes one place and the values 100 to 123 the other 24, which fills the slot. The 500
    // is then refused for lack of room, and the last item is still 123.
    for (quint16 value = 100; value < 124; ++value)
        EXPECT_TRUE(AddCandidate(value, slot)) << value;
    EXPECT_FALSE(AddCandidate(500, slot));
    EXPECT_EQ(slot.Items[MaxCandidates - 1], 123);
}

TEST_F(CharCandidates, LoadsTheFixtureFiles)
{
    const TdmCharData* data = GetCharData();
    EXPECT_TRUE(data->MissingFiles().isEmpty());
    EXPECT_EQ(data->tblMandSyllables.RecordCount(), 2120);
    EXPECT_EQ(data->tblCantSyllables.RecordCount(), 4170);
    EXPECT_EQ(data->tblRadicals.RecordCount(), 2);
    EXPECT_EQ(data->tblRadChars.RecordCount(), 2);
    EXPECT_GT(data->tblMandChars.RecordCount(), 10);
    // The reading hao3 belongs to 好, while hao1 is a valid syllable that no character of the
    // fixture has.
    EXPECT_TRUE(data->MandSyllables().HasChars(PinyinId("hao3")));
    EXPECT_FALSE(data->MandSyllables().HasChars(PinyinId("hao1")));

    // idxMandCantOrder holds only the rows linked to a Mandarin reading.
    TMemTable& cantChars = GetCharData()->tblCantChars;
    // The walk below depends on this index; in another order it would also meet the row without a
    // link and fail.
    ASSERT_TRUE(cantChars.SetIndexName("idxMandCantOrder"));
    int linked = 0;
    for (cantChars.First(); !cantChars.Eof(); cantChars.Next()) {
        EXPECT_GT(cantChars.AsInteger("cc_MandRomID"), 0);
        ++linked;
    }
    // Exactly one Cantonese row of the fixture has no Mandarin reading, and RecordCount still
    // includes it while the index is active.
    EXPECT_EQ(linked, cantChars.RecordCount() - 1);
}

TEST_F(CharCandidates, MandarinReadingsWithHintsAndExtras)
{
    struct TCase {
        const char16_t* Char;
        bool Traditional;
        bool IsLast;
        // Null means no hint and is passed on as id 0.
        const char* CantoneseHint;
        QList<quint16> Expected;
        // The return value, OwnCount and Count differ. For 好 at the end of a word the slot holds
        // hao3, hao4 and hao5: Count is 3, but the result and OwnCount are 2, as the added neutral
        // tone is not one of its own readings. For 儿 the erhua does count in OwnCount, giving 2,
        // but not in the result, which is 1.
        int Result;
        int OwnCount;
    };
    const QList<TCase> cases = {
        {u"好", false, false, nullptr, Pinyin({"hao3", "hao4"}), 2, 2},
        // The last character gets the neutral tone of its readings after them.
        {u"好", false, true, nullptr, Pinyin({"hao3", "hao4", "hao5"}), 2, 2},
        {u"了", false, true, nullptr, Pinyin({"le5", "liao3", "liao5"}), 2, 2},
        // 儿 (simplified) and 兒 (traditional) end a word with the erhua.
        {u"儿", false, true, nullptr, Pinyin({"er2", "r"}), 1, 2},
        {u"兒", true, true, nullptr, Pinyin({"er2", "r"}), 1, 2},
        {u"兒", false, true, nullptr, {}, 0, 0},
        // The Cantonese hint puts the linked reading first and counts 1.
        {u"行", true, false, "hong4", Pinyin({"hang2", "xing2"}), 1, 2},
        {u"行", true, false, "hang4", Pinyin({"xing2", "hang2"}), 1, 2},
        {u"行", true, false, "hou2", Pinyin({"xing2", "hang2"}), 2, 2},
        // A hint is only for traditional characters.
        {u"行", false, false, "hong4", Pinyin({"xing2", "hang2"}), 2, 2},
        {u"X", false, true, nullptr, {}, 0, 0},
    };
    for (const TCase& c : cases) {
        // Each case needs a zeroed slot, because candidates are added behind those already there.
        // That also removes repeats: 了 yields le5 and liao3, and since the neutral tone of le5 is
        // le5 itself, only liao5 is added.
        TCharCandidates slot{};
        const quint16 hint = c.CantoneseHint ? YaleId(c.CantoneseHint) : 0;
        const int result = CollectMandarinReadings(QChar(c.Char[0]), c.Traditional, c.IsLast, slot, hint);
        SCOPED_TRACE(QString::fromUtf16(c.Char).toStdString());
        EXPECT_EQ(Items(slot), c.Expected);
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(slot.OwnCount, c.OwnCount);
        EXPECT_EQ(slot.Count, c.Expected.size());
    }
}

TEST_F(CharCandidates, CantoneseReadingsLinkedReadingFirst)
{
    TCharCandidates slot{};
    // The Mandarin reading hang2 is linked to hong4, which moves to the front, and the result 1
    // says that one reading fits. Both remain in the slot as alternatives.
    EXPECT_EQ(CollectCantoneseReadings(u'行', slot, PinyinId("hang2")), 1);
    EXPECT_EQ(Items(slot), Yale({"hong4", "hang4"}));
    slot = {};
    EXPECT_EQ(CollectCantoneseReadings(u'行', slot, 0), 2);
    EXPECT_EQ(Items(slot), Yale({"hang4", "hong4"}));
    slot = {};
    // The syllable hao3 is no reading of 行, so the result and order are the same as without any
    // hint.
    EXPECT_EQ(CollectCantoneseReadings(u'行', slot, PinyinId("hao3")), 2);
    EXPECT_EQ(slot.Count, 0) << "the caller sets Count";
}

TEST_F(CharCandidates, TraditionalFormsOfTheReadingComeFirst)
{
    struct TCase {
        char16_t Simp;
        const char* Reading;
        bool FirstOnly;
        QString Expected;
        int Result;
    };
    const QList<TCase> cases = {
        {u'发', "fa4", false, QStringLiteral("髮發"), 2},
        {u'发', "fa1", false, QStringLiteral("發髮"), 2},
        {u'发', "fa4", true, QStringLiteral("髮"), 1},
        {u'发', nullptr, false, QStringLiteral("發髮"), 2},
        {u'后', "hou4", false, QStringLiteral("後后"), 2},
        {u'后', nullptr, false, QStringLiteral("后後"), 2},
        {u'好', "hao3", false, QStringLiteral("好"), 1},
        {u'X', "hao3", false, QString(), 0},
    };
    // The reading reorders the forms but does not remove any: 发 read fa4 puts 髮 (hair) before 發,
    // and fa1 does the reverse. Only FirstOnly cuts the list to the leading form. Without a
    // reading the data's own order holds, and an unknown character gives nothing.
    for (const TCase& c : cases) {
        TCharCandidates slot{};
        const int result = CollectTraditionalForms(c.Simp, c.Reading ? PinyinId(c.Reading) : 0, slot, c.FirstOnly);
        EXPECT_EQ(Items(slot), Chars(c.Expected)) << int(c.Simp) << " " << (c.Reading ? c.Reading : "-");
        EXPECT_EQ(result, c.Result);
    }
}

TEST_F(CharCandidates, SimplifiedFormsOfATraditionalCharacter)
{
    TCharCandidates slot{};
    EXPECT_EQ(CollectSimplifiedForms(u'後', PinyinId("hou4"), slot), 1);
    EXPECT_EQ(Items(slot), Chars(QStringLiteral("后")));
    // Without this reset 发 would be added behind the 后 of the previous call.
    slot = {};
    EXPECT_EQ(CollectSimplifiedForms(u'髮', 0, slot), 1);
    EXPECT_EQ(Items(slot), Chars(QStringLiteral("发")));
    slot = {};
    EXPECT_EQ(CollectSimplifiedForms(u'X', PinyinId("hou4"), slot), 0);
}

TEST_F(CharCandidates, NeutralToneOfEveryTone)
{
    EXPECT_EQ(NeutralToneSyllable(PinyinId("hao1")), PinyinId("hao5"));
    EXPECT_EQ(NeutralToneSyllable(PinyinId("hao3")), PinyinId("hao5"));
    EXPECT_EQ(NeutralToneSyllable(PinyinId("hao5")), PinyinId("hao5"));
    // The erhua has no tone to change and is returned as it is, while 0 and an id beyond the 2120
    // syllables give 0.
    EXPECT_EQ(NeutralToneSyllable(ErhuaSyllableId), ErhuaSyllableId);
    EXPECT_EQ(NeutralToneSyllable(0), 0);
    EXPECT_EQ(NeutralToneSyllable(9999), 0);
}

TEST_F(CharCandidates, CharSyllablesByLanguageAndScript)
{
    TBWWordArray syllables;
    // The scheme selects the language and the number the script, 1 for simplified and 2 for
    // traditional. Jyutping therefore returns Cantonese syllables, whose ids are the same as for
    // Yale.
    CharSyllables(u'行', rsPinyinDigits, 1, syllables);
    EXPECT_EQ(syllables, Pinyin({"xing2", "hang2"}));
    CharSyllables(u'行', rsJyutping, 1, syllables);
    EXPECT_EQ(syllables, Yale({"hang4", "hong4"}));
    CharSyllables(u'後', rsPinyinMarks, 2, syllables);
    EXPECT_EQ(syllables, Pinyin({"hou4"}));
    // As a simplified character 後 has no reading, and the hou4 left in the list by the call before
    // must be cleared.
    CharSyllables(u'後', rsPinyinMarks, 1, syllables);
    EXPECT_TRUE(syllables.isEmpty());
    CharSyllables(u'行', rsNone, 1, syllables);
    EXPECT_TRUE(syllables.isEmpty());
}

// Far more readings than a slot holds: the list stops at 25, the neutral
// tones find no room, and nothing is written past the slot.
TEST(CharCandidatesLimits, ManyReadingsFillTwentyFivePlaces)
{
    TCharDataRows rows;
    const QStringList syllables = {"ba", "pa", "ma", "fa", "da", "ta", "na", "la", "ga", "ka"};
    for (const QString& syllable : syllables) {
        // Ten syllables in three tones make 30 readings, five more than a slot can take. They are
        // numbered in the order of adding, so ba1 has to come first.
        for (int tone = 1; tone <= 3; ++tone)
            rows.AddReading(u'丁', u'丁', syllable + QString::number(tone), int(rows.MandChars.size()) + 1, 1);
    }
    TCharDataRowsFolder folder(rows);
    // The guard lies directly behind the slot, so an item written past its end would change the
    // value checked below.
    struct TGuarded {
        TCharCandidates Slot{};
        quint16 Guard = 0xBEEF;
    } guarded;
    EXPECT_EQ(CollectMandarinReadings(u'丁', false, true, guarded.Slot, 0), MaxCandidates);
    EXPECT_EQ(guarded.Slot.Count, MaxCandidates);
    EXPECT_EQ(guarded.Slot.Items[0], PinyinId("ba1"));
    EXPECT_EQ(guarded.Guard, 0xBEEF);
}
