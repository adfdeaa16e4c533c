/*
 * Converts between syllable spellings and the numeric ids of the tables. An id is computed from a
 * syllable's position in its list and its tone, so changing the order of a list changes the ids.
 * The source-specific readers first bring their spelling to the form the lists use, then share one
 * lookup. Failure is reported as id 0 or an empty text.
 */
#include "tools/chardata/SyllableIds.h"

#include <QHash>

#include "foundation/romanization/CantoneseSpelling.h"
#include "foundation/romanization/SyllableTableData.h"
#include "foundation/romanization/SyllableTables.h"

namespace {

QStringList SplitList(const char* list)
{
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

// Inverts the list for lookup by spelling. A syllable listed twice would keep only its last
// position.
QHash<QString, int> PositionsOf(const QStringList& syllables)
{
    QHash<QString, int> positions;
    for (int i = 0; i < syllables.size(); ++i)
        positions.insert(syllables[i], i);
    return positions;
}

const QHash<QString, int>& MandarinPositions()
{
    // Built on the first call and then kept, so later lookups do not split the list again.
    static const QHash<QString, int> positions = PositionsOf(MandarinSyllableOrder());
    return positions;
}

const QHash<QString, int>& CantonesePositions()
{
    static const QHash<QString, int> positions = PositionsOf(CantoneseSyllableOrder());
    return positions;
}

// With five tones, position 2 and tone 3 give 2 * 5 + 3 = 13. Tones start at 1, which leaves 0
// free to mean unknown.
int IdOf(const QHash<QString, int>& positions, const QString& toneless, int tone, int toneCount)
{
    const auto it = positions.constFind(toneless);
    if (it == positions.constEnd() || tone < 1 || tone > toneCount)
        return 0;
    return *it * toneCount + tone;
}

// Reverses IdOf. Subtracting 1 first keeps the last tone with its own syllable: id 10 with five
// tones gives position 9 / 5 = 1 and tone 9 % 5 + 1 = 5.
QString TextOf(const QStringList& syllables, int id, int toneCount)
{
    if (id < 1 || id > syllables.size() * toneCount)
        return QString();
    const int index = (id - 1) / toneCount;
    const int tone = (id - 1) % toneCount + 1;
    return syllables[index] + QString::number(tone);
}

// The tone a combining mark shows on a decomposed Pinyin letter.
int ToneOfCombiningMark(char16_t mark)
{
    switch (mark) {
    case 0x0304: return 1;   // macron
    case 0x0301: return 2;   // acute
    case 0x030C: return 3;   // caron
    case 0x0300: return 4;   // grave
    default: return 0;
    }
}

} // namespace

const QStringList& MandarinSyllableOrder()
{
    static const QStringList syllables = SplitList(PinyinSyllableList());
    return syllables;
}

const QStringList& CantoneseSyllableOrder()
{
    static const QStringList syllables = SplitList(YaleSyllableList());
    return syllables;
}

int MandarinSyllableCount()
{
    return int(MandarinSyllableOrder().size()) * MandarinToneCount;
}

int CantoneseSyllableCount()
{
    return int(CantoneseSyllableOrder().size()) * CantoneseToneCount;
}

int MandarinSyllableId(const QString& toneless, int tone)
{
    return IdOf(MandarinPositions(), toneless, tone, MandarinToneCount);
}

int CantoneseSyllableId(const QString& toneless, int tone)
{
    return IdOf(CantonesePositions(), toneless, tone, CantoneseToneCount);
}

QString MandarinNumberedText(int id)
{
    QString text = TextOf(MandarinSyllableOrder(), id, MandarinToneCount);
    // The list writes ü as v, so the letter is changed back for display.
    text.replace(u'v', QChar(0x00FC));
    return text;
}

QString CantoneseNumberedText(int id)
{
    return TextOf(CantoneseSyllableOrder(), id, CantoneseToneCount);
}

int MandarinIdFromMarked(const QString& marked)
{
    // Decomposed, every mark is a combining character of its own: tone
    // marks give the tone, the diaeresis makes ü (written v); any other
    // mark (the circumflex of ê) leaves a letter no syllable has.
    const QString decomposed = marked.normalized(QString::NormalizationForm_D).toLower();
    QString letters;
    // Pinyin leaves the neutral tone unmarked, so 5 stands unless a mark replaces it. For example,
    // "lǜ" decomposes to l, u, diaeresis, grave and ends as "lv" with tone 4.
    int tone = 5;
    for (QChar ch : decomposed) {
        const char16_t u = ch.unicode();
        if (const int markTone = ToneOfCombiningMark(u)) {
            tone = markTone;
        } else if (u == 0x0308 && letters.endsWith(u'u')) {
            letters.back() = u'v';
        } else if (u >= u'a' && u <= u'z') {
            letters.append(ch);
        } else {
            return 0;
        }
    }
    return MandarinSyllableId(letters, tone);
}

int MandarinIdFromNumbered(const QString& numbered)
{
    if (numbered.size() < 2 || !numbered.back().isDigit())
        return 0;
    // Lower case comes first so that capitalised names match and "U:" or "Ü" is caught by the
    // replacements below: "Lu:4" becomes "lv" with tone 4. Digits outside 1 to 5 fail later in
    // IdOf.
    QString letters = numbered.chopped(1).toLower();
    letters.replace(QStringLiteral("u:"), QStringLiteral("v"));
    letters.replace(QChar(0x00FC), u'v');
    return MandarinSyllableId(letters, numbered.back().digitValue());
}

int CantoneseIdFromJyutping(const QString& jyutping)
{
    // Only a syllable Jyutping spells is respelled: a Yale spelling that
    // happens to pass through unchanged is no Jyutping.
    if (jyutping.size() < 2 || !jyutping.back().isDigit()
        || !JyutpingSyllables().contains(jyutping.chopped(1).toLower()))
        return 0;
    // JyutpingToYale rewrites the string in place, so the ending is tested again and the tone is
    // read from the Yale result, not from the input.
    QString yale = jyutping.toLower();
    JyutpingToYale(yale, true);
    if (yale.isEmpty() || !yale.back().isDigit())
        return 0;
    return CantoneseSyllableId(yale.chopped(1), yale.back().digitValue());
}
