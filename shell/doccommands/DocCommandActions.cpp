// The document commands' actions: captions, shortcuts and hints, their
// checked and enabled states, and their places on the Document menu, in
// its Insert submenu and in the insert-options popup.
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>

#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/actions/ActionMaking.h"
#include "targets/AppInterface.h"
#include "targets/writer/OfficeName.h"
#include "ui_TMainForm.h"

namespace {

// When a command is enabled (and ticked).
enum TDocRule {
    drAlways,
    drTickedForWord,      // a target choice: ticked while it is the setting
    drTickedForWriter,
    drTickedForEditor,
    drNotOwnEditor,       // EnabledWhenNotBWDoc
    drWordOnly,           // exists in Microsoft Word only
    drWordOnlyPinyin,     // the same, the "Pinyin" of its caption and hint following the scheme
};

struct TDocAction {
    QAction* TMainForm::*Field;
    const char* Name;
    const char* Caption;   // nullptr: the installed office's Writer
    QKeyCombination Key;
    const char* Hint;   // nullptr: none
    void (TMainForm::*Execute)();
    TDocRule Rule;
};

// In the order of the Document menu.
const TDocAction DocActions[] = {
    {&TMainForm::actDocWord, "actDocWord", "Microsoft &Word", Qt::SHIFT | Qt::CTRL | Qt::Key_W,
     "Use Microsoft Word for editing", &TMainForm::SetDocMicrosoftWord, drTickedForWord},
    {&TMainForm::actDocOOo, "actDocOOo", nullptr, Qt::SHIFT | Qt::CTRL | Qt::Key_O, nullptr,
     &TMainForm::SetDocOpenOffice, drTickedForWriter},
    {&TMainForm::actDocBWDoc, "actDocBWDoc", "Brushwell &Document Editor", Qt::SHIFT | Qt::CTRL | Qt::Key_D, nullptr,
     &TMainForm::actDocBWDocExecute, drTickedForEditor},
    {&TMainForm::actShowBWDocEditor, "actShowBWDocEditor", "Show &Brushwell Document Editor", Qt::CTRL | Qt::Key_D,
     nullptr, &TMainForm::actShowBWDocEditorExecute, drAlways},
    {&TMainForm::actFileOpen, "actFileOpen", "O&pen ePub, HTML or Brushwell document", Qt::CTRL | Qt::Key_O, nullptr,
     &TMainForm::actFileOpenExecute, drAlways},
    {&TMainForm::actDocPrevious, "actDocPrevious", "Pre&vious Word", Qt::ALT | Qt::Key_Left,
     "Go to previous word in document", &TMainForm::DocPrevious, drAlways},
    {&TMainForm::actDocNext, "actDocNext", "&Next Word", Qt::ALT | Qt::Key_Right, "Go to next word in document",
     &TMainForm::DocNext, drAlways},
    {&TMainForm::actDocDelete, "actDocDelete", "Dele&te Word", Qt::ALT | Qt::Key_Delete, "Delete document selection",
     &TMainForm::DocDeleteSel, drNotOwnEditor},
    {&TMainForm::actDocMerge, "actDocMerge", "&Merge Words", Qt::ALT | Qt::Key_M, "Merge words in document",
     &TMainForm::DocMergeFields, drNotOwnEditor},
    {&TMainForm::actDocSplit, "actDocSplit", "&Split Word", Qt::ALT | Qt::Key_S, "Split word in document",
     &TMainForm::DocSplitFields, drNotOwnEditor},
    {&TMainForm::actDocPickFormat, "actDocPickFormat", "Pic&k Up Formatting", Qt::ALT | Qt::Key_F,
     "Get formatting from document selection", &TMainForm::DocPickFormat, drWordOnly},
    {&TMainForm::actDocAddRom, "actDocAddRom", "&Add Pinyin", Qt::ALT | Qt::Key_2, "Add Pinyin to document selection",
     &TMainForm::DocAddRom, drWordOnlyPinyin},
    {&TMainForm::actDocTo3Line, "actDocTo3Line", "&Convert to 3-liner", Qt::ALT | Qt::Key_3,
     "Add Pinyin and definitions to document selection", &TMainForm::DocAddRomPlusDefs, drWordOnlyPinyin},
    {&TMainForm::actDocSegment, "actDocSegment", "Se&gment Characters", Qt::ALT | Qt::Key_1, nullptr,
     &TMainForm::actDocSegmentExecute, drWordOnly},
    {&TMainForm::actDocAdvancedConv, "actDocAdvancedConv", "Advanced Conve&rsion...", QKeyCombination(), nullptr,
     &TMainForm::actDocAdvancedConvExecute, drWordOnly},
};

QAction* MakeDocAction(TMainForm* form, const TDocAction& spec)
{
    QList<QKeySequence> keys;
    if (spec.Key.key() != Qt::Key_unknown)
        keys.append(QKeySequence(spec.Key));
    // The word processor's own name, its first letter the mnemonic.
    const QString caption =
        spec.Caption ? _(spec.Caption) : QLatin1Char('&') + OfficeWriterName().replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = MakeAction(form, spec.Name, caption, keys);
    if (spec.Hint) {
        action->setToolTip(_(spec.Hint));
        action->setStatusTip(_(spec.Hint));
    }
    return action;
}

// A command's tips: its hint, and where the application it needs cannot
// work here, why (the tip of a disabled menu item still shows).
void ShowReason(QAction* action, const char* hint, const QString& reason)
{
    QString tip = hint ? _(hint) : QString();
    if (!reason.isEmpty())
        tip = tip.isEmpty() ? reason : tip + u'\n' + reason;
    // An empty tip is the caption again.
    action->setToolTip(tip);
    action->setStatusTip(reason.isEmpty() && hint ? _(hint) : reason);
}

}  // namespace

