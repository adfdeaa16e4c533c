// Word-level editing: Backspace at the end of a word, format copies and
// the source-division flag.
#include "document/BWDocuments.h"

void TBWWord::Backspace(bool keepParagraphEnd)
{
    if (Data.PageBreak) {
        SetPageBreak(false);
    } else if (Data.EndParagraph && !keepParagraphEnd) {
        SetEndParagraph(false);
    } else if (Data.NewLine) {
        SetNewLine(false);
    } else if (Data.TabsBefore > 0) {
        SetTabsBefore(Data.TabsBefore - 1);
    } else if (Data.InvisibleStop) {
        SetInvisibleStop(false);
    } else if (!Data.TrailingText.isEmpty()) {
        SetTrailingText(Data.TrailingText.chopped(1));
    } else {
        return;
    }
    // The page-break store marks nothing by itself, yet the removal changes
    // the layout and the document.
    MarkChanged(true);
    MarkUnsaved();
}

void TBWWord::AssignFormat(const TBWWord& Source)
{
    Data.ParStyle = Source.GetParStyleIndex();
    Data.ParOverride = Source.Data.ParOverride;
    Data.SizePercent = Source.Data.SizePercent;
    Data.FontSimp = Source.Data.FontSimp;
    Data.FontTrad = Source.Data.FontTrad;
    Data.FontRom = Source.Data.FontRom;
    Data.FontDef = Source.Data.FontDef;
    Data.Bold = Source.Data.Bold;
    Data.Italic = Source.Data.Italic;
    Data.Superscript = Source.Data.Superscript;
    Data.NoSpaceAfter = Source.Data.NoSpaceAfter;
    Data.KeepWithNext = Source.IsKeptWithNext();
    Changed = true;
    Unrecorded = true;
}

void TBWWord::UpdateSourceDivision()
{
    const QString& map = Data.SourceMap;
    const int length = int(GetMainText().size());
    SetSourceDivision(!map.isEmpty() && map[0].unicode() == u'0' + length);
}
