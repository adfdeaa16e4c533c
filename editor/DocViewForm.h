#pragma once
// The document editor window over the one current document: its life, the
// file commands, the recent-file list, the status bar, the window's
// placement and the keyboard arbitration with the main window. The page
// view, the word grid, editing, formatting, the exports and the dialogs
// join it from their own files.
//
// The members carry the names the rest of the program calls them by; each
// concern's logic lives in its own file (editor/files/, editor/window/,
// editor/commands/).
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

#include "platform/text/StringList.h"
#include "platform/widgets/ActionList.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QTableView;
class QTimer;
class TCharSelectorButton;
// editor/editing/: a word editing command and what it did.
enum TWordCommand : int;
enum TCommandOutcome : int;
class TDocViewerKeyPreview;
class TRibbonBar;

namespace Ui {
class TfrmDocViewer;
}

// How a save ended: written, refused with the reason shown, or not tried
// because the user cancelled the save dialog.
enum TDocSaveResult { dsrSaved, dsrFailed, dsrCancelled };

class TfrmDocViewer : public QMainWindow {
    Q_OBJECT
public:
    // Runs FormCreate. The window has no parent: it has its own task-bar
    // entry and is freed when it closes.
    TfrmDocViewer();
    // FormDestroy.
    ~TfrmDocViewer() override;

    // ---- Fields ----
    // Most recent first; each item's object is its caret word (0 none).
    TStringList RecentFiles;
    // The file last opened or saved in the editor; empty after creation.
    QString CurrentFileName;
    // The last export of the current document; emptied by every open.
    QString LastExportName;
    // The grid panel's height as last set with the splitter or the
    // settings (the panel's Tag of the design).
    int DocGridHeight = 150;

    // ---- Widgets and actions (object names as the form names them) ----
    // The ribbon: the application menu, the pages "Home", "Layout" and
    // "View", the help button.
    TRibbonBar* tbcMain = nullptr;
    QWidget* pnlDocument = nullptr;
    QWidget* pnlText = nullptr;
    QWidget* lstPreview = nullptr;
    QSplitter* spl1 = nullptr;
    QWidget* pnlDocGrid = nullptr;
    QTableView* grdDoc = nullptr;
    QStatusBar* stbDocument = nullptr;
    // Panel 0: the word count and temporary messages; panel 1: the checked
    // or the unchecked words.
    QLabel* stbDocumentPanel0 = nullptr;
    QLabel* stbDocumentPanel1 = nullptr;
    QTimer* tmStatBar = nullptr;
    // The application menu and its "Recent Files" sub-menu.
    QMenu* mnuPreview = nullptr;
    QMenu* mnuRecentFiles = nullptr;
    // "Switch to Main Window", the default placement and the arrangements.
    QMenu* pmArrangeWindows = nullptr;
    QAction* actFileNew = nullptr;
    QAction* actFileOpen = nullptr;
    QAction* actFileSave = nullptr;
    QAction* actFileSaveAs = nullptr;
    QAction* actFileClose = nullptr;
    QAction* actExit = nullptr;
    QAction* actFileNewPasteCheck = nullptr;
    QAction* actSwitchToMain = nullptr;
    QAction* actEditorHelp = nullptr;
    // The window's commands with their handlers and update callbacks; every
    // trigger passes aclDocViewFormExecute.
    TActionList aclDocViewForm;

    // ---- Life (editor/DocViewForm.cpp) ----
    void FormCreate();
    // Whether the window may close: the save question of an unsaved
    // document.
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();

    // ---- Refreshing (editor/window/ViewRefresh.cpp) ----
    // Everything that shows the document, in a fixed order. FromWord 0 or
    // more scrolls the page view to that word; FollowInMain lets the main
    // window look the caret's word up when the editor is its target.
    void RefreshViews(int FromWord, bool FollowInMain, bool RefilterGrid);
    // The window title: the document's file name, or "Unsaved Document".
    void RefreshForm();
    void UpdateRibbon();
    void RefreshDocGrid(bool RefilterGrid);
    void RefreshPreview(int FromWord);
    void UpdateCaret();

    // ---- File commands (editor/files/FileCommands.cpp) ----
    void actFileNewExecute();
    void actFileSaveExecute();
    void actFileSaveAsExecute();
    void actFileCloseExecute();
    void actExitExecute();
    void actFileNewPasteCheckExecute();
    // True when the caller may discard the document: it is saved, the user
    // saved it, or the user chose not to.
    bool QuerySaveDocument();

