// Exporting and importing into an empty dictionary with the same languages
// gives back everything the format carries, in the same rank order; the
// import's own marks (the imported flags) are the only difference. Readings
// written in a toned scheme read back to the same stored reading.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "dictionary/exchange/ExportWriters.h"
#include "dictionary/exchange/ImportRowParsers.h"
#include "tests/dictionary/exchange/ExportFixture.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace {

// Limits the comparison of word flags to the needs-check marks. The import sets flags of its own
// on the words it stores, and without this mask they would show up as differences.
constexpr quint8 NeedsCheckFlags = wfSimpNeedsCheck | wfTradNeedsCheck | wfMandNeedsCheck | wfCantNeedsCheck;

// What the own format carries of a definition, as text for a readable diff.
QString DefinitionSnapshot(TDictionary& d, int offset, const TDictTextColumns& fields)
{
    QStringList parts{d.DefTextAt(offset)};
    // Labels are compared as text, not by their numbers: the importing dictionary starts with
    // nearly empty label lists, so a label may get another number there. The prefixes (P=, C= and
    // so on) keep two attributes with equal values apart in a failure message.
    if (fields.Has(dtfDefPartOfSpeech))
        parts << u"P="_s + d.DefPartOfSpeechLabelAt(offset);
    if (fields.Has(dtfDefCategory))
        parts << u"C="_s + d.DefCategoryLabelAt(offset);
    if (fields.Has(dtfDefLevel))
        parts << u"L="_s + QString::number(d.DefLevelAt(offset));
    if (fields.Has(dtfDefFrequency))
        parts << u"Q="_s + QString::number(d.DefFrequencyAt(offset));
    // The two user flags are compared; other definition flags are masked out, because the import
    // marks what it stores.
    if (fields.Has(dtfDefFlags))
        parts << u"X="_s + QString::number(d.DefFlagsAt(offset) & (dfUserFlag1 | dfUserFlag2));
    if (fields.Has(dtfDefNotes))
        parts << u"N="_s + d.DefNotesAt(offset);
    return parts.join(u'|');
}

// The entries in rank order with their definitions in stored order.
QStringList Snapshot(TDictionary& d, const TDictTextColumns& fields)
{
    QStringList lines;
    // Positions are read from the rank index, so it is rebuilt first; otherwise a snapshot taken
    // after a rank move or an import could follow an old order. Positions count from 1.
    d.BuildSortIndex(soRank);
    for (int p = 1; p <= d.GetEntryCount(); ++p) {
        const int e = d.EntryAtSortPosition(p, soRank);
        QStringList parts{d.GetTraditional(e), d.GetSimplified(e), d.GetPinyin(e),
                          QString::number(d.GetWordFlags(e) & NeedsCheckFlags, 16)};
        // From here on a value enters the snapshot just when its column is exported, since the
        // import cannot give back what the file did not carry. Both snapshots of a comparison must
        // therefore be taken with the same columns.
        if (fields.Has(dtfCantonese))
            parts << d.GetCantonese(e);
        if (fields.Has(dtfLevel))
            parts << u"level "_s + QString::number(d.GetLevel(e));
        if (fields.Has(dtfFrequency))
            parts << u"freq "_s + QString::number(d.GetFrequency(e));
        // Type and frequency are combined into one hex number, because the file carries them
        // together as one code. The suffix type is part of it, so the export needs dtfSegSuffix as
        // well for this value to come back.
        if (fields.Has(dtfSegFrequency))
            parts << u"seg "_s + QString::number(d.GetSegType(e) | d.GetSegFrequency(e), 16);
        // Definitions in other languages are passed over: an export holds one language, and the
        // others are lost when the dictionary is emptied.
        for (const TExistingDefRec& def : d.ListEntryDefinitions(e)) {
            if (def.Language == 1)   // the language exported
                parts << DefinitionSnapshot(d, def.Offset, fields);
        }
        lines.append(parts.join(u" ; "));
    }
    return lines;
}

// The definitions of language 1 in rank order.
QStringList DefinitionRankOrder(TDictionary& d)
{
    QStringList texts;
    d.BuildDefRankIndex(1, 0, false);
    // DefinitionAtSortPosition gives a definition's number and GetDefinitionPos a pointer into the
    // store. Subtracting the start of the store turns that pointer into the offset DefTextAt
    // expects.
    for (int p = 1; p <= d.GetDefinitionCount(1); ++p)
        texts.append(d.DefTextAt(int(d.GetDefinitionPos(d.DefinitionAtSortPosition(p, 1, dsoRank))
                                     - d.StoreBytes().data())));
    return texts;
}

