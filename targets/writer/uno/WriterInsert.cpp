// Putting text into Writer: the RTF of the builder goes through the
// office's own paste path (XTransferableSupplier::insertTransferable with
// a transferable of ours), so the user's clipboard is never touched and no
// X clipboard is needed; the plain text is the fallback.
#include <QAtomicInt>

#include <com/sun/star/datatransfer/DataFlavor.hpp>
#include <com/sun/star/datatransfer/UnsupportedFlavorException.hpp>
#include <com/sun/star/datatransfer/XTransferable.hpp>
#include <com/sun/star/datatransfer/XTransferableSupplier.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XTextSection.hpp>
#include <cppuhelper/implbase1.hxx>
#include <rtl/ref.hxx>

#include "document/BWDocuments.h"
#include "targets/TargetPunctuation.h"
#include "targets/writer/uno/CharFormat.h"
#include "targets/writer/uno/UnoText.h"
#include "targets/writer/uno/WriterUno.h"

using namespace css;

namespace {

// LibreOffice's name for RTF among its transfer flavours.
const char RtfFlavour[] = "text/richtext";

// One RTF document offered to the office. getTransferData runs on a UNO
// bridge thread: it touches only its own bytes and the read flag.
class TRtfTransferable : public cppu::WeakImplHelper1<datatransfer::XTransferable> {
public:
    explicit TRtfTransferable(const QByteArray& Rtf)
        : m_bytes(reinterpret_cast<const sal_Int8*>(Rtf.constData()), sal_Int32(Rtf.size()))
    {
    }
    bool WasRead() const { return m_read.loadAcquire() != 0; }

    uno::Any SAL_CALL getTransferData(const datatransfer::DataFlavor& Flavor) override
    {
        if (!isDataFlavorSupported(Flavor))
            throw datatransfer::UnsupportedFlavorException();
        m_read.storeRelease(1);
        return uno::Any(m_bytes);
    }
    uno::Sequence<datatransfer::DataFlavor> SAL_CALL getTransferDataFlavors() override
    {
        datatransfer::DataFlavor flavour;
        flavour.MimeType = rtl::OUString::createFromAscii(RtfFlavour);
        flavour.HumanPresentableName = rtl::OUString::createFromAscii("Rich Text Format");
        flavour.DataType = cppu::UnoType<uno::Sequence<sal_Int8>>::get();
        return uno::Sequence<datatransfer::DataFlavor>(&flavour, 1);
    }
    sal_Bool SAL_CALL isDataFlavorSupported(const datatransfer::DataFlavor& Flavor) override
    {
        // The office may ask with parameters after the type.
        return Flavor.MimeType.startsWith(rtl::OUString::createFromAscii(RtfFlavour));
    }

private:
    uno::Sequence<sal_Int8> m_bytes;
    QAtomicInt m_read;
};

// The office's paste path: a success only when the office read the data
// and raised nothing.
class TOfficeRtfTransfer : public TRtfTransfer {
public:
    bool Transfer(TWriterUno& Uno, const QByteArray& Rtf) override
    {
        try {
            uno::Reference<datatransfer::XTransferableSupplier> supplier(Uno.Controller(), uno::UNO_QUERY_THROW);
            rtl::Reference<TRtfTransferable> data(new TRtfTransferable(Rtf));
            supplier->insertTransferable(uno::Reference<datatransfer::XTransferable>(data.get()));
            return data->WasRead();
        } catch (const uno::Exception&) {
            return false;
        }
    }
};

// Whether the position stands in a protected section (or one inside it).
bool InProtectedSection(const TWriterUno& Uno, const uno::Reference<text::XTextRange>& Position)
{
    const uno::Reference<beans::XPropertySet> cursor(Uno.TextCursorAt(Position), uno::UNO_QUERY_THROW);
    uno::Reference<text::XTextSection> section(cursor->getPropertyValue(rtl::OUString::createFromAscii("TextSection")),
                                               uno::UNO_QUERY);
    for (; section.is(); section = section->getParentSection()) {
        bool isProtected = false;
        uno::Reference<beans::XPropertySet>(section, uno::UNO_QUERY_THROW)
                ->getPropertyValue(rtl::OUString::createFromAscii("IsProtected")) >>= isProtected;
        if (isProtected)
            return true;
    }
    return false;
}

// The plain text in place of the view selection; false when the office
// refused it. Writer's insertString would delete a protected selection,
// so nothing goes into protected text.
bool InsertPlainText(const TWriterUno& Uno, const QString& Text)
{
    if (Text.isEmpty())
        return false;
    try {
        const uno::Reference<text::XTextViewCursor> cursor = Uno.ViewCursor();
        if (InProtectedSection(Uno, cursor->getStart()) || InProtectedSection(Uno, cursor->getEnd()))
            return false;
        cursor->getText()->insertString(uno::Reference<text::XTextRange>(cursor.get()), ToOUString(Text), true);
        return true;
    } catch (const uno::Exception&) {
        return false;
    }
}

// The fonts of the buffer's runs set on the text that has just arrived
// before the view cursor, and those of the readings over them: Writer's
// import of a phonetic guide drops the formatting sent with it, so the
// characters and their readings would otherwise take the formatting at the
// cursor. Nothing is set unless the text before the cursor is the buffer's
// text.
void SetArrivedFonts(const TWriterUno& Uno, const TRtfBuilder& Builder)
{
    const QString& text = Builder.PlainText;
    if (text.isEmpty() || text.size() > SAL_MAX_INT16)
        return;
    const uno::Reference<text::XTextCursor> cursor = Uno.TextCursorAt(Uno.ViewCursor()->getEnd());
    if (!cursor->goLeft(sal_Int16(text.size()), true) || FromOUString(cursor->getString()) != text)
        return;
    cursor->collapseToStart();
    for (const TPlainRun& run : Builder.PlainRuns) {
        cursor->collapseToEnd();
        cursor->goRight(sal_Int16(run.Length), true);
        SetFontProperties(uno::Reference<beans::XPropertySet>(cursor, uno::UNO_QUERY_THROW), run.Font);
        if (run.HasReading)
            SetReadingFont(Uno, cursor, run.Reading);
    }
}

}  // namespace

