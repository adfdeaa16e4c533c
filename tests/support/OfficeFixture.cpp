/*
 * Ties one office process to two connections: m_uno carries the test's own UNO calls, and m_app is
 * the target under test, built from the same m_office address. The office has to run before m_app
 * is built, and teardown goes the other way round. The document helpers take the document as an
 * argument; those that select or type work through its controller's view cursor, so they change
 * what the next helper finds selected. Process trouble is reported as GoogleTest failures, while a
 * missing UNO interface mostly throws.
 */
#include "tests/support/OfficeFixture.h"

#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/DispatchHelper.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/text/XRubySelection.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>

#include "targets/writer/uno/OfficeConnection.h"
#include "targets/writer/uno/UnoText.h"

#include <QUrl>

using namespace css;

void TOfficeTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // The target would start the user's office, detached, where the test's
    // office does not answer: the test fails instead and starts nothing.
    TOfficeProcess::SetUserStarter([](const QString& Url, QString& Error) {
        ADD_FAILURE() << "the test's office did not answer at " << Url.toStdString();
        Error = QStringLiteral("no office is started by a test");
        return false;
    });
    StartOffice();
    // Built only now because the address is read from the started office.
    m_app = std::make_unique<TOpenOffice3App>(m_office.Url());
}

void TOfficeTest::TearDown()
{
    // The target goes first, while the office still runs; the starter is given back last, so
    // nothing during teardown can start the user's office.
    m_app.reset();
    EndOffice();
    TOfficeProcess::SetUserStarter({});
}

// A restart leaves m_app as it is, built with the address of the first start.
void TOfficeTest::StartOffice(const QString& Url)
{
    QString error;
    ASSERT_TRUE(m_office.StartHeadless(m_dir.filePath(QStringLiteral("profile")), error, 60000, Url))
        << error.toStdString();
    // EndOffice skips its check of this id when it is not positive, so the id must be proved here.
    ASSERT_GT(m_office.OfficePid(), 0) << "no soffice.bin under " << m_office.Pid();
    // Drops references to an earlier office before the new connection is made.
    m_uno = TWriterUno();
    m_uno.Context = TOfficeConnection(m_office.Url()).Connect(error);
    ASSERT_TRUE(m_uno.Context.is()) << error.toStdString();
    m_uno.Desktop = frame::Desktop::create(m_uno.Context);
    m_uno.DispatchHelper = frame::DispatchHelper::create(m_uno.Context);
}

void TOfficeTest::EndOffice()
{
    // Both ids are taken before End(), so the checks below do not depend on what m_office keeps
    // afterwards.
    const qint64 pid = m_office.Pid();
    const qint64 officePid = m_office.OfficePid();
    m_uno = TWriterUno();
    m_office.End();
    EXPECT_FALSE(TOfficeProcess::ProcessRuns(pid)) << pid;
    EXPECT_FALSE(officePid > 0 && TOfficeProcess::ProcessRuns(officePid)) << officePid;
}

uno::Reference<frame::XModel> TOfficeTest::NewDocument(const char* Factory, bool Hidden)
{
    uno::Reference<frame::XComponentLoader> loader(m_uno.Desktop, uno::UNO_QUERY_THROW);
    uno::Sequence<beans::PropertyValue> args(1);
    args.getArray()[0].Name = rtl::OUString::createFromAscii("Hidden");
    args.getArray()[0].Value <<= Hidden;
    // Throws when nothing was loaded or the component is no XModel, so callers get a usable
    // reference.
    uno::Reference<frame::XModel> document(
        loader->loadComponentFromURL(rtl::OUString::createFromAscii(Factory), rtl::OUString::createFromAscii("_blank"),
                                     0, args),
        uno::UNO_QUERY_THROW);
    return document;
}

uno::Reference<frame::XModel> TOfficeTest::LoadDocument(const QString& Path)
{
    uno::Reference<frame::XComponentLoader> loader(m_uno.Desktop, uno::UNO_QUERY_THROW);
    uno::Sequence<beans::PropertyValue> args(1);
    args.getArray()[0].Name = rtl::OUString::createFromAscii("Hidden");
    args.getArray()[0].Value <<= true;
    // The loader wants a URL, not a path; Path should be absolute to give a full file URL.
    return uno::Reference<frame::XModel>(
        loader->loadComponentFromURL(ToOUString(QUrl::fromLocalFile(Path).toString()),
                                     rtl::OUString::createFromAscii("_blank"), 0, args),
        uno::UNO_QUERY_THROW);
}

void TOfficeTest::CloseDocument(const uno::Reference<frame::XModel>& Document)
{
    // An empty reference or a component that cannot be closed is skipped quietly. The true passes
    // ownership on: whoever vetoes the close must then close the document.
    uno::Reference<util::XCloseable> closeable(Document, uno::UNO_QUERY);
    if (closeable.is())
        closeable->close(true);
}

QString TOfficeTest::DocumentText(const uno::Reference<frame::XModel>& Document)
{
    uno::Reference<text::XTextDocument> text(Document, uno::UNO_QUERY_THROW);
    QString result = FromOUString(text->getText()->getString());
    // The pair goes first; replacing lone "\r" before it would turn one "\r\n" into two line
    // breaks.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

QList<TRubyText> TOfficeTest::DocumentRubies(const uno::Reference<frame::XModel>& Document)
{
    const uno::Reference<text::XTextViewCursor> view = View(Document);
    view->gotoStart(false);
    view->gotoEnd(true);
    // A copy, so that m_uno keeps its own Document.
    TWriterUno uno = m_uno;
    uno.Document = Document;
    QList<TRubyText> rubies;
    for (const TRubyText& entry : uno.RubyList())
        if (!entry.Ruby.isEmpty())
            rubies.append(entry);
    view->collapseToEnd();
    return rubies;
}

uno::Reference<text::XTextViewCursor> TOfficeTest::View(const uno::Reference<frame::XModel>& Document)
{
    uno::Reference<text::XTextViewCursorSupplier> supplier(Document->getCurrentController(), uno::UNO_QUERY_THROW);
    return supplier->getViewCursor();
}

// From 2 and To 5 moves two steps, then extends the selection by three. A To not above From, such
// as the default -1, leaves a caret at From. Both distances must fit sal_Int16, at most 32767.
void TOfficeTest::Select(const uno::Reference<frame::XModel>& Document, int From, int To)
{
    const uno::Reference<text::XTextViewCursor> view = View(Document);
    view->gotoStart(false);
    view->goRight(sal_Int16(From), false);
    if (To > From)
        view->goRight(sal_Int16(To - From), true);
}

QString TOfficeTest::Selected(const uno::Reference<frame::XModel>& Document)
{
    return FromOUString(View(Document)->getString());
}

void TOfficeTest::Type(const uno::Reference<frame::XModel>& Document, const QString& Text)
{
    const uno::Reference<text::XTextViewCursor> view = View(Document);
    // The text comes from the cursor itself, so the string goes where the cursor stands; the true
    // makes it replace the selection.
    view->getText()->insertString(uno::Reference<text::XTextRange>(view.get()), ToOUString(Text), true);
}

void TOfficeTest::Activate(const uno::Reference<frame::XModel>& Document)
{
    Document->getCurrentController()->getFrame()->activate();
}
