#include "foundation/romanization/CantoneseSpelling.h"

#include <QHash>
#include <QString>
#include <utility>

#include "foundation/romanization/CantoneseRuleTables.h"
#include "foundation/romanization/Syllables.h"

namespace {

// A syllable of up to twelve letters a-z packed five bits a letter, so
// that looking a syllable up allocates nothing.
bool PackSyllable(QStringView syllable, quint64& key)
{
    if (syllable.isEmpty() || syllable.size() > 12)
        return false;
    key = 0;
    for (QChar ch : syllable) {
        const char16_t u = ch.unicode();
        if (u < 'a' || u > 'z')
            return false;
        key = (key << 5) | quint64(u - 'a' + 1);
    }
    return true;
}

using TRuleMap = QHash<quint64, QLatin1StringView>;

// Each direction is keyed on its own pattern side: several rules change the
// first letter (Yale 'ya' is Jyutping 'jaa', Yale 'ja' is 'zaa'), so the
// reverse direction must never be looked up by the Yale spelling.
TRuleMap BuildRuleMap(TRomRuleSpan rules, bool reverse)
{
    TRuleMap map;
    map.reserve(qsizetype(rules.size()));
    for (const TRomRule& rule : rules) {
        const QLatin1StringView from(reverse ? rule.Replacement : rule.Pattern);
        const QLatin1StringView to(reverse ? rule.Pattern : rule.Replacement);
        quint64 key = 0;
        if (PackSyllable(QString(from), key) && !map.contains(key))
            map.insert(key, to);
    }
    return map;
}

const TRuleMap& RuleMap(TRomRuleDirection direction)
{
    static const TRuleMap maps[] = {
        BuildRuleMap(YaleToLauRules(), false),
        BuildRuleMap(YaleToLauRules(), true),
        BuildRuleMap(YaleToJyutpingRules(), false),
        BuildRuleMap(YaleToJyutpingRules(), true),
    };
    return maps[int(direction)];
}

bool IsToneDigit(QChar ch)
{
    return ch.unicode() >= '1' && ch.unicode() <= '6';
}

bool LookUpRule(TRomRuleDirection direction, QStringView syllable, QLatin1StringView& to)
{
    quint64 key = 0;
    if (!PackSyllable(syllable, key))
        return false;
    const TRuleMap& map = RuleMap(direction);
    const auto rule = map.constFind(key);
    if (rule == map.constEnd())
        return false;
    to = rule.value();
    return true;
}

void ConvertByRules(QString& text, TRomRuleDirection direction, bool hasTones)
{
    QString source = text;
    TSyllableDataArray syllables;
    const int count = SplitSyllables(source, syllables);
    QChar* chars = source.data();
    QString out;
    out.reserve(source.size() + 2 * count);
    int position = 1;
    QChar spelled[16];
    for (const TSyllableData& s : std::as_const(syllables)) {
        if (s.Len == 0)
            continue;   // an empty syllable goes with its separator
        QChar* first = chars + (s.Start - 1);
        first[0] = first[0].toLower();
        const bool toned = hasTones && IsToneDigit(first[s.Len - 1]);
        const int letters = toned ? s.Len - 1 : s.Len;
        QLatin1StringView to;
        if ((!hasTones || toned) && LookUpRule(direction, QStringView(first, letters), to)) {
            for (qsizetype k = 0; k < to.size(); ++k)
                spelled[k] = QChar(to[k]);
            WriteSyllable(out, position, spelled, int(to.size()),
                          toned ? first[s.Len - 1] : QChar(), s.Separator, s.Capital);
        } else {
            // The last syllable has no separator, so none is written after it.
            WriteSyllable(out, position, first, s.Len, QChar(), s.Separator, s.Capital);
        }
    }
    text = out;
}

} // namespace

bool FindRomRule(TRomRuleDirection direction, QStringView syllable, QString& replacement)
{
    QLatin1StringView to;
    if (!LookUpRule(direction, syllable, to))
        return false;
    replacement = to;
    return true;
}

void YaleToLau(QString& text, bool hasTones)
{
    ConvertByRules(text, TRomRuleDirection::YaleToLau, hasTones);
}

void YaleToJyutping(QString& text, bool hasTones)
{
    ConvertByRules(text, TRomRuleDirection::YaleToJyutping, hasTones);
}

void LauToYale(QString& text, bool hasTones)
{
    ConvertByRules(text, TRomRuleDirection::LauToYale, hasTones);
}

void JyutpingToYale(QString& text, bool hasTones)
{
    ConvertByRules(text, TRomRuleDirection::JyutpingToYale, hasTones);
}
