// The insertion of the selected result row through the current target: a
// target that files dictionary entries itself (the own editor) takes the
// entry, any other its texts.
#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalBlocker>

#include "dictionary/DictionaryClass.h"
#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/insert/CustomizeFieldForm.h"
#include "shell/insert/InsertTexts.h"
#include "shell/insert/ScreenUpdatingPause.h"
#include "shell/results/ResultListModel.h"
#include "targets/AppInterface.h"
#include "ui_TMainForm.h"

namespace {

void RaiseFrequency(int entry)
{
    // An entry number of 0 or less is not counted.
    if (GetOptions()->UpdateWordFrequencies && entry > 0)
        GetDictionary()->IncrementFrequency(entry);
}

}  // namespace

// The target is first offered the whole dictionary entry; only if it answers false are the texts
// inserted one by one. The word's frequency goes up only when neither way raised an error.
void TMainForm::InsertSelectedWord(bool leadingSpace)
{
    // Both early returns come before the cleanup is set up, so without a connection or a selected
    // row the search text and results stay for another try.
    if (!TargetApp || !TargetApp->ConnectTarget(true))
        return;
    const TResultRow* selected = SelectedResult();
    if (!selected)
        return;
    // The row is copied: clearing the results at the end frees it.
    const TResultRow row = *selected;
    // From here the window ends cleared and ready for the next word, also
    // when the target raised: the error box then follows at the command.
    TClipboardWatchPause pause;
    // Declared after the clipboard pause and so run before it ends: the window is cleaned up while
    // the pause still holds.
    auto finish = qScopeGuard([this] { FinishInsertion(); });
    if (!TargetApp->InsertDictionaryEntry(row.Id, ChosenSensesText(row.Senses)))
        InsertIntoTarget(row, leadingSpace);
    RaiseFrequency(row.Id);
}

void TMainForm::InsertIntoTarget(const TResultRow& row, bool leadingSpace)
{
    TBWOptions* options = GetOptions();
    TTargetApp* target = TargetApp.get();
    TScreenUpdatingPause frozen(target, options->SpeedUpMSWord);
    target->ApplyLineBreakRules();
    const bool definitions = options->InsertDefinitionEffective();
    // Characters alone or reading alone go in as one text with its own font. Every other
    // combination goes through InsertWordFields, which looks up the selected row again, so the
    // results must not be cleared before this returns.
    if (options->InsertChinese && !options->InsertRomanization && !definitions) {
        target->InsertText(FirstScriptChars(row.Chars), InsertionFont(options->ChineseFonts));
    } else if (options->InsertRomanization && !options->InsertChinese && !definitions) {
        const QString reading = ui->actDocFmtInitCap->isChecked() ? CapitalizeFirst(row.Rom) : row.Rom;
        target->InsertReading(reading, InsertionFont(options->RomFonts), leadingSpace);
    } else {
        InsertWordFields(false);
    }
}

// Answers false when nothing was inserted: no target, no selected row, or the dialog was
// cancelled. InsertSelCustomized relies on this to decide whether to clean up.
bool TMainForm::InsertWordFields(bool customize)
{
    const TResultRow* row = SelectedResult();
    if (!TargetApp || !row)
        return false;
    TBWOptions* options = GetOptions();
    const bool chars = options->InsertChinese;
    const bool reading = options->InsertRomanization;
    const bool definitions = options->InsertDefinitionEffective();
    // The row's texts are copied here, before the dialog can open, and the row pointer is not used
    // after this.
    TFieldTexts texts = BuildFieldTexts(row->Chars, row->Rom, row->Senses, chars, reading, definitions,
                                        ui->actDocFmtInitCap->isChecked());
    TClipboardWatchPause pause;
    if (customize && !CustomizeFields(texts.Chars, texts.Reading, texts.Definition, chars, reading, definitions))
        return false;
    // Texts the user edited are not shortened.
    TargetApp->InsertAnnotatedWord(chars, reading, definitions, texts.Chars, texts.Reading, texts.Definition,
                                   InsertionFont(options->ChineseFonts), InsertionFont(options->RomFonts),
                                   InsertionFont(options->Def1Fonts), options->UseRubyFieldsEffective(),
                                   !customize);
    return true;
}