    // ---- Opening (editor/files/DocumentOpening.cpp) ----
    // The Open command. Without a sender (the main window's own Open) the
    // editor shows once a file opened.
    void actFileOpenExecute(QObject* Sender = nullptr);
    // Opens a document file, or imports an ePub book or an HTML page into
    // a new document; true when the file opened (or the import imported).
    bool OpenDocumentFile(const QString& FileName);
    // Loads a document file into the current document after the save
    // question; true when it was loaded. A file that cannot be read or is
    // not a document is refused with a message, the open document kept.
    bool LoadDocumentFile(const QString& FileName, bool WithWords);

    // ---- Recent files (editor/files/RecentMenu.cpp) ----
    void AddRecentFile(const QString& FileName, int CaretWord);
    // The caret word stored for FileName; -1 when none.
    int RecentCaretOf(const QString& FileName) const;
    void RebuildRecentMenu();
    void mnuPreviewSubMenuItemClick(int ItemIndex, int SubItemIndex);
    // Writes the list to "Brushwell_MRU.lst".
    void SaveRecentList();

    // ---- Status bar (editor/window/StatusBar.cpp) ----
    void RefreshStatusbar();
    // A temporary text in panel 0; Milliseconds 0 keeps it until the next
    // refresh of the status bar.
    void ShowStatusMessage(const QString& Text, int Milliseconds);
    void tmStatBarTimer();
    void stbDocumentPanelClick(int Panel);

    // ---- Placement and splitter (editor/window/WindowPlacement.cpp) ----
    void LoadWindowPlacement();
    void SaveFormSizePos();
    // "Restore Default Size and Position".
    void RestoreDefaultSizeAndPosition();
    // The grid panel at Height pixels, the page view taking the rest.
    void SetDocGridHeight(int Height);
    int DocGridPanelHeight() const;
    // After the splitter moved: a low grid collapses to its minimum.
    void spl1Moved();

    // ---- Keyboard arbitration (editor/window/KeyArbitration.cpp) ----
    void FormActivate();
    void FormDeactivate();
    void FormKeyDown();
    void FormKeyUp();
    // The one dispatcher of the editor's actions: ends an open cell edit
    // of the grid, then drops the action while the main window's keys are
    // active (false), else runs its handler.
    bool aclDocViewFormExecute(QAction* Action);

    // ---- Other commands (editor/commands/) ----
    // "Save Defaults" and "Reset Defaults".
    void mnuPreviewMenuItems8SubItems0Click();
    void mnuPreviewMenuItems7SubItems1Click();
    // "ePub/HTML": the import appended to the document.
    void mmiEpubImportClick();
    void btnSwitchToMainClick();
    // Side 0 top, 1 left, 2 bottom, 3 right (of the main window).
    void ArrangeWindows(int Side);
    void tbcMainHelpButtonClick();

    // ---- Word editing and undo (editor/editing/) ----
    // The page view's context menu; its editing items come from
    // AddEditingItemsToPreviewMenu.
    QMenu* pmPreview = nullptr;
    QAction* actInsertWord = nullptr;
    QAction* actInsertParagraph = nullptr;
    // The ribbon's check button btnInsertCR, "End of paragraph".
    QAction* actInsertCR = nullptr;
    QAction* actDeleteWords = nullptr;
    QAction* actBackspace = nullptr;
    QAction* actMergeWords = nullptr;
    QAction* actMergeWordsSuffix = nullptr;
    QAction* actSplitWord = nullptr;
    QAction* actRefreshWordFields = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QAction* actUndoClear = nullptr;
    QAction* actUndoDisabled = nullptr;
    // The split button's menu with its sub-menu "Split after character...",
    // the merge button's menu, the "Undo" group's options menu.
    QMenu* pmSplitWord = nullptr;
    QMenu* pmSplitAfterChar = nullptr;
    QMenu* pmMergeWords = nullptr;
    QMenu* pmUndoOptions = nullptr;
    // pmPreview's items: "Split Word" (mode 0), "Merge Words", and under
    // "Advanced" the lock, the check, "Refresh Word Fields" and "Segment".
    QAction* pmiPrevSplitWord = nullptr;
    QAction* pmiPrevMergeWords = nullptr;
    QMenu* pmPrevAdvanced = nullptr;
    QAction* pmiPrevWordLocked = nullptr;
    QAction* pmiPrevWordChecked = nullptr;
    QMenu* pmPrevSegment = nullptr;
    // The punctuation selector of the "Edit Words" group.
    TCharSelectorButton* selInsertPunct = nullptr;

