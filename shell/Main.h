#pragma once
// The main window: its start-up, its close, the status bar, the keyboard
// arbitration with the document editor and the help commands. The search
// box, the result list and the other commands join it from their own files.
#include <QDateTime>
#include <QMap>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "foundation/desktop/MainFormServices.h"
#include "platform/widgets/ActionList.h"
#include "shell/results/ResultSenses.h"

class QAbstractItemView;
class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QStatusBar;
class QTabWidget;
class QTableView;
class TResultListModel;
class TResultRowDelegate;
struct TResultRow;
class QTimer;
class QToolBar;
class QToolButton;
class QWidgetAction;
class TIndexListModel;
class TStripGrips;
class TTargetApp;
class TGlobalHotKey;
class TOptionsDialogService;
class TSingleInstance;
class TTrayIcon;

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
    // The time of the last accepted clipboard text, or of the last time
    // the monitor was switched on (ClipboardClockNow); 0 never.
    qint64 LastClipTime = 0;
    // The text accepted then, or the program's own copy made while the
    // watch was paused: the one text not looked up again right after.
    QString LastClipText;
    // Whether the clipboard monitor is switched on.
    bool ClipMonitorEnabled = false;
    // Set while the window switches between the full and the mini view.
    bool ViewChanging = false;
    // The mini view; the shell shows only the full view so far.
    bool IsMiniView = false;

    // ---- Services ----
    // A temporary status-bar message; a timeout of 0 or an empty text
    // shows it without a timeout.
    void ShowStatusMessage(const QString& text, int timeout);
    void SetMainFormActive(bool on);
    void SetMainKeyActive(bool on);
    void SetDocViewerKeyActive(bool on);
    void SetTargetApp(int kind);
    // Whether a target kind can work here and, when not, why (translated);
    // checked once at start-up, so an office installed meanwhile counts
    // from the next start.
    bool TargetKindOffered(int kind) const;
    QString TargetKindReason(int kind) const;
    // The kind insertions go to: the setting's, or the own editor while
    // the setting's kind cannot work here (the setting is kept).
    int TargetKindInUse() const;
    // Runs the update callbacks of every action now.
    void UpdateActions();
    // Ends the program from a command without the close steps.
    void TerminateApplication();
    // The main window closed: the program ends, whatever other windows of
    // it are open, and later starts no longer hand over to it.
    void EndProgram();

    // The full view (the mini view comes later).
    void SetMiniView(bool mini);
    void SaveFullViewGeometry();
    void RestoreFullViewGeometry();
    int SearchPanelWidth() const;
    void LineUpSearchPanel();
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
    TActionList lstMainActions;

    // The status bar's text as shown.
    QString StatusText() const;
    std::unique_ptr<Ui::TMainForm> ui;

    // ---- Search box and index lists (shell/lookup/) ----
    QLineEdit* edtSearchText = nullptr;
    QToolButton* btnSearch = nullptr;
    QTabWidget* pgcWordLists = nullptr;
    QWidget* pgRomList = nullptr;
    QWidget* pgCharList = nullptr;
    QWidget* pgDefList = nullptr;
    QListView* sgRomList = nullptr;
    QListView* sgCharList = nullptr;
    QListView* sgDefList = nullptr;
    QMenu* pmSearchText = nullptr;
    // A change of the search box is being handled; further changes wait.
    bool SearchChanging = false;
    // The length of the box text after the last handled change or key.
    int PrevSearchLength = 0;
    // The index selection was made by a search: a manual selection clears
    // it first.
    bool IndexSelectionBySearch = false;
    // The next page change only clears this flag (the view switch sets it).
    bool IgnoreNextTabChange = false;

    // Sender is the box when the user typed, the window for the commands.
    void edtSearchTextChange(QObject* Sender);
    void edtSearchTextButtonClick(QObject* Sender);
    void ShowSearchButton(bool visible);
    void RunSearch();
    void LocateRomPrefix(const QString& text);
    void LocateChars(const QString& text);
    void LocateDefPrefix(const QString& text);
    void WildcardSearchRom(const QString& text);
    void WildcardSearchChars(const QString& text);
    void WildcardSearchDefs(const QString& text);
    void SearchCharsPattern(const QString& pattern);
    void BuildRomIndexList();
    void BuildCharIndexList();
    void BuildDefIndexList();
    void InvalidateIndexLists();
    void ScrollIndexRangeIntoView(int first, int last, QListView* list);
    void ScrollToFirstLetterRow(QListView* list);
    void ScrollToFirstChineseRow(QListView* list);
    void pgRomListShow();
    void pgCharListShow();
    void pgDefListShow();
    void pgcWordListsChange();
    // True when the key was handled (and is consumed).
    bool edtSearchTextKeyDown(QKeyEvent* key);
    void edtSearchTextKeyUp();
    void actSearchClearExecute(QObject* Sender);
    // A search in view: text in the box or rows in the result list.
    bool SearchShowing() const;
    void GetCharacter(QObject* Sender);
    // The model of an index list.
    TIndexListModel* IndexModel(QListView* list) const;

    // ---- The result list (shell/results/) ----
    QTableView* sgChinWords = nullptr;
    TResultListModel* ResultRows = nullptr;
    TResultRowDelegate* ResultDelegate = nullptr;
    // 255 none, 2 rising, 4 falling: the final tone of 一 or 不 in the
    // reading of the row being rendered.
    quint8 FinalToneOverride = 255;
    // The row about to be selected differs from the selected one.
    bool ResultRowChanged = false;
    // The modifiers held at the last mouse press on the result list.
    Qt::KeyboardModifiers ResultMouseShift;
    QMenu* pmDictTable = nullptr;
    QMenu* pmiCopy = nullptr;
    QMenu* pmiSearch = nullptr;
    QMenu* pmiDefinitions = nullptr;
    QAction* pmiFinalToneSeparator = nullptr;
    QAction* actSearchNextDef = nullptr;
    QAction* actSearchNextDefX = nullptr;
    QAction* actSearchPrevDef = nullptr;
    QAction* actSearchPrevDefX = nullptr;
    QAction* actDocFinalToneRising = nullptr;
    QAction* actDocFinalToneFalling = nullptr;
    QAction* actCopyEntry = nullptr;
    QAction* actCopy = nullptr;
    QAction* actCopyEntryAppend = nullptr;
    QAction* actCopyChin = nullptr;
    QAction* actCopyRom = nullptr;
    QAction* actCopyDefs = nullptr;
    QAction* actSearchChinStarting = nullptr;
    QAction* actSearchChinEnding = nullptr;
    QAction* actSearchChinContaining = nullptr;
    // "Insert Definitions": whether definitions are rendered as links that
    // can be chosen for insertion.
    QAction* actDocFmtInsertDef = nullptr;

    // The selected result row (0-based), -1 when none; its row data (entry
    // number col_ID, definition number col_DefID, headword, reading and
    // rendered HTML with the chosen definitions marked), nullptr when none.
    int SelectedResultRow() const;
    const TResultRow* SelectedResult() const;
    int ResultCount() const;
    // Selects the row (and makes it current) as a click would.
    void SelectResultRow(int row);
    // The tick of "Insert Definitions": definitions in effect with Word as
    // the target, or the own editor with a document that has a definition
    // language.
    bool InsertDefinitionsTicked() const;
    // Definitions go into the target (the Word setting, or the own editor).
    bool DefinitionsInserted() const;

    QList<int> CollectSelectedIndexIds(QListView* list, int total);
    void ShowRomSelection();
    void ShowCharSelection();
    void ShowDefSelection();
    // definitionIds may be empty.
    void FillResults(const QList<int>& ids, const QList<int>& definitionIds, bool append);
    void RenderResultRow(int row);
    // Changes the row's choice of definitions, shows it in the row's HTML
    // and repaints the row.
    void ChooseResultSenses(int row, const std::function<void(TResultSenses&)>& choose);
    void RenderAllResultRows(bool repaint);
    void RenumberResultIds(int oldEntry, int newEntry);
    void ClearResults();
    void CopyEntryText(int row, bool append);
    // Puts a non-empty text on the clipboard, the watch paused.
    void CopyResultText(const QString& text);
    void PopulateDefinitionsMenu(const TResultSenses& senses, QMenu* parent);
    void DefSelected(QAction* item);
    void SelectNextDefinition(bool keepOthers);
    void SelectPrevDefinition(bool keepOthers);
    void sgChinWordsBeforeSelect(int newRow, int selectedRow);
    void sgChinWordsSelectCell(int row);
    void sgChinWordsDeselectCell(int row);
    void sgChinWordsMouseDown(Qt::KeyboardModifiers shift);
    void col_MainClick(int row, const QString& link);
    QString sgChinWordsCellHint(int row) const;
    QString colDef1GetText(int row) const;
    void pmDictTablePopup();
    void pmiSearchClick();

    // ---- Insertion commands (shell/insert/) ----
    QAction* actDocInsSelected = nullptr;
    QAction* actDocInsAsSuffix = nullptr;
    QAction* actDocInsCustom = nullptr;
    QAction* actDocInsChinOnly = nullptr;
    QAction* actDocInsRomOnly = nullptr;
    QAction* actDocInsChinPlusRom = nullptr;
    QAction* actDocInsNewPar = nullptr;
    QAction* actDocInsChinFullStop = nullptr;
    QAction* actDocInsDunHao = nullptr;
    QAction* actDocFmtNormal = nullptr;
    QAction* actDocFmtBold = nullptr;
    QAction* actDocFmtItalic = nullptr;
    QAction* actDocFmtInsertChin = nullptr;
    QAction* actDocFmtInsertRom = nullptr;
    QMenu* mmiDocInsert = nullptr;
    QMenu* mmiDocFormat = nullptr;
    QMenu* mmiDocStyle = nullptr;
    QMenu* pmInsertOptions = nullptr;
    // "Insert Punctuation" in the Insert submenu and in pmInsertOptions.
    QMenu* mmiInsertPunct = nullptr;
    QMenu* pmiInsertPunct = nullptr;
    // Inserts the selected row as the settings say; leadingSpace false
    // (Insert As Suffix) joins a reading to the text before it.
    void InsertSelectedWord(bool leadingSpace = true);
    void InsertSelCustomized();
    void InsertChineseOnly();
    void InsertRomOnly();
    void InsertChinRom();
    void InsertAsSuffix();
    void InsertParagraph();
    void InsertChinesePunct(QChar ch, bool askUser);
    void InsertPunctuation(QAction* item);
    void PopulatePunctMenuItem(QMenu* menu);
    void mmiDocInsertClick();
    void pmInsertOptionsPopup();
    void pmInsertDefsPopup();
    void mmiDocFormatClick();
    void ApplyStyleClick(QAction* item);
    void DisabledForBWDoc(QAction* action);
    // The annotated word of the selected row; customize shows the
    // Customize Field Details dialog first. False when it was cancelled.
    bool InsertWordFields(bool customize);

    // ---- The full and mini views (shell/views/) ----
    // In the mini view, whether the lists are unfolded.
    bool MiniViewExpanded = false;
    // In the mini view, whether the full view left was maximized: it is
    // maximized again on the way back.
    bool FullViewMaximized = false;
    QAction* actWindowFullView = nullptr;
    QAction* actWindowMiniView = nullptr;
    QAction* actWindowAlwaysOnTop = nullptr;
    QAction* actWindowTileBWTop = nullptr;
    QAction* actWindowTileBWLeft = nullptr;
    QAction* actWindowTileBWBottom = nullptr;
    QAction* actWindowTileBWRight = nullptr;
    QAction* actWindowDefaultSize = nullptr;
    void ExpandMiniView();
    void CollapseMiniView();
    void SaveMiniViewGeometry();
    void RestoreMiniViewGeometry();
    void SetAlwaysOnTop(bool on);
    // Places the main window on one side of the work area (0 top, 1 left,
    // 2 bottom, 3 right) and the target's window beside it; nothing when
    // the target does not connect.
    void TileWithTargetApp(int side);
    void actWindowFullViewExecute();
    void actWindowMiniViewExecute();
    void AlwaysOnTopClick();
    void actWindowAlwaysOnTopUpdate();
    void actWindowTileBWTopExecute();
    void actWindowTileBWLeftExecute();
    void actWindowTileBWBottomExecute();
    void actWindowTileBWRightExecute();
    void actWindowDefaultSizeExecute();
    // The strip's grips and its top row.
    void pnlMoveBWMouseDown();
    void pnlResizeBWMouseDown();
    void OnResizeTopPanels();
    // Keeps the strip on the desktop after a move.
    void WMMove();
    // Whether a press at a point of the folded strip (window coordinates)
    // drags the window: its own surface does, its controls do not.
    bool WMNCHitTest(const QPoint& at) const;
    // The client height of the folded strip: the top row alone.
    int FoldedClientHeight() const;
    // The search panel's width that shows the search box's prompt whole,
    // and the lists' width that shows their tabs whole: the strip's
    // least widths of both.
    int SearchPromptWidth() const;
    int ListTabsWidth() const;
    // What the strip's search box is wider than its stored width, to show
    // its prompt whole: the strip is that much wider than its stored
    // width, so that the toolbar keeps the room the stored widths gave it.
    int MiniStripGain() const;

    // Dictionary commands that the toolbar shows (their handlers come with
    // the dictionary commands).
    QAction* actDictAddWord = nullptr;
    QAction* actDictEditWord = nullptr;
    QAction* actDictDeleteWord = nullptr;
    QAction* actFileSave = nullptr;

    // ---- Toolbar (shell/toolbar/) ----
    // The toolbar of the top row. Its 33 buttons (ToolbarButtonTable) live
    // as long as the window: a layout only decides which of them the
    // toolbar shows, in which order, with which gaps and lines.
    QToolBar* tlbInsert = nullptr;
    QList<QToolButton*> ToolbarButtons;
    QAction* actToolbarCustomize = nullptr;
    QMenu* pmMainToolbar = nullptr;
    // "Switch to Full View" of pmMainToolbar and the separator before it;
    // shown only in the mini view.
    QAction* pmiMainToolbarSeparator = nullptr;
    QAction* pmiSwitchToFullView = nullptr;
    // The items a view's Tags give: its default layout, or with
    // defaultsOnly false every button the view offers.
    void DefaultToolbarLayout(QStringList& list, bool mini, bool defaultsOnly);
    // The items the toolbar shows, in their order: button names,
    // "Divider" and "Separator". True when there is at least one.
    bool CurrentToolbarLayout(QToolBar* toolbar, QStringList& list);
    // Drops "Separator" at both ends and every item equal to the one
    // before it.
    void NormalizeToolbarLayout(QStringList& list);
    // Shows exactly the listed buttons (names with or without "btn") in
    // their order with the listed gaps and lines. False, the toolbar
    // unchanged, when no item names one of its buttons.
    bool ApplyToolbarLayout(const QStringList& list);
    // ApplyToolbarLayout of a comma text of at least two items; else false
    // with the toolbar unchanged.
    bool ApplyToolbarLayoutText(const QString& text);
    // Applies the view's default layout and stores "Default" for the view.
    void ResetToolbarLayout(bool mini);
    // Stores the toolbar's layout as the view's layout text.
    void SaveToolbarLayout(bool mini);
    // Captions under the pictures in the full view when ShowCaption is on;
    // then the top row follows the toolbar's height.
    void UpdateToolbarLabels();
    // 24-pixel pictures, else 16; stores the choice.
    void SetLargeToolbarIcons(bool large);
    void actToolbarCustomizeExecute();
    void pmMainToolbarPopup();
    // The toolbar button of that full name (any case); nullptr when none.
    QToolButton* FindToolbarButton(const QString& name) const;

    // ---- Clipboard watch (shell/clipboard/) ----
    QAction* actToolsWatchClipBd = nullptr;
    // The Watch Clipboard command.
    void ClipMonClick();
    void actToolsWatchClipBdUpdate();
    // The clipboard monitor's change event; Sender goes on to the search
    // box's Clear command.
    void ClipboardChange(QObject* Sender);
    // Looks text up as a headword of either script and lists its entries;
    // script becomes the script it was found in (1 or 2). Not found with
    // addIfMissing: one row for the text (entry -1) with reading and
    // definitionText. True when found.
    bool LookUpExactText(const QString& text, const QString& reading, bool addIfMissing, quint8& script,
                         const QString& definitionText);
    // Segments text into dictionary words and appends them to the result
    // list, a character the dictionary lacks as its own row; script becomes
    // the script that worked. False, the list unchanged, when no script
    // gives at least min(length, minimumWords) listable words.
    bool SegmentAndListText(const QString& text, quint8& script, int minimumWords);

    // ---- Document commands (shell/doccommands/) ----
    // The target choices, the editor, the walk through the document's
    // annotated words, their editing and formatting, and the conversions.
    QAction* actDocWord = nullptr;
    QAction* actDocOOo = nullptr;
    QAction* actDocBWDoc = nullptr;
    QAction* actShowBWDocEditor = nullptr;
    QAction* actFileOpen = nullptr;
    QAction* actDocPrevious = nullptr;
    QAction* actDocNext = nullptr;
    QAction* actDocDelete = nullptr;
    QAction* actDocMerge = nullptr;
    QAction* actDocSplit = nullptr;
    QAction* actDocPickFormat = nullptr;
    QAction* actDocAddRom = nullptr;
    QAction* actDocTo3Line = nullptr;
    QAction* actDocSegment = nullptr;
    QAction* actDocAdvancedConv = nullptr;
    void SetDocMicrosoftWord();
    void SetDocOpenOffice();
    void actDocBWDocExecute();
    void actShowBWDocEditorExecute();
    void actFileOpenExecute();
    void DocPrevious();
    void DocNext();
    void DocDeleteSel();
    void DocMergeFields();
    void DocSplitFields();
    void DocPickFormat();
    void DocAddRom();
    void DocAddRomPlusDefs();
    void actDocSegmentExecute();
    void actDocAdvancedConvExecute();
    void EnabledWhenNotBWDoc(QAction* action);
    // Lists the dictionary entry of the annotated word at the target's
    // cursor, selects the row with the word's reading and marks the
    // definitions the word carries; the editor calls it when its caret
    // moves while it is the target.
    void LookUpCurrentDocWord();

    // ---- Display and language commands (shell/display/) ----
    // What the index lists were last marked for (start-up: 255, 255, 0).
    quint8 LastCharacterSet = 255;
    quint8 LastRomanizationScheme = 255;
    quint8 LastDefinitionLanguage = 0;
    QMenu* pmInsertDefs = nullptr;
    void UpdateDisplay();
    void UpdateIndexTabCaptions();
    // Makes line n (0-based) of the dictionary's language list the main
    // definition language.
    void SetMainDefinitionLanguage(int n);
    void SetPinRomCaption(QAction* action);
    void SetPinRomHint(QAction* action);
    void UpdatePinRomCaptions();
    void UpdatePinRomToolBtnHints();
    void mmiLangDefIDClick();
    void mmiLangDefLang2Click();
    void mmiLangDefLang3Click();
    void mmiLangDefLang4Click();

    // ---- Tray icon, hot key and single instance (shell/system/) ----
    // The icon in the notification area with its menu pmSysTray, whose
    // items are the commands themselves (Show Brushwell, Full View, Mini
    // View, Always On Top, Watch Clipboard, Exit), so that their ticks and
    // enabling follow the commands.
    std::unique_ptr<TTrayIcon> TrayIcon;
    QMenu* pmSysTray = nullptr;
    QAction* actWindowShowBW = nullptr;
    // The system-wide hot key; inactive while the options dialog is open.
    std::unique_ptr<TGlobalHotKey> hkAppHotKey;
    // Where later starts hand over their arguments (owned by main()); null
    // when there is none.
    TSingleInstance* OneInstance = nullptr;
    void TrayIconMouseDown(Qt::MouseButton button);
    void actWindowShowBWExecute();
    void hkAppHotKeyHotKey();
    void ApplicationEventsMinimize();
    void ApplicationEventsRestore();
    // A later start's arguments: the first existing ".bwdoc" file opens in
    // the document editor.
    void OneInstanceCmdLineReceived(const QStringList& arguments);
    // The hot key's key and active state from the settings.
    void SetUpAppHotKey();
    // Receives later starts' arguments from now on.
    void SetOneInstance(TSingleInstance* instance);
    // The window calls: restore (to the maximized or normal state, then
    // activated), bring to the front (raised and activated), minimize.
    void RestoreApplication();
    void BringApplicationToFront();
    void MinimizeApplication();
    // Runs the calls AppWindowCalls chose (shell/system/AppWindowCalls.h).
    void RunAppWindowCalls(int calls);
    void RegisterSystemActions();
    void ShowTrayIcon();
    // A later start handed over: the window comes up, then the arguments
    // are taken.
    void HandOverReceived(const QStringList& arguments);

    // ---- Dictionary commands (shell/dictcommands/) ----
    // Adding, editing and deleting entries, moving them in the rank order,
    // the dictionary's settings and summary, saving, importing and
    // exporting entries, backup and restore. actDictAddWord,
    // actDictEditWord, actDictDeleteWord and actFileSave are above.
    QAction* actPasteDefs = nullptr;
    QAction* actDictRankUp = nullptr;
    QAction* actDictRankTop = nullptr;
    QAction* actDictRankDown = nullptr;
    QAction* actDictRankBottom = nullptr;
    QAction* actDictSettings = nullptr;
    QAction* actDictSummary = nullptr;
    QAction* actFileImport = nullptr;
    QAction* actFileExport = nullptr;
    QAction* actBackupDict = nullptr;
    QAction* actRestoreDict = nullptr;
    // The Rank submenu of pmDictTable.
    QMenu* pmiRank = nullptr;
    // The actions with their handlers and updates, the Dictionary menu, the
    // result list's items and its double click.
    void RegisterDictionaryCommands();
    void AddDictEntry();
    // Edits the selected row's entry; Sender actPasteDefs adds the
    // definitions of CopiedEntry to it.
    void EditSelectedEntry(QObject* Sender);
    void DeleteSelectedEntry();
    void actDictRankUpExecute();
    void actDictRankTopExecute();
    void actDictRankDownExecute();
    void actDictRankBottomExecute();
    void actDictSettingsExecute();
    void actLangDefAdvancedExecute();
    void actDictSummaryExecute();
    void actFileSaveExecute();
    void actFileImportExecute();
    void actFileExportExecute();
    void actBackupDictExecute();
    void actRestoreDictExecute();
    // Edit and Delete: the selected row is an entry.
    void actDictEditWordUpdate(QAction* action);
    void actPasteDefsUpdate();
    void actDictRankUpUpdate(QAction* action);
    void actDictRankDownUpdate(QAction* action);
    void actFileSaveUpdate();
    // A double click on a result row (-1: below the rows): Edit for an
    // entry, else Add.
    void sgChinWordsCellDblClick(int row);
    // The open dialog's accept button reads as its title ("Import",
    // "Restore").
    void OpenDialogShow(struct TFileDialogRequest& dialog);

