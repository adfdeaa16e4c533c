// The word editing commands' actions, menus and punctuation selector, made
// from one table and bound to their handlers and update rules through the
// window's action list. The captions are translated with the form's
// (FormCreate).
#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>

#include "editor/DocViewForm.h"
#include "editor/editing/WordCommands.h"
#include "platform/widgets/CharSelectorButton.h"

namespace {

using F = TfrmDocViewer;
using THandler = void (*)(F&, QAction*);

// Where a shortcut works: in the whole window, or only while the page
// view has the focus.
enum TKeyReach { krWindow, krView };

// Handlers are plain function pointers, so that the table can be constexpr. A lambda in a row must
// therefore capture nothing, and it reaches the window through its first argument.
struct TEditActionRow {
    // Becomes the object name, by which the binding, the menus and the members find the action. It
    // must be unique among the window's actions.
    const char* Name;
    const char* Caption;
    const char* Hint;   // nullptr: the caption
    const char* Keys;   // several divided by "; "
    // Chooses the action list that binds the action, and whether the action is added to the window
    // itself.
    TKeyReach Reach;
    // Qt flips a checkable action before it reports the click, so a handler that reads isChecked()
    // gets the new state.
    bool Checkable;
    const char* Icon;   // a picture of dist/icons/
    // Gets the action as well, because some handlers serve several items and read the item's data
    // or check state.
    THandler Execute;
    // nullptr: the state is set elsewhere, or the action is always enabled.
    THandler Update;
};

// Shared by the split items: the action itself carries the mode in its data, so pmiSplitAfterFirst
// splits with mode 1.
void SplitItem(F& Form, QAction* Action)
{
    Form.SplitSelectedWord(Action);
}

// Shared by the "Segment" items. The item's data names the hint and its check state says whether
// the hint is set or taken away.
void SegmentItem(F& Form, QAction* Action)
{
    Form.pmiPrevSegmentClick(Action);
}

// One rule for merge and merge as suffix, in the actions and in the merge button's menu, so these
// are enabled and disabled together.
void MergeUpdate(F& Form, QAction* Action)
{
    Form.actMergeWordsUpdate(Action);
}

// For commands that need a selection and nothing more: Delete and Refresh Word Fields.
void SelectionUpdate(F& Form, QAction* Action)
{
    Form.EnableWhenSelValid(Action);
}

// pmPreview's items get their states when it opens (pmPreviewPopup); the
// split menu opens only from the split button, which the split action
// enables.
constexpr TEditActionRow EditActions[] = {
    {"actInsertWord", "Insert", "Insert blank word", "Ctrl+Shift+I", krView, false, "insert-word",
     [](F& f, QAction*) { f.actInsertWordExecute(); }, nullptr},
    {"actInsertParagraph", "New Paragraph", "Break the paragraph at the caret", "Return; Enter", krView, false,
     nullptr, [](F& f, QAction*) { f.actInsertParagraphExecute(); }, nullptr},
    {"actInsertCR", "End of Paragraph", "End of paragraph", "", krWindow, true, "end-paragraph",
     [](F& f, QAction*) { f.InsertCRClick(); }, [](F& f, QAction* a) { f.actInsertCRUpdate(a); }},
    {"actDeleteWords", "Delete", "Delete selected words", "Delete", krView, false, "delete-word",
     [](F& f, QAction*) { f.actDeleteWordsExecute(); }, SelectionUpdate},
    {"actBackspace", "Backspace", nullptr, "Backspace", krView, false, nullptr,
     [](F& f, QAction*) { f.actBackspaceExecute(); }, nullptr},
    {"actMergeWords", "Merge", "Merge words", "Ctrl+M", krView, false, "merge-words",
     [](F& f, QAction*) { f.MergeSelection(); }, MergeUpdate},
    {"actMergeWordsSuffix", "Merge suffix", "Merge as suffix", "", krWindow, false, nullptr,
     [](F& f, QAction*) { f.MergeAsSuffix(); }, MergeUpdate},
    {"actSplitWord", "Split", "Split word", "Ctrl+Shift+M", krView, false, "split-word",
     [](F& f, QAction*) { f.btnSplitWordClick(); }, [](F& f, QAction* a) { f.actSplitWordUpdate(a); }},
    {"actRefreshWordFields", "Refresh Word Fields", nullptr, "", krWindow, false, nullptr,
     [](F& f, QAction*) { f.actRefreshWordFieldsExecute(); }, SelectionUpdate},
    {"actUndo", "Undo", "Undo last action", "Ctrl+Z", krWindow, false, "undo",
     [](F& f, QAction*) { f.actUndoExecute(); }, [](F& f, QAction* a) { f.actUndoUpdate(a); }},
    {"actRedo", "Redo", "Redo last undone action", "Ctrl+Shift+Z", krWindow, false, "redo",
     [](F& f, QAction*) { f.actRedoExecute(); }, [](F& f, QAction* a) { f.actRedoUpdate(a); }},
    {"actUndoClear", "Clear Undo", nullptr, "", krWindow, false, nullptr,
     [](F& f, QAction*) { f.actUndoClearExecute(); }, nullptr},
    {"actUndoDisabled", "Disable Undo/Redo", nullptr, "", krWindow, true, nullptr,
     [](F& f, QAction*) { f.actUndoDisabledExecute(); }, [](F& f, QAction* a) { f.actUndoDisabledUpdate(a); }},
    // The merge button's menu.
    {"pmiMergeWords", "Merge words", nullptr, "", krWindow, false, nullptr,
     [](F& f, QAction*) { f.MergeSelection(); }, MergeUpdate},
    {"pmiMergeSuffix", "Merge as suffix", nullptr, "", krWindow, false, nullptr,
     [](F& f, QAction*) { f.MergeAsSuffix(); }, MergeUpdate},
    // The split button's menu; the mode is each item's data.
    {"pmiSplitAuto", "Split (Auto)", nullptr, "", krWindow, false, nullptr, SplitItem, nullptr},
    {"pmiSplitAfterFirst", "Split after first character", nullptr, "", krWindow, false, nullptr, SplitItem,
     nullptr},
    {"pmiSplitBeforeLast", "Split before last character", nullptr, "", krWindow, false, nullptr, SplitItem,
     nullptr},
    {"pmiSplitSingleChars", "Split into single characters", nullptr, "", krWindow, false, nullptr, SplitItem,
     nullptr},
    // pmPreview's items.
    {"pmiPrevSplitWord", "Split Word", nullptr, "", krWindow, false, "split-word", SplitItem, nullptr},
    {"pmiPrevMergeWords", "Merge Words", nullptr, "", krWindow, false, "merge-words",
     [](F& f, QAction*) { f.MergeSelection(); }, nullptr},
    {"pmiPrevWordLocked", "Word locked", nullptr, "", krWindow, true, nullptr,
     [](F& f, QAction* a) { f.pmiWordLockedClick(a->isChecked()); }, nullptr},
    {"pmiPrevWordChecked", "Word checked", nullptr, "", krWindow, true, nullptr,
     [](F& f, QAction* a) { f.pmiWordCheckedClick(a->isChecked()); }, nullptr},
    // "Segment", in the order of TSegmentHint.
    {"pmiPrevSegNever", "Never", nullptr, "", krWindow, true, nullptr, SegmentItem, nullptr},
    {"pmiPrevSegRare", "Rare", nullptr, "", krWindow, true, nullptr, SegmentItem, nullptr},
    {"pmiPrevSegNormal", "Normal", nullptr, "", krWindow, true, nullptr, SegmentItem, nullptr},
    {"pmiPrevSegOften", "Often", nullptr, "", krWindow, true, nullptr, SegmentItem, nullptr},
    {"pmiPrevSegVeryOften", "Very often", nullptr, "", krWindow, true, nullptr, SegmentItem, nullptr},
    {"pmiPrevSegAlways", "Always", nullptr, "", krWindow, true, nullptr, SegmentItem, nullptr},
    {"pmiPrevSegCanSuffix", "Can have verbal suffix", nullptr, "", krWindow, true, nullptr, SegmentItem, nullptr},
};

// The modes the split items carry.
const std::pair<const char*, int> SplitModes[] = {
    {"pmiSplitAuto", smAutomatic},     {"pmiSplitAfterFirst", 1},  {"pmiSplitBeforeLast", smBeforeLast},
    {"pmiSplitSingleChars", smSingleChars}, {"pmiPrevSplitWord", smBeforeLast},
};

// The punctuation selector's palette, ten to a row.
constexpr QStringView PunctuationPalette =
    u"\u3002\uFF0C\u3001\uFF1B\uFF1A\uFF1F\uFF01\u2026\u2014\u2022\u02C9\u02C7\u00A8\u3003\u2018\u2019\u201C"
    u"\u201D\uFF5E\u2016\u2236\uFF02\uFF07\uFF40\uFF5C\u3014\u3015\u3008\u3009\u300A\u300B\u300C\u300D\u300E"
    u"\u300F\uFF0E\u3016\u3017\u3010\u3011\uFF08\uFF09\uFF3B\uFF3D\uFF5B\uFF5D";

// Makes the action of one row without its handler, which BindEditingActions adds later. The window
// is the parent: it owns the action, and findChild finds it there by name, so callers need not
// keep the result.
QAction* MakeAction(QWidget* Form, const TEditActionRow& Row)
{
    auto* action = new QAction(QString::fromUtf8(Row.Caption), Form);
    action->setObjectName(QLatin1String(Row.Name));
    if (Row.Hint)
        action->setToolTip(QString::fromUtf8(Row.Hint));
    // Splits the text at "; ", so "Return; Enter" gives the paragraph break two shortcuts.
    action->setShortcuts(QKeySequence::listFromString(QLatin1String(Row.Keys)));
    action->setCheckable(Row.Checkable);
    // The row holds the bare name: "undo" becomes ":/editor/icons/undo.svg". Without a name the
    // action gets no icon.
    if (Row.Icon)
        action->setIcon(QIcon(QStringLiteral(":/editor/icons/%1.svg").arg(QLatin1String(Row.Icon))));
    return action;
}

// Each action bound to its handler and update rule; a page view's key
// reaches only the page view.
void BindEditingActions(F& Form)
{
    for (const TEditActionRow& row : EditActions) {
        // Searches the window's children by name, so MakeAction must have run for every row before
        // this loop starts.
        QAction* action = Form.findChild<QAction*>(QLatin1String(row.Name));
        const THandler execute = row.Execute;
        const THandler update = row.Update;
        // Stays empty for a row without an update rule. The list then has nothing to call, where a
        // wrapper around a null pointer would crash when called.
        TActionList::TUpdate updateRule;
        if (update)
            updateRule = [&Form, update](QAction* a) { update(Form, a); };
        // The page view's keys belong to its own list, whose shortcuts work
        // only while it has the focus.
        TActionList& list = row.Reach == krView ? Form.aclPreviewTree : Form.aclDocViewForm;
        // The lambda copies the action and handler pointers, as the loop's own variables are gone
        // by the time the command runs. It holds the window by reference, which is the parent of
        // these actions.
        list.Add(action, [&Form, action, execute] { execute(Form, action); }, updateRule,
                 row.Reach == krView ? Form.lstPreview : nullptr);
        // Qt honours an action's shortcut only if the action belongs to a widget, so Ctrl+Z works
        // across the window because the action is added here. Page view keys such as Delete are
        // left out, so that they don't act while another control has the focus.
        if (row.Reach == krWindow)
            Form.addAction(action);
    }
}

}  // namespace

