#pragma once
// The page-layout, paragraph-style and tab records of annotated documents.
// They live beside the globals because the settings and the editor's
// dialogs carry them too, not only the document model.
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

#include "foundation/fonts/BWFont.h"

// A tab stop of a paragraph style. Styles carry an empty list of them; the
// document file writes the list as an empty "Tabs" key.
struct TBWDocTab {
    qint32 Position = 0;
    qint32 Kind = 0;
    QString Text;

    bool operator==(const TBWDocTab&) const = default;
};

// Page kinds index the header and footer arrays.
enum TPageKind { pkFirst = 0, pkSecond = 1, pkOdd = 2, pkEven = 3 };
constexpr int PageKindCount = 4;

// Paper, margins, headers and footers; lengths in points.
struct TBWPageLayout {
    quint8 PaperSize = 0;         // 0 custom, 1 Letter, 2 A3, 3 A4, 4 A5, 5 A6, 6 Phone, 7 Tablet
    float PaperWidth = 0;         // as stored, not oriented
    float PaperHeight = 0;
    bool Portrait = false;
    float MarginTop = 0;
    float MarginBottom = 0;
    float MarginLeft = 0;
    float MarginRight = 0;
    bool MirrorMargins = false;   // kept and saved; nothing else reads it
    bool HeadFootDiffFirst = false;
    bool HeadFootDiffSecond = false;
    bool HeadFootDiffOddEven = false;
    float HeaderFromEdge = 0;
    std::array<QString, PageKindCount> HeaderText;   // left|centre|right
    std::array<TBWFont, PageKindCount> HeaderFont;
    float FooterFromEdge = 0;
    std::array<QString, PageKindCount> FooterText;
    std::array<TBWFont, PageKindCount> FooterFont;
};

// A paragraph style, named or a paragraph's private override. The file
// keys carry the field names; each font array holds the normal, bold and
// italic font (keys DefFontSimpNormal, DefFontSimpBold, DefFontSimpItalic ...).
struct TBWParStyle {
    QString StyleName;            // at most 30 characters
    quint8 Alignment = 0;         // 0 left, 1 centre, 2 right, 3 justified
    quint8 ParagraphType = 0;     // 0 main text, 1 paragraph note, 2 footnote
    float IndentLeft = 0;
    float IndentRight = 0;
    float IndentFirstLine = 0;
    float SpaceAbove = 0;
    float SpaceBelow = 0;
    float LineSpacing = 1.0f;     // factor
    bool IgnoreSpaceAtPageTop = true;
    bool KeepWithNext = false;
    bool KeepLinesTogether = false;
    bool PageBreakBefore = false;
    qint32 BorderWidthTop = 0;
    qint32 BorderWidthBottom = 0;
    qint32 BorderWidthLeft = 0;
    qint32 BorderWidthRight = 0;
    float BorderSpaceFromText = 4.0f;
    TColor BorderColor = 0;
    qint8 DefaultCaps = 0;        // 0 automatic, 1 capitalise every word, ...
    qint32 DefaultFontStyle = 0;  // 0 normal, 1 bold, 2 italic
    TBWFontArray DefFontSimp;
    TBWFontArray DefFontTrad;
    TBWFontArray DefFontRom;
    TBWFontArray DefFontDef;
    QList<TBWDocTab> Tabs;

    bool operator==(const TBWParStyle&) const = default;
};

constexpr int MaxStyleNameLength = 30;

// Resets the record to a plain style: the values above and the default
// style fonts of the settings, the character fonts in black.
void InitParStyle(TBWParStyle& Style);
