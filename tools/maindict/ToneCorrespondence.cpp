/*
 * Judges a syllable pair by its tone digits alone, except that a Cantonese syllable ending in a
 * stop goes through its own rule before the tone table is reached.
 */
#include "tools/maindict/ToneCorrespondence.h"

namespace {

// A Cantonese syllable of the entering tone ends in a stop.
bool IsChecked(const QString& jyutping)
{
    // The tone digit is last, so the final consonant stands just before it: the k of "hok6". The
    // caller has already made sure of two characters.
    const QChar last = jyutping.at(jyutping.size() - 2);
    return last == u'p' || last == u't' || last == u'k';
}

} // namespace

bool KeepsToneCorrespondence(const QString& Mandarin, const QString& Jyutping)
{
    if (Mandarin.size() < 2 || !Mandarin.back().isDigit() || Jyutping.size() < 2 || !Jyutping.back().isDigit())
        return false;
    const int mandarinTone = Mandarin.back().digitValue();
    const int tone = Jyutping.back().digitValue();
    if (IsChecked(Jyutping)) {
        const QChar final = Mandarin.at(Mandarin.size() - 2);
        // Testing the last letter for n or g covers both -n and -ng. "xue2" with "hok6" passes
        // this test and then fits, as tone 6 goes with Mandarin 2.
        if (final == u'n' || final == u'g')
            return false;
        return mandarinTone == 5 || tone == 1 || tone == 3 || (tone == 6 && (mandarinTone == 2 || mandarinTone == 4));
    }
    switch (mandarinTone) {
    case 1: return tone == 1;
    case 2: return tone == 4;
    case 3: return tone == 2 || tone == 5;
    case 4: return tone == 3 || tone == 6;
    case 5: return true;
    default: return false;
    }
}
