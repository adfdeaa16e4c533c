// The definition line as a word shows it: cut where it is wider than the
// settings allow beside the word, and never wider than the room its
// paragraph's lines leave on the page, so that no definition reaches past
// the margin and no word's box spreads its line.
#include "document/layout/DefinitionFit.h"

#include <QHash>
#include <QList>
#include <QtGlobal>

#include "document/layout/LayoutUnits.h"
#include "foundation/settings/Options.h"
#include "foundation/text/DefinitionCut.h"
#include "platform/values/Rounding.h"

int GetLineRoom(const TBWDocument& Doc, const TBWParStyle& Style)
{
    // As line breaking places a paragraph's lines: the first line may
    // start further in than the others.
    const TBWPageLayout& page = Doc.PageLayout;
    const int right = PointsToLayout(Doc.GetPageWidth()) - PointsToLayout(page.MarginRight)
                      - PointsToLayout(Style.IndentRight);
    const int start = PointsToLayout(double(Style.IndentLeft) + qMax(0.0f, Style.IndentFirstLine))
                      + PointsToLayout(page.MarginLeft);
    return right - start;
}

bool DefinitionRoomChanged(const TBWDocument& Doc)
{
    // Kept beside the documents, by their address: a document made later
    // at the address of a freed one measures every word at first anyway.
    static QHash<const TBWDocument*, QList<int>> cutFor;
    const TBWOptions& options = *GetOptions();
    QList<int> basis{options.TruncationRatio, options.TruncationThreshold};
    for (const QList<TBWParStyle>* styles : {&Doc.ParStyles, &Doc.ParOverrides})
        for (const TBWParStyle& style : *styles)
            basis.append(GetLineRoom(Doc, style));
    QList<int>& kept = cutFor[&Doc];
    if (kept == basis)
        return false;
    kept = std::move(basis);
    return true;
}

void GetWordShownDefinition(const TBWDocument& Doc, int Index, const TBWWordMetrics& Metrics, TCanvas& Canvas,
                            float Scale, QString& Text)
{
    Doc.GetWordOutputDefinition(Index, Text);
    if (Text.isEmpty())
        return;
    const auto widthOf = [&Canvas](const QString& Part) { return Canvas.TextExtent(Part).width(); };
    const double pixelsPerPoint = Scale * Canvas.PixelsPerInch() / 72.0;
    const TBWOptions& options = *GetOptions();
    const int beside = qMax(Doc.OutputChars > 0 ? Metrics.CharWidth : 0, Doc.OutputRom > 0 ? Metrics.RomWidth : 0);
    CutDefinition(Text,
                  DefinitionCutLimit(beside, options.TruncationRatio,
                                     RoundHalfEven(options.TruncationThreshold * pixelsPerPoint)),
                  widthOf);
    // The word's punctuation and note marks stand beside the definition's
    // centre line and take their share of the room.
    const int marks = Metrics.LeadWidth + Metrics.TrailWidth + Metrics.NoteWidth + Metrics.RomLeadWidth
                      + Metrics.RomTrailWidth + Metrics.RomNoteWidth;
    // Whole pixels down: a part of a pixel over would already cross it.
    const int room =
        int(GetLineRoom(Doc, Doc.GoverningParStyle(*Doc.Words[Index])) * pixelsPerPoint * 72.0 / 96.0);
    CutDefinitionToFit(Text, room - marks, widthOf);
}
