#pragma once
// Small annotated documents exported to PDF in a scratch folder.
#include <QTemporaryDir>

#include "platform/pdf/PdfDocument.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/PdfReadBack.h"
#include "tests/support/ScriptedMessageBox.h"

class PdfExportTest : public DocumentTest {
protected:
    QTemporaryDir Dir;

    QString PdfPath() const { return Dir.filePath(u"out.pdf"_s); }
    TBWWord* W(int i) { return Doc().Words[i]; }

    // Characters with Pinyin above them.
    void ShowCharsAndPinyin()
    {
        Doc().OutputChars = 1;
        Doc().OutputRom = 1;
        Doc().OutputDefLang = -1;
    }

    // Count words of two characters each, page breaks after the given words.
    void AddChineseWords(int Count, std::initializer_list<int> PageBreaks = {})
    {
        static const char16_t* chars[] = {u"中国", u"人民", u"一天", u"见面", u"学习", u"朋友"};
        static const char* readings[] = {"zhong1 guo2", "ren2 min2", "yi1 tian1", "jian4 mian4", "xue2 xi2", "peng2 you5"};
        for (int i = 0; i < Count; ++i)
            AddWord(QString::fromUtf16(chars[i % 6]), QString(), QString::fromLatin1(readings[i % 6]));
        for (int i : PageBreaks)
            W(i)->SetPageBreak(true);
    }

    void Bookmark(int i, const QString& Name, bool InOutline = false, int Level = 0, bool Global = false)
    {
        W(i)->Range.Edit().BookmarkName = Name;
        W(i)->Range.Edit().InOutline = InOutline;
        W(i)->Range.Edit().OutlineLevel = Level;
        W(i)->Range.Edit().GlobalBookmark = Global;
    }

    void Link(int i, const QString& Target, quint8 Start = 0, quint8 End = 0)
    {
        W(i)->Range.Edit().LinkTarget = Target;
        W(i)->Range.Edit().LinkStartCode = Start;
        W(i)->Range.Edit().LinkEndCode = End;
    }

    // The document's pages added to a fresh PDF document.
    std::unique_ptr<TBWPdfDocument> ExportPages(int FileCount = 0, int FileIndex = -1, int PageOffset = 0)
    {
        auto pdf = std::make_unique<TBWPdfDocument>();
        EXPECT_TRUE(Doc().ExportPdfPages(*pdf, PageOffset, false, false, FileCount, FileIndex, ColorUnset));
        return pdf;
    }

    // Exports to PdfPath() without a progress window; no message expected.
    TReadPdf Export()
    {
        TScopedMessageBoxScript boxes;
        EXPECT_TRUE(Doc().ExportPdf(PdfPath(), true, false, ColorUnset));
        EXPECT_TRUE(boxes.Script().Shown().isEmpty());
        return ReadPdf(PdfPath());
    }
};
