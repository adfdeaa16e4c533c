// Walking through the target document's annotated words, and showing the
// dictionary entry of the word at the cursor in the result list.
#include <QAction>

#include "document/BWDocuments.h"
#include "foundation/fonts/BWFont.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "shell/Main.h"
#include "shell/doccommands/DocDefinitionMarks.h"
#include "shell/results/ResultListModel.h"
#include "targets/AppInterface.h"
#include "ui_TMainForm.h"

void TMainForm::DocPrevious()
{
    MoveToDocWord(false);
}

void TMainForm::DocNext()
{
    MoveToDocWord(true);
}

void TMainForm::MoveToDocWord(bool forward)
{
    TTargetApp* target = ConnectedTarget();
    if (!target)
        return;
    if (forward)
        target->GotoNextWord();
    else
        target->GotoPreviousWord();
    LookUpCurrentDocWord();
    // The own editor shows the word it moved to.
    if (TargetApp && TargetApp->TargetKind() == tkOwnEditor)
        GetCurrentDocument()->AnnounceChange({.ShowWord = ShowSelectedWord});
}

void TMainForm::LookUpCurrentDocWord()
{
    // No sender: the lookup follows the document, so the focus stays in
    // the window the user works in.
    actSearchClearExecute(nullptr);
    TTargetApp* target = ConnectedTarget();
    TWordInfo info;
    if (!target || !target->GetCurrentWord(info))
        return;
    const QString chars = info.Items[0].Text;
    const QString reading = info.Items[1].Text;
    const QString definition = info.Items[2].Text;
    ui->actDocFmtInitCap->setChecked(StartsWithCapital(reading));
    ListDocWord(chars, reading, definition);
    if (ResultCount() > 0 && SelectedResultRow() < 0)
        SelectResultRow(0);
    if (GetOptions()->InsertDefinitionEffective() && SelectedResultRow() >= 0)
        MarkDocWordDefinitions(definition);
}

// A word the dictionary lacks is listed as the document has it (its row
// carries the document's reading and definition), followed by the
// dictionary words it is made of.
void TMainForm::ListDocWord(const QString& chars, const QString& reading, const QString& definition)
{
    quint8 script = GetOptions()->CharacterSet == 2 ? 2 : 1;
    if (!LookUpExactText(chars, reading, true, script, definition)) {
        SegmentAndListText(chars, script, 1);
        return;
    }
    if (ResultCount() > 1)
        SelectRowWithReading(reading);
}

// Of several entries with the same characters, the one the document
// reads; the readings are compared exactly, as the document spells them.
void TMainForm::SelectRowWithReading(const QString& reading)
{
    for (int row = 0; row < ResultCount(); ++row) {
        if (ResultRows->Row(row)->Rom == reading) {
            SelectResultRow(row);
            return;
        }
    }
}

void TMainForm::MarkDocWordDefinitions(const QString& definition)
{
    const int row = SelectedResultRow();
    ChooseResultSenses(row, [&](TResultSenses& senses) { ChooseDocumentDefinitions(senses, definition); });
}
