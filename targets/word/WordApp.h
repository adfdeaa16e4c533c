#pragma once
// The part of Microsoft Word's object model that the Word target calls,
// under Word's own names, as an interface of our own. Word itself cannot be
// driven on Linux: the program's binding says so (UnavailableWordApp.h),
// and the tests drive a document held in the test process.
//
// Positions are Word's character positions: 0 is the start of the
// document; the range (start - 1, start) holds the character before the
// cursor. A move answers the count it moved, negative backwards and 0 when
// nothing moved; wdForward / wdBackward ask to go as far as it goes.
// Every failure is an EWordError.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/values/Color.h"

// An error Word raised.
class EWordError : public std::runtime_error {
public:
    explicit EWordError(const std::string& what) : std::runtime_error(what) {}
};

// The automation layer's system error: no server to connect to.
class EWordSystemError : public EWordError {
public:
    using EWordError::EWordError;
};

// A character's font as Word reports it.
struct TWordRangeFont {
    QString Name;
    float Size = 0;   // points
    TColor Color = 0;
    bool Bold = false;
    bool Italic = false;
    bool Superscript = false;
    bool operator==(const TWordRangeFont&) const = default;
};

// The fifteen arguments of Find.Execute, in Word's order.
struct TWordFindArgs {
    QString FindText;
    bool MatchCase = false;
    bool MatchWholeWord = false;
    bool MatchWildcards = false;
    bool MatchSoundsLike = false;
    bool MatchAllWordForms = false;
    bool Forward = true;
    int Wrap = 0;
    bool Format = false;
    QString ReplaceWith;
    int Replace = 0;
    bool MatchKashida = false;
    bool MatchDiacritics = false;
    bool MatchAlefHamza = false;
    bool MatchControl = false;
};

class IWordField;
class IWordRange;
using TWordRangePtr = std::shared_ptr<IWordRange>;
using TWordFieldPtr = std::shared_ptr<IWordField>;

// A stretch of a document. It is live: it moves with the edits before it
// and grows or shrinks with those inside it.
class IWordRange {
public:
    virtual ~IWordRange() = default;
    virtual int Start() = 0;
    virtual int End() = 0;
    virtual QString Text() = 0;
    virtual void Select() = 0;
    // The fields that overlap the range, 1-based.
    virtual int FieldCount() = 0;
    virtual TWordFieldPtr Field(int index) = 0;
    // The font of character p (1-based) of the range.
    virtual TWordRangeFont CharacterFont(int p) = 0;
    // Words (runs of letters and digits with their trailing spaces; any
    // other character on its own), 1-based.
    virtual int WordCount() = 0;
    virtual TWordRangePtr Word(int index) = 0;
    virtual int TableCount() = 0;
    virtual void SetBaseLineAlignment(int alignment) = 0;
};

// One field of a document.
class IWordField {
public:
    virtual ~IWordField() = default;
    virtual QString Code() = 0;
    // The font of character k (1-based) of the code.
    virtual TWordRangeFont CodeCharacterFont(int k) = 0;
    virtual void SetShowCodes(bool show) = 0;
    virtual void Select() = 0;
    // Replaces the field by its result.
    virtual void Unlink() = 0;
};

// Word's selection: a range of the active document and the cursor's moves.
class IWordSelection : public IWordRange {
public:
    // A live copy of the selection's range, which does not follow later
    // moves of the selection.
    virtual TWordRangePtr Range() = 0;
    virtual void SetText(const QString& text) = 0;
    // wdWithInTable answers 1 or 0; the row and column codes a 1-based
    // number, -1 outside a table.
    virtual int Information(int code) = 0;
    // The start of the first cell of the selection; -1 outside a table.
    virtual int FirstCellStart() = 0;
    virtual int FirstTableColumnCount() = 0;
    virtual void SelectRows() = 0;

    virtual int CharacterCount() = 0;
    virtual TWordRangeFont Font() = 0;
    virtual void SetFont(const TWordRangeFont& font) = 0;
    virtual void SetLanguageID(int language) = 0;

