/*
 * Declares stateless helpers in two calling styles: those that return a string leave their input
 * alone, while those taking a non-const QString& write through it. The functions ending in A do
 * the same work on 8-bit text.
 */
#pragma once
// Text conversions: full-width folding, filtering, trimming, case and
// capitalisation, replacing. "var" texts are changed in place.
#include <QByteArray>
#include <QString>

QChar FullWidthToAsciiChar(QChar ch);
void FullWidthToAscii(QString& text);
QString FullWidthToAsciiCopy(const QString& text);
QString CjkPunctuationToAscii(const QString& text);
void ReplaceSpaceLikes(QString& text);

QString KeepCjkAndControlChars(const QString& text);
// A null replacement drops the characters that are not ideographs.
QString FilterCjkIdeographs(const QString& text, bool stopAtGap, QChar replacement);
QString RemoveControlChars(const QString& text);
void TrimControlChars(QString& text);
// Leading and trailing characters of code 32 or less removed.
QString TrimBlanksAndControls(const QString& text);
// Text without a single letter or digit comes back whole, not empty.
QString TrimNonAlphanumeric(const QString& text);
// True when text held anything outside codes 1 to 127.
bool CollapseUtf8Sequences(QString& text, QChar replacement);

QString UpperCaseText(const QString& text);
QString LowerCaseText(const QString& text);
QString CapitalizeWords(const QString& text, bool allWords);
// target changes only if its inner separators match those of source in number.
void CopyRomCapitalization(const QString& source, QString& target);
void SyncRomCapitalization(QString& a, QString& b);

void SetLastChar(QString& text, QChar ch);
QString ReplaceAllIfFound(const QString& text, const QString& oldText, const QString& newText);
QByteArray ReplaceAllIfFoundA(const QByteArray& text, const QByteArray& oldText, const QByteArray& newText);
QString ReplaceCharCopy(const QString& text, QChar ch, QChar replacement);
QByteArray ReplaceCharCopyA(const QByteArray& text, char ch, char replacement);
void ReplaceCharWithString(QChar ch, const QString& replacement, QString& text);
void ReplaceCharByString(QChar ch, const QString& replacement, QString& text);
void DeleteChar(QChar ch, QString& text);

QString QuoteText(const QString& text);
QString UnquoteText(const QString& text);
QString AppendPlusNote(const QString& text, const QString& note);
void KeepLastSyllables(QString& text, int n);
// The first ch itself ends up in neither part.
void SplitAtChar(QString& text, QChar ch, QString& head);
