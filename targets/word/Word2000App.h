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
