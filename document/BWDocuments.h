#pragma once
// The annotated Chinese document: one flat list of words plus everything
// that belongs to the document as a whole (scripts and schemes, definition
// languages, paragraph styles, page layout, output options, selection,
// default fonts, tone colours) and the results of the last layout.
//
// Two documents exist at most, the current one and the internal clipboard,
// each reached through its accessor. Fields are read directly and changed
// through their setters, which keep the Saved and LayoutDirty marks.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <optional>

#include "document/BWDocumentWords.h"
#include "document/layout/LayoutChange.h"
#include "document/layout/LayoutIndex.h"
#include "document/layout/LayoutRecords.h"
#include "document/undo/RestorePoints.h"
#include "document/layout/MeasureCache.h"
#include "document/model/DocumentChanges.h"
#include "platform/canvas/Canvas.h"
#include "foundation/DocumentRecords.h"
#include "foundation/RtfBuilder.h"
#include "foundation/fonts/BWFont.h"
#include "foundation/settings/ToneColors.h"
#include "foundation/vocabulary/DocFormat.h"
#include "platform/text/StringList.h"

using TDefLangArray = std::array<QString, DefSlotCount>;

class TBWIniFile;
class TBWPdfDocument;
struct TParStyleLineCache;
class TEntryTextCache;

// The paragraph-end word indexes of a run of paragraphs, in order.
using TBWParKeyWords = QList<int>;

// A document holds at least one and at most this many named styles.
constexpr int MaxParStyles = 999;

// Groups of DefaultFonts and of a style's fonts.
enum : int { dfSimplified = 0, dfTraditional = 1, dfRomanization = 2, dfDefinition = 3 };

class TBWDocument {
public:
    TBWDocument();
    virtual ~TBWDocument();
    TBWDocument(const TBWDocument&) = delete;
    TBWDocument& operator=(const TBWDocument&) = delete;

    // ---- Fields ----
    TBWWordList Words;
    quint8 ChineseMain = 1;          // 1 simplified, 2 traditional
    quint8 Romanization1 = 0;
    quint8 Romanization2 = 0;        // 0 or of the other language
    quint8 ChineseSub = 0;           // 0 or the other script
    TDefLangArray DefLanguages;      // slot N at element N - 1
    QList<TBWParStyle> ParOverrides;
    TBWPageLayout PageLayout;
    bool Saved = false;
    quint8 OutputRom = 0;
    qint32 OutputDefLang = -1;       // 1..10, -1 none
    qint8 OutputChars = 0;           // 0 none, 1 simplified, 2 traditional
    bool SegmentChinOnlyText = false;
    bool LayoutDirty = false;
    // The next layout measures every word, not only the changed ones: set
    // for a new or loaded document and by every change of what all words
    // measure with (output lines, fonts, styles, scripts); cleared by a
    // layout that measured the whole document.
    bool MeasureAll = true;
    qint32 SelFirstWord = 0;
    qint32 SelLastWord = 0;
    quint8 CaretMode = 0;            // 0 whole words, 1 before, 2 after
    TColor SelectionTextColor = 0;
    TColor SelectionColor = 0;
    qint32 PreviewZoom = 100;        // percent, 10..400
    qint8 YiBuAdjustments = 0;       // 0 none, 1 by context, 2 fixed tones
    QString FileName;
    QString Author;
    QString Title;
    TColor OutputMonoColor = ColorUnset;
    bool ShowWordNumbers = false;
    bool ShowCharNumbers = false;
    bool ShowLineNumbers = false;
    qint32 DictChangeCount = 0;
    // The distinct grid-row texts of the words in text order, each with the
    // index of its first word as its object (filled by CountWordFrequencies).
    QList<TStringItem> DistinctRows;
    bool CountFrequencies = false;
    bool OutputInvertLines = false;
    bool OutputToneColorsRom = false;
    bool OutputToneColorsDef = false;
    bool OutputToneColorsChin = false;
    bool AutoRefreshLinks = false;
    bool ReferencesBold = false;
    bool ReferencesItalic = false;
    bool ExportLinks = false;
    bool LinkBorder = false;
    bool PunctNextToMainText = false;
    bool ShowFullRomWithChin = false;
    bool HighlightUnchecked = false;
    bool DualPDFOutput = false;
    bool DualPassActive = false;
    bool LinksDirty = false;
    bool NotesAtPageBottom = false;
    QList<TBWParStyle> ParStyles;    // style 0 is the default style
    std::array<TBWFontArray, 4> DefaultFonts;   // by dfSimplified ...
    QStringList UserProperties;      // name=value, in the order added
    TToneColors ToneColorsMand{};
    TToneColors ToneColorsCant{};
    QList<TBWLineData> Lines;
    QList<TBWLineXRef> Rows;
    bool Printing = false;
    TRestorePoints RestorePoints;   // the undo history

