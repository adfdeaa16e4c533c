#pragma once
// Reading a document file whole and checking it before a document is
// touched, so that the editor can refuse a damaged or foreign file while
// the open document is still as it was.
#include <QString>
#include <QStringList>

// Reads FileName as UTF-8 lines. False, with a message naming the problem,
// when the file cannot be read, holds NUL bytes or text that is not UTF-8,
// or (with RequireDocument) holds neither "[Document properties]" nor a
// "[Words]" line, or when its word block is shorter than its WordCount.
bool ReadDocumentFile(const QString& FileName, bool RequireDocument, QStringList& Lines, QString& Error);
// The same checks over lines already in memory.
bool CheckDocumentLines(const QStringList& Lines, bool RequireDocument, QString& Error);
