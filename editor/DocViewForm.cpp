// The editor window's life: creation, the close query, close and destroy,
// and the one window the program keeps.
#include "editor/DocViewForm.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWindowStateChangeEvent>

#include "document/BWDocuments.h"
#include "editor/files/RecentFiles.h"
#include "editor/files/SaveQuestion.h"
#include "editor/view/PageViewSizes.h"
#include "editor/view/WindowWideKeys.h"
#include "editor/window/KeyArbitration.h"
#include "foundation/desktop/MainFormServices.h"
#include "foundation/ui/FormTranslation.h"
#include "platform/widgets/RibbonBar.h"
#include "ui_TfrmDocViewer.h"

namespace {

// The window of GetDocEditor; cleared by FormClose, so that the next call
// makes a new one while the closed one waits to be deleted.
QPointer<TfrmDocViewer> DocEditorInstance;
// A closed window until Qt deletes it; at shutdown no event loop will.
QPointer<TfrmDocViewer> ClosedDocEditor;

}  // namespace

TfrmDocViewer* GetDocEditor()
{
    if (!DocEditorInstance)
        DocEditorInstance = new TfrmDocViewer();
    return DocEditorInstance;
}

bool DocEditorExists()
{
    return !DocEditorInstance.isNull();
}

void FreeDocEditor()
{
    delete ClosedDocEditor.data();
    delete DocEditorInstance.data();
}

TfrmDocViewer::TfrmDocViewer() : QMainWindow(nullptr), m_ui(std::make_unique<Ui::TfrmDocViewer>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmDocViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    pnlDocument = m_ui->pnlDocument;
    pnlText = m_ui->pnlText;
    lstPreview = m_ui->lstPreview;
    spl1 = m_ui->spl1;
    pnlDocGrid = m_ui->pnlDocGrid;
    grdDoc = m_ui->grdDoc;
    stbDocument = m_ui->stbDocument;
    actFileNew = m_ui->actFileNew;
    actFileOpen = m_ui->actFileOpen;
    actFileSave = m_ui->actFileSave;
    actFileSaveAs = m_ui->actFileSaveAs;
    actFileClose = m_ui->actFileClose;
    actExit = m_ui->actExit;
    actFileNewPasteCheck = m_ui->actFileNewPasteCheck;
    actSwitchToMain = m_ui->actSwitchToMain;
    actEditorHelp = m_ui->actEditorHelp;
    SetUpStatusBar();
    SetUpMenus();
    SetUpPageView();
    SetUpNavigation();
    // The word grid: before the ribbon, which shows "Show Word Locks".
    SetUpDocGrid();
    SetUpClipboardCommands();
    // Formatting: its actions, menus and widgets, which the ribbon places.
    SetUpFormatting();
    SetUpRibbon();
    SetUpSplitter();
    RegisterActions();
    RegisterPageViewActions();
    m_keyPreview = std::make_unique<TDocViewerKeyPreview>(*this);
    m_docListener = AddDocListener([this](TBWDocument& Doc, const TDocChange& Change) { DocumentChanged(Doc, Change); });
    FormCreate();
}

TfrmDocViewer::~TfrmDocViewer()
{
    FormDestroy();
}

void TfrmDocViewer::FormCreate()
{
    TranslateForm(this);
    AddClipboardItemsToPreviewMenu();
    AddEditingItemsToPreviewMenu();
    FillFormatMenus();
    tbcMain->SetCurrentPage(0);   // "Home"
    LoadRecentFiles(RecentFilesPath(), RecentFiles);
    RebuildRecentMenu();
    // The page view: its columns, print view at fit page width.
    lstPreview->SetColumns(TPageColumns());
    SetSimpleView(false);
    SetZoomMode(zmPageWidth);
    // The word grid: no filter, no sort, the normal style, locks hidden,
    // columns arranged automatically, no header menu's column yet.
    GridSortStyle = gssNormal;
    GridShowLocks = false;
    GridMenuColumn = -1;
    GridAutoArrange = true;
    // A new, empty document; nothing is in the recent list yet and an
    // unsaved document of the main window's insertions still gets its
    // save question.
    actFileNewExecute();
    TBWDocument* doc = GetCurrentDocument();
    doc->SetShowLineNumbers(false);
    doc->SetShowWordNumbers(false);
    doc->SetShowCharNumbers(false);
    CurrentFileName.clear();
    LastExportName.clear();
    LoadWindowPlacement();
}

bool TfrmDocViewer::FormCloseQuery()
{
    if (GetCurrentDocument()->Saved)
        return true;
    switch (AskSaveDocument(this)) {
    case idYes:
        return SaveDocument() == dsrSaved;
    case idNo:
        return true;
    default:
        return false;
    }
}

void TfrmDocViewer::FormClose()
{
    // A closed window waits to be deleted: it refreshes nothing more.
    RemoveDocListener(m_docListener);
    m_docListener = 0;
    TBWDocument* doc = GetCurrentDocument();
    AddRecentFile(doc->FileName, doc->GetSelFirstWord());
    SaveFormSizePos();
    MainFormServices().SetMainFormActive(true);
    // The list is written now as well, since a window opened before this
    // one is deleted reads it.
    SaveRecentList();
    FreeDocuments();
    DocEditorInstance.clear();
    if (ClosedDocEditor != this)
        delete ClosedDocEditor.data();
    ClosedDocEditor = this;
}

void TfrmDocViewer::FormDestroy()
{
    RemoveDocListener(m_docListener);
    m_docListener = 0;
    SaveRecentList();
    if (DocEditorInstance == this) {
        DocEditorInstance.clear();
        FreeDocuments();
    }
}

void TfrmDocViewer::closeEvent(QCloseEvent* event)
{
    // A window closed already has nothing left to ask or free.
    if (DocEditorInstance != this) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TfrmDocViewer::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    } else if (event->type() == QEvent::WindowStateChange) {
        WindowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    }
}

void TfrmDocViewer::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    ApplyPendingGridHeight();
}
