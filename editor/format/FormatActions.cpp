// The formatting groups' actions, menus and widgets, made from tables and
// bound to their handlers through the window's action list. Their states
// are set by UpdateRibbon (editor/format/RibbonState.cpp), not by update
// callbacks: the rules depend on the page shown. The captions are
// translated with the form's (FormCreate).
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <iterator>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/format/ColourSwatch.h"
#include "foundation/fonts/ColorNames.h"
#include "foundation/vocabulary/DocVocabulary.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/RibbonBar.h"

namespace {

using F = TfrmDocViewer;
using THandler = void (*)(F&, QAction*);

// One row makes one QAction. The handler is a plain function pointer that gets the form and the
// action, so the table needs no form to exist and can be constexpr; only lambdas without captures
// convert to it.
struct TFormatActionRow {
    const char* Name;
    const char* Caption;
    const char* Hint;   // nullptr: the caption
    bool Checkable;
    THandler Execute;   // nullptr: a button that only opens its menu
};

// Name becomes the action's object name and is the key by which SetUpFormatting and the colour
// menu's handlers find it again. A changed name has to be changed there too, since the compiler
// does not check these strings. The four alignment rows pass 0 to 3 to one handler, and the three
// reset rows pass the action itself so that their shared handler can tell them apart.
constexpr TFormatActionRow FormatActions[] = {
    // "Word".
    {"actBold", "Bold", nullptr, true, [](F& f, QAction*) { f.WordBoldExecute(); }},
    {"actItalic", "Italic", nullptr, true, [](F& f, QAction*) { f.WordItalicExecute(); }},
    {"actSuperscript", "Superscript", nullptr, true, [](F& f, QAction*) { f.WordSuperscriptExecute(); }},
    {"actCapitalization", "Capitalization", nullptr, true, [](F& f, QAction*) { f.WordAutoCapExecute(); }},
    // The page view menu's opener of the Word Formatting dialog.
    {"pmiPrevWordFormat", "Edit Word Format...", nullptr, false, [](F& f, QAction*) { f.EditWordFormat(); }},
    // "Paragraph".
    {"actAlignLeft", "Left", "Left-aligned", true, [](F& f, QAction*) { f.ParAlignClick(0); }},
    {"actAlignCenter", "Center", "Centered", true, [](F& f, QAction*) { f.ParAlignClick(1); }},
    {"actAlignRight", "Right", "Right-aligned", true, [](F& f, QAction*) { f.ParAlignClick(2); }},
    {"actAlignJustify", "Justify", "Justified", true, [](F& f, QAction*) { f.ParAlignClick(3); }},
    {"actBorders", "Borders", "Border lines", true, [](F& f, QAction*) { f.btnBordersClick(); }},
    // "Footnotes".
    {"actFNSource", "Source", "Footnote source", true, [](F& f, QAction*) { f.btnFNSourceClick(); }},
    {"actIsFootnote", "Footnote", "Footnote text", true, [](F& f, QAction*) { f.btnIsFootnoteClick(); }},
    {"actIsParanote", "Paragraph Note", "Paragraph note", true, [](F& f, QAction*) { f.btnIsParanoteClick(); }},
    {"pmiNotesAtPageBottom", "Notes at bottom of page", nullptr, true,
     [](F& f, QAction*) { f.pmiNotesAtPageBottomClick(); }},
    {"pmiResetFootnotes", "Reset footnotes", nullptr, false, [](F& f, QAction* a) { f.ResetNotesClick(a); }},
    {"pmiResetParaNotes", "Reset paragraph notes", nullptr, false, [](F& f, QAction* a) { f.ResetNotesClick(a); }},
    {"pmiResetAllNotes", "Reset all notes", nullptr, false, [](F& f, QAction* a) { f.ResetNotesClick(a); }},
    // "Paper".
    {"actPaperSize", "Size", "Paper size", false, nullptr},
    {"actOrientation", "Orientation", "Page orientation", false, nullptr},
    {"pmiPortrait", "Portrait", nullptr, true, [](F& f, QAction* a) { f.OrientationClick(a); }},
    {"pmiLandscape", "Landscape", nullptr, true, [](F& f, QAction* a) { f.OrientationClick(a); }},
    // "Links".
    {"actAutoRefreshLinks", "Auto Refresh", "Automatically refresh links (for export)", true,
     [](F& f, QAction*) { f.btnAutoRefreshLinksClick(); }},
    {"actExportLinks", "Export Links", "Include links when exporting document", true,
     [](F& f, QAction*) { f.btnExportLinksClick(); }},
    {"actLinksBold", "Bold", "Format links in bold", true, [](F& f, QAction*) { f.btnLinksBoldClick(); }},
    {"actLinksItalic", "Italic", "Format links in italic", true, [](F& f, QAction*) { f.btnLinksItalicClick(); }},
    {"actLinkBorder", "Box", "Set box around links", true, [](F& f, QAction*) { f.btnLinkBorderClick(); }},
    // The output options.
    {"pmiDualPagePDF", "Dual Page PDF", nullptr, true, [](F& f, QAction*) { f.pmiDualPagePDFClick(); }},
    {"pmiAutoFormat", "Autoformat", nullptr, false, [](F& f, QAction*) { f.pmiAutoFormatClick(); }},
    {"pmiAutonumberPars", "Autonumber Paragraphs", nullptr, false,
     [](F& f, QAction*) { f.pmiAutonumberParsClick(); }},
    // "Output".
    {"act1Line", "1-line", "View as 1-line document", true, [](F& f, QAction*) { f.btn1LineClick(); }},
    {"act2Line", "2-line", "View as 2-line document", true, [](F& f, QAction*) { f.btn2LineClick(); }},
    {"act3Line", "3-line", "View as 3-line document", true, [](F& f, QAction*) { f.btn3LineClick(); }},
    {"actOutputTrad", "Traditional Chinese", "Simplified or traditional characters", true,
     [](F& f, QAction*) { f.btnOutputTradClick(); }},
    {"actOverrideColors", "Override Colors", "Use tone colors or single color", true,
     [](F& f, QAction*) { f.btnOverrideColorsClick(); }},
    // "Information".
    {"actShowLineNums", "Line Numbers", nullptr, true, [](F& f, QAction*) { f.btnShowLineNumsClick(); }},
    {"actShowWordNums", "Word Numbers", nullptr, true, [](F& f, QAction*) { f.btnShowWordNumsClick(); }},
    {"actShowCharNums", "Character Numbers", nullptr, true, [](F& f, QAction*) { f.btnShowCharNumsClick(); }},
    // The line-content menu.
    {"pmiLCSimp", "Simplified Chinese", nullptr, true, [](F& f, QAction*) { f.pmiLCSimpClick(); }},
    {"pmiLCTrad", "Traditional Chinese", nullptr, true, [](F& f, QAction*) { f.pmiLCTradClick(); }},
    {"pmiLCInsertSpaces", "Add Spaces Between Words", nullptr, true,
     [](F& f, QAction*) { f.pmiLCInsertSpacesClick(); }},
    {"pmiLCDocLanguages", "Document Languages...", nullptr, false, [](F& f, QAction*) { f.ShowDocLanguagesForm(); }},
    {"pmiLCInvertLines", "Invert Line Order", nullptr, true, [](F& f, QAction*) { f.pmiLCInvertLinesClick(); }},
    {"pmiLCShowFullRom", "Show Full Text On Romanization Line", nullptr, true,
     [](F& f, QAction*) { f.pmiLCShowFullRomClick(); }},
    {"pmiLCPunctNextToMain", "Keep Punctuation Next To Main Text", nullptr, true,
     [](F& f, QAction*) { f.pmiLCPunctNextToMainClick(); }},
    // The colour menu.
    {"pmiSCChineseChars", "Chinese Characters", nullptr, true, [](F& f, QAction*) { f.pmiSCChineseCharsClick(); }},
    {"pmiSCRomanization", "Pinyin/Romanization", nullptr, true, [](F& f, QAction*) { f.pmiSCRomanizationClick(); }},
    {"pmiColorSchemeMand", "Color Scheme (Mandarin)...", nullptr, false,
     [](F& f, QAction*) { f.pmiColorSchemeMandClick(); }},
    {"pmiColorSchemeCant", "Color Scheme (Cantonese)...", nullptr, false,
     [](F& f, QAction*) { f.pmiColorSchemeCantClick(); }},
    {"pmiSCHighlightUnchecked", "Highlight Unchecked Words", nullptr, true,
     [](F& f, QAction*) { f.pmiSCHighlightUncheckedClick(); }},
    {"pmiSCNoSpecialColors", "No Special Colors", nullptr, true,
     [](F& f, QAction*) { f.pmiSCNoSpecialColorsClick(); }},
};

// The border patterns in the order of their image indexes.
constexpr const char* BorderItems[] = {
    "No Borders",  "All Borders",  "Top Border",           "Bottom Border",
    "Left Border", "Right Border", "Top and Bottom Borders", "Left and Right Borders",
};

// An entry of the Mandarin or Cantonese submenu. The loop over the Cantonese items recognises a
// separator by its null caption.
struct TSchemeItem {
    const char* Caption;
    int Tag;   // 0: a separator
};

// The tag ends up in two places, the item's "Tag" property and the end of its object name: tag 2
// gives "pmiLCMand2". The Mandarin loop has no separator test, so each row here needs a caption.
constexpr TSchemeItem MandarinItems[] = {
    {"Pinyin (With Tone Marks)", 1}, {"Pinyin (With Tone Numbers)", 2}, {"Pinyin (Without Tones)", 3}};
// The null rows split the list into three groups: Yale, Sidney Lau and Jyutping.
constexpr TSchemeItem CantoneseItems[] = {
    {"Yale (With Tone Marks)", 21}, {"Yale (With Tone Numbers)", 22}, {"Yale (Without Tones)", 23}, {nullptr, 0},
    {"Sidney Lau", 24}, {"Sidney Lau (Without Tones)", 25}, {nullptr, 0},
    {"Jyutping (LSHK)", 26}, {"Jyutping (No Tones)", 27}};

// The colour table's entries that the "Monochrome" menu offers.
constexpr int FirstMonoEntry = 2;
// Both bounds are included, and they index ColorNameTable directly, so that table needs at least
// 31 entries.
constexpr int LastMonoEntry = 30;
// Left out of the "Monochrome" menu, where each item stands for a colour on white.
constexpr TColor White = 0xFFFFFF;
// Added by hand as the last item of "Monochrome".
constexpr TColor Gray = 0x808080;

// The form is the menu's parent and deletes it; the object name lets findChild reach it.
QMenu* MakeMenu(F& Form, const char* Name, const char* Caption)
{
    auto* menu = new QMenu(QString::fromUtf8(Caption), &Form);
    menu->setObjectName(QLatin1String(Name));
    return menu;
}

// Makes an item that the menu owns, so clearing the menu also deletes the item unless another
// widget shows it. The number in "Tag" is how a shared click handler learns which item it got, as
// OutputMonoColorClick and selBorderWidthSelect do.
QAction* MakeItem(QMenu* Menu, const QString& Caption, const QString& Name, int Tag)
{
    QAction* item = Menu->addAction(Caption);
    item->setObjectName(Name);
    item->setProperty("Tag", Tag);
    return item;
}

// Makes a field for a length in points: never below 0, one decimal, arrows moving by 1 pt. The
// caller connects it, as the indent and margin fields have different handlers.
TBlankableDoubleSpin* MakeSpin(F& Form, const char* Name, const char* Hint, double Maximum)
{
    auto* spin = new TBlankableDoubleSpin(&Form);
    spin->setObjectName(QLatin1String(Name));
    spin->setToolTip(QString::fromUtf8(Hint));
    spin->setDecimals(1);
    spin->setRange(0.0, Maximum);
    spin->setSingleStep(1.0);
    spin->setSuffix(QStringLiteral(" pt"));
    return spin;
}

// Creates an action for each table row, with the form as parent. It has to run before anything
// looks an action up by name.
void MakeActions(F& Form)
{
    for (const TFormatActionRow& row : FormatActions) {
        auto* action = new QAction(QString::fromUtf8(row.Caption), &Form);
        action->setObjectName(QLatin1String(row.Name));
        action->setToolTip(QString::fromUtf8(row.Hint ? row.Hint : row.Caption));
        action->setCheckable(row.Checkable);
        // A row without a handler, such as "actPaperSize", still gets its action, but nothing is
        // registered in the action list for it.
        if (!row.Execute)
            continue;
        // The pointer is copied so that the lambda holds the handler itself and not a reference to
        // the loop's row. The form is held by reference, which works because it is the parent of
        // the action.
        const THandler execute = row.Execute;
        Form.aclDocViewForm.Add(action, [&Form, action, execute] { execute(Form, action); });
    }
}

}  // namespace

