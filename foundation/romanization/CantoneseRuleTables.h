#pragma once
// The fixed spelling rules from Yale to Sidney Lau and from Yale to
// Jyutping; the reverse directions use the same pairs swapped.
#include <span>

struct TRomRule {
    const char* Pattern;       // lower-case toneless Yale syllable
    const char* Replacement;   // its spelling in the other scheme
};

using TRomRuleSpan = std::span<const TRomRule>;

TRomRuleSpan YaleToLauRules();        // 120 rules
TRomRuleSpan YaleToJyutpingRules();   // 176 rules
