// The "Override Colors" menu: tone colours and their schemes, one single
// colour, the highlighting of unchecked words, no special colours.
#include <QAction>
#include <QMenu>

#include "document/BWDocuments.h"
#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/dialogs/ToneColorsForm.h"
#include "editor/format/FormatSelection.h"
#include "foundation/settings/Options.h"

namespace {

// Finds an action by its object name, searching Form's children at every depth. The callers use
// the result at once, so Name has to match a row of the FormatActions table exactly; findChild
// gives null for an unknown name.
QAction* Item(const QObject& Form, const char* Name)
{
    return Form.findChild<QAction*>(QLatin1String(Name));
}

// The Tone Colors dialog on one of the document's schemes; on OK the
// scheme is kept as the setting too.
void EditToneColors(TToneColors& Scheme, bool Mandarin)
{
    // Returns before the edit scope opens, so a cancelled dialog neither marks the document
    // unsaved nor writes the settings.
    if (!ToneColorsDialog(Scheme, Mandarin))
        return;
    TEditScope edit(*GetCurrentDocument());
    GetCurrentDocument()->SetSaved(false);
    if (Mandarin)
        GetOptions()->SetToneColorsMand(Scheme);
    else
        GetOptions()->SetToneColorsCant(Scheme);
    GetOptions()->SaveSettings();
}

}  // namespace

void TfrmDocViewer::pmOverrideColorsPopup()
{
    const TBWDocument& doc = *GetCurrentDocument();
    // A single colour takes precedence over the tone colours here: with OutputMonoColor set, "Tone
    // Colors" stays unchecked even when HasColorOverrides is true.
    const bool mono = doc.OutputMonoColor != ColorUnset;
    pmiSCToneColors->menuAction()->setChecked(!mono && doc.HasColorOverrides());
    pmiSCMonoChrome->menuAction()->setChecked(mono);
    Item(*this, "pmiSCHighlightUnchecked")->setChecked(doc.HighlightUnchecked);
    Item(*this, "pmiSCNoSpecialColors")->setChecked(!doc.HasColorOverrides() && !doc.HighlightUnchecked);
    Item(*this, "pmiColorSchemeMand")->setVisible(doc.HasMandarinRom());
    Item(*this, "pmiColorSchemeCant")->setVisible(doc.HasCantoneseRom());
}

void TfrmDocViewer::pmiSCToneColorsClick()
{
    const TBWDocument& doc = *GetCurrentDocument();
    Item(*this, "pmiSCChineseChars")->setChecked(doc.OutputToneColorsChin);
    Item(*this, "pmiSCRomanization")->setChecked(doc.OutputToneColorsRom);
}

void TfrmDocViewer::pmiSCChineseCharsClick()
{
    TEditScope edit(*GetCurrentDocument());
    // The item is checkable, so the click has already toggled it and isChecked is the new value to
    // store.
    GetCurrentDocument()->SetOutputToneColorsChin(Item(*this, "pmiSCChineseChars")->isChecked());
}

void TfrmDocViewer::pmiSCRomanizationClick()
{
    TEditScope edit(*GetCurrentDocument());
    GetCurrentDocument()->SetOutputToneColorsRom(Item(*this, "pmiSCRomanization")->isChecked());
}

void TfrmDocViewer::pmiColorSchemeMandClick()
{
    EditToneColors(GetCurrentDocument()->ToneColorsMand, true);
}

void TfrmDocViewer::pmiColorSchemeCantClick()
{
    EditToneColors(GetCurrentDocument()->ToneColorsCant, false);
}

void TfrmDocViewer::OutputMonoColorClick(QAction* Item)
{
    TEditScope edit(*GetCurrentDocument());
    TBWDocument& doc = *GetCurrentDocument();
    doc.SetColorOverrides(false);
    // The Tag is the colour number that FillFormatMenus stored as an int: 0 for black, 0x808080
    // for grey.
    doc.SetOutputMonoColor(TColor(Item->property("Tag").toUInt()));
}

void TfrmDocViewer::pmiSCHighlightUncheckedClick()
{
    TEditScope edit(*GetCurrentDocument());
    // Hands over the flag and its setter, so the item's own check is not read here, unlike in the
    // two tone colour handlers.
    ToggleDocumentFlag(*GetCurrentDocument(), &TBWDocument::HighlightUnchecked, &TBWDocument::SetHighlightUnchecked);
}

void TfrmDocViewer::pmiSCNoSpecialColorsClick()
{
    TEditScope edit(*GetCurrentDocument());
    TBWDocument& doc = *GetCurrentDocument();
    // Both calls are needed: pmOverrideColorsPopup checks this item only when there are no colour
    // overrides and no highlighting.
    doc.SetColorOverrides(false);
    doc.SetHighlightUnchecked(false);
}
