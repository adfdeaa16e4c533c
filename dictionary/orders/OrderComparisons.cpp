/*
 * Compares a searched text with a row of a sorted order by plain code units, by folded romanized
 * letters or by collation keys. Both sides must be prepared alike: romanized text is folded first,
 * and the typed definition text is lowered and collated once, then tested against row after row.
 */
#include "dictionary/orders/OrderComparisons.h"

#include <cstring>

#include "dictionary/orders/DefinitionSortKey.h"
#include "platform/text/CollationKeys.h"

// Surrogates count as plain units, so U+20000 (first unit D840) sorts before U+F900.
int CompareHeadwords(QStringView a, QStringView b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i].unicode() < b[i].unicode() ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// "Lü4 shi1" becomes "lu4shi1".
QString RomanizedOrderLetters(QStringView letters)
{
    QString folded;
    folded.reserve(letters.size());
    for (const QChar ch : letters) {
        const char16_t u = ch.unicode();
        if (u == u'v' || u == u'V' || u == u'ü' || u == u'Ü')
            folded.append(u'u');
        else if (u >= u'A' && u <= u'Z')
            folded.append(QChar(u + 32));
        else if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
            folded.append(ch);
    }
    return folded;
}

int CompareRomanizedPrefix(QStringView rowLetters, QStringView typedLetters)
{
    if (rowLetters.isEmpty())
        return typedLetters.isEmpty() ? 0 : 1;
    // With "lu" typed, row "lushi" is cut to "lu" and gives 0, while row "l" stays shorter and
    // gives -1.
    return CompareHeadwords(rowLetters.left(typedLetters.size()), typedLetters);
}

namespace {

// Opening a collator costs milliseconds, far more than a comparison: the
// case-blind collator of the current default locale is opened once per
// thread and opened again only when the default locale changes.
const TCollationKeys& CaseBlindCollation()
{
    thread_local QString localeName;
    thread_local std::unique_ptr<TCollationKeys> collation;
    const QLocale locale;
    // C gets a name of its own because bcp47Name() need not tell it from English.
    const QString name = locale.language() == QLocale::C ? QStringLiteral("C") : locale.bcp47Name();
    if (!collation || name != localeName) {
        collation = std::make_unique<TCollationKeys>(true, locale);
        localeName = name;
    }
    return *collation;
}

} // namespace

// The collator is borrowed from this thread's cache: a later construction under a changed default
// locale destroys it, so don't keep the object beyond that.
TDefinitionKeyComparison::TDefinitionKeyComparison(const QString& text) : m_collation(&CaseBlindCollation())
{
    QString lowered = text;
    LowerAsciiLetters(lowered);
    m_collation->AppendKey(lowered, m_textKey);
}

int TDefinitionKeyComparison::Compare(QStringView orderKey) const
{
    // The buffer is shared by all calls, so one object must not compare on two threads at once.
    m_rowKey.resize(0);
    m_collation->AppendKey(orderKey, m_rowKey);
    const int r = std::strcmp(m_rowKey.constData(), m_textKey.constData());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool TDefinitionKeyComparison::KeyEquals(QStringView orderKey) const
{
    if (orderKey.endsWith(QChar(DefinitionOrderMarker)))
        orderKey.chop(1);
    return Compare(orderKey) == 0;
}
