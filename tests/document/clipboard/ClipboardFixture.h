#pragma once
// Documents over the small annotation dictionary with a system clipboard
// of the test's own, and a fresh internal clipboard for every test.
#include "document/clipboard/LastCopiedText.h"
#include "document/clipboard/PasteOptions.h"
#include "platform/desktop/Clipboard.h"
#include "tests/document/annotation/AnnotationFixture.h"

class ClipboardTest : public AnnotationTest {
protected:
    void SetUp() override
    {
        AnnotationTest::SetUp();
        SetClipboardBackend(&m_clipboard);
        LastCopiedText.clear();
        FillDictionary({{u"中文"_s, u"中文"_s, u"zhong1 wen2"_s, u""_s, {Def(u"Chinese"_s)}},
                        {u"学生"_s, u"學生"_s, u"xue2 sheng5"_s, u""_s, {Def(u"student"_s)}},
                        {u"我们"_s, u"我們"_s, u"wo3 men5"_s, u""_s, {Def(u"we"_s)}},
                        {u"是"_s, u"是"_s, u"shi4"_s, u""_s, {Def(u"to be"_s)}},
                        {u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, u""_s, {Def(u"bank"_s)}}});
    }

    void TearDown() override
    {
        SetClipboardBackend(nullptr);
        LastCopiedText.clear();
        AnnotationTest::TearDown();
    }

    // What another program put on the system clipboard.
    void SetSystemText(const QString& text) { m_clipboard.Held = text; }

    TBWClipboard& Internal() { return *GetClipboardDocument(); }

    // Each word as [main], with ¶ for a paragraph end, joined by blanks.
    static QString Render(const TBWDocument& doc)
    {
        QStringList parts;
        for (const TBWWord* w : doc.Words)
            parts.append(w->Data.LeadingText + u'[' + w->GetMainText() + u']' + w->Data.TrailingText +
                         (w->Data.EndParagraph ? u"¶"_s : QString()));
        return parts.join(u' ');
    }

    // An annotated word appended to the current document.
    TBWWord* AddAnnotated(const QString& simplified, const QString& reading, const QString& definition)
    {
        TBWWord* w = AddWord(simplified, simplified, reading);
        w->SetDefinition(1, definition);
        return w;
    }

private:
    TMemoryClipboard m_clipboard;
};
