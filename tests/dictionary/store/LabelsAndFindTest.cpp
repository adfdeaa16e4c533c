// Labels, flag letters, and finding entries again by their texts.
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"

// A label line reads "name (abbreviation)=id", and the text returned is the abbreviation. Unknown
// and negative ids give that of line zero.
TEST(Labels, TextOfAnIdFallsBackToLineZero)
{
    TDictionary dict;
    const QStringList list{u"- (-)=0"_qs, u"noun (n)=1"_qs, u"measure word (mw)=4"_qs, u"no abbreviation=5"_qs};
    EXPECT_EQ(dict.GetLabelText(4, list), u"mw"_qs);
    EXPECT_EQ(dict.GetLabelText(7, list), u"-"_qs);
    EXPECT_EQ(dict.GetLabelText(0, list), u"-"_qs);
    EXPECT_EQ(dict.GetLabelText(-3, list), u"-"_qs);
    // Id 5 is found but has no abbreviation, which gives an empty text and not the fallback "-".
    EXPECT_TRUE(dict.GetLabelText(5, list).isEmpty());
    EXPECT_TRUE(dict.GetLabelText(1, QStringList()).isEmpty());
}

TEST(Labels, IdByTextAddsMissingLabelsUnderTheLowestFreeId)
{
    TDictionary dict;
    QStringList list{u"- (-)=0"_qs, u"noun (n)=1"_qs, u"verb (v)=3"_qs};
    EXPECT_EQ(dict.LabelIdByText(u"v"_qs, list, true), 3);
    // The comparison is case-sensitive, so "V" is not "v", and with false as the last argument
    // nothing is added.
    EXPECT_EQ(dict.LabelIdByText(u"V"_qs, list, false), 0);
    dict.Saved = true;
    // "-" and an empty text mean id 0 even when adding is permitted, so the list keeps its three
    // lines and Saved stays true.
    EXPECT_EQ(dict.LabelIdByText(u"-"_qs, list, true), 0);
    EXPECT_EQ(dict.LabelIdByText(QString(), list, true), 0);
    EXPECT_EQ(list.size(), 3);
    EXPECT_TRUE(dict.Saved);
    // Ids 0, 1 and 3 are taken, so the new label gets 2. Its text serves as both name and
    // abbreviation, and the dictionary now counts as unsaved.
    EXPECT_EQ(dict.LabelIdByText(u"adv2"_qs, list, true), 2);
    EXPECT_EQ(list.last(), u"adv2 (adv2)=2"_qs);
    EXPECT_FALSE(dict.Saved);
    EXPECT_EQ(dict.LabelIdByText(u"adv2"_qs, list, false), 2);
}

// A definition keeps its label ids in a quint8 and 0 is the empty label, so 1 to 255 can be given
// out. An id of -1 asks for the lowest free one; 0 as the result means refused.
TEST(Labels, AddLabelRefusesIdsThatARecordCannotHold)
{
    TDictionary dict;
    QStringList list{u"- (-)=0"_qs};
    EXPECT_EQ(dict.AddLabel(list, u"noun"_qs, 0, u"n"_qs), 0);
    EXPECT_EQ(dict.AddLabel(list, u"noun"_qs, 256, u"n"_qs), 0);
    EXPECT_EQ(dict.AddLabel(list, u"noun"_qs, 9, u"n"_qs), 9);
    EXPECT_EQ(list.last(), u"noun (n)=9"_qs);
    list = QStringList{u"- (-)=0"_qs};
    for (int id = 1; id <= 255; ++id)
        list << QStringLiteral("x (x%1)=%1").arg(id);
    EXPECT_EQ(dict.AddLabel(list, u"full"_qs, -1, u"f"_qs), 0);
    // Line zero holds id 0 and the loop appended the others in order, so index and id agree here.
    list.removeAt(17);   // frees id 17
    EXPECT_EQ(dict.AddLabel(list, u"free"_qs, -1, u"f"_qs), 17);
}

