#pragma once
// Every syllable of the foundation's lists, in every tone and every toned
// scheme, must come back from the loaded syllable tables as the
// foundation's renderers spell it and read back to the same id. Used on the
// generated fixture tables and on the shipped files.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "dictionary/chardata/CharCandidates.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/romanization/SyllableTableData.h"

inline QString RenderedSyllable(const QString& stored, TRomanizationScheme scheme, bool mandarin)
{
    QString rendered;
    if (mandarin)
        RenderMandarinRomanization(stored, scheme, false, rendered);
    else
        RenderCantoneseRomanization(stored, scheme, rendered);
    return rendered;
}

// Checks one tone of a syllable in the schemes. Where the renderer spells
// two tones alike (Yale marks show m5 and m6 both as "mh"), the text reads
// back as the first of them.
inline void ExpectSyllableRoundTrip(const QString& syllable, int tone,
                                    std::initializer_list<TRomanizationScheme> schemes, bool mandarin)
{
    const QString stored = syllable + QString::number(tone);
    const quint16 id = SyllableIdFromStored(stored, schemes.begin()[0]);
    ASSERT_NE(id, 0) << stored.toStdString();
    QString text;
    StoredSyllableText(id, schemes.begin()[0], false, text);
    EXPECT_EQ(text, stored);
    for (TRomanizationScheme scheme : schemes) {
        const QString rendered = RenderedSyllable(stored, scheme, mandarin);
        SyllableText(id, scheme, text);
        EXPECT_EQ(text, rendered) << stored.toStdString() << " in scheme " << int(scheme);
        if (!IsTonedScheme(scheme))
            continue;
        int first = 1;
        while (RenderedSyllable(syllable + QString::number(first), scheme, mandarin) != rendered)
            ++first;
        EXPECT_EQ(SyllableIdFromText(text, scheme), id - (tone - first))
            << text.toStdString() << " in scheme " << int(scheme);
    }
}

inline void ExpectAllSyllablesRoundTrip()
{
    int checked = 0;
    for (const QString& syllable : QString::fromLatin1(PinyinSyllableList()).split(u' ', Qt::SkipEmptyParts)) {
        const quint16 neutral = SyllableIdFromStored(syllable + u'5', rsPinyinDigits);
        for (int tone = 1; tone <= 5; ++tone) {
            ExpectSyllableRoundTrip(syllable, tone, {rsPinyinDigits, rsPinyinMarks, rsPinyinNoTones}, true);
            const quint16 id = SyllableIdFromStored(syllable + QString::number(tone), rsPinyinDigits);
            EXPECT_EQ(NeutralToneSyllable(id), neutral) << syllable.toStdString() << tone;
            ++checked;
        }
    }
    for (const QString& syllable : QString::fromLatin1(YaleSyllableList()).split(u' ', Qt::SkipEmptyParts)) {
        for (int tone = 1; tone <= 6; ++tone) {
            ExpectSyllableRoundTrip(syllable, tone,
                                    {rsYaleDigits, rsYaleMarks, rsYaleNoTones, rsSidneyLau, rsSidneyLauNoTones,
                                     rsJyutping, rsJyutpingNoTones},
                                    false);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 424 * 5 + 695 * 6);
}
