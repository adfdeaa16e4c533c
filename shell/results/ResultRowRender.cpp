/*
 * Turns a result row into one line of HTML and writes the texts it was built from back into the
 * row. RenderResultRowHtml picks the path by id: dictionary entries are read afresh from the
 * dictionary, while other rows are drawn in grey from a character code or from their stored texts.
 * Both paths join runs made by ResultSegment, whose font tags stay open until the next run's tag
 * takes over. On the entry path the headword must be set before the reading, since AmendFinalTone
 * looks at its last character.
 */
#include "shell/results/ResultRowRender.h"

#include <QHash>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharReadings.h"
#include "dictionary/chardata/CharTypes.h"
#include "dictionary/chardata/WordAnalysis.h"
#include "foundation/fonts/ColorNames.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextConvert.h"
#include "platform/values/Color.h"

namespace {

// A colour as stored (0x00BBGGRR) besides the standard ones of
// platform/values/Color.h.
constexpr TColor clDarkGrey = 0x404040;

const QChar Yi(0x4E00);   // 一
const QChar Bu(0x4E0D);   // 不

QString WithoutUnitSeparators(QString html)
{
    html.remove(QChar(0x1F));
    return html;
}

// The entry's definitions in the language, as GetDefinitionsHtml lists
// them as links: each numbered by its place among all the entry's
// definitions.
TResultSenses SensesOfEntry(TDictionary& dictionary, int entry, int language)
{
    TResultSenses senses;
    const TExistingDefRecArray defs = dictionary.ListEntryDefinitions(entry);
    // The number counts definitions of other languages too, so it can skip: with languages 1, 2, 1
    // and language 1 wanted, the senses get 0 and 2. They start unchosen, so rendering a row again
    // drops its marks.
    for (int k = 0; k < defs.size(); ++k)
        if (defs[k].Language == language)
            senses.append({k, dictionary.DefTextAt(defs[k].Offset), false});
    return senses;
}

// Needs an id from 1 to the entry count, which RenderResultRowHtml checks.
void RenderEntryRow(TResultRow& row, quint8 finalToneOverride, bool insertDefinitions)
{
    TBWOptions* options = GetOptions();
    TDictionary* dictionary = GetDictionary();
    const int e = row.Id;
    const QString chineseFace = options->GetChineseFontName();
    QString html;
    QString sep = QStringLiteral(" ");
    const QString simplified = dictionary->GetSimplified(e);
    const QString traditional = dictionary->GetTraditional(e);
    if (options->CharacterSet == 2) {
        html += ResultSegment(chineseFace, 24, clMaroon, traditional);
        row.Chars = traditional;
    } else {
        row.Chars = simplified;
        html += ResultSegment(chineseFace, 24, clGreen, simplified);
        if (options->ShowBothScripts && traditional != simplified) {
            const QString bracketed = QStringLiteral("［") + traditional + QStringLiteral("］");
            html += ResultSegment(options->GetDefaultTraditionalFontName(), 24, clMaroon, bracketed);
            // The closing full-width bracket already sets the reading apart, so the blank is
            // dropped.
            sep.clear();
            row.Chars = simplified + bracketed;
        }
    }
    QString reading;
    dictionary->GetReading(e, options->RomanizationScheme, reading);
    row.Rom = AmendFinalTone(row.Chars, reading, options->RomanizationScheme, finalToneOverride);
    html += ResultSegment(options->GetRomanizationFontName(), 14, clBlack, sep + row.Rom + u' ');

    // Cleared before the definitions are looked at, so a row drawn without links offers no senses
    // left from an earlier rendering.
    row.Senses.clear();
    QString defs = MainDefinitionsOfRow(row);
    if (!defs.isEmpty()) {
        if (insertDefinitions) {
            QString links;
            dictionary->GetDefinitionsHtml(e, options->DefsMainLangID, links);
            html += links;
            // Uses the same entry and language as the links, because a clicked link is matched to
            // its sense by number.
            row.Senses = SensesOfEntry(*dictionary, e, options->DefsMainLangID);
        } else {
            html += ResultSegment(options->GetDefinitionFontName(), 13, clBlue, defs);
        }
    }
    // The size check also guards the access to Languages[1] below.
    if (options->DisplayLanguages > 1 && dictionary->Languages.size() > 1) {
        QString sub;
        dictionary->GetDefinitions(e, options->DefsSubLangID, sub);
        sub = TrimBlanksAndControls(sub);
        if (!sub.isEmpty()) {
            const QString& line = dictionary->Languages[1];
            // Takes the part before the equals sign; a line without one is used whole, as left()
            // with -1 returns the full string.
            const QString name = line.left(line.indexOf(u'=')).toHtmlEscaped();
            // The slashes separate the two languages, so they are left out when no main
            // definitions come before.
            const QString prefix = defs.isEmpty() ? QStringLiteral("<b><i>") : QStringLiteral(" // <b><i>");
            // The segment's text carries markup of its own: only the
            // dictionary's texts are escaped.
            html += ResultSegment(options->GetDefinitionFontName(), 12, clDarkGrey, QString())
                    + prefix + name + QStringLiteral(":</b></i> ") + sub.toHtmlEscaped();
        }
    }
    // Without definitions the line would end in the blank that follows the reading.
    row.Main = TrimBlanksAndControls(WithoutUnitSeparators(html));
    // A row tied to one definition sorts by that definition's rank, any other by its entry's.
    row.SortValue = row.DefId != 0 ? dictionary->GetDefinitionRank(row.DefId) : dictionary->GetRank(e);
}

// Leaves SortValue alone. A word's Chars, Rom and DefText must already be filled in; for a
// character id, Chars and Rom are worked out here.
void RenderMissingRow(TResultRow& row)
{
    row.Senses.clear();
    TBWOptions* options = GetOptions();
    if (IsCharacterId(row.Id)) {
        // The negated id is the UTF-16 code: -19968 gives 0x4E00, the character 一.
        const QChar c(char16_t(-row.Id));
        row.Chars = QString(c);
        CharReadingsText(c, options->RomanizationScheme, options->CharacterSet, row.Rom);
    }
    // Only the displayed copy is converted to the chosen script; for a word, row.Chars keeps its
    // stored form, so a later rendering with another setting starts from the same text.
    QString headword = row.Chars;
    if (options->CharacterSet == 2 && HasSimplifiedOnlyChars(headword))
        SimplifiedToTraditional(row.Chars, headword);
    else if (options->CharacterSet != 2 && HasTraditionalOnlyChars(headword))
        TraditionalToSimplified(row.Chars, headword);
    const QString definitionFace = options->GetDefinitionFontName();
    const QString html = ResultSegment(options->GetChineseFontName(), 24, clGray, headword)
                         + ResultSegment(options->GetRomanizationFontName(), 14, clGray, u' ' + row.Rom + u' ')
                         + ResultSegment(definitionFace, 13, clGray, u' ' + row.DefText + u' ')
                         + ResultSegment(definitionFace, 13, clGray, QStringLiteral("[NOT FOUND IN DICTIONARY]"));
    row.Main = WithoutUnitSeparators(html);
}

}  // namespace

