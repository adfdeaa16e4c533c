// One word of the RTF copy: its paragraph properties, tabs or space, note
// mark, leading text, the word in the copy's kind, trailing text and break.
#include "document/BWDocuments.h"
#include "document/export/RtfCopy.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextConvert.h"
#include "platform/values/Rounding.h"

namespace {

// The fonts of one word, set up by WriteWordRtf and already scaled to its size. Punct is a copy of
// Rom or Chars and dresses everything around the word: blanks, note stars, leading and trailing
// text. Def is filled late, where a definition or an annotation field is written.
struct TCopyFonts {
    TBWFont Chars;
    TBWFont Rom;
    TBWFont Def;
    TBWFont Punct;
};

// Brings a font to the word's own size, raise included: a raise of 3 at factor 1.5 gives 4.5,
// which rounds to the even 4. A set Mono replaces the tone colour too, which would otherwise keep
// its own value.
void ScaleFont(TBWFont& Font, float Factor, TColor Mono)
{
    Font.Size *= Factor;
    Font.VerticalOffset = RoundHalfEven(RaiseOf(Font) * double(Factor));
    if (Mono != ColorUnset) {
        Font.Color = Mono;
        Font.ToneColor = Mono;
    }
}

// The scheme a reading of one language is shown in: the document's scheme
// of that language, else the language's first scheme.
TRomanizationScheme SchemeOfLanguage(const TBWDocument& Doc, bool Mandarin)
{
    auto fits = [&](TRomanizationScheme scheme) {
        return Mandarin ? IsMandarinScheme(scheme) : IsCantoneseScheme(scheme);
    };
    // The first romanization wins where both fit the language.
    if (fits(Doc.Romanization1))
        return Doc.Romanization1;
    if (fits(Doc.Romanization2))
        return Doc.Romanization2;
    return Mandarin ? rsPinyinMarks : rsYaleMarks;
}

} // namespace

