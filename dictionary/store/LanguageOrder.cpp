/*
 * Swaps the main and second language to the front of the list, then reads their ids back from the
 * lines now there, so an id absent from the list gives way to that line's number.
 */
#include "dictionary/store/LanguageOrder.h"

#include "dictionary/file/DictionaryFileCodec.h"

namespace {

// Gives 1 for "English=1", and 0 without an equals sign or a valid number after it.
int LanguageNumber(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? 0 : line.mid(equals + 1).trimmed().toInt();
}

// Moves the first line from line 1 on whose number is Number to Target.
void MoveLanguageTo(QStringList& languages, int number, int target)
{
    for (qsizetype i = 1; i < languages.size(); ++i) {
        if (LanguageNumber(languages.at(i)) == number) {
            languages.swapItemsAt(i, target);
            return;
        }
    }
}

} // namespace

void OrderLoadedLanguages(QStringList& Languages, TLanguageSettings& Settings)
{
    if (ListToDictText(Languages).size() < 3) {
        Languages = {QStringLiteral("English=1")};
        Settings.DisplayLanguages = 1;
    }
    if (Languages.size() > 1) {
        // Ids 1, 2, 3 with main 3 and second 1 become 3, 2, 1 here, then 3, 1, 2.
        MoveLanguageTo(Languages, Settings.DefsMainLangID, 0);
        Settings.DefsMainLangID = quint8(LanguageNumber(Languages.at(0)));
        if (Settings.DisplayLanguages > 1 && Settings.DefsMainLangID != Settings.DefsSubLangID) {
            MoveLanguageTo(Languages, Settings.DefsSubLangID, 1);
            Settings.DefsSubLangID = quint8(LanguageNumber(Languages.at(1)));
        } else {
            Settings.DisplayLanguages = 1;
            Settings.DefsSubLangID = 0;
        }
    } else {
        Settings.DisplayLanguages = 1;
        Settings.DefsMainLangID = quint8(LanguageNumber(Languages.at(0)));
        Settings.DefsSubLangID = 0;
    }
}