    // ---- Life cycle ----
    void ResetToNew();
    void SetDefaultFonts();
    void SetDefaultPageLayout();
    void ClearWordEntryIDs();
    // Clears the entry ids when the dictionary changed since the last check.
    void RevalidateEntryIds();

    // ---- Links, bookmarks and scripture references (document/links) ----
    // Resolves bookmark links and, with AutoRefreshLinks, pairs scripture
    // references; only when Force or LinksDirty. Clears LinksDirty.
    void ResolveLinks(bool Force);
    // Sets every word's LinkRunStart from the resolved links (and the
    // unresolved ones when asked).
    void AssignLinkRuns(bool IncludeUnresolved);

private:
    // The words with link data (RangeWords) and the reference words, in
    // order: the few a resolution reads after its one walk of the words.
    void ResolveBookmarkLinks(const QList<int>& RangeWords);
    void LinkScriptureReferences(const QList<int>& RangeWords, const QList<int>& ReferenceWords);
    void LinkReferencePair(int MainWord, int SectionWord);

public:
    // ---- Layout and measuring (document/layout) ----
    // Prepares the words (set 1 only) and measures every word (All) or the
    // changed ones, of the whole document (Line outside Lines) or of one
    // line, into metric set 1 or 2. A null Canvas is the measuring canvas.
    void LayoutDocument(bool All, int Line, int MetricsSet, TCanvas* Canvas, float Scale, bool RefreshLinks,
                        bool KeepNonChinesePlain);
    // The extent of Text in the canvas's current font; AdjustSides takes
    // the uneven side bearings of CJK punctuation off.
    void MeasureText(const QString& Text, bool AdjustSides, TCanvas& Canvas, int& Width, int& Height);
    // Sets the canvas font: face, Floor(size x Scale) points, bold and
    // italic; Colour unless it is ColorUnset, else the selection text colour
    // when asked, else the font's.
    void ApplyFontToCanvas(const TBWFont& Font, TCanvas& Canvas, TColor Colour, bool UseSelectionText,
                           float Scale) const;
    // The 96-dpi canvas every layout measures on, made on first use.
    TCanvas* GetMeasureCanvas();
    int GetLineFirstWord(int Index, bool IsLine) const;
    int GetLineOfWord(int Word, bool AsLine) const;
    int GetPageCount() const;
    void SetCharPositions();
    int GetGridColumnCount() const;
    // Page size in points, oriented.
    float GetPageWidth() const;
    float GetPageHeight() const;
    // Breaks the measured words into Lines (set 1 only); in page view then
    // distributes them over pages and builds Rows. Every line anew.
    void Paginate(int Width, bool SimpleView, int MetricsSet);
    // The same from the paragraph of FirstWord on (-1: from the change the
    // layout finds itself), and from the first word it finds changed since
    // the last layout if that comes earlier: the lines before it are kept,
    // and the lines and pages after the change are kept (moved) from where
    // they come back as they were. Every line anew when there was no layout
    // for these settings before.
    void PaginateFrom(int FirstWord, int Width, bool SimpleView);
    // The words changed since the last layout, as far as the layout sees
    // them: words put in, taken out or measured again, and the paragraphs
    // of a changed paragraph override; Whole when styles or settings
    // changed or there was no layout.
    TLayoutChange LayoutChange(int Width, bool SimpleView) const;
    // The page-view rows of the paginated lines; empty in simple view.
    void BuildViewRows(bool SimpleView);
    void AlignLine(int Line, int MetricsSet, int Shift, int Available);
    // Measures one line in set 2 on a drawing canvas and places its words
    // so that the drawn line ends where the laid-out line ends.
    void JustifyLine(int Line, TCanvas& Canvas, float Scale, bool NoJustify, bool KeepNonChinesePlain);

private:
    void PrepareWords(bool RefreshLinks);
    void MeasureWord(int Index, int MetricsSet, TCanvas& Canvas, float Scale, bool KeepNonChinesePlain);
    // The width lines are broken for and the margins inside it.
    struct TLineFrame {
        int Width = 0;
        int MarginLeft = 0;
        int MarginRight = 0;
    };
    TLineFrame LineFrame(int Width, bool SimpleView) const;
    TLayoutBasis LayoutBasis(int Width, bool SimpleView) const;
    void BreakLines(int Width, bool SimpleView);
    // Breaks the words from FirstWord (a paragraph's first) into Out, the
    // first of them line LineBase; stops before a later paragraph's first
    // word when SettlesAt says so. Returns the word it stopped at.
    int BreakLinesFrom(int FirstWord, int LineBase, const TLineFrame& Frame, QList<TBWLineData>& Out,
                       const std::function<bool(int)>& SettlesAt);
    void SetEmptyDocumentLine(int Width, int MarginLeft, int MarginRight);
    void FillViewRows(bool SimpleView);
    // Distributes the lines from StartLine on over the pages from FirstPage
    // on; stops at the first line of a page when SettlesAt(line, page) says
    // the old pages hold from there. Returns where it stopped.
    int DistributePages(int StartLine, int FirstPage, const std::function<bool(int, int)>& SettlesAt);
    void SetVerticalPositions(int FirstLine, int EndLine, int FirstPage);
    // Keeps what this layout was made of for the next one.
    void RecordLayout(int Width, bool SimpleView);
    void KeepLineBreakMarks(int First, int End);
    // Notes words First..Last measured for the layout.
    void NoteMeasured(int First, int Last);
    // The lines from the paragraph of word First on broken again until they
    // come back as they were; returns the first and end line that changed.
    bool BreakChangedLines(const TLayoutChange& Change, int Width, bool SimpleView, int& FirstLine, int& EndLine);
    void PaginateChangedLines(int FirstLine, int EndLine);

