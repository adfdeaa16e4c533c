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
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "editor/dialogs/DocWordForm.h"
#include "editor/grid/GridState.h"
#include "editor/view/PageView.h"
#include "editor/view/SelectionController.h"
#include "platform/text/StringList.h"
#include "platform/widgets/ActionList.h"

class QAction;
class QComboBox;
class QLabel;
class QToolButton;
class TBlankableDoubleSpin;
class QMenu;
class QSplitter;
class QStatusBar;
class QTableView;
class QTimer;
class TBookmarkCombo;
class TBWDocument;
struct TDocChange;
// editor/grid/: the word grid's rows, order and filter, header, cells and
// panel caption.
class TDocGridModel;
class TDocGridProxy;
class TDocGridHeader;
class TDocGridDelegate;
class TDocGridCaption;
class TGridCondition;
struct TGridPreset;
class TCharSelectorButton;
// editor/editing/: a word editing command and what it did.
enum TWordCommand : int;
enum TCommandOutcome : int;
class TDocViewerKeyPreview;
class TRibbonBar;
class TWindowWideKeys;

namespace Ui {
class TfrmDocViewer;
}

// How a save ended: written, refused with the reason shown, or not tried
// because the user cancelled the save dialog.
enum TDocSaveResult { dsrSaved, dsrFailed, dsrCancelled };

// The word grid's fields (GridColNumber ... GridMenuColumn) are the
// window's own, from TDocGridState.
class TfrmDocViewer : public QMainWindow, public TDocGridState {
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
    TPageView* lstPreview = nullptr;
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

    // ---- Page view, zoom and caret (editor/view/) ----
    // True: simple view, one running column of lines; false: print view,
    // the pages as they print.
    bool SimpleView = false;
    // zmFixed, zmPageWidth or zmWholePage (editor/view/PageViewSizes.h);
    // the fit modes act in print view only.
    quint8 ZoomMode = 1;
    // The caret bar: x in the page view's viewport, y from the top of all
    // its rows. The line painter returns it as it paints the caret's word;
    // every refresh of the page view clears it until then.
    QRect CaretRect;
    // The page view's context menu, opened on a right press; the editing
    // commands fill it.
    QMenu* pmPreview = nullptr;
    // The zoom button's popup: the percentages (each item's "Tag"
    // property), "Fit Page Width" and "Fit Whole Page".
    QMenu* pmZoom = nullptr;
    QAction* actViewPrintView = nullptr;
    QAction* actViewDraftView = nullptr;
    QAction* pmiZoomWidth = nullptr;
    QAction* pmiZoomPage = nullptr;

    // Lays the view out again keeping the line at the top (in whole-page
    // mode, the top of its page); also the view's resize handler.
    void ViewChanged();
    // Scrolls the row of the word's line into view.
    void ScrollToWord(int Word);
    // The row of that index; -1 when there is none.
    int FindViewRow(int Index) const;
    void SetSimpleView(bool On);
    void SetZoomMode(int Mode);
    // A button pressed in the view at viewport coordinates X, Y.
    void lstPreviewMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // A double click: the main window comes forward.
    void lstPreviewDblClick();
    // The commands of the "View" page.
    void ZoomClick(QAction* Item);
    void ZoomToWidth();
    void pmiZoomPageClick();
    void btnZoomInClick();
    void btnZoomOutClick();
    void TogglePrintView();
    // Before the zoom popup shows: its enabling and its check.
    void pmZoomPopup();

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
    // What a document announced (document/model/DocumentChanges.h): for
    // the current document, the refresh the change asks for. The window
    // listens from its creation to its close.
    void DocumentChanged(TBWDocument& Doc, const TDocChange& Change);
    // The states of every command: the update rules of the window's list
    // and of the page view's (aclPreviewTree).
    void UpdateActionStates();
    // The window title: the document's file name, or "Unsaved Document".
    void RefreshForm();
    void UpdateRibbon();
    // The "Paragraph" group of "Home" folded into its compact form: the
    // style list is disabled until the next UpdateRibbon; likewise the
    // bookmark list of "Go To" (editor/format/RibbonState.cpp).
    void tlbParagraphFormatCompactShow();
    void grpGoToCompactShow();
    void RefreshDocGrid(bool RefilterGrid);
    // The page view's rows for the current mode and zoom, built again only
    // when the layout changed or the mode, zoom or width they were built
    // for did (a caret move never paginates); FromWord 0 or more scrolls
    // to that word (editor/view/PageViewRefresh.cpp).
    void RefreshPreview(int FromWord);
    // Shows or hides the page view's caret bar at CaretRect
    // (editor/view/CaretDisplay.cpp).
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
    // The Open command. Given elsewhere (the sender is not the editor: the
    // main window's own Open, whose window then owns the dialog) the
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
    // pmPreview's items: "Split Word" (mode 0), "Merge Words", "Edit Word
    // Format..." (a formatting action), and under "Advanced" the lock, the
    // check, "Refresh Word Fields" and "Segment".
    QAction* pmiPrevSplitWord = nullptr;
    QAction* pmiPrevMergeWords = nullptr;
    QAction* pmiPrevWordFormat = nullptr;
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

