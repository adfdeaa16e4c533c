// The copy of words shown with a definition line as table rows with a
// cell per word. LibreOffice reads an annotated word as a ruby of one
// reading and drops a third line, so the definition goes into a paragraph
// of its own in the word's cell, over the characters with their reading;
// the rows break where the words fill the paragraph's width.
#include "document/BWDocuments.h"
#include "document/export/DocxProperties.h"
#include "document/export/RtfCopy.h"
#include "foundation/TextMeasure.h"

namespace {

// Half the space between two words' cells, in twips: a little room too
// for a face the reader measures wider.
constexpr int CellGapTwips = 60;

} // namespace

int TBWDocument::WordCellWidth(int Index)
{
    const TBWWord& word = *Words[Index];
    QString chars;
    QString reading;
    QString definition;
    GetWordOutputChinese(Index, chars);
    GetWordOutputReading(Index, reading);
    GetWordOutputDefinition(Index, definition);
    TBWFont charsFont;
    TBWFont readingFont;
    TBWFont definitionFont;
    GetWordChineseFont(Index, OutputChars != 2, charsFont);
    GetWordRomFont(Index, readingFont);
    GetWordDefFont(Index, definitionFont);
    const float scale = word.Data.SizePercent / 100.0f;
    charsFont.Size *= scale;
    readingFont.Size *= scale;
    definitionFont.Size *= scale;
    const int pixels = qMax(MeasureTextWidth(word.GetLeadingOutput() + chars + word.GetTrailingOutput(), charsFont),
                            qMax(MeasureTextWidth(reading, readingFont), MeasureTextWidth(definition, definitionFont)));
    // Measured at 96 pixels per inch: 15 twips a pixel.
    return pixels * 15 + 2 * CellGapTwips;
}

void TBWDocument::WriteWordCellsRtf(int First, int Last)
{
    m_rtfWordCells = true;
    int i = First;
    while (i <= Last) {
        TBWParStyle style;
        GetWordParStyle(i, style);
        const int left = PointsToTwips(style.IndentLeft);
        // Indents that leave no room still leave a cell its gaps.
        const int available = qMax(PointsToTwips(GetPageWidth() - PageLayout.MarginLeft - PageLayout.MarginRight -
                                                 style.IndentLeft - style.IndentRight),
                                   4 * CellGapTwips);
        // One row: the words of one paragraph that fit its width, up to a
        // line break; a word wider than the line has a row of its own.
        QByteArray row = "\\trowd\\trgaph" + QByteArray::number(CellGapTwips) + "\\trleft" + QByteArray::number(left);
        if (style.Alignment == 1)
            row += "\\trqc";
        else if (style.Alignment == 2)
            row += "\\trqr";
        const int first = i;
        int right = left;
        do {
            const int width = qMin(WordCellWidth(i), available);
            if (i > first && right + width > left + available)
                break;
            right += width;
            // Cells align at the bottom, so that the characters of a word
            // without a definition stand on the line of the others.
            row += "\\clvertalb\\cellx" + QByteArray::number(right);
            ++i;
        } while (i <= Last && !Words[i - 1]->Data.EndParagraph && !Words[i - 1]->HasLineBreak());
        RtfBuilder.AppendRtf(row + ' ');
        for (int word = first; word < i; ++word)
            WriteWordRtf(word, false, quint8(KindAsShown), false);
        RtfBuilder.AppendRtf("\\row ");
    }
    // What follows the rows is outside the table.
    RtfBuilder.AppendRtf("\\pard ");
    m_rtfWordCells = false;
}
