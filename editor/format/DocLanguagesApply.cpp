/*
 * Reads a document's scripts, romanizations and language names into one value record, lets the
 * dialog change that record, and writes the result back. ApplyDocLanguages remembers what the
 * output lines showed, changes the document, and then decides from the remembered values which
 * output settings have to follow. The window method opens the edit scope and lays out the pages
 * around it.
 */
#include "editor/format/DocLanguagesApply.h"

#include <algorithm>

#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/dialogs/BWDocLanguages.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"

namespace {

// Steps 1 and 2: what the document lacks comes in as its second script
// or romanization before the scripts and schemes are set.
void AddMissingScriptAndScheme(TBWDocument& Doc, const TDocLangValues& Chosen)
{
    const auto chosenScript = [&Chosen](quint8 s) { return Chosen.MainScript == s || Chosen.SubScript == s; };
    // At most one script is added, as there is only one second place; script 1 is tried first.
    if (!Doc.HasScript(1) && chosenScript(1))
        Doc.SetChineseSub(1);
    else if (!Doc.HasScript(2) && chosenScript(2))
        Doc.SetChineseSub(2);
    // Gives the first of the two chosen romanizations that belongs to the asked family, or 0 when
    // neither does.
    const auto chosenScheme = [&Chosen](bool (*IsScheme)(TRomanizationScheme)) -> quint8 {
        return IsScheme(Chosen.Romanization1) ? Chosen.Romanization1
               : IsScheme(Chosen.Romanization2) ? Chosen.Romanization2
                                                : 0;
    };
    const quint8 mandarin = Doc.HasMandarinRom() ? 0 : chosenScheme(IsMandarinScheme);
    const quint8 cantonese = Doc.HasCantoneseRom() ? 0 : chosenScheme(IsCantoneseScheme);
    // When both families are missing, Mandarin takes the second place here; ApplyDocLanguages sets
    // both chosen romanizations afterwards.
    if (mandarin)
        Doc.SetRomanization2(mandarin);
    else if (cantonese)
        Doc.SetRomanization2(cantonese);
}

// Steps 3 and 4: removal compares without regard to case, addition
// exactly.
void ApplyLanguageNames(TBWDocument& Doc, const TDocLangNames& Chosen)
{
    for (int slot = 1; slot <= DefSlotCount; ++slot) {
        if (!Doc.IsDefLanguageUsed(slot))
            continue;
        const QString name = Doc.GetDefLanguageName(slot);
        const bool kept = std::any_of(Chosen.begin(), Chosen.end(),
                                      [&name](const QString& c) { return c.compare(name, Qt::CaseInsensitive) == 0; });
        if (!kept)
            Doc.RemoveDefLanguage(name);
    }
    // Blank entries are unused slots of the dialog and add nothing.
    for (const QString& name : Chosen)
        if (!name.trimmed().isEmpty() && Doc.FindDefLanguage(name) < 0)
            Doc.AddDefLanguage(name);
}

}  // namespace

TDocLangValues DocLanguageValues(const TBWDocument& Doc)
{
    TDocLangValues values{Doc.ChineseMain, Doc.ChineseSub, Doc.Romanization1, Doc.Romanization2, {}};
    // Slots count from 1, the array from 0: slot 1 goes to Languages[0].
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        values.Languages[slot - 1] = Doc.GetDefLanguageName(slot);
    return values;
}

void ApplyDocLanguages(TBWDocument& Doc, const TDocLangValues& Chosen, bool SaveForNewDocs)
{
    // These have to be read before the first change, because the steps below overwrite the fields
    // they come from.
    const qint8 oldChars = Doc.OutputChars;
    const quint8 oldMain = Doc.ChineseMain;
    const quint8 oldRom = Doc.OutputRom;
    const quint8 oldRom1 = Doc.Romanization1;
    const int oldSlot = Doc.GetOutputDefLang();
    AddMissingScriptAndScheme(Doc, Chosen);
    ApplyLanguageNames(Doc, Chosen.Languages);
    Doc.RefreshAllWordFields();
    // Mended: both scripts at once, so that a swap keeps every word's two
    // font overrides (the main's and then the second's setter copied the
    // main script's over the other's).
    Doc.SetChineseScripts(Chosen.MainScript, Chosen.SubScript);
    Doc.SetRomanization1(Chosen.Romanization1);
    Doc.SetRomanization2(Chosen.Romanization2);
    // The output follows the main script if it showed the main one before: with main and output 1
    // and a new main 2, the output becomes 2. It also falls back to the main script when no second
    // one is left.
    if (oldChars == qint8(oldMain) || Doc.ChineseSub == 0)
        Doc.SetOutputChars(qint8(Doc.ChineseMain));
    if (oldRom == oldRom1 || Doc.Romanization2 == 0)
        Doc.SetOutputRom(Doc.Romanization1);
    // Slot 0 is left alone; a slot whose language was removed gives way to the first one in use.
    if (oldSlot > 0 && !Doc.IsDefLanguageUsed(oldSlot))
        Doc.SetOutputDefLang(Doc.GetFirstDefLanguage());
    if (SaveForNewDocs)
        Doc.SaveDefaultLanguages();
    Doc.MarkMeasureAll();
}

void TfrmDocViewer::ShowDocLanguagesForm()
{
    TBWDocument& doc = *GetCurrentDocument();
    TDocLangValues chosen = DocLanguageValues(doc);
    if (!ShowDocLanguagesDialog(chosen.MainScript, chosen.SubScript, chosen.Romanization1, chosen.Languages,
                                chosen.Romanization2))
        return;
    // Opened only after the dialog was accepted; until then the choices live in the local record.
    TEditScope edit(*GetCurrentDocument());
    ApplyDocLanguages(doc, chosen, GetOptions()->SaveLanguagesForNewDocs);
    LayOutAll();
}