// BuildFixture fills dict with five entries, and RoundTrip writes them to a file and replaces dict
// with a new dictionary read from it. Whatever a test wants to compare must be taken from dict
// before RoundTrip, because the old dictionary is gone afterwards.
class ExportRoundTrip : public TExportTest {
protected:
    void AddEntry(const QString& simplified, const QString& traditional, const QString& pinyin,
                  const QString& cantonese, quint8 level, qint32 frequency, quint8 segType, quint8 segFrequency,
                  quint8 flags, const TDefsDataArray& defs)
    {
        TChinWordData word = WordData(simplified, traditional, pinyin, cantonese);
        word.Level = level;
        word.Frequency = frequency;
        word.SegType = segType;
        word.SegFrequency = segFrequency;
        word.WordFlags = flags;
        dict->StoreWord(-1, word, 1, false, 3, defs);
    }

    // Every field in use: levels, frequencies, each segmentation code, the
    // suffix type, needs-check marks, labels, user flags and notes.
    void BuildFixture()
    {
        // The five entries share out the cases: very often, always, never, rare and can-suffix for
        // segmentation, zero and nonzero levels and frequencies, and differing marks. The note
        // here holds braces of its own, as the own format puts a note in braces and the reader
        // must find the right closing one.
        AddEntry(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s, 2, 900, 0, sfVeryOften, 0,
                 {FullDef(u"within"_s, 1, 1, 3, 12, dfUserFlag1, u"a note {nested}"_s),
                  FullDef(u"centre"_s, 0, 0, 0, 0, 0), Def(u"middle"_s, 2)});
        AddEntry(u"行人"_s, u"行人"_s, u"xing2 ren2"_s, u"hang4 yan4"_s, 0, 15, segAlways, 0, wfMandNeedsCheck,
                 {FullDef(u"pedestrian"_s, 1, 0, 0, 7, dfUserFlag2)});
        AddEntry(u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, u"ngan4 hong4"_s, 10, 0, segNever, 0,
                 wfTradNeedsCheck | wfSimpNeedsCheck, {FullDef(u"bank"_s, 1, 1, 1, 0, dfUserFlag1 | dfUserFlag2)});
        AddEntry(u"后"_s, u"後"_s, u"hou4"_s, u"hau6"_s, 4, 3, 0, sfRare, wfCantNeedsCheck,
                 {FullDef(u"clean"_s, 0, 1, 0, 0, 0, u"neat"_s), FullDef(u"tidy"_s, 2, 0, 5, 0, 0)});
        AddEntry(u"们"_s, u"們"_s, u"men5"_s, u"mun4"_s, 1, 1, segCanSuffix, 0, 0,
                 {Def(u"plural marker"_s), Def(u"to be many"_s)});
        dict->RebuildRecordIndex(dict->GetEntryCount(), 0);
        Settle();
        // If the ranks followed the order of storing or of the rows, an import that ignored the
        // Rank column would still pass.
        dict->MoveEntryRank(5, 2);        // ranks not in the order of storing
        dict->MoveEntryRank(1, 5);        // nor in the order the import sorts rows (中 first)
        dict->MoveDefinitionRank(6, 1);   // 们's first definition ranks first
        Settle();
    }

