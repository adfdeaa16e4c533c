/*
 * Stands in for Word where it cannot be driven, and chooses which application object a new Word
 * target receives. The choice rests on one stored factory: SetWordAppFactory replaces it,
 * CreateWordApplication runs it or falls back to TUnavailableWordApp, and WordApplicationAvailable
 * tests whether it is set. In the fallback, Connect raises the system error, Disconnect and
 * SetOnQuit do nothing, and the other members raise a plain EWordError. Installing a factory
 * affects only objects created afterwards.
 */
#include "targets/word/UnavailableWordApp.h"

#include "platform/text/Translation.h"

namespace {

// Being noreturn lets the members with a result end in this call without a return statement.
[[noreturn]] void NotConnected()
{
    throw EWordError("Microsoft Word is not connected");
}

TWordAppFactory& Factory()
{
    static TWordAppFactory factory;
    return factory;
}

} // namespace

void TUnavailableWordApp::Connect(int)
{
    // Has to be the derived EWordSystemError: TWord2000App::ConnectTarget catches only that type
    // around its first Connect.
    throw EWordSystemError("Microsoft Word cannot be driven on this system");
}

// Nothing to let go of; the callback could never be called.
void TUnavailableWordApp::Disconnect() {}
void TUnavailableWordApp::SetOnQuit(std::function<void()>) {}

QString TUnavailableWordApp::Version() { NotConnected(); }
void TUnavailableWordApp::SetVisible(bool) { NotConnected(); }
bool TUnavailableWordApp::ScreenUpdating() { NotConnected(); }
void TUnavailableWordApp::SetScreenUpdating(bool) { NotConnected(); }
void TUnavailableWordApp::SetDisplayAlerts(int) { NotConnected(); }
void TUnavailableWordApp::SetCheckLanguage(bool) { NotConnected(); }
void TUnavailableWordApp::SetWindowState(int) { NotConnected(); }
void TUnavailableWordApp::SetLeft(int) { NotConnected(); }
void TUnavailableWordApp::SetTop(int) { NotConnected(); }
void TUnavailableWordApp::SetWidth(int) { NotConnected(); }
void TUnavailableWordApp::SetHeight(int) { NotConnected(); }
double TUnavailableWordApp::PixelsToPoints(double, bool) { NotConnected(); }
void TUnavailableWordApp::Activate() { NotConnected(); }
int TUnavailableWordApp::DocumentCount() { NotConnected(); }
TWordDocumentPtr TUnavailableWordApp::Document(int) { NotConnected(); }
TWordDocumentPtr TUnavailableWordApp::Document(const QString&) { NotConnected(); }
TWordDocumentPtr TUnavailableWordApp::AddDocument() { NotConnected(); }
TWordDocumentPtr TUnavailableWordApp::ActiveDocument() { NotConnected(); }
TWordSelectionPtr TUnavailableWordApp::Selection() { NotConnected(); }
void TUnavailableWordApp::SetSmartCutPaste(bool) { NotConnected(); }
void TUnavailableWordApp::SetShowFieldCodes(bool) { NotConnected(); }

std::unique_ptr<IWordApp> CreateWordApplication()
{
    // The first call yields the stored function, the second runs it; running an empty
    // std::function would throw std::bad_function_call.
    if (Factory())
        return Factory()();
    return std::make_unique<TUnavailableWordApp>();
}

void SetWordAppFactory(TWordAppFactory factory)
{
    Factory() = std::move(factory);
}

bool WordApplicationAvailable()
{
    return bool(Factory());
}

QString WordUnavailableReason()
{
    return _("Microsoft Word cannot be driven on Linux.");
}
