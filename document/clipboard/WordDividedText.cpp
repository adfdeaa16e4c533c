// Counting the word divisions of a pasted text.
#include "document/clipboard/WordDividedText.h"

#include "foundation/text/CharClasses.h"

// One pass tests each inner blank against both its neighbours, then the two tallies are weighed by
// the text's length.
bool IsWordDividedText(const QString& Text)
{
    const qsizetype length = Text.size();
    if (length == 0)
        return false;
    qsizetype tabs = 0, blanks = 0;
    for (qsizetype i = 1; i + 1 < length; ++i) {
        const QChar ch = Text[i];
        if (ch == u'\t')
            ++tabs;
        else if (ch != QChar(0x200B) && IsSpaceLike(ch) && IsCjkIdeograph(Text[i - 1]) && IsCjkIdeograph(Text[i + 1]))
            ++blanks;
    }
    if (length <= 10)
        return blanks > 0;
    // The division rounds down, so 29 characters need 2 blanks, not 3.
    return tabs > blanks || blanks >= length / 10;
}
