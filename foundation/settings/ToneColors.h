#pragma once
// Tone colours: index 0 for separators and syllables without a tone digit,
// then one colour per tone (Mandarin 1..5, Cantonese 1..6). They are
// stored as colour names joined by ',' (six for Mandarin, seven for
// Cantonese) in document files and in the settings.
#include <QString>
#include <array>

#include "platform/values/Color.h"

using TToneColors = std::array<TColor, 7>;

// Black, red, orange, green, blue, grey, purple.
extern const TToneColors DefaultToneColors;

QString ToneColorsToText(const TToneColors& colors, bool mandarin);
// Each non-empty piece read by name; an empty or missing piece takes the
// default colour of its index.
TToneColors TextToToneColors(const QString& text);
