// Creating a document and turning it into a new, empty one with the
// defaults of the settings.
#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "foundation/settings/Options.h"

namespace {

// Red sits in the lowest byte: Rgb(255, 0, 0) is 0x0000FF, the reverse of the usual 0xRRGGBB
// order.
constexpr TColor Rgb(int r, int g, int b)
{
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

constexpr TColor DefaultSelectionColor = Rgb(182, 202, 234);
constexpr int DefaultZoom = 150;
constexpr quint8 PaperA4 = 3;

} // namespace

// The dictionary must exist before the first document is made, as its change count is read here.
// ResetToNew then gives the remaining state its starting values.
TBWDocument::TBWDocument() : Words(this)
{
    DictChangeCount = GetDictionary()->ChangeCount;
    ResetToNew();
}

TBWDocument::~TBWDocument() = default;

void TBWDocument::SetDefaultFonts()
{
    TBWOptions* options = GetOptions();
    options->BuildDefaultStyleFonts(false, DefaultFonts[dfTraditional], DefaultFonts[dfRomanization],
                                    DefaultFonts[dfDefinition]);
    // Both calls receive the same romanization and definition fonts, so whatever this second one
    // writes there stands.
    options->BuildDefaultStyleFonts(true, DefaultFonts[dfSimplified], DefaultFonts[dfRomanization],
                                    DefaultFonts[dfDefinition]);
    // The colours are set after the fonts are built, so that building cannot replace them: black
    // characters, red romanization and blue definitions in all three variants.
    for (int v = 0; v < 3; ++v) {
        DefaultFonts[dfSimplified][v].Color = 0;
        DefaultFonts[dfTraditional][v].Color = 0;
        DefaultFonts[dfRomanization][v].Color = Rgb(255, 0, 0);
        DefaultFonts[dfDefinition][v].Color = Rgb(0, 0, 255);
    }
    MarkMeasureAll();
}

void TBWDocument::SetDefaultPageLayout()
{
    SetPaperSize(PaperA4);
    PageLayout.Portrait = true;
    PageLayout.MarginTop = PageLayout.MarginBottom = PageLayout.MarginLeft = PageLayout.MarginRight = 72;
    PageLayout.HeaderFromEdge = PageLayout.FooterFromEdge = 36;
    // Headers and footers start from the definition font, so SetDefaultFonts has to run first.
    // That font is blue by default, hence the reset to black.
    TBWFont font = DefaultFonts[dfDefinition][0];
    font.Color = 0;
    font.ToneColor = ColorUnset;
    for (int kind = 0; kind < PageKindCount; ++kind) {
        PageLayout.HeaderText[kind].clear();
        PageLayout.HeaderFont[kind] = font;
        PageLayout.FooterFont[kind] = font;
        PageLayout.FooterText[kind] = QStringLiteral("|{PageNum}");
    }
}

// Also reuses a document that already has content. The words go first, so the setters below that
// walk them, such as SetRomanization2, have none to alter.
void TBWDocument::ResetToNew()
{
    DistinctRows.clear();
    Words.Clear();
    ParOverrides.clear();
    Lines.clear();
    Rows.clear();
    SetOutputInvertLines(false);
    SetDefaultFonts();
    SetDefaultParStyles();
    SetDefaultPageLayout();
    LoadDefaultFiles();
    UserProperties.clear();

    // The order matters: SetChineseSub refuses the main script, SetRomanization2 refuses the
    // language of the first scheme, and SetRomanization1 may itself overwrite the second scheme.
    // Each main value is therefore set before its second one.
    TBWOptions* options = GetOptions();
    SetChineseMain(quint8(options->GetDefaultMainLang()));
    SetRomanization1(quint8(options->GetDefaultMainRom()));
    SetChineseSub(quint8(options->GetDefaultSubLang()));
    SetRomanization2(quint8(options->GetDefaultSubRom()));
    const QStringList languages = options->GetDefaultDefLangs().split(u';');
    // Slots beyond the list are emptied, so no name from the previous document survives. The
    // closing semicolon of a saved list only yields one more empty entry.
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        DefLanguages[slot - 1] = slot <= languages.size() ? languages[slot - 1] : QString();

    SetOutputInvertLines(options->GetDefaultInvertLines());
    // The output choices follow the document's own script and scheme, so they come after the
    // language setters.
    SetOutputChars(qint8(ChineseMain));
    SetOutputRom(Romanization1);
    SetOutputDefLang(1);
    SetOutputMonoColor(ColorUnset);
    SetSegmentChinOnlyText(false);
    SetYiBuAdjustments(qint8(options->YiBuTones));

    SetReferencesBold(true);
    SetReferencesItalic(false);
    SetAutoRefreshLinks(true);
    SetExportLinks(true);

    ToneColorsMand = options->GetToneColorsMand();
    ToneColorsCant = options->GetToneColorsCant();

    SetPunctNextToMainText(true);
    SetShowFullRomWithChin(true);
    SetSelectionColor(DefaultSelectionColor);
    SetSelectionTextColor(0);
    // The setters ignore word 0 of the empty document; a selection left
    // from the words just cleared must not come back with new words.
    SelFirstWord = 0;
    SelLastWord = 0;
    SetCaretMode(2);
    SetPreviewZoom(DefaultZoom);
    SetTitle(QString());
    FileName.clear();
    // Set after the setters above, so that nothing they marked makes a new document look edited.
    // MeasureAll stays on for the words to come.
    Saved = true;
    LayoutDirty = false;
    MeasureAll = true;

    // The history is emptied once the state is complete, and its first restore point then holds
    // the finished empty document. Taken earlier, that point would hold half-set defaults.
    ClearRestorePoints(false);
    RestorePoints.SetEnabled(true);
    AddRestorePoint();
}