// Builds everything in a fixed order: the actions, the split modes, the members, the punctuation
// selector, the menus and last the bindings. Each step finds what an earlier one made, mostly by
// object name, so moving a step up can leave it with null pointers.
void TfrmDocViewer::SetUpEditingActions()
{
    for (const TEditActionRow& row : EditActions)
        MakeAction(this, row);
    // Gives the split items the mode that SplitSelectedWord reads back. The result of findChild is
    // used unchecked, so each name in SplitModes must also be a row of EditActions.
    for (const auto& [name, mode] : SplitModes)
        findChild<QAction*>(QLatin1String(name))->setData(mode);
    // Gives null for a name that is in no row. A misspelt name below compiles and leaves its
    // member null until something uses it.
    const auto action = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    // These members serve the code that needs an action directly, such as SetUpEditingMenus and
    // pmPreviewPopup. They must be set before the menus are built.
    actInsertWord = action("actInsertWord");
    actInsertParagraph = action("actInsertParagraph");
    actInsertCR = action("actInsertCR");
    actDeleteWords = action("actDeleteWords");
    actBackspace = action("actBackspace");
    actMergeWords = action("actMergeWords");
    actMergeWordsSuffix = action("actMergeWordsSuffix");
    actSplitWord = action("actSplitWord");
    actRefreshWordFields = action("actRefreshWordFields");
    actUndo = action("actUndo");
    actRedo = action("actRedo");
    actUndoClear = action("actUndoClear");
    actUndoDisabled = action("actUndoDisabled");
    pmiPrevSplitWord = action("pmiPrevSplitWord");
    pmiPrevMergeWords = action("pmiPrevMergeWords");
    pmiPrevWordLocked = action("pmiPrevWordLocked");
    pmiPrevWordChecked = action("pmiPrevWordChecked");

    selInsertPunct = new TCharSelectorButton(this);
    selInsertPunct->setObjectName(QStringLiteral("selInsertPunct"));
    selInsertPunct->setToolTip(QStringLiteral("Insert punctuation"));
    selInsertPunct->SetCharacters(PunctuationPalette.toString());
    // Starts with the palette's first character, U+3002, so a click inserts that one until another
    // is chosen. The signals are connected afterwards, so setting up the selector can't insert
    // anything into the document.
    selInsertPunct->SetCurrentChar(QChar(0x3002));
    // The selector is not an action and no action list runs its commands, so both signals go
    // through RunEditingCommand.
    connect(selInsertPunct, &TCharSelectorButton::CharClicked, this,
            [this] { RunEditingCommand([this] { selInsertPunctClick(); }); });
    // The character is copied into the inner lambda and passed on, so this path does not depend on
    // what CurrentChar() returns at that moment.
    connect(selInsertPunct, &TCharSelectorButton::CharSelected, this,
            [this](QChar c) { RunEditingCommand([this, c] { selInsertPunctSelectChar(c); }); });

    // Also binds the items "1" to "9" of the split submenu, which have no row in the table and so
    // are not covered by BindEditingActions.
    SetUpEditingMenus();
    // Bound once the menus hold them, so that each menu updates its
    // actions before it shows.
    BindEditingActions(*this);
}

