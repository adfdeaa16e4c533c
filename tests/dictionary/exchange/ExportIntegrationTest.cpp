// The shipped dictionary (build/share/Brushwell, made by the data step)
// exported in both formats, each file imported into an empty dictionary
// with the same languages and compared with the original; the own-format
// file read by Python's csv module and every CEDICT line checked for its
// shape. A missing data file or python3 fails these tests.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/exchange/DictExport.h"
#include "dictionary/exchange/DictImport.h"
#include "dictionary/exchange/ImportFormat.h"
#include "foundation/Global.h"
#include "foundation/settings/DataFolders.h"
#include "tests/dictionary/chardata/RealCharData.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextDecoding.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/dictionary/ShippedDictionary.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessageBox.h"

using namespace Qt::StringLiterals;

namespace {

constexpr quint8 NeedsCheckFlags = wfSimpNeedsCheck | wfTradNeedsCheck | wfMandNeedsCheck | wfCantNeedsCheck;
const TDictTextColumns AllFields = [] {
    TDictTextColumns fields;
    const TDictTextField codes[] = {dtfTraditional, dtfSimplified, dtfMandarin, dtfCantonese, dtfLevel,
                                    dtfRank, dtfFrequency, dtfSegFrequency, dtfSegSuffix, dtfDefinitions,
                                    dtfDefPartOfSpeech, dtfDefCategory, dtfDefLevel, dtfDefFrequency, dtfDefRank};
    std::copy(std::begin(codes), std::end(codes), fields.Codes.begin());
    return fields;
}();

// The built character data (the import checks words against it) and the
// shipped dictionary.
class ShippedDictionaryExport : public TShippedDictionaryTest {
protected:
    void SetUp() override
    {
        TShippedDictionaryTest::SetUp();
        if (HasFatalFailure())
            return;
        dict = LoadShipped();
        ASSERT_GT(dict->GetEntryCount(), 100000);
        for (const QString& line : dict->Languages) {
            if (line.startsWith(u"English="_s))
                language = line.section(u'=', -1).toInt();
        }
        ASSERT_GT(language, 0) << dict->Languages.join(u", "_s).toStdString();
    }
    TExportRequest Request(quint8 format) const
    {
        TExportRequest r;
        r.Format = format;
        r.Fields = AllFields;
        r.LanguageId = language;
        r.LanguageName = u"English"_s;
        r.Filter.Amended = 1;
        return r;
    }

    // Entries left out of the comparison, by their headwords (which an
    // import keeps), found in the shipped dictionary before the export:
    // those it holds twice under one key (an import makes one of them), and
    // those with a reading token the import writes in its own way: a digit
    // ("502"), a '?' (no reading known) and, in CEDICT, a Latin letter
    // without a tone ("V"); and a headword with a Latin letter whose
    // Mandarin reading gives the letter a syllable of its own (傻B "sha3
    // Bi1", which the import stores as "sha3_Bi1" from CEDICT and with the
    // Cantonese "so4-B" from the own format).
    void FindExceptions(bool cedict)
    {
        const QRegularExpression unusual(cedict ? u"^([0-9]+|.*\\?.*|[A-Za-z]+)$"_s : u"^([0-9]+|.*\\?.*)$"_s);
        QSet<QString> seen;
        for (int e = 1; e <= dict->GetEntryCount(); ++e) {
            QStringList texts{dict->GetTraditional(e), dict->GetSimplified(e), dict->GetPinyin(e)};
            if (!cedict)
                texts << dict->GetCantonese(e);
            const QString key = texts.join(u'|');
            if (seen.contains(key))
                exceptions.insert(Headwords(e));
            seen.insert(key);
            static const QRegularExpression latinHeadword(u"[A-Za-z]"_s), capitalSyllable(u" [A-Z]"_s);
            if (latinHeadword.match(texts[1]).hasMatch() && capitalSyllable.match(texts[2]).hasMatch())
                exceptions.insert(Headwords(e));
            const QString readings = texts.mid(2).join(u' ');
            for (const QString& token : readings.split(QRegularExpression(u"[ _-]"_s), Qt::SkipEmptyParts)) {
                if (unusual.match(token).hasMatch()) {
                    exceptions.insert(Headwords(e));
                    break;
                }
            }
        }
    }

    QString Headwords(int e) const { return dict->GetTraditional(e) + u'|' + dict->GetSimplified(e); }

