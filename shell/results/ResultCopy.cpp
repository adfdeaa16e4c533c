// Copying the selected result row to the clipboard, with the clipboard
// watch paused so that the program does not look up its own copy.
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/results/ResultListModel.h"

namespace {

// A reading keeps its syllable marks (U+001F) for the insertion; other
// programs get the text without them.
QString WithoutSyllableMarks(QString text)
{
    text.remove(QChar(0x1F));
    return text;
}

}  // namespace

void TMainForm::CopyResultText(const QString& text)
{
    if (text.isEmpty())
        return;
    TClipboardWatchPause pause;
    SetClipboardText(WithoutSyllableMarks(text));
}

void TMainForm::CopyEntryText(int row, bool append)
{
    const TResultRow* r = ResultRows->Row(row);
    if (!r)
        return;
    const TBWOptions* options = GetOptions();
    QString text;
    if (options->InsertChinese)
        text += r->Chars + u'\t';
    if (options->InsertRomanization)
        text += r->Rom + u'\t';
    if (options->InsertDefinitionEffective())
        text += colDef1GetText(row) + u'\t';
    if (text.size() <= 1)
        return;
    text.chop(1);
    TClipboardWatchPause pause;
    AppendClipboardText(WithoutSyllableMarks(text), append);
}
