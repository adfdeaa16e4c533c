// The document's scripts, romanization schemes and definition-language
// slots, and saving them as the defaults for new documents.
#include "document/BWDocuments.h"
#include "foundation/settings/Options.h"

// Taking over the script that was second leaves the document without a second one, so the two
// never coincide: from main 2 and second 1, a call with 1 gives main 1 and second 0.
void TBWDocument::SetChineseMain(quint8 Script)
{
    if ((Script != 1 && Script != 2) || Script == ChineseMain)
        return;
    ChineseMain = Script;
    if (ChineseSub == ChineseMain)
        ChineseSub = 0;
    MarkMeasureAll();
}

// A request for the main script is ignored here, while SetChineseScripts turns it into "no second
// script".
void TBWDocument::SetChineseSub(quint8 Script)
{
    if (Script > 2 || Script == ChineseSub || Script == ChineseMain)
        return;
    // Script differs from ChineseSub at this point, so a second script is just appearing. It
    // starts with the main script's font overrides; switching from one second script to another
    // copies nothing.
    if (ChineseSub == 0)
        CopyMainFontOverrides();
    ChineseSub = Script;
    MarkMeasureAll();
}

void TBWDocument::SetChineseScripts(quint8 Main, quint8 Sub)
{
    if (Main != 1 && Main != 2)
        return;
    // An unusable second script counts as none, so the main script is still set.
    if (Sub > 2 || Sub == Main)
        Sub = 0;
    if (Main == ChineseMain && Sub == ChineseSub)
        return;
    // Setting the two one after the other would pass through a document
    // without a second script, and the override copy would overwrite the
    // second script's own overrides.
    const bool subAppears = ChineseSub == 0 && Sub != 0;
    ChineseMain = Main;
    // The copy reads ChineseMain to choose its direction, so the new main script must already be
    // stored. subAppears was worked out earlier, from the old ChineseSub.
    if (subAppears)
        CopyMainFontOverrides();
    ChineseSub = Sub;
    MarkMeasureAll();
}

// With main script 1 the simplified override goes to the traditional field, otherwise the reverse.
// Whatever the target field held is overwritten, so callers run this only when a second script
// appears.
void TBWDocument::CopyMainFontOverrides()
{
    for (TBWWord* word : Words) {
        if (ChineseMain == 1)
            word->SetFontOverride(&TBWWordData::FontTrad, word->Data.FontSimp);
        else
            word->SetFontOverride(&TBWWordData::FontSimp, word->Data.FontTrad);
    }
}

void TBWDocument::SetRomanization1(quint8 Scheme)
{
    if (Scheme == Romanization1)
        return;
    // On a change between Cantonese and a scheme that is not, the old first scheme moves to the
    // second place and replaces what stood there. This has to happen before Romanization1 is
    // overwritten.
    if (IsCantoneseScheme(Scheme) != IsCantoneseScheme(Romanization1))
        Romanization2 = Romanization1;
    Romanization1 = Scheme;
    MarkMeasureAll();
}

void TBWDocument::SetRomanization2(quint8 Scheme)
{
    if (Scheme == Romanization2)
        return;
    if (Scheme == 0) {
        Romanization2 = 0;
        MarkMeasureAll();
        return;
    }
    // The second romanization is for another language than the first: a second Mandarin scheme
    // beside a Mandarin one is refused, and likewise for Cantonese.
    const bool sameLanguage = (IsMandarinScheme(Scheme) && IsMandarinScheme(Romanization1)) ||
                              (IsCantoneseScheme(Scheme) && IsCantoneseScheme(Romanization1));
    if (sameLanguage)
        return;
    Romanization2 = Scheme;
    MarkMeasureAll();
    // A blank reading stands for "no reading"; the new language gets one too.
    const QString blank(u' ');
    for (TBWWord* word : Words)
        if (word->GetRom1Text() == blank)
            word->SetRom2Text(blank);
}

bool TBWDocument::HasScript(quint8 Script) const
{
    return Script == ChineseMain || Script == ChineseSub;
}

bool TBWDocument::HasMandarinRom() const
{
    return IsMandarinScheme(Romanization1) || IsMandarinScheme(Romanization2);
}

bool TBWDocument::HasCantoneseRom() const
{
    return IsCantoneseScheme(Romanization1) || IsCantoneseScheme(Romanization2);
}

void TBWDocument::SaveDefaultLanguages()
{
    TBWOptions* options = GetOptions();
    options->ClearDocEditorDefaults();
    options->SetDefaultMainLang(ChineseMain);
    options->SetDefaultSubLang(ChineseSub);
    options->SetDefaultMainRom(Romanization1);
    options->SetDefaultSubRom(Romanization2);
    // Each used name is followed by a semicolon, as in "English;German;", which ResetToNew splits
    // again. Unused slots are left out, so the names close up: with slots 1 and 3 in use, the name
    // from slot 3 comes second in the list.
    QString languages;
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        if (IsDefLanguageUsed(slot))
            languages += DefLanguages[slot - 1] + u';';
    options->SetDefaultDefLangs(languages);
    options->SaveSettings();
}

// ---- Definition-language slots ----

int TBWDocument::AddDefLanguage(const QString& Name)
{
    // Returns the slot, counted from 1, or -1 when the name is blank, already present or finds no
    // free slot. The comparison respects case, so "English" and "english" take two slots.
    const QString name = Name.trimmed();
    if (name.isEmpty() || FindDefLanguage(name) != -1)
        return -1;
    for (int slot = 1; slot <= DefSlotCount; ++slot) {
        if (!IsDefLanguageUsed(slot)) {
            DefLanguages[slot - 1] = name;
            return slot;
        }
    }
    return -1;
}

void TBWDocument::RemoveDefLanguage(const QString& Name)
{
    const int slot = FindDefLanguage(Name);
    if (slot == -1)
        return;
    // The other languages keep their slot numbers, since the words store definitions by slot. The
    // texts in this slot are emptied too, or the next language added here would show them as its
    // own.
    DefLanguages[slot - 1].clear();
    for (TBWWord* word : Words)
        word->SetDefinition(slot, QString());
}

int TBWDocument::FindDefLanguage(const QString& Name) const
{
    const QString name = Name.trimmed();
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        if (DefLanguages[slot - 1] == name)
            return slot;
    return -1;
}

// An invalid slot gives an empty name, so the -1 of GetOutputDefLang can be passed straight in.
QString TBWDocument::GetDefLanguageName(int Slot) const
{
    return IsValidDefSlot(Slot) ? DefLanguages[Slot - 1] : QString();
}

bool TBWDocument::IsDefLanguageUsed(int Slot) const
{
    // The range check must come first, as it guards the array access. A name made only of spaces
    // counts as unused.
    return IsValidDefSlot(Slot) && !DefLanguages[Slot - 1].trimmed().isEmpty();
}

int TBWDocument::GetDefLanguageCount() const
{
    int count = 0;
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        count += IsDefLanguageUsed(slot) ? 1 : 0;
    return count;
}

int TBWDocument::GetFirstDefLanguage() const
{
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        if (IsDefLanguageUsed(slot))
            return slot;
    return -1;
}

// Removing a language can leave a gap, so the last used slot may be higher than
// GetDefLanguageCount: with slots 1 and 3 in use the count is 2 and the last slot is 3.
int TBWDocument::GetLastDefLanguage() const
{
    for (int slot = DefSlotCount; slot >= 1; --slot)
        if (IsDefLanguageUsed(slot))
            return slot;
    return -1;
}
