#include "shell/windows/WelcomeForm.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "foundation/settings/Options.h"
#include "foundation/ui/FormTranslation.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/MiniHtml.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "shell/Main.h"
#include "shell/startup/MainWindowIcon.h"
#include "shell/windows/WindowPlacement.h"
#include "ui_TfrmWelcome.h"

const char* const WelcomeHtml =
    "<BR>Welcome to the <B>Brushwell</B> program. Please click one of the links below to find out more "
    "about the program:"
    "<UL><UL>"
    "<LI type=circle><A href=\"Main_Features\">Main Features</A><BR><BR>"
    "<LI type=circle><A href=\"Getting_Started\">Getting Started</A><BR><BR>"
    "<LI type=circle><A href=\"How_To\">How to ...</A><BR><BR>"
    "</UL></UL>";

namespace {

TSingleForm<TfrmWelcome> g_welcome;

}  // namespace

// A window of the main window's (a dialog to the desktop, held in front of
// its owner in the owner's layer): in front of a stay-on-top main window,
// not above other programs' windows when the main window is not.
TfrmWelcome::TfrmWelcome(QWidget* parent)
    : QWidget(parent ? parent : MainForm, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      ui(std::make_unique<Ui::TfrmWelcome>())
{
    ui->setupUi(this);
    TranslateForm(this);
    setWindowIcon(BrushwellIcon());
    QFont font = ui->lblWelcomeMain->font();
    font.setPixelSize(13);
    ui->lblWelcomeMain->setFont(font);
    QPalette palette = ui->lblWelcomeMain->palette();
    palette.setColor(QPalette::Window, Qt::white);
    ui->lblWelcomeMain->setPalette(palette);
    ui->lblWelcomeMain->setText(MiniHtmlToRichText(_(WelcomeHtml)));
    ui->chkDontShowWelcomeHelp->setContentsMargins(8, 0, 0, 0);
    // The text wraps within the picture's width.
    ui->lblWelcomeMain->setFixedWidth(346);
    connect(ui->lblWelcomeMain, &QLabel::linkActivated, this, &TfrmWelcome::lblWelcomeMainAnchorClick);
    connect(ui->chkDontShowWelcomeHelp, &QCheckBox::clicked, this, &TfrmWelcome::chkDontShowWelcomeHelpClick);
}

TfrmWelcome::~TfrmWelcome() = default;

void TfrmWelcome::showEvent(QShowEvent* event)
{
    FormShow();
    QWidget::showEvent(event);
}

void TfrmWelcome::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmWelcome::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Only the user's own close hands the focus on; the window hidden
    // while the user works elsewhere (the editor) leaves it there.
    if (isActiveWindow() && MainForm && MainForm->isVisible()) {
        MainForm->activateWindow();
        MainForm->edtSearchText->setFocus();
    }
}

void TfrmWelcome::FormShow()
{
    // Drawn for the screen the window shows on.
    ui->imgWelcome->setPixmap(BrushwellPicture(QStringLiteral("brushwell-welcome"), QSize(346, 122), devicePixelRatioF()));
    adjustSize();
    setMaximumWidth(width());
    ui->chkDontShowWelcomeHelp->setChecked(!GetOptions()->ShowWelcomeScreen);
    CenterOverMainForm(this);
}

void TfrmWelcome::chkDontShowWelcomeHelpClick()
{
    GetOptions()->SetShowWelcomeScreen(!ui->chkDontShowWelcomeHelp->isChecked());
}

void TfrmWelcome::lblWelcomeMainAnchorClick(const QString& anchor)
{
    OpenHelpTopic(anchor, this);
}

TfrmWelcome* GetWelcomeForm()
{
    return g_welcome.Get();
}

void ShowWelcomeForm()
{
    TfrmWelcome* welcome = GetWelcomeForm();
    welcome->show();
    welcome->raise();
    welcome->activateWindow();
}

void ReleaseWelcomeForm()
{
    g_welcome.Release();
}

void FreeWelcomeForm()
{
    g_welcome.Free();
}

bool WelcomeFormExists()
{
    return g_welcome.Exists();
}
