// The texts the three output lines of a word show, with the word's
// capitalisation, and the number of lines the document shows.
#include "document/BWDocuments.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/text/TextConvert.h"

namespace {

// The order of the tests: upper case wins over initial capitals, which win
// over lower case. Initial capitals go on every word of the text when the
// paragraph's style capitalises every word, else on the first only.
QString Capitalized(const TBWDocument& Doc, const TBWWord& Word, const QString& Text)
{
    if (Text.isEmpty())
        return Text;
    if (Word.Data.Capitalization == capUpper)
        return UpperCaseText(Text);
    if (Word.IsCapitalized())
        return CapitalizeWords(Text, Doc.GoverningParStyle(Word).DefaultCaps == 1);
    if (Word.Data.Capitalization == capLower)
        return LowerCaseText(Text);
    return Text;
}

// The text of the document's main script (traditional for 2, else simplified).
const QString& MainScriptText(const TBWDocument& Doc, const TBWWord& Word)
{
    return Doc.ChineseMain == 2 ? Word.Data.Traditional : Word.Data.Simplified;
}

} // namespace

int TBWDocument::GetOutputLineCount() const
{
    return int(OutputChars > 0) + int(OutputRom > 0) + int(GetOutputDefLang() > 0);
}

void TBWDocument::GetWordOutputChinese(int Index, QString& Text) const
{
    Text.clear();
    const TBWWord* word = Words.GetItem(Index);
    if (!word)
        return;
    const bool simplified = OutputChars == 1 || (OutputChars != 2 && ChineseMain != 2);
    Text = Capitalized(*this, *word, simplified ? word->Data.Simplified : word->Data.Traditional);
}

void TBWDocument::GetWordOutputReading(int Index, QString& Text) const
{
    Text.clear();
    const TBWWord* word = Words.GetItem(Index);
    if (!word || OutputRom == 0)
        return;
    if (IsMandarinScheme(OutputRom) && !word->Data.MandarinReading.isEmpty())
        RenderMandarinRomanization(word->Data.MandarinReading, OutputRom, false, Text);
    else if (IsCantoneseScheme(OutputRom) && !word->Data.CantoneseReading.isEmpty())
        RenderCantoneseRomanization(word->Data.CantoneseReading, OutputRom, Text);
    else if (OutputChars <= 0)
        Text = MainScriptText(*this, *word);
    if (!Text.isEmpty())
        Text = Capitalized(*this, *word, Text);
    else if (GetOutputLineCount() == 1)
        Text = word->GetMainText();
}

void TBWDocument::GetWordOutputDefinition(int Index, QString& Text) const
{
    Text.clear();
    const TBWWord* word = Words.GetItem(Index);
    if (!word || GetOutputDefLang() == -1)
        return;
    Text = Capitalized(*this, *word, word->GetDefinition(OutputDefLang));
}
