#pragma once
// Position scanning, counting and exact comparisons on UTF-16 text.
// Positions are 1-based; 0 (or -1 where said) means "not found".
#include <QByteArray>
#include <QString>
#include <QStringList>

int ScanChar(QChar ch, const QString& text, int start);
int ScanString(const QString& sub, const QString& text, int start);
// The same two operations under the names most callers use.
int PosCharFrom(QChar ch, const QString& text, int start);
int PosStrFrom(const QString& sub, const QString& text, int start);

bool ContainsChar(QChar ch, const QString& text);
bool ContainsCharA(char ch, const QByteArray& text);
// ch, or its full-width / ASCII twin for the printable ASCII range.
bool ContainsCharAnyWidth(QChar ch, const QString& text);

// Last position of ch within the first n characters (n out of range: all).
int LastCharPos(QChar ch, const QString& text, int n);
int LastPosStr(const QString& sub, const QString& text);

int CountCharOccurrences(QChar ch, const QString& text);
int CountCharIn(const QString& text, QChar ch);
int CountAnyCharIn(const QString& text, const QString& chars);

int LastOpenParenPos(const QString& text);     // -1 when none
QString TextInLastParens(const QString& text);
int FindOpeningBracket(const QString& text);   // 2 or more; -1 when none

// Equality of two zero-terminated texts over at most n characters (n <= 0
// means 500). A null pointer is never equal.
bool CompareCharsW(const QChar* a, const QChar* b, int n);
bool CompareCharsA(const char* a, const char* b, int n);
int IndexOfStringExact(const QString& text, const QStringList& list);

// Three-way comparison by code unit over at most 11 characters; these run
// in every binary search of the dictionary, so they never allocate.
int CompareWide11(const QChar* a, const QChar* b);
// A zero-terminated word against the first n (at most 10) characters of text.
int CompareWordToText(const QChar* word, const QChar* text, int n);

bool StartsWithText(const QString& text, const QString& prefix);
bool IsEmptyText(const QString& text);
bool IsAsterisk(const QString& text);