    std::unique_ptr<TCanvas> m_measureCanvas;
    TMeasureCache m_measureCache;
    // Word to line and line to row for GetLineOfWord; mutable since a
    // lookup rebuilds it after Lines or Rows changed behind its back.
    mutable TLayoutIndex m_layoutIndex;
    int m_measuringSet = 0;   // the metric set LayoutDocument is measuring, 0 outside it
    TLaidOutRecord m_laidOut;
    QList<TLineBreakMarks> m_lineMarks;   // beside Lines

public:
    // ---- Page texts and placeholders (document/layout) ----
    // The header or footer text of a page's kind, its placeholders expanded
    // for page Page + PageOffset.
    void GetHeaderTextForPage(int Page, int PageOffset, QString& Text) const;
    void GetFooterTextForPage(int Page, int PageOffset, QString& Text) const;
    void GetHeaderFontForPage(int Page, TBWFont& Font) const;
    void GetFooterFontForPage(int Page, TBWFont& Font) const;
    // The stored text or font of page kind 0..3; other indexes give kind 2.
    QString GetHeaderText(int Index) const;
    QString GetFooterText(int Index) const;
    TBWFont GetHeaderFont(int Index) const;
    TBWFont GetFooterFont(int Index) const;
    bool HasHeaderText() const;
    bool HasFooterText() const;
    // {DocTitle}, {PageNum} (PageNum >= 0), {PageCount} (PageCount >= 0),
    // {ChinLang}, {RomScheme}, {DefLang}: long names, short codes.
    void ExpandPlaceholders(const QString& Text, int PageNum, QString& Result, const QString& Separator,
                            int PageCount) const;
    void ExpandShortCodes(const QString& Text, int PageNum, QString& Result, const QString& Separator,
                          int PageCount) const;
    void GetPrintTitle(QString& Title) const;

