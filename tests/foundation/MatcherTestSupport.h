#pragma once
// Helpers for comparing the fast matchers with exhaustive searches: random
// short texts over a small alphabet, and the counting order in which run
// lengths are tried.
#include <QList>
#include <QString>

#include <random>

inline QString RandomText(std::mt19937& random, QStringView alphabet, int maxLength)
{
    QString text;
    const int length = std::uniform_int_distribution<int>(0, maxLength)(random);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    for (int i = 0; i < length; ++i)
        text += alphabet[pick(random)];
    return text;
}

// The next assignment of run lengths 0..budget, the last run counting
// fastest; false after the last one.
inline bool NextRunAssignment(QList<int>& runs, int budget)
{
    qsizetype k = runs.size() - 1;
    while (k >= 0 && ++runs[k] > budget)
        runs[k--] = 0;
    return k >= 0;
}