// Builds the actions, menus and fields of the formatting groups and stores them in the form's
// members. The order inside matters: actions first, then the members that point to them, then the
// menus that use those members. "Capitalization", "Size" and "Monochrome" are created empty here,
// and FillFormatMenus puts their items in later.
void TfrmDocViewer::SetUpFormatting()
{
    MakeActions(*this);
    // Looks up what MakeActions has just made; a name that is not in the table gives null.
    const auto action = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    actBold = action("actBold");
    actItalic = action("actItalic");
    actSuperscript = action("actSuperscript");
    actCapitalization = action("actCapitalization");
    pmiPrevWordFormat = action("pmiPrevWordFormat");
    actAlignLeft = action("actAlignLeft");
    actAlignCenter = action("actAlignCenter");
    actAlignRight = action("actAlignRight");
    actAlignJustify = action("actAlignJustify");
    actBorders = action("actBorders");
    // Image index 1 is bpAll, so until a pattern is picked from the menu the border button draws a
    // box. OnBorderPMIClick later replaces the number with that of the clicked item.
    actBorders->setProperty("ImageIndex", 1);
    actFNSource = action("actFNSource");
    actIsFootnote = action("actIsFootnote");
    actIsParanote = action("actIsParanote");
    pmiNotesAtPageBottom = action("pmiNotesAtPageBottom");
    pmiResetFootnotes = action("pmiResetFootnotes");
    pmiResetParaNotes = action("pmiResetParaNotes");
    pmiResetAllNotes = action("pmiResetAllNotes");
    pmiPortrait = action("pmiPortrait");
    pmiLandscape = action("pmiLandscape");
    actAutoRefreshLinks = action("actAutoRefreshLinks");
    actExportLinks = action("actExportLinks");
    actLinksBold = action("actLinksBold");
    actLinksItalic = action("actLinksItalic");
    actLinkBorder = action("actLinkBorder");
    pmiDualPagePDF = action("pmiDualPagePDF");
    pmiAutoFormat = action("pmiAutoFormat");
    pmiAutonumberPars = action("pmiAutonumberPars");
    act1Line = action("act1Line");
    act2Line = action("act2Line");
    act3Line = action("act3Line");
    actOutputTrad = action("actOutputTrad");
    actOverrideColors = action("actOverrideColors");
    actShowLineNums = action("actShowLineNums");
    actShowWordNums = action("actShowWordNums");
    actShowCharNums = action("actShowCharNums");
    // Pairs an action with the bare name of its picture; the loop below builds the resource path,
    // so "bold" becomes ":/editor/icons/bold.svg".
    const std::pair<QAction*, const char*> pictures[] = {
        {actBold, "bold"}, {actItalic, "italic"}, {actCapitalization, "initial-capitals"},
        {act3Line, "convert-3-lines"}, {actOutputTrad, "toggle-charset"},
    };
    for (const auto& [target, picture] : pictures)
        target->setIcon(QIcon(QStringLiteral(":/editor/icons/%1.svg").arg(QLatin1String(picture))));

    // "Word": the capitalisation modes, filled by FormCreate.
    pmAutoCaps = MakeMenu(*this, "pmAutoCaps", "Capitalization");
    // The menus with check marks set them on aboutToShow, so that they match the document at the
    // moment of opening.
    connect(pmAutoCaps, &QMenu::aboutToShow, this, &TfrmDocViewer::pmAutoCapsPopup);

    // "Paragraph": the style list, the border menu and the width selector.
    cboParStyle = new QComboBox(this);
    cboParStyle->setObjectName(QStringLiteral("cboParStyle"));
    cboParStyle->setToolTip(QStringLiteral("Paragraph style"));
    cboParStyle->setMinimumContentsLength(14);
    cboParStyle->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // QComboBox sends activated only for a choice made by the user. Selecting an entry from code,
    // to show the current paragraph's style, therefore does not run the handler and change the
    // document.
    connect(cboParStyle, &QComboBox::activated, this, [this] { cboParStyleChange(); });
    pmBorders = MakeMenu(*this, "pmBorders", "Borders");
    // The index is at once the item's tag, the end of its name and its image index. The image
    // index is read as a TBorderPattern, so BorderItems has to keep the order of that enum: item 6
    // is "Top and Bottom Borders" and bpTopBottom is 6.
    for (int i = 0; i < int(std::size(BorderItems)); ++i) {
        QAction* item = MakeItem(pmBorders, QString::fromUtf8(BorderItems[i]), QStringLiteral("pmiBorder%1").arg(i), i);
        item->setProperty("ImageIndex", i);
        item->setCheckable(true);
        // Qt toggles a checkable action before it sends triggered, and OnBorderPMIClick relies on
        // this when it reads the item's check.
        connect(item, &QAction::triggered, this, [this, item] { OnBorderPMIClick(item); });
    }
    connect(pmBorders, &QMenu::aboutToShow, this, &TfrmDocViewer::pmBordersPopup);
    selBorderWidth = new QToolButton(this);
    selBorderWidth->setObjectName(QStringLiteral("selBorderWidth"));
    selBorderWidth->setToolTip(QStringLiteral("Border width"));
    // The whole button opens the menu, so it has no click action of its own.
    selBorderWidth->setPopupMode(QToolButton::InstantPopup);
    selBorderWidth->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Wide enough for "6 pt" and its arrow, also while it shows no item.
    selBorderWidth->setMinimumWidth(selBorderWidth->fontMetrics().horizontalAdvance(QStringLiteral("6 pt")) + 28);
    pmBorderWidth = MakeMenu(*this, "pmBorderWidth", "Border width");
    // The width in points is also the tag. selBorderWidthSelect copies the tag to the button, and
    // btnBordersClick takes the width from there.
    for (int width = 1; width <= 6; ++width) {
        QAction* item = MakeItem(pmBorderWidth, QStringLiteral("%1 pt").arg(width),
                                 QStringLiteral("pmiBorderWidth%1").arg(width), width);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { selBorderWidthSelect(item); });
    }
    selBorderWidth->setMenu(pmBorderWidth);
    // The starting state has to agree in all three: width 1, the first item and its text. The tag
    // counts from 1 and ItemIndex from 0.
    selBorderWidth->setProperty("Tag", 1);
    selBorderWidth->setProperty("ItemIndex", 0);
    selBorderWidth->setText(QStringLiteral("1 pt"));

    // "Layout": the spins, which report the user's edits only.
    spnIndentLeft = MakeSpin(*this, "spnIndentLeft", "Left indent", 1000.0);
    spnIndentRight = MakeSpin(*this, "spnIndentRight", "Right indent", 1000.0);
    spnSpaceAbove = MakeSpin(*this, "spnSpaceAbove", "Space above paragraph", 1000.0);
    spnSpaceBelow = MakeSpin(*this, "spnSpaceBelow", "Space below paragraph", 1000.0);
    for (TBlankableDoubleSpin* spin : {spnIndentLeft, spnIndentRight, spnSpaceAbove, spnSpaceBelow})
        connect(spin, &TBlankableDoubleSpin::Edited, this, [this, spin] { spnIndentChange(spin); });
    // The margins are wired in the same way but to a handler of their own, spnMarginChange.
    spnMarginTop = MakeSpin(*this, "spnMarginTop", "Top margin", 1000.0);
    spnMarginLeft = MakeSpin(*this, "spnMarginLeft", "Left margin", 1000.0);
    spnMarginRight = MakeSpin(*this, "spnMarginRight", "Right margin", 1000.0);
    spnMarginBottom = MakeSpin(*this, "spnMarginBottom", "Bottom margin", 1000.0);
    for (TBlankableDoubleSpin* spin : {spnMarginTop, spnMarginLeft, spnMarginRight, spnMarginBottom})
        connect(spin, &TBlankableDoubleSpin::Edited, this, [this, spin] { spnMarginChange(spin); });

    // The menu shows actions that belong to the form. Adding an existing action to a QMenu does
    // not hand over its ownership, so the members stay valid whatever happens to the menu.
    pmFootnotes = MakeMenu(*this, "pmFootnotes", "Footnotes");
    pmFootnotes->addAction(pmiNotesAtPageBottom);
    pmFootnotes->addSeparator();
    for (QAction* item : {pmiResetFootnotes, pmiResetParaNotes, pmiResetAllNotes})
        pmFootnotes->addAction(item);
    connect(pmFootnotes, &QMenu::aboutToShow, this, &TfrmDocViewer::pmFootnotesPopup);
    // Only the frame is made here; the sizes come from FillFormatMenus, while the two orientations
    // below are ordinary actions from the table.
    pmPaperSize = MakeMenu(*this, "pmPaperSize", "Size");
    connect(pmPaperSize, &QMenu::aboutToShow, this, &TfrmDocViewer::pmPaperSizePopup);
    pmPaperOrientation = MakeMenu(*this, "pmPaperOrientation", "Orientation");
    pmPaperOrientation->addAction(pmiPortrait);
    pmPaperOrientation->addAction(pmiLandscape);
    connect(pmPaperOrientation, &QMenu::aboutToShow, this, &TfrmDocViewer::pmPaperOrientationPopup);

    // No button gets this menu here; ConnectFormatGroups opens it on a double click in the
    // "tlbOutput" group.
    pmOutputOptions = MakeMenu(*this, "pmOutputOptions", "Output Options");
    for (QAction* item : {pmiDualPagePDF, pmiAutoFormat, pmiAutonumberPars})
        pmOutputOptions->addAction(item);
    connect(pmOutputOptions, &QMenu::aboutToShow, this, &TfrmDocViewer::pmOutputOptionsPopup);

    // The line-content menu, shared by the three line buttons.
    pmLineContent = MakeMenu(*this, "pmLineContent", "Line Content");
    pmLineContent->addAction(action("pmiLCSimp"));
    pmLineContent->addAction(action("pmiLCTrad"));
    pmLineContent->addAction(action("pmiLCInsertSpaces"));
    pmLineContent->addSeparator();
    // The submenu's own name is the stem of its items' names: "pmiLCMand" holds "pmiLCMand1" to
    // "pmiLCMand3".
    QMenu* mandarin = MakeMenu(*this, "pmiLCMand", "Mandarin");
    for (const TSchemeItem& item : MandarinItems) {
        QAction* scheme = MakeItem(mandarin, QString::fromUtf8(item.Caption),
                                   QStringLiteral("pmiLCMand%1").arg(item.Tag), item.Tag);
        scheme->setCheckable(true);
        // These items are registered in the form's action list, like the table's actions, and not
        // connected directly as the border items are.
        aclDocViewForm.Add(scheme, [this, scheme] { OutputMandarinClick(scheme); });
    }
    pmLineContent->addMenu(mandarin);
    QMenu* cantonese = MakeMenu(*this, "pmiLCCant", "Cantonese");
    for (const TSchemeItem& item : CantoneseItems) {
        // A null caption has to be caught before MakeItem, which would turn it into an item
        // without text instead of a line.
        if (!item.Caption) {
            cantonese->addSeparator();
            continue;
        }
        QAction* scheme = MakeItem(cantonese, QString::fromUtf8(item.Caption),
                                   QStringLiteral("pmiLCCant%1").arg(item.Tag), item.Tag);
        scheme->setCheckable(true);
        aclDocViewForm.Add(scheme, [this, scheme] { OutputCantoneseClick(scheme); });
    }
    pmLineContent->addMenu(cantonese);
    // Unlike the menu's other separators this one gets a name, so that it can be found later
    // together with the language items that follow it.
    pmLineContent->addSeparator()->setObjectName(QStringLiteral("pmiLCSepDef"));
    // One item for each definition language slot, counted from 1 as the slots are.
    for (int slot = 1; slot <= 10; ++slot) {
        // Padded to two digits for the caption and the name, while the tag stays the plain number:
        // slot 3 gives "Language 03", "pmiLCDef03" and tag 3, slot 10 gives "pmiLCDef10".
        const QString number = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
        QAction* item = MakeItem(pmLineContent, QStringLiteral("Language ") + number,
                                 QStringLiteral("pmiLCDef") + number, slot);
        item->setCheckable(true);
        aclDocViewForm.Add(item, [this, item] { OutputDefLanClicked(item); });
    }
    pmLineContent->addSeparator();
    pmLineContent->addAction(action("pmiLCDocLanguages"));
    pmLineContent->addSeparator();
    // These come from the table and have no member of their own, so they are fetched by name.
    for (const char* name : {"pmiLCInvertLines", "pmiLCShowFullRom", "pmiLCPunctNextToMain"})
        pmLineContent->addAction(action(name));

    // The colour menu; "Monochrome" is filled by FormCreate.
    pmOverrideColors = MakeMenu(*this, "pmOverrideColors", "Override Colors");
    pmiSCToneColors = MakeMenu(*this, "pmiSCToneColors", "Tone Colors");
    // A submenu's title is an action too. It has to be checkable for pmOverrideColorsPopup to show
    // a check mark on it, and the same goes for "Monochrome" below.
    pmiSCToneColors->menuAction()->setCheckable(true);
    pmiSCToneColors->addAction(action("pmiSCChineseChars"));
    pmiSCToneColors->addAction(action("pmiSCRomanization"));
    pmiSCToneColors->addSeparator();
    pmiSCToneColors->addAction(action("pmiColorSchemeMand"));
    pmiSCToneColors->addAction(action("pmiColorSchemeCant"));
    // Opening the submenu refreshes its two check marks; the outer menu's popup handler does not
    // set them.
    connect(pmiSCToneColors, &QMenu::aboutToShow, this, &TfrmDocViewer::pmiSCToneColorsClick);
    pmOverrideColors->addMenu(pmiSCToneColors);
    pmiSCMonoChrome = MakeMenu(*this, "pmiSCMonoChrome", "Monochrome");
    pmiSCMonoChrome->menuAction()->setCheckable(true);
    pmOverrideColors->addMenu(pmiSCMonoChrome);
    pmOverrideColors->addAction(action("pmiSCHighlightUnchecked"));
    pmOverrideColors->addAction(action("pmiSCNoSpecialColors"));
    connect(pmOverrideColors, &QMenu::aboutToShow, this, &TfrmDocViewer::pmOverrideColorsPopup);
}

