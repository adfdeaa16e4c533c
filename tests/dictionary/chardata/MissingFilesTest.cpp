// Missing and damaged character data files: each file loads whole or not
// at all, the others still load, and the user is told once.
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "dictionary/chardata/CharData.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

// The assertions return from this helper only, so after a failed one the calling test carries on
// with the file as it was.
void Truncate(const QString& path, qint64 keep)
{
    QFile file(path);
    // ReadWrite keeps the existing content. WriteOnly alone would empty the file, and resize would
    // then fill it up with other bytes instead of cutting it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(keep));
}

}  // namespace

// Covers both kinds of loss in one load: MandChar.bw2 is absent and CharInfo.bw1 is cut, while the
// two other files stay whole.
TEST(CharDataMissingFiles, OneMessageNamesTheFilesAndLookupsAnswerEmpty)
{
    TCharDataRowsFolder folder(SmallCharDataRows());
    ASSERT_TRUE(folder.Written());
    ASSERT_TRUE(QFile::remove(folder.SharedPath("MandChar.bw2")));
    Truncate(folder.SharedPath("CharInfo.bw1"), 200);
    // Has to exist before the first GetCharData call, since loading is what shows the message.
    TScopedMessageBoxScript script({idOk});

    TdmCharData* data = GetCharData();
    // The second call must return the object already loaded. The messages are counted after it, so
    // a repeated load with a second message would fail the next check.
    EXPECT_EQ(GetCharData(), data);
    ASSERT_EQ(script.Script().Shown().size(), 1);
    const QString message = script.Script().Shown().first().Text;
    EXPECT_TRUE(message.contains("MandChar.bw2")) << message.toStdString();
    EXPECT_TRUE(message.contains("CharInfo.bw1")) << message.toStdString();
    EXPECT_FALSE(message.contains("CantChar.bw2")) << message.toStdString();
    EXPECT_TRUE(message.contains("set-up")) << message.toStdString();
    // Compares the order too: the names come in the order of the files, not sorted.
    EXPECT_EQ(data->MissingFiles(), QStringList({"MandChar.bw2", "CharInfo.bw1"}));

    EXPECT_EQ(data->tblMandSyllables.RecordCount(), 0);
    EXPECT_EQ(data->tblCharInfo.RecordCount(), 0);
    // 695 Yale syllables times 6 tones, from a file that was left whole.
    EXPECT_EQ(data->tblCantSyllables.RecordCount(), 4170);
    EXPECT_EQ(data->tblRadChars.RecordCount(), 2);

    TCharCandidates slot{};
    EXPECT_EQ(CollectMandarinReadings(u'好', false, true, slot, 0), 0);
    EXPECT_EQ(slot.Items[0], 0);
    QString text;
    SimplifiedToTraditional(QStringLiteral("们"), text);
    // A character without a known traditional form passes through unchanged rather than being
    // dropped.
    EXPECT_EQ(text, QStringLiteral("们"));
    SyllableText(1, rsPinyinMarks, text);
    EXPECT_TRUE(text.isEmpty());
    text = QStringLiteral("ni3hao3");
    // A refused conversion must leave its in-out argument as it was, which the next check
    // confirms.
    EXPECT_FALSE(ConvertRomanization(text, rsPinyinDigits, rsNone));
    EXPECT_EQ(text, QStringLiteral("ni3hao3"));
    EXPECT_TRUE(HasSimplifiedOnlyChars(QStringLiteral("们"))) << "no Chinese character known";
    // Cantonese still works.
    SyllableText(YaleId("hou2"), rsYaleDigits, text);
    EXPECT_EQ(text, QStringLiteral("hou2"));
}

// A file cut anywhere, or with its second block cut short, leaves both of
// its tables empty: never the first table without the second.
TEST(CharDataMissingFiles, DamagedFileLeavesAllItsTablesEmpty)
{
    TCharDataRowsFolder folder(SmallCharDataRows());
    const QString path = folder.SharedPath("CantChar.bw2");
    const qint64 size = QFileInfo(path).size();
    // The cuts range from an empty file to one that lacks just its last byte, so a loader that
    // accepts a nearly complete file fails here.
    for (qint64 keep : {qint64(0), qint64(3), qint64(40), size / 2, size - 200, size - 1}) {
        // A new folder for each pass: its constructor writes whole files and frees the data of the
        // pass before, so each cut starts from an intact file.
        TCharDataRowsFolder damaged(SmallCharDataRows());
        Truncate(damaged.SharedPath("CantChar.bw2"), keep);
        TScopedMessageBoxScript script({idOk});
        const TdmCharData* data = GetCharData();
        SCOPED_TRACE(keep);
        EXPECT_EQ(data->tblCantSyllables.RecordCount(), 0);
        EXPECT_EQ(data->tblCantChars.RecordCount(), 0);
        // 424 Pinyin syllables times 5 tones, which shows that the damage stays within its own
        // file.
        EXPECT_EQ(data->tblMandSyllables.RecordCount(), 2120);
        EXPECT_EQ(data->MissingFiles(), QStringList({"CantChar.bw2"}));
        EXPECT_EQ(script.Script().Shown().size(), 1);
        // Ends the life of the object data points to, so it must stay the last step of the pass.
        FreeCharData();
    }
}

TEST(CharDataMissingFiles, NoFilesAtAll)
{
    TScopedDataFolders folders;
    // TScopedDataFolders is used directly here, so this test has to free the data itself: now, to
    // force a load from the empty folder, and at the end, so that the empty tables do not reach
    // another test.
    FreeCharData();
    TScopedMessageBoxScript script({idOk});
    EXPECT_EQ(GetCharData()->MissingFiles(), CharDataFileNames());
    EXPECT_EQ(script.Script().Shown().size(), 1);
    EXPECT_EQ(SyllableIdFromText(QStringLiteral("hao3"), rsPinyinDigits), 0);
    // An empty reading counts as valid even when there is no table to look it up in.
    EXPECT_TRUE(IsValidStoredReading(QString(), rsPinyinDigits));
    FreeCharData();
}

// Files that read as blocks but are not what the program expects: a row
// without its id, or a block more than the file should hold.
TEST(CharDataMissingFiles, UnexpectedContentCountsAsDamaged)
{
    struct TCase {
        const char* File;
        QList<TTableRows> Blocks;
    };
    // In the first case one good row comes before the bad one, and the whole table must still be
    // refused. Radicals.bw1 normally has two blocks and gets three; MandChar.bw2 also needs two
    // and gets one.
    const QList<TCase> cases = {
        {"CharInfo.bw1", {{TableRow({"1", "22909", "6", "15"}), TableRow({"", "20013", "4", "15"})}}},
        {"Radicals.bw1", {{}, {}, {TableRow({"1"})}}},
        {"MandChar.bw2", {{TableRow({"1", "a1", "ā", "True"})}}},
    };
    for (const TCase& c : cases) {
        TCharDataRowsFolder folder(SmallCharDataRows());
        QString error;
        // Replaces a single file of a complete set, so the exact list below also shows that the
        // other three were accepted.
        ASSERT_TRUE(WriteEncryptedTables(folder.SharedPath(c.File), c.Blocks, error));
        TScopedMessageBoxScript script({idOk});
        EXPECT_EQ(GetCharData()->MissingFiles(), QStringList({c.File}));
        EXPECT_EQ(script.Script().Shown().size(), 1);
    }
}