TEST(Labels, FlagLettersInTheirOrder)
{
    EXPECT_EQ(FormatDefFlagLetters(0, true), QString());
    // The two bits in 0x30 have no letter, which is why 0xFF below gives six letters for eight
    // bits.
    EXPECT_EQ(FormatDefFlagLetters(0x30, true), QString());
    EXPECT_EQ(FormatDefFlagLetters(0xFF, true), u"UIMC12"_qs);
    EXPECT_EQ(FormatDefFlagLetters(dfCantOnly | dfUserFlag2, true), u"C2"_qs);
    EXPECT_EQ(FormatDefFlagLetters(dfImported | dfUserFlag1, false).size(), 2);
}

TEST(FindEntry, NeedsAHeadwordAndAReading)
{
    auto dict = MakeDictionary({{u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs, {}}});
    EXPECT_EQ(dict->FindEntry(u"书"_qs, u"書"_qs, QString(), QString()), -1);
    EXPECT_EQ(dict->FindEntry(QString(), QString(), u"shu1"_qs, u"syu1"_qs), -1);
    // A text that begins with "+" counts as not given, so no headword is left here. In the next
    // call the simplified form and one reading are enough.
    EXPECT_EQ(dict->FindEntry(u"+书"_qs, u"+書"_qs, u"shu1"_qs, QString()), -1);
    EXPECT_EQ(dict->FindEntry(u"书"_qs, u"+書"_qs, u"+x"_qs, u"syu1"_qs), 1);
    EXPECT_EQ(dict->FindEntry(QString(), u"書"_qs, QString(), u"syu1"_qs), 1);
}

TEST(FindEntry, ExactReadingsWinAndTheSimplifiedFormMustAgree)
{
    auto dict = MakeDictionary({
        {u"干"_qs, u"乾"_qs, u"gan1"_qs, u"gon1"_qs, {Def(u"dry"_qs)}},
        {u"干"_qs, u"幹"_qs, u"gan4"_qs, u"gon3"_qs, {Def(u"to do"_qs)}},
        {u"乾"_qs, u"乾"_qs, u"qian2"_qs, u"kin4"_qs, {Def(u"heaven"_qs)}},
    });
    EXPECT_EQ(dict->FindEntry(u"干"_qs, QString(), u"gan4"_qs, QString()), 2);
    // 乾 with qian2 exists as entry 3, but its simplified form is 乾 and not 干. The next call leaves
    // the simplified form out and finds it.
    EXPECT_EQ(dict->FindEntry(u"干"_qs, u"乾"_qs, u"qian2"_qs, QString()), -1);
    EXPECT_EQ(dict->FindEntry(QString(), u"乾"_qs, u"qian2"_qs, u"kin4"_qs), 3);
    EXPECT_EQ(dict->FindEntry(u"干"_qs, QString(), u"gan3"_qs, QString()), -1);
    // gan1 belongs to entry 1 and gon3 to entry 2; both readings must fit the same entry.
    EXPECT_EQ(dict->FindEntry(u"干"_qs, QString(), u"gan1"_qs, u"gon3"_qs), -1);
}

// Entry 1 has no definitions, so "Chang2" may stand for its "chang2". 马 has one, and there the
// capital makes a difference.
TEST(FindEntry, CapitalsMatchAnEntryWithoutDefinitionsInLowerCase)
{
    auto dict = MakeDictionary({
        {u"长"_qs, u"長"_qs, u"chang2"_qs, u"coeng4"_qs, {}},
        {u"马"_qs, u"馬"_qs, u"ma3"_qs, u"maa5"_qs, {Def(u"horse"_qs)}},
    });
    EXPECT_EQ(dict->FindEntry(u"长"_qs, QString(), u"Chang2"_qs, QString()), 1);
    EXPECT_EQ(dict->FindEntry(u"马"_qs, QString(), u"Ma3"_qs, QString()), -1);
}

