#pragma once
// The names and small text rules shared by the parts of the document file
// writer and reader (see bwdoc-format.md).
#include <QString>

namespace DocFile {

inline const QString PropertiesSection = QStringLiteral("Document properties");
inline const QString UserPropertiesSection = QStringLiteral("User document properties");
inline const QString PageLayoutSection = QStringLiteral("Page layout");
inline const QString StyleSectionPrefix = QStringLiteral("Paragraph style ");
inline const QString WordsLine = QStringLiteral("[Words]");

inline QString StyleSection(int Index)
{
    return StyleSectionPrefix + QString::number(Index);
}

// A value as the ini part can keep it: every character below 32 becomes a
// blank, so that no value breaks the file into lines, and the ends are
// trimmed as the reader trims them.
QString IniValue(const QString& Value);
// A "name=value" line as the ini part can keep it: both sides as IniValue.
QString IniLine(const QString& Line);
// A word field: characters below 32 are dropped (TAB separates the fields).
QString WordField(const QString& Text);

// The index of the line "[Words]" (exact, case-sensitive, never the last
// line), or -1.
int FindWordsLine(const QStringList& Lines);

} // namespace DocFile
