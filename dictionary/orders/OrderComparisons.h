#pragma once
// The comparisons by which a binary search finds a typed text in one of the
// dictionary's orders. Each mirrors exactly the order it searches, so that
// "the row is below the text" is false from one row on and never true
// again: a search that compared differently from the sort would miss keys
// that are there (the user's locale does not order code units, readings
// or collated keys the way the orders were sorted).
#include <QByteArray>
#include <QString>
#include <QStringView>

class TCollationKeys;

// Headwords, as the simplified and traditional orders sort them: UTF-16
// code units from the first, a headword before every longer one that
// begins with it. -1, 0 or 1; equality is exact.
int CompareHeadwords(QStringView a, QStringView b);

// The letters of a romanized search key (the part before its '-') as the
// Pinyin and Cantonese orders compare readings: ASCII letters lower-cased,
// 'v' and 'ü' read as 'u', digits kept, everything else left out. So the
// spellings "lu" and "lü" fall into one range of the list.
QString RomanizedOrderLetters(QStringView letters);

// Compares the start of a row's order letters with typed order letters
// (both from RomanizedOrderLetters): the row's first length(typed) letters
// against the typed ones. A row without letters sorts after every other,
// as an empty reading does in the orders. -1, 0 or 1.
int CompareRomanizedPrefix(QStringView rowLetters, QStringView typedLetters);

// A typed text against the keys of the definition sort-key order, in the
// collation and locale that order was sorted with but without regard to
// case. The order sorted the keys lower-cased in A-Z with a capitalised
// definition's key followed by a space (TDictionary::OrderKeyOfDefinition);
// the text is lower-cased in A-Z the same way, so typing a key in
// capitals finds it in the C locale too, where the collation compares
// code points.
class TDefinitionKeyComparison {
public:
    explicit TDefinitionKeyComparison(const QString& text);
    TDefinitionKeyComparison(const TDefinitionKeyComparison&) = delete;
    TDefinitionKeyComparison& operator=(const TDefinitionKeyComparison&) = delete;

    // How an order key compares with the text: -1, 0 or 1.
    int Compare(QStringView orderKey) const;
    // Whether the definition's key equals the text without regard to case:
    // its order key compares equal once the capital's marker is taken off.
    bool KeyEquals(QStringView orderKey) const;

private:
    const TCollationKeys* m_collation;   // shared, see the source
    QByteArray m_textKey;
    mutable QByteArray m_rowKey;
};
