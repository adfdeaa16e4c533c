// The [Page layout] section.
#include <algorithm>
#include <array>
#include <cmath>

#include "document/BWDocuments.h"
#include "document/file/DocFileSections.h"
#include "foundation/fonts/FontText.h"
#include "foundation/vocabulary/DocVocabulary.h"
#include "platform/files/IniFile.h"

using namespace DocFile;

namespace {

// With this code the page's size comes from the stored width and height instead of the paper's
// name.
constexpr quint8 PaperCustom = 0;
constexpr quint8 PaperA4 = 3;
// The last code MatchingPaperCode tries; a paper with a higher code would not be recognized by its
// size.
constexpr quint8 LastPaperCode = 7;
// In points, for each side: 595.28 still matches 595.276.
constexpr double SizeTolerance = 0.01;

// Indexed by page kind and appended to the key, so kind 0 gives "HeaderTextFirst". Reader and
// writer share these names; changing one or their order would lose or mix up the texts and fonts
// of files already saved.
const std::array<QString, PageKindCount> KindNames = {QStringLiteral("First"), QStringLiteral("Second"),
                                                      QStringLiteral("Odd"), QStringLiteral("Even")};

// The page as it is printed: the smaller size is the width in portrait.
void OrientedSize(const TBWPageLayout& Page, double& Width, double& Height)
{
    // Sorting the two sides first makes the result independent of how the layout holds them: 842
    // by 595 in portrait comes out as 595 wide and 842 high.
    const double small = std::min(Page.PaperWidth, Page.PaperHeight);
    const double large = std::max(Page.PaperWidth, Page.PaperHeight);
    Width = Page.Portrait ? small : large;
    Height = Page.Portrait ? large : small;
}

// The first paper code whose size is the oriented page, or -1.
int MatchingPaperCode(const TBWPageLayout& Page)
{
    double width = 0;
    double height = 0;
    OrientedSize(Page, width, height);
    // Where two papers have the same size, the lower code wins.
    for (quint8 code = 0; code <= LastPaperCode; ++code) {
        double w = 0;
        double h = 0;
        PageSizePoints(code, w, h);
        // The listed sizes are taken as portrait and turned for a landscape page, to compare like
        // with like.
        if (!Page.Portrait)
            std::swap(w, h);
        if (std::abs(w - width) <= SizeTolerance && std::abs(h - height) <= SizeTolerance)
            return code;
    }
    return -1;
}

// A length read from the file, kept within sizes that no real page
// exceeds, so that a damaged value cannot drive the layout without bound.
constexpr double MaxPoints = 100000;

float ReadPoints(const TBWIniFile& Ini, const QString& Key, double Default)
{
    // A stored 1000000 becomes 100000. Negative lengths pass down to the same bound, so a caller
    // that needs a positive one must check for itself.
    return float(std::clamp(Ini.ReadFloat(PageLayoutSection, Key, Default), -MaxPoints, MaxPoints));
}

// A font key read over the font the document has; a missing key keeps it.
void ReadFontKey(const TBWIniFile& Ini, const QString& Key, TBWFont& Font)
{
    if (Ini.ValueExists(PageLayoutSection, Key))
        TextToFont(Ini.ReadString(PageLayoutSection, Key, QString()), Font, true, false);
}

// The font in the text form that ReadFontKey reads back, cleaned like any other value of the
// section.
QString FontText(const TBWFont& Font)
{
    QString text;
    FontToText(Font, false, text);
    return IniValue(text);
}

} // namespace

// Each key and its type must agree with ReadPageLayout, which puts a default in place of a key it
// does not find.
void TBWDocument::WritePageLayout(TBWIniFile& Ini)
{
    const QString& s = PageLayoutSection;
    const TBWPageLayout& page = PageLayout;
    QString paper;
    PageSizeName(page.PaperSize, paper);
    double width = 0;
    double height = 0;
    // The size is written as the page is turned, not as the fields happen to hold it. It is
    // written for named papers too, though the reader uses it only for a custom one.
    OrientedSize(page, width, height);
    Ini.WriteString(s, QStringLiteral("PaperSize"), paper);
    Ini.WriteFloat(s, QStringLiteral("PaperWidth"), width);
    Ini.WriteFloat(s, QStringLiteral("PaperHeight"), height);
    Ini.WriteBool(s, QStringLiteral("Portrait"), page.Portrait);
    Ini.WriteFloat(s, QStringLiteral("MarginTop"), page.MarginTop);
    Ini.WriteFloat(s, QStringLiteral("MarginBottom"), page.MarginBottom);
    Ini.WriteFloat(s, QStringLiteral("MarginLeft"), page.MarginLeft);
    Ini.WriteFloat(s, QStringLiteral("MarginRight"), page.MarginRight);
    Ini.WriteBool(s, QStringLiteral("MirrorMargins"), page.MirrorMargins);
    Ini.WriteBool(s, QStringLiteral("HeadFootDiffFirst"), page.HeadFootDiffFirst);
    Ini.WriteBool(s, QStringLiteral("HeadFootDiffSecond"), page.HeadFootDiffSecond);
    Ini.WriteBool(s, QStringLiteral("HeadFootDiffOddEven"), page.HeadFootDiffOddEven);
    Ini.WriteFloat(s, QStringLiteral("HeaderFromEdge"), page.HeaderFromEdge);
    // Texts go through IniValue, so a line break in a header comes back as a blank after loading.
    for (int kind = 0; kind < PageKindCount; ++kind)
        Ini.WriteString(s, QStringLiteral("HeaderText") + KindNames[kind], IniValue(page.HeaderText[kind]));
    for (int kind = 0; kind < PageKindCount; ++kind)
        Ini.WriteString(s, QStringLiteral("HeaderFont") + KindNames[kind], FontText(page.HeaderFont[kind]));
    Ini.WriteFloat(s, QStringLiteral("FooterFromEdge"), page.FooterFromEdge);
    for (int kind = 0; kind < PageKindCount; ++kind)
        Ini.WriteString(s, QStringLiteral("FooterText") + KindNames[kind], IniValue(page.FooterText[kind]));
    for (int kind = 0; kind < PageKindCount; ++kind)
        Ini.WriteString(s, QStringLiteral("FooterFont") + KindNames[kind], FontText(page.FooterFont[kind]));
    // These three switches belong to the document, not to its PageLayout, but are stored in the
    // same section.
    Ini.WriteBool(s, QStringLiteral("ShowLineNumbers"), ShowLineNumbers);
    Ini.WriteBool(s, QStringLiteral("ShowWordNumbers"), ShowWordNumbers);
    Ini.WriteBool(s, QStringLiteral("ShowCharNumbers"), ShowCharNumbers);
}

