#pragma once
// Random short texts over a small alphabet, for comparing fast matchers
// with exhaustive ones.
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
