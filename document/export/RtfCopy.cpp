// Copying a range of words to the clipboard as RTF (annotated words as
// equation fields, paragraph properties, page setup, headers and footers)
// and as plain text.
#include "document/export/RtfCopy.h"

#include "document/BWDocuments.h"
#include "document/clipboard/LastCopiedText.h"
#include "document/layout/PageTextParts.h"
#include "platform/values/Rounding.h"

namespace {

QByteArray Twips(double points)
{
    return QByteArray::number(RoundHalfEven(points * 20.0));
}

// Kind 0 of a document that shows one character line and adds no spaces
// is that script's copy.
int EffectiveKind(const TBWDocument& Doc, int Kind)
{
    if (Kind == KindAsShown && !Doc.SegmentChinOnlyText && Doc.GetOutputLineCount() == 1 &&
        (Doc.OutputChars == KindSimplified || Doc.OutputChars == KindTraditional))
        return Doc.OutputChars;
    return Kind;
}

// The kind GetPlainText takes for a copy kind. The segmented kinds write
// their script into the RTF only; their text is the main text, as in the
// copy as shown.
quint8 PlainTextKind(int Kind)
{
    if (Kind == KindSegmentedSimplified || Kind == KindSegmentedTraditional)
        return quint8(KindAsShown);
    return quint8(Kind);
}

bool SpaceAfter(const TBWWord& Word, int Kind)
{
    if (Kind == KindSegmentedSimplified || Kind == KindSegmentedTraditional)
        return true;
    if (Kind == KindSimplified || Kind == KindTraditional)
        return false;
    return !Word.Data.EndParagraph && !Word.HasLineBreak() && !Word.Data.NoSpaceAfter;
}

} // namespace

int CountParagraphEnds(const TBWDocument& Document, int First, int Last)
{
    if (First < 0 || First > Last || Last >= Document.Words.Count())
        return 0;
    int count = 0;
    for (int i = First; i <= Last; ++i)
        if (Document.Words[i]->Data.EndParagraph)
            ++count;
    // The first end closes a paragraph that began before the range.
    const bool startsInside = First == 0 || Document.Words[First - 1]->Data.EndParagraph ||
                              Document.Words[First]->Data.EndParagraph;
    if (!startsInside && count > 0)
        --count;
    return count;
}

