#pragma once
// The CC-CEDICT text the shipped dictionary imports, prepared from the
// original so that the program's own import stores what a reader can use:
//  1. the cross-references inside definitions are readable text
//     (CedictReferences.h: "see 囉嗦|啰苏[luo1 su1]" reads
//     "see 啰苏 (囉嗦, luōsū)"), within the store's length of a definition;
//  2. an entry whose definitions the import would all drop as
//     cross-references keeps them as labelled definitions
//     (CedictEmptyEntries.h: "classifier for a ream of paper" reads
//     "(classifier) a ream of paper"); a line left with no definition at all
//     is left out;
//  3. lines the import would store as two entries are one line
//     (CedictTwins.h).
// Each decision is the import's own: its parser, its normalisation of the
// word and its cleaning of English definitions. Comment lines and lines
// the import rejects are passed on as they are. The result does not depend
// on anything but the text.
#include <QMap>
#include <QString>
#include <QStringList>

#include "tools/maindict/CedictReferences.h"

// Why a line was left out: it had no definition the import keeps, and none
// could be written.
enum TCedictLeftOut {
    clNoDefinitionText,   // its definitions are empty
    clNothingReferred,    // a cross-reference prefix with nothing after it
    clStillDropped,       // the rewritten definitions are dropped all the same
    clLeftOutCount
};

struct TCedictPreparation {
    int LinesRead = 0;              // lines the import reads
    int OtherLines = 0;             // comments and lines the import rejects, passed on
    int LinesWritten = 0;           // lines the import reads in the prepared text
    TReferenceCounts References;    // references made readable, by form
    int DefinitionsRewritten = 0;   // definitions that hold them
    int RawReferencesLeft = 0;      // CountRawReferences over the written definitions
    int EntriesRescued = 0;         // lines that keep a definition thanks to their labels
    QMap<QString, int> RescuedByLabel;   // definitions written with each label
    int LeftOut[clLeftOutCount] = {};
    int TwinsMerged = 0;            // lines merged into an earlier one
    int ReferencesToItself = 0;     // definitions of merged lines that named their own entry, dropped
    // The first few of each.
    QStringList ReferenceExamples;
    QStringList RescueExamples;
    QStringList LeftOutExamples;
    QStringList TwinExamples;
};

QString CedictLeftOutName(TCedictLeftOut Cause);
// The text to import instead of Cedict (lines end in LF; a byte-order mark
// is dropped), and what each rule did.
QString PrepareCedictText(const QString& Cedict, TCedictPreparation& Report);
// The report's lines for the builder's printout, each ending in a line
// break.
QString FormatCedictPreparation(const TCedictPreparation& Report);
