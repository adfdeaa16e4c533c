// The engine on its own: a program that links no window library and runs
// without a widget application loads the shipped dictionary, looks a word
// up, imports a text and exports it as a PDF, its progress shown nowhere.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "dictionary/progress/ProgressDisplay.h"
#include "tests/document/import/ShippedDataFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

using HeadlessEngineTest = ShippedDataTest;

TEST_F(HeadlessEngineTest, LooksUpImportsAndExportsAPdfWithoutWindows)
{
    ASSERT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
    EXPECT_EQ(GetProgressDisplay(), nullptr);

    TDictionary* dict = GetDictionary();
    ASSERT_TRUE(dict->LoadDictionary()) << "the shipped MainDict.bw1 is missing: run tools/make-data.sh";
    int position = 0;
    ASSERT_TRUE(dict->FindHeadword(u"学习"_s, soSimplified, position));
    const int entry = dict->EntryAtSortPosition(position, soSimplified);
    EXPECT_EQ(dict->GetSimplified(entry), u"学习"_s);
    EXPECT_EQ(dict->GetPinyin(entry), u"xue2 xi2"_s);
    QString definitions;
    dict->GetDefinitions(entry, 1, definitions);
    EXPECT_TRUE(definitions.contains(u"to learn"_s)) << definitions.toStdString();

    TBWDocument& doc = Doc();
    doc.SetChineseMain(1);
    doc.SetRomanization1(rsPinyinMarks);
    doc.ImportText(u"我们学习中文。"_s, wdIgnoreStrict);
    doc.RefreshAllWordFields();
    QStringList words, readings;
    for (const TBWWord* w : doc.Words) {
        words.append(w->GetMainText());
        readings.append(w->Data.MandarinReading);
    }
    EXPECT_EQ(words, QStringList({u"我们"_s, u"学习"_s, u"中文"_s}));
    EXPECT_EQ(readings, QStringList({u"wo3 men5"_s, u"xue2 xi2"_s, u"Zhong1 wen2"_s}));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"headless.pdf"_s);
    ASSERT_TRUE(doc.ExportPdf(pdf, true, true, ColorUnset));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_GT(file.size(), 1000);
}

} // namespace
