#pragma once
// The character references of HTML text.
#include <QString>
#include <QStringView>

// Decodes the reference that starts with the '&' at Text[At] ("&amp;",
// "&#20013;", "&#x4E2D;") onto Out and returns its length; 0, nothing
// appended, when it is none the program knows.
qsizetype DecodeHtmlReference(QStringView Text, qsizetype At, QString& Out);

// Appends Text to Out with its references decoded, in one pass: what a
// reference decodes to is never read again, so "&amp;lt;" gives "&lt;".
void AppendHtmlText(QStringView Text, QString& Out);
