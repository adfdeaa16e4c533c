// The result list's commands: the definition marks, the final tone, the
// copy commands, the searches for words with the selected headword, the
// "Insert Definitions" tick, and the popup menu pmDictTable.
#include <QAction>
#include <functional>
#include <QMenu>
#include <QTableView>

#include "document/BWDocuments.h"
#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/results/ResultListModel.h"
#include "shell/results/ResultRowRender.h"
#include "targets/AppInterface.h"

namespace {

// The spoken tone of these two characters depends on the syllable that follows, so a headword
// ending in one leaves its final tone open; the popup then offers the final-tone items.
const QChar Yi(0x4E00);   // 一
const QChar Bu(0x4E0D);   // 不

// The caption is translated here, while the object name stays fixed. A default QKeyCombination has
// the key Key_unknown, which is how a call without a shortcut is told apart. The owner deletes the
// action.
QAction* NewAction(QObject* owner, const char* name, const char* caption, QKeyCombination shortcut = {})
{
    auto* action = new QAction(_(caption), owner);
    action->setObjectName(QString::fromLatin1(name));
    if (shortcut.key() != Qt::Key_unknown)
        action->setShortcut(QKeySequence(shortcut));
    return action;
}

// The headword before its bracketed traditional form.
QString HeadwordForSearch(const TResultRow* row)
{
    if (!row)
        return {};
    // "龙［龍］" has its bracket at 1 and gives "龙"; a headword without a bracket is returned whole.
    // No row gives an empty text, on which the searches do nothing.
    const qsizetype bracket = row->Chars.indexOf(QStringLiteral("［"));
    return bracket < 0 ? row->Chars : row->Chars.left(bracket);
}

bool EndsWithYiOrBu(const TResultRow* row)
{
    // The order of the tests matters: back() needs a row and at least one character.
    return row && !row->Chars.isEmpty() && (row->Chars.back() == Yi || row->Chars.back() == Bu);
}

}  // namespace

// Wider than the tick below: with the program's own editor as target this is true whatever the
// option says, so the definition marks can be moved there.
bool TMainForm::DefinitionsInserted() const
{
    const TBWOptions* options = GetOptions();
    return options->InsertDefinitionEffective() || TargetKindInUse() == tkOwnEditor;
}

// Each target has its own source for the tick: the option for Word, the document's definition
// language for the own editor, and no tick for other targets. The document is asked for only when
// the own editor is the target. The rendering of the rows uses the same answer.
bool TMainForm::InsertDefinitionsTicked() const
{
    const TBWOptions* options = GetOptions();
    if (TargetKindInUse() == tkMSWord)
        return options->InsertDefinitionEffective();
    return TargetKindInUse() == tkOwnEditor && GetCurrentDocument()->GetOutputDefLang() > 0;
}

