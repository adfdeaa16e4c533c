// The copy of words shown with a definition line as table rows with a
// cell per word. LibreOffice reads an annotated word as a ruby of one
// reading and drops a third line, so the definition goes into a paragraph
// of its own in the word's cell, over the characters with their reading;
// the rows break where the words fill the paragraph's width.
#include "document/BWDocuments.h"
#include "document/export/DocxProperties.h"
#include "document/export/RtfCopy.h"
#include "foundation/TextMeasure.h"
#include "foundation/settings/Options.h"
#include "foundation/text/DefinitionCut.h"
#include "platform/values/Rounding.h"

namespace {

// Half the room between two words' cells, in twips.
constexpr int CellGapTwips = 40;

// Twips of a width measured at 96 pixels per inch (15 twips a pixel), a
// tenth more for a reader whose face runs wider.
int CellTwips(int Pixels)
{
    return Pixels * 33 / 2;
}

// A word's cell: its width in twips and its definition line cut as the
// page cuts it, to the settings' share of the word's characters or
// reading, and to the line's Room (twips) where that holds the word.
struct TWordCell {
    int Width = 0;
    QString Definition;
};

TWordCell MeasureWordCell(TBWDocument& Doc, int Index, int Room)
{
    const TBWWord& word = *Doc.Words[Index];
    QString chars;
    QString reading;
    TWordCell cell;
    Doc.GetWordOutputChinese(Index, chars);
    Doc.GetWordOutputReading(Index, reading);
    Doc.GetWordOutputDefinition(Index, cell.Definition);
    TBWFont charsFont;
    TBWFont readingFont;
    TBWFont definitionFont;
    Doc.GetWordChineseFont(Index, Doc.OutputChars != 2, charsFont);
    Doc.GetWordRomFont(Index, readingFont);
    Doc.GetWordDefFont(Index, definitionFont);
    const float scale = word.Data.SizePercent / 100.0f;
    charsFont.Size *= scale;
    readingFont.Size *= scale;
    definitionFont.Size *= scale;
    // LibreOffice draws a ruby's reading in its characters' face at the
    // reading's size: the wider of the two faces makes the room. The
    // reading spans the characters only; the text around them is beside
    // both.
    TBWFont readingInCharsFace = readingFont;
    readingInCharsFace.Name = charsFont.Name;
    const int beside = qMax(MeasureTextWidth(chars, charsFont), MeasureTextWidth(reading, readingFont));
    const int marks = MeasureTextWidth(word.GetLeadingOutput() + word.GetTrailingOutput(), charsFont);
    const int wordWidth = qMax(beside, MeasureTextWidth(reading, readingInCharsFace)) + marks;
    // The page's cut: the settings' share of the characters or reading
    // (the threshold in points), then the line's room.
    const TBWOptions& options = *GetOptions();
    const auto widthOf = [&](const QString& text) { return MeasureTextWidth(text, definitionFont); };
    CutDefinition(cell.Definition,
                  DefinitionCutLimit(beside, options.TruncationRatio,
                                     RoundHalfEven(options.TruncationThreshold * 96.0 / 72.0)),
                  widthOf);
    const int roomPixels = (Room - 2 * CellGapTwips) * 2 / 33;
    if (roomPixels > wordWidth)
        CutDefinitionToFit(cell.Definition, roomPixels - marks, widthOf);
    cell.Width = CellTwips(qMax(wordWidth, widthOf(cell.Definition))) + 2 * CellGapTwips;
    return cell;
}

} // namespace

void TBWDocument::WriteWordCellsRtf(int First, int Last)
{
    int i = First;
    while (i <= Last) {
        TBWParStyle style;
        GetWordParStyle(i, style);
        const int left = PointsToTwips(style.IndentLeft);
        const int room = PointsToTwips(GetPageWidth() - PageLayout.MarginLeft - PageLayout.MarginRight -
                                       style.IndentLeft - style.IndentRight);
        // One row: the words of one paragraph that fit its width, up to a
        // line break; a word wider than the line has a row of its own.
        QByteArray row = "\\trowd\\trgaph" + QByteArray::number(CellGapTwips) + "\\trleft" + QByteArray::number(left);
        if (style.Alignment == 1)
            row += "\\trqc";
        else if (style.Alignment == 2)
            row += "\\trqr";
        QList<QString> definitions;
        const int first = i;
        int right = left;
        do {
            TWordCell cell = MeasureWordCell(*this, i, room);
            if (i > first && right + cell.Width > left + room)
                break;
            right += cell.Width;
            definitions.append(std::move(cell.Definition));
            // Cells align at the bottom, so that the characters of a word
            // without a definition stand on the line of the others.
            row += "\\clvertalb\\cellx" + QByteArray::number(right);
            ++i;
        } while (i <= Last && !Words[i - 1]->Data.EndParagraph && !Words[i - 1]->HasLineBreak());
        // Rows apart by a paragraph of a point: a reader joins adjacent
        // rows into one grid and moves the cells' edges to fit it.
        if (first > First)
            RtfBuilder.AppendRtf("\\pard\\plain\\sb0\\sa0\\sl-20\\slmult0{\\fs2\\par}");
        RtfBuilder.AppendRtf(row + ' ');
        for (int word = first; word < i; ++word) {
            m_rtfCellDefinition = &definitions[word - first];
            WriteWordRtf(word, false, quint8(KindAsShown), false);
        }
        m_rtfCellDefinition = nullptr;
        RtfBuilder.AppendRtf("\\row ");
    }
    // What follows the rows is outside the table.
    RtfBuilder.AppendRtf("\\pard ");
}
