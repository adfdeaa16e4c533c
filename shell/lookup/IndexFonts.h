#pragma once
// The fonts of the index lists' text: the headword list's Chinese font
// and the Latin one of the romanization and definition lists. The search
// box takes the font of the page it searches.
#include <QFont>

#include "platform/fonts/FontSubstitutes.h"

inline QFont IndexTextFont(bool Chinese)
{
    QFont font(SubstituteFaceName(QString::fromLatin1(Chinese ? "SimSun" : "Arial")));
    font.setPixelSize(Chinese ? 21 : 19);
    return font;
}