    // ---- Export and printing (editor/export/) ----
    // The application menu's "Export" and "Print" sub-menus with their
    // actions; the actions' handlers in the window's list.
    void SetUpExportMenus();
    void RegisterExportActions();

    // ---- Copy, cut and paste (editor/editing/Clipboard*.cpp) ----
    // The drop-down menus of the Home page's Copy and Paste buttons.
    QMenu* pmCopy = nullptr;
    QMenu* pmPaste = nullptr;
    QAction* actCopyWords = nullptr;
    QAction* actCopyChin = nullptr;
    QAction* actCutWords = nullptr;
    QAction* actPasteAuto = nullptr;
    QAction* actPasteWordsBefore = nullptr;
    QAction* actPasteWordsAfter = nullptr;
    QAction* actPasteWordsOver = nullptr;
    QAction* actPasteFormat = nullptr;
    QAction* pmiCopySimp = nullptr;
    QAction* pmiCopyTrad = nullptr;
    QAction* pmiCopyMandarin = nullptr;
    QAction* pmiCopyCantonese = nullptr;
    QAction* pmiCopySimpSeg = nullptr;
    QAction* pmiCopyTradSeg = nullptr;
    QAction* pmiPasteSpecial = nullptr;
    QAction* pmiClearClipboard = nullptr;
    // "Copy": the romanization alone when the document shows nothing else,
    // else "Copy Words".
    void actCopyWordsExecute();
    // "Copy Words": the selected words into both clipboards, as shown.
    void actCopyChinese();
    // One script or reading of the selected words on the system clipboard.
    void pmiCopySimpClick();
    void pmiCopyTradClick();
    void pmiCopyMandarinClick();
    void pmiCopyCantoneseClick();
    void pmiCopySimpSegClick();
    void pmiCopyTradSegClick();
    // Copies, then moves the selected words into the internal clipboard;
    // nothing is cut when the copy did not reach the system clipboard.
    void actCutWordsExecute();
    // actPasteAutoExecute (below) pastes before, after or over the
    // selection by the caret mode.
    void actPasteWordsBeforeExecute();
    void actPasteWordsAfterExecute();
    void actPasteWordsOverExecute();
    // The internal clipboard's first word's format on the selected words.
    void actPasteFormatExecute();
    // The Paste Special dialog and the paste it describes.
    void pmiPasteSpecialClick();
    // Empties the system clipboard, the internal clipboard and
    // LastCopiedText.
    void pmiClearClipboardClick();
    // The items' states as the menus open.
    void pmCopyPopup();
    void pmPastePopup();
    // Enabled with whole words selected.
    void CutCopyUpdate(QAction* Action);
    // Enabled while either clipboard has something to paste.
    void PasteUpdate(QAction* Action);
    // Enabled while the internal clipboard holds words.
    void actPasteFormatUpdate(QAction* Action);

    // ---- Steps that the grid, the page view and editing fill ----
    void ClearGridSortsAndFilters();
    void ArrangeGridColumns();
    void FillParStyleCombo();
    // Ends an open cell edit of the word grid, applying its value.
    void EndGridCellEdit();
    void actPasteAutoExecute();
    // Applies the grid preset "List Words Without Definitions".
    void ApplyGridPresetNoDefinitions();

