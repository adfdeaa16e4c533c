#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include <cstring>
#include <random>

#include "platform/text/CollationKeys.h"

namespace {

// Texts from pieces that test what weighs differently: case, accents
// (precomposed and combining), the l-middle-dot contraction of the root
// collation, Czech "ch", Danish "aa", German sharp s, CJK, spaces,
// punctuation, digits and control characters.
QStringList RandomTexts(int count)
{
    static const char16_t* const pieces[] = {u"a", u"A", u"b", u"c", u"h", u"ch", u"CH", u"l", u"L", u"\u00b7",
                                              u" ", u"-", u"1", u"9", u"\u00e4", u"\u00e5", u"a\u030a", u"\u00df",
                                              u"ss", u"\u4e2d", u"\u00e9", u"E", u"\u0301", u"z", u"\u0001",
                                              u"(", u".", u"\u00f8", u"o"};
    std::mt19937 random(5);
    QStringList texts = {QString()};
    for (int i = 0; i < count; ++i) {
        QString text;
        for (int k = 0, n = int(random() % 6); k < n; ++k)
            text += QString::fromUtf16(pieces[random() % std::size(pieces)]);
        texts.append(text);
    }
    return texts;
}

// Wherever two primary keys differ, the full keys order the texts the same
// way; and the primary keys do tell most texts apart.
TEST(PrimaryKeys, OrderAsTheFullKeysWhereverTheyDiffer)
{
    const QStringList texts = RandomTexts(400);
    for (const char* name : {"en_US", "sv_SE", "cs_CZ", "da_DK", "de_DE", "ru_RU", "C"}) {
        const QLocale locale(QString::fromLatin1(name));
        TCollationKeys collation(false, locale);
        QByteArray full;
        QByteArray primary;
        QList<int> fullAt;
        QList<int> primaryAt;
        for (const QString& text : texts) {
            fullAt.append(int(full.size()));
            collation.AppendKey(text, full);
            primaryAt.append(int(primary.size()));
            const QByteArray latin1 = text.toLatin1();
            if (QString::fromLatin1(latin1) == text)   // the Latin-1 form gives the same key
                collation.AppendPrimaryKey(QLatin1String(latin1), primary);
            else
                collation.AppendPrimaryKey(text, primary);
        }
        int differing = 0;
        for (int i = 0; i < texts.size(); ++i)
            for (int j = 0; j < texts.size(); ++j) {
                const int byPrimary = std::strcmp(primary.constData() + primaryAt[i], primary.constData() + primaryAt[j]);
                if (byPrimary == 0)
                    continue;
                ++differing;
                EXPECT_EQ(byPrimary < 0, std::strcmp(full.constData() + fullAt[i], full.constData() + fullAt[j]) < 0)
                    << name << ": " << texts[i].toStdString() << " / " << texts[j].toStdString();
            }
        EXPECT_GT(differing, texts.size() * texts.size() / 2) << name;
    }
}

// Case and accents are no primary difference; letters are.
TEST(PrimaryKeys, LeaveCaseAndAccentsToTheFullKey)
{
    TCollationKeys collation(false, QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_FALSE(collation.PrimaryKeysAreFull());
    const auto key = [&](const QString& text) {
        QByteArray k;
        collation.AppendPrimaryKey(text, k);
        return k;
    };
    EXPECT_EQ(key(QStringLiteral("apple")), key(QStringLiteral("Apple")));
    EXPECT_EQ(key(QStringLiteral("apple")), key(QStringLiteral("\u00e4pple")));
    EXPECT_LT(key(QStringLiteral("apple")), key(QStringLiteral("apples")));
    EXPECT_LT(key(QStringLiteral("apple")), key(QStringLiteral("banana")));
    EXPECT_TRUE(TCollationKeys(false, QLocale::c()).PrimaryKeysAreFull());
}

// Where the collation says so, texts of ASCII characters without the
// capitals A-Z that tie on their primary keys have equal full keys: a sort
// may then leave such a tie as it stands. Czech ("ch") and Danish ("aa")
// have contractions of ASCII letters and do not say so.
TEST(PrimaryKeys, LoweredAsciiTiesAreEqualKeysWhereTheCollationSaysSo)
{
    static const char* const pieces[] = {"a", "b", "c", "h", "ch", "aa", "l", " ", "-", "1", "(", ".", "'",
                                         "\x01", "\t", "\x7f", "z", "o"};
    std::mt19937 random(11);
    QStringList texts = {QString()};
    for (int i = 0; i < 600; ++i) {
        QString text;
        for (int k = 0, n = int(random() % 5); k < n; ++k)
            text += QLatin1String(pieces[random() % std::size(pieces)]);
        texts.append(text);
    }
    for (const char* name : {"en_US", "sv_SE", "cs_CZ", "da_DK", "de_DE", "C"}) {
        TCollationKeys collation(false, QLocale(QString::fromLatin1(name)));
        if (!collation.LoweredAsciiPrimaryKeysAreFull())
            continue;
        QList<QByteArray> full;
        QList<QByteArray> primary;
        for (const QString& text : texts) {
            full.append(QByteArray());
            collation.AppendKey(text, full.back());
            primary.append(QByteArray());
            collation.AppendPrimaryKey(QLatin1String(text.toLatin1()), primary.back());
        }
        for (int i = 0; i < texts.size(); ++i)
            for (int j = i + 1; j < texts.size(); ++j)
                if (primary[i] == primary[j])
                    EXPECT_EQ(full[i], full[j]) << name << ": " << texts[i].toStdString() << " / " << texts[j].toStdString();
    }
    EXPECT_TRUE(TCollationKeys(false, QLocale(QLocale::English, QLocale::UnitedStates)).LoweredAsciiPrimaryKeysAreFull());
    EXPECT_FALSE(TCollationKeys(false, QLocale(QLocale::Czech, QLocale::Czechia)).LoweredAsciiPrimaryKeysAreFull());
    EXPECT_TRUE(TCollationKeys(false, QLocale::c()).LoweredAsciiPrimaryKeysAreFull());
}

} // namespace
