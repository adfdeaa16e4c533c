// The page-layout setters: paper sizes with their margins, margins,
// header and footer distances, texts and fonts.
#include <algorithm>

#include "document/BWDocuments.h"
#include "foundation/vocabulary/DocVocabulary.h"

namespace {

constexpr quint8 PaperLetter = 1;
constexpr quint8 PaperA4 = 3;

bool IsPhoneOrTablet(quint8 Code)
{
    return Code == 6 || Code == 7;
}

// The margin a paper size starts with, in points.
float DefaultMargin(quint8 Code)
{
    switch (Code) {
    case 1:
    case 3: return 72;
    case 2: return 144;
    case 4: return 48;
    case 5: return 36;
    case 6:
    case 7: return 4;
    // This includes code 0, the one that lets width and height be set freely.
    default: return 2;
    }
}

bool IsLetterOrA4(quint8 Code)
{
    return Code == PaperLetter || Code == PaperA4;
}

bool IsPageKind(int Kind)
{
    return Kind >= 0 && Kind < PageKindCount;
}

} // namespace

void TBWDocument::SetPaperSize(quint8 Code)
{
    TBWPageLayout& page = PageLayout;
    const quint8 old = page.PaperSize;
    // The same code again leaves Saved alone, but the steps below still run: choosing code 2 twice
    // puts its margins back to 144, while code 1 or 3 chosen again keeps them.
    if (Code != old)
        Saved = false;
    // Letter and A4 are near enough that the user's margins stay.
    const bool keepMargins = IsLetterOrA4(old) && IsLetterOrA4(Code);
    // Notes at the page bottom are switched off on the way to code 6 or 7; going back to another
    // paper does not switch them on again.
    if (NotesAtPageBottom && !IsPhoneOrTablet(old) && IsPhoneOrTablet(Code))
        SetNotesAtPageBottom(false);
    page.PaperSize = Code;
    double width = 0;
    double height = 0;
    PageSizePoints(Code, width, height);
    page.PaperWidth = float(width);
    page.PaperHeight = float(height);
    if (keepMargins)
        return;
    const float m = DefaultMargin(Code);
    page.MarginTop = page.MarginBottom = page.MarginLeft = page.MarginRight = m;
    // Wide margins put the header halfway: 72 gives 36. With narrow ones the header takes the
    // margin itself and the text starts 8 points further in: code 6 gives a header distance of 4,
    // top and bottom margins of 12 and side margins of 4.
    if (m > 28) {
        page.HeaderFromEdge = m / 2;
    } else {
        page.MarginTop = page.MarginBottom = m + 8;
        page.HeaderFromEdge = m;
    }
    page.FooterFromEdge = page.HeaderFromEdge;
}

void TBWDocument::SetPaperWidth(float Points)
{
    // The width belongs to the paper code unless that code is 0, so for other codes the call has
    // no effect. The floor of 1 point keeps the page from having a zero or negative width.
    if (PageLayout.PaperSize != 0 || Points == PageLayout.PaperWidth)
        return;
    PageLayout.PaperWidth = std::max(Points, 1.0f);
    Saved = false;
}

void TBWDocument::SetPaperHeight(float Points)
{
    if (PageLayout.PaperSize == 0)
        PageLayout.PaperHeight = std::max(Points, 1.0f);
}

void TBWDocument::SetPortrait(bool Value) { StoreUnsaved(PageLayout.Portrait, Value); }
// Negative margins become 0. The header distance that SetPaperSize derived from the margin does
// not follow later changes made here.
void TBWDocument::SetMarginTop(float Points) { PageLayout.MarginTop = std::max(Points, 0.0f); }
void TBWDocument::SetMarginBottom(float Points) { PageLayout.MarginBottom = std::max(Points, 0.0f); }
void TBWDocument::SetMarginLeft(float Points) { PageLayout.MarginLeft = std::max(Points, 0.0f); }
void TBWDocument::SetMarginRight(float Points) { PageLayout.MarginRight = std::max(Points, 0.0f); }
void TBWDocument::SetHeaderFromEdge(float Points) { PageLayout.HeaderFromEdge = std::max(Points, 0.0f); }
void TBWDocument::SetFooterFromEdge(float Points) { PageLayout.FooterFromEdge = std::max(Points, 0.0f); }
void TBWDocument::SetMirrorMargins(bool Value) { PageLayout.MirrorMargins = Value; }
void TBWDocument::SetHeadFootDiffFirst(bool Value) { PageLayout.HeadFootDiffFirst = Value; }
void TBWDocument::SetHeadFootDiffSecond(bool Value) { PageLayout.HeadFootDiffSecond = Value; }
void TBWDocument::SetHeadFootDiffOddEven(bool Value) { PageLayout.HeadFootDiffOddEven = Value; }

void TBWDocument::SetHeaderText(int PageKind, const QString& Text)
{
    // A kind outside 0..PageKindCount-1 is dropped silently, which keeps the index inside the
    // array; the three setters below do the same.
    if (IsPageKind(PageKind))
        PageLayout.HeaderText[PageKind] = Text;
}

void TBWDocument::SetFooterText(int PageKind, const QString& Text)
{
    if (IsPageKind(PageKind))
        PageLayout.FooterText[PageKind] = Text;
}

void TBWDocument::SetHeaderFont(int PageKind, const TBWFont& Font)
{
    if (IsPageKind(PageKind))
        PageLayout.HeaderFont[PageKind] = Font;
}

void TBWDocument::SetFooterFont(int PageKind, const TBWFont& Font)
{
    if (IsPageKind(PageKind))
        PageLayout.FooterFont[PageKind] = Font;
}
