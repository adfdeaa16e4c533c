#pragma once
// A custom portrait page of given size, margins and header and footer
// distances (points), as many layout, paint and copy tests set one up.
#include "foundation/DocumentRecords.h"

struct TPageGeometry {
    float Width = 0;
    float Height = 0;
    float Top = 0;
    float Bottom = 0;
    float Left = 0;
    float Right = 0;
    float Header = 0;
    float Footer = 0;
};

inline void SetPageGeometry(TBWPageLayout& Page, const TPageGeometry& Geometry)
{
    Page.PaperSize = 0;
    Page.PaperWidth = Geometry.Width;
    Page.PaperHeight = Geometry.Height;
    Page.Portrait = true;
    Page.MarginTop = Geometry.Top;
    Page.MarginBottom = Geometry.Bottom;
    Page.MarginLeft = Geometry.Left;
    Page.MarginRight = Geometry.Right;
    Page.HeaderFromEdge = Geometry.Header;
    Page.FooterFromEdge = Geometry.Footer;
}
