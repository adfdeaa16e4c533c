// The main window's start-up, step by step, and the command line.
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <exception>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictSettingsLists.h"
#include "document/file/DocFileName.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/DataFolders.h"
#include "foundation/settings/Options.h"
#include "foundation/ui/FormTranslation.h"
#include "foundation/ui/HintWindow.h"
#include "platform/actions/CommandGuard.h"
#include "platform/text/Translation.h"
#include "platform/values/Color.h"
#include "shell/Main.h"
#include "shell/actions/CommandErrors.h"
#include "shell/lookup/IdleIndexBuilds.h"
#include "shell/startup/DataMigration.h"
#include "targets/writer/OfficeName.h"
#include "targets/writer/OpenOffice3App.h"
#include "ui_TMainForm.h"

namespace {

// Where the office's Writer (%1, its installed name) can be started:
// Writer or the own editor.
const char* const kWriterQuestion =
    "Would you like Brushwell to use %1 when inserting into documents?\r\r"
    "If not, then the Brushwell Document Editor will be used. This allows you to create, edit and print "
    "2- or 3-line documents without a word processor.\r\r"
    "This option can easily be changed later by clicking on \"Document\" on the Brushwell main menu.";

}  // namespace

void TMainForm::FormCreate(const QStringList& arguments)
{
    AppInitialized = false;
    // Every command of the program's windows reports its errors so.
    SetCommandErrorReporter(ReportCommandError);
    // An error escaping a step ends start-up there: the window still comes
    // up, AppInitialized stays false, so closing asks nothing and writes
    // nothing.
    RunGuarded(this, [&] { RunStartupSteps(arguments); });
}

void TMainForm::RunStartupSteps(const QStringList& arguments)
{
    TranslateForm(this);                                           // 1
    InstallHintWindowFont();                                       // 2
    ShowTrayIcon();

    AppInitialized = false;                                        // 3
    SplashPending = true;
    Closing = false;
    AppMinimized = false;
    FirstActivationDone = false;
    OldWordWarningShown = false;
    CopiedEntry = -1;
    ClipWatchSuspended = true;

    // 4-7: the program, shared and user folders (and the help pages in
    // the shared one), then MigrateDataFiles.
    SetUpDataFolders();

    setWindowTitle(QStringLiteral("Brushwell"));                   // 8
    ui->edtSearchText->clear();
    ShowSearchButton(false);

    LastCharacterSet = 255;                                        // 9
    LastRomanizationScheme = 255;
    LastDefinitionLanguage = 0;

    TBWOptions* options = GetOptions();                            // 10
    options->LoadSettings();

    TDictionary* dictionary = GetDictionary();                     // 11
    if (dictionary->LoadDictionary() && !dictionary->Saved)
        dictionary->SaveDictionary(false);
    // New documents take the dictionary's first definition language
    // unless the user saved languages of their own.
    TBWOptions::SetFirstDefLanguageSource([] { return FirstLanguageName(GetDictionary()->Languages); });

    IsMiniView = false;                                              // 12
    SetMiniView(false);
    setWindowState(options->GetMaximized() ? Qt::WindowMaximized : Qt::WindowNoState);

    CheckTargetKinds();
    AskTargetApplication();                                        // 13

    SetLargeToolbarIcons(options->GetLargeIcons());                // 14
    ApplyViewToolbar(false);
    LineUpSearchPanel();

    QPalette palette = ui->sgChinWords->palette();                 // 15
    const QColor selection = TColorToQColor(options->GetWordListSelColor());
    palette.setColor(QPalette::Active, QPalette::Highlight, selection);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, selection);
    ui->sgChinWords->setPalette(palette);

    UpdateDisplay();                                               // 16

    EnsureStartupOrders();                                         // 17

    SearchChanging = false;                                        // 18
    PrevSearchLength = 0;
    IgnoreNextTabChange = false;

    StartTargetApp();                                              // 19

    SetUpAppHotKey();                                              // 20

    SetMainFormActive(true);                                       // 21
    AppInitialized = true;                                         // 22
    RegisterAppFolder();                                           // 23
    ui->sgChinWords->horizontalHeader()->setStretchLastSection(true);   // 24
    OpenCommandLineDocument(arguments);                            // 25
}

void TMainForm::AskTargetApplication()
{
    TBWOptions* options = GetOptions();
    if (options->TargetAppPrompted)
        return;
    // Only a word processor that can work here is offered: Word never on
    // Linux, Writer where its office can show its windows.
    if (!TargetKindOffered(tkWriter)) {
        options->SetTargetAppPrompted(true);
        options->SetTargetApplication(tkOwnEditor);
        m_startNote = TargetKindReason(tkWriter) + u' '
                      + _("Text is inserted into the Brushwell Document Editor; "
                          "click on \"Document\" on the main menu to change this.");
        ShowStatusMessage(m_startNote, 10000);
        return;
    }
    // Who looks for Word learns why it is not among the choices.
    const QString writer = OfficeWriterName();
    QString question = QString::fromLatin1(kWriterQuestion).arg(writer);
    if (!TargetKindOffered(tkMSWord))
        question += QStringLiteral("\r\r") + TargetKindReason(tkMSWord);
    const int answer =
        ShowMessageBox(this, question, QStringLiteral("Use %1?").arg(writer), mbYesNoCancel | mbIconQuestion);
    if (answer != idYes && answer != idNo)
        return;   // asked again at the next start
    options->SetTargetAppPrompted(true);
    options->SetTargetApplication(answer == idYes ? tkWriter : tkOwnEditor);
}

void TMainForm::EnsureStartupOrders()
{
    // The headword order lists the page the window opens on; the reading
    // and definition orders wait until the window is drawn.
    GetDictionary()->EnsureSortIndex(GetOptions()->CharacterSet == 2 ? soTraditional : soSimplified);
    QueueIdleIndexBuilds(*this);
}

void TMainForm::OpenCommandLineDocument(const QStringList& arguments)
{
    OpenInDocEditor(FirstDocumentArgument(arguments));
}

QString FirstDocumentArgument(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        // Any case of the suffix: the desktop's file type matches it so, and
        // hands such a file over.
        if (IsDocumentFileName(argument) && QFileInfo(argument).isFile())
            return argument;
    }
    return {};
}
