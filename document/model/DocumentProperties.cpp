// The document's property setters. Those that change what the document
// file keeps clear Saved, and only on a change; view-only settings do not.
#include <algorithm>

#include "document/BWDocuments.h"

// Assigns the document's settings by three routes: through StoreMeasured or StoreUnsaved, by plain
// assignment, or with extra steps where one setting affects another. The setters that tie two
// settings together store their own value first and then test the field, so the tie is applied
// again even when the value was already set. MarkMeasureAll is the shared way to ask for new
// measuring and a new layout.
void TBWDocument::SetOutputChars(qint8 Value) { StoreMeasured(OutputChars, Value); }
void TBWDocument::SetOutputRom(quint8 Value) { StoreMeasured(OutputRom, Value); }
void TBWDocument::SetOutputMonoColor(TColor Value) { StoreUnsaved(OutputMonoColor, Value); }

// A slot that fails the check is stored as -1 instead of being ignored. From slot 2, a first bad
// value stores -1 and marks the measures; a second one finds -1 and marks nothing.
void TBWDocument::SetOutputDefLang(int Slot)
{
    if (IsValidDefSlot(Slot)) {
        StoreMeasured(OutputDefLang, qint32(Slot));
    } else if (OutputDefLang != -1) {
        OutputDefLang = -1;
        MarkMeasureAll();
    }
}

void TBWDocument::SetOutputInvertLines(bool Value) { StoreUnsaved(OutputInvertLines, Value); }
void TBWDocument::SetOutputToneColorsChin(bool Value) { StoreUnsaved(OutputToneColorsChin, Value); }
void TBWDocument::SetOutputToneColorsRom(bool Value) { StoreUnsaved(OutputToneColorsRom, Value); }
void TBWDocument::SetOutputToneColorsDef(bool Value) { StoreUnsaved(OutputToneColorsDef, Value); }
void TBWDocument::SetSegmentChinOnlyText(bool Value) { StoreMeasured(SegmentChinOnlyText, Value); }
void TBWDocument::SetAutoRefreshLinks(bool Value) { StoreUnsaved(AutoRefreshLinks, Value); }
void TBWDocument::SetExportLinks(bool Value) { StoreUnsaved(ExportLinks, Value); }
void TBWDocument::SetPunctNextToMainText(bool Value) { StoreMeasured(PunctNextToMainText, Value); }
void TBWDocument::SetNotesAtPageBottom(bool Value) { StoreUnsaved(NotesAtPageBottom, Value); }
void TBWDocument::SetAuthor(const QString& Value) { StoreUnsaved(Author, Value); }

void TBWDocument::SetReferencesBold(bool Value)
{
    StoreMeasured(ReferencesBold, Value);
    // Bold and italic exclude each other, but turning bold off does not turn italic on, so both
    // may be off.
    if (ReferencesBold)
        StoreMeasured(ReferencesItalic, false);
}

void TBWDocument::SetReferencesItalic(bool Value)
{
    StoreMeasured(ReferencesItalic, Value);
    if (ReferencesItalic)
        StoreMeasured(ReferencesBold, false);
}

void TBWDocument::SetShowFullRomWithChin(bool Value)
{
    StoreMeasured(ShowFullRomWithChin, Value);
    // Turning this on pulls the punctuation setting along; turning it off leaves that setting on.
    if (ShowFullRomWithChin)
        StoreMeasured(PunctNextToMainText, true);
}

void TBWDocument::SetPreviewZoom(int Percent)
{
    // Out-of-range values are pulled in, not refused: 5 becomes 10 and 1000 becomes 400.
    PreviewZoom = std::clamp(Percent, 10, 400);
    LayoutDirty = true;
}

void TBWDocument::SetCountFrequencies(bool Value)
{
    // A repeated true returns here and does not count again.
    if (Value == CountFrequencies)
        return;
    CountFrequencies = Value;
    if (Value)
        CountWordFrequencies();
}

void TBWDocument::SetTitle(const QString& Value) { Title = Value; }
void TBWDocument::SetDualPDFOutput(bool Value) { DualPDFOutput = Value; }
void TBWDocument::SetHighlightUnchecked(bool Value) { HighlightUnchecked = Value; }
void TBWDocument::SetLinkBorder(bool Value) { LinkBorder = Value; }
void TBWDocument::SetShowWordNumbers(bool Value) { ShowWordNumbers = Value; }
void TBWDocument::SetShowCharNumbers(bool Value) { ShowCharNumbers = Value; }
void TBWDocument::SetShowLineNumbers(bool Value) { ShowLineNumbers = Value; }
void TBWDocument::SetSelectionColor(TColor Value) { SelectionColor = Value; }
void TBWDocument::SetSelectionTextColor(TColor Value) { SelectionTextColor = Value; }
void TBWDocument::SetLinksDirty(bool Value) { LinksDirty = Value; }
// False clears this flag alone; MeasureAll stays as it was.
void TBWDocument::SetLayoutDirty(bool Value) { LayoutDirty = Value; }

void TBWDocument::MarkMeasureAll()
{
    MeasureAll = true;
    LayoutDirty = true;
}
void TBWDocument::SetSaved(bool Value) { Saved = Value; }
void TBWDocument::SetPrinting(bool Value) { Printing = Value; }

