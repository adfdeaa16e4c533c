#pragma once
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>

// Locale-aware text comparison, shared by every place that sorts or
// searches texts "as the user's language orders them", so that a sort and
// a binary search over it always agree. Collators are cached per locale
// and case mode: building a QCollator is costly.
class TLocaleCollator {
public:
    // -1, 0 or 1.
    static int Compare(const QString& a, const QString& b, bool ignoreCase,
                       const QLocale& locale = QLocale());
    // A precomputed key: comparing keys gives the same order as Compare.
    static QCollatorSortKey SortKey(const QString& text, bool ignoreCase,
                                    const QLocale& locale = QLocale());
};
