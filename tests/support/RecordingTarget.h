/*
 * Stands in for a word processor so that a test can drive code written against TTargetApp and then
 * read what was asked. An override writes its line to Calls first and only then answers, in one of
 * three ways: from a public field the test set beforehand, with a fixed result, or by passing the
 * call to the base class. The base class gathers text in Builder, and CommitBuffer moves it from
 * there to Committed and CommittedText. The exception to recording first is InsertDictionaryEntry,
 * which looks at Kind before it writes anything.
 */
#pragma once
// A target application for tests: records every call of its virtual
// operations (the forty slots and the insertions) with the arguments, as
// "Name(arg,arg)". TargetKind and ConnectTarget answer as the test sets
// them, and a committed buffer is kept in Committed (its RTF body) and
// CommittedText. The operations that build text keep their base behaviour,
// so an insertion produces the RTF the real kinds would receive.
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>

#include "targets/AppInterface.h"
#include "targets/owneditor/BWDocApp.h"

class TRecordingTarget : public TTargetApp {
public:
    explicit TRecordingTarget(int kind = tkNone) : Kind(kind) {}

    bool NeedsSpaceBefore(QChar first) override
    {
        // A null character is written as "#0", so that the line holds visible text and not an
        // embedded NUL.
        Record("NeedsSpaceBefore", {first.isNull() ? QStringLiteral("#0") : QString(first)});
        return SpaceBefore;
    }
    bool GetScreenUpdating() override
    {
        Record("GetScreenUpdating", {});
        return ScreenUpdating;
    }
    void SetScreenUpdating(bool on) override
    {
        Record("SetScreenUpdating", {Bool(on)});
        // Kept so that GetScreenUpdating gives back the last value set: code that saves the state,
        // turns updating off and restores it sees its own changes.
        ScreenUpdating = on;
    }
    // Returns 0 and leaves both reference arguments as the caller passed them; only the two flags
    // are recorded.
    int SelectNextChineseRun(bool annotated, bool segmented, QString&, IWordRange*&) override
    {
        Record("SelectNextChineseRun", {Bool(annotated), Bool(segmented)});
        return 0;
    }
    int SelectNextOtherRun(bool inCell, bool annotated, bool&, QString&, IWordRange*&, int maxLength,
                           bool stopAtParagraph) override
    {
        Record("SelectNextOtherRun", {Bool(inCell), Bool(annotated), QString::number(maxLength), Bool(stopAtParagraph)});
        return 0;
    }
    void WriteConvertedWords(TWordInfo*, int count, bool keepFormat, bool spaceAfter, bool spaceBefore,
                             const TBWDocFormat&, const TBWDocFormat&, const QString& nextText,
                             const QString& prevText, IWordRange*) override
    {
        // The word records, both formats and the range are not in the recorded line; a test sees
        // the count, the flags and the neighbouring texts.
        Record("WriteConvertedWords",
               {QString::number(count), Bool(keepFormat), Bool(spaceAfter), Bool(spaceBefore), nextText, prevText});
    }
    // Records only and does not call the base class, so this text never enters Builder and a later
    // CommitBuffer does not see it.
    void InsertFormattedText(const QString& text, const TBWFont& font) override
    {
        Record("InsertFormattedText", {text, font.Name});
    }
    bool CommitBuffer() override
    {
        Record("CommitBuffer", {});
        // Must be read before ResetBuffer below. The RTF body alone decides: with an empty body
        // nothing is kept and the result is false, whatever PlainText holds.
        const bool put = !Builder.RtfBody.isEmpty();
        if (put) {
            Committed.append(Builder.RtfBody);
            CommittedText.append(Builder.PlainText);
        }
        // Runs in both cases, so that each commit starts from a fresh buffer and no text is
        // committed twice.
        ResetBuffer();
        return put;
    }
    void FormatRun(const QString& text, const TBWFont& font, bool pageFields, const TToneDigits& tones,
                   QByteArray& rtf) override
    {
        Record("FormatRun", {text, font.Name, Bool(pageFields), tones});
        // The base class works on this same object, so a virtual operation it calls is recorded
        // too, after the line for FormatRun.
        TTargetApp::FormatRun(text, font, pageFields, tones, rtf);
    }
    quint8 FontIndex(const QString& name) override
    {
        Record("FontIndex", {name});
        return TTargetApp::FontIndex(name);
    }
    quint8 ColorIndex(TColor colour) override
    {
        Record("ColorIndex", {QString::number(colour)});
        return TTargetApp::ColorIndex(colour);
    }
    void FormatToneNumbers(const QByteArray& rtf, TColor colour, bool superscript, QByteArray& result) override
    {
        Record("FormatToneNumbers", {QString::fromLatin1(rtf), QString::number(colour), Bool(superscript)});
        TTargetApp::FormatToneNumbers(rtf, colour, superscript, result);
    }
    void ReplaceFullWidthAscii() override { Record("ReplaceFullWidthAscii", {}); }
    void ReplacePunctuationForReadings() override { Record("ReplacePunctuationForReadings", {}); }
    quint8 ReadAnnotationField(IWordField*, TWordInfo&, int charsSlot, int readingSlot, int definitionSlot,
                               bool withFonts) override
    {
        Record("ReadAnnotationField", {QString::number(charsSlot), QString::number(readingSlot),
                                       QString::number(definitionSlot), Bool(withFonts)});
        // The same answer for every field; the word record is left untouched.
        return 255;
    }
    int TargetKind() override
    {
        Record("TargetKind", {});
        // Reading the kind through this method adds a line to Calls; a test that compares whole
        // call lists reads the field Kind instead.
        return Kind;
    }
    void EncodeRtfText(const QString& text, bool escapeAll, const TToneDigits& tones, QByteArray& rtf) override
    {
        Record("EncodeRtfText", {text, Bool(escapeAll), tones});
        TTargetApp::EncodeRtfText(text, escapeAll, tones, rtf);
    }
    bool ConnectTarget(bool askUser) override
    {
        Record("ConnectTarget", {Bool(askUser)});
        return Connected;
    }
    int ListDocuments(QStringList& names) override
    {
        Record("ListDocuments", {});
        // Adds to the caller's list without clearing it. With Documents holding "a" and "b", a
        // list that already has "x" becomes x, a, b and the result is 0; with Documents empty the
        // list stays as it was and the result is -1.
        names += Documents;
        return Documents.isEmpty() ? -1 : 0;
    }
    void InsertText(const QString& text, const TBWFont& font) override
    {
        Record("InsertText", {text, font.Name});
        // Comes after Record, so a failed insertion still shows in Calls, and before the base
        // call, so it adds nothing to Builder.
        if (Throw)
            throw std::runtime_error("the target failed");
        TTargetApp::InsertText(text, font);
    }
    void SetWindowBounds(int left, int top, int width, int height, bool activate) override
    {
        Record("SetWindowBounds", {QString::number(left), QString::number(top), QString::number(width),
                                   QString::number(height), Bool(activate)});
    }
    bool CopyRtfToClipboard(const QByteArray& rtf, const QString& text) override
    {
        Record("CopyRtfToClipboard", {QString::fromLatin1(rtf), text});
        // The clipboard itself is not touched; success depends only on there being RTF, even when
        // the plain text is empty.
        return !rtf.isEmpty();
    }
    bool DetectDocumentFormat(TBWDocFormat&, const QString& documentName, bool wholeDocument) override
    {
        Record("DetectDocumentFormat", {documentName, Bool(wholeDocument)});
        return false;
    }
    quint8 DetectScript(quint8 defaultScript) override
    {
        Record("DetectScript", {QString::number(defaultScript)});
        // Echoes the caller's default, as if the text gave no reason to choose another script.
        return defaultScript;
    }
    void ApplyLineBreakRules() override { Record("ApplyLineBreakRules", {}); }
    int ConvertSelection(const TBWDocFormat&, const TBWDocFormat&, const QString& documentName, bool wholeDocument,
                         bool keepFormat, quint8 refreshMode, bool warnExtend) override
    {
        Record("ConvertSelection", {documentName, Bool(wholeDocument), Bool(keepFormat),
                                    QString::number(refreshMode), Bool(warnExtend)});
        return 0;
    }
    int ConvertReadingsOnly(IWordRange*, quint8 sourceScheme, bool keepFormat, quint8 targetScheme) override
    {
        Record("ConvertReadingsOnly", {QString::number(sourceScheme), Bool(keepFormat), QString::number(targetScheme)});
        return 0;
    }
    bool ExtendSelectionToParagraphs() override
    {
        Record("ExtendSelectionToParagraphs", {});
        return false;
    }
    void DeleteSelection() override { Record("DeleteSelection", {}); }
    void MergeAnnotatedWords(bool asSuffix) override
    {
        Record("MergeAnnotatedWords", {Bool(asSuffix)});
        RaiseIfAsked("MergeAnnotatedWords");
    }
    void SplitAnnotatedWord() override
    {
        Record("SplitAnnotatedWord", {});
        RaiseIfAsked("SplitAnnotatedWord");
    }
    void MergeSuffix() override
    {
        Record("MergeSuffix", {});
        // Governed by its own flag: RaiseIn has no effect on this operation.
        if (ThrowOnMerge)
            throw std::runtime_error("the merge failed");
    }
    void BreakParagraph() override { Record("BreakParagraph", {}); }
    void GotoNextWord() override { Record("GotoNextWord", {}); }
    void GotoPreviousWord() override { Record("GotoPreviousWord", {}); }
    bool GetCurrentWord(TWordInfo& info) override
    {
        Record("GetCurrentWord", {});
        // Without a current word, info keeps whatever the caller had in it.
        if (HasCurrentWord)
            info = CurrentWord;
        return HasCurrentWord;
    }
    bool PickFormat(TBWFont& chineseFont, TBWFont& romanizationFont, TBWFont& definitionFont) override
    {
        // Written before the fonts are replaced, so the line shows the names the caller passed in,
        // not those of PickedFonts.
        Record("PickFormat", {chineseFont.Name, romanizationFont.Name, definitionFont.Name});
        RaiseIfAsked("PickFormat");
        if (Picked) {
            chineseFont = PickedFonts[0];
            romanizationFont = PickedFonts[1];
            definitionFont = PickedFonts[2];
        }
        return Picked;
    }
    void CollapseSelection(bool toEnd) override { Record("CollapseSelection", {Bool(toEnd)}); }
    void SpaceSelectedText() override { Record("SpaceSelectedText", {}); }

