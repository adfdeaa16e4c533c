// The export's writers: the header of each format, an entry's fields with
// every field and scheme choice, empty values and needs-check marks, and a
// definition with every attribute choice.
#include <gtest/gtest.h>

#include <QLocale>

#include "dictionary/exchange/ExportWriters.h"
#include "foundation/settings/Options.h"
#include "tests/dictionary/exchange/ExportFixture.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace {

// Adds nothing to the shared fixture. The tests store entries in dict, call one writer with an
// empty buffer and compare the bytes, decoded as UTF-8, with the exact expected text.
class ExportWriters : public TExportTest {};

QString Text(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

// The flags are set directly on the word, so a test can ask for needs-check marks that the texts
// alone would not lead to.
TChinWordData Word(const QString& simplified, const QString& traditional, const QString& pinyin,
                   const QString& cantonese, quint8 flags = 0)
{
    TChinWordData word = WordData(simplified, traditional, pinyin, cantonese);
    word.WordFlags = flags;
    return word;
}

} // namespace

TEST_F(ExportWriters, TabbedHeader)
{
    // The number after Mandarin_ or Cantonese_ is the scheme, 0 being the stored form, so a reader
    // can tell how to parse the readings: rsPinyinDigits gives Mandarin_2. Definition attributes
    // get no column of their own, as the second case shows with flags and notes. An empty language
    // name drops the brackets too.
    const struct {
        TDictTextColumns Fields;
        QString Language;
        QString Header;
    } cases[] = {
        {AllBoxesFields(), u"English"_s,
         u"Traditional\tSimplified\tMandarin_0\tCantonese_0\tLevel\tRank\tFrequency\tSeg_Frequency\tSeg_Suffix\t"
         "Definitions (English)\r\n"_s},
        {ExportFields({dtfSimplified, dtfMandarin, dtfDefinitions, dtfDefFlags, dtfDefNotes}, rsPinyinMarks), {},
         u"Simplified\tMandarin_1\tDefinitions\r\n"_s},
        {ExportFields({dtfTraditional, dtfMandarin, dtfCantonese}, rsPinyinDigits, rsYaleMarks), {},
         u"Traditional\tMandarin_2\tCantonese_1\r\n"_s},
        {ExportFields({dtfTraditional, dtfCantonese}, 0, rsYaleDigits), {}, u"Traditional\tCantonese_2\r\n"_s},
        {ExportFields({dtfTraditional, dtfCantonese}, 0, rsSidneyLau), {}, u"Traditional\tCantonese_3\r\n"_s},
        {ExportFields({dtfTraditional, dtfCantonese}, 0, rsJyutping), {}, u"Traditional\tCantonese_4\r\n"_s},
    };
    for (const auto& c : cases) {
        QByteArray buffer;
        WriteTabbedHeader(c.Fields, c.Language, buffer);
        EXPECT_EQ(Text(buffer), c.Header);
    }
}

TEST_F(ExportWriters, CedictHeaderDateIsTheSameInEveryLocale)
{
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back.
    const QLocale saved;
    // German abbreviates March, December and May differently from English, so a month name taken
    // from the default locale would fail the checks below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QByteArray buffer;
    WriteCedictHeader(QDateTime(QDate(2026, 3, 5), QTime(9, 7)), buffer);
    EXPECT_EQ(ExportDateText(QDateTime(QDate(2026, 12, 31), QTime(23, 59))), u"31-Dec-2026 23:59"_s);
    EXPECT_EQ(ExportDateText(QDateTime(QDate(2027, 5, 10), QTime(0, 0))), u"10-May-2027 00:00"_s);
    // The default locale belongs to the whole process and would leak into later tests. The checks
    // above do not stop the test when they fail, so this line is still reached.
    QLocale::setDefault(saved);
    // The day has no leading zero but the time does: 5 March, 9:07 becomes "5-Mar-2026 09:07".
    EXPECT_EQ(Text(buffer), u"# File created 5-Mar-2026 09:07 using Brushwell\r\n# Format: CEDICT\r\n"
                            "# Coding: UTF-8\r\n"_s);
}

