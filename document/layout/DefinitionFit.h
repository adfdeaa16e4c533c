#pragma once
// The definition line as a word shows it: the output definition cut where
// it is wider than the settings' share of the word's characters or reading
// (TruncationRatio, at least TruncationThreshold points), and always where
// it would reach past the room its paragraph's lines leave on the page.
// Internal to the document library.
#include <QString>

#include "document/BWDocuments.h"

// Measured on Canvas in the definition font, which the caller has put on
// it; Metrics: the word's other extents on that canvas at Scale.
void GetWordShownDefinition(const TBWDocument& Doc, int Index, const TBWWordMetrics& Metrics, TCanvas& Canvas,
                            float Scale, QString& Text);

// The width a word of a paragraph in Style may take on the page's lines,
// in layout units.
int GetLineRoom(const TBWDocument& Doc, const TBWParStyle& Style);

// Whether the definitions measured for Doc were cut for other rooms or
// settings than it has now (its page, the lines' room in every style, the
// settings' share); records the present ones.
bool DefinitionRoomChanged(const TBWDocument& Doc);
