#include "dictionary/chardata/CharReadings.h"

#include <QStringList>

#include "dictionary/chardata/CharCandidates.h"
#include "dictionary/chardata/SyllableTexts.h"

void CharReadingsText(QChar Char, TRomanizationScheme Scheme, quint8 CharSet, QString& Text)
{
    TBWWordArray syllables;
    CharSyllables(Char, Scheme, CharSet, syllables);
    QStringList texts;
    QString text;
    for (quint16 id : syllables) {
        SyllableText(id, Scheme, text);
        if (!text.isEmpty())
            texts.append(text);
    }
    Text = texts.join(QStringLiteral("; "));
}
