// The "Page Setup" dialog's values, their reading and writing, and its rules.
#include "editor/dialogs/PageSetupModel.h"

#include "document/BWDocuments.h"
#include "foundation/fonts/FontText.h"
#include "foundation/vocabulary/DocVocabulary.h"

namespace {

// Moves the page layout between a document and a plain TPageSetupEdit, and holds the rules for
// paper sizes, header and footer tabs, fonts and field codes. PageSetupOf reads the values and
// ApplyPageSetup writes them back in an order that matters, paper first. Fonts cross as short
// texts made by this one function, both for showing them and for finding out on OK whether a text
// was changed.
QString ShortFontText(const TBWFont& Font)
{
    QString text;
    FontToText(Font, false, text);
    return text;
}

}  // namespace

bool NamedPaperSize(int Code, double& Width, double& Height)
{
    // Checked before the narrowing cast, which would turn 257 into 1. On false, Width and Height
    // are left untouched.
    if (Code < 1 || Code > LastPaperCode)
        return false;
    PageSizePoints(quint8(Code), Width, Height);
    return true;
}

TPageSetupEdit PageSetupOf(const TBWDocument& Doc)
{
    const TBWPageLayout& page = Doc.PageLayout;
    TPageSetupEdit edit;
    // A code such as 9 becomes 3, so the lookup below succeeds with the A4 size; code 0 fails
    // there and takes the page's own size instead.
    edit.PaperCode = page.PaperSize > LastPaperCode ? PaperA4Code : page.PaperSize;
    if (!NamedPaperSize(edit.PaperCode, edit.PaperWidth, edit.PaperHeight)) {
        edit.PaperWidth = Doc.GetPageWidth();
        edit.PaperHeight = Doc.GetPageHeight();
    }
    edit.Portrait = page.Portrait;
    edit.MarginLeft = page.MarginLeft;
    edit.MarginTop = page.MarginTop;
    edit.MarginRight = page.MarginRight;
    edit.MarginBottom = page.MarginBottom;
    edit.MirrorMargins = page.MirrorMargins;
    edit.DiffFirst = page.HeadFootDiffFirst;
    edit.DiffSecond = page.HeadFootDiffSecond;
    edit.DiffOddEven = page.HeadFootDiffOddEven;
    edit.HeaderFromEdge = page.HeaderFromEdge;
    edit.FooterFromEdge = page.FooterFromEdge;
    for (int kind = 0; kind < PageKindCount; ++kind) {
        edit.HeaderText[kind] = Doc.GetHeaderText(kind);
        edit.HeaderFont[kind] = ShortFontText(Doc.GetHeaderFont(kind));
        edit.FooterText[kind] = Doc.GetFooterText(kind);
        edit.FooterFont[kind] = ShortFontText(Doc.GetFooterFont(kind));
    }
    return edit;
}

void ApplyPageSetup(TBWDocument& Doc, const TPageSetupEdit& Edit)
{
    // A negative code means that no paper was chosen and keeps the document's paper. The sizes are
    // written for code 0 only; for a named paper the values in Edit are ignored.
    if (Edit.PaperCode >= 0) {
        Doc.SetPaperSize(quint8(Edit.PaperCode));
        if (Edit.PaperCode == 0) {
            Doc.SetPaperWidth(float(Edit.PaperWidth));
            Doc.SetPaperHeight(float(Edit.PaperHeight));
        }
    }
    Doc.SetPortrait(Edit.Portrait);
    // Has to stay after the paper change, which sets margins of its own and would otherwise
    // replace the user's.
    Doc.SetMarginLeft(float(Edit.MarginLeft));
    Doc.SetMarginRight(float(Edit.MarginRight));
    Doc.SetMarginTop(float(Edit.MarginTop));
    Doc.SetMarginBottom(float(Edit.MarginBottom));
    Doc.SetMirrorMargins(Edit.MirrorMargins);
    Doc.SetHeadFootDiffFirst(Edit.DiffFirst);
    Doc.SetHeadFootDiffSecond(Edit.DiffSecond);
    Doc.SetHeadFootDiffOddEven(Edit.DiffOddEven);
    Doc.SetHeaderFromEdge(float(Edit.HeaderFromEdge));
    Doc.SetFooterFromEdge(float(Edit.FooterFromEdge));
    for (int kind = 0; kind < PageKindCount; ++kind) {
        Doc.SetHeaderText(kind, Edit.HeaderText[kind]);
        Doc.SetFooterText(kind, Edit.FooterText[kind]);
        // The short text rounds a size up to a whole point: a font whose
        // text is unchanged keeps its own size.
        if (Edit.HeaderFont[kind] != ShortFontText(Doc.GetHeaderFont(kind)))
            Doc.SetHeaderFont(kind, PageTextFont(Doc, Edit.HeaderFont[kind]));
        // A changed text is read over the normal definition font, not over the footer's present
        // font, so an emptied text gives the plain definition font.
        if (Edit.FooterFont[kind] != ShortFontText(Doc.GetFooterFont(kind)))
            Doc.SetFooterFont(kind, PageTextFont(Doc, Edit.FooterFont[kind]));
    }
    Doc.SetLayoutDirty(true);
    Doc.SetSaved(false);
}

bool HFTabAllowed(int Tab, const TPageSetupEdit& Edit)
{
    switch (Tab) {
    case pkFirstPage:
        return Edit.DiffFirst;
    case pkSecondPage:
        return Edit.DiffSecond;
    case pkOddPages:
        return true;
    case pkEvenPages:
        return Edit.DiffOddEven;
    // Also catches numbers that are no tab, which lets ShownHFTab fall back without a range check:
    // 7 gives 2, as does tab 1 while DiffSecond is off.
    default:
        return false;
    }
}

int ShownHFTab(int Tab, const TPageSetupEdit& Edit)
{
    return HFTabAllowed(Tab, Edit) ? Tab : int(pkOddPages);
}

TBWFont PageTextFont(const TBWDocument& Doc, const QString& Text)
{
    // A copy, so parsing the text does not alter the document's default font.
    TBWFont font = Doc.DefaultFonts[dfDefinition][0];
    if (!Text.isEmpty())
        TextToFont(Text, font, true, false);
    return font;
}

QString InsertFieldCode(const QString& Text, int& Cursor, const QString& Code)
{
    // QString::insert pads with spaces when the position is past the end, so the cursor is clamped
    // first. With "ab", cursor 9 and code "XYZ", it becomes 2, the result is "abXYZ" and the
    // cursor ends at 5.
    Cursor = qBound(0, Cursor, int(Text.size()));
    QString result = Text;
    result.insert(Cursor, Code);
    Cursor += int(Code.size());
    return result;
}