void TMainForm::FinishInsertion()
{
    ClearResults();
    {
        // With the box's signals blocked, clearing it does not set off the handling of a typed
        // change; PrevSearchLength is therefore reset by hand below.
        const QSignalBlocker blocker(edtSearchText);
        edtSearchText->clear();
    }
    PrevSearchLength = 0;
    if (IsMiniView)
        CollapseMiniView();
    // Initial Capitals holds for one word only.
    ui->actDocFmtInitCap->setChecked(false);
    edtSearchText->setFocus();
}

void TMainForm::InsertSelCustomized()
{
    if (!TargetApp || !TargetApp->ConnectTarget(true))
        return;
    TBWOptions* options = GetOptions();
    const bool annotated = (options->InsertChinese && options->InsertRomanization)
        || options->InsertDefinitionEffective();
    if (!SelectedResult() || !annotated)
        return;
    // Read before the dialog opens, so the frequency is raised for the word the user started with.
    const int entry = SelectedResult()->Id;
    TClipboardWatchPause pause;
    TScreenUpdatingPause frozen(TargetApp.get(), options->SpeedUpMSWord);
    TargetApp->ApplyLineBreakRules();
    // Cleanup is not automatic here as it is in InsertSelectedWord: after Cancel the row and the
    // search text remain, and the user can choose again.
    if (InsertWordFields(true)) {
        RaiseFrequency(entry);
        FinishInsertion();
    }
}

// The insertion reads the shared options, so a one-off command changes them for the length of one
// InsertSelectedWord. The guard puts them back on every way out, also when the target raises.
void TMainForm::RunOneOffInsertion(bool chinese, bool romanization)
{
    TClipboardWatchPause pause;
    TBWOptions* options = GetOptions();
    const bool savedChinese = options->InsertChinese;
    const bool savedRomanization = options->InsertRomanization;
    const bool savedDefinitions = options->InsertDef1;
    // Given back in this order, so that the setters' rule against both
    // parts off never leaves a part switched on that was off.
    auto restore = qScopeGuard([=] {
        options->SetInsertChinese(savedChinese);
        options->SetInsertRomanization(savedRomanization);
        options->SetInsertDef1(savedDefinitions);
    });
    options->SetInsertDef1(false);
    // The reading is set before the characters. For Insert Pinyin Only it is thus on before the
    // characters go off, and the two are never both off on the way.
    options->SetInsertRomanization(romanization);
    options->SetInsertChinese(chinese);
    InsertSelectedWord();
}

void TMainForm::InsertChineseOnly()
{
    RunOneOffInsertion(true, false);
}

void TMainForm::InsertRomOnly()
{
    RunOneOffInsertion(false, true);
}

void TMainForm::InsertChinRom()
{
    RunOneOffInsertion(true, true);
}

void TMainForm::InsertAsSuffix()
{
    if (!TargetApp || !TargetApp->ConnectTarget(true))
        return;
    TargetApp->CollapseSelection(true);
    // No leading space, since the suffix is to join the word before it.
    InsertSelectedWord(false);
    if (GetOptions()->InsertChinese && GetOptions()->InsertRomanization) {
        // Redrawing is frozen for the merge regardless of the SpeedUpMSWord option. The results
        // are already cleared by now, so this step may use only the options and the target.
        TScreenUpdatingPause frozen(TargetApp.get(), true);
        TargetApp->MergeSuffix();
    }
}

void TMainForm::InsertParagraph()
{
    if (TargetApp && TargetApp->ConnectTarget(true))
        TargetApp->BreakParagraph();
}

void TMainForm::InsertChinesePunct(QChar ch, bool askUser)
{
    if (TargetApp && TargetApp->ConnectTarget(askUser))
        TargetApp->InsertText(QString(ch), InsertionFont(GetOptions()->ChineseFonts));
}

void TMainForm::InsertPunctuation(QAction* item)
{
    // The first character of the caption is what gets inserted, so these captions must begin with
    // the character itself and not with an "&" or other prefix.
    const QString caption = item ? item->text() : QString();
    if (!caption.isEmpty())
        InsertChinesePunct(caption[0], true);
}
