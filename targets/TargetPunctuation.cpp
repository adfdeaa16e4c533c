#include "targets/TargetPunctuation.h"

#include <QStringView>

namespace {

// Tab, line feed, vertical tab, form feed, carriage return, then the
// quotes, the space and the no-break space come first in both sets.
constexpr QStringView ClosingChars =
    u"\t\n\v\f\r'\uFF07\"\uFF02,，、。.．:：;；!！?？ \u00A0)]}·’”〉》」』】〕〗〙〛）］｝—";
constexpr QStringView OpeningChars = u"\t\n\v\f\r'\uFF07\"\uFF02 \u00A0([{·‘“〈《「『【〔〖〘〚（［｛—•";

} // namespace

bool IsTargetClosingChar(QChar Ch)
{
    return ClosingChars.contains(Ch);
}

bool IsTargetOpeningChar(QChar Ch)
{
    return OpeningChars.contains(Ch);
}
