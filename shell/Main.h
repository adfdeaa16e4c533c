#pragma once
// The main window: its start-up, its close, the status bar, the keyboard
// arbitration with the document editor and the help commands. The search
// box, the result list and the other commands join it from their own files.
#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "foundation/ui/MainFormServices.h"
#include "shell/actions/MainActionList.h"

class QLabel;
class QStatusBar;
class QTimer;
class TTargetApp;

namespace Ui {
class TMainForm;
}

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up (FormCreate); arguments are the command line's
    // arguments after the program name.
    explicit TMainForm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    // FormDestroy: frees the target object.
    ~TMainForm() override;

    // ---- Fields other parts of the program read ----
    // The current target application, owned here; replaced by SetTargetApp.
    std::unique_ptr<TTargetApp> TargetApp;
    bool MainFormActive = false;
    bool MainKeyActive = false;
    bool DocViewerKeyActive = false;
    bool Closing = false;
    bool SplashPending = true;
    bool FirstActivationDone = false;
    bool AppMinimized = false;
    // The entry last copied from the result list; -1 none.
    int CopiedEntry = -1;
    // The clipboard watch: changes are ignored while suspended.
    bool ClipWatchSuspended = true;
    QDateTime LastClipTime;
    // Whether the clipboard monitor is switched on.
    bool ClipMonitorEnabled = false;
    // Set while the window switches between the full and the mini view.
    bool ViewChanging = false;
    // The mini view; the shell shows only the full view so far.
    bool MiniView = false;

    // ---- Services ----
    // A temporary status-bar message; a timeout of 0 or an empty text
    // shows it without a timeout.
    void ShowStatusMessage(const QString& text, int timeout);
    void SetMainFormActive(bool on);
    void SetMainKeyActive(bool on);
    void SetDocViewerKeyActive(bool on);
    void SetTargetApp(int kind);
    // Runs the update callbacks of every action now.
    void UpdateActions();
    // Ends the program from a command without the close steps.
    void TerminateApplication();

    // The full view (the mini view comes later).
    void SetMiniView(bool mini);
    void SaveFullViewGeometry();
    void RestoreFullViewGeometry();
    // Stores a client rectangle as the full view's geometry.
    void StoreFullViewGeometry(const QRect& client);


    // ---- Handlers ----
    void FormCreate(const QStringList& arguments);
    void FormShow();
    void FirstFormActivate();
    void ActivateMainForm();
    // Returns whether the close may go on.
    bool FormClose();
    void FormHide();
    void FormDestroy();
    void FormKeyDown();
    void FormKeyUp();
    void tmStatBarTimer();
    void UserCancelOnClick();
    void Exit1Click();
    void actFileExitExecute();
    void ShowOptions();
    void BrushwellHelpClick();
    void actHelpWelcomeScreenExecute();
    void actHelpBWHomePageExecute();
    void actHelpAboutBWExecute();
    void mmiCopyInstallInfoClick();
    void mmiOpenFolderProgClick();
    void mmiOpenFolderSharedClick();
    void mmiOpenFolderUserClick();

    // ---- Components ----
    QStatusBar* stbMain = nullptr;
    QLabel* lblStatus = nullptr;
    QTimer* tmStatBar = nullptr;
    TMainActionList lstMainActions;

    // The status bar's text as shown.
    QString StatusText() const;
    std::unique_ptr<Ui::TMainForm> ui;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunStartupSteps(const QStringList& arguments);
    void AskTargetApplication();
    void EnsureStartupOrders();
    void OpenCommandLineDocument(const QStringList& arguments);
    void RegisterActions();
    void InstallKeyPreview();
    void ApplyWindowIcon();
    void StoreGeometryAtClose();

    // What the code below asks of the main window; installed first thing.
    std::unique_ptr<TMainFormServices> m_services;
    bool m_shown = false;
    bool m_terminating = false;
    bool m_activatedOnce = false;
};

// The one main window; set as the first thing its constructor does.
extern TMainForm* MainForm;

// Passes the application's first .bwdoc argument to the editor: the first
// argument naming an existing file whose extension is exactly ".bwdoc".
QString FirstDocumentArgument(const QStringList& arguments);
// Shows the document editor and loads the file, when the name is not empty
// and the file exists.
void OpenInDocEditor(const QString& fileName);
