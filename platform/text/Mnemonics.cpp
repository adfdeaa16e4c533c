#include "platform/text/Mnemonics.h"

QString WithoutMnemonic(const QString& Caption)
{
    QString plain;
    plain.reserve(Caption.size());
    for (qsizetype i = 0; i < Caption.size(); ++i) {
        // A "&" marks the next character, which stays (a second "&" too).
        if (Caption[i] == QLatin1Char('&') && i + 1 < Caption.size())
            ++i;
        plain.append(Caption[i]);
    }
    return plain;
}
