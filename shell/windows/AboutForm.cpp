#include "shell/windows/AboutForm.h"


#include "foundation/settings/Options.h"
#include "foundation/ui/FormTranslation.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "shell/help/DesktopPlaces.h"
#include "shell/startup/MainWindowIcon.h"
#include "shell/windows/WindowPlacement.h"
#include "ui_TfrmAbout.h"

namespace {

TSingleForm<TfrmAbout> g_about;

}  // namespace

QString DataSourcesText()
{
    return _("<p><b>Data sources</b></p>"
             "<p>The dictionary is CC-CEDICT (CC BY-SA 4.0), by MDBG and the CC-CEDICT contributors "
             "(https://cc-cedict.org), with Cantonese readings from to-jyutping (BSD-2-Clause) and word "
             "frequencies from jieba (MIT). It is shared under the same licence, CC BY-SA 4.0.</p>"
             "<p>The character data come from the Unicode Character Database's Unihan database and "
             "CJKRadicals.txt (Unicode License).</p>");
}

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      ui(std::make_unique<Ui::TfrmAbout>())
{
    ui->setupUi(this);
    FormCreate();
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui::TfrmAbout to
// delete it.
TfrmAbout::~TfrmAbout() = default;

// Runs after setupUi, since it fills and connects the labels and the button made there.
void TfrmAbout::FormCreate()
{
    TranslateForm(this);
    setWindowIcon(BrushwellIcon());
    ui->lblCopyright->setText(GetOptions()->GetCopyrightText());
    // The href is only a token that makes the text clickable: the handler connected below ignores
    // it and calls OpenHomePage.
    ui->lblWebAddress->setText(QStringLiteral("<a href=\"home\" style=\"color:blue\">%1</a>").arg(_("Brushwell Home Page")));
    ui->lblSources->setText(DataSourcesText());
    connect(ui->lblWebAddress, &QLabel::linkActivated, this, [this] { lblWebAddressClick(); });
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    ui->lblVersion->setText(GetOptions()->GetVersionText());
    ui->lblCopyright->setText(GetOptions()->GetCopyrightText());
    CenterOverMainForm(this);
    // Drawn for the screen the window shows on.
    QPalette palette = ui->imgLogo->palette();
    // The logo is the label's background brush, not its pixmap. The size is in logical pixels,
    // with the screen's ratio passed along so that the picture can be drawn sharply. The changed
    // palette is a copy and takes effect only once it is set back.
    palette.setBrush(QPalette::Window,
                     QBrush(BrushwellPicture(QStringLiteral("brushwell-logo"), QSize(400, 261), devicePixelRatioF())));
    ui->imgLogo->setPalette(palette);
    QDialog::showEvent(event);
}

void TfrmAbout::lblWebAddressClick()
{
    OpenHomePage(this);
}

TfrmAbout* GetAboutForm()
{
    return g_about.Get();
}

void FreeAboutForm()
{
    g_about.Free();
}

bool AboutFormExists()
{
    return g_about.Exists();
}