    // ---- Painting and hit testing (document/paint) ----
    // The caret bar drawn on the line (x on the canvas, y over all rows),
    // if the caret is on it; the editor shows its own bar there. While the
    // main window is active the painter draws the bar itself.
    std::optional<QRect> DrawLine(int Line, TCanvas& Canvas, QRect Rect, bool SimpleView, bool Output,
                                  TColor MonoColour, float Scale, bool ShowMarks, int MetricsSet, bool Plain,
                                  bool MainFormActive = false);
    void DrawPage(TCanvas& Canvas, int OffsetX, int PageOffset, bool ShowMarks, TColor MonoColour, int Page,
                  int OffsetY);
    void DrawHeaderFooter(int Page, bool IsHeader, int PageOffset, float Scale, QRect Rect, TCanvas& Canvas);
    // The word under X on a line (-1 for a line without words) and where
    // the caret goes: 0 on the word, 1 before it, 2 after it.
    int HitTestLine(int Line, int X, int MetricsSet, quint8& Caret);
    int GetWordAtX(int Line, int X);

private:
    void ExpandPageTexts(const QString& Text, int PageNum, QString& Result, const QString& Separator,
                         int PageCount, bool ShortCodes) const;

public:
    // ---- Scripts and romanization ----
    void SetChineseMain(quint8 Script);
    void SetChineseSub(quint8 Script);
    // Both scripts at once (Sub 0 for none; a Sub equal to Main is none).
    // Swapping them keeps every word's two font overrides; the main
    // script's overrides are copied only when a second script appears.
    void SetChineseScripts(quint8 Main, quint8 Sub);
    void SetRomanization1(quint8 Scheme);
    void SetRomanization2(quint8 Scheme);
    void CopyMainFontOverrides();
    bool HasScript(quint8 Script) const;
    bool HasMandarinRom() const;
    bool HasCantoneseRom() const;
    void SaveDefaultLanguages();

    // ---- Definition-language slots 1..10 ----
    int AddDefLanguage(const QString& Name);
    void RemoveDefLanguage(const QString& Name);
    int FindDefLanguage(const QString& Name) const;
    QString GetDefLanguageName(int Slot) const;
    bool IsDefLanguageUsed(int Slot) const;
    bool GetDefLanguageUsed(int Slot) const { return IsDefLanguageUsed(Slot); }
    int GetDefLanguageCount() const;
    int GetFirstDefLanguage() const;
    int GetLastDefLanguage() const;

    // ---- Output options and their names ----
    int GetOutputDefLang() const;
    QString GetOutputDefLangName() const;
    QString GetOutputDefLangAbbrev() const;
    QString GetOutputScriptName() const;
    QString GetOutputScriptAbbrev() const;
    QString GetOutputRomName() const;
    QString GetOutputRomAbbrev() const;
    bool HasColorOverrides() const;
    void SetColorOverrides(bool On);

    // ---- Tone colours ----
    TRomanizationScheme GetToneColorScheme() const;
    TToneColors GetActiveToneColors() const;
    TColor GetToneColor(int Index, bool Mandarin, TColor Default) const;

    // ---- Selection (word indexes 0..count-1) ----
    int GetSelFirstWord() const;
    int GetSelLastWord() const;
    void SetSelFirstWord(int Index);
    void SetSelLastWord(int Index);
    bool HasSelection() const;
    int GetSelWordCount() const;
    TBWWord* GetSelWord(int Offset) const;
    quint8 GetCaretMode() const;
    void SetCaretMode(quint8 Mode);
    void SelectNone();
    void SelectAll();
    void SelectWord(int Index, bool Extend);
    void SelectParagraphs();
    void MoveCaretToStart();

    // ---- Paragraph styles ----
    QString GetNewStyleName() const;
    void SetDefaultParStyles();
    int GetParStyleCount() const;
    void GetParStyle(int Index, TBWParStyle& Style) const;
    int FindParStyle(const QString& Name) const;
    // The new style's index; -1 at MaxParStyles or for a name in use.
    int AddParStyle(const QString& Name, int FromIndex);
    void DeleteParStyle(int Index);
    void MakeParStyleDefault(int Index);

    // ---- Paragraph overrides and paragraphs (word indexes) ----
    void GetParOverride(int Index, TBWParStyle& Style) const;
    int GetParOverrideCount() const;
    void EnsureParOverride(int Index);
    // Widths below 0, Space not above -1 and Color ColorUnset keep theirs.
    void SetParBorders(int Index, int Top, int Bottom, int Left, int Right, float Space, TColor Color);
    void ApplyParStyle(int First, int Last, int StyleIndex, int OverrideIndex, bool ResetFormat);
    void NormalizeParagraphs();
    int GetParagraphEnd(int Index) const;
    void GetParKeyWords(int First, int Last, TBWParKeyWords& Keys) const;
    void GetWordParStyle(int Index, TBWParStyle& Style) const;
    // The record that governs the word's paragraph (its override, else its
    // named style), for changes in place; valid until the style or override
    // list next changes. Null for an index outside the words. A change of
    // its fonts or sizes calls MarkMeasureAll.
    TBWParStyle* GetWordParStylePtr(int Index);
    // The same record read in place, for the word-by-word readers.
    const TBWParStyle& GoverningParStyle(const TBWWord& Word) const;

