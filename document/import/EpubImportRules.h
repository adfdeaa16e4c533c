#pragma once
// The rules of the ePub and HTML import that need no window: the result
// message, the proposed PDF name, the numbering of article bookmarks, the
// home of a non-linear chapter, the output choices' "-" and the progress
// bar's positions.
#include <QString>
#include <QStringList>

class TBWDocument;

// "Import aborted.\r" when cancelled, then how many files were imported
// and how many were not.
QString ImportResultText(bool Cancelled, int Imported, int Failed);
// The source's name with its extension replaced by the letters of the
// first and last file groups (1 "a" .. 26 "z", beyond that the number)
// and ".pdf": Novel.epub with groups 1..3 gives Novela-c.pdf. FirstGroup
// 0 (an HTML page) adds no suffix.
QString ProposedPdfName(const QString& SourceFile, int FirstGroup, int LastGroup);
// The number of the last article bookmark before an import of FileCount
// files, -1 when the import numbers no articles: without AutoFormat, or
// into an empty document with one file. Else the largest number N of the
// bookmarks "article N" (any case), at least 1 for a document with words
// and 0 for an empty one.
int LastArticleNumber(const TBWDocument& Doc, bool AutoFormat, int FileCount);
// The home of a non-linear chapter Href among the groups whose first
// chapters are FirstChildHrefs: the one group whose first chapter's name
// (both without extension) starts the chapter's name followed by
// punctuation ("ch05" for "ch05_notes"). -1 when none or more than one
// match.
int NonLinearHome(const QString& Href, const QStringList& FirstChildHrefs);
// The romanization of an output list's text: 0 for "-", else the scheme
// of that name.
quint8 OutputSchemeFromText(const QString& Text);
// The bar's position (0..10000) after Done of Total.
int ImportProgressPosition(qint64 Done, qint64 Total);
