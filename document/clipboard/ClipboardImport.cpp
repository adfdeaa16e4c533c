// Turning the system clipboard's text into words of the clipboard document.
#include "document/clipboard/ClipboardImport.h"

#include "dictionary/chardata/CharTypes.h"
#include "dictionary/chardata/WordAnalysis.h"
#include "dictionary/progress/ProgressScope.h"
#include "document/BWDocuments.h"
#include "document/clipboard/LastCopiedText.h"
#include "document/clipboard/PasteOptions.h"
#include "document/clipboard/WordDividedText.h"
#include "foundation/text/TextCleanup.h"
#include "foundation/text/TextConvert.h"
#include "platform/text/Translation.h"

namespace {

void TakeTargetSetup(TBWDocument& Clipboard, const TBWDocument& Target)
{
    Clipboard.SetChineseMain(Target.ChineseMain);
    Clipboard.SetChineseSub(Target.ChineseSub);
    Clipboard.Romanization1 = Target.Romanization1;
    Clipboard.SetRomanization2(Target.Romanization2);
    // The words take the yi/bu tones the target gives them.
    Clipboard.YiBuAdjustments = Target.YiBuAdjustments;
    Clipboard.DefLanguages = Target.DefLanguages;
    Clipboard.ParStyles = Target.ParStyles;
    Clipboard.ParOverrides = Target.ParOverrides;
}

// A text written mostly in the other script keeps it (the words get that
// main script); otherwise its few characters of the other script are
// converted.
void MatchScript(TBWDocument& Clipboard, QString& Text)
{
    int chinese = 0, simplifiedOnly = 0, traditionalOnly = 0, other = 0, spaces = 0;
    CountCharTypes(Text, chinese, simplifiedOnly, traditionalOnly, other, spaces, true);
    if (Clipboard.ChineseMain == 1) {
        if (simplifiedOnly < traditionalOnly) {
            Clipboard.SetChineseMain(2);
            Clipboard.SetChineseSub(1);
        } else if (traditionalOnly > 0) {
            ReplaceTraditionalOnlyChars(Text);
        }
    } else {
        if (traditionalOnly < simplifiedOnly) {
            Clipboard.SetChineseMain(1);
            Clipboard.SetChineseSub(2);
        } else if (simplifiedOnly > 0) {
            ReplaceSimplifiedOnlyChars(Text);
        }
    }
}

TWordDivisionMode DivisionModeFor(QString& Text, quint8 Option)
{
    switch (Option) {
    case poPlainSegmented: return wdKeepAuto;
    case poPlainUnsegmented: return wdIgnoreAuto;
    case poPlainIgnoreSegments:
        RemoveSpaceChars(Text);
        return wdIgnoreAuto;
    default:
        if (IsWordDividedText(Text))
            return wdKeepAuto;
        DeleteChar(QChar(0x200B), Text);
        return wdIgnoreAuto;
    }
}

// A long text goes in part by part under the progress window; false when
// the user cancelled it.
bool ImportTextShowingProgress(TBWDocument& Clipboard, const QString& Text, TWordDivisionMode Mode)
{
    if (Text.size() < LongClipboardText) {
        Clipboard.ImportText(Text, Mode);
        return true;
    }
    TProgressScope progress(_("Pasting text..."));
    return Clipboard.ImportText(Text, Mode, [&progress](int Percent) { return progress.Report(Percent); });
}

// The import drops a line break at the start of a text, where no word
// stands before it to end a paragraph.
bool StartsWithLineBreak(const QString& Text)
{
    return !Text.isEmpty() && (Text[0] == u'\r' || Text[0] == u'\n' || Text[0] == u'\v');
}

// The import drops the line end that closes a text (a line copied whole),
// blanks after it included; a vertical tab is a line break, no paragraph
// end.
bool EndsWithLineEnd(const QString& Text)
{
    qsizetype end = Text.size();
    while (end > 0 && (Text[end - 1] == u' ' || Text[end - 1] == u'\t'))
        --end;
    return end > 0 && (Text[end - 1] == u'\r' || Text[end - 1] == u'\n');
}

} // namespace

bool ImportClipboardText(TBWClipboard& Clipboard, const TBWDocument& Target, QString Text, quint8 Option,
                         bool AutoFormat)
{
    LastCopiedText = Text;
    Clipboard.Words.Clear();
    Clipboard.FormatPending = false;
    Clipboard.StartsParagraph = StartsWithLineBreak(Text);
    Clipboard.EndsParagraph = EndsWithLineEnd(Text);
    TakeTargetSetup(Clipboard, Target);
    MatchScript(Clipboard, Text);
    // The variant-character correction of the settings is part of
    // ImportText's clean-up, for the script chosen above.
    const TWordDivisionMode mode = DivisionModeFor(Text, Option);
    if (!ImportTextShowingProgress(Clipboard, Text, mode)) {
        // Nothing half-imported stays to be pasted later.
        Clipboard.Words.Clear();
        LastCopiedText.clear();
        return false;
    }
    Clipboard.RefreshAllWordFields();
    // The refresh gave the words the dictionary's readings again: their
    // yi/bu tones are set here, so that the paste's undo snapshot holds the
    // readings the page shows, not ones the next layout changes all over
    // the text (which would make every later snapshot and undo rewrite it).
    Clipboard.AdjustYiBu(0, -1, false);
    Clipboard.FormatPending = AutoFormat;

    // A text of one paragraph pastes into the paragraph at the caret; one
    // after a line break, or closed by a line end, is a paragraph of its
    // own.
    if (Clipboard.StartsParagraph || Clipboard.EndsParagraph)
        return true;
    const int last = Clipboard.Words.Count() - 1;
    for (int i = 0; i < last; ++i)
        if (Clipboard.Words[i]->Data.EndParagraph)
            return true;
    if (last >= 0)
        Clipboard.Words[last]->SetEndParagraph(false);
    return true;
}