    // ---- Effective fonts and output texts (word indexes) ----
    void GetWordChineseFont(int Index, bool Simplified, TBWFont& Font) const;
    void GetWordRomFont(int Index, TBWFont& Font) const;
    void GetWordDefFont(int Index, TBWFont& Font) const;
    int GetWordChineseRaise(int Index) const;
    int GetWordRomRaise(int Index) const;
    int GetWordDefRaise(int Index) const;
    bool IsResolvedReference(int Index) const;
    void GetWordOutputChinese(int Index, QString& Text) const;
    void GetWordOutputReading(int Index, QString& Text) const;
    void GetWordOutputDefinition(int Index, QString& Text) const;
    // Lines shown per word: characters, romanization, definition.
    int GetOutputLineCount() const;

    // ---- Auto-format and numbering ----
    // Mode 0 detects 1 (title document) or 2 (chapter document). With
    // KeepFirstParagraph the first paragraph is classified but keeps its
    // style and format: a paste joins it to a paragraph already there.
    void AutoFormat(int Mode, bool KeepFirstParagraph = false);
    void MarkNumberedNoteParagraphs(int First, int Last, int StyleIndex);
    void AutoNumberParagraphs(bool ClearOld);
    void MarkParanotes();

    // ---- Property setters ----
    void SetOutputChars(qint8 Value);
    void SetOutputRom(quint8 Value);
    void SetOutputMonoColor(TColor Value);
    void SetOutputDefLang(int Slot);
    void SetOutputInvertLines(bool Value);
    void SetOutputToneColorsChin(bool Value);
    void SetOutputToneColorsRom(bool Value);
    void SetOutputToneColorsDef(bool Value);
    void SetSegmentChinOnlyText(bool Value);
    void SetAutoRefreshLinks(bool Value);
    void SetExportLinks(bool Value);
    void SetPunctNextToMainText(bool Value);
    void SetNotesAtPageBottom(bool Value);
    void SetAuthor(const QString& Value);
    void SetReferencesBold(bool Value);
    void SetReferencesItalic(bool Value);
    void SetShowFullRomWithChin(bool Value);
    void SetPreviewZoom(int Percent);
    void SetCountFrequencies(bool Value);
    void SetTitle(const QString& Value);
    void SetDualPDFOutput(bool Value);
    void SetHighlightUnchecked(bool Value);
    void SetLinkBorder(bool Value);
    void SetShowWordNumbers(bool Value);
    void SetShowCharNumbers(bool Value);
    void SetShowLineNumbers(bool Value);
    void SetSelectionColor(TColor Value);
    void SetSelectionTextColor(TColor Value);
    void SetLinksDirty(bool Value);
    void SetLayoutDirty(bool Value);
    // Marks a change of how every word measures: MeasureAll and LayoutDirty.
    void MarkMeasureAll();
    void SetSaved(bool Value);
    void SetPrinting(bool Value);
    void SetYiBuAdjustments(qint8 Mode);

    // ---- Page layout ----
    void SetPaperSize(quint8 Code);
    void SetPaperWidth(float Points);
    void SetPaperHeight(float Points);
    void SetPortrait(bool Value);
    void SetMarginTop(float Points);
    void SetMarginBottom(float Points);
    void SetMarginLeft(float Points);
    void SetMarginRight(float Points);
    void SetHeaderFromEdge(float Points);
    void SetFooterFromEdge(float Points);
    void SetMirrorMargins(bool Value);
    void SetHeadFootDiffFirst(bool Value);
    void SetHeadFootDiffSecond(bool Value);
    void SetHeadFootDiffOddEven(bool Value);
    void SetHeaderText(int PageKind, const QString& Text);
    void SetFooterText(int PageKind, const QString& Text);
    void SetHeaderFont(int PageKind, const TBWFont& Font);
    void SetFooterFont(int PageKind, const TBWFont& Font);

