// The annotated word as an equation field, definition cleaning and
// truncation, and the insertions of the main window.
#include "foundation/RtfBuilder.h"

#include "foundation/TextMeasure.h"
#include "foundation/settings/Options.h"
#include "foundation/text/DefinitionCut.h"
#include "platform/values/Rounding.h"

namespace {

// Stands for the list separator inside a text that enters a field.
constexpr QChar SeparatorStandIn = QChar(0x201A);

// Characters and readings must not end a field argument or the field.
QString SafeForField(QString text)
{
    // Most texts hold none of them: they stay shared, unchanged.
    if (!text.contains(u'(') && !text.contains(u')') && !text.contains(QChar(RtfListSeparator)))
        return text;
    text.replace(u'(', u'[').replace(u')', u']').replace(QChar(RtfListSeparator), SeparatorStandIn);
    return text;
}

// Tones of a text put in parentheses: the first and last digit repeated.
QString ParenthesisedTones(const TToneDigits& tones)
{
    return tones.isEmpty() ? tones : tones.front() + tones + tones.back();
}

// The field's raise of the next piece, in points.
void AppendRaise(QByteArray& rtf, int pos)
{
    rtf += "\\\\s\\\\up ";
    rtf += QByteArray::number(pos);
}

} // namespace

void TRtfBuilder::CleanDefinitionForField(QString& Definition)
{
    Definition.replace(u'(', u'[').replace(u'{', u'[').replace(u')', u']').replace(u'}', u']');
    Definition.replace(QStringLiteral("[["), QStringLiteral("["));
    Definition.replace(QStringLiteral("]]"), QStringLiteral("]"));
    // The separator is a comma: commas become semicolons.
    Definition.replace(QChar(RtfListSeparator), u';');
}

bool TRtfBuilder::TruncateDefinition(QString& Definition, const TBWFont& DefinitionFont, int Width)
{
    const TBWOptions& options = *GetOptions();
    const int limit = DefinitionCutLimit(Width, options.TruncationRatio, options.TruncationThreshold);
    return CutDefinition(Definition, limit,
                         [&](const QString& Text) { return MeasureTextWidth(Text, DefinitionFont); });
}

void TRtfBuilder::BuildAnnotationField(bool HasChars, bool HasReading, bool WithDefinition, const QString& Chars,
                                       const QString& Reading, const QString& Definition,
                                       const TBWFont& CharsFont, const TBWFont& ReadingFont,
                                       const TBWFont& DefinitionFont, bool UseRuby, bool Truncate, bool Invert,
                                       const TToneDigits& CharsTones, const TToneDigits& ReadingTones,
                                       const TToneDigits& DefinitionTones)
{
    QString definition = Definition;
    if ((HasChars || HasReading) && WithDefinition) {
        CleanDefinitionForField(definition);
        if (Truncate) {
            int w = HasChars ? MeasureTextWidth(Chars, CharsFont) : 0;
            if (HasReading)
                w = qMax(w, MeasureTextWidth(Reading, ReadingFont));
            TruncateDefinition(definition, DefinitionFont, w);
        }
    }
    const QString chars = SafeForField(Chars);
    const QString reading = SafeForField(Reading);
    // Written straight into the body: a long copy builds no field apart.
    QByteArray& rtf = RtfBody;

    if (UseRuby && HasChars && HasReading && !WithDefinition) {
        AppendPhoneticGuide(chars, reading, CharsFont, ReadingFont, CharsTones, ReadingTones);
    } else {
        TBWFont charsFont = CharsFont;
        TBWFont readingFont = ReadingFont;
        TBWFont definitionFont = DefinitionFont;
        // LibreOffice turns an overstrike that opens the instruction into
        // combined characters of its raised pieces and drops the result; a
        // displacement by nothing first changes nothing where equations are
        // drawn, and leaves LibreOffice the result.
        rtf += Policy.WordForms ? "{\\field{\\*\\fldinst EQ \\\\o(" : "{\\field{\\*\\fldinst EQ \\\\d\\\\fo0()\\\\o(";
        int pos = 0;
        bool placed = false;
        if (HasChars) {
            charsFont.VerticalOffset = Invert ? -RaiseOf(charsFont) : RaiseOf(charsFont);
            AppendFormattedRun(chars, charsFont, CharsTones);
            rtf += RtfListSeparator;
            pos = RoundHalfEven(charsFont.Size) - 1 + charsFont.VerticalOffset;
            placed = true;
        }
        if (HasReading) {
            if (placed) {
                if (Invert)
                    pos = charsFont.VerticalOffset - RoundHalfEven(readingFont.Size) + 1 - RaiseOf(readingFont);
                else
                    pos += RaiseOf(readingFont);
                // The field carries the raise, not the run.
                readingFont.VerticalOffset = 0;
                AppendRaise(rtf, pos);
                AppendFormattedRun(u'(' + reading + u')', readingFont, ParenthesisedTones(ReadingTones));
            } else {
                AppendFormattedRun(reading, readingFont, ReadingTones);
            }
            rtf += RtfListSeparator;
            if (!Invert)
                pos = RoundHalfEven(readingFont.Size) + pos - 1;
            placed = true;
        }
        if (WithDefinition && placed) {
            if (Invert)
                pos = pos - RoundHalfEven(definitionFont.Size) + 1 - RaiseOf(definitionFont);
            else
                pos += RaiseOf(definitionFont);
            definitionFont.VerticalOffset = 0;
            AppendRaise(rtf, pos);
            AppendFormattedRun(u'(' + definition + u')', definitionFont, DefinitionTones);
            rtf += RtfListSeparator;
        }
        if (rtf.endsWith(RtfListSeparator))
            rtf.chop(1);
        rtf += ")}{\\fldrslt ";
        // What a reader shows that draws no equations (Word draws them
        // from the instruction): the characters with their reading as a
        // phonetic guide, else the one text there is.
        if (!Policy.WordForms) {
            if (HasChars && HasReading)
                AppendPhoneticGuide(chars, reading, CharsFont, ReadingFont, CharsTones, ReadingTones);
            else if (HasChars)
                AppendFormattedRun(chars, CharsFont, CharsTones);
            else if (HasReading)
                AppendFormattedRun(reading, ReadingFont, ReadingTones);
        }
        rtf += "}}";
    }

    // Outside Word's forms characters with a reading arrive as a phonetic
    // guide, in either form.
    if (HasChars)
        AppendPlain(Chars, CharsFont, HasReading && !Policy.WordForms ? &ReadingFont : nullptr);
    else if (HasReading)
        AppendPlain(Reading, ReadingFont);
}

