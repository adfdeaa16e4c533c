// The editor's copy pasted into a real Writer document, through Writer's
// own paste of the RTF the copy put on the clipboard: the characters
// arrive as text, with their reading as a phonetic guide where there is
// one.
#include <gtest/gtest.h>

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/text/XTextFieldsSupplier.hpp>

#include "document/BWDocuments.h"
#include "foundation/settings/Options.h"
#include "tests/support/CapturingClipboard.h"
#include "tests/support/OfficeFixture.h"

using namespace css;

namespace {

class WriterPasteTest : public TOfficeTest {
protected:
    // Whether the document holds a text field (LibreOffice makes a field
    // of combined characters of a stacked word it cannot read).
    static bool HasTextFields(const uno::Reference<frame::XModel>& document)
    {
        uno::Reference<text::XTextFieldsSupplier> supplier(document, uno::UNO_QUERY_THROW);
        return supplier->getTextFields()->createEnumeration()->hasMoreElements();
    }
    void TearDown() override
    {
        FreeDocuments();
        TOfficeTest::TearDown();
    }
};

}  // namespace

TEST_F(WriterPasteTest, ACopiedWordKeepsItsCharacters)
{
    const struct {
        const char* Name;
        qint8 Chars;
        bool Definition, RubyFields;
        bool Ruby;   // else the text alone
    } cases[] = {
        {"characters, reading and definition", 1, true, false, true},
        {"characters and reading", 1, false, false, true},
        {"characters and reading as ruby fields", 1, false, true, true},
        {"reading and definition", 0, true, false, false},
    };
    TBWDocument& doc = *GetCurrentDocument();
    auto* word = new TBWWord(&doc.Words, nullptr);
    word->SetSimplified(QStringLiteral("用户"));
    word->SetTraditional(QStringLiteral("用戶"));
    word->SetMandarinReading(QStringLiteral("yong4 hu4"));
    word->SetDefinition(1, QStringLiteral("user, consumer"));
    doc.Words.Add(word);
    doc.DefLanguages[0] = QStringLiteral("English");
    doc.OutputRom = 1;
    GetOptions()->TargetApplication = 0;
    // A definition line is cut past twice its word's width, at least 75 points.
    GetOptions()->TruncationRatio = 200;
    GetOptions()->TruncationThreshold = 75;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        doc.OutputChars = c.Chars;
        doc.OutputDefLang = c.Definition ? 1 : -1;
        GetOptions()->UseRubyFields = c.RubyFields;
        QString reading;
        doc.GetWordOutputReading(0, reading);
        ASSERT_FALSE(reading.isEmpty());
        TScopedCapturingClipboard clipboard;
        ASSERT_TRUE(doc.CopyToClipboard(0, 0, 0));

        const uno::Reference<frame::XModel> document = NewDocument();
        TWriterUno uno = m_uno;
        uno.Document = document;
        ASSERT_TRUE(OfficeRtfTransfer()->Transfer(uno, clipboard.Board.PlacedRtf));
        EXPECT_FALSE(HasTextFields(document));
        const QString text = DocumentText(document);
        const QList<TRubyText> rubies = DocumentRubies(document);
        if (c.Ruby) {
            // The definition line comes over the word, in its own paragraph
            // of the word's table cell.
            EXPECT_EQ(text.trimmed(), c.Definition ? QStringLiteral("user, consumer\n用户") : QStringLiteral("用户"));
            EXPECT_EQ(rubies.size(), 1);
            if (!rubies.isEmpty())
                EXPECT_EQ(rubies[0].Base + u'|' + rubies[0].Ruby, QStringLiteral("用户|") + reading);
        } else {
            EXPECT_EQ(text, reading);
            EXPECT_TRUE(rubies.isEmpty());
        }
        CloseDocument(document);
    }
}
