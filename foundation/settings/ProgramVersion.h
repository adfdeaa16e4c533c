#pragma once
// The program's version number, as the About window and --version show it.
#include <QString>

inline QString ProgramVersion()
{
    return QStringLiteral("1.42");
}
