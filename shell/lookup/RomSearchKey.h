#pragma once
// The search key of what the user types into the romanization index: the
// letters, '-', then the tone digits ('*' for a wildcard), whether it was
// typed with tone digits, with tone marks or already as a key.
// "ni3hao3" and "nǐhǎo" both give "nihao-33"; "nihao" gives "nihao-".
#include <QString>

#include "foundation/romanization/RomanizationSchemes.h"

struct TTypedRomKey {
    QString Key;
    // Typed with 'u' and no 'ü' under a Mandarin scheme: 'u' then stands
    // for both spellings.
    bool LooseU = false;
    // The key's letters (the part before its first '-').
    QString Letters() const;
};

TTypedRomKey TypedRomSearchKey(const QString& text, TRomanizationScheme scheme);