TEST_F(ExportWriters, EntryFieldsOfTheOwnFormat)
{
    TChinWordData word = Word(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s);
    word.Level = 3;
    word.Frequency = 42;
    word.SegFrequency = sfOften;
    word.SegType = segCanSuffix;
    const int zhong = Add(word);
    const int men = Add(Word(u"们"_s, u"們"_s, u"men5"_s, u"mun4"_s,
                             wfTradNeedsCheck | wfSimpNeedsCheck | wfMandNeedsCheck | wfCantNeedsCheck));
    // Word passes no flags here; the mark comes from storing an entry without Cantonese. That is
    // why its row below shows a lone "?" when marks are asked for and an empty field when they are
    // not.
    const int ren = Add(Word(u"行人"_s, u"行人"_s, u"xing2 ren2"_s, QString()));   // no Cantonese: flagged
    const int nv = Add(Word(u"女"_s, u"女"_s, u"nv3"_s, u"neui5"_s));
    const TDictTextColumns all = AllBoxesFields();
    // Every field ends with a tab, the last one included, so the definitions can follow directly.
    // In the first row 3, 1 and 42 are level, rank and frequency; the next 3 is the code for
    // sfOften, and the last 1 says the word can be a suffix.
    const struct {
        int Entry;
        TDictTextColumns Fields;
        bool MarkChecks;
        QString Row;
    } cases[] = {
        {zhong, all, true, u"中\t中\tzhong1\tjung1\t3\t1\t42\t3\t1\t"_s},
        {men, ExportFields({dtfTraditional, dtfSimplified, dtfMandarin, dtfCantonese}), true,
         u"們?\t们?\tmen5?\tmun4?\t"_s},
        {men, ExportFields({dtfTraditional, dtfSimplified, dtfMandarin, dtfCantonese}), false,
         u"們\t们\tmen5\tmun4\t"_s},
        // An empty value keeps its field.
        {ren, ExportFields({dtfSimplified, dtfCantonese, dtfLevel}), false, u"行人\t\t0\t"_s},
        {ren, ExportFields({dtfSimplified, dtfCantonese, dtfLevel}), true, u"行人\t?\t0\t"_s},
        // Readings in the chosen scheme; the stored form in scheme 0.
        {nv, ExportFields({dtfMandarin, dtfCantonese}), true, u"nv3\tneui5\t"_s},
        {nv, ExportFields({dtfMandarin, dtfCantonese}, rsPinyinMarks, rsJyutping), true, u"nǚ\tneoi5\t"_s},
        {nv, ExportFields({dtfMandarin, dtfCantonese}, rsPinyinDigits, rsYaleMarks), true, u"nü3\tnéuih\t"_s},
        // Segmentation codes: the type before the frequency.
        {zhong, ExportFields({dtfSegFrequency, dtfSegSuffix}), true, u"3\t1\t"_s},
    };
    for (const auto& c : cases) {
        QByteArray buffer;
        EXPECT_TRUE(WriteEntryFields(c.Entry, c.Fields, c.MarkChecks, efOwnFormat, buffer));
        EXPECT_EQ(Text(buffer), c.Row);
    }
    // There is no entry 99. The writer must report that and leave the buffer empty, so that no
    // part of a row gets into a file.
    QByteArray buffer;
    EXPECT_FALSE(WriteEntryFields(99, all, true, efOwnFormat, buffer));
    EXPECT_TRUE(buffer.isEmpty());
}

TEST_F(ExportWriters, SegmentationCodes)
{
    // One code stands for type and frequency: 0 for neither, 1 never, 2 rare, 3 often, 4 very
    // often, 5 always. A never or always type wins over the frequency, so segNever with sfOften
    // gives 1 and segAlways with sfRare gives 5. The suffix type leaves this code alone and sets
    // the second column.
    const struct {
        quint8 SegType;
        quint8 SegFrequency;
        QString Fields;
    } cases[] = {
        {0, 0, u"0\t0\t"_s},          {segNever, sfOften, u"1\t0\t"_s}, {0, sfRare, u"2\t0\t"_s},
        {0, sfOften, u"3\t0\t"_s},    {0, sfVeryOften, u"4\t0\t"_s},    {segAlways, sfRare, u"5\t0\t"_s},
        {segCanSuffix, 0, u"0\t1\t"_s},
    };
    for (const auto& c : cases) {
        // Each case stores the same word, so it needs an empty dictionary to get an entry with its
        // own codes.
        FreeDictionary();
        dict = GetDictionary();
        TChinWordData word = Word(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s);
        word.SegType = c.SegType;
        word.SegFrequency = c.SegFrequency;
        QByteArray buffer;
        WriteEntryFields(Add(word), ExportFields({dtfSegFrequency, dtfSegSuffix}), true, efOwnFormat, buffer);
        // The casts make the stream print numbers; a quint8 would come out as a character.
        EXPECT_EQ(Text(buffer), c.Fields) << int(c.SegType) << ' ' << int(c.SegFrequency);
    }
}