    // A target of the own editor's kind records the entry as "Entry(entry,
    // definitions)" and files it in the current document as the real one
    // does; the other kinds leave it to the caller, as theirs do.
    bool InsertDictionaryEntry(int entry, const QString& definitions) override
    {
        // Checked before recording, so for other kinds a refused entry leaves no line in Calls.
        if (Kind != tkOwnEditor)
            return false;
        Record("Entry", {QString::number(entry), definitions});
        // The filing is done by a separate object: what it does to itself reaches neither Calls
        // nor Builder here.
        TBWDocApp own;
        return own.InsertDictionaryEntry(entry, definitions);
    }
    void InsertReading(const QString& text, const TBWFont& font, bool leadingSpace) override
    {
        Record("InsertReading", {text, font.Name, Bool(leadingSpace)});
        TTargetApp::InsertReading(text, font, leadingSpace);
    }
    void InsertAnnotatedWord(bool hasChars, bool hasReading, bool withDefinition, const QString& chars,
                             const QString& reading, const QString& definition, const TBWFont& charsFont,
                             const TBWFont& readingFont, const TBWFont& definitionFont, bool useRuby,
                             bool truncate) override
    {
        Record("InsertAnnotatedWord", {Bool(hasChars), Bool(hasReading), Bool(withDefinition), chars, reading,
                                       definition, charsFont.Name, readingFont.Name, definitionFont.Name,
                                       Bool(useRuby), Bool(truncate)});
        // Throw is tested here and in InsertText, in both after recording; InsertReading and
        // InsertFormattedText do not test it themselves.
        if (Throw)
            throw std::runtime_error("the target failed");
        TTargetApp::InsertAnnotatedWord(hasChars, hasReading, withDefinition, chars, reading, definition, charsFont,
                                        readingFont, definitionFont, useRuby, truncate);
    }

