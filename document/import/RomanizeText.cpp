// Readings of a short Chinese text, such as a chapter title.
#include "document/BWDocuments.h"
#include "document/import/HtmlImport.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextConvert.h"

void RomanizeText(const QString& Text, quint8 Script, TWordDivisionMode Mode, QString& Result)
{
    Result.clear();
    if (Text.isEmpty())
        return;
    // A document of its own: the clipboard document may hold the words the
    // user copied last, which a later paste must still find.
    TBWDocument scratch;
    const TRomanizationScheme scheme = GetOptions()->RomanizationScheme;
    scratch.SetChineseMain(Script);
    scratch.SetRomanization1(scheme);
    scratch.OutputChars = 0;
    scratch.OutputRom = scheme;
    scratch.OutputDefLang = -1;
    scratch.ImportText(Text, Mode);
    scratch.RefreshAllWordFields();
    scratch.SetAutoCapitals();
    scratch.AdjustYiBu(0, -1, false);
    const quint8 kind = IsCantoneseScheme(scratch.Romanization1) ? ptCantonese : ptMandarin;
    QStringList readings;
    readings.reserve(scratch.Words.Count());
    for (const TBWWord* word : scratch.Words) {
        const QString reading = TrimBlanksAndControls(word->GetPlainText(kind));
        if (!reading.isEmpty())
            readings.append(reading);
    }
    Result = readings.join(u' ');
}
