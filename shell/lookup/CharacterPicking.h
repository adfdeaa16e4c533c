#pragma once
// The character picker as the search box's Find Chinese Character command
// calls it: PickCharacter, unless a test has put a scripted picker in its
// place (the picker is a modal dialog).
#include <QChar>
#include <functional>

#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"

using TCharacterPicker = std::function<bool(QChar& ch, TCharacterSet charSet, TRomanizationScheme scheme)>;

bool PickSearchCharacter(QChar& ch, TCharacterSet charSet, TRomanizationScheme scheme);
// An empty function restores PickCharacter.
void SetCharacterPicker(TCharacterPicker picker);