    // The recorded calls whose names start with prefix.
    QStringList CallsTo(const QString& prefix) const
    {
        // Keeps the order of the calls. The match is case sensitive and on the start only:
        // "Insert" finds InsertText and InsertReading alike, while "InsertText(" finds just the
        // one. Dictionary entries are found under "Entry".
        QStringList calls;
        for (const QString& call : Calls)
            if (call.startsWith(prefix))
                calls.append(call);
        return calls;
    }

    int Kind = tkNone;
    // ConnectTarget reports this value and never changes it, so a connection made halfway through
    // has to be set by the test.
    bool Connected = false;
    bool SpaceBefore = false;
    bool ScreenUpdating = true;
    // The insertions (Throw) or MergeSuffix (ThrowOnMerge) raise, as an
    // automation error would.
    bool Throw = false;
    bool ThrowOnMerge = false;
    // The operation of this name raises.
    QString RaiseIn;
    // GetCurrentWord's answer: the characters, reading and definition in
    // records 0, 1 and 2 of CurrentWord.
    bool HasCurrentWord = false;
    TWordInfo CurrentWord;
    // PickFormat's answer and, when true, the Chinese, romanization and
    // definition fonts it gives back.
    bool Picked = false;
    TBWFontArray PickedFonts;
    QStringList Documents;
    // Grows over the object's whole life; a test that wants only the later calls clears it or
    // notes its size first.
    QStringList Calls;
    // Runs in step with CommittedText: the same index in both belongs to the same commit.
    QList<QByteArray> Committed;
    QStringList CommittedText;

private:
    static QString Bool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    // Does nothing unless RaiseIn equals the name exactly. With RaiseIn set to "PickFormat",
    // PickFormat throws "PickFormat failed" after its line is recorded. MergeAnnotatedWords,
    // SplitAnnotatedWord and PickFormat are the callers.
    void RaiseIfAsked(const char* name) const
    {
        if (RaiseIn == QLatin1String(name))
            throw std::runtime_error(std::string(name) + " failed");
    }
    void Record(const char* name, const QStringList& args)
    {
        // Arguments are joined as they are, without quoting: the text "a,b" with the font "F"
        // gives "InsertText(a,b,F)". A call without arguments keeps its brackets, as in
        // "CommitBuffer()".
        Calls.append(QString::fromLatin1(name) + u'(' + args.join(u',') + u')');
    }
};