// A target choice is offered where its kind can work here, with the
// reason in its tips where not; its tick follows the kind in use, not the
// click.
TActionList::TUpdate TMainForm::TargetChoiceUpdate(int kind, const char* hint)
{
    return [this, kind, hint](QAction* a) {
        a->setEnabled(TargetKindOffered(kind));
        ShowReason(a, hint, TargetKindReason(kind));
        a->setChecked(TargetKindInUse() == kind);
    };
}

// Pick Up Formatting and the conversions exist in Microsoft Word only;
// where Word cannot work their tips say why.
void TMainForm::EnabledForWord(QAction* action, const char* hint)
{
    action->setEnabled(TargetKindInUse() == tkMSWord);
    ShowReason(action, hint, TargetKindReason(tkMSWord));
}

void TMainForm::RegisterDocCommandActions()
{
    const auto updateFor = [this](const TDocAction& spec) -> TActionList::TUpdate {
        const char* hint = spec.Hint;
        switch (spec.Rule) {
        case drTickedForWord:
            return TargetChoiceUpdate(tkMSWord, hint);
        case drTickedForWriter:
            return TargetChoiceUpdate(tkWriter, hint);
        case drTickedForEditor:
            return TargetChoiceUpdate(tkOwnEditor, hint);
        case drNotOwnEditor:
            return [this](QAction* a) { EnabledWhenNotBWDoc(a); };
        case drWordOnly:
            return [this, hint](QAction* a) { EnabledForWord(a, hint); };
        case drWordOnlyPinyin:
            return [this, hint](QAction* a) {
                SetPinRomCaption(a);
                EnabledForWord(a, hint);
                SetPinRomHint(a);
            };
        case drAlways:
            break;
        }
        return AlwaysEnabled;
    };
    for (const TDocAction& spec : DocActions) {
        QAction* action = MakeDocAction(this, spec);
        action->setCheckable(spec.Rule == drTickedForWord || spec.Rule == drTickedForWriter
                             || spec.Rule == drTickedForEditor);
        this->*spec.Field = action;
        const auto execute = spec.Execute;
        lstMainActions.Add(action, [this, execute] { (this->*execute)(); }, updateFor(spec));
    }
    // One of the three targets at a time: an exclusive group, so that the
    // menus show them as radio items. The update callbacks still tick the
    // one the setting names.
    auto* targets = new QActionGroup(this);
    for (QAction* action : {actDocWord, actDocOOo, actDocBWDoc})
        targets->addAction(action);
    BuildDocumentMenu();
}

// The same rule as the insertion commands that the own editor has no use
// for.
void TMainForm::EnabledWhenNotBWDoc(QAction* action)
{
    DisabledForBWDoc(action);
}

void TMainForm::BuildDocumentMenu()
{
    const QList<QList<QAction*>> groups = {
        {actDocWord, actDocOOo, actDocBWDoc},
        {actShowBWDocEditor, actFileOpen},
        {actDocPrevious, actDocNext},
        {actDocDelete, actDocMerge, actDocSplit},
        {actDocPickFormat},
        {actDocAddRom, actDocTo3Line, actDocSegment, actDocAdvancedConv},
    };
    // Between the Insert and Format submenus and the font command.
    QAction* font = ui->actDocFmtFont;
    for (const QList<QAction*>& group : groups) {
        ui->mmiDocument->insertActions(font, group);
        ui->mmiDocument->insertSeparator(font);
    }
    // The insertion menus begin with the choice of where the words go.
    for (QMenu* menu : {mmiDocInsert, pmInsertOptions}) {
        QAction* first = menu->actions().value(0);
        menu->insertActions(first, groups.front());
        menu->insertSeparator(first);
    }
    // A choice the system cannot offer says why in its tip.
    for (QMenu* menu : {ui->mmiDocument, mmiDocInsert, pmInsertOptions})
        menu->setToolTipsVisible(true);
}