void WriteParStyleRtf(const TBWParStyle& Style, QByteArray& Rtf)
{
    static const char* const Alignments[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    Rtf = "\\par\\pard";
    Rtf += Alignments[Style.Alignment < 4 ? Style.Alignment : 0];
    if (RoundHalfEven(Style.IndentLeft) != 0)
        Rtf += "\\li" + Twips(Style.IndentLeft);
    if (RoundHalfEven(Style.IndentRight) != 0)
        Rtf += "\\ri" + Twips(Style.IndentRight);
    if (RoundHalfEven(Style.IndentFirstLine) != 0)
        Rtf += "\\fi" + Twips(Style.IndentFirstLine);
    Rtf += Style.SpaceAbove >= 0 ? "\\sbauto0\\sb" + Twips(Style.SpaceAbove) : QByteArray("\\sbauto1");
    Rtf += Style.SpaceBelow >= 0 ? "\\saauto0\\sa" + Twips(Style.SpaceBelow) : QByteArray("\\saauto1");
    if (Style.KeepWithNext)
        Rtf += "\\keepn";
    if (Style.KeepLinesTogether)
        Rtf += "\\keep";
    if (Style.PageBreakBefore)
        Rtf += "\\pagebb";
    Rtf += ' ';
}

bool TBWDocument::CopyToClipboard(int First, int Last, int Kind)
{
    if (First < 0 || First > Last || Last >= Words.Count() || Kind < 0 || Kind > KindCantonese)
        return false;
    CopyWords(First, Last);
    LastCopiedText.clear();
    RtfBuilder.Policy = TRtfPolicy();
    RtfBuilder.Policy.ToneMaps = true;
    RtfBuilder.Policy.ToneColors = GetActiveToneColors();
    // Runs name their face for Chinese text too and switch bold and italic
    // off where they have none: LibreOffice applies a bare \f to Western
    // text only, and a paste would otherwise take the Chinese face and the
    // bold or italic of the text at the cursor.
    RtfBuilder.Policy.WriterForms = true;
    RtfBuilder.ResetBuffer();
    RtfBuilder.RtfBody.reserve((Last - First + 1) * 224);

    const int kind = EffectiveKind(*this, Kind);
    // Characters under a definition line: LibreOffice keeps only the
    // characters and one reading of a field, so each word gets a table cell.
    const bool cells = kind == KindAsShown && OutputChars > 0 && GetOutputDefLang() > 0;
    const int ends = CountParagraphEnds(*this, First, Last);
    const bool fragment = ends == 0 || (ends == 1 && Last == Words.Count() - 1 && Words[Last]->Data.EndParagraph);
    if (!fragment)
        WritePageSetupRtf();

    QString text;
    text.reserve((Last - First + 1) * 4);
    bool paragraphStart = !fragment;
    bool spacePending = false;
    m_rtfFirstParagraph = true;
    for (int i = First; i <= Last; ++i) {
        const TBWWord& word = *Words[i];
        if (paragraphStart || word.Data.TabsBefore > 0)
            spacePending = false;
        if (spacePending)
            text += u' ';
        text += word.GetPlainText(PlainTextKind(kind));
        if (!cells)
            WriteWordRtf(i, spacePending && kind != KindSimplified && kind != KindTraditional, quint8(kind),
                         paragraphStart);
        spacePending = SpaceAfter(word, kind);
        paragraphStart = word.Data.EndParagraph;
    }
    if (cells)
        WriteWordCellsRtf(First, Last);
    else if (ends > (fragment ? 1 : 0))
        RtfBuilder.AppendRtf("\\par");

    QByteArray rtf;
    RtfBuilder.BuildRtfDocument(rtf);
    if (!RtfBuilder.CopyRtfToClipboard(rtf, text))
        return false;   // nothing reached the clipboard: a cut must keep its words
    LastCopiedText = text;
    return true;
}

void TBWDocument::WritePageSetupRtf()
{
    const TBWPageLayout& page = PageLayout;
    QByteArray rtf = "\\paperw" + Twips(GetPageWidth()) + "\\paperh" + Twips(GetPageHeight());
    rtf += "\\margl" + Twips(page.MarginLeft) + "\\margr" + Twips(page.MarginRight) + "\\margt" +
           Twips(page.MarginTop) + "\\margb" + Twips(page.MarginBottom);
    if (page.HeadFootDiffFirst)
        rtf += "\\titlepg";
    if (page.HeadFootDiffOddEven)
        rtf += "\\facingp";
    rtf += "\\headery" + Twips(page.HeaderFromEdge) + "\\footery" + Twips(page.FooterFromEdge);
    RtfBuilder.AppendRtf(rtf);

    // The second page's texts have no RTF form.
    struct TPart {
        bool Exists;
        const std::array<QString, PageKindCount>& Texts;
        const std::array<TBWFont, PageKindCount>& Fonts;
        QByteArray Name;
    };
    const TPart parts[] = {{HasHeaderText(), page.HeaderText, page.HeaderFont, "\\header"},
                           {HasFooterText(), page.FooterText, page.FooterFont, "\\footer"}};
    for (const TPart& part : parts) {
        if (!part.Exists)
            continue;
        if (page.HeadFootDiffFirst)
            WriteHeaderFooterRtf(part.Texts[pkFirst], part.Name + 'f', part.Fonts[pkFirst]);
        if (page.HeadFootDiffOddEven) {
            WriteHeaderFooterRtf(part.Texts[pkOdd], part.Name + 'r', part.Fonts[pkOdd]);
            WriteHeaderFooterRtf(part.Texts[pkEven], part.Name + 'l', part.Fonts[pkEven]);
        } else {
            WriteHeaderFooterRtf(part.Texts[pkOdd], part.Name, part.Fonts[pkOdd]);
        }
    }
}

void TBWDocument::WriteHeaderFooterRtf(const QString& Text, const QByteArray& Destination, const TBWFont& Font)
{
    // Without page number and count the placeholders stay for the run
    // writer, which makes them fields.
    QString expanded;
    ExpandPlaceholders(Text, -1, expanded, QStringLiteral(" + "), -1);
    const QStringList parts = SplitPageTextParts(expanded);
    const QString left = parts.value(0);
    const QString centre = parts.value(1);
    const QString right = parts.value(2);

    const double width = GetPageWidth() - PageLayout.MarginLeft - PageLayout.MarginRight;
    RtfBuilder.AppendRtf("{" + Destination + "\\pard\\plain\\tqc\\tx" + Twips(width / 2) + "\\tqr\\tx" +
                         Twips(width));
    if (left.isEmpty() && centre.isEmpty() && !right.isEmpty()) {
        RtfBuilder.AppendRtf("\\qr ");
        RtfBuilder.AppendRun(right, Font, true, TToneDigits());
    } else if (left.isEmpty() && !centre.isEmpty() && right.isEmpty()) {
        RtfBuilder.AppendRtf("\\qc ");
        RtfBuilder.AppendRun(centre, Font, true, TToneDigits());
    } else {
        RtfBuilder.AppendRtf("\\ql ");
        RtfBuilder.AppendRun(left, Font, true, TToneDigits());
        // Real tabs between the runs: inside a run "\tab" would be text.
        if (!centre.isEmpty() || !right.isEmpty()) {
            RtfBuilder.AppendRtf("\\tab ");
            RtfBuilder.AppendRun(centre, Font, true, TToneDigits());
            RtfBuilder.AppendRtf("\\tab ");
            RtfBuilder.AppendRun(right, Font, true, TToneDigits());
        }
    }
    RtfBuilder.AppendRtf("\\par }");
}