// Fills the three menus whose captions come from the vocabulary functions and the colour table.
// SetUpFormatting must have run before, as it creates the menus. Each menu is cleared first, so
// the items added here are its only ones.
void TfrmDocViewer::FillFormatMenus()
{
    // Step 3: the capitalisation modes and the paper sizes, by code.
    pmAutoCaps->clear();
    // Modes 0 to 5 make six items; the mode is the tag, and CapitalizationName supplies the
    // caption through its second argument.
    for (int mode = 0; mode <= 5; ++mode) {
        QString name;
        CapitalizationName(mode, name);
        QAction* item = MakeItem(pmAutoCaps, name, QStringLiteral("pmiAutoCaps%1").arg(mode), mode);
        item->setCheckable(true);
        aclDocViewForm.Add(item, [this, item] { AutoCapsClick(item); });
    }
    pmPaperSize->clear();
    // Paper codes start at 1, unlike the capitalisation modes, so the names run from
    // "pmiPaperSize1" to "pmiPaperSize7".
    for (quint8 code = 1; code <= 7; ++code) {
        QString name;
        PageSizeName(code, name);
        QAction* item = MakeItem(pmPaperSize, name, QStringLiteral("pmiPaperSize%1").arg(code), code);
        item->setCheckable(true);
        aclDocViewForm.Add(item, [this, item] { PaperSizeClick(item); });
    }
    // Step 4: "Monochrome", black first and grey last, each colour once.
    pmiSCMonoChrome->clear();
    // The item's name uses the number of items already in the menu, which is read before the new
    // one is added: black becomes "pmiMono0" and the next colour "pmiMono1". The colour itself
    // travels in the tag, where OutputMonoColorClick picks it up.
    const auto addColour = [this](const QString& caption, TColor colour) {
        QAction* item = MakeItem(pmiSCMonoChrome, caption, QStringLiteral("pmiMono%1").arg(pmiSCMonoChrome->actions().size()),
                                 int(colour));
        // The swatch is drawn as a QImage and has to become a pixmap before an icon can take it.
        item->setIcon(QIcon(QPixmap::fromImage(DrawColourSwatch(colour))));
        aclDocViewForm.Add(item, [this, item] { OutputMonoColorClick(item); });
    };
    addColour(QStringLiteral("Black and White"), 0);
    for (int entry = FirstMonoEntry; entry <= LastMonoEntry; ++entry) {
        const TIntStrMap& colour = ColorNameTable[entry];
        // The test is on the value and not on the name, so an entry equal to 0xFFFFFF is passed
        // over wherever it stands between the bounds.
        if (TColor(colour.Value) == White)
            continue;
        // The table's names are turned into readable captions: a name like Dark_Red would become
        // "Dark Red and White". The replacement works on a QString copy, so the table keeps its
        // underscores.
        addColour(QString(colour.Name).replace(QLatin1Char('_'), QLatin1Char(' ')) + QStringLiteral(" and White"),
                  TColor(colour.Value));
    }
    addColour(QStringLiteral("Gray and White"), Gray);
}