// Builds the drop-down menus from actions that already exist. Only the numbered split items are
// made here. The menus belong to the window and carry object names like the actions.
void TfrmDocViewer::SetUpEditingMenus()
{
    const auto action = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    const auto menu = [this](const char* name, const char* caption) {
        auto* m = new QMenu(QString::fromUtf8(caption), this);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    // Has items of its own beside actMergeWords and actMergeWordsSuffix, with longer captions but
    // the same handlers and update rule.
    pmMergeWords = menu("pmMergeWords", "Merge");
    pmMergeWords->addAction(action("pmiMergeWords"));
    pmMergeWords->addAction(action("pmiMergeSuffix"));

    pmSplitWord = menu("pmSplitWord", "Split");
    for (const char* name : {"pmiSplitAuto", "pmiSplitAfterFirst", "pmiSplitBeforeLast", "pmiSplitSingleChars"})
        pmSplitWord->addAction(action(name));
    pmSplitAfterChar = menu("pmSplitAfterChar", "Split after character...");
    pmSplitWord->addMenu(pmSplitAfterChar);
    // The number is both caption and mode: item "2" splits after the second character.
    // pmSplitWordPopup hides the numbers that the selected word is too short for.
    for (int n = 1; n <= 9; ++n) {
        QAction* item = pmSplitAfterChar->addAction(QString::number(n));
        item->setObjectName(QStringLiteral("pmiSplitAfter%1").arg(n));
        item->setData(n);
        // Bound without an update rule, since the popup handler sets the visibility of these
        // items.
        aclDocViewForm.Add(item, [this, item] { SplitSelectedWord(item); });
    }
    // Connected to the outer menu, so the numbered items are already shown or hidden when the
    // submenu opens.
    connect(pmSplitWord, &QMenu::aboutToShow, this, &TfrmDocViewer::pmSplitWordPopup);

    // Takes the actions from the members, which SetUpEditingActions has set by now.
    pmUndoOptions = menu("pmUndoOptions", "Undo");
    pmUndoOptions->addAction(actUndoClear);
    pmUndoOptions->addAction(actUndoDisabled);

    pmPrevAdvanced = menu("pmPrevAdvanced", "Advanced");
    pmPrevAdvanced->addAction(pmiPrevWordLocked);
    pmPrevAdvanced->addAction(pmiPrevWordChecked);
    pmPrevAdvanced->addAction(actRefreshWordFields);
    pmPrevSegment = menu("pmPrevSegment", "Segment");
    pmPrevAdvanced->addMenu(pmPrevSegment);
    for (const char* name : {"pmiPrevSegNever", "pmiPrevSegRare", "pmiPrevSegNormal", "pmiPrevSegOften",
                             "pmiPrevSegVeryOften", "pmiPrevSegAlways", "pmiPrevSegCanSuffix"}) {
        QAction* item = action(name);
        // The data is the item's position, counted before the item is added: "Never" gets 0 and
        // "Can have verbal suffix" gets 6. It is later cast to TSegmentHint and used as an index
        // into the hint states, so the list above must keep the order of that enumeration, and
        // addAction must stay after this line.
        item->setData(pmPrevSegment->actions().size());
        pmPrevSegment->addAction(item);
    }
    // Despite its name this slot handles the opening of the menu, not a click: it sets the check
    // marks from the dictionary. Clicks go to pmiPrevSegmentClick.
    connect(pmPrevSegment, &QMenu::aboutToShow, this, &TfrmDocViewer::pmiPrevAdvSegmentClick);
}

// Needs pmPreview and pmiPrevWordFormat to exist and SetUpEditingActions to have run, as the other
// items and the "Advanced" submenu are made there.
void TfrmDocViewer::AddEditingItemsToPreviewMenu()
{
    pmPreview->addAction(actDeleteWords);
    pmPreview->addSeparator();
    pmPreview->addAction(pmiPrevSplitWord);
    pmPreview->addAction(pmiPrevMergeWords);
    pmPreview->addSeparator();
    pmPreview->addAction(pmiPrevWordFormat);
    pmPreview->addMenu(pmPrevAdvanced);
    // Its items belong to both lists (Delete and the clipboard's to the
    // page view's); both update before pmPreviewPopup sets the rest.
    aclDocViewForm.UpdateBeforeShowing(pmPreview);
    aclPreviewTree.UpdateBeforeShowing(pmPreview);
    // Qt calls a signal's receivers in the order they were connected, so this connection belongs
    // after the two calls above.
    connect(pmPreview, &QMenu::aboutToShow, this, &TfrmDocViewer::pmPreviewPopup);
}
