#pragma once
// The program's own document editor as a target. It pastes no RTF: it
// changes the current document's word list directly and reaches the editor
// window only through the document-editor seam, so that this library does
// not depend on the editor's. What comes through here is connecting
// (showing the editor without taking the focus), dictionary entries,
// single punctuation characters, paragraph breaks, moving between words,
// reading the word at the caret, placing the editor window, and the
// tone-coloured RTF characters of a copy while the editor is the target.
#include "targets/AppInterface.h"

class TBWDocApp : public TTargetApp {
public:
    // The builder colours every character by its tone digit.
    TBWDocApp();

    int TargetKind() override;
    // The document's active tone colours are read at every call.
    void EncodeRtfText(const QString& text, bool escapeAll, const TToneDigits& tones, QByteArray& rtf) override;
    // Shows the editor; without one, asks whether to open a new document
    // (only with askUser).
    bool ConnectTarget(bool askUser) override;
    // One punctuation character joins the selected word's leading or
    // trailing text; any other text is ignored. The font is not used.
    void InsertText(const QString& text, const TBWFont& font) override;
    // The entry as a word of the current document, with its definitions
    // (shortened when the options say so) under the dictionary's first
    // language: one undo step.
    bool InsertDictionaryEntry(int entry, const QString& definitions) override;
    void SetWindowBounds(int left, int top, int width, int height, bool activate) override;
    void BreakParagraph() override;
    void GotoNextWord() override;
    void GotoPreviousWord() override;
    // Record 0 the characters, 1 the reading, 2 the definition of the
    // selected word, in the main window's script and scheme.
    bool GetCurrentWord(TWordInfo& info) override;
};