    void actInsertWordExecute();
    void actInsertParagraphExecute();
    void InsertCRClick();
    void actDeleteWordsExecute();
    void actBackspaceExecute();
    void MergeSelection();
    void MergeAsSuffix();
    // Splits by the mode in Sender's data; without a sender (the ribbon's
    // button, the shortcut) automatically.
    void SplitSelectedWord(QAction* Sender);
    void btnSplitWordClick();
    void selInsertPunctClick();
    void selInsertPunctSelectChar(QChar Char);
    // Locked and Checked: the menu item's check after its own toggle (the
    // word grid's menu passes its item's).
    void pmiWordLockedClick(bool Locked);
    void pmiWordCheckedClick(bool Checked);
    void actRefreshWordFieldsExecute();
    // "Segment" opening: its items' states; an item chosen.
    void pmiPrevAdvSegmentClick();
    void pmiPrevSegmentClick(QAction* Item);
    void actUndoExecute();
    void actUndoUpdate(QAction* Action);
    void actRedoExecute();
    void actRedoUpdate(QAction* Action);
    void actUndoClearExecute();
    void actUndoDisabledExecute();
    void actUndoDisabledUpdate(QAction* Action);
    void actMergeWordsUpdate(QAction* Action);
    void actSplitWordUpdate(QAction* Action);
    void actInsertCRUpdate(QAction* Action);
    // Enabled while the document has a selection.
    void EnableWhenSelValid(QAction* Action);
    // The split menu opening: "Split after character..." shows item N only
    // for a selected word longer than N characters.
    void pmSplitWordPopup();
    // The page view's menu opening: the first selected word looked up
    // again, then the editing items' states.
    void pmPreviewPopup();
    // Puts the editing items into pmPreview (FormCreate).
    void AddEditingItemsToPreviewMenu();

    // ---- Steps that the grid, the page view and editing fill ----
    void ClearGridSortsAndFilters();
    void ArrangeGridColumns();
    void FillParStyleCombo();
    // Ends an open cell edit of the word grid, applying its value.
    void EndGridCellEdit();
    void actPasteAutoExecute();
    void actSelectNextUncheckedExecute();
    // Applies the grid preset "List Words Without Definitions".
    void ApplyGridPresetNoDefinitions();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpStatusBar();
    void SetUpMenus();
    void SetUpRibbon();
    void SetUpSplitter();
    void RegisterActions();
    // New; false when the save question was cancelled.
    bool NewDocument();
    TDocSaveResult SaveDocument();
    TDocSaveResult SaveDocumentAs();
    // Saves under FileName; the failure is shown.
    TDocSaveResult WriteDocument(const QString& FileName);
    // The bookkeeping after a document file was saved or loaded.
    void NoteDocumentFile(const QString& FileName);
    bool ImportIntoNewDocument(const QString& FileName);
    // The minimise and restore rules of the placement.
    void WindowStateChanged(Qt::WindowStates OldState);
    // Sets the grid's height once the splitter has its size.
    void ApplyPendingGridHeight();
    // Word editing (editor/editing/): the actions, menus and selector made
    // and bound; a command run through the dispatcher's steps; its ending
    // by the table of CommandEndings.h.
    void SetUpEditingActions();
    void SetUpEditingMenus();
    void RunEditingCommand(const std::function<void()>& Command);
    void EndWordCommand(TWordCommand Command, TCommandOutcome Outcome);

    std::unique_ptr<Ui::TfrmDocViewer> m_ui;
    std::unique_ptr<TDocViewerKeyPreview> m_keyPreview;
    // The grid height to apply once the splitter has its size.
    int m_pendingGridHeight = 150;
    bool m_gridHeightPending = true;
};

// The one editor window: created hidden by the first call (and again after
// it closed); callers show it.
TfrmDocViewer* GetDocEditor();
// Whether the window exists; creates nothing.
bool DocEditorExists();
// Frees a window still open at shutdown, without its close steps (its
// recent list is written, the documents freed).
void FreeDocEditor();