    virtual void Collapse(int direction) = 0;
    // Deletes the selection, or count units next to the cursor (backwards
    // for a negative count); the units deleted.
    virtual int Delete(int unit, int count) = 0;
    // Inserts the clipboard's RTF; raises when it has none or it is broken.
    virtual void Paste() = 0;
    virtual void TypeText(const QString& text) = 0;
    virtual void InsertParagraph() = 0;

    virtual int Move(int unit, int count) = 0;
    virtual int MoveLeft(int unit, int count, int extend) = 0;
    virtual int MoveStart(int unit, int count) = 0;
    virtual int MoveEnd(int unit, int count) = 0;
    // The until and while family: characters is a set of characters.
    virtual int MoveUntil(const QString& characters, int count) = 0;
    virtual int MoveWhile(const QString& characters, int count) = 0;
    virtual int MoveStartUntil(const QString& characters, int count) = 0;
    virtual int MoveStartWhile(const QString& characters, int count) = 0;
    virtual int MoveEndUntil(const QString& characters, int count) = 0;
    virtual int MoveEndWhile(const QString& characters, int count) = 0;

    virtual void WholeStory() = 0;
    // Select the next or previous field; nothing (nullptr) when none.
    virtual TWordFieldPtr NextField() = 0;
    virtual TWordFieldPtr PreviousField() = 0;
    virtual void SelectNext(int unit, int count) = 0;
    // Find (and replace) within the selection; true when found.
    virtual bool FindExecute(const TWordFindArgs& args) = 0;
};

// One open document.
class IWordDocument {
public:
    virtual ~IWordDocument() = default;
    virtual QString Name() = 0;
    virtual void Activate() = 0;
    virtual TWordRangePtr Range(int start, int end) = 0;
    virtual void SetKerningByAlgorithm(bool on) = 0;
    virtual void SetJustificationMode(int mode) = 0;
    virtual void SetFarEastLineBreakLevel(int level) = 0;
    virtual void SetNoLineBreakBefore(const QString& characters) = 0;
    virtual void SetNoLineBreakAfter(const QString& characters) = 0;
    virtual void SetFarEastLineBreakLanguage(int language) = 0;
};
using TWordDocumentPtr = std::shared_ptr<IWordDocument>;
using TWordSelectionPtr = std::shared_ptr<IWordSelection>;

// Word's application object.
class IWordApp {
public:
    virtual ~IWordApp() = default;
    // Attaches to a running Word (ckRunningInstance) or starts one
    // (ckRunningOrNew); EWordSystemError when there is none to attach to.
    virtual void Connect(int connectKind) = 0;
    virtual void Disconnect() = 0;
    // Called when the user quits Word.
    virtual void SetOnQuit(std::function<void()> onQuit) = 0;
    virtual QString Version() = 0;

    virtual void SetVisible(bool visible) = 0;
    virtual bool ScreenUpdating() = 0;
    virtual void SetScreenUpdating(bool on) = 0;
    virtual void SetDisplayAlerts(int alerts) = 0;
    virtual void SetCheckLanguage(bool on) = 0;

    virtual void SetWindowState(int state) = 0;
    virtual void SetLeft(int points) = 0;
    virtual void SetTop(int points) = 0;
    virtual void SetWidth(int points) = 0;
    virtual void SetHeight(int points) = 0;
    virtual double PixelsToPoints(double pixels, bool vertical) = 0;
    virtual void Activate() = 0;

    virtual int DocumentCount() = 0;
    // 1-based; raises for an index or a name that is not open.
    virtual TWordDocumentPtr Document(int index) = 0;
    virtual TWordDocumentPtr Document(const QString& name) = 0;
    virtual TWordDocumentPtr AddDocument() = 0;
    virtual TWordDocumentPtr ActiveDocument() = 0;
    virtual TWordSelectionPtr Selection() = 0;

    // Options.SmartCutPaste.
    virtual void SetSmartCutPaste(bool on) = 0;
    // The active window's view: every field shows its code.
    virtual void SetShowFieldCodes(bool show) = 0;
};
