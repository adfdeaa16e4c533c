#pragma once
// Reading the colours of drawn text back from its pixels: a palette of tone
// colours that anti-aliasing against white can never turn into grey, and
// counts of the ink of one colour and of plain (uncoloured) ink in a box.
#include <QColor>
#include <QImage>
#include <QRect>

#include <initializer_list>

#include "foundation/settings/ToneColors.h"

// Tone 0 (separators, and the plain colour a letter falls back to) is
// black; tones 1..6 are saturated colours, far from black and from each
// other.
inline TToneColors ToneInkPalette()
{
    // 0x00BBGGRR: black, red, green, blue, magenta, orange, teal.
    return {0x000000, 0x0000FF, 0x00A000, 0xFF0000, 0xC000C0, 0x0080FF, 0x808000};
}

inline QColor ToneInkColour(TColor Colour)
{
    return QColor(int(Colour & 0xFF), int((Colour >> 8) & 0xFF), int((Colour >> 16) & 0xFF));
}

// Grey ink of some darkness: black text blended with the white page. The
// palette's colours blended with white or with one another never are.
inline bool IsPlainInk(const QColor& Pixel)
{
    const int high = qMax(Pixel.red(), qMax(Pixel.green(), Pixel.blue()));
    const int low = qMin(Pixel.red(), qMin(Pixel.green(), Pixel.blue()));
    return high - low < 40 && high < 160;
}

inline int PlainInkPixels(const QImage& Image, const QRect& Box)
{
    int count = 0;
    const QRect box = Box & Image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += IsPlainInk(Image.pixelColor(x, y));
    return count;
}

// Pixels within Tolerance of Colour in each channel.
inline int InkPixels(const QImage& Image, const QRect& Box, const QColor& Colour, int Tolerance = 48)
{
    int count = 0;
    const QRect box = Box & Image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = Image.pixelColor(x, y);
            count += qAbs(pixel.red() - Colour.red()) <= Tolerance && qAbs(pixel.green() - Colour.green()) <= Tolerance &&
                     qAbs(pixel.blue() - Colour.blue()) <= Tolerance;
        }
    return count;
}

// Words whose later syllables start with a consonant, and two with a typed
// space ("_" in the stored reading); Tones lists each syllable's tone.
struct TToneInkWord {
    const char16_t* Chars;
    const char* Mandarin;
    std::initializer_list<int> Tones;
};

inline const TToneInkWord ToneInkWords[] = {
    {u"今年", "jin1 nian2", {1, 2}},        {u"老师", "lao3 shi1", {3, 1}},
    {u"数学", "shu4 xue2", {4, 2}},         {u"重庆", "Chong2 qing4", {2, 4}},
    {u"早上", "zao3 shang5", {3, 5}},       {u"王长江", "Wang2_Chang2 jiang1", {2, 2, 1}},
    {u"李明", "Li3_Ming2", {3, 2}},
};