    // ---- Word grid (editor/grid/) ----
    // Rows count as the view counts them, from 0 (the header is no row):
    // "displayed" rows are those the filter lets through, in their order;
    // "real" rows are all rows in their order, the filter left aside.
    TDocGridModel* grdDocRows = nullptr;
    TDocGridProxy* grdDocOrder = nullptr;
    TDocGridHeader* grdDocHeader = nullptr;
    TDocGridDelegate* grdDocCells = nullptr;
    TDocGridCaption* pnlDocGridCaption = nullptr;
    // The cell menu and the header menu with its sub-menus.
    QMenu* pmDocEdit = nullptr;
    QMenu* pmGridFixed = nullptr;
    QMenu* pmGridPresets = nullptr;
    QMenu* pmGridAdvanced = nullptr;
    // The grid's commands; every trigger passes aclDocViewFormExecute's
    // steps.
    TActionList aclDocGrid;
    // "Show Word Locks" on the "View" page.
    QAction* actShowWordLocks = nullptr;
    // "Auto arrange grid" (hint "Auto fit grid columns").
    QAction* actAutoFitGridCols = nullptr;
    QAction* pmiGridSortFreq = nullptr;
    QAction* pmiGridSortLength = nullptr;
    QAction* pmiGridDistinctRows = nullptr;

    // The grid follows the document: rows rebuilt only when their count
    // changed (then sorted again), columns when the document's scripts,
    // schemes or languages did, the filter applied again when the words
    // may have changed (RefilterGrid: built again from the conditions),
    // the selected words' rows selected.
    // (RefreshDocGrid is declared with the refreshing steps above.)
    void AssignGridColumns();
    // Row numbers: r + 1 in model row r, or with distinct rows each form's
    // first word's number, the forms in document order.
    void RenumberGridRows();
    // The text of a displayed row's cell, raw: readings in stored form.
    void DocEditGetText(int Column, int Row, QString& Text, bool Raw);
    // The word of a displayed row, or of a real row; -1 for none.
    int GridRowToWord(int Row) const;
    int GridRealRowToWord(int RealRow) const;
    // The grid's selection (displayed rows Top..Bottom) made the
    // document's; FromGrid false: the program's call, which first selects
    // those rows in the column Left.
    void ChangeGridSelection(int Left, int Top, int Right, int Bottom, bool FromGrid = false);
    // The displayed rows' words, in display order, that lie in First..Last;
    // true when there is at least one.
    bool GetVisibleSelectedWords(TBWWordIDArray& Indexes, int First, int Last);
    // Writes a cell's text into the word of a real row; false for column 0
    // and a row without a word.
    bool ApplyGridCellText(int Column, int RealRow, const QString& Text);
    void SetGridAutoArrange(bool On);
    // Filters: the conditions in the header's stored texts.
    void RebuildGridFilters();
    void SetColumnFilterText(int Column, const QString& Text);
    void ClearGridFilters();
    // Sorting and its styles, distinct rows.
    void SortGridByColumn(int Column, bool Ascending);
    void SetGridSortStyle(quint8 Style);
    void SetGridDistinctRows(bool On);
    void GridFilterDistinctRows();
    // The grid's events.
    void grdDocCellValidate(int Column, int Row, const QString& Text);
    void grdDocClickCell(int Column, int Row);
    void grdDocRightClickCell(int Column, int Row, const QPoint& Global);
    // A click on the top-left cell (Column 0) or on a column's header.
    void grdDocFixedCellClick(int Column);
    void grdDocFixedDropDownClick(int Column, const QPoint& Global);
    void grdDocEndColumnSize(int Column);
    void grdDocResize();
    // The cell menu pmDocEdit.
    void pmDocEditPopup();
    void pmiEditCopyClick();
    void pmiEditCopyAllClick();
    void pmiEditCopyColumnClick();
    void CopyGridColumns(int First, int Last);
    void pmiEditPasteClick();
    void pmiEditBlankClick();
    void pmiDocGridClearFiltersClick();
    void pmiDocGridFilterBySelClick();
    void actGridAutoArrangeExecute();
    // The header menu pmGridFixed.
    void pmGridFixedPopup();
    void pmiGridSortAscClick();
    void pmiGridSortDescClick();
    void pmiColFilterClearClick();
    void pmiColFilterBlankClick();
    void pmiColFilterNonBlankClick();
    void pmiColFilterCustomClick();
    void pmiGridSortOptionClick(QAction* Item);
    void mmiPresetListWordsByFreqClick();
    void mmiPresetDistinctNoDefsClick();
    void btnShowWordLocksClick();
    // The panel's caption (editor/grid/GridPanel.cpp).
    void pnlDocGridCaptionClick();
    void pnlDocGridCaptionDBlClick();
    bool DocGridCollapsed() const;
    // The rows the grid shows (the status bar's "Visible grid rows").
    int GridVisibleRowCount() const;

