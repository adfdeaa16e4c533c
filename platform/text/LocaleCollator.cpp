/*
 * Compares texts and makes sort keys through one cached collator per locale name and case mode, so
 * both follow the same settings.
 */
#include "platform/text/LocaleCollator.h"

#include <QCollator>
#include <QHash>

namespace {

QCollator& CollatorFor(bool ignoreCase, const QLocale& locale)
{
    // The user-interface thread is the only caller; a plain cache will do.
    static QHash<QString, QCollator*> cache;
    const QString key = locale.name() + (ignoreCase ? QStringLiteral("/i") : QStringLiteral("/s"));
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Never deleted: the hash holds only pointers, so a returned reference stays valid when
        // later insertions move its entries.
        auto* c = new QCollator(locale);
        c->setCaseSensitivity(ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
        it = cache.insert(key, c);
    }
    return **it;
}

} // namespace

int TLocaleCollator::Compare(const QString& a, const QString& b, bool ignoreCase, const QLocale& locale)
{
    const int r = CollatorFor(ignoreCase, locale).compare(a, b);
    // Only the sign of the result counts; it is reduced to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

QCollatorSortKey TLocaleCollator::SortKey(const QString& text, bool ignoreCase, const QLocale& locale)
{
    return CollatorFor(ignoreCase, locale).sortKey(text);
}