// Gives each action what it runs and how its state is refreshed. The action pointers are passed by
// value, so BuildResultPopup must have created the actions before this is called.
void TMainForm::RegisterResultActions()
{
    const auto rowSelected = [this](QAction* a) { a->setEnabled(SelectedResultRow() >= 0); };
    const auto marksMove = [this](QAction* a) { a->setEnabled(DefinitionsInserted() && SelectedResultRow() >= 0); };
    lstMainActions.Add(actSearchNextDef, [this] { SelectNextDefinition(false); }, marksMove);
    lstMainActions.Add(actSearchNextDefX, [this] { SelectNextDefinition(true); }, marksMove);
    lstMainActions.Add(actSearchPrevDef, [this] { SelectPrevDefinition(false); }, marksMove);
    lstMainActions.Add(actSearchPrevDefX, [this] { SelectPrevDefinition(true); }, marksMove);

    // Makes the refresh for one tone: its item is ticked while the override equals its value, so
    // the two are never ticked together. Both stay enabled, which lets their shortcuts work
    // without the popup.
    const auto finalTone = [this](quint8 value) {
        return [this, value](QAction* a) {
            a->setEnabled(true);
            a->setChecked(FinalToneOverride == value);
        };
    };
    lstMainActions.Add(actDocFinalToneRising, [this] { SetFinalToneOverride(2); }, finalTone(2));
    lstMainActions.Add(actDocFinalToneFalling, [this] { SetFinalToneOverride(4); }, finalTone(4));

    // Each copy needs a selected row and records what it copied.
    const auto copy = [this](std::function<void(int)> run) {
        // The row is looked up when the command runs, not when it is registered. The lambda
        // outlives this function, so it holds its own copy of run.
        return [this, run] {
            const int row = SelectedResultRow();
            if (row < 0)
                return;
            run(row);
            // Stored as an entry number, not a row number, because sorting moves the rows;
            // FillResults resets it to -1 and RenumberResultIds keeps it in step with the
            // dictionary.
            CopiedEntry = ResultRows->Row(row)->Id;
        };
    };
    lstMainActions.Add(actCopyEntry, copy([this](int row) { CopyEntryText(row, false); }), rowSelected);
    lstMainActions.Add(actCopy, copy([this](int row) { CopyEntryText(row, false); }), rowSelected);
    lstMainActions.Add(actCopyEntryAppend, copy([this](int row) { CopyEntryText(row, true); }), rowSelected);
    lstMainActions.Add(actCopyChin, copy([this](int row) { CopyResultText(ResultRows->Row(row)->Chars); }),
                       rowSelected);
    lstMainActions.Add(actCopyRom, copy([this](int row) { CopyResultText(ResultRows->Row(row)->Rom); }),
                       [this, rowSelected](QAction* a) {
                           rowSelected(a);
                           SetPinRomCaption(a);
                       });
    // With no row selected the row number is negative, colDef1GetText gives an empty text and the
    // command is disabled, so one test covers both a missing row and a row without definitions.
    lstMainActions.Add(actCopyDefs, copy([this](int row) { CopyResultText(colDef1GetText(row)); }),
                       [this](QAction* a) { a->setEnabled(!colDef1GetText(SelectedResultRow()).isEmpty()); });

    // The asterisks go round the headword: for "中" the three searches below ask for "中*", "*中" and
    // "*中*". Only the pointers before and after are kept, which holds because they are passed
    // string literals.
    const auto search = [this](const char* before, const char* after) {
        return [this, before, after] {
            const QString headword = HeadwordForSearch(SelectedResult());
            if (!headword.isEmpty())
                SearchCharsPattern(QLatin1String(before) + headword + QLatin1String(after));
        };
    };
    lstMainActions.Add(actSearchChinStarting, search("", "*"), rowSelected);
    lstMainActions.Add(actSearchChinEnding, search("*", ""), rowSelected);
    lstMainActions.Add(actSearchChinContaining, search("*", "*"), rowSelected);

    lstMainActions.Add(
        actDocFmtInsertDef,
        [this] {
            // The option must be stored before the rows are rendered, since RenderAllResultRows
            // asks InsertDefinitionsTicked, which reads it when Word is the target.
            GetOptions()->SetInsertDef1(actDocFmtInsertDef->isChecked());
            RenderAllResultRows(true);
            const int row = SelectedResultRow();
            // Only ticking selects the current row again; unticking leaves the selection as it is.
            if (actDocFmtInsertDef->isChecked() && row >= 0) {
                ResultRowChanged = true;
                sgChinWordsSelectCell(row);
            }
        },
        [this](QAction* a) {
            // In the own editor the tick shows the document's state but cannot be changed here;
            // only with Word as target is it enabled.
            a->setChecked(InsertDefinitionsTicked());
            a->setEnabled(TargetKindInUse() == tkMSWord);
        });

    // Shortcuts of actions that no menu of the window holds.
    addActions({actSearchNextDef, actSearchNextDefX, actSearchPrevDef, actSearchPrevDefX, actDocFinalToneRising,
                actDocFinalToneFalling, actCopyEntry, actCopyEntryAppend, actDocFmtInsertDef});
}

