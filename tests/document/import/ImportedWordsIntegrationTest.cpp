// The words of the whole manual-page corpus (tools/make-bench-corpus.sh),
// imported and annotated with the shipped data in the three division
// modes, and the document file saved of them, against the digests of a
// build known to be right. How a word is stored may change; what it holds
// and what the file says may not. A change to the import or the annotation
// that alters the words on purpose records new digests here.
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "tests/document/import/ShippedDataFixture.h"
#include "tests/support/WordDump.h"

namespace {

using ImportedWordsIntegrationTest = ShippedDataTest;

constexpr const char* WordsDigest = "6a66b7df9d2fd50bbcbbc01632cda7080ccd03f064708e3641764d37779f3f5e";
constexpr const char* FileDigest = "02c4d53bfd602e46cda3e961d8f5a432ac8451af66182f1bcb55c7aa780529b5";

QString CorpusText()
{
    QFile file(QStringLiteral(BW_BUILT_SHARED_DATA) + u"/../../bench-corpus/corpus.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void PrepareDocument(TBWDocument& Doc)
{
    Doc.SetChineseMain(1);
    Doc.SetChineseSub(2);
    Doc.SetRomanization1(rsPinyinMarks);
    Doc.SetRomanization2(rsJyutping);
    Doc.DefLanguages = {};
    Doc.AddDefLanguage(u"English"_s);
}

TEST_F(ImportedWordsIntegrationTest, CorpusWordsAndFileAreThoseOfTheKnownBuild)
{
    const QString corpus = CorpusText();
    ASSERT_FALSE(corpus.isEmpty()) << "the bench corpus is missing: run tools/make-bench-corpus.sh "
                                      "(Debian package manpages-zh)";
    ASSERT_TRUE(GetDictionary()->LoadDictionary()) << "the shipped MainDict.bw1 is missing: run tools/make-data.sh";
    QCryptographicHash words(QCryptographicHash::Sha256);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"corpus.bwdoc"_s);
    for (TWordDivisionMode mode : {wdIgnoreAuto, wdIgnoreStrict, wdKeepAuto}) {
        TBWDocument& doc = Doc();
        doc.Words.Clear();
        PrepareDocument(doc);
        doc.ImportText(corpus, mode);
        doc.RefreshAllWordFields();
        for (const TBWWord* w : doc.Words)
            words.addData((worddump::DescribeWord(*w) + u'\n').toUtf8());
        if (mode == wdKeepAuto)
            ASSERT_TRUE(doc.SaveToFile(path, false, false, true, true, false));
    }
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(words.result().toHex().toStdString(), WordsDigest);
    EXPECT_EQ(QCryptographicHash::hash(saved.readAll(), QCryptographicHash::Sha256).toHex().toStdString(),
              FileDigest);
}

} // namespace