protected:
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunStartupSteps(const QStringList& arguments);
    void CheckTargetKinds();
    void AskTargetApplication();
    void StartTargetApp();
    void EnsureStartupOrders();
    void OpenCommandLineDocument(const QStringList& arguments);
    void RegisterActions();
    void AddShortcutsToWindow();
    void InstallKeyPreview();
    void ApplyWindowIcon();
    void StoreGeometryAtClose();

    // Search box, index lists and display commands (shell/lookup/,
    // shell/display/).
    void SetUpLookup();
    void RegisterLookupActions();
    void RegisterDisplayActions();
    void SetActivePage(int page, bool runChangeHandler);
    void RunPageShowHandler(int page);
    void BuildIndexListOnShow(QListView* list, void (TMainForm::*build)(), bool chinese);
    void ClearIndexSelection(QListView* list);
    void WildcardScan(QListView* list, const QString& text, bool lowerCase);
    QList<int> SelectedIndexItems(QListView* list);
    void SelectIndexRows(QListView* list, const QList<int>& rows);
    void IndexSelectionChanged(QListView* list);
    void BeforeManualIndexSelection();
    void MoveInList(QAbstractItemView* view, QKeyEvent* key, bool& handled);
    void SearchTextCut();
    void SearchTextCopy();
    void SearchTextPaste();
    void SetLanguageAndDisplay(quint8 characterSet, quint8 scheme, bool bothScripts);
    void SetRomanizationSchemeAndDisplay(quint8 scheme);
    // The result list (shell/results/).
    void SetUpResultList();
    void RegisterResultActions();
    void BuildResultPopup();
    void ResultCurrentRowChanged(int current, int previous);
    void ShowFirstResult();
    void SetFinalToneOverride(quint8 value);
    // The Watch Clipboard command and the monitor (shell/clipboard/).
    void RegisterClipboardActions();
    // The Window menu.
    void RegisterViewActions();
    // The toolbar of a view: its stored layout, else the default one, and
    // the captions (shell/toolbar/).
    void ApplyViewToolbar(bool mini);
    // The views' parts (shell/views/).
    void LeaveFullView();
    void EnterMiniView();
    void EnterFullView();
    void TakeFocusAfterSwitch();
    void SetSearchPanelWidth(int width);
    TStripGrips* m_grips = nullptr;
    friend class TStripGrips;
    // The buttons, the Customize command and the toolbar's popup menu.
    void SetUpToolbar();
    void RegisterToolbarActions();
    void BuildToolbarPopup();
    // Empties the toolbar; the buttons stay, hidden, in it.
    void ClearToolbar();
    void AddToolbarGap(const QString& item);
    void StoreToolbarLayoutText(bool mini, const QString& text);
    // The widget action that holds each button, in ToolbarButtons' order.
    QList<QWidgetAction*> m_toolbarButtonActions;
    // Insertion commands (shell/insert/).
    void RegisterInsertActions();
    void BuildInsertMenus();
    void InsertIntoTarget(const TResultRow& row, bool leadingSpace);
    void FinishInsertion();
    void RunOneOffInsertion(bool chinese, bool romanization);
    // Document commands (shell/doccommands/).
    void RegisterDocCommandActions();
    TActionList::TUpdate TargetChoiceUpdate(int kind, const char* hint);
    void EnabledForWord(QAction* action, const char* hint);
    void BuildDocumentMenu();
    // The current target when it connects without asking the user, else
    // nullptr.
    TTargetApp* ConnectedTarget();
    void MoveToDocWord(bool forward);
    void ListDocWord(const QString& chars, const QString& reading, const QString& definition);
    void SelectRowWithReading(const QString& reading);
    void MarkDocWordDefinitions(const QString& definition);
    void EditFrozen(const std::function<void(TTargetApp&)>& edit);
    void RunConversion(bool quick, quint8 scheme, bool withDefinitions);
    // Set while a search changes an index selection: the selection handler
    // then stands back, and the search shows its results once.
    bool m_searchSelecting = false;
    friend class TSearchBoxKeys;
    friend class TIndexListMouse;

    // What the code below asks of the main window; installed first thing.
    std::unique_ptr<TMainFormServices> m_services;
    // The options dialog for the code below (the dictionary settings, the
    // conversion); installed with the services.
    std::unique_ptr<TOptionsDialogService> m_optionsDialog;
    // Why a kind cannot work here, by kind; the kinds that can are absent.
    QMap<int, QString> m_unavailableTargets;
    // Shown in the status bar when the window first shows, in place of the
    // welcome: what start-up had to tell.
    QString m_startNote;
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