TEST_F(ExportWriters, CedictEntryFields)
{
    const int zhong = Add(Word(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s));
    const int men = Add(Word(u"们"_s, u"們"_s, u"men5"_s, u"mun4"_s, wfTradNeedsCheck | wfSimpNeedsCheck));
    const int nv = Add(Word(u"女"_s, u"女"_s, u"nv3"_s, u"neui5"_s, wfMandNeedsCheck | wfCantNeedsCheck));
    // The reading is stored with a hyphen, but CEDICT separates syllables with spaces, so [yin2
    // hang2] is expected.
    const int bank = Add(Word(u"银行"_s, QString(), u"yin2-hang2"_s, u"ngan4 hong4"_s));
    const struct {
        int Entry;
        bool MarkChecks;
        QString Row;
    } cases[] = {
        {zhong, true, u"中 中 [zhong1] "_s},
        {men, true, u"們? 们? [men5] "_s},
        {men, false, u"們 们 [men5] "_s},
        // Only the headwords carry marks; ü is written "u:".
        {nv, true, u"女 女 [nu:3] "_s},
        // An empty headword is left out with its space.
        {bank, false, u"银行 [yin2 hang2] "_s},
    };
    for (const auto& c : cases) {
        QByteArray buffer;
        // The full set of columns is passed on purpose: in this format Cantonese, level, rank and
        // the other values must not appear. The row ends with a space, after which the definitions
        // follow.
        EXPECT_TRUE(WriteEntryFields(c.Entry, AllBoxesFields(), c.MarkChecks, efCedict, buffer));
        EXPECT_EQ(Text(buffer), c.Row);
    }
}

TEST_F(ExportWriters, DefinitionFieldsWithEachAttributeChoice)
{
    // The first definition's note has spaces around it, which the writer trims. Its three flags
    // come out as the letters U and C and the digit 1; the third definition has I, M and both user
    // flags, giving IM12.
    Add(Word(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s),
        {FullDef(u"meal"_s, 1, 1, 2, 3, dfUserAmended | dfCantOnly | dfUserFlag1, u" a note "_s), FullDef(u"plain"_s, 0, 0, 0, 0, 0),
         FullDef(u"tab\there"_s, 2, 0, 0, 0, dfImported | dfMandOnly | dfUserFlag2 | dfUserFlag1)});
    Settle();
    const TExistingDefRecArray defs = dict->ListEntryDefinitions(1);
    // Stops the test here if it fails, because the cases below index defs from 0 to 2.
    ASSERT_EQ(defs.size(), 3);
    // Attributes are written in the order of the chosen fields, not in a fixed one: with flags
    // before rank the block reads "X=UC1 R=1". CEDICT gets the bare text whatever the fields say.
    const struct {
        int Def;
        TDictTextColumns Fields;
        quint8 Format;
        QString Text;
    } cases[] = {
        {0,
         ExportFields({dtfDefinitions, dtfDefPartOfSpeech, dtfDefCategory, dtfDefLevel, dtfDefFrequency, dtfDefRank,
                       dtfDefFlags, dtfDefNotes}),
         efOwnFormat, u"meal< P=n C=Food L=2 Q=3 R=1 X=UC1 >{a note}"_s},
        {0, ExportFields({dtfDefinitions}), efOwnFormat, u"meal"_s},
        {0, ExportFields({dtfDefinitions, dtfDefNotes}), efOwnFormat, u"meal{a note}"_s},
        {0, ExportFields({dtfDefinitions, dtfDefFlags, dtfDefRank}), efOwnFormat, u"meal< X=UC1 R=1 >"_s},
        {0, AllBoxesFields(), efCedict, u"meal"_s},
        // Attributes with nothing to write leave no block.
        {1,
         ExportFields({dtfDefinitions, dtfDefPartOfSpeech, dtfDefCategory, dtfDefLevel, dtfDefFrequency,
                       dtfDefNotes}),
         efOwnFormat, u"plain"_s},
        {1, AllBoxesFields(), efOwnFormat, u"plain< R=2 X= >"_s},   // R and X always
        // A tab would split the row.
        {2, ExportFields({dtfDefinitions, dtfDefPartOfSpeech, dtfDefFlags}), efOwnFormat, u"tab here< P=v X=IM12 >"_s},
    };
    for (const auto& c : cases) {
        QByteArray buffer;
        WriteDefinitionFields(defs[c.Def].Offset, c.Fields, c.Format, buffer);
        EXPECT_EQ(Text(buffer), c.Text);
    }
}

TEST_F(ExportWriters, ReadingsKeepTheirStoredTonesWhateverTheDisplaySetting)
{
    const int yige = Add(Word(u"一个"_s, u"一個"_s, u"yi1 ge4"_s, u"yat1 go3"_s));
    // The options are shared by the whole process, so the old value is put back before the check.
    const quint8 saved = GetOptions()->YiBuTones;
    GetOptions()->SetYiBuTones(1);   // shown as spoken: yí gè
    QByteArray buffer;
    WriteEntryFields(yige, ExportFields({dtfMandarin}, rsPinyinDigits), false, efOwnFormat, buffer);
    GetOptions()->SetYiBuTones(saved);
    // Had the display setting reached the export, the first syllable would be yi2, and an import
    // would store the changed tone as the reading. The syllables stored with a space are joined by
    // a hyphen in this scheme.
    EXPECT_EQ(Text(buffer), u"yi1-ge4\t"_s);
}