    // ---- Navigation and selection (editor/view/NavigationActions.cpp,
    // editor/view/NavigationCommands.cpp) ----
    // Which end of a selection of several words the Extend commands move:
    // true the last word (the first is the anchor), false the first.
    bool ExtendAtEnd = true;
    // The caret commands; their keys work only while the page view has
    // the focus. Every trigger passes the same dispatcher as
    // aclDocViewForm's.
    TActionList aclPreviewTree;
    // "Select all", "Select none", "Select whole paragraph(s)": the Home
    // page's "Select" button.
    QMenu* pmSelect = nullptr;
    // The "Go To" group's bookmark list.
    TBookmarkCombo* cbxGotoBookmark = nullptr;
    QAction* actFindNext = nullptr;
    QAction* actSelectAll = nullptr;
    QAction* actSelectNone = nullptr;
    QAction* actSelectPar = nullptr;
    QAction* actSelectNextUnchecked = nullptr;
    void actPrevGoLeftExecute();
    void actPrevGoRightExecute();
    void actPrevGoUpExecute();
    void actPrevGoDownExecute();
    void actPrevGoLineStartExecute();
    void actPrevGoLineEndExecute();
    void actPrevGoHomeExecute();
    void actPrevGoEndExecute();
    void actPrevWordLeftExecute();
    void actPrevWordRightExecute();
    void actPrevWordUpExecute();
    void actPrevWordDownExecute();
    void actPrevExtendLeftExecute();
    void actPrevExtendRightExecute();
    void actPrevExtendUpExecute();
    void actPrevExtendDownExecute();
    void actPrevExtendLineStartExecute();
    void actPrevExtendLineEndExecute();
    void actPrevExtendHomeExecute();
    void actPrevExtendEndExecute();
    // F3: the next marker word after the selection.
    void actFindNextExecute();
    void actSelectAllExecute();
    void actSelectNoneExecute();
    void actSelectParExecute();
    // The next unchecked word after the first selected one, wrapping once.
    void actSelectNextUncheckedExecute();
    // Selects the first word with exactly that bookmark name.
    void GotoBookmark(const QString& Name);
    // The update callback of the commands that need words.
    void EnableIfWordsPresent(QAction* Action);

    // ---- Export and printing (editor/export/) ----
    QAction* actFileExportToPDF = nullptr;
    QAction* actFileExportToHTML = nullptr;
    QAction* actFileExportToDocx = nullptr;
    QAction* actFileExportMultiToPDF = nullptr;
    QAction* actPrint = nullptr;
    // Kind 1 PDF, 2 HTML, 3 DOCX (editor/export/ExportNames.h); any other
    // does nothing. Asks for the file under a proposed name, exports the
    // whole document and offers to open the file.
    void ExportCurrentDocument(int Kind);
    // Several document files into one PDF; the current document is not
    // touched.
    void actFileExportMultiToPDFExecute();
    void actPrintExecute();

