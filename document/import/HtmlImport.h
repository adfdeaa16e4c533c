#pragma once
// Helpers of the HTML and ePub chapter import (TBWDocument::ImportHtml).
#include <QString>
#include <QStringList>

#include "foundation/vocabulary/DocFormat.h"

// Turns the marked word divisions of a page ("<span class="wd"></span>")
// into U+200B and gives the mode of its import: Mode unless it is
// wdAutomatic, else wdIgnoreAuto for a text with marked divisions and
// wdIgnoreStrict for one without.
TWordDivisionMode HtmlDivisionMode(QString& Html, TWordDivisionMode Mode);

// The last character is space-like and the text, trimmed, ends with a CJK
// ideograph.
bool EndsWithBlankAfterChinese(const QString& Text);

// The readings of a Chinese text in the settings' current scheme, the
// words joined by single blanks (empty for an empty Text): the text is
// divided and annotated in a scratch document of main script Script, so
// that the internal clipboard and LastCopiedText stay as they were.
void RomanizeText(const QString& Text, quint8 Script, TWordDivisionMode Mode, QString& Result);
// RomanizeText of each text, through one scratch document (a book's
// titles at once: a scratch document per title costs more than its
// readings). Each text is imported as a paragraph of its own.
QStringList RomanizeTexts(const QStringList& Texts, quint8 Script, TWordDivisionMode Mode);

// ProgressBase + ProgressSpan x (Length - Remaining) / Length, rounded half
// to even; the end value for an empty text.
int HtmlImportProgress(int ProgressBase, int ProgressSpan, qsizetype Length, qsizetype Remaining);
