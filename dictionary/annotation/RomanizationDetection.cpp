// Guessing the romanization scheme and definition language of annotated
// words by looking them up in the dictionary.
#include <array>

#include "dictionary/DictionaryClass.h"

namespace {

// The index in this list is also the index of the scheme's counter in DetectRomanization.
constexpr std::array<TRomanizationScheme, 6> DetectedSchemes{1, 2, 21, 22, 24, 26};

// Definitions compared without brackets and full stops.
QString CleanDefinition(QString Text)
{
    for (const QChar ch : {u'[', u']', u'(', u')', u'.'})
        Text.remove(ch);
    return Text;
}

// The index with the strictly highest count; -1 when two share it (zeros
// included).
int StrictWinner(const QList<int>& Counts)
{
    // A later, higher count clears an earlier tie: {3, 3, 5} gives 2, while {5, 3, 5} and {0, 0}
    // give -1. An empty list gives -1 as well.
    int best = -1;
    bool tie = false;
    for (int i = 0; i < Counts.size(); ++i) {
        if (best < 0 || Counts[i] > Counts[best]) {
            best = i;
            tie = false;
        } else if (Counts[i] == Counts[best]) {
            tie = true;
        }
    }
    return tie ? -1 : best;
}

// A reading without the invisible syllable marks (#31) that the tone-mark
// form keeps: a reading typed or read from a document has none.
QString WithoutSyllableMarks(QString Reading)
{
    Reading.remove(QChar(0x1F));
    return Reading;
}

} // namespace

// Several entries can share a headword, so each one's reading is rendered in Scheme and compared
// exactly, case included; the first match wins. Position is a place in the sort order chosen by
// Simplified, not an entry number, and has to be turned into an entry with that same order.
bool TDictionary::FindHeadwordWithRenderedReading(const QString& Headword, const QString& Reading, int& Position,
                                                  bool Simplified, TRomanizationScheme Scheme)
{
    Position = -1;
    const int order = Simplified ? soSimplified : soTraditional;
    const QString reading = WithoutSyllableMarks(Reading);
    TChinWordIDArray positions;
    FindHeadwordPositions(Headword, order, positions);
    for (const int p : positions) {
        QString rendered;
        GetReading(EntryAtSortPosition(p, order), Scheme, rendered);
        // An entry without a reading in this scheme must not match a word whose own reading is
        // empty.
        if (!rendered.isEmpty() && WithoutSyllableMarks(rendered) == reading) {
            Position = p;
            return true;
        }
    }
    return false;
}

int TDictionary::DetectRomanization(std::span<const TWordInfo> Words, TBWDocFormat& Format, bool Simplified,
                                    int Count)
{
    QList<int> schemeCounts(DetectedSchemes.size(), 0);
    QList<int> languageCounts(DefinitionLanguageCount, 0);
    const int order = Simplified ? soSimplified : soTraditional;
    // A negative Count examines no words, and one beyond the span is cut to its size.
    const int words = qBound(0, Count, int(Words.size()));
    for (int w = 0; w < words; ++w) {
        const TWordInfo& word = Words[w];
        const QString definition = CleanDefinition(word.Items[wiDefinition].Text);
        // One word may match under several schemes and raises the counter of each, but these marks
        // let it count at most once for a language. Words whose readings differ between the
        // schemes decide the winner.
        std::array<bool, DefinitionLanguageCount> marked{};
        for (int s = 0; s < int(DetectedSchemes.size()); ++s) {
            int position = -1;
            if (!FindHeadwordWithRenderedReading(word.Items[wiSimplified].Text, word.Items[wiMandarin].Text, position,
                                                 Simplified, DetectedSchemes[s]))
                continue;
            ++schemeCounts[s];
            if (definition.isEmpty())
                continue;
            const int entry = EntryAtSortPosition(position, order);
            for (int language = 1; language <= DefinitionLanguageCount; ++language) {
                QString composed;
                GetDefinitions(entry, language, composed);
                // Containment is enough, so a word that shows just "to go" still matches an entry
                // composed as "to go/to walk". Both sides are cleaned alike, otherwise brackets or
                // full stops would prevent the match.
                if (CleanDefinition(composed).contains(definition))
                    marked[language - 1] = true;
            }
        }
        for (int language = 0; language < DefinitionLanguageCount; ++language)
            languageCounts[language] += marked[language] ? 1 : 0;
    }

    // With no match or a tie between schemes the result is 0 and Format stays as the caller passed
    // it.
    const int scheme = StrictWinner(schemeCounts);
    if (scheme < 0)
        return 0;
    Format.RomanizationScheme = DetectedSchemes[scheme];
    Format.Script = Simplified ? 1 : 2;
    // A tie between languages leaves DefinitionLanguage alone, although scheme and script are
    // already set. Counter 0 belongs to language 1, hence the added 1.
    const int language = StrictWinner(languageCounts);
    if (language >= 0 && languageCounts[language] > 0)
        Format.DefinitionLanguage = quint8(language + 1);
    return schemeCounts[scheme];
}