// Creates the actions and arranges the popup, without giving the actions anything to run: that is
// RegisterResultActions, which comes after. actCopy is created here but is not put into this menu.
void TMainForm::BuildResultPopup()
{
    actSearchNextDef = NewAction(this, "actSearchNextDef", "Select Next Definition", Qt::Key_Right);
    actSearchNextDefX = NewAction(this, "actSearchNextDefX", "Add Next Definition", Qt::ShiftModifier | Qt::Key_Right);
    actSearchPrevDef = NewAction(this, "actSearchPrevDef", "Select Previous Definition", Qt::Key_Left);
    actSearchPrevDefX = NewAction(this, "actSearchPrevDefX", "Add Previous Definition", Qt::ShiftModifier | Qt::Key_Left);
    actDocFinalToneRising =
        NewAction(this, "actDocFinalToneRising", "Amend Final Tone to &Rising Tone", Qt::AltModifier | Qt::Key_Up);
    actDocFinalToneFalling =
        NewAction(this, "actDocFinalToneFalling", "Amend Final Tone to &Falling Tone", Qt::AltModifier | Qt::Key_Down);
    // Checkable, so that they can show the tick their refresh sets.
    actDocFinalToneRising->setCheckable(true);
    actDocFinalToneFalling->setCheckable(true);
    // Both copy the entry; Ctrl+C is given to one only, as Qt fires no
    // shortcut that two enabled actions share.
    actCopyEntry = NewAction(this, "actCopyEntry", "Copy &Entry to Clipboard", Qt::ControlModifier | Qt::Key_C);
    actCopy = NewAction(this, "actCopy", "Copy");
    actCopyEntryAppend =
        NewAction(this, "actCopyEntryAppend", "&Append Entry to Clipboard", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_C);
    actCopyChin = NewAction(this, "actCopyChin", "Copy C&hinese");
    actCopyRom = NewAction(this, "actCopyRom", "Copy &Pinyin");
    actCopyDefs = NewAction(this, "actCopyDefs", "Copy &Definitions");
    actSearchChinStarting = NewAction(this, "actSearchChinStarting", "Search for words &starting:");
    actSearchChinEnding = NewAction(this, "actSearchChinEnding", "Search for words &ending:");
    actSearchChinContaining = NewAction(this, "actSearchChinContaining", "Search for words &containing:");
    actDocFmtInsertDef =
        NewAction(this, "actDocFmtInsertDef", "Insert &Definitions", Qt::ShiftModifier | Qt::ControlModifier | Qt::Key_E);
    actDocFmtInsertDef->setCheckable(true);

    pmDictTable = new QMenu(this);
    pmDictTable->setObjectName(QStringLiteral("pmDictTable"));
    pmiCopy = pmDictTable->addMenu(_("&Copy"));
    pmiCopy->setObjectName(QStringLiteral("pmiCopy"));
    pmiCopy->addActions({actCopyEntry, actCopyEntryAppend});
    pmiCopy->addSeparator();
    pmiCopy->addActions({actCopyChin, actCopyRom, actCopyDefs});
    // Kept in a member because pmDictTablePopup hides it along with the two tone items; otherwise
    // its line would stay behind without them.
    pmiFinalToneSeparator = pmDictTable->addSeparator();
    pmDictTable->addActions({actDocFinalToneRising, actDocFinalToneFalling});
    // Hidden actions fire no shortcut: the popup hides the final-tone items
    // only while it is open.
    connect(pmDictTable, &QMenu::aboutToHide, this, [this] {
        actDocFinalToneRising->setVisible(true);
        actDocFinalToneFalling->setVisible(true);
    });
    pmDictTable->addSeparator();
    pmiSearch = pmDictTable->addMenu(_("&Search"));
    pmiSearch->setObjectName(QStringLiteral("pmiSearch"));
    pmiSearch->addActions({actSearchChinStarting, actSearchChinEnding, actSearchChinContaining});
    // The captions carry the selected headword, so they are composed each time the submenu opens.
    connect(pmiSearch, &QMenu::aboutToShow, this, [this] { pmiSearchClick(); });
    pmDictTable->addSeparator();
    pmiDefinitions = pmDictTable->addMenu(_("Def&initions..."));
    pmiDefinitions->setObjectName(QStringLiteral("pmiDefinitions"));
}

// Prepares the popup for the selected row. UpdateActions refreshes the single commands; the
// submenus and the visibility of items are not part of that and are set here.
void TMainForm::pmDictTablePopup()
{
    UpdateActions();
    const TResultRow* row = SelectedResult();
    pmiCopy->setEnabled(row != nullptr);
    pmiSearch->setEnabled(row != nullptr);
    const bool definitions = DefinitionsInserted() && row != nullptr;
    // A submenu's entry in its parent is its menuAction, so that is what has to be hidden, not the
    // menu itself.
    pmiDefinitions->menuAction()->setVisible(definitions);
    // True only with a row, so row can be used inside without another test.
    if (definitions) {
        pmiDefinitions->setEnabled(!colDef1GetText(SelectedResultRow()).isEmpty());
        PopulateDefinitionsMenu(row->Senses, pmiDefinitions);
    }
    // Shown for a headword such as 统一, hidden for 你好. The hidden state lasts until aboutToHide
    // shows the items again.
    const bool finalTone = EndsWithYiOrBu(row);
    pmiFinalToneSeparator->setVisible(finalTone);
    actDocFinalToneRising->setVisible(finalTone);
    actDocFinalToneFalling->setVisible(finalTone);
}

void TMainForm::pmiSearchClick()
{
    // Each caption is built from its base text again, not added to the current one, so headwords
    // do not pile up from one opening to the next.
    const QString headword = u' ' + HeadwordForSearch(SelectedResult());
    actSearchChinStarting->setText(_("Search for words &starting:") + headword);
    actSearchChinEnding->setText(_("Search for words &ending:") + headword);
    actSearchChinContaining->setText(_("Search for words &containing:") + headword);
}

// Any row number may be passed, also -1 for no selection: Row gives null outside the list, and the
// text is then empty.
QString TMainForm::colDef1GetText(int row) const
{
    const TResultRow* r = ResultRows->Row(row);
    return r ? MainDefinitionsOfRow(*r) : QString();
}

QString TMainForm::sgChinWordsCellHint(int row) const
{
    const TResultRow* r = ResultRows->Row(row);
    return r ? ResultRowHint(*r) : QString();
}
