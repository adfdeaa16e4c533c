#pragma once
// The target application: where the program writes the text it inserts.
// The main window owns one object at a time (TMainForm::TargetApp); its kind
// decides whether text lands nowhere, in Microsoft Word, in OpenOffice.org
// Writer or in the program's own document editor. Callers never test the
// kind: they call the forty virtual operations below, in their fixed order,
// and let the kind answer. The base answers are those of "no target": false,
// 0, -1, 255 or the argument given, and nothing happens.
//
// InsertReading and InsertAnnotatedWord are not operations a kind replaces;
// they are virtual here only so that a recording target in the tests sees
// the main window's three insertions (with InsertText) as calls. Their base
// behaviour builds the text in the buffer and commits it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "foundation/RtfBuilder.h"
#include "foundation/fonts/BWFont.h"
#include "foundation/vocabulary/DocFormat.h"
#include "targets/ConversionFonts.h"
#include "targets/WordTypes.h"

// Room in the record arrays of a conversion run.
constexpr int MaxConversionWords = 100;

// Kind codes, the same numbers as the setting "Application" of section
// "Target Application".
constexpr int tkNone = 0;
constexpr int tkMSWord = 1;
constexpr int tkWriter = 2;
constexpr int tkOwnEditor = 3;

// Each target owns one RTF builder, whose buffer holds the text being
// inserted, and is the builder's insert target: the builder asks it
// whether a space goes first and hands it the buffer to commit.
class TTargetApp : public TRtfInsertTarget {
public:
    // Slot 17, the virtual constructor, is the factory CreateTargetApp.
    TTargetApp() = default;
    virtual ~TTargetApp() = default;
    TTargetApp(const TTargetApp&) = delete;
    TTargetApp& operator=(const TTargetApp&) = delete;

    // ---- The forty operations, in slot order ----
    // 0: whether text beginning with first needs a space before it at the
    // cursor; QChar(0) stands for an annotated word.
    bool NeedsSpaceBefore(QChar first) override;
    // 1, 2: the target's redrawing, switched off around a series of edits.
    virtual bool GetScreenUpdating();
    virtual void SetScreenUpdating(bool on);
    // 3, 4: conversion steps: select the next Chinese run or other run of
    // the part being converted and return its length.
    virtual int SelectNextChineseRun(bool annotated, bool segmented, QString& text, IWordRange*& range);
    virtual int SelectNextOtherRun(bool inCell, bool annotated, bool& paragraphEnd, QString& text,
                                   IWordRange*& range, int maxLength, bool stopAtParagraph);
    // 5: conversion step: the selected run replaced by its converted words.
    virtual void WriteConvertedWords(TWordInfo* words, int count, bool keepFormat, bool spaceAfter,
                                     bool spaceBefore, const TBWDocFormat& target, const TBWDocFormat& source,
                                     const QString& nextText, const QString& prevText, IWordRange* range);
    // 6: conversion step: one text in one font at the cursor.
    virtual void InsertFormattedText(const QString& text, const TBWFont& font);
    // 7: puts the buffer into the target and empties it; true when
    // something was put. The base has nowhere to put it.
    bool CommitBuffer() override;
    // 8: one text run as an RTF group.
    virtual void FormatRun(const QString& text, const TBWFont& font, bool pageFields, const TToneDigits& tones,
                           QByteArray& rtf);
    // 9, 10: RTF font and colour numbers within one build.
    virtual quint8 FontIndex(const QString& name);
    virtual quint8 ColorIndex(TColor colour);
    // 11: colours the tone digits of a reading's RTF.
    virtual void FormatToneNumbers(const QByteArray& rtf, TColor colour, bool superscript, QByteArray& result);
    // 12, 13: conversion steps on the selection's punctuation.
    virtual void ReplaceFullWidthAscii();
    virtual void ReplacePunctuationForReadings();
    // 14: conversion step: one field read into info; a slot n of 1..5 is
    // record n - 1, below 1 not wanted. The field's form, 255 when the
    // field is no annotation.
    virtual quint8 ReadAnnotationField(IWordField* field, TWordInfo& info, int charsSlot, int readingSlot,
                                       int definitionSlot, bool withFonts);
    // 15: the kind code.
    virtual int TargetKind();
    // 16: text to RTF characters.
    virtual void EncodeRtfText(const QString& text, bool escapeAll, const TToneDigits& tones, QByteArray& rtf);
    // 18: makes sure the target runs and has a document open, asking the
    // user only with askUser; true when commands can proceed.
    virtual bool ConnectTarget(bool askUser);
    // 19: adds the names of the open documents; the active one's index,
    // -1 when none.
    virtual int ListDocuments(QStringList& names);
    // 20: plain text at the cursor.
    virtual void InsertText(const QString& text, const TBWFont& font);
    // 21: places the target's main window (screen pixels).
    virtual void SetWindowBounds(int left, int top, int width, int height, bool activate);
    // 22: puts RTF and its text on the clipboard.
    virtual bool CopyRtfToClipboard(const QByteArray& rtf, const QString& text);
    // 23: fills format from the selection or the named whole document;
    // false when it cannot tell.
    virtual bool DetectDocumentFormat(TBWDocFormat& format, const QString& documentName, bool wholeDocument);
    // 24: 1 simplified or 2 traditional for the selected text.
    virtual quint8 DetectScript(quint8 defaultScript);
    // 25: the East Asian line-break rules of the active document.
    virtual void ApplyLineBreakRules();
    // 26: converts the selection or the whole named document; refreshMode
    // 0 converts, 1 refreshes blank definitions, 2 all definitions.
    virtual int ConvertSelection(const TBWDocFormat& source, const TBWDocFormat& target, const QString& documentName,
                                 bool wholeDocument, bool keepFormat, quint8 refreshMode, bool warnExtend);
    // 27: conversion step: readings converted into another scheme.
    virtual int ConvertReadingsOnly(IWordRange* range, quint8 sourceScheme, bool keepFormat, quint8 targetScheme);
    // 28: widens the selection to whole paragraphs; true when it changed.
    virtual bool ExtendSelectionToParagraphs();
    // 29 .. 35: editing at the cursor.
    virtual void DeleteSelection();
    virtual void MergeAnnotatedWords(bool asSuffix);
    virtual void SplitAnnotatedWord();
    virtual void MergeSuffix();
    virtual void BreakParagraph();
    virtual void GotoNextWord();
    virtual void GotoPreviousWord();
    // 36: the annotated word at the cursor: record 0 the characters, 1 the
    // reading, 2 the definition.
    virtual bool GetCurrentWord(TWordInfo& info);
    // 37: the three fonts of the selected annotated word.
    virtual bool PickFormat(TBWFont& chineseFont, TBWFont& romanizationFont, TBWFont& definitionFont);
    // 38: collapses the selection to its end (true) or its start.
    virtual void CollapseSelection(bool toEnd);
    // 39: segments the selected text and writes it back spaced.
    virtual void SpaceSelectedText();