    // Exports into a file, imports it into an empty dictionary with the
    // same languages; the rows stored.
    int RoundTrip(const TExportRequest& request)
    {
        const QString path = m_dir.filePath(u"export.txt"_s);
        // The export reads the current dictionary, so it has to finish before FreeDictionary. From
        // there until GetDictionary, dict must not be used.
        const TExportResult result = ExportToFile(path, request);
        EXPECT_EQ(result.Outcome, eoCompleted);
        FreeDictionary();
        dict = GetDictionary();
        dict->Languages = QStringList{u"English=1"_s, u"German=2"_s};
        // Both label lists start with just the empty label, so the other labels in the second
        // snapshot have to come from the file.
        dict->PartsOfSpeech = QStringList{u"- (-)=0"_s};
        dict->Categories = QStringList{u"- (-)=0"_s};
        TDictImport fresh;
        EXPECT_TRUE(fresh.LoadImportFile(path));
        // Checked before the rows are stored, so a row lost in reading the file can be told from
        // one refused by ImportRows.
        EXPECT_EQ(fresh.RowCount, result.Rows);
        return fresh.ImportRows(1, 1, true, false, 0, 0, false);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ExportRoundTrip, OwnFormatGivesBackEveryField)
{
    // This choice has flags and notes but no Level or Frequency column, so Snapshot leaves those
    // two values out on both sides.
    const TDictTextColumns withFlags
        = ExportFields({dtfTraditional, dtfSimplified, dtfMandarin, dtfCantonese, dtfRank, dtfSegFrequency,
                        dtfSegSuffix, dtfDefinitions, dtfDefPartOfSpeech, dtfDefCategory, dtfDefLevel,
                        dtfDefFrequency, dtfDefRank, dtfDefFlags, dtfDefNotes});
    for (const TDictTextColumns& fields : {AllBoxesFields(), withFlags}) {
        // The round before left the imported dictionary in dict, with the lists RoundTrip gave it.
        // Each choice of columns starts again from an empty one with the lists the fixture's label
        // numbers refer to.
        FreeDictionary();
        dict = GetDictionary();
        SetLists(*dict);
        BuildFixture();
        const QStringList before = Snapshot(*dict, fields);
        const QStringList defOrder = DefinitionRankOrder(*dict);
        EXPECT_EQ(RoundTrip(Request(efOwnFormat, fields)), 5);
        EXPECT_EQ(Snapshot(*dict, fields), before);
        EXPECT_EQ(DefinitionRankOrder(*dict), defOrder);
    }
}

TEST_F(ExportRoundTrip, CedictGivesBackHeadwordsPinyinAndTexts)
{
    BuildFixture();
    const TDictTextColumns fields = ExportFields({dtfTraditional, dtfSimplified, dtfMandarin, dtfDefinitions});
    // Snapshot puts the marks in the fourth part, in hex. CEDICT has room for marks on the
    // headwords alone, so the reading marks are removed: 行人 with wfMandNeedsCheck becomes 0, while
    // 银行 keeps both of its marks. Splitting works because no text in the fixture contains " ; ".
    const auto headwordMarks = [](TDictionary& d) {
        QStringList lines;
        for (const QString& line : Snapshot(d, ExportFields({dtfDefinitions}))) {
            QStringList parts = line.split(u" ; "_s);
            parts[3] = QString::number(parts[3].toInt(nullptr, 16) & (wfTradNeedsCheck | wfSimpNeedsCheck));
            lines.append(parts.join(u" ; "_s));
        }
        return lines;
    };
    // CEDICT carries no ranks: the import orders the new entries itself.
    QStringList before = headwordMarks(*dict);
    before.sort();
    EXPECT_EQ(RoundTrip(Request(efCedict, fields)), 5);
    QStringList after = headwordMarks(*dict);
    after.sort();
    EXPECT_EQ(after, before);
}

TEST_F(ExportRoundTrip, TonedSchemesReadBackToTheStoredReading)
{
    const struct {
        QString Pinyin;
        QString Cantonese;
    } readings[] = {
        {u"zhong1"_s, u"jung1"_s},          {u"xing2 ren2"_s, u"hang4 yan4"_s}, {u"nv3"_s, u"neui5"_s},
        {u"lv4 shi1"_s, u"leut6 si1"_s},    {u"men5"_s, u"mun4"_s},             {u"er2 zi5"_s, u"yi4 ji2"_s},
        {u"Zhong1 guo2"_s, u"Jung1 gwok3"_s}, {u"xi1 an1"_s, u"sai1 on1"_s},   {u"yi1 ge4"_s, u"yat1 go3"_s},
    };
    const TRomanizationScheme mandarin[] = {rsNone, rsPinyinMarks, rsPinyinDigits};
    const TRomanizationScheme cantonese[] = {rsNone, rsYaleMarks, rsYaleDigits, rsSidneyLau, rsJyutping};
    for (const auto& r : readings) {
        FreeDictionary();
        dict = GetDictionary();
        // The headword is the same for each reading, so every round gets a new dictionary and the
        // entry cannot meet the one before it.
        const int entry = Add(WordData(u"中"_s, u"中"_s, r.Pinyin, r.Cantonese));
        // Each Cantonese scheme is used once, while i % 3 runs through the Mandarin ones as 0, 1,
        // 2, 0, 1. For nv3 and neui5, i = 1 writes nǚ and néuih, and both must read back as the
        // stored forms.
        for (int i = 0; i < 5; ++i) {
            const TDictTextColumns fields
                = ExportFields({dtfTraditional, dtfMandarin, dtfCantonese}, mandarin[i % 3], cantonese[i]);
            QByteArray row;
            ASSERT_TRUE(WriteEntryFields(entry, fields, false, efOwnFormat, row));
            TChinWordData word;
            TDefsDataArray defs;
            // The row is parsed without a header, so the columns and schemes come from the same
            // fields value that wrote it. With another value the parser would take a reading for
            // the wrong scheme or column.
            ASSERT_TRUE(ParseTabbedRow(QString::fromUtf8(row), word, defs, fields, 1));
            EXPECT_EQ(word.Pinyin, r.Pinyin) << row.constData();
            EXPECT_EQ(word.Cantonese, r.Cantonese) << row.constData();
        }
    }
}
