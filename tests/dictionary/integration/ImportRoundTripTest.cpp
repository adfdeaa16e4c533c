// The shipped dictionary (build/share/Brushwell, made by the data step)
// exported in the own format with every field, imported with "Overwrite
// with import definition(s)" into the dictionary a fresh user folder
// loads, and exported again: the second file is the first, byte for byte
// (ranks, readings in their stored form, definitions cut to the store's
// length). A missing data file fails.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "dictionary/DictionaryClass.h"
#include "dictionary/exchange/DictExport.h"
#include "dictionary/exchange/DictImport.h"
#include "foundation/Global.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/dictionary/ShippedDictionary.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace {

constexpr quint8 OverwriteMode = 3;

TDictTextColumns EveryField(TRomanizationScheme mandarin, TRomanizationScheme cantonese)
{
    TDictTextColumns fields;
    const TDictTextField codes[] = {dtfTraditional, dtfSimplified, dtfMandarin, dtfCantonese, dtfLevel,
                                    dtfRank, dtfFrequency, dtfSegFrequency, dtfSegSuffix, dtfDefinitions,
                                    dtfDefPartOfSpeech, dtfDefCategory, dtfDefLevel, dtfDefFrequency,
                                    dtfDefRank, dtfDefFlags, dtfDefNotes};
    std::copy(std::begin(codes), std::end(codes), fields.Codes.begin());
    fields.MandarinScheme = mandarin;
    fields.CantoneseScheme = cantonese;
    return fields;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first differing lines of two exports, for a readable failure.
std::string FirstDifferences(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> x = a.split('\n');
    const QList<QByteArray> y = b.split('\n');
    QStringList shown;
    for (qsizetype i = 0; i < qMax(x.size(), y.size()) && shown.size() < 8; ++i) {
        if (x.value(i) != y.value(i)) {
            shown << u"line %1\n  first:  %2\n  second: %3"_s.arg(i + 1).arg(QString::fromUtf8(x.value(i)),
                                                                           QString::fromUtf8(y.value(i)));
        }
    }
    return shown.join(u'\n').toStdString();
}

class ShippedDictionaryReimport : public TShippedDictionaryTest {
protected:
    TExportResult Export(const QString& path, const TDictTextColumns& fields)
    {
        TExportRequest request;
        request.Format = efOwnFormat;
        request.Fields = fields;
        request.MarkChecks = true;
        request.LanguageId = 1;
        request.LanguageName = u"English"_s;
        return ExportToFile(path, request);
    }

    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    TScopedDataFolders m_folders;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ShippedDictionaryReimport, ExportImportExportGivesTheSameFile)
{
    const TDictTextColumns fields = EveryField(rsNone, rsNone);
    TDictionary* dict = LoadShipped();
    ASSERT_GT(dict->GetEntryCount(), 100000);
    const QString first = FilePath(u"first.bwx"_s);
    const TExportResult exported = Export(first, fields);
    ASSERT_EQ(exported.Outcome, eoCompleted) << exported.Error.toStdString();

    LoadShipped();
    TDictImport import;
    ASSERT_TRUE(import.LoadImportFile(first));
    EXPECT_EQ(import.ImportRows(1, OverwriteMode, true, false, 0, 0, false), exported.Rows);
    EXPECT_EQ(import.CountTagged(ImportRowInvalid), 0);
    const QString second = FilePath(u"second.bwx"_s);
    ASSERT_EQ(Export(second, fields).Outcome, eoCompleted);

    const QByteArray a = FileBytes(first);
    const QByteArray b = FileBytes(second);
    EXPECT_TRUE(a == b) << FirstDifferences(a, b);
}
