#include "shell/dictcommands/EntryPrefill.h"

#include "dictionary/chardata/RomanizationConversion.h"
#include "shell/results/ResultListModel.h"

TEntryPrefill EntryPrefillOf(const TResultRow* Row, TRomanizationScheme Scheme)
{
    if (!Row || Row->Id >= 0)
        return {};
    TEntryPrefill prefill;
    prefill.Chinese = Row->Chars;
    // The shown reading may carry syllable marks; the editor wants the
    // stored form of the first reading.
    prefill.Reading = Row->Rom.section(u';', 0, 0).remove(QChar(0x1F)).trimmed();
    if (!ConvertRomanization(prefill.Reading, Scheme, 0))
        prefill.Reading.clear();
    prefill.Definitions = Row->DefText;
    return prefill;
}

int NewEntryLanguageMode(TRomanizationScheme Scheme, quint8 CharacterSet)
{
    if (IsCantoneseScheme(Scheme))
        return 2;
    return CharacterSet == 2 ? 1 : 0;
}
