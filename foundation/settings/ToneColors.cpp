/*
 * Turns a set of tone colours into comma-joined colour names and back, filling gaps from the
 * default set.
 */
#include "foundation/settings/ToneColors.h"

#include <QStringList>

#include "foundation/fonts/ColorNames.h"

// Blue is the high byte: 0x0000FF is red.
const TToneColors DefaultToneColors = {0x000000, 0x0000FF, 0x0099FF, 0x669933, 0xFF6633, 0x666666, 0x800080};

QString ToneColorsToText(const TToneColors& colors, bool mandarin)
{
    QStringList names;
    const int count = mandarin ? 6 : 7;
    for (int i = 0; i < count; ++i) {
        QString name;
        ColorToName(colors[i], name);
        names.append(name);
    }
    return names.join(u',');
}

TToneColors TextToToneColors(const QString& text)
{
    const QStringList pieces = text.split(u',');
    TToneColors colors = DefaultToneColors;
    // Six Mandarin names leave index 6 at its default; pieces past the seventh are ignored.
    for (int i = 0; i < int(colors.size()) && i < pieces.size(); ++i)
        if (!pieces[i].isEmpty())
            colors[i] = NameToColor(pieces[i]);
    return colors;
}
