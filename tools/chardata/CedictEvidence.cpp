/*
 * Walks the dictionary once at construction and tallies, position by position, which characters
 * and syllables occur together; the query methods then only look up packed keys. Single-character
 * entries are also kept as lines and as lists of forms, while longer ones feed just the counts.
 */
#include "tools/chardata/CedictEvidence.h"

#include "tools/chardata/CharFacts.h"
#include "tools/chardata/SyllableIds.h"

namespace {

// Characters take 21 bits and syllable ids 13, so up to two characters
// and a syllable pack into one key.
quint64 Key(char32_t a, int syllable, char32_t b = 0)
{
    // The syllable fills bits 0 to 12, b bits 13 to 33 and a bits 34 to 54. A syllable id of 8192
    // or more would spill into b.
    return (quint64(a) << 34) | (quint64(b) << 13) | quint64(syllable);
}

} // namespace

TCedictEvidence::TCedictEvidence(const TCharDataInputs& inputs)
{
    for (const TCedictEntry& entry : inputs.Cedict)
        AddEntry(entry, inputs.CantoneseWords);
}

void TCedictEvidence::AddEntry(const TCedictEntry& entry, const TCantoneseWords& cantonese)
{
    const QList<uint> trad = entry.Traditional.toUcs4();
    const QList<uint> simp = entry.Simplified.toUcs4();
    if (trad.size() != simp.size() || trad.size() != entry.Pinyin.size())
        return;   // cannot be aligned character by character
    const QStringList jyutping = cantonese.value(entry.Traditional);
    // A headword without Jyutping, or with a different number of syllables, still adds to the form
    // counts but gives no Cantonese evidence.
    const bool withCantonese = jyutping.size() == trad.size();
    for (int i = 0; i < trad.size(); ++i) {
        const int syllable = MandarinIdFromNumbered(entry.Pinyin[i]);
        const bool usable = syllable != 0 && IsTableChar(trad[i]) && IsTableChar(simp[i]);
        if (trad.size() == 1) {
            if (usable) {
                m_singleLines.append({simp[0], trad[0], syllable,
                                      entry.Traditional + u' ' + entry.Simplified + u' ' + entry.Pinyin[0]});
                // A repeated line is listed again in m_singleLines, but its form enters here once,
                // so the list keeps the order of first appearance.
                QList<char32_t>& forms = m_singleCharForms[Key(simp[0], syllable)];
                if (!forms.contains(trad[0]))
                    forms.append(trad[0]);
            }
            else
                m_unusableLines.append(entry.Traditional + u' ' + entry.Simplified + u' ' + entry.Pinyin[0]);
        }
        if (!usable)
            continue;
        // Positions are counted, not headwords: a word that repeats a character with the same
        // reading adds 2.
        ++m_formCounts[Key(simp[i], syllable, trad[i])];
        if (withCantonese)
            if (const int y = CantoneseIdFromJyutping(jyutping[i]))
                ++m_cantoneseCounts[Key(trad[i], syllable)][y];
    }
}

QList<char32_t> TCedictEvidence::SingleCharForms(char32_t simplified, int syllable) const
{
    return m_singleCharForms.value(Key(simplified, syllable));
}

int TCedictEvidence::FormCount(char32_t simplified, int syllable, char32_t traditional) const
{
    return m_formCounts.value(Key(simplified, syllable, traditional));
}

int TCedictEvidence::CantoneseCount(char32_t traditional, int mandarin, int cantonese) const
{
    // Both lookups fall back to an empty value, so an unseen combination counts as 0.
    return m_cantoneseCounts.value(Key(traditional, mandarin)).value(cantonese);
}
