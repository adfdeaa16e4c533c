#pragma once
// A line of CC-CEDICT as the preparation of the shipped dictionary reads
// and writes it: the fields as written, and what the program's import
// makes of them (its parser, its normalisation of the word, its cleaning
// of English definitions).
#include <QString>
#include <QStringList>

struct TCedictLine {
    QString Text;              // as read; written as it is unless Changed
    bool IsEntry = false;      // a line the import reads (not a comment, not a line it rejects)
    bool Changed = false;      // written anew from the fields below
    bool LeftOut = false;      // not written
    // The fields below, read only where a line may change (SplitCedictFields).
    bool FieldsSplit = false;
    QString Traditional;       // as written (a twin's merge puts the normalised forms here)
    QString Simplified;
    QString Pinyin;            // between the brackets, as written
    QStringList Definitions;   // between the slashes, as written
    // Simplified, traditional and Pinyin after the import's normalisation
    // (裡 read as 裏 with it), TAB-separated: lines with one key are one
    // entry to the import.
    QString Key;
    QString NormalizedTraditional;
    QString NormalizedSimplified;
    bool KeepsDefinition = false;   // some definition survives the import's cleaning
    bool MayHoldReferences = false; // a '[' or '|' stands in the definitions
};

// Reads Text into Line, its fields not yet split; false (Line.IsEntry
// false) when the import's parser rejects it, comments included.
bool ReadCedictLine(const QString& Text, TCedictLine& Line);
// Splits an entry line's text into its fields (once).
void SplitCedictFields(TCedictLine& Line);
// "Traditional Simplified [Pinyin] /definition/.../" from the split fields.
QString CedictLineText(const TCedictLine& Line);
// Whether the import, reading the line, keeps at least one definition with
// text once it has cleaned them.
bool ImportKeepsDefinition(const QString& LineText);
