/*
 * Converts between packed TColor values and QColor, and resolves system colour indexes and colour
 * names to TColor. A system colour is looked up in the application palette and packed again by
 * QColorToTColor, so the result follows the palette at the time of the call. Names are matched
 * against a fixed table.
 */
#include "platform/values/Color.h"

#include <array>

QColor TColorToQColor(TColor color)
{
    // Bits 24 to 31 are dropped: clMaroon (0x000080) gives red 128, but clNone would come out
    // white, so special values must be handled before this call.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor QColorToTColor(const QColor& color)
{
    return TColor(color.red()) | (TColor(color.green()) << 8) | (TColor(color.blue()) << 16);
}

#include <QGuiApplication>
#include <QPalette>

namespace {

// The palette entry that stands for a standard desktop colour index.
QColor PaletteColorForIndex(const QPalette& palette, int index)
{
    switch (index) {
    case 5: return palette.color(QPalette::Base);              // window background
    case 6: return palette.color(QPalette::Dark);              // window frame
    case 7: return palette.color(QPalette::Text);              // menu text
    case 8: return palette.color(QPalette::Text);              // window text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);           // button face
    case 16: return palette.color(QPalette::Mid);              // button shadow
    // This entry names the disabled group; the others use the palette's current one.
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);            // button highlight
    case 21: return palette.color(QPalette::Shadow);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    // An index without a case of its own, such as 0, takes the window colour.
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

TColor SystemColorToRgb(TColor color)
{
    // clNone and clDefault have bit 31 clear, so they pass through as well.
    if (!(color & 0x80000000u))
        return color;
    // For example, 0x80000005 gives index 5, the palette's Base colour.
    return QColorToTColor(PaletteColorForIndex(QGuiApplication::palette(), int(color & 0xFF)));
}

bool ColorFromName(const QString& name, TColor& color)
{
    struct TNamedColor {
        const char* Name;
        TColor Color;
    };
    static const std::array<TNamedColor, 18> colors = {{
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen},   {"clOlive", clOlive},
        {"clNavy", clNavy},   {"clPurple", clPurple}, {"clTeal", clTeal},     {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed},     {"clLime", clLime},     {"clYellow", clYellow},
        {"clBlue", clBlue},   {"clFuchsia", clFuchsia}, {"clAqua", clAqua},   {"clWhite", clWhite},
        {"clNone", clNone},   {"clDefault", clDefault},
    }};
    for (const TNamedColor& entry : colors) {
        // The whole name must match: "red" without its prefix is not found.
        if (name.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0) {
            color = entry.Color;
            return true;
        }
    }
    return false;
}
