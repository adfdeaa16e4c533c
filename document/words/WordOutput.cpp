// The texts a word gives its outputs: punctuation for views without
// characters, plain text for the clipboard and titles, the grid-row key.
#include "document/BWDocuments.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/text/TextConvert.h"

QString ConvertPunctForOutput(const QString& Text, int OutputChars)
{
    return OutputChars < 1 ? CjkPunctuationToAscii(Text) : Text;
}

namespace {

int DocumentOutputChars(const TBWWord& Word)
{
    const TBWDocument* doc = Word.Document();
    return doc ? doc->OutputChars : 0;
}

} // namespace

QString TBWWord::GetLeadingOutput() const { return ConvertPunctForOutput(Data.LeadingText, DocumentOutputChars(*this)); }
QString TBWWord::GetTrailingOutput() const { return ConvertPunctForOutput(Data.TrailingText, DocumentOutputChars(*this)); }

QString TBWWord::GetNoteMark() const
{
    return Data.FootnoteSource || Paranote ? QStringLiteral("*") : QString();
}

QString TBWWord::GetPlainText(quint8 Kind) const
{
    QString body;
    switch (Kind) {
    case ptSimplified: body = Data.Simplified; break;
    case ptTraditional: body = Data.Traditional; break;
    case ptMandarin:
        if (Data.MandarinReading.isEmpty())
            body = GetMainText();
        else
            RenderMandarinRomanization(Data.MandarinReading,
                                       IsMandarinScheme(GetRom2Scheme()) ? GetRom2Scheme() : GetRom1Scheme(), true, body);
        break;
    case ptCantonese:
        if (Data.CantoneseReading.isEmpty())
            body = GetMainText();
        else
            body = IsCantoneseScheme(GetRom2Scheme()) ? GetRom2Display() : GetRom1Display();
        break;
    default: body = GetMainText(); break;
    }
    if (IsCapitalized())
        body = CapitalizeWords(body, false);

    QString text(Data.TabsBefore > 0 ? Data.TabsBefore : 0, u'\t');
    if (Data.FootnoteSource)
        text += u'*';
    text += Data.LeadingText + body + Data.TrailingText;
    if (Data.InvisibleStop)
        text += QChar(0x00A0);
    // A line feed ends a paragraph, as the texts of this system end their
    // lines: an editor that saves a pasted text keeps what it was given.
    if (Data.EndParagraph)
        text += u'\n';
    else if (HasLineBreak())
        text += QChar(0x000B);
    if (Kind == ptMandarin || Kind == ptCantonese) {
        // The syllable marks of the rendering are for views; a plain text
        // handed to other programs must not carry them.
        text.remove(QChar(0x001F));
        text = CjkPunctuationToAscii(text);
    }
    return text;
}

QString TBWWord::GetGridRowText() const
{
    // Built in place: the frequency count asks it of every word.
    const QStringView mainStem = StemOf(GetMainText());
    const QStringView subStem = StemOf(GetSubText());
    const QString& rom1 = GetRom1Text();
    const QString& rom2 = GetRom2Text();
    qsizetype size = mainStem.size() + subStem.size() + rom1.size() + rom2.size() + 2 + DefSlotCount;
    for (const QString& def : Data.Definitions)
        size += def.size();
    QString text;
    text.reserve(size);
    text.append(mainStem).append(u'\t').append(subStem).append(u'\t').append(rom1).append(rom2);
    for (const QString& def : Data.Definitions)
        text.append(u'\t').append(def);
    return text;
}
