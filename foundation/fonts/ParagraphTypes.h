#pragma once
// The kinds of paragraph a style gives (TBWParStyle::ParagraphType) and
// the kind the page layout treats a paragraph as.
#include <QtGlobal>

#include "foundation/DocumentRecords.h"

enum : quint8 { ptMainText = 0, ptParagraphNote = 1, ptFootnote = 2 };

// The style's paragraph type while notes go to the page bottom; otherwise
// every paragraph is main text.
quint8 EffectiveParagraphType(const TBWParStyle& Style, bool notesAtPageBottom);