    // ---- Formatting, output lines and document languages (editor/format/) ----
    // Set while UpdateRibbon runs: the spins' values it sets are no edits.
    bool RibbonUpdating = false;
    // Which line button opened pmLineContent: 3, 2 or 1 (its Tag).
    int LineContentTag = 1;
    // "Home": the "Word" and "Paragraph" groups.
    QAction* actBold = nullptr;
    QAction* actItalic = nullptr;
    QAction* actSuperscript = nullptr;
    QAction* actCapitalization = nullptr;
    QMenu* pmAutoCaps = nullptr;
    QComboBox* cboParStyle = nullptr;
    QAction* actAlignLeft = nullptr;
    QAction* actAlignCenter = nullptr;
    QAction* actAlignRight = nullptr;
    QAction* actAlignJustify = nullptr;
    // The border button's pattern is its "ImageIndex" property (0..7).
    QAction* actBorders = nullptr;
    QMenu* pmBorders = nullptr;
    // The width for new borders is its "Tag" property (1..6), apart from
    // the item it shows (its "ItemIndex" property, -1 none).
    QToolButton* selBorderWidth = nullptr;
    QMenu* pmBorderWidth = nullptr;
    // "Layout": the paragraph's spins, notes, paper, margins and links.
    TBlankableDoubleSpin* spnIndentLeft = nullptr;
    TBlankableDoubleSpin* spnIndentRight = nullptr;
    TBlankableDoubleSpin* spnSpaceAbove = nullptr;
    TBlankableDoubleSpin* spnSpaceBelow = nullptr;
    QAction* actFNSource = nullptr;
    QAction* actIsFootnote = nullptr;
    QAction* actIsParanote = nullptr;
    QMenu* pmFootnotes = nullptr;
    QAction* pmiNotesAtPageBottom = nullptr;
    QAction* pmiResetFootnotes = nullptr;
    QAction* pmiResetParaNotes = nullptr;
    QAction* pmiResetAllNotes = nullptr;
    QMenu* pmPaperSize = nullptr;
    QMenu* pmPaperOrientation = nullptr;
    QAction* pmiPortrait = nullptr;
    QAction* pmiLandscape = nullptr;
    TBlankableDoubleSpin* spnMarginTop = nullptr;
    TBlankableDoubleSpin* spnMarginLeft = nullptr;
    TBlankableDoubleSpin* spnMarginRight = nullptr;
    TBlankableDoubleSpin* spnMarginBottom = nullptr;
    QAction* actAutoRefreshLinks = nullptr;
    QAction* actExportLinks = nullptr;
    QAction* actLinksBold = nullptr;
    QAction* actLinksItalic = nullptr;
    QAction* actLinkBorder = nullptr;
    // "View": the output lines, colours, numbers.
    QMenu* pmOutputOptions = nullptr;
    QAction* pmiDualPagePDF = nullptr;
    QAction* pmiAutoFormat = nullptr;
    QAction* pmiAutonumberPars = nullptr;
    QAction* act1Line = nullptr;
    QAction* act2Line = nullptr;
    QAction* act3Line = nullptr;
    QAction* actOutputTrad = nullptr;
    QAction* actOverrideColors = nullptr;
    QMenu* pmLineContent = nullptr;
    QMenu* pmOverrideColors = nullptr;
    QMenu* pmiSCToneColors = nullptr;
    QMenu* pmiSCMonoChrome = nullptr;
    QAction* actShowLineNums = nullptr;
    QAction* actShowWordNums = nullptr;
    QAction* actShowCharNums = nullptr;

