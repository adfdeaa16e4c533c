#include "tools/maindict/CedictLines.h"

#include "dictionary/exchange/ImportNormalize.h"
#include "dictionary/exchange/ImportRowParsers.h"
#include "dictionary/orders/DefinitionSortKey.h"

namespace {

// The language the shipped dictionary imports CC-CEDICT's definitions as.
constexpr int EnglishLanguage = 1;

bool KeepsDefinition(TDefsDataArray& defs)
{
    CleanImportDefinitions(defs, lkEnglish);
    for (const TDefsData& def : defs) {
        if (!def.Text.trimmed().isEmpty())
            return true;
    }
    return false;
}

// Where the reading's closing bracket stands, as the import's parser finds
// it (ParseCedictRow has accepted the line).
qsizetype ReadingEnd(const QString& text)
{
    return text.indexOf(u']', text.indexOf(u'[', 4) + 2);
}

} // namespace

void SplitCedictFields(TCedictLine& Line)
{
    if (!Line.IsEntry || Line.FieldsSplit)
        return;
    Line.FieldsSplit = true;
    const QString& text = Line.Text;
    const qsizetype open = text.indexOf(u'[', 4);
    const QString headwords = text.left(open - 1);
    const qsizetype space = headwords.indexOf(u' ');
    Line.Traditional = headwords.left(space);
    Line.Simplified = headwords.mid(space + 1);
    const qsizetype close = ReadingEnd(text);
    Line.Pinyin = text.mid(open + 1, close - open - 1);
    // The text before the first slash is not read; a slash at the very end
    // closes the last definition.
    Line.Definitions = text.mid(close + 2).split(u'/');
    Line.Definitions.removeFirst();
    if (!Line.Definitions.isEmpty() && Line.Definitions.last().isEmpty())
        Line.Definitions.removeLast();
}

bool ReadCedictLine(const QString& Text, TCedictLine& Line)
{
    Line = TCedictLine();
    Line.Text = Text;
    TChinWordData word;
    TDefsDataArray defs;
    // The key is the entry the import makes of the line, which reads 裡 as 裏.
    QString unified = Text;
    UnifyImportRowChars(unified);
    if (!ParseCedictRow(unified, word, defs, TDictTextColumns(), EnglishLanguage))
        return false;
    Line.IsEntry = true;
    const qsizetype definitions = ReadingEnd(Text) + 1;
    Line.MayHoldReferences = Text.indexOf(u'|', definitions) >= 0 || Text.indexOf(u'[', definitions) >= 0;
    NormalizeImportWord(word);
    Line.Key = word.Simplified + u'\t' + word.Traditional + u'\t' + word.Pinyin;
    Line.NormalizedTraditional = word.Traditional;
    Line.NormalizedSimplified = word.Simplified;
    Line.KeepsDefinition = KeepsDefinition(defs);
    return true;
}

QString CedictLineText(const TCedictLine& Line)
{
    return Line.Traditional + u' ' + Line.Simplified + QStringLiteral(" [") + Line.Pinyin + QStringLiteral("] /")
        + Line.Definitions.join(u'/') + u'/';
}

bool ImportKeepsDefinition(const QString& LineText)
{
    TChinWordData word;
    TDefsDataArray defs;
    return ParseCedictRow(LineText, word, defs, TDictTextColumns(), EnglishLanguage) && KeepsDefinition(defs);
}
