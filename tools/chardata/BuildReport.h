#pragma once
// What one run of the character data builder made and what it left out:
// rows per table, the headline counts, and each class of rejected input
// with its count and a few examples. The command prints it.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One class of rejected input.
struct TRejectClass {
    QString Name;
    int Count = 0;
    QStringList Examples;   // the first few

    void Add(const QString& example);
};

// The reject classes, by the index of their entry in TBuildReport::Rejects.
enum TRejectKind {
    rjUnknownMandarinSyllable,  // a Mandarin reading in neither syllable list (ê)
    rjUnknownJyutping,          // Jyutping without a Yale syllable
    rjOutsideRange,             // characters with readings outside U+4E00..U+9FFF
    rjNegativeResidual,         // kRSUnicode with negative residual strokes
    rjUnlinkedCedictLine,       // CC-CEDICT single-character lines that link nothing
    rjNoTraditionalForm,        // readings of a simplified-only character without a traditional form
    rjRejectKindCount
};

struct TBuildReport {
    QList<QPair<QString, int>> TableRows;   // table name, rows
    int MandarinChars = 0;                  // characters with Mandarin reading rows
    int CantoneseChars = 0;                 // characters with Cantonese reading rows
    int SimplifiedOnly = 0;
    int TraditionalOnly = 0;
    int LinksFromEvidence = 0;              // Mandarin rows linked by aligned words
    int LinksTrivial = 0;                   // linked because the character has one Cantonese reading
    int LinksNone = 0;
    QList<TRejectClass> Rejects;
    QStringList Errors;                     // missing sources, empty tables

    TBuildReport();
    TRejectClass& Reject(TRejectKind kind) { return Rejects[kind]; }
    int RowsOf(const QString& table) const;
};

QString FormatBuildReport(const TBuildReport& report);

// "U+4E2D 中": how the report names a character.
QString CharLabel(char32_t code);
