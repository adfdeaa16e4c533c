/*
 * Sorts the characters of a text into counters by the type bits the character data holds for them,
 * then answers two script questions from those counts. Each UTF-16 unit is looked up on its own.
 */
#include "dictionary/chardata/CharTypes.h"

#include "dictionary/chardata/CharDataModule.h"

void CountCharTypes(const QString& Text, int& Chinese, int& SimplifiedOnly, int& TraditionalOnly, int& Other,
                    int& Spaces, bool Reset)
{
    // Without Reset the caller must have initialised all five counters.
    if (Reset)
        Chinese = SimplifiedOnly = TraditionalOnly = Other = Spaces = 0;
    const TdmCharData* data = GetCharData();
    for (const QChar ch : Text) {
        if (ch == u' ') {
            ++Spaces;
            continue;
        }
        const int type = data->CharType(ch.unicode());
        // The sign is tested first: a negative number such as -1 has its high bits set and could
        // pass the ctChinese test.
        if (type < 0 || !(type & ctChinese)) {
            ++Other;
            continue;
        }
        ++Chinese;
        // A character with both script bits, or neither, counts as Chinese only.
        const int script = type & (ctSimplified | ctTraditional);
        if (script == ctSimplified)
            ++SimplifiedOnly;
        else if (script == ctTraditional)
            ++TraditionalOnly;
    }
}

namespace {

// Counts with Reset; true when the chosen counter is above 0 or the text
// has no Chinese character.
bool HasOneScriptChars(const QString& text, bool simplified)
{
    if (text.isEmpty())
        return false;
    int chinese, simplifiedOnly, traditionalOnly, other, spaces;
    CountCharTypes(text, chinese, simplifiedOnly, traditionalOnly, other, spaces, true);
    return (simplified ? simplifiedOnly : traditionalOnly) > 0 || chinese == 0;
}

}  // namespace

bool HasSimplifiedOnlyChars(const QString& Text)
{
    return HasOneScriptChars(Text, true);
}

bool HasTraditionalOnlyChars(const QString& Text)
{
    return HasOneScriptChars(Text, false);
}
