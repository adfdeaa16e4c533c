// The whole manual-page corpus (tools/make-bench-corpus.sh) imported with
// the shipped dictionary, character and pattern data.
#include <QFile>
#include <QFileInfo>

#include "foundation/text/CharClasses.h"
#include "tests/document/import/ShippedDataFixture.h"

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

}   // namespace
