/*
 * Looks a text up among the dictionary's headwords of one script and gives back the same entry's
 * headword in the script shown. With traditional shown, order 1 is searched first; otherwise order
 * 2 is, after variant characters are normalized. One entry point stops there, the other goes on to
 * convert the text and tries the opposite order.
 */
#include "shell/lookup/OtherScriptHeadword.h"

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/WordAnalysis.h"
#include "foundation/text/VariantChars.h"

namespace {

// The entry's headword in the other script when Text is a headword of
// order; empty when it is not.
QString OtherHeadword(const QString& text, quint8 order, bool wantTraditional)
{
    TDictionary* dictionary = GetDictionary();
    int position = 0;
    if (!dictionary->FindHeadword(text, order, position))
        return QString();
    // The position found counts within the given sort order, so the same order must turn it into
    // an entry number.
    const int entry = dictionary->EntryAtSortPosition(position, order);
    return wantTraditional ? dictionary->GetTraditional(entry) : dictionary->GetSimplified(entry);
}

}  // namespace

QString ShownHeadwordOfOtherScript(QString text, bool traditionalShown)
{
    if (!traditionalShown)
        NormalizeVariantChars(text);
    return OtherHeadword(text, traditionalShown ? 1 : 2, traditionalShown);
}

QString DisplayedHeadwordOf(QString text, bool traditionalShown)
{
    if (!traditionalShown)
        NormalizeVariantChars(text);
    QString headword = OtherHeadword(text, traditionalShown ? 1 : 2, traditionalShown);
    if (!headword.isEmpty())
        return headword;
    QString converted;
    if (traditionalShown)
        SimplifiedToTraditional(text, converted);
    else
        TraditionalToSimplified(text, converted);
    // The converted text is now in the shown script, so the orders swap: 2 when traditional is
    // shown, else 1.
    return OtherHeadword(converted, traditionalShown ? 2 : 1, traditionalShown);
}