TEST(FindEntry, ReadingsMatchUnderTheRomanizationComparison)
{
    auto dict = MakeDictionary({{u"你好"_qs, u"你好"_qs, u"ni3 hao3"_qs, u"nei5 hou2"_qs, {Def(u"hello"_qs)}}});
    // A hyphen between syllables is equal to a space, but a different tone digit is a different
    // reading.
    EXPECT_EQ(dict->FindEntry(u"你好"_qs, QString(), u"ni3-hao3"_qs, QString()), 1);
    EXPECT_EQ(dict->FindEntry(u"你好"_qs, QString(), u"ni3 hao4"_qs, QString()), -1);
}

TEST(FindEntry, FindsEntriesStoredAfterTheOrderWasBuilt)
{
    auto dict = MakeDictionary({
        {u"行"_qs, u"行"_qs, u"xing2"_qs, u"hang4"_qs, {Def(u"to walk"_qs)}},
        {u"好"_qs, u"好"_qs, u"hao3"_qs, u"hou2"_qs, {Def(u"good"_qs)}},
    });
    // The order is built before the third word is stored, so the look-ups below must cope with an
    // entry that was not there at the time. Both entries share the headword 行 and are told apart
    // by reading.
    dict->EnsureSortIndex(soTraditional);
    dict->StoreWord(-1, WordData(u"行"_qs, u"行"_qs, u"hang2"_qs, u"hong4"_qs), 0, false, 3, {Def(u"row"_qs)});
    EXPECT_EQ(dict->FindEntry(u"行"_qs, u"行"_qs, u"xing2"_qs, QString()), 1);
    EXPECT_EQ(dict->FindEntry(u"行"_qs, u"行"_qs, u"hang2"_qs, QString()), 3);
}

TEST(FindStoredEntry, EveryTextMustBeExact)
{
    auto dict = MakeDictionary({
        {u"干"_qs, u"乾"_qs, u"gan1"_qs, u"gon1"_qs, {}},
        {u"乾"_qs, u"乾"_qs, u"qian2"_qs, u"kin4"_qs, {}},
    });
    EXPECT_EQ(dict->FindStoredEntry(u"乾"_qs, u"乾"_qs, u"qian2"_qs, u"kin4"_qs), 2);
    EXPECT_EQ(dict->FindStoredEntry(u"干"_qs, u"乾"_qs, u"gan1"_qs, u"gon1"_qs), 1);
    // Unlike FindEntry, a capital is not forgiven even for an entry without definitions, and an
    // empty text is compared as it is instead of being left out.
    EXPECT_EQ(dict->FindStoredEntry(u"干"_qs, u"乾"_qs, u"Gan1"_qs, u"gon1"_qs), -1);
    EXPECT_EQ(dict->FindStoredEntry(u"干"_qs, QString(), u"gan1"_qs, u"gon1"_qs), -1);
    dict->DeleteEntry(1);
    EXPECT_EQ(dict->FindStoredEntry(u"干"_qs, u"乾"_qs, u"gan1"_qs, u"gon1"_qs), -1);
}

TEST(FindStoredEntry, FindsTheLastStoredWordAfterARebuild)
{
    auto dict = MakeDictionary({
        {u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs, {}},
        {u"人"_qs, u"人"_qs, u"ren2"_qs, u"jan4"_qs, {}},
    });
    // Storing over entry 1 does not keep its place: after the rebuild 人 comes first and 书 has
    // number 2, and the look-up must follow it there.
    dict->StoreWord(1, WordData(u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs), 0, false, 3, {Def(u"book"_qs)});
    dict->RebuildRecordIndex(2, 1);
    EXPECT_EQ(dict->FindLastStoredWord(), 2);
    EXPECT_EQ(dict->GetSimplified(2), u"书"_qs);
}

TEST(GetDictionary, IsOneObjectUntilFreed)
{
    TDictionary* dict = GetDictionary();
    EXPECT_EQ(GetDictionary(), dict);
    EXPECT_EQ(dict->ChangeCount, 1);
    EXPECT_FALSE(dict->Saved);
    // The pointer dict must not be used after this. Freeing also keeps the shared object from
    // outliving the test.
    FreeDictionary();
}