    // ---- Exports (document/export) ----
    // Writes the whole document as a DOCX package (LastWord is not used).
    // False, after a message naming the file and the reason, when it could
    // not be written; an existing file is then left as it was.
    bool ExportDocx(const QString& FileName, TColor MonoColour, int LastWord);
    // Writes words FirstWord..LastWord as an XHTML page; false for an
    // invalid range (nothing written) or, after a message, a failed write.
    bool ExportHtml(const QString& FileName, int FirstWord, TColor MonoColour, int LastWord);
    // Writes every page of the page view to one PDF file, replacing FileName
    // only once the whole file is written. False when the document has no
    // words (after a message), when the export was cancelled and its pages
    // discarded (the old file stays), or, after a message, when the file
    // could not be written. PagesKept, when given, tells how many of the
    // document's pages a file holds that the user stopped and kept; -1
    // when the export ran to its end or wrote nothing.
    bool ExportPdf(const QString& FileName, bool AskOnCancel, bool ShowProgress, TColor MonoColour,
                   int* PagesKept = nullptr);
    // Lays the document out and adds its pages to Pdf, numbered from
    // PageOffset + 1; FileCount and FileIndex (from 1) describe a
    // multi-document export (0 and -1 for one document). False when
    // cancelled: ProgressCancelled is then still set when the user chose to
    // discard the pages. A document without words adds nothing and gives
    // true.
    bool ExportPdfPages(TBWPdfDocument& Pdf, int PageOffset, bool AskOnCancel, bool ShowProgress, int FileCount,
                        int FileIndex, TColor MonoColour);
    // The outline entries, named destinations and links of page Page, on
    // the PDF's current page.
    void ExportPageLinks(TBWPdfDocument& Pdf, int Page, int FileIndex);

    // ---- RTF and text copy (document/export) ----
    // The buffer the copy writes into: plain forms, tone maps in the
    // document's active tone colours.
    TRtfBuilder RtfBuilder;
    // Puts words First..Last on the clipboard as RTF and as text in a copy
    // kind (0 as shown, 1/2 simplified/traditional, 3/4 the same segmented,
    // 5 Mandarin, 6 Cantonese); LastCopiedText becomes the text. False, with
    // the clipboard and LastCopiedText untouched, for an invalid range or
    // kind; false, with LastCopiedText empty, when the clipboard could not
    // be written.
    bool CopyToClipboard(int First, int Last, int Kind);
    // Appends one word in a copy kind to RtfBuilder.
    void WriteWordRtf(int Index, bool SpaceBefore, quint8 Kind, bool WithParagraph);
    // Appends one header or footer group (Destination "\\header" ...).
    void WriteHeaderFooterRtf(const QString& Text, const QByteArray& Destination, const TBWFont& Font);

private:
    void WritePageSetupRtf();
    // Words First..Last as table rows, a cell per word: the definition
    // line in a paragraph of its own over the characters and their reading.
    void WriteWordCellsRtf(int First, int Last);
    // The copy's first paragraph opens without a paragraph mark before it.
    bool m_rtfFirstParagraph = false;
    // Set while WriteWordRtf writes the word as a table cell: the
    // definition line the cell shows.
    const QString* m_rtfCellDefinition = nullptr;

public:
    // ---- Word frequencies ----
    void CountWordFrequencies();

    // ---- Document files (.bwdoc, the default files) ----
    // Writes the lines atomically: the file is always the whole old text or
    // the whole new one. False, with the reason in Error, when it could not
    // be written; FileName and Saved then stay as they were.
    bool SaveToFile(const QString& FileName, bool RememberName, bool NoWords, bool WithStyles, bool WithLayout,
                    bool WithProps, QString* Error = nullptr);
    void SaveToStrings(QStringList& Lines, bool WithProps, bool NoWords, bool WithStyles, bool WithLayout);
    // Reads and checks the whole file (ReadDocumentFile) before anything
    // changes; a refused file leaves the document as it was.
    bool LoadFromFile(const QString& FileName, bool WithWords, QString* Error = nullptr);
    void LoadFromStrings(const QStringList& Lines, bool WithWords);
    void WriteDocProperties(TBWIniFile& Ini, bool WithWordCount);
    bool ReadDocProperties(const TBWIniFile& Ini);
    void ReadUserProperties(const TBWIniFile& Ini);
    void WritePageLayout(TBWIniFile& Ini);
    void ReadPageLayout(const TBWIniFile& Ini);
    void WriteParStyles(TBWIniFile& Ini);
    void ReadParStyles(const TBWIniFile& Ini);
    void WriteParStyle(const TBWParStyle& Style, const QString& Section, TBWIniFile& Ini);
    void ReadParStyle(TBWParStyle& Style, const QString& Section, const TBWIniFile& Ini);
    bool SaveDefaultStyles(QString* Error = nullptr);
    bool SaveDefaultPageLayout(QString* Error = nullptr);
    // Reads the user's default styles and page layout, where present.
    void LoadDefaultFiles();
    // Found: Script and Scheme hold the guess.
    bool GuessLegacyLanguages(const QStringList& Lines, quint8& Script, quint8& Scheme);