    // ---- The main window's insertions besides InsertText ----
    // A dictionary entry with the definitions chosen for it (joined by
    // "/"), for a kind that files the entry itself: the own editor keeps
    // the entry with its word. False, the base answer, leaves the caller to
    // insert the entry's texts.
    virtual bool InsertDictionaryEntry(int entry, const QString& definitions);
    // A reading at the cursor, after a space when leadingSpace is set and
    // the target asks for one; an empty reading commits nothing.
    virtual void InsertReading(const QString& text, const TBWFont& font, bool leadingSpace);
    // One annotated word at the cursor.
    virtual void InsertAnnotatedWord(bool hasChars, bool hasReading, bool withDefinition, const QString& chars,
                                     const QString& reading, const QString& definition, const TBWFont& charsFont,
                                     const TBWFont& readingFont, const TBWFont& definitionFont, bool useRuby,
                                     bool truncate);

    // ---- The conversion's own segmenter (targets/ConversionSegmenter.h) ----
    // Not slots: every kind segments alike, a TDummyApp included.
    // Divides text (Chinese characters in source's script) into dictionary
    // words and appends one record per word to words (room for
    // MaxConversionWords) from count on; returns the new count. A source
    // marked segmented gives count back untouched. prevText is the
    // non-Chinese text before the run, given to the first step only;
    // nextText the text after it.
    int SegmentForConversion(TWordInfo* words, int count, bool strictPatternWords, bool strictPatternEntry,
                             const TBWDocFormat& target, const TBWDocFormat& source, const QString& nextText,
                             const QString& prevText, const QString& text);
    // Re-divides words read back from annotation fields, from word i
    // (1-based) on, by the pattern tables; i moves past the words a
    // pattern's items settled. False when word i (where i then stands) is
    // still the caller's to fill.
    bool ResegmentFieldWords(TWordInfo* words, int& i, bool strict, const TBWDocFormat& target,
                             const TBWDocFormat& source, const QString& nextText, const QString& prevText, int count);

    // ---- The RTF buffer; empty between operations ----
    void ResetBuffer();
    void AppendRtf(const QByteArray& rtf);
    void AppendRun(const QString& text, const TBWFont& font, bool pageFields = false,
                   const TToneDigits& tones = {});

    // The builder and its buffer. A kind sets its policy when it is made:
    // the base class and TDummyApp keep the plain forms.
    TRtfBuilder Builder;
};

// Stands for "no target": it overrides nothing, so every operation keeps
// the base answer and callers never need a null test.
class TDummyApp : public TTargetApp {};

// The virtual constructor: the target object of a kind code. The own
// editor's code gives a TBWDocApp, Word's a TWord2000App and Writer's a
// TOpenOffice3App at the default UNO address; any other code gives a
// TDummyApp (whose TargetKind is then 0).
std::unique_ptr<TTargetApp> CreateTargetApp(int kind);

// Tests replace the factory; an empty function restores the default.
// The kinds a replaced factory makes stand for applications that work.
using TTargetAppFactory = std::function<std::unique_ptr<TTargetApp>(int kind)>;
void SetTargetAppFactory(TTargetAppFactory factory);

// Whether a target of the kind can work on this system; when not, Reason
// (when given) says why, translated: Microsoft Word cannot be driven on
// Linux, and Writer needs an office that can show its windows. The own
// editor and "no target" always can.
bool TargetKindAvailable(int kind, QString* reason = nullptr);

// The clipboard's name for RTF. Nothing needs registering on Linux; the
// clipboard layer offers "text/richtext" and "application/rtf" beside it.
inline constexpr char RtfClipboardFormat[] = "text/rtf";
