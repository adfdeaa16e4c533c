/*
 * Finds a language's number in the dictionary's list, and applies that search to each definition
 * slot of a document in turn.
 */
#include "document/annotation/DefLanguageNumbers.h"

#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"

int DictionaryLanguageNumber(const QString& Name)
{
    for (const QString& line : GetDictionary()->Languages) {
        const qsizetype eq = line.indexOf(u'=');
        bool ok = false;
        const int number = eq < 0 ? -1 : line.mid(eq + 1).toInt(&ok);
        // The first usable line wins: "French=3" answers "french" with 3, while lines without "="
        // or with a negative or unreadable number are passed over.
        if (eq >= 0 && ok && number >= 0 && line.left(eq).compare(Name, Qt::CaseInsensitive) == 0)
            return number;
    }
    return -1;
}

TSlotLanguages GetSlotLanguages(const TBWDocument& Document)
{
    TSlotLanguages result;
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        result[slot - 1] =
            Document.IsDefLanguageUsed(slot) ? DictionaryLanguageNumber(Document.GetDefLanguageName(slot)) : -1;
    return result;
}