    // ---- Word lines ----
    void WriteWords(QStringList& Lines, const TBWIniFile& Ini);
    void ReadWords(const QStringList& Lines, bool Legacy);
    // Reads word lines into new words put in at word index At (clamped).
    void InsertWordLines(std::span<const QString> Lines, int At, bool Legacy);
    void ApplyWordCode(int WordIndex, const QString& Code);
    int ParseParStyleOverride(const TBWParStyle& Style, const QString& Text);

    // ---- Undo ----
    // A snapshot of the document as it is, outside an edit: the selection
    // now is the one it started from.
    void AddRestorePoint();
    // A snapshot at the end of an edit that started from Before.
    void AddRestorePoint(const TUndoSelection& Before);
    TUndoSelection CurrentUndoSelection() const;
    bool GotoRestorePoint(int Index);
    void ClearRestorePoints(bool keepCurrent);

    // ---- Changes and their announcement (document/model) ----
    // Tells the listeners what changed (DocumentChanges.h); inside an open
    // edit (TEditScope) it adds to the edit's one announcement instead.
    void AnnounceChange(const TDocChange& Change = {});

private:
    void RestoreWholeForm(const QStringList& Lines);
    void RestoreWordBlocks(const TFormBlocks& Target);
    friend class TEditScope;
    TEditState m_edit;
    void BeginEdit();
    void EndEdit(bool RestorePoint, bool Announce, const TDocChange& Views);

public:
    // ---- Annotation from the dictionary (word indexes) ----
    void RefreshWordFields(int Index, bool Clear, bool Relookup);
    void RefreshAllWordFields();
    bool LookupWordEntry(int Index, bool TrySuffixes);
    bool CopyFieldsFromMatchingWord(int Index);

    // ---- Text import and word editing (document/import, document/editing) ----
    // Appends the words of a plain text and runs the passes after
    // segmentation over the whole document.
    void ImportText(const QString& Text, TWordDivisionMode Mode);
    // The same import a part of a few thousand characters at a time (the
    // parts end at paragraph breaks, so the words come out alike), telling
    // Progress the percentage done after each part. When Progress answers
    // false the import stops there and gives false: the words of the parts
    // read so far stay, without the passes after segmentation.
    bool ImportText(const QString& Text, TWordDivisionMode Mode, const std::function<bool(int)>& Progress);
    // A locked word of entry EntryNo at the caret: replacing the selected
    // words (caret mode 0, keeping their outer punctuation), before (1) or
    // after (2) the first selected word, or appended without a selection.
    // Definition goes into the slot of LanguageName. The new word is left
    // selected with the caret after it; an invalid entry inserts nothing.
    void InsertDictionaryWord(int EntryNo, const QString& Definition, const QString& LanguageName);
    // Position counts over leading, main and trailing text; false unless
    // 0 < Position < their total length.
    bool SplitWord(int Index, int Position, bool Reannotate, bool CopyFromTwins);
    // Joins Second into First (see document/editing/MergeWords.cpp).
    bool MergeWords(int First, int Second, bool AsSuffix, bool UseMatchingWord);
    // Words First..Last (Last = First: the next one too) can become one word.
    bool CanMergeWords(int First, int Last) const;
    bool IsWordSelected(int Index) const;
    // Ends a paragraph at the caret; the editor's views are refreshed.
    void InsertParagraphBreak();
    // Removes every later word whose key (the chosen texts) repeats an
    // earlier one, after the user agrees when Confirm; how many went.
    int DeleteDuplicateWords(bool BySimplified, bool ByTraditional, bool ByMandarin, bool ByCantonese, bool Confirm);

