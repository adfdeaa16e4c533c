#pragma once
// The logic of the "Page Setup" dialog, apart from its widgets: the values
// it edits, read from and written to the document, the paper sizes its
// boxes show, which header and footer tab may show, the header and footer
// fonts from their texts, and a field code put into a part's text.
#include <QString>
#include <array>

#include "foundation/DocumentRecords.h"
#include "foundation/fonts/BWFont.h"

class TBWDocument;

// The values the dialog edits. Texts are stored texts ("|" between the
// parts); fonts are font texts in the short form, empty for none.
struct TPageSetupEdit {
    int PaperCode = 3;                  // 0..7
    double PaperWidth = 0;              // as the boxes show them, oriented
    double PaperHeight = 0;
    bool Portrait = true;
    double MarginLeft = 0;
    double MarginTop = 0;
    double MarginRight = 0;
    double MarginBottom = 0;
    bool MirrorMargins = false;
    bool DiffFirst = false;
    bool DiffSecond = false;
    bool DiffOddEven = false;
    double HeaderFromEdge = 0;
    double FooterFromEdge = 0;
    std::array<QString, PageKindCount> HeaderText;
    std::array<QString, PageKindCount> HeaderFont;
    std::array<QString, PageKindCount> FooterText;
    std::array<QString, PageKindCount> FooterFont;
};

// The highest paper code the list offers; larger codes show as A4.
constexpr int LastPaperCode = 7;
constexpr int PaperA4Code = 3;
// The page kinds, which are the tabs' indexes.
enum : int { pkFirstPage = 0, pkSecondPage = 1, pkOddPages = 2, pkEvenPages = 3 };

// The document's layout as the dialog opens with it: a code above 7 as A4,
// a named paper at its portrait size, Custom at the page's oriented size.
TPageSetupEdit PageSetupOf(const TBWDocument& Doc);
// OK: the paper when one is chosen (its size for Custom), the orientation, then the margins
// and the other values, which replace what the paper change set; then the
// texts of the four page kinds, and their fonts whose texts changed.
void ApplyPageSetup(TBWDocument& Doc, const TPageSetupEdit& Edit);

// The portrait size of paper Code 1..7; false for Custom or another code.
bool NamedPaperSize(int Code, double& Width, double& Height);

// Whether tab Tab may show with these flags: First Page only with a
// different first page, Second Page with a different second page, Even
// Pages with different odd and even pages; Odd Pages always.
bool HFTabAllowed(int Tab, const TPageSetupEdit& Edit);
// The tab shown for a wish: Odd Pages for one outside 0..3 or not allowed.
int ShownHFTab(int Tab, const TPageSetupEdit& Edit);

// A header or footer font: the document's normal definition font with
// Text parsed over it when Text is not empty.
TBWFont PageTextFont(const TBWDocument& Doc, const QString& Text);

// Text with Code put in at the 0-based Cursor (clamped); Cursor moves past
// the code. What was typed stays.
QString InsertFieldCode(const QString& Text, int& Cursor, const QString& Code);
