// Connecting the Writer target: reaching the office (started for the user
// when a command may ask), finding the current text document, or opening
// a new one when the user agrees.
#include <QElapsedTimer>
#include <QThread>
#include <optional>

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/DispatchHelper.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>

#include "dictionary/progress/ProgressScope.h"
#include "platform/text/Translation.h"
#include "targets/writer/OfficeProcess.h"
#include "targets/writer/WaitCursor.h"
#include "targets/writer/WriterMessages.h"
#include "targets/writer/uno/OfficeConnection.h"
#include "targets/writer/uno/UnoText.h"
#include "targets/writer/uno/WriterUno.h"

using namespace css;

namespace {

// How long a started office may take to answer, and then to show the
// Writer document it opens.
constexpr int OfficeStartTimeoutMs = 60000;
constexpr int StartedDocumentTimeoutMs = 15000;

bool IsTextDocument(const uno::Reference<uno::XInterface>& Component)
{
    uno::Reference<lang::XServiceInfo> info(Component, uno::UNO_QUERY);
    return info.is() && info->supportsService(rtl::OUString::createFromAscii("com.sun.star.text.GenericTextDocument"));
}

void ActivateFrame(const uno::Reference<frame::XModel>& Document)
{
    Document->getCurrentController()->getFrame()->activate();
}

// The services of the office answering at Url, in Uno; false (Uno left
// empty) when nothing answers there.
bool ConnectServices(const QString& Url, TWriterUno& Uno)
{
    QString error;
    const uno::Reference<uno::XComponentContext> context = TOfficeConnection(Url).Connect(error);
    if (!context.is())
        return false;
    try {
        Uno.Context = context;
        Uno.ServiceManager = context->getServiceManager();
        Uno.Desktop = frame::Desktop::create(context);
        Uno.DispatchHelper = frame::DispatchHelper::create(context);
        return true;
    } catch (const uno::Exception&) {
        Uno = TWriterUno();
        return false;
    }
}

// Whether the office of an earlier command still answers: a disposed
// bridge after the office quit raises here.
bool StillConnected(const TWriterUno& Uno)
{
    if (!Uno.Desktop.is())
        return false;
    try {
        Uno.Desktop->getFrames();
        return true;
    } catch (const uno::Exception&) {
        return false;
    }
}

}  // namespace

TOpenOffice3App::TOpenOffice3App(const QString& UnoUrl) : m_url(UnoUrl), m_uno(std::make_unique<TWriterUno>())
{
    Builder.Policy.WriterForms = true;
}

TOpenOffice3App::~TOpenOffice3App() = default;

bool TOpenOffice3App::ConnectTarget(bool askUser)
{
    std::optional<TWaitCursor> wait(std::in_place);
    if (!ReachOffice(askUser)) {
        DropConnection();
        return false;
    }
    m_uno->Document.clear();
    bool found = HasTextDocument();
    if (!found && askUser) {
        wait.reset();
        found = AskCreateNewDocument() && OpenNewDocument();
    }
    if (!found)
        DropConnection();
    return found;
}

bool TOpenOffice3App::ReachOffice(bool mayStart)
{
    if (StillConnected(*m_uno))
        return true;
    DropConnection();
    if (ConnectServices(m_url, *m_uno))
        return true;
    if (!mayStart)
        return false;
    QString error;
    if (!TOfficeProcess::StartForUser(m_url, error)) {
        ShowConnectionFailed();
        return false;
    }
    {
        TProgressScope progress(_("Connecting..."));
        QElapsedTimer timer;
        timer.start();
        qint64 answeredAt = -1;
        while (timer.elapsed() < OfficeStartTimeoutMs) {
            if (!progress.Report(int(timer.elapsed() * 100 / OfficeStartTimeoutMs)))
                return false;
            if (answeredAt < 0 && ConnectServices(m_url, *m_uno))
                answeredAt = timer.elapsed();
            // The office opens its Writer document a moment after it
            // answers; without one in time, the user is asked.
            if (answeredAt >= 0
                && (HasTextDocument() || timer.elapsed() - answeredAt > StartedDocumentTimeoutMs))
                return true;
            QThread::msleep(100);
        }
        if (answeredAt >= 0)
            return true;
    }
    ShowConnectionFailed();
    return false;
}

bool TOpenOffice3App::HasTextDocument()
{
    try {
        return FindTextDocument();
    } catch (const uno::Exception&) {
        return false;
    }
}

bool TOpenOffice3App::FindTextDocument()
{
    if (!m_uno->Desktop.is())
        return false;
    const uno::Reference<lang::XComponent> current = m_uno->Desktop->getCurrentComponent();
    if (IsTextDocument(current)) {
        m_uno->Document.set(current, uno::UNO_QUERY);
        return m_uno->Document.is();
    }
    // A headless office may have no current component; the enumeration
    // covers it as it covers a spreadsheet in front.
    const uno::Reference<container::XEnumeration> components =
        m_uno->Desktop->getComponents()->createEnumeration();
    while (components->hasMoreElements()) {
        uno::Reference<uno::XInterface> component(components->nextElement(), uno::UNO_QUERY);
        if (!IsTextDocument(component))
            continue;
        m_uno->Document.set(component, uno::UNO_QUERY);
        if (!m_uno->Document.is() || !m_uno->Document->getCurrentController().is())
            continue;
        ActivateFrame(m_uno->Document);
        return true;
    }
    m_uno->Document.clear();
    return false;
}

bool TOpenOffice3App::OpenNewDocument()
{
    try {
        uno::Reference<frame::XComponentLoader> loader(m_uno->Desktop, uno::UNO_QUERY_THROW);
        const uno::Reference<lang::XComponent> component = loader->loadComponentFromURL(
            rtl::OUString::createFromAscii("private:factory/swriter"), rtl::OUString::createFromAscii("_blank"), 0,
            m_uno->EmptyArgs);
        m_uno->Document.set(component, uno::UNO_QUERY);
        if (m_uno->Document.is())
            ActivateFrame(m_uno->Document);
        return m_uno->Document.is();
    } catch (const uno::Exception&) {
        m_uno->Document.clear();
        return false;
    }
}

void TOpenOffice3App::DropConnection()
{
    *m_uno = TWriterUno();
}
