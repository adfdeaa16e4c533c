// Readings of a short Chinese text, such as a chapter title.
#include <QRegularExpression>

#include "document/BWDocuments.h"
#include "document/import/HtmlImport.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextConvert.h"

namespace {

// A document of its own: the clipboard document may hold the words the
// user copied last, which a later paste must still find.
void ImportIntoScratch(TBWDocument& Scratch, const QString& Text, quint8 Script, TWordDivisionMode Mode)
{
    const TRomanizationScheme scheme = GetOptions()->RomanizationScheme;
    Scratch.SetChineseMain(Script);
    Scratch.SetRomanization1(scheme);
    Scratch.OutputChars = 0;
    Scratch.OutputRom = scheme;
    Scratch.OutputDefLang = -1;
    Scratch.ImportText(Text, Mode);
    Scratch.RefreshAllWordFields();
    Scratch.SetAutoCapitals();
    Scratch.AdjustYiBu(0, -1, false);
}

// The words' readings with a blank between words. An ampersand, which the
// words keep after the word before it as Chinese writes it, stands between
// blanks as English writes it: "Dúshū & Shēnghuó", not "Dúshū& Shēnghuó".
QString JoinReadings(const QStringList& Readings)
{
    static const QRegularExpression ampersand(QStringLiteral("(?<=[^ ]) ?& ?(?=[^ ])"));
    QString text = Readings.join(u' ');
    text.replace(ampersand, QStringLiteral(" & "));
    return text;
}

quint8 ReadingKind(const TBWDocument& Scratch)
{
    return IsCantoneseScheme(Scratch.Romanization1) ? ptCantonese : ptMandarin;
}

} // namespace

void RomanizeText(const QString& Text, quint8 Script, TWordDivisionMode Mode, QString& Result)
{
    Result.clear();
    if (Text.isEmpty())
        return;
    TBWDocument scratch;
    ImportIntoScratch(scratch, Text, Script, Mode);
    const quint8 kind = ReadingKind(scratch);
    QStringList readings;
    readings.reserve(scratch.Words.Count());
    for (const TBWWord* word : scratch.Words) {
        const QString reading = TrimBlanksAndControls(word->GetPlainText(kind));
        if (!reading.isEmpty())
            readings.append(reading);
    }
    Result = JoinReadings(readings);
}

QStringList RomanizeTexts(const QStringList& Texts, quint8 Script, TWordDivisionMode Mode)
{
    QStringList results(Texts.size());
    QString joined;
    for (const QString& text : Texts) {
        // One line each; a text already holding a line break, or an empty
        // one, could not be told from its neighbours.
        if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
            for (int i = 0; i < Texts.size(); ++i)
                RomanizeText(Texts.at(i), Script, Mode, results[i]);
            return results;
        }
        joined += text + QLatin1Char('\n');
    }
    if (joined.isEmpty())
        return results;
    TBWDocument scratch;
    ImportIntoScratch(scratch, joined, Script, Mode);
    const quint8 kind = ReadingKind(scratch);
    int line = 0;
    QStringList readings;
    for (const TBWWord* word : scratch.Words) {
        const QString reading = TrimBlanksAndControls(word->GetPlainText(kind));
        if (!reading.isEmpty())
            readings.append(reading);
        if (word->Data.EndParagraph && line < results.size()) {
            results[line++] = JoinReadings(readings);
            readings.clear();
        }
    }
    if (line < results.size())
        results[line++] = JoinReadings(readings);
    return results;
}