// Connects the ribbon groups with the dialogs and menus of the form. The groups are searched by
// name below tbcMain, so the ribbon has to be built before this runs.
void TfrmDocViewer::ConnectFormatGroups()
{
    // Each group's option button and the method it opens. Some methods appear twice because two
    // groups lead to the same dialog, such as "tlbPageLayout" and "tlbMargins" to OpenPageForm.
    const std::pair<const char*, void (TfrmDocViewer::*)()> options[] = {
        {"tlbWordFormat", &TfrmDocViewer::EditWordFormat},
        {"tlbParagraphFormat", &TfrmDocViewer::EditParStyle},
        {"tlbLayoutParagraph", &TfrmDocViewer::EditParStyle},
        {"grpGoTo", &TfrmDocViewer::tlbLinksOptionClick},
        {"tlbLinks", &TfrmDocViewer::tlbLinksOptionClick},
        {"tlbPageLayout", &TfrmDocViewer::OpenPageForm},
        {"tlbMargins", &TfrmDocViewer::OpenPageForm},
        {"tlbOutput", &TfrmDocViewer::ShowDocLanguagesForm},
    };
    for (const auto& [name, handler] : options) {
        auto* group = tbcMain->findChild<TRibbonGroup*>(QLatin1String(name));
        // The form is the receiver, so Qt ends the connection when either the group or the form is
        // destroyed.
        connect(group, &TRibbonGroup::OptionClicked, this, handler);
    }
    // A double click in the group opens the output options at the mouse pointer. QMenu's popup
    // returns at once and does not wait for a choice.
    connect(tbcMain->findChild<TRibbonGroup*>(QStringLiteral("tlbOutput")), &TRibbonGroup::DoubleClicked, this,
            [this] { pmOutputOptions->popup(QCursor::pos()); });
    // The line buttons share one menu: the button whose arrow was pressed
    // (down, or under the mouse) says which.
    connect(pmLineContent, &QMenu::aboutToShow, this, [this] {
        // The tag is also the digit in the button's name, so tag 2 looks for "btn2Line". A button
        // that is not found is passed over.
        for (int tag = 1; tag <= 3; ++tag) {
            const auto* button = tbcMain->findChild<QToolButton*>(QStringLiteral("btn%1Line").arg(tag));
            if (button && (button->isDown() || button->underMouse()))
                btn123LineDropDown(tag);
        }
        // Runs after the loop, so btn123LineDropDown has already been told the line when the
        // menu's items are prepared. It also runs when no line button is pressed or under the
        // mouse.
        pmLineContentPopup();
    });
}
