// The dictionary commands as actions of the main window: their handlers
// and updates; the File and Dictionary menus' items (from the form), the
// result list's popup items with the Rank submenu, "Advanced..." in the
// definition-language popup, and the double click on the result rows.
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

#include "dictionary/DictionaryClass.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/actions/ActionMaking.h"
#include "shell/results/ResultListModel.h"
#include "ui_TMainForm.h"

namespace {

// A double click on the rows, or below them.
class TResultDoubleClick : public QObject {
public:
    // The form is the parent, so Qt deletes the filter together with it and the reference held
    // here stays usable for as long as events arrive.
    explicit TResultDoubleClick(TMainForm& form) : QObject(&form), m_form(form) {}

protected:
    // Returning true swallows a left double click, so the table never acts on it itself; false
    // passes every other event, other buttons' double clicks included, on to the table.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The position is relative to the viewport, which is what rowAt expects. Below the last
        // row rowAt gives -1; the handler finds no row for it and opens a new entry instead of
        // editing one.
        m_form.sgChinWordsCellDblClick(m_form.sgChinWords->rowAt(mouse->position().toPoint().y()));
        return true;
    }

private:
    TMainForm& m_form;
};

}  // namespace

// Sets the commands up in a fixed order: the action pointers are filled first, then each action is
// registered with its handler and update, and last the actions go into the popups. The result
// table and both popup menus must exist before this runs, since items and the event filter are
// added to them here.
void TMainForm::RegisterDictionaryCommands()
{
    // The menus' commands come from the form; their shortcuts work in the
    // mini view too, where the menu bar is hidden.
    actDictAddWord = ui->actDictAddWord;
    actDictEditWord = ui->actDictEditWord;
    actDictDeleteWord = ui->actDictDeleteWord;
    actFileSave = ui->actFileSave;
    actDictSettings = ui->actDictSettings;
    actDictSummary = ui->actDictSummary;
    actFileImport = ui->actFileImport;
    actFileExport = ui->actFileExport;
    actBackupDict = ui->actBackupDict;
    actRestoreDict = ui->actRestoreDict;
    const QList<QAction*> formActions{actDictAddWord, actDictEditWord, actDictDeleteWord, actFileSave,
                                      actDictSettings, actDictSummary, actFileImport, actFileExport,
                                      actBackupDict, actRestoreDict};
    // The form's own English captions serve as the lookup keys, so this must run once, while the
    // texts are still untranslated.
    for (QAction* action : formActions)
        action->setText(_(action->text()));
    addActions(formActions);

    actPasteDefs = MakeAction(this, "actPasteDefs", _("&Paste Definitions..."), {});
    actPasteDefs->setIconText(_("Paste Definitions"));
    actDictRankUp = MakeAction(this, "actDictRankUp", _("Move &Up"), {});
    actDictRankTop = MakeAction(this, "actDictRankTop", _("Move To &Top"), {});
    actDictRankDown = MakeAction(this, "actDictRankDown", _("Move &Down"), {});
    actDictRankBottom = MakeAction(this, "actDictRankBottom", _("Move To &Bottom"), {});

    // One update serves both editing and deleting, because it enables whichever action it is
    // handed: both need a selected row that has an entry.
    const auto editUpdate = [this](QAction* a) { actDictEditWordUpdate(a); };
    lstMainActions.Add(actDictAddWord, [this] { AddDictEntry(); }, AlwaysEnabled);
    // The action is passed along because EditSelectedEntry compares it with actPasteDefs: that one
    // opens the editor with the copied entry's number, any other with -1.
    lstMainActions.Add(actDictEditWord, [this] { EditSelectedEntry(actDictEditWord); }, editUpdate);
    lstMainActions.Add(actPasteDefs, [this] { EditSelectedEntry(actPasteDefs); },
                       [this](QAction*) { actPasteDefsUpdate(); });
    lstMainActions.Add(actDictDeleteWord, [this] { DeleteSelectedEntry(); }, editUpdate);

    // Up and Top share an update, as do Down and Bottom, since each pair is impossible at the same
    // end of the list. With five rows, row 0 disables the first pair and row 4 the second.
    const auto upUpdate = [this](QAction* a) { actDictRankUpUpdate(a); };
    const auto downUpdate = [this](QAction* a) { actDictRankDownUpdate(a); };
    lstMainActions.Add(actDictRankUp, [this] { actDictRankUpExecute(); }, upUpdate);
    lstMainActions.Add(actDictRankTop, [this] { actDictRankTopExecute(); }, upUpdate);
    lstMainActions.Add(actDictRankDown, [this] { actDictRankDownExecute(); }, downUpdate);
    lstMainActions.Add(actDictRankBottom, [this] { actDictRankBottomExecute(); }, downUpdate);

    lstMainActions.Add(actDictSettings, [this] { actDictSettingsExecute(); }, AlwaysEnabled);
    // Runs the same dialog as the Dictionary Settings command, reached from the
    // definition-language popup.
    lstMainActions.Add(ui->actLangDefAdvanced, [this] { actLangDefAdvancedExecute(); }, AlwaysEnabled);
    lstMainActions.Add(actDictSummary, [this] { actDictSummaryExecute(); }, AlwaysEnabled);
    lstMainActions.Add(actFileSave, [this] { actFileSaveExecute(); }, [this](QAction*) { actFileSaveUpdate(); });
    lstMainActions.Add(actFileImport, [this] { actFileImportExecute(); }, AlwaysEnabled);
    lstMainActions.Add(actFileExport, [this] { actFileExportExecute(); }, AlwaysEnabled);
    lstMainActions.Add(actBackupDict, [this] { actBackupDictExecute(); }, AlwaysEnabled);
    lstMainActions.Add(actRestoreDict, [this] { actRestoreDictExecute(); }, AlwaysEnabled);

    pmDictTable->addSeparator();
    pmDictTable->addActions({actDictAddWord, actDictEditWord, actDictDeleteWord, actPasteDefs});
    pmDictTable->addSeparator();
    pmiRank = pmDictTable->addMenu(_("Ran&k"));
    pmiRank->setObjectName(QStringLiteral("pmiRank"));
    pmiRank->addActions({actDictRankUp, actDictRankTop, actDictRankDown, actDictRankBottom});
    pmInsertDefs->addSeparator();
    pmInsertDefs->addAction(ui->actLangDefAdvanced);

    // Qt delivers the mouse events of a scrolling view to its viewport; a filter on the table
    // itself would not see these clicks.
    sgChinWords->viewport()->installEventFilter(new TResultDoubleClick(*this));
}

// Disabled without a selection and for rows whose number is zero or negative, which have no stored
// entry to edit or delete.
void TMainForm::actDictEditWordUpdate(QAction* action)
{
    const TResultRow* row = SelectedResult();
    action->setEnabled(row && row->Id > 0);
}

// Pasting an entry's definitions into itself would only repeat them.
void TMainForm::actPasteDefsUpdate()
{
    const TResultRow* row = SelectedResult();
    // Entry numbers run from 1 to the count, and the copied number may be unset or left beyond the
    // end after the dictionary shrank. With 100 entries, 1 and 100 pass while -1, 0 and 101 fail.
    // EditSelectedEntry checks the same range again before it uses the number.
    const bool copied = CopiedEntry > 0 && CopiedEntry <= GetDictionary()->GetEntryCount();
    actPasteDefs->setEnabled(copied && row && row->Id > 0 && row->Id != CopiedEntry);
}
