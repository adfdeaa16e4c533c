// The two lookups of Chinese text that the clipboard watch and the
// document word lookup share: a text as one headword of either script, and
// a text cut into dictionary words listed one per row.
#include <vector>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharTypes.h"
#include "dictionary/chardata/WordAnalysis.h"
#include "dictionary/orders/SortOrderTypes.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/VariantChars.h"
#include "shell/Main.h"
#include "shell/lookup/OtherScriptHeadword.h"
#include "shell/results/ResultListModel.h"
#include "targets/AppInterface.h"

namespace {

enum { pgChar = 1 };

// The scripts to try, in order: the one the text's own characters show,
// else the displayed one first.
QList<quint8> ScriptAttempts(const QString& text, bool traditionalShown)
{
    if (HasSimplifiedOnlyChars(text) || !HasCjkIdeograph(text))
        return {1};
    if (HasTraditionalOnlyChars(text))
        return {2};
    return traditionalShown ? QList<quint8>{2, 1} : QList<quint8>{1, 2};
}

// The result-list ids of the words: an entry, or -(code) for a single
// character the dictionary lacks. False when a word is neither.
bool ListableIds(const std::vector<TWordInfo>& words, int count, quint8 script, QList<int>& ids)
{
    TDictionary* dictionary = GetDictionary();
    const quint8 order = SortOrderForCharSet(script);
    for (int k = 0; k < count; ++k) {
        const QString& chars = words[size_t(k)].Items[script - 1].Text;
        int position = 0;
        if (dictionary->FindHeadword(chars, order, position)) {
            const int entry = dictionary->EntryAtSortPosition(position, order);
            if (entry < 0)
                return false;
            ids.append(entry);
        } else if (chars.size() == 1) {
            ids.append(-int(chars[0].unicode()));
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

bool TMainForm::LookUpExactText(const QString& text, const QString& reading, bool addIfMissing, quint8& script,
                                const QString& definitionText)
{
    TBWOptions* options = GetOptions();
    const bool traditionalShown = options->CharacterSet == 2;
    QString headword = text;
    if (traditionalShown)
        NormalizeVariantChars(headword);
    else if (options->CorrectVariants)
        NormalizeMeParticle(headword);

    int position = 0;
    bool found = GetDictionary()->FindHeadword(headword, SortOrderForCharSet(options->CharacterSet), position);
    if (!found) {
        const QString other = DisplayedHeadwordOf(headword, traditionalShown);
        if (!other.isEmpty()) {
            headword = other;
            script = traditionalShown ? 1 : 2;
            found = true;
        }
    }
    if (found) {
        SetActivePage(pgChar, false);
        LocateChars(headword);
        return true;
    }
    if (addIfMissing) {
        TResultRow row;
        row.Id = -1;
        row.Chars = headword;
        row.Rom = reading;
        row.DefText = definitionText;
        ResultRows->AppendRows({row});
        RenderResultRow(ResultRows->Count() - 1);
    }
    return false;
}

bool TMainForm::SegmentAndListText(const QString& text, quint8& script, int minimumWords)
{
    TDummyApp noTarget;
    TTargetApp* segmenter = TargetApp ? TargetApp.get() : &noTarget;
    const int wanted = int(qMin<qsizetype>(text.size(), minimumWords));
    std::vector<TWordInfo> words(MaxConversionWords);
    for (const quint8 s : ScriptAttempts(text, GetOptions()->CharacterSet == 2)) {
        script = s;
        TBWDocFormat format;
        format.Script = s;
        const int count =
            segmenter->SegmentForConversion(words.data(), 0, true, false, format, format, QString(), QString(), text);
        QList<int> ids;
        if (count < wanted || !ListableIds(words, count, s, ids))
            continue;
        FillResults(ids, {}, true);
        return true;
    }
    return false;
}