void TRtfBuilder::AppendPhoneticGuide(const QString& Chars, const QString& Reading, const TBWFont& CharsFont,
                                      const TBWFont& ReadingFont, const TToneDigits& CharsTones,
                                      const TToneDigits& ReadingTones)
{
    // The reading's font and colour first, so in a fresh buffer they take
    // the lower numbers. The result stays empty: LibreOffice adds it after
    // the ruby it makes of the field. The instruction opens with the
    // characters' formatting (outside Word's forms): LibreOffice gives the ruby
    // base the formatting of the instruction, not that of the characters'
    // own run, and would otherwise draw them in the paragraph's defaults.
    QByteArray& rtf = RtfBody;
    QByteArray face;
    EncodeRtfText(ReadingFont.Name, false, TToneDigits(), face);
    FontIndex(ReadingFont.Name);
    ColorIndex(ReadingFont.Color);
    rtf += "{\\field{\\*\\fldinst ";
    if (!Policy.WordForms) {
        rtf += '{';
        AppendRunProperties(CharsFont, rtf);
        rtf += ' ';
    }
    rtf += "EQ \\\\* jc0 \\\\* \"Font:" + face + "\" \\\\* hps" +
           QByteArray::number(RoundHalfEven(double(ReadingFont.Size) * 2.0)) + " \\\\o\\\\ac(\\\\s\\\\up " +
           QByteArray::number(RoundHalfEven(double(CharsFont.Size) - 1.0 + RaiseOf(ReadingFont)));
    AppendFormattedRun(u'(' + Reading + u')', ReadingFont, ParenthesisedTones(ReadingTones));
    rtf += RtfListSeparator;
    AppendFormattedRun(Chars, CharsFont, CharsTones);
    rtf += Policy.WordForms ? ")}{\\fldrslt }}" : ")}}{\\fldrslt }}";
}

void TRtfBuilder::WriteWordInfoField(const TWordInfo& Info, const TBWDocFormat& Format, const TBWFont& CharsFont,
                                     const TBWFont& ReadingFont, const TBWFont& DefinitionFont, bool UseRuby)
{
    const bool hasChars = Format.Script == 1 || Format.Script == 2;
    const QString& chars = Info.Items[Format.Script == 2 ? wiTraditional : wiSimplified].Text;
    const bool mandarin = IsMandarinScheme(Format.RomanizationScheme);
    const bool hasReading = mandarin || IsCantoneseScheme(Format.RomanizationScheme);
    const QString reading = hasReading ? Info.Items[mandarin ? wiMandarin : wiCantonese].Text : QString();
    BuildAnnotationField(hasChars, hasReading, Format.DefinitionLanguage != 0, chars, reading,
                         Info.Items[wiDefinition].Text, CharsFont, ReadingFont, DefinitionFont, UseRuby, true,
                         false, TToneDigits(), TToneDigits(), TToneDigits());
}

bool TRtfBuilder::InsertText(TRtfInsertTarget& Target, const QString& Text, const TBWFont& Font)
{
    ResetBuffer();
    AppendRun(Text, Font, false, TToneDigits());
    return Target.CommitBuffer();
}

bool TRtfBuilder::InsertReading(TRtfInsertTarget& Target, const QString& Text, const TBWFont& Font,
                                bool LeadingSpace)
{
    ResetBuffer();
    if (Text.isEmpty())
        return false;
    if (LeadingSpace && Target.NeedsSpaceBefore(Text.front()))
        AppendRun(QStringLiteral(" "), Font, false, TToneDigits());
    AppendRun(Text, Font, false, TToneDigits());
    return Target.CommitBuffer();
}

bool TRtfBuilder::InsertAnnotatedWord(TRtfInsertTarget& Target, bool HasChars, bool HasReading,
                                      bool WithDefinition, const QString& Chars, const QString& Reading,
                                      const QString& Definition, const TBWFont& CharsFont,
                                      const TBWFont& ReadingFont, const TBWFont& DefinitionFont, bool UseRuby,
                                      bool Truncate)
{
    ResetBuffer();
    if (Target.NeedsSpaceBefore(QChar(0))) {
        TBWFont space = HasChars ? CharsFont : ReadingFont;
        if (HasChars && HasReading)
            space.Name = ReadingFont.Name;
        AppendRun(QStringLiteral(" "), space, false, TToneDigits());
    }
    BuildAnnotationField(HasChars, HasReading, WithDefinition, Chars, Reading, Definition, CharsFont, ReadingFont,
                         DefinitionFont, UseRuby, Truncate, false, TToneDigits(), TToneDigits(), TToneDigits());
    return Target.CommitBuffer();
}
