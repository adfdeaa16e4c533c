/*
 * Turns the syllable lists into sets for membership tests. Each set is built once, by the first
 * call that asks for it, and the returned reference stays valid afterwards. Sidney Lau and
 * Jyutping go through Respelled, which builds the Yale set first if need be.
 */
#include "foundation/romanization/SyllableTables.h"

#include "foundation/romanization/CantoneseSpelling.h"
#include "foundation/romanization/SyllableTableData.h"

namespace {

QSet<QString> SplitList(const char* list)
{
    const QStringList items = QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
    return QSet<QString>(items.cbegin(), items.cend());
}

QSet<QString> Respelled(TRomRuleDirection direction)
{
    QSet<QString> result;
    result.reserve(YaleSyllables().size());
    for (const QString& yale : YaleSyllables()) {
        QString spelled = yale;
        // spelled starts as the Yale form, so a syllable for which FindRomRule writes nothing is
        // kept unchanged.
        FindRomRule(direction, yale, spelled);
        result.insert(spelled);
    }
    return result;
}

} // namespace

const QSet<QString>& PinyinSyllables()
{
    static const QSet<QString> set = SplitList(PinyinSyllableList());
    return set;
}

const QSet<QString>& YaleSyllables()
{
    static const QSet<QString> set = SplitList(YaleSyllableList());
    return set;
}

const QSet<QString>& SidneyLauSyllables()
{
    static const QSet<QString> set = Respelled(TRomRuleDirection::YaleToLau);
    return set;
}

const QSet<QString>& JyutpingSyllables()
{
    static const QSet<QString> set = Respelled(TRomRuleDirection::YaleToJyutping);
    return set;
}
