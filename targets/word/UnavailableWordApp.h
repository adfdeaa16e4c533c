#pragma once
// The program's binding of Word's application object. Word cannot be
// driven on Linux: Connect raises the automation layer's system error, so
// the target reports that it could not connect, and every other member
// raises (none is reached without a connection).
#include <functional>
#include <memory>

#include "targets/word/WordApp.h"

class TUnavailableWordApp : public IWordApp {
public:
    void Connect(int connectKind) override;
    void Disconnect() override;
    void SetOnQuit(std::function<void()> onQuit) override;
    QString Version() override;
    void SetVisible(bool visible) override;
    bool ScreenUpdating() override;
    void SetScreenUpdating(bool on) override;
    void SetDisplayAlerts(int alerts) override;
    void SetCheckLanguage(bool on) override;
    void SetWindowState(int state) override;
    void SetLeft(int points) override;
    void SetTop(int points) override;
    void SetWidth(int points) override;
    void SetHeight(int points) override;
    double PixelsToPoints(double pixels, bool vertical) override;
    void Activate() override;
    int DocumentCount() override;
    TWordDocumentPtr Document(int index) override;
    TWordDocumentPtr Document(const QString& name) override;
    TWordDocumentPtr AddDocument() override;
    TWordDocumentPtr ActiveDocument() override;
    TWordSelectionPtr Selection() override;
    void SetSmartCutPaste(bool on) override;
    void SetShowFieldCodes(bool show) override;
};

// The application object a new Word target drives: a TUnavailableWordApp
// unless a test installed its own factory (an empty one restores it).
using TWordAppFactory = std::function<std::unique_ptr<IWordApp>()>;
std::unique_ptr<IWordApp> CreateWordApplication();
void SetWordAppFactory(TWordAppFactory factory);
// Whether Word can be driven: only through an installed factory (the
// tests' in-process Word document).
bool WordApplicationAvailable();
// Why it cannot, translated.
QString WordUnavailableReason();
