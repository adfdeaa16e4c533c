/*
 * Runs the main window: builds it from its form, registers its services and actions, and turns
 * Qt's show, hide, minimize, activation and close events into the program's own steps.
 * Construction goes from services to widgets to actions, then the key preview, and ends in
 * FormCreate; destruction begins by letting the target application go. An event filter on the
 * window and its child widgets keeps the flags that tell whether the window, its keys or the
 * document viewer's keys are active, and a service object passes these flags and the window's
 * bounds to other code.
 */
#include "shell/Main.h"
#include "shell/views/StripGrips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include "foundation/Global.h"
#include "foundation/desktop/OptionsDialogService.h"
#include "foundation/settings/Options.h"
#include "platform/widgets/WorkingWindow.h"
#include "shell/options/OptionsForm.h"
#include "shell/startup/MainWindowIcon.h"
#include "shell/system/GlobalHotKey.h"
#include "shell/system/SingleInstance.h"
#include "shell/system/TrayIcon.h"
#include "shell/window/DialogsInFront.h"
#include "targets/AppInterface.h"
#include "ui_TMainForm.h"

TMainForm* MainForm = nullptr;

namespace {

// What the dictionary's progress display and the document painter ask of
// the main window.
class TShellMainFormServices : public TMainFormServices {
public:
    explicit TShellMainFormServices(TMainForm& form) : m_form(form) {}
    void SetMainFormEnabled(bool Enabled) override { m_form.setEnabled(Enabled); }
    QRect MainFormBounds() const override { return m_form.frameGeometry(); }
    QRect WorkingWindowBounds() const override
    {
        const QWindow* working = WorkingWindow();
        return working ? working->frameGeometry() : MainFormBounds();
    }
    QMargins MainFormFrameMargins() const override
    {
        const QRect frame = m_form.frameGeometry();
        const QRect inside = m_form.geometry();
        // Both right edges, and both bottom edges, are inclusive in QRect, so the differences need
        // no correction: a frame from 100 to 507 around an inside from 104 to 503 gives 4 on each
        // side.
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                frame.bottom() - inside.bottom()};
    }
    bool MainFormActive() const override { return m_form.MainFormActive; }
    bool MainKeyActive() const override { return m_form.MainKeyActive; }
    void SetMainFormActive(bool On) override { m_form.SetMainFormActive(On); }
    void SetMainKeyActive(bool On) override { m_form.SetMainKeyActive(On); }
    void SetDocViewerKeyActive(bool On) override { m_form.SetDocViewerKeyActive(On); }
    bool Closing() const override { return m_form.Closing; }
    void LookUpCurrentDocWord() override { m_form.LookUpCurrentDocWord(); }
    void TileWithTargetApp(int Side) override { m_form.TileWithTargetApp(Side); }
    void ActivateMainForm() override
    {
        // Restoring comes first, since a minimized window has nothing to bring to the front.
        if (m_form.isMinimized())
            m_form.RestoreApplication();
        m_form.BringApplicationToFront();
    }
    // 0 also comes back while SetTargetApp is between the old target and the new one.
    int TargetKind() const override { return m_form.TargetApp ? m_form.TargetApp->TargetKind() : 0; }

private:
    TMainForm& m_form;
};

}  // namespace

TMainForm::TMainForm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>())
{
    // Published before anything is built, so code called during construction can already reach the
    // form, though its widgets may not exist yet.
    MainForm = this;
    m_services = std::make_unique<TShellMainFormServices>(*this);
    SetMainFormServices(m_services.get());
    m_optionsDialog = MakeOptionsDialogService();
    SetOptionsDialogService(m_optionsDialog.get());
    ui->setupUi(this);
    setWindowIcon(BrushwellIcon());
    // The search row keeps its own height; the lists below take the rest.
    ui->pnlTop->setFixedHeight(ui->pnlTop->minimumSizeHint().height());
    ui->pnlTopLeft->setMinimumWidth(100);
    ui->pnlTopLeft->setMaximumWidth(300);
    m_grips = new TStripGrips(*this);

    stbMain = ui->stbMain;
    lblStatus = new QLabel(QStringLiteral(" "), stbMain);
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    stbMain->addWidget(lblStatus, 1);
    stbMain->installEventFilter(this);
    lblStatus->installEventFilter(this);
    tmStatBar = new QTimer(this);
    tmStatBar->setObjectName(QStringLiteral("tmStatBar"));
    tmStatBar->setSingleShot(true);
    connect(tmStatBar, &QTimer::timeout, this, &TMainForm::tmStatBarTimer);
    ui->tlbInsert->installEventFilter(this);

    // The gate reads the flag each time it is called, not its value at this moment.
    lstMainActions.SetGate([this] { return !DocViewerKeyActive; });
    lstMainActions.SetOwner(this);
    RegisterActions();
    SetUpLookup();
    RegisterDocCommandActions();
    RegisterViewActions();
    RegisterSystemActions();
    RegisterDictionaryCommands();
    SetUpToolbar();
    // Stays after the setup calls above, because the preview reaches only the child widgets that
    // exist when it is installed.
    InstallKeyPreview();
    AddShortcutsToWindow();
    KeepDialogsInFrontOf(this);

    FormCreate(arguments);
}

