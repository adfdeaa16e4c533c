#pragma once
#include <QString>
#include <QStringList>

// Splits a comma text the way the program's string lists read one:
// - outside double quotes an item ends at a comma or at any character up
//   to U+0020 (so a blank also ends an unquoted item);
// - characters up to U+0020 are skipped before an item and after a comma;
// - two commas with only such characters between them give an empty item,
//   and so does a comma at the very end;
// - an item that begins with a double quote runs to the matching double
//   quote (two double quotes inside stand for one) and may hold commas and
//   blanks; an unclosed quote runs to the end of the text.
QStringList SplitCommaText(const QString& text);