    // ---- Internal clipboard (document/clipboard) ----
    // The clipboard document's words become copies of words First..Last;
    // false, nothing changed, for a bad range.
    bool CopyWords(int First, int Last);
    // Moves words First..Last (the same objects) into the clipboard
    // document; false for a bad range.
    bool CutWords(int First, int Last);
    // Inserts copies of the clipboard document's words at Index (appends
    // when Index is not a word). Option (poAutomatic ...) says whether they
    // are the internal words or the system clipboard's text imported anew.
    // False, nothing changed, when there is nothing to paste.
    bool PasteFromClipboard(int Index, quint8 Option, bool AutoFormat);
    // The same paste under the name the editor's services use.
    bool PasteWordsAt(int Index, quint8 Source, bool AutoFormat) { return PasteFromClipboard(Index, Source, AutoFormat); }
    // Pastes before, after or in place of the selection and selects the
    // pasted words; false, nothing changed, when there is nothing to paste.
    bool PasteBefore(quint8 Option, bool AutoFormat);
    bool PasteAfter(quint8 Option, bool AutoFormat);
    bool PasteOver(quint8 Option, bool AutoFormat);
    // The selected words take the format of the clipboard's first word.
    void PasteFormat();

private:
    // Fills the clipboard document for a paste; true when it has words.
    bool PreparePaste(quint8 Option, bool AutoFormat, bool& Imported);
    // Inserts the prepared words at Index (or appends); how many.
    int InsertClipboardWords(int Index, bool Imported);
    int PastePreparedBefore(bool Imported);

public:
    // ---- HTML and ePub chapter import (document/import) ----
    // Imports one XHTML chapter or HTML page (see document/import/HtmlImport.cpp);
    // false when ProgressCancelled stopped it.
    bool ImportHtml(const QString& Html, TWordDivisionMode Mode, bool AutoFormat, int ProgressBase,
                    int ProgressSpan, const std::function<void(int)>& Progress, bool IncludeAltText,
                    QStringList& UnknownTags);
    // The named styles an import gives to its paragraphs, each -1 when the
    // document has none of the kind.
    void FindImportStyles(int& Heading, int& Subheading, int& Normal, int& Indent, int& Paranote, int& Footnote,
                          int& Caption) const;
    // The first style of ParagraphType whose name contains Part (both
    // lower-cased); -1 when none.
    int FindStyleByNamePart(const QString& Part, int ParagraphType) const;

    // ---- Passes after segmentation (word indexes) ----
    // Last -1 or beyond the end: the last word; First below 0: the first.
    void AdjustYiBu(int First, int Last, bool All);
    void SetAutoCapitals();
    void GetReferencesText(int First, int Last, QString& Text) const;

private:
    void RefreshWord(int Index, bool Clear, bool Relookup, TEntryTextCache& Cache);
    bool HasValidParOverride(const TBWWord& Word) const;
    // Stores Value; a change clears Saved.
    template <typename T>
    void StoreUnsaved(T& Field, const T& Value)
    {
        if (Field != Value) {
            Field = Value;
            Saved = false;
        }
    }
    // Stores Value; a change clears Saved and marks every word for measuring.
    template <typename T>
    void StoreMeasured(T& Field, const T& Value)
    {
        if (Field != Value) {
            StoreUnsaved(Field, Value);
            MarkMeasureAll();
        }
    }
};

// The internal clipboard document: a document that also knows how the
// text last imported into it began and ended.
class TBWClipboard : public TBWDocument {
public:
    // That text began with a line break: its words start a paragraph
    // wherever they are pasted, as they would after a line break in the
    // middle of the text.
    bool StartsParagraph = false;
    // That text ended with a line end (a whole line copied): its last
    // paragraph ends wherever it is pasted, and the words after the caret
    // begin the next one.
    bool EndsParagraph = false;
    // Auto-format was asked for that text: it runs once the paste knows
    // whether the text's first paragraph continues one of the target's.
    bool FormatPending = false;
};

// The current document and the clipboard document, created on first use;
// both hand-outs first clear the words' entry numbers when the dictionary
// has changed since the last call.
TBWDocument* GetCurrentDocument();
TBWClipboard* GetClipboardDocument();
// Frees both; the accessors create fresh ones on their next call.
void FreeDocuments();
