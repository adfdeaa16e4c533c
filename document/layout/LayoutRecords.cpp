/*
 * Adds borders to a line's text height; a zero-width border drops its gap too, so Height 20 with
 * BorderTop 2 and BorderSpace 4 gives 26.
 */
#include "document/layout/LayoutRecords.h"

int GetLineTopBorder(const TBWLineData& Line)
{
    return Line.BorderTop > 0 ? Line.BorderTop + Line.BorderSpace : 0;
}

int GetLineBottomBorder(const TBWLineData& Line)
{
    return Line.BorderBottom > 0 ? Line.BorderBottom + Line.BorderSpace : 0;
}

int GetLineHeight(const TBWLineData& Line)
{
    return GetLineTopBorder(Line) + Line.Height + GetLineBottomBorder(Line);
}

bool LineHasBorder(const TBWLineData& Line)
{
    return Line.BorderTop > 0 || Line.BorderBottom > 0 || Line.BorderLeft > 0 || Line.BorderRight > 0;
}
