/*
 * Compares the byte keys of TCollationKeys with the sort keys of TLocaleCollator, for the same
 * texts and locales. AppendKey puts the keys one after another into a shared byte array, and since
 * each ends with a zero byte, strcmp from a key's start reads that key alone.
 */
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <QStringList>

#include <cstring>

#include "platform/text/CollationKeys.h"
#include "platform/text/LocaleCollator.h"

namespace {

// Comparison functions promise only the sign of their result, not its size, so both sides are
// brought to -1, 0 or 1 before they are tested for equality.
int Sign(int n)
{
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

// Case, accents, punctuation, digits, spaces, CJK, an empty text and one
// that normalises (a + combining ring against å): the keys must order every
// pair as QCollator's sort keys do, in each locale.
TEST(CollationKeys, OrderAsTheQtCollatorDoes)
{
    const QStringList texts = {QString(),
                               QStringLiteral("apple"),
                               QStringLiteral("Apple"),
                               QStringLiteral("apple "),
                               QStringLiteral("\u00e4pple"),
                               QStringLiteral("zebra"),
                               QStringLiteral("a-b"),
                               QStringLiteral("ab"),
                               QStringLiteral("a b"),
                               QStringLiteral("file10"),
                               QStringLiteral("file9"),
                               QStringLiteral("(coll.)"),
                               QStringLiteral("\u4e2d\u6587"),
                               QStringLiteral("a\u030a"),
                               QStringLiteral("\u00e5"),
                               QStringLiteral("\u00df"),
                               QStringLiteral("ss")};
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::German),
                                  QLocale::c()}) {
        const TCollationKeys collation(false, locale);
        QByteArray keys;
        QList<int> at;
        for (const QString& text : texts) {
            // The start is taken before the key is appended, and kept as an offset because the
            // array may move in memory as it grows.
            at.append(int(keys.size()));
            collation.AppendKey(text, keys);
        }
        // Every pair is tried in both directions and each text against itself, so an order that is
        // not symmetric fails too.
        for (int i = 0; i < texts.size(); ++i)
            for (int j = 0; j < texts.size(); ++j) {
                const int expected = Sign(TLocaleCollator::SortKey(texts[i], false, locale)
                                              .compare(TLocaleCollator::SortKey(texts[j], false, locale)));
                EXPECT_EQ(Sign(std::strcmp(keys.constData() + at[i], keys.constData() + at[j])), expected)
                    << locale.name().toStdString() << ": " << texts[i].toStdString() << " / "
                    << texts[j].toStdString();
            }
    }
}

TEST(CollationKeys, KeysEndWithAZeroByteAndReturnTheirLength)
{
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        const TCollationKeys collation(false, locale);
        // The byte already there shows that AppendKey adds to the array instead of replacing its
        // contents.
        QByteArray keys("x");
        const int length = collation.AppendKey(QStringLiteral("a rather longer text than the first guess holds"), keys);
        // One byte for the "x", then the key, then its closing zero, which the returned length
        // leaves out.
        EXPECT_EQ(keys.size(), 1 + length + 1);
        EXPECT_EQ(keys.back(), '\0');
        // qstrlen stops at the first zero byte, so this holds only if the key has none inside; one
        // there would cut strcmp short.
        EXPECT_EQ(qstrlen(keys.constData() + 1), uint(length));
    }
}

} // namespace