QString ResultSegment(const QString& face, int size, quint32 color, const QString& text)
{
    // The few colours of the rows, each formatted once; concatenation, not
    // arg(): a fill renders thousands of segments.
    static QHash<quint32, QString> colours;
    // A new colour gets an empty string here, which ColorToHtml then fills in place through the
    // reference.
    QString& colour = colours[color];
    if (colour.isEmpty())
        ColorToHtml(color, colour);
    return QStringLiteral("<font name=\"") + face.toHtmlEscaped() + QStringLiteral("\" size=") + QString::number(size)
           + QStringLiteral(" color=\"") + colour + QStringLiteral("\">") + text.toHtmlEscaped();
}

QString AmendFinalTone(const QString& chars, const QString& reading, quint8 scheme, quint8 finalToneOverride)
{
    // The empty checks come before back(), which needs at least one character. NoFinalToneOverride
    // also ends here.
    if ((finalToneOverride != 2 && finalToneOverride != 4) || !IsMandarinScheme(scheme) || chars.isEmpty()
        || reading.isEmpty() || (chars.back() != Yi && chars.back() != Bu))
        return reading;
    const bool rising = finalToneOverride == 2;
    QString amended = reading;
    // Replacing one character is enough, because the digit or the marked vowel ends the syllable:
    // yi1 with override 4 becomes yi4, and bù with override 2 becomes bú. Other Mandarin schemes
    // keep their reading.
    if (scheme == rsPinyinDigits)
        amended.back() = rising ? u'2' : u'4';
    else if (scheme == rsPinyinMarks)
        amended.back() = chars.back() == Yi ? (rising ? u'í' : u'ì') : (rising ? u'ú' : u'ù');
    return amended;
}

void RenderResultRowHtml(TResultRow& row, quint8 finalToneOverride, bool insertDefinitions)
{
    // Entry ids start at 1, so zero, negative ids and ids past the last entry are drawn as
    // missing.
    if (row.Id > 0 && row.Id <= GetDictionary()->GetEntryCount())
        RenderEntryRow(row, finalToneOverride, insertDefinitions);
    else
        RenderMissingRow(row);
}
