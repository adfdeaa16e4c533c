/*
 * Turns a border pattern into side widths, and a paragraph's widths back into a yes or no for a
 * pattern. The first function looks at the paragraph's place in the selection, the second at one
 * record alone.
 */
#include "editor/format/BorderPatterns.h"

TBorderSides BorderPatternSides(int Pattern, int Width, int Index, int Count)
{
    const bool first = Index == 0;
    // With Count 1 the paragraph is both first and last, so bpAll gives it all four sides.
    const bool last = Index == Count - 1;
    const int W = Width;
    switch (Pattern) {
    case bpNone:
        return {0, 0, 0, 0};
    case bpAll:
        // Inside the box the paragraphs between have no top or bottom.
        return {first ? W : 0, last ? W : 0, W, W};
    case bpTop:
        return {first ? W : -1, -1, -1, -1};
    case bpBottom:
        return {-1, last ? W : -1, -1, -1};
    case bpLeft:
        return {-1, -1, W, -1};
    case bpRight:
        return {-1, -1, -1, W};
    case bpTopBottom:
        return {first ? W : -1, last ? W : -1, -1, -1};
    case bpLeftRight:
        return {-1, -1, W, W};
    default:
        return {};
    }
}

bool StyleShowsBorders(const TBWParStyle& Style, int Pattern)
{
    const bool top = Style.BorderWidthTop > 0;
    const bool bottom = Style.BorderWidthBottom > 0;
    const bool left = Style.BorderWidthLeft > 0;
    const bool right = Style.BorderWidthRight > 0;
    switch (Pattern) {
    case bpAll:
        return top && bottom && left && right;
    case bpTop:
        return top;
    case bpBottom:
        return bottom;
    case bpLeft:
        return left;
    case bpRight:
        return right;
    case bpTopBottom:
        // The paired patterns also need the other two sides bare, so a full box does not show as
        // bpTopBottom.
        return top && bottom && !left && !right;
    case bpLeftRight:
        return left && right && !top && !bottom;
    default:
        return false;
    }
}