// Writes nothing when Index has no word, or when the document shows neither characters nor a
// reading. While m_rtfCellDefinition is set the word becomes one table cell; WriteWordCellsRtf
// sets it before each call and clears it after the row, as a pointer left behind would turn later
// words into cells.
void TBWDocument::WriteWordRtf(int Index, bool SpaceBefore, quint8 Kind, bool WithParagraph)
{
    const TBWWord* word = Words.GetItem(Index);
    if (!word || (OutputChars <= 0 && OutputRom == 0))
        return;
    const float f = word->Data.SizePercent / 100.0f;
    const bool readingKind = Kind == 5 || Kind == 6;

    if (WithParagraph) {
        TBWParStyle style;
        GetWordParStyle(Index, style);
        QByteArray rtf;
        // The text begins with "\par\pard", so dropping four characters takes off "\par" and
        // leaves "\pard" with the properties.
        WriteParStyleRtf(style, rtf);
        // The copy's first paragraph has none before it to close.
        if (m_rtfFirstParagraph)
            rtf.remove(0, 4);
        m_rtfFirstParagraph = false;
        RtfBuilder.AppendRtf(rtf);
    }

    // Only the fonts the kind writes are built.
    TCopyFonts fonts;
    GetWordChineseFont(Index, OutputChars != 2, fonts.Chars);
    ScaleFont(fonts.Chars, f, OutputMonoColor);
    // A reading kind takes the characters' font when the document shows no reading line.
    if (OutputRom > 0 && (Kind == 0 || readingKind)) {
        GetWordRomFont(Index, fonts.Rom);
        ScaleFont(fonts.Rom, f, OutputMonoColor);
    } else {
        fonts.Rom = fonts.Chars;
    }
    // Beside a reading the outer text is turned into ASCII punctuation, so it is set in the
    // reading's font.
    fonts.Punct = readingKind ? fonts.Rom : fonts.Chars;

    // In a cell the definition line is a centred paragraph of its own,
    // above the characters (below them with inverted lines).
    const bool cell = m_rtfCellDefinition != nullptr;
    // Called once per cell, before or after the characters. It builds its own font because the
    // word's annotation is made without a definition there. The whole line takes the colour of the
    // word's first tone; without a tone digit it stays plain.
    auto definitionLine = [&] {
        GetWordDefFont(Index, fonts.Def);
        ScaleFont(fonts.Def, f, OutputMonoColor);
        const QChar first = word->GetFirstToneDigit(IsMandarinScheme(GetToneColorScheme()));
        RtfBuilder.AppendRun(*m_rtfCellDefinition, fonts.Def, false,
                             OutputToneColorsDef && !first.isNull() ? TToneDigits(first) : TToneDigits());
    };
    // A cell has neither tabs nor a blank before it. Elsewhere tabs replace the blank, so a word
    // with both gets only the tabs.
    if (cell) {
        RtfBuilder.AppendRtf("\\pard\\intbl\\qc ");
        if (!OutputInvertLines) {
            definitionLine();
            // "\pard" resets the paragraph, table membership included, so "\intbl" has to be
            // repeated after it.
            RtfBuilder.AppendRtf("\\par\\pard\\intbl\\qc ");
        }
    } else if (word->Data.TabsBefore > 0)
        RtfBuilder.AppendRtf(QByteArray("\\tab ").repeated(word->Data.TabsBefore));
    else if (SpaceBefore)
        RtfBuilder.AppendRun(QStringLiteral(" "), fonts.Punct, false, TToneDigits());
    // This star closes its own raise at once, so the leading text is raised only if the word
    // itself is superscript.
    if (word->Paranote) {
        RtfBuilder.AppendRtf("\\super ");
        RtfBuilder.AppendRun(QStringLiteral("*"), fonts.Punct, false, TToneDigits());
        RtfBuilder.AppendRtf("\\nosupersub ");
    }
    // Tracks whether "\super" is open from here to the end of the word. The footnote star below
    // joins an open raise or opens one, and a single "\nosupersub" closes it.
    bool raised = word->Data.Superscript;
    if (raised)
        RtfBuilder.AppendRtf("\\super ");

    // Leading and trailing text: as shown for kind 0, in ASCII punctuation
    // beside a reading, else as stored.
    auto outerText = [&](const QString& stored, const QString& shown) {
        if (Kind == 0)
            return shown;
        return readingKind ? CjkPunctuationToAscii(stored) : stored;
    };
    const QString leading = outerText(word->Data.LeadingText, word->GetLeadingOutput());
    RtfBuilder.AppendRun(leading, fonts.Punct, false, TToneDigits());

    const bool mandarinTones = IsMandarinScheme(GetToneColorScheme());
    const TToneDigits charTones = OutputToneColorsChin ? word->GetToneDigits(mandarinTones) : TToneDigits();
    switch (Kind) {
    // Segmented kinds write the same word as plain ones; the blank between words comes from
    // SpaceBefore, not from Kind.
    case 1:
    case 3: RtfBuilder.AppendRun(word->Data.Simplified, fonts.Chars, false, charTones); break;
    case 2:
    case 4: RtfBuilder.AppendRun(word->Data.Traditional, fonts.Chars, false, charTones); break;
    case 5:
    case 6: {
        const bool mandarin = Kind == 5;
        const QString& stored = mandarin ? word->Data.MandarinReading : word->Data.CantoneseReading;
        QString text;
        TToneDigits tones;
        // A word without a stored reading, such as a number, is copied as its characters in ASCII
        // forms, with no tone colours.
        if (stored.isEmpty()) {
            GetWordOutputChinese(Index, text);
            FullWidthToAscii(text);
        } else {
            // The scheme follows the language asked for, not the one on show: a Cantonese copy
            // from a document showing only Pinyin falls back to rsYaleMarks. The tone map below
            // must use the same scheme as the rendered text.
            const TRomanizationScheme scheme = SchemeOfLanguage(*this, mandarin);
            if (mandarin)
                RenderMandarinRomanization(stored, scheme, false, text);
            else
                RenderCantoneseRomanization(stored, scheme, text);
            if (word->IsCapitalized())
                text = CapitalizeWords(text, true);
            if (OutputToneColorsRom)
                tones = word->GetRomToneMap(scheme, false);
        }
        RtfBuilder.AppendRun(text, fonts.Rom, false, tones);
        break;
    }
    default: {
        QString chars;
        QString reading;
        GetWordOutputChinese(Index, chars);
        GetWordOutputReading(Index, reading);
        // Without a reading line, or for a word with neither Chinese text nor a reading, there is
        // nothing to annotate: plain characters go out, and no definition with them.
        if (OutputRom == 0 || (!word->HasChineseText() && reading.isEmpty())) {
            RtfBuilder.AppendRun(chars, fonts.Chars, false, charTones);
            break;
        }
        // In a cell the definition already has its own paragraph, so the field must not repeat it.
        const bool withDef = GetOutputDefLang() > 0 && !cell;
        QString definition;
        if (withDef) {
            GetWordOutputDefinition(Index, definition);
            GetWordDefFont(Index, fonts.Def);
            ScaleFont(fonts.Def, f, OutputMonoColor);
        } else {
            // The field call takes a definition font in either case, so it gets a filled one.
            fonts.Def = fonts.Rom;
        }
        const TToneDigits romTones =
            OutputToneColorsRom ? word->GetRomToneMap(GetToneColorScheme(), false) : TToneDigits();
        const QChar first = word->GetFirstToneDigit(mandarinTones);
        const TToneDigits defTones = OutputToneColorsDef && !first.isNull() ? TToneDigits(first) : TToneDigits();
        // A cell asks for a ruby field whatever the option says.
        RtfBuilder.BuildAnnotationField(OutputChars > 0, true, withDef, chars, reading, definition, fonts.Chars,
                                        fonts.Rom, fonts.Def, GetOptions()->UseRubyFieldsEffective() || cell, false,
                                        OutputInvertLines, charTones, romTones, defTones);
        break;
    }
    }

    const QString trailing = outerText(word->Data.TrailingText, word->GetTrailingOutput());
    RtfBuilder.AppendRun(trailing, fonts.Punct, false, TToneDigits());
    if (word->Data.FootnoteSource) {
        if (!raised)
            RtfBuilder.AppendRtf("\\super ");
        RtfBuilder.AppendRun(QStringLiteral("*"), fonts.Punct, false, TToneDigits());
        raised = true;
    }
    // Only a raise that is open is closed.
    if (raised)
        RtfBuilder.AppendRtf("\\nosupersub ");
    // The blank for an invisible stop comes after the raise is closed, so it is never superscript.
    if (word->Data.InvisibleStop)
        RtfBuilder.AppendRun(QStringLiteral(" "), fonts.Punct, false, TToneDigits());
    if (cell) {
        // A break ends the cell's row instead.
        if (OutputInvertLines) {
            RtfBuilder.AppendRtf("\\par\\pard\\intbl\\qc ");
            definitionLine();
        }
        // Ends the one cell that the row declared with "\cellx" for this word. The counts must
        // agree, so each word writes exactly one "\cell".
        RtfBuilder.AppendRtf("\\cell ");
    } else if (word->Data.PageBreak)
        RtfBuilder.AppendRtf("\\page ");
    else if (word->HasLineBreak())
        RtfBuilder.AppendRtf("\\line ");
}