    // Lays the whole document out at the view's next refresh; each
    // command is one edit (TEditScope) whose end refreshes and snapshots.
    void LayOutAll();
    // Word formatting (editor/format/WordFormatCommands.cpp).
    void WordBoldExecute();
    void WordItalicExecute();
    void WordSuperscriptExecute();
    void WordAutoCapExecute();
    void AutoCapsClick(QAction* Item);
    void pmAutoCapsPopup();
    void UpdateWordFormatButtons();
    // The Word Format dialog over the grid rows inside the selection.
    void EditWordFormat();
    // Paragraph formatting (editor/format/ParagraphCommands.cpp).
    void cboParStyleChange();
    // Alignment 0 left, 1 centred, 2 right, 3 justified.
    void ParAlignClick(int Alignment);
    void ParAlignUpdate();
    // Spin is one of the four indent and spacing spins.
    void spnIndentChange(TBlankableDoubleSpin* Spin);
    void EditParStyle();
    // Borders (editor/format/BorderCommands.cpp).
    void btnBordersClick();
    void OnBorderPMIClick(QAction* Item);
    void pmBordersPopup();
    void selBorderWidthSelect(QAction* Item);
    bool ParagraphsHaveBorders(int ImageIndex);
    // Notes, page, links, output options, dialog openers
    // (editor/format/PageCommands.cpp).
    void btnFNSourceClick();
    void btnIsFootnoteClick();
    void btnIsParanoteClick();
    void pmiNotesAtPageBottomClick();
    void ResetNotesClick(QAction* Item);
    void pmFootnotesPopup();
    void PaperSizeClick(QAction* Item);
    void pmPaperSizePopup();
    void OrientationClick(QAction* Item);
    void pmPaperOrientationPopup();
    void spnMarginChange(TBlankableDoubleSpin* Spin);
    void OpenPageForm();
    void tlbLinksOptionClick();
    void btnAutoRefreshLinksClick();
    void btnExportLinksClick();
    void btnLinksBoldClick();
    void btnLinksItalicClick();
    void btnLinkBorderClick();
    void pmiDualPagePDFClick();
    void pmiAutoFormatClick();
    void pmiAutonumberParsClick();
    void pmOutputOptionsPopup();
    // Output lines (editor/format/OutputCommands.cpp).
    void btn1LineClick();
    void btn2LineClick();
    void btn3LineClick();
    // Tag 3, 2 or 1: the button whose arrow opens pmLineContent.
    void btn123LineDropDown(int Tag);
    void btnOutputTradClick();
    void btnOverrideColorsClick();
    void pmLineContentPopup();
    void pmiLCSimpClick();
    void pmiLCTradClick();
    void OutputMandarinClick(QAction* Item);
    void OutputCantoneseClick(QAction* Item);
    void OutputDefLanClicked(QAction* Item);
    void pmiLCInsertSpacesClick();
    void pmiLCInvertLinesClick();
    void pmiLCShowFullRomClick();
    void pmiLCPunctNextToMainClick();
    void btnShowLineNumsClick();
    void btnShowWordNumsClick();
    void btnShowCharNumsClick();
    // The colour menu (editor/format/ColourMenu.cpp).
    void pmOverrideColorsPopup();
    void pmiSCToneColorsClick();
    void pmiSCChineseCharsClick();
    void pmiSCRomanizationClick();
    void pmiColorSchemeMandClick();
    void pmiColorSchemeCantClick();
    void OutputMonoColorClick(QAction* Item);
    void pmiSCHighlightUncheckedClick();
    void pmiSCNoSpecialColorsClick();
    // The Document Languages dialog and its result applied
    // (editor/format/DocLanguagesApply.cpp).
    void ShowDocLanguagesForm();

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
    // The page view's painting, mouse, resize and scroll hooks, its popups
    // and the commands of the "View" page (editor/view/PageViewSetup.cpp).
    void SetUpPageView();
    void RegisterPageViewActions();
    // The owner, the step before a command and the main window's key check
    // of one of the window's action lists.
    void SetUpDispatcher(TActionList& List);
    // The navigation and selection actions, their keys, pmSelect and the
    // bookmark list; before the ribbon, which shows them.
    void SetUpNavigation();
    void RunCaretCommand(TCaretCommand Command);
    // New; false when the save question was cancelled.
    bool NewDocument();
    // New after the save question: the document being left notes its caret
    // in the recent list and is reset, the views follow.
    void StartNewDocument();
    TDocSaveResult SaveDocument();
    TDocSaveResult SaveDocumentAs();
    // Saves under FileName; the failure is shown.
    TDocSaveResult WriteDocument(const QString& FileName);
    // The bookkeeping after a document file was saved or loaded.
    void NoteDocumentFile(const QString& FileName);
    // An ePub book or HTML page imported into a new document. The file is
    // read before the document is replaced: one the import cannot read (or
    // none chosen) leaves the document, its history and the recent list as
    // they were.
    bool ImportIntoNewDocument(const QString& FileName);
    // The minimise and restore rules of the placement.
    void WindowStateChanged(Qt::WindowStates OldState);
    // Sets the grid's height once the splitter has its size.
    void ApplyPendingGridHeight();
    // Word editing (editor/editing/): the actions, menus and selector made
    // and bound; a command run through the dispatcher's steps; a word
    // command run as one edit, ended by the table of CommandEndings.h.
    void SetUpEditingActions();
    void SetUpEditingMenus();
    void RunEditingCommand(const std::function<void()>& Command);
    void RunWordCommand(TWordCommand Command, const std::function<TCommandOutcome()>& Run);

