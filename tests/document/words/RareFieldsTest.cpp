// The fields few words use (font overrides, metrics, definitions, link
// data, reading alternatives) live beside the word: set, cleared, copied,
// pasted, undone and saved, a word keeps exactly its values, and what it
// let go of goes from the shared tables.
#include <QTemporaryDir>

#include "tests/document/clipboard/ClipboardFixture.h"
#include "tests/support/WordDump.h"

namespace {

using RareFieldsTest = ClipboardTest;

// Every rare field of the word set to a value of its own.
void SetRareFields(TBWWord& w, const QString& Tag)
{
    w.Data.FontSimp.Edit([&](TBWFont& f) {
        f.InUse = true;
        f.Name = u"Kai "_s + Tag;
        f.Size = 21;
    });
    w.Data.FontRom.Edit([](TBWFont& f) {
        f.InUse = true;
        f.Name = u"Arial"_s;
        f.Size = 9;
        f.Color = 0x0000FF;
    });
    w.SetDefinition(1, u"definition "_s + Tag);
    w.SetMandarinField(u"zhong1 wen2&zhong4 wen2"_s);
    TDocRange& range = w.Range.Edit();
    range.BookmarkName = u"mark"_s + Tag;
    range.InOutline = true;
    range.OutlineLevel = 2;
    w.Metrics(msLayout).CharWidth = 40;
    w.Metrics(msDrawing).Width = 77;
}

QString Metrics(const TBWWord& w)
{
    return u"%1/%2/%3"_s.arg(w.Metrics(msLayout).CharWidth).arg(w.Metrics(msDrawing).Width).arg(w.Metrics(msLayout).X);
}

// The lines of two saved documents that differ, for the failure message.
std::string Differences(const QStringList& A, const QStringList& B)
{
    QStringList lines;
    for (qsizetype i = 0; i < qMax(A.size(), B.size()); ++i)
        if (A.value(i) != B.value(i))
            lines << u"%1: %2 | %3"_s.arg(i).arg(A.value(i), B.value(i));
    return lines.join(u'\n').toStdString();
}

} // namespace

TEST_F(RareFieldsTest, SetAndClearedFieldsReadAsBeforeAndTheirValuesGo)
{
    TBWWord* w = AddAnnotated(u"中文"_s, u"zhong1 wen2"_s, QString());
    const QString before = worddump::DescribeWord(*w);
    const std::size_t texts = WordTextTable().HashedCount(), fonts = WordFontTable().HashedCount();

    SetRareFields(*w, u"x"_s);
    EXPECT_NE(worddump::DescribeWord(*w), before);
    EXPECT_EQ(Metrics(*w), u"40/77/0"_s);
    EXPECT_EQ(w->GetMandarinField(), u"zhong1 wen2&zhong4 wen2"_s);
    EXPECT_EQ(WordFontTable().HashedCount(), fonts + 2);

    // Cleared by the word's own means, each field reads as before.
    w->Data.FontSimp = TWordFont();
    w->Data.FontRom = TWordFont();
    w->ClearDefinitions();
    w->SetMandarinField(u"zhong1 wen2"_s);
    w->Range.Clear();
    w->LayoutMetrics.Clear();
    w->DrawMetrics.Clear();
    EXPECT_EQ(worddump::DescribeWord(*w).toStdString(), before.toStdString());
    EXPECT_EQ(Metrics(*w), u"0/0/0"_s);
    EXPECT_FALSE(w->Range.IsMade());
    EXPECT_TRUE(w->Data.Definitions.AllEmpty());
    EXPECT_TRUE(w->Data.FontSimp.IsDefault());
    // Nothing it held is kept for it.
    EXPECT_EQ(WordFontTable().HashedCount(), fonts);
    EXPECT_EQ(WordTextTable().HashedCount(), texts);
}

TEST_F(RareFieldsTest, CopiesPastesUndoAndTheFileKeepEveryValue)
{
    TBWWord* w = AddAnnotated(u"中文"_s, u"zhong1 wen2"_s, u"Chinese"_s);
    SetRareFields(*w, u"a"_s);
    AddAnnotated(u"学生"_s, u"xue2 sheng5"_s, u"student"_s)->SetEndParagraph(true);
    const QString before = worddump::DescribeWord(*w);

    // A copy is its own: changing it leaves the original. It is measured
    // anew.
    auto* copy = new TBWWord(&Doc().Words, w);
    EXPECT_EQ(worddump::DescribeWord(*copy), before);
    EXPECT_EQ(Metrics(*copy), u"0/0/0"_s);
    SetRareFields(*copy, u"b"_s);
    copy->Metrics(msLayout).CharWidth = 5;
    EXPECT_EQ(worddump::DescribeWord(*w), before);
    EXPECT_EQ(Metrics(*w), u"40/77/0"_s);
    delete copy;
    EXPECT_EQ(worddump::DescribeWord(*w), before);

    // Copied and pasted through the internal clipboard.
    ASSERT_TRUE(Doc().CopyWords(0, 0));
    LastCopiedText = u"中文"_s;
    SetSystemText(u"中文"_s);
    ASSERT_TRUE(Doc().PasteFromClipboard(2, poInternal, false));
    ASSERT_EQ(Doc().Words.Count(), 3);
    EXPECT_EQ(worddump::DescribeWord(*Doc().Words[2]), before);

    // Undone: the restore point gives back the values it was taken with.
    Doc().AddRestorePoint();
    QStringList undone;
    Doc().SaveToStrings(undone, true, false, true, true);
    SetRareFields(*Doc().Words[0], u"c"_s);
    Doc().Words[0]->Range.Clear();
    Doc().AddRestorePoint();
    ASSERT_TRUE(Doc().GotoRestorePoint(Doc().RestorePoints.CurrentIndex() - 1));
    QStringList restored;
    Doc().SaveToStrings(restored, true, false, true, true);
    EXPECT_EQ(Differences(restored, undone), "");
    EXPECT_EQ(Doc().Words[0]->Range->BookmarkName, u"marka"_s);
    EXPECT_EQ(Doc().Words[0]->Data.FontSimp->Name, u"Kai a"_s);

    // Saved and read back: the same lines again.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"rare.bwdoc"_s);
    ASSERT_TRUE(Doc().SaveToFile(path, false, false, true, true, true));
    QStringList saved;
    Doc().SaveToStrings(saved, true, false, true, true);
    Doc().Words.Clear();
    ASSERT_TRUE(Doc().LoadFromFile(path, true));
    QStringList loaded;
    Doc().SaveToStrings(loaded, true, false, true, true);
    EXPECT_EQ(Differences(loaded, saved), "");
    EXPECT_EQ(Doc().Words[0]->GetDefinition(1), u"definition a"_s);
    EXPECT_EQ(Doc().Words[0]->GetMandarinField(), u"zhong1 wen2&zhong4 wen2"_s);
}
