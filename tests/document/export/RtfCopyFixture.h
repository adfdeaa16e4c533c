#pragma once
// Copies words of the current document through a capturing clipboard and
// reads the RTF back.
#include "document/clipboard/LastCopiedText.h"
#include "document/export/RtfCopy.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/CapturingClipboard.h"
#include "tests/support/PageGeometry.h"
#include "tests/support/RtfReader.h"

class RtfCopyTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        LastCopiedText.clear();
    }

    // 你好 世界。 | 中文 ABC: two paragraphs of annotated words.
    void TwoParagraphs()
    {
        AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s, u"nei5 hou2"_s);
        AddWord(u"世界"_s, u"世界"_s, u"shi4 jie4"_s, u"sai3 gaai3"_s)->SetTrailingText(u"。"_s);
        Doc().Words[1]->SetEndParagraph(true);
        AddWord(u"中文"_s, u"中文"_s, u"zhong1 wen2"_s, u"zung1 man4"_s);
        AddWord(u"ABC"_s, u"ABC"_s);
        Doc().Words[3]->SetEndParagraph(true);
    }

    void ShowLines(qint8 chars, quint8 rom, int defSlot = -1)
    {
        Doc().OutputChars = chars;
        Doc().OutputRom = rom;
        Doc().OutputDefLang = defSlot;
        if (defSlot > 0)
            Doc().DefLanguages[defSlot - 1] = u"English"_s;
    }

    // Copies and reads the RTF placed; the copy must succeed.
    TRtfReadDocument Copy(int first, int last, int kind)
    {
        TRtfReadDocument read;
        EXPECT_TRUE(Doc().CopyToClipboard(first, last, kind));
        Rtf = Clipboard.Board.PlacedRtf;
        QString error;
        EXPECT_TRUE(ReadRtf(Rtf, read, error)) << error.toStdString() << "\n" << Rtf.constData();
        EXPECT_EQ(Clipboard.Board.PlacedText, LastCopiedText);
        return read;
    }

    // The body of the last copy, after the colour table.
    QByteArray Body() const { return Rtf.mid(Rtf.indexOf("}", Rtf.indexOf("{\\colortbl")) + 1); }

    TScopedCapturingClipboard Clipboard;
    QByteArray Rtf;
};
