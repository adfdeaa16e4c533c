/*
 * Sends a request for a character to the replacement picker if one is set, otherwise to
 * PickCharacter.
 */
#include "shell/lookup/CharacterPicking.h"

#include "dictionary/dialogs/CharInputForm.h"

namespace {

// Starts empty, so PickCharacter is used until SetCharacterPicker is called.
TCharacterPicker& Picker()
{
    static TCharacterPicker picker;
    return picker;
}

}  // namespace

bool PickSearchCharacter(QChar& ch, TCharacterSet charSet, TRomanizationScheme scheme)
{
    if (Picker())
        return Picker()(ch, charSet, scheme);
    return PickCharacter(ch, charSet, scheme);
}

void SetCharacterPicker(TCharacterPicker picker)
{
    Picker() = std::move(picker);
}
