#pragma once
// Stored two-syllable readings built from a list of toneless syllables,
// cycling through the syllables and the tones 1..highestTone.
#include <QList>
#include <QString>

#include <span>

inline QList<QString> TwoSyllableReadings(std::span<const char* const> syllables, int highestTone,
                                          int count)
{
    const int n = int(syllables.size());
    QList<QString> readings;
    readings.reserve(count);
    for (int i = 0; i < count; ++i)
        readings.append(QStringLiteral("%1%2 %3%4")
                            .arg(QLatin1StringView(syllables[i % n]))
                            .arg(i % highestTone + 1)
                            .arg(QLatin1StringView(syllables[(i / n) % n]))
                            .arg((i / 7) % highestTone + 1));
    return readings;
}
