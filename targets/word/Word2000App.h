#pragma once
// Microsoft Word as the target: text goes in as RTF through the clipboard
// and a paste; annotated words are EQ fields that the navigation, the
// look-up of the current word, the format picker, merging and splitting
// read back. Word is reached through the object-model interface of
// targets/word/WordApp.h; on Linux its binding reports that Word cannot be
// driven (targets/word/UnavailableWordApp.h).
#include <QChar>
#include <functional>
#include <memory>

#include "targets/AppInterface.h"
#include "targets/word/WordApp.h"

class TProgressScope;

class TWord2000App : public TTargetApp {
public:
    // Writes Word's RTF forms; connects at the first ConnectTarget only.
    TWord2000App();

    bool NeedsSpaceBefore(QChar first) override;
    // False when Word raises.
    bool GetScreenUpdating() override;
    // Errors are ignored.
    void SetScreenUpdating(bool on) override;
    // Three tries to fill the clipboard, then a paste over the selection,
    // a second paste, and the plain text as the last resort.
    bool CommitBuffer() override;
    quint8 ReadAnnotationField(IWordField* field, TWordInfo& info, int charsSlot, int readingSlot,
                               int definitionSlot, bool withFonts) override;
    int TargetKind() override;
    bool ConnectTarget(bool askUser) override;
    int ListDocuments(QStringList& names) override;
    // Pixels to points, truncated; Word's window is left in its normal state.
    void SetWindowBounds(int left, int top, int width, int height, bool activate) override;
    bool DetectDocumentFormat(TBWDocFormat& format, const QString& documentName, bool wholeDocument) override;
    quint8 DetectScript(quint8 defaultScript) override;
    void ApplyLineBreakRules() override;
    void DeleteSelection() override;
    void MergeAnnotatedWords(bool asSuffix) override;
    void SplitAnnotatedWord() override;
    void MergeSuffix() override;
    void BreakParagraph() override;
    void GotoNextWord() override;
    void GotoPreviousWord() override;
    bool GetCurrentWord(TWordInfo& info) override;
    bool PickFormat(TBWFont& chineseFont, TBWFont& romanizationFont, TBWFont& definitionFont) override;
    void CollapseSelection(bool toEnd) override;

    // ---- Converting a document in place (targets/word/WordConversion*.cpp) ----
    int ConvertSelection(const TBWDocFormat& source, const TBWDocFormat& target, const QString& documentName,
                         bool wholeDocument, bool keepFormat, quint8 refreshMode, bool warnExtend) override;
    bool ExtendSelectionToParagraphs() override;
    int SelectNextChineseRun(bool annotated, bool segmented, QString& text, IWordRange*& range) override;
    int SelectNextOtherRun(bool inCell, bool annotated, bool& paragraphEnd, QString& text, IWordRange*& range,
                           int maxLength, bool stopAtParagraph) override;
    void WriteConvertedWords(TWordInfo* words, int count, bool keepFormat, bool spaceAfter, bool spaceBefore,
                             const TBWDocFormat& target, const TBWDocFormat& source, const QString& nextText,
                             const QString& prevText, IWordRange* range) override;
    void InsertFormattedText(const QString& text, const TBWFont& font) override;
    void ReplaceFullWidthAscii() override;
    void ReplacePunctuationForReadings() override;
    int ConvertReadingsOnly(IWordRange* range, quint8 sourceScheme, bool keepFormat, quint8 targetScheme) override;

    // The conversion's steps that are not slots.
    // Words of a run of fields or of segmented text into words; the count.
    int ReadWordsFromFields(TWordInfo* words, IWordRange* range, quint8 refreshMode, bool keepFormat,
                            const TBWDocFormat& target, const TBWDocFormat& source, const QString& nextText,
                            const QString& prevText);
    // The font of each word's first character into its source-script
    // entry; false when the range has no text.
    bool ReadRunFonts(TWordInfo* words, IWordRange* range, bool sourceIsSimplified);
    void ApplyFontToSelection(const TBWFont& font);
    // Every occurrence of find in the selection replaced.
    void ReplaceAllInSelection(const QString& find, const QString& replaceWith, bool matchCase);

    // The progress window of the conversion under way; null outside one.
    TProgressScope* ConversionProgress = nullptr;
    // The ranges the run selectors hand out; valid until the next call.
    TWordRangePtr ChineseRunRange;
    TWordRangePtr OtherRunRange;
    // The last Chinese run was cut at its length limit, not at a word end.
    bool ChineseRunCut = false;

    // Word was closed by the user: the next ConnectTarget attaches again.
    void WordQuit();

    std::unique_ptr<IWordApp> Application;
    // The last character of the text last committed; 0 after a move and a
    // failed commit.
    QChar LastInsertedChar;
};

// A Word font into font: face, size, colour (Word's automatic colour as
// AutomaticColor), bold and italic; the tone and raise fields stay.
void ReadWordFont(const TWordRangeFont& wordFont, TBWFont& font);

// The waits between clipboard attempts; tests make them instant (an empty
// function restores the real sleep).
using TWordSleep = std::function<void(int milliseconds)>;
void SetWordSleep(TWordSleep sleep);
