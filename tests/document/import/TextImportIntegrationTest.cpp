// The whole manual-page corpus (tools/make-bench-corpus.sh) imported with
// the shipped dictionary, character and pattern data.
#include <QFile>
#include <QFileInfo>

#include "foundation/text/CharClasses.h"
#include "tests/document/import/ShippedDataFixture.h"
#include "tests/support/SourceTextCheck.h"
#include "tests/support/WordDump.h"

namespace {

using TextImportIntegrationTest = ShippedDataTest;

bool IsChineseOnly(const QString& Text)
{
    if (Text.isEmpty())
        return false;
    for (QChar ch : Text)
        if (!IsCjkIdeograph(ch))
            return false;
    return true;
}

TEST_F(TextImportIntegrationTest, CorpusBecomesAnnotatedDictionaryWords)
{
    const QString corpusPath = QStringLiteral(BW_BUILT_SHARED_DATA) + u"/../../bench-corpus/corpus.txt"_s;
    QFile file(corpusPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly))
        << corpusPath.toStdString() << " is missing: run tools/make-bench-corpus.sh (Debian package manpages-zh)";
    const QString corpus = QString::fromUtf8(file.readAll());
    TDictionary* dict = GetDictionary();
    ASSERT_TRUE(dict->LoadDictionary()) << "the shipped MainDict.bw1 is missing: run tools/make-data.sh";
    ASSERT_GT(dict->GetEntryCount(), 1000);

    TBWDocument& doc = Doc();
    doc.SetChineseMain(1);
    doc.SetRomanization1(rsPinyinMarks);
    doc.ImportText(corpus, wdIgnoreStrict);

    // Nothing is lost: the kept characters come back in order.
    QString expected = corpus;
    NormalizeImportText(doc, expected, wdIgnoreStrict);
    expected.removeIf([](QChar ch) { return IsSpaceLike(ch) || ch.category() == QChar::Other_Control; });
    QString joined;
    joined.reserve(expected.size());
    for (const TBWWord* w : doc.Words)
        joined += w->Data.LeadingText + w->GetMainText() + w->Data.TrailingText;
    EXPECT_EQ(joined.size(), expected.size());
    EXPECT_TRUE(joined == expected);
    // ... and no word joins two words of the source across a blank.
    QString source = corpus;
    NormalizeImportText(doc, source, wdIgnoreStrict);
    QStringList differing;
    EXPECT_EQ(sourcecheck::CountDifferingWords(source, doc.Words, differing), 0)
        << differing.join(u"; "_s).toStdString();

    // Every Chinese word is a headword (perhaps with a one-character
    // suffix) or one character, and dictionary words carry their entries.
    int position = 0, chinese = 0, bad = 0;
    for (const TBWWord* w : doc.Words) {
        const QString& main = w->GetMainText();
        if (!IsChineseOnly(main))
            continue;
        ++chinese;
        const bool ok = main.size() == 1 || main == u"本书"_s || dict->FindHeadword(main, soSimplified, position) ||
                        dict->FindHeadword(main.chopped(1), soSimplified, position);
        const bool entry = main.size() == 1 || main == u"本书"_s || w->Data.EntryID >= 0;
        if ((!ok || !entry) && ++bad <= 10)
            ADD_FAILURE() << main.toStdString() << " entry " << w->Data.EntryID;
    }
    EXPECT_GT(chinese, 100000);
    EXPECT_EQ(bad, 0);

    doc.RefreshAllWordFields();
    int unread = 0;
    for (const TBWWord* w : doc.Words)
        if (w->HasChineseText() && w->Data.MandarinReading.isEmpty() && ++unread <= 10)
            ADD_FAILURE() << "no reading: " << w->GetMainText().toStdString();
    EXPECT_EQ(unread, 0);
}

// Everyday sentences come out as the words a reader sees in them, not as
// characters: the shipped bands keep words whole whose characters are
// common on their own, and let function words stand alone.
TEST_F(TextImportIntegrationTest, EverydayTextComesOutAsWords)
{
    TDictionary* dict = GetDictionary();
    ASSERT_TRUE(dict->LoadDictionary()) << "the shipped MainDict.bw1 is missing: run tools/make-data.sh";
    const struct {
        const char16_t* Text;
        const char16_t* Words;
    } cases[] = {
        {u"服务器的性能很好", u"服务器|的|性能|很|好"},
        {u"中华人民共和国", u"中华人民共和国"},
        {u"今天天气很好，我们去散步", u"今天|天气|很|好|我们|去|散步"},
        {u"请求指定的数量", u"请求|指定|的|数量"},
        {u"十六进制的数字", u"十六进制|的|数字"},
        {u"三十个学生", u"三十|个|学生"},
    };
    TBWDocument& doc = Doc();
    doc.SetChineseMain(1);
    for (const auto& c : cases) {
        doc.Words.Clear();
        doc.ImportText(QString::fromUtf16(c.Text), wdIgnoreAuto);
        QStringList words;
        for (const TBWWord* w : doc.Words)
            words.append(w->GetMainText());
        EXPECT_EQ(words.join(u'|'), QString::fromUtf16(c.Words));
    }
}

// A long paste imports its text a part at a time: on the real corpus the
// parts give the words of the import in one piece, field by field.
TEST_F(TextImportIntegrationTest, TheCorpusInPartsGivesTheWordsOfTheWholeImport)
{
    const QString corpusPath = QStringLiteral(BW_BUILT_SHARED_DATA) + u"/../../bench-corpus/corpus.txt"_s;
    QFile file(corpusPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly))
        << corpusPath.toStdString() << " is missing: run tools/make-bench-corpus.sh (Debian package manpages-zh)";
    const QByteArray bytes = file.read(600000);
    const QString text = QString::fromUtf8(bytes.left(bytes.lastIndexOf('\n') + 1));
    ASSERT_TRUE(GetDictionary()->LoadDictionary()) << "the shipped MainDict.bw1 is missing: run tools/make-data.sh";
    TBWDocument& doc = Doc();
    doc.SetChineseMain(1);
    doc.SetRomanization1(rsPinyinMarks);
    auto dump = [&doc] {
        QStringList words;
        for (const TBWWord* w : doc.Words)
            words.append(worddump::DescribeWord(*w));
        return words;
    };
    doc.ImportText(text, wdIgnoreAuto);
    const QStringList whole = dump();
    doc.Words.Clear();
    int parts = 0;
    ASSERT_TRUE(doc.ImportText(text, wdIgnoreAuto, [&parts](int) { return ++parts > 0; }));
    EXPECT_GT(parts, 50);
    const QStringList inParts = dump();
    ASSERT_EQ(inParts.size(), whole.size());
    int differing = 0;
    for (qsizetype i = 0; i < whole.size(); ++i)
        if (inParts[i] != whole[i] && ++differing <= 5)
            ADD_FAILURE() << "word " << i << ": " << inParts[i].toStdString() << " / " << whole[i].toStdString();
    EXPECT_EQ(differing, 0);
}

}   // namespace