TMainForm::~TMainForm()
{
    // The target is destroyed while the services and MainForm are still in place, so its
    // destructor can still use them.
    FormDestroy();
    // Another service registered in the meantime is left alone; only this form's own, about to be
    // freed, is withdrawn.
    if (&OptionsDialogService() == m_optionsDialog.get())
        SetOptionsDialogService(nullptr);
    SetMainFormServices(nullptr);
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::FormDestroy()
{
    TargetApp.reset();
}

void TMainForm::SetMainFormActive(bool on)
{
    MainFormActive = on;
}

void TMainForm::SetMainKeyActive(bool on)
{
    MainKeyActive = on;
    // The two key flags exclude each other, and a call with false clears the other one as well:
    // SetMainKeyActive(false) leaves both off.
    DocViewerKeyActive = false;
}

void TMainForm::SetDocViewerKeyActive(bool on)
{
    DocViewerKeyActive = on;
    MainKeyActive = false;
}

void TMainForm::SetTargetApp(int kind)
{
    // Asking for the kind already held keeps the existing object and its state.
    if (TargetApp && TargetApp->TargetKind() == kind)
        return;
    // The field is cleared before the old object goes, so nothing reaches
    // a target being destroyed.
    std::unique_ptr<TTargetApp> old = std::move(TargetApp);
    // The old target is gone before the new one is created, so the two do not overlap.
    old.reset();
    TargetApp = CreateTargetApp(kind);
    if (kind != GetOptions()->TargetApplication)
        GetOptions()->SetTargetApplication(kind);
}

void TMainForm::UpdateActions()
{
    lstMainActions.UpdateActions();
}

void TMainForm::TerminateApplication()
{
    // Tells closeEvent to accept a close without asking FormClose again.
    m_terminating = true;
    QCoreApplication::exit(0);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A hidden window's splitters have no width yet: the lists line up
    // with the search box once it shows.
    LineUpSearchPanel();
    // FormShow runs for the first showing only; later ones just line up the lists.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (AppInitialized && !ViewChanging)
        LineUpSearchPanel();
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The new state is compared with AppMinimized, so a change that does not cross between
    // minimized and not, such as maximizing a normal window, calls neither handler.
    const bool minimized = windowState().testFlag(Qt::WindowMinimized);
    if (minimized && !AppMinimized)
        ApplicationEventsMinimize();
    else if (!minimized && AppMinimized)
        ApplicationEventsRestore();
}

void TMainForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    WMMove();
}

void TMainForm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    FormHide();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // FormClose can refuse the close, and then the window and the program stay; while terminating
    // it is not called at all.
    if (m_terminating || FormClose()) {
        event->accept();
        EndProgram();
    } else {
        event->ignore();
    }
}

void TMainForm::EndProgram()
{
    // Receiving stops before the quit is requested.
    if (OneInstance)
        OneInstance->StopReceiving();
    // Another window of the program (the help window) would keep the
    // program running without its main window: quitting closes them too.
    // Without the program's loop running (a test) it does nothing.
    QCoreApplication::quit();
}

bool TMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The first activation takes its own path; from the second on, each one resets the
        // activity flags through ActivateMainForm.
        if (!m_activatedOnce) {
            m_activatedOnce = true;
            FirstFormActivate();
        } else {
            ActivateMainForm();
        }
    }
    return QMainWindow::event(event);
}

void TMainForm::InstallKeyPreview()
{
    // Key preview: every key of the window's controls passes here first.
    const QList<QWidget*> children = findChildren<QWidget*>();
    // Widgets that already had this filter, such as the status bar, do not get events twice: Qt
    // moves a filter installed again to the front instead of adding a second one.
    for (QWidget* child : children)
        child->installEventFilter(this);
    installEventFilter(this);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // One press can arrive several times, as a key a child ignores goes on to its parent; the
        // handler only sets flags, so repeats change nothing.
        FormKeyDown();
        break;
    case QEvent::KeyRelease:
        // A held key sends repeated releases; skipping them keeps MainKeyActive set until the key
        // is really let go.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            FormKeyUp();
        break;
    case QEvent::MouseButtonPress:
        if (watched == stbMain || watched == lblStatus)
            UserCancelOnClick();
        else if (watched == this || watched == ui->tlbInsert)
            ActivateMainForm();
        break;
    default:
        break;
    }
    // The base filter lets these events through, so the preview watches keys and clicks without
    // taking them from the controls.
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::FormKeyDown()
{
    SetMainFormActive(true);
    // This also clears DocViewerKeyActive, which opens the gate of the main actions.
    SetMainKeyActive(true);
}

void TMainForm::FormKeyUp()
{
    SetMainKeyActive(false);
}

void TMainForm::ActivateMainForm()
{
    SetMainFormActive(true);
    // Leaves the window active with both key flags off, whichever of them was set before.
    SetDocViewerKeyActive(false);
    SetMainKeyActive(false);
}
