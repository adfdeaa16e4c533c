#pragma once
// The shapes of paragraphs that auto-format tells apart: each paragraph of
// a document gets a kind by its length and the texts of its first word.
#include <QList>
#include <QtGlobal>

class TBWDocument;

// What a paragraph is taken for (0 not yet classified).
enum TParKind : quint8 {
    kindUnknown = 0,
    kindChapterNumber = 1,
    kindTitle = 2,
    kindSubtitle = 3,
    kindBody = 4,
    kindNumbered = 5,
    kindFootnote = 6,
    kindSubheading = 7,
    kindListHeading = 8,
    kindListItem = 10,
    kindLastListItem = 11,
};

struct TParagraph {
    int Start;
    int End;
    TParKind Kind;
    int Length() const { return End - Start + 1; }
};

// Paragraphs up to this many words may be headings; longer ones are body text.
constexpr int MaxHeadingWords = 11;

// The document's paragraphs in order, all of kind kindUnknown.
QList<TParagraph> CollectParagraphs(const TBWDocument& Doc);
// Gives every paragraph still of kind kindUnknown its kind. The passes run
// in a fixed order, each on the paragraphs still unclassified unless it
// says otherwise, so a pass sees the kinds the earlier ones gave.
void ClassifyParagraphs(const TBWDocument& Doc, QList<TParagraph>& Pars);
