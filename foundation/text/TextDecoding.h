#pragma once
// Locale comparison, UTF-8 decoding and the date-time stamp of file names.
#include <QDateTime>
#include <QIODevice>
#include <QLocale>
#include <QString>
#include <QStringList>

// -1, 0 or 1 (-2 when the comparison fails).
int CompareTextLocale(const QString& a, const QString& b, bool ignoreCase, const QLocale& locale = QLocale());

// Decodes byteCount bytes (0 or less: up to the terminating zero byte).
// Invalid UTF-8 gives an empty text.
QString Utf8ToText(const char* buffer, bool lowerCase, QChar marker, int byteCount);
void ReadUtf8Lines(QIODevice& stream, QStringList& lines);
// The lines of text, split at CR LF, LF or CR; a final line break starts no
// further line.
void SplitTextLines(const QString& text, QStringList& lines);
QString DateTimeToFileStamp(const QDateTime& time);
