#include "targets/writer/uno/OfficeConnection.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <QThread>
#include <signal.h>

#include "targets/writer/OfficeProcess.h"
#include "targets/writer/OfficeWindows.h"
#include "targets/writer/OpenOffice3App.h"
#include "targets/writer/uno/UnoText.h"

using namespace css;

namespace {

// An office that was just started, or is going through its restart after
// making a new profile, may drop a connection it has accepted; a moment
// later it answers. Nothing listening is not retried.
constexpr int ConnectAttempts = 3;
constexpr int ConnectRetryDelayMs = 250;

uno::Reference<uno::XComponentContext>& LocalContext()
{
    static uno::Reference<uno::XComponentContext> context;
    return context;
}

}  // namespace

uno::Reference<uno::XComponentContext> LocalUnoContext()
{
    uno::Reference<uno::XComponentContext>& context = LocalContext();
    if (context.is())
        return context;
    // A bridge writing to an office that has quit would otherwise end the
    // program with SIGPIPE; the write fails and the bridge is disposed.
    ::signal(SIGPIPE, SIG_IGN);
    try {
        // Without it the bootstrap cannot find the UNO types outside the
        // office's own program folder.
        rtl::Bootstrap::set(rtl::OUString::createFromAscii("URE_BOOTSTRAP"),
                            rtl::OUString::createFromAscii(
                                "vnd.sun.star.pathname:/usr/lib/libreoffice/program/fundamentalrc"));
        context = cppu::defaultBootstrap_InitialComponentContext();
    } catch (const uno::Exception&) {
        context.clear();
    }
    return context;
}

void DisposeLocalUnoContext()
{
    uno::Reference<lang::XComponent> component(LocalContext(), uno::UNO_QUERY);
    LocalContext().clear();
    if (component.is())
        component->dispose();
}

bool WriterTargetAvailable()
{
    return OfficeWindowsHere() == owShown;
}

QString WriterUnavailableReason()
{
    return OfficeWindowsReason(OfficeWindowsHere());
}

void FreeOfficeContext()
{
    DisposeLocalUnoContext();
}

uno::Reference<uno::XComponentContext> TOfficeConnection::Connect(QString& Error) const
{
    const uno::Reference<uno::XComponentContext> local = LocalUnoContext();
    if (!local.is()) {
        Error = QStringLiteral("the UNO runtime could not start");
        return {};
    }
    for (int attempt = 1;; ++attempt) {
        try {
            const uno::Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(local);
            uno::Reference<uno::XComponentContext> remote(resolver->resolve(ToOUString(m_url)), uno::UNO_QUERY);
            if (!remote.is())
                Error = QStringLiteral("no component context at ") + m_url;
            return remote;
        } catch (const connection::NoConnectException& e) {
            Error = FromOUString(e.Message);
            return {};
        } catch (const uno::Exception& e) {
            Error = FromOUString(e.Message);
            if (attempt == ConnectAttempts)
                return {};
        }
        QThread::msleep(ConnectRetryDelayMs);
    }
}

bool OfficeAnswers(const QString& UnoUrl)
{
    QString error;
    return TOfficeConnection(UnoUrl).Connect(error).is();
}