// Expects the section to exist, which LoadFromStrings checks; an empty one would reset nearly
// everything to defaults. Values go through the setters, except the fonts, which are read straight
// into the layout, and a matched paper code.
void TBWDocument::ReadPageLayout(const TBWIniFile& Ini)
{
    const QString& s = PageLayoutSection;
    // The paper size's rule (a phone's or a tablet's page takes its notes
    // off the bottom) is for the user's choice of size: a file keeps the
    // notes where it stored them.
    const bool notesAtPageBottom = NotesAtPageBottom;
    SetPaperSize(PageSizeFromName(Ini.ReadString(s, QStringLiteral("PaperSize"), QString())));
    NotesAtPageBottom = notesAtPageBottom;
    // Set before the size is looked at, because MatchingPaperCode turns the page by this flag.
    SetPortrait(Ini.ReadBool(s, QStringLiteral("Portrait"), true));
    if (PageLayout.PaperSize == PaperCustom) {
        // Only a custom paper reads its size from the file; for a named one the stored width and
        // height are ignored.
        const float width = ReadPoints(Ini, QStringLiteral("PaperWidth"), 0);
        const float height = ReadPoints(Ini, QStringLiteral("PaperHeight"), 0);
        SetPaperWidth(width);
        SetPaperHeight(height);
        // Without a usable size the page is A4; a size that is a named
        // paper's becomes that paper.
        if (!(width > 1) || !(height > 1)) {
            // The tests are put as "not greater than 1" so that a NaN, which fails every
            // comparison and slips through the clamp, also ends up here, along with zero, negative
            // and missing sizes.
            SetPaperSize(PaperA4);
        } else if (const int code = MatchingPaperCode(PageLayout); code >= 0) {
            // Only the code is changed, without SetPaperSize, so the width and height just read
            // stay as they are.
            PageLayout.PaperSize = quint8(code);
        }
    }
    // Lengths are in points: a missing margin becomes 72, one inch, and a missing header or footer
    // distance 36, half an inch.
    SetMarginTop(ReadPoints(Ini, QStringLiteral("MarginTop"), 72));
    SetMarginBottom(ReadPoints(Ini, QStringLiteral("MarginBottom"), 72));
    SetMarginLeft(ReadPoints(Ini, QStringLiteral("MarginLeft"), 72));
    SetMarginRight(ReadPoints(Ini, QStringLiteral("MarginRight"), 72));
    SetMirrorMargins(Ini.ReadBool(s, QStringLiteral("MirrorMargins"), false));
    SetHeadFootDiffFirst(Ini.ReadBool(s, QStringLiteral("HeadFootDiffFirst"), false));
    SetHeadFootDiffSecond(Ini.ReadBool(s, QStringLiteral("HeadFootDiffSecond"), false));
    SetHeadFootDiffOddEven(Ini.ReadBool(s, QStringLiteral("HeadFootDiffOddEven"), false));
    SetHeaderFromEdge(ReadPoints(Ini, QStringLiteral("HeaderFromEdge"), 36));
    // A missing text key empties the header, while a missing font key below leaves the font the
    // document already has.
    for (int kind = 0; kind < PageKindCount; ++kind)
        SetHeaderText(kind, Ini.ReadString(s, QStringLiteral("HeaderText") + KindNames[kind], QString()));
    for (int kind = 0; kind < PageKindCount; ++kind)
        ReadFontKey(Ini, QStringLiteral("HeaderFont") + KindNames[kind], PageLayout.HeaderFont[kind]);
    SetFooterFromEdge(ReadPoints(Ini, QStringLiteral("FooterFromEdge"), 36));
    for (int kind = 0; kind < PageKindCount; ++kind)
        SetFooterText(kind, Ini.ReadString(s, QStringLiteral("FooterText") + KindNames[kind], QString()));
    for (int kind = 0; kind < PageKindCount; ++kind)
        ReadFontKey(Ini, QStringLiteral("FooterFont") + KindNames[kind], PageLayout.FooterFont[kind]);
    // Missing switches turn the numbers off, even if the document showed them before.
    SetShowLineNumbers(Ini.ReadBool(s, QStringLiteral("ShowLineNumbers"), false));
    SetShowWordNumbers(Ini.ReadBool(s, QStringLiteral("ShowWordNumbers"), false));
    SetShowCharNumbers(Ini.ReadBool(s, QStringLiteral("ShowCharNumbers"), false));
}