    // The word grid (editor/grid/): its widgets, menus and actions made;
    // what its rows were last built from; the grid's steps.
    void SetUpDocGrid();
    void SetUpDocGridMenus();
    void ConnectDocGrid();
    // Looks up the words edited since the last layout, counts the word
    // frequencies when they may have changed, and rebuilds the rows when
    // their numbers did.
    void PrepareGridRows(bool& Rebuilt, bool& Changed);
    void ShowGridExtraColumn();
    // Selects the rows of the document's selected words.
    void SelectGridRowsOfSelection();
    // The rows ordered by the sort column again (document order without).
    void ResortGrid();
    // The word frequencies counted unless they are for the words as they
    // are.
    void CountGridFrequencies();
    void ApplyGridPreset(const TGridPreset& Preset);
    void SelectFirstGridRow(bool ScrollToTop);
    // A grid edit ends: the page view, the rows' repaint, a snapshot.
    void EndGridEdit(int FirstRow, int LastRow);
    // The selection's bounds in displayed rows and columns; false without.
    bool GridSelectionBounds(int& Left, int& Top, int& Right, int& Bottom) const;
    // A condition the filter can use; else the user is told.
    bool AcceptGridCondition(const QString& Condition);
    struct TGridBuild {
        const void* Document = nullptr;
        int Words = -1;
        bool DistinctRows = false;
        // Cleared by a grid edit that the next refresh must see.
        bool Current = false;
        // The word frequencies are those of the words as they are.
        bool Counted = false;
    };
    // Whether the words may have changed since the grid last looked.
    bool GridContentChanged() const;
    TGridBuild m_gridBuild;
    // Set while the program selects rows, so that the grid's selection
    // event does not run.
    bool m_gridSelecting = false;
    // The selected rows the last refresh selected, to scroll only when
    // they changed.
    int m_gridSelectedTop = -1;
    // Set while the grid's own selection event refreshes the views: the
    // user's selection in the grid stands.
    bool m_gridSelectionFromGrid = false;
    // The caption's press restored the collapsed panel.
    bool m_gridRestoredByClick = false;

    // ---- Formatting (editor/format/) ----
    // The actions, menus and widgets of the formatting groups, before the
    // ribbon takes them; their handlers bound; the menus FormCreate fills.
    void SetUpFormatting();
    void FillFormatMenus();
    // The formatting groups' option buttons and the line buttons' menu,
    // once the ribbon holds them.
    void ConnectFormatGroups();
    // The rules of each ribbon page (editor/format/RibbonState.cpp).
    void UpdateHomePage();
    void UpdateLayoutPage();
    void UpdateViewPage();

    // ---- Copy, cut and paste (editor/editing/Clipboard*.cpp) ----
    // The clipboard's actions and menus, before the ribbon takes them.
    void SetUpClipboardCommands();
    // Copy, Cut and Paste in the page view's context menu.
    void AddClipboardItemsToPreviewMenu();
    // Words First..Last (the selection) on the system clipboard in a copy
    // kind; false, with the user told, when the clipboard refused them.
    bool CopySelection(int Kind);
    // A placement with its refresh and snapshot; Source and AutoFormat as
    // the document model's paste takes them.
    void PasteWords(int Placement, quint8 Source, bool AutoFormat);
    // The document model's paste at Placement, the page view and the
    // ribbon disabled meanwhile. False when the user cancelled the import
    // of a long text: the document is as it was and the status bar says
    // so; true otherwise, also when there was nothing to paste.
    bool RunPaste(int Placement, quint8 Source, bool AutoFormat);

    std::unique_ptr<Ui::TfrmDocViewer> m_ui;
    std::unique_ptr<TDocViewerKeyPreview> m_keyPreview;
    // The keys of the window-wide navigation and selection actions, taken
    // from whichever control has the focus.
    std::unique_ptr<TWindowWideKeys> m_windowWideKeys;
    // The grid height to apply once the splitter has its size.
    int m_pendingGridHeight = 150;
    bool m_gridHeightPending = true;

    // The page view's state (editor/view/): what its rows were last built
    // from, the document and its layout's sizes included, since the open
    // and the exports lay out and paginate the document themselves.
    struct TPreviewBuild {
        const void* Document = nullptr;
        bool SimpleView = false;
        int Zoom = 0;
        int LayoutWidth = 0;
        int Words = -1;
        qsizetype Lines = -1;
        qsizetype Rows = -1;
        bool operator==(const TPreviewBuild&) const = default;
    };
    TPreviewBuild m_previewBuild;
    // Set while RefreshPreview sets the view's scroll bars (it reads the
    // resized view itself), and while ViewChanged runs: guards against
    // running them again from within.
    bool m_previewRefreshing = false;
    // The window's listener of the documents' changes; 0 once closed.
    int m_docListener = 0;
    bool m_viewChanging = false;
    // The scroll bars and the ground of the current mode.
    void ApplyPreviewFrame();
    void RebuildPreviewRows(int LayoutWidth);
    TPreviewBuild CurrentPreviewBuild(int LayoutWidth) const;
};

// The one editor window: created hidden by the first call (and again after
// it closed); callers show it.
TfrmDocViewer* GetDocEditor();
// Whether the window exists; creates nothing.
bool DocEditorExists();
// Frees a window still open at shutdown, without its close steps (its
// recent list is written, the documents freed).
void FreeDocEditor();