    // The exported entries in rank order: what the own format carries of
    // each (Cedict: the headwords, their marks, the Pinyin and the texts).
    // Skipped counts the exported entries left out.
    QStringList Snapshot(bool cedict, int& skipped)
    {
        QStringList lines;
        skipped = 0;
        TDefFilter filter;
        filter.Amended = 1;
        dict->EnsureSortIndex(soRank);
        for (int p = 1; p <= dict->GetEntryCount(); ++p) {
            const int e = dict->EntryAtSortPosition(p, soRank);
            if (!dict->IsUserAmended(e) && !dict->IsImported(e))
                continue;
            const quint8 marks = dict->GetWordFlags(e) & (cedict ? wfTradNeedsCheck | wfSimpNeedsCheck : NeedsCheckFlags);
            QStringList parts{dict->GetTraditional(e), dict->GetSimplified(e), dict->GetPinyin(e),
                              QString::number(marks, 16)};
            if (!cedict) {
                parts << dict->GetCantonese(e) << QString::number(dict->GetLevel(e))
                      << QString::number(dict->GetFrequency(e)) << QString::number(dict->GetSegExportCode(e))
                      << QString::number(dict->GetSegType(e) == segCanSuffix);
            }
            int written = 0;
            for (const TExistingDefRec& def : dict->ListEntryDefinitions(e)) {
                if (def.Language != language || !dict->DefinitionMatchesFilter(def.Offset, filter))
                    continue;
                ++written;
                // The import trims the end of a definition text (the shipped
                // one has texts cut at 200 bytes after a space).
                parts << dict->DefTextAt(def.Offset).trimmed();
                if (!cedict) {
                    parts << dict->DefPartOfSpeechLabelAt(def.Offset) << dict->DefCategoryLabelAt(def.Offset)
                          << QString::number(dict->DefLevelAt(def.Offset))
                          << QString::number(dict->DefFrequencyAt(def.Offset));
                }
            }
            if (written == 0)
                continue;
            if (exceptions.contains(Headwords(e)))
                ++skipped;
            else
                lines.append(parts.join(u'|'));
        }
        if (cedict)
            lines.sort();   // CEDICT carries no ranks
        return lines;
    }

    // Exports, imports and compares; the file's path and its rows.
    QString RoundTrip(quint8 format, int& exported)
    {
        const bool cedict = format == efCedict;
        FindExceptions(cedict);
        RecordProperty("entries_left_out", int(exceptions.size()));
        EXPECT_LT(exceptions.size(), 100) << QStringList(exceptions.begin(), exceptions.end()).join(u", "_s).toStdString();
        int skipped = 0;
        const QStringList before = Snapshot(cedict, skipped);
        const QString path = ExportAndImport(format, exported);
        EXPECT_EQ(exported, before.size() + skipped);
        int skippedAfter = 0;
        const QStringList after = Snapshot(cedict, skippedAfter);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_TRUE(after == before) << FirstDifferences(before, after);
        return path;
    }

    // Exports into a file, then imports it into an empty dictionary with the
    // same languages; the file's path.
    QString ExportAndImport(quint8 format, int& exported)
    {
        const QString path = m_dir.filePath(format == efCedict ? u"shipped.u8"_s : u"shipped.bwx"_s);
        const TExportResult result = ExportToFile(path, Request(format));
        EXPECT_EQ(result.Outcome, eoCompleted) << result.Error.toStdString();
        exported = result.Rows;
        const QStringList languages = dict->Languages;
        FreeDictionary();
        dict = GetDictionary();
        dict->Languages = languages;
        dict->PartsOfSpeech = QStringList{u"- (-)=0"_s};
        dict->Categories = QStringList{u"- (-)=0"_s};
        TDictImport import;
        EXPECT_TRUE(import.LoadImportFile(path));
        EXPECT_EQ(import.RowCount, exported);
        EXPECT_EQ(import.ImportRows(language, 1, true, false, 0, 0, false), exported);
        return path;
    }

    // The differing lines of two snapshots (at most a few), for a readable failure.
    static std::string FirstDifferences(const QStringList& a, const QStringList& b)
    {
        QStringList shown;
        for (int i = 0; i < qMax(a.size(), b.size()) && shown.size() < 6; ++i) {
            if (a.value(i) != b.value(i))
                shown << u"#%1\n  before: %2\n  after:  %3"_s.arg(i).arg(a.value(i), b.value(i));
        }
        return shown.join(u'\n').toStdString();
    }

    TDictionary* dict = nullptr;
    int language = 0;
    QSet<QString> exceptions;

private:
    TScopedDataFolders m_folders;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ShippedDictionaryExport, OwnFormatRoundTripAndPythonCsv)
{
    int rows = 0;
    const QString path = RoundTrip(efOwnFormat, rows);

    const QString python = QStandardPaths::findExecutable(u"python3"_s);
    ASSERT_FALSE(python.isEmpty()) << "python3 is needed to read the export with the csv module: install the Debian "
                                      "package python3.";
    // Every row has as many fields as the header names columns.
    const QString script = uR"(
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = csv.reader(f, delimiter='\t')
    header = next(rows)
    bad = [rows.line_num for row in rows if len(row) != len(header)]
print(len(header), rows.line_num, len(bad), bad[:5])
sys.exit(1 if bad else 0)
)"_s;
    QProcess reader;
    reader.start(python, {u"-c"_s, script, path});
    ASSERT_TRUE(reader.waitForStarted()) << reader.errorString().toStdString();
    if (!reader.waitForFinished(120000))
        reader.kill();   // this reader only
    EXPECT_EQ(reader.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError());
    EXPECT_EQ(reader.exitCode(), 0) << output.toStdString();
    // Ten columns (the attributes live inside the definitions), the header
    // and one line per entry of the import.
    EXPECT_TRUE(output.startsWith(u"10 %1 0 "_s.arg(rows + 1))) << output.toStdString();
}

TEST_F(ShippedDictionaryExport, CedictRoundTripAndLineShape)
{
    int rows = 0;
    const QString path = RoundTrip(efCedict, rows);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    int data = 0;
    for (const QString& line : lines) {
        if (line.startsWith(u'#'))
            continue;
        ++data;
        EXPECT_TRUE(IsCedictLine(line)) << line.toStdString();
    }
    EXPECT_EQ(data, rows);
}
