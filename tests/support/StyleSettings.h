#pragma once
// Named styles as lines of a settings file, for the tests of the settings
// store and of the options dialog.
#include <QString>
#include <QStringList>

// A full style as a section of the settings file ("Style 001", "Current
// Style"); by default traditional characters, Jyutping, MingLiu 20 points,
// the romanization in red Arial 9 and the definitions in Arial 8.
inline QStringList StyleSection(const QString& section, const QString& name, int characterSet = 2, int scheme = 26)
{
    return {u'[' + section + u']',
            "StyleName=" + name,
            QStringLiteral("CharacterSet=%1").arg(characterSet),
            QStringLiteral("RomanizationScheme=%1").arg(scheme),
            "ChineseFontNormal=\"MingLiu\", 20",
            "ChineseFontBold=\"MingLiu\", 20, Bold",
            "ChineseFontItalic=\"MingLiu\", 20, Italic",
            "RomFontNormal=\"Arial\", 9, Normal, Red, Red, False, False, 0",
            "RomFontBold=\"Arial\", 9, Bold, Red, Red, False, False, 0",
            "RomFontItalic=\"Arial\", 9, Italic, Red, Red, False, False, 0",
            "Def1FontNormal=\"Arial\", 8",
            "Def1FontBold=\"Arial\", 8, Bold",
            "Def1FontItalic=\"Arial\", 8, Italic"};
}

// Named style n ("Style 00n").
inline QStringList NamedStyle(int n, const QString& name, int characterSet = 2, int scheme = 26)
{
    return StyleSection(QStringLiteral("Style %1").arg(n, 3, 10, QLatin1Char('0')), name, characterSet, scheme);
}