std::unique_ptr<TRtfTransfer> OfficeRtfTransfer()
{
    return std::make_unique<TOfficeRtfTransfer>();
}

bool TOpenOffice3App::NeedsSpaceBefore(QChar first)
{
    if (!first.isNull() && IsTargetClosingChar(first))
        return false;
    return OfficeCall([&] {
        const uno::Reference<text::XTextViewCursor> view = m_uno->ViewCursor();
        const uno::Reference<text::XTextCursor> cursor = m_uno->TextCursorAt(view->getStart());
        QString before;
        if (cursor->goLeft(1, true))
            before = FromOUString(cursor->getString());
        return WriterNeedsSpace(first, before);
    });
}

bool TOpenOffice3App::CommitBuffer()
{
    if (!m_uno->Document.is())
        return false;
    if (!m_transfer)
        m_transfer = OfficeRtfTransfer();
    QByteArray rtf;
    Builder.BuildRtfDocument(rtf);
    // The selection is replaced by what goes in, never emptied before:
    // when nothing goes in, the user's text (protected text included)
    // stays as it was.
    if (!m_transfer->Transfer(*m_uno, rtf) && !InsertPlainText(*m_uno, Builder.PlainText))
        return false;
    // The text is in: a font the office refuses leaves it in the
    // formatting at the cursor rather than failing the insertion.
    try {
        SetArrivedFonts(*m_uno, Builder);
    } catch (const uno::Exception&) {
    }
    ResetBuffer();
    return true;
}

void TOpenOffice3App::SpaceSelectedText()
{
    OfficeCall([&] {
        const QString selected = FromOUString(m_uno->ViewCursor()->getString());
        if (selected.isEmpty())
            return;
        TBWDocument document;
        document.ImportText(selected, wdIgnoreAuto);
        QString spaced;
        for (int i = 0; i < document.Words.Count(); ++i) {
            const TBWWord& word = *document.Words.GetItem(i);
            // Each word in the characters it was read in.
            spaced += word.Data.LeadingText.Text() + word.GetMainText() + word.Data.TrailingText.Text() +
                      QLatin1Char(' ');
        }
        spaced.replace(QStringLiteral("\r\n "), QStringLiteral("\r\n"));
        InsertPlainText(*m_uno, spaced);
    });
}
