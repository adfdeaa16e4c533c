/*
 * Completes a word's annotation record from one dictionary entry, guided by a source format (what
 * the record already holds) and a target format (what it should show). FillWordInfo settles the
 * entry first, by number or through LookUpEntry, and then fills characters, reading and
 * definition, each under its own condition. Readings are rendered from the stored forms of the
 * entry, not converted from the text in the record. FillWordInfoBySettings is the shortcut for a
 * single format.
 */
#include "dictionary/annotation/WordInfoFilling.h"

#include "dictionary/DictionaryClass.h"
#include "dictionary/annotation/DefinitionText.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextConvert.h"

namespace {

// The entry of the source characters: among the entries of that headword,
// the one whose reading in the source scheme is the source reading, else
// the last whose Mandarin reading equals it ignoring case, else the first.
int LookUpEntry(TDictionary& Dict, const TWordInfo& Info, const TBWDocFormat& Source)
{
    const QString& chars = Info.Items[Source.Script == 1 ? wiSimplified : wiTraditional].Text;
    if (chars.isEmpty())
        return -1;
    const int order = SortOrderForCharSet(Source.Script);
    TChinWordIDArray positions;
    if (Dict.FindHeadwordPositions(chars, order, positions) == 0)
        return -1;
    const int first = Dict.EntryAtSortPosition(positions.first(), order);
    const TRomanizationScheme scheme = Source.RomanizationScheme;
    const QString& reading = Info.Items[IsCantoneseScheme(scheme) ? wiCantonese : wiMandarin].Text;
    // Without a scheme or a reading there is nothing to tell entries of the same headword apart,
    // so the first in sort order is taken.
    if (scheme == 0 || reading.isEmpty())
        return first;
    int remembered = -1;
    for (const int position : positions) {
        const int entry = Dict.EntryAtSortPosition(position, order);
        QString rendered;
        Dict.GetReading(entry, scheme, rendered);
        // An exact match ends the search at once. A match that differs only in case is merely
        // remembered, since an exact one may still follow, and a later one replaces it.
        if (rendered == reading)
            return entry;
        Dict.GetMandarinReading(entry, scheme, rendered);
        if (rendered.compare(reading, Qt::CaseInsensitive) == 0)
            remembered = entry;
    }
    // Entry numbers start at 1, so both -1 (nothing remembered) and 0 (no valid entry at that
    // position) fall back to the first entry.
    return remembered > 0 ? remembered : first;
}

QString MandarinForTarget(TDictionary& Dict, int Entry, const QString& ReadingSuffix, TRomanizationScheme Scheme)
{
    QString pinyin = Dict.GetPinyin(Entry);
    // The tone changes are applied before the suffix is joined on, so they see the reading and the
    // headword of the entry alone.
    const int mode = GetOptions()->YiBuTones;
    if (mode > 0) {
        QString changed;
        ApplyToneSandhi(pinyin, Dict.GetSimplified(Entry), mode, changed);
        pinyin = changed;
    }
    QString rendered;
    // Trimming removes the joining space when the suffix or the stored reading is empty.
    RenderMandarinRomanization((pinyin + u' ' + ReadingSuffix).trimmed(), Scheme, true, rendered);
    return rendered;
}

QString CantoneseForTarget(TDictionary& Dict, int Entry, const QString& ReadingSuffix, TRomanizationScheme Scheme)
{
    QString rendered;
    RenderCantoneseRomanization((Dict.GetCantonese(Entry) + u' ' + ReadingSuffix).trimmed(), Scheme, rendered);
    return rendered;
}

void FillDefinition(TDictionary& Dict, TWordInfo& Info, int Entry, const TBWDocFormat& Target,
                    const QString& DefinitionNote)
{
    QString definition;
    if (Target.FirstDefinitionOnly)
        Dict.GetFirstDefinition(Entry, Target.DefinitionLanguage, definition);
    else
        Dict.GetDefinitions(Entry, Target.DefinitionLanguage, definition);
    definition = AppendPlusNote(definition, DefinitionNote);
    // Capitalising comes after the note is added, so the note goes through it as well.
    if (Info.CapitalizeDef && !definition.isEmpty())
        definition = CapitalizeWords(definition, false);
    Info.Items[wiDefinition].Text = definition;
}

} // namespace

bool FillWordInfo(TWordInfo& Info, int Entry, const TBWDocFormat& Source, const TBWDocFormat& Target,
                  int DefinitionMode, const QString& CharSuffix, const QString& ReadingSuffix,
                  const QString& DefinitionNote)
{
    TDictionary& dict = *GetDictionary();
    if (Entry == -1)
        Entry = LookUpEntry(dict, Info, Source);
    // Nothing has been written to Info up to here, which is what lets a failed call leave it
    // untouched.
    if (!dict.IsValidEntry(Entry))
        return false;

    // With source script 1 and target script 2 both fields are candidates. Characters already
    // present are kept and get no CharSuffix.
    for (const quint8 script : {quint8(1), quint8(2)}) {
        QString& chars = Info.Items[script == 1 ? wiSimplified : wiTraditional].Text;
        if ((Source.Script == script || Target.Script == script) && chars.isEmpty())
            chars = dict.GetHeadword(Entry, script == 1) + CharSuffix;
    }
    const TRomanizationScheme scheme = Target.RomanizationScheme;
    // Unlike the characters, a reading already in the field is overwritten. When the schemes are
    // equal the field is left alone, even if it is empty.
    if (IsMandarinScheme(scheme) && scheme != Source.RomanizationScheme)
        Info.Items[wiMandarin].Text = MandarinForTarget(dict, Entry, ReadingSuffix, scheme);
    if (IsCantoneseScheme(scheme) && scheme != Source.RomanizationScheme)
        Info.Items[wiCantonese].Text = CantoneseForTarget(dict, Entry, ReadingSuffix, scheme);

    // Target language 0 never counts as a different language, so then only DefinitionMode can
    // cause a fill. With equal languages and mode 1, a definition of "-" is replaced and "to go"
    // is kept; with mode 0 both stay.
    const bool otherLanguage = Target.DefinitionLanguage != 0 && Target.DefinitionLanguage != Source.DefinitionLanguage;
    if (otherLanguage || DefinitionMode == 2 || (DefinitionMode == 1 && IsBlankDefinition(Info.Items[wiDefinition].Text)))
        FillDefinition(dict, Info, Entry, Target, DefinitionNote);
    return true;
}

bool FillWordInfoBySettings(TWordInfo& Info, int Entry, quint8 CharSet, TRomanizationScheme Scheme,
                            quint8 Language, bool FirstDefinitionOnly)
{
    TBWDocFormat source;
    source.Script = CharSet;
    source.RomanizationScheme = Scheme;
    source.DefinitionLanguage = Language;
    // Copying the source makes scheme and language compare equal in FillWordInfo, so no reading is
    // rendered, and mode 2 is what forces the definition. FirstDefinitionOnly is set on the target
    // because FillDefinition reads it there.
    TBWDocFormat target = source;
    target.FirstDefinitionOnly = FirstDefinitionOnly ? 1 : 0;
    return FillWordInfo(Info, Entry, source, target, 2, QString(), QString(), QString());
}
