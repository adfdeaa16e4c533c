#pragma once
// One builder for all the RTF the program writes: text runs in a font,
// annotated words as equation fields that stack the reading (and the
// definition) over the characters or as phonetic-guide fields, and the
// final document with its font and colour tables. The document's copy and
// every word-processor target fill one of these; a policy chooses between
// the plain forms, the forms Microsoft Word wants, and tone maps.
//
// Font and colour numbers are valid only between one ResetBuffer and the
// next.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/fonts/BWFont.h"
#include "foundation/settings/ToneColors.h"
#include "foundation/vocabulary/DocFormat.h"

// An optional string of tone digits "0".."6" parallel to a text.
using TToneDigits = QString;

// Separates the arguments of the equation fields. Fixed: word processors'
// import of these fields splits on ',' only.
constexpr char RtfListSeparator = ',';

// What an insertion needs of the target it inserts into.
class TRtfInsertTarget {
public:
    virtual ~TRtfInsertTarget() = default;
    // Whether a space must precede text starting with First at the cursor
    // (QChar(0) stands for an annotated word).
    virtual bool NeedsSpaceBefore(QChar First) = 0;
    // Puts the builder's buffer into the target; true when something was put.
    virtual bool CommitBuffer() = 0;
};

// A piece of a builder's plain text and the font it was written in.
struct TPlainRun {
    qsizetype Length = 0;
    TBWFont Font;
    // Characters that arrive with their reading as a phonetic guide, and
    // the reading's font.
    bool HasReading = false;
    TBWFont Reading;
};

// The forms a builder writes.
struct TRtfPolicy {
    // Microsoft Word's forms: runs carry no raise and no page fields, and
    // the clipboard gets the RTF only.
    bool WordForms = false;
    // Every character wrapped in the colour of its tone digit (ToneColors
    // by digit 0..6); a ColorUnset entry leaves the character in the run's
    // colour.
    bool ToneMaps = false;
    TToneColors ToneColors{};
    // LibreOffice Writer's forms: a run names its face for Asian text too
    // (Writer applies \f to Western text only) and switches bold and
    // italic off when its font has none (else they come from the text at
    // the insertion point).
    bool WriterForms = false;
};

class TRtfBuilder {
public:
    explicit TRtfBuilder(const TRtfPolicy& policy = TRtfPolicy());

    TRtfPolicy Policy;

    // The buffer. RTF font number = index in FontTable; RTF colour number =
    // index in ColorTable + 1 (0 is the automatic colour). RtfBody is pure
    // ASCII.
    QStringList FontTable;
    QList<TColor> ColorTable;
    QByteArray RtfBody;
    QString PlainText;
    // With Writer's forms, PlainText piece by piece with its font, for the
    // target to set on the text that arrived: Writer's import of a
    // phonetic guide drops the formatting sent with it.
    QList<TPlainRun> PlainRuns;

    // Empties the buffer.
    void ResetBuffer();
    // Appends the caller's RTF (control words, paragraph marks) unchanged.
    void AppendRtf(const QByteArray& Rtf);
    // Appends FormatRun of Text to RtfBody and Text to PlainText.
    void AppendRun(const QString& Text, const TBWFont& Font, bool PageFields, const TToneDigits& Tones);

    // The RTF font number of a face name, appended when new.
    int FontIndex(const QString& Name);
    // The RTF colour number: 0 for AutomaticColor and ColorUnset, else the
    // colour's place in ColorTable + 1, appended when new.
    int ColorIndex(TColor Colour);

    // Text as RTF characters: \uN? outside 32..127 (or for every unit with
    // EscapeAll), "\\", "\{" and "\}" escaped; with tone maps each
    // character in its tone colour group.
    void EncodeRtfText(const QString& Text, bool EscapeAll, const TToneDigits& Tones, QByteArray& Rtf);
    // One run as "{\fN\fsN<attributes>\cfN text}"; empty text gives no group.
    // With PageFields "{PageNum}" and "{PageCount}" become page fields.
    void FormatRun(const QString& Text, const TBWFont& Font, bool PageFields, const TToneDigits& Tones,
                   QByteArray& Rtf);
    // The control words of a run in Font, without the group and the text:
    // "\fN\fsN<attributes>\cfN".
    void AppendRunProperties(const TBWFont& Font, QByteArray& Rtf);
    // Wraps each tone digit of an encoded reading (1..6 at the end or before
    // a space, "-" or ")") in Colour, raised when Superscript.
    void FormatToneNumbers(const QByteArray& Rtf, TColor Colour, bool Superscript, QByteArray& Result);

    // Makes a definition safe as a field argument: brackets for parentheses
    // and braces, doubled brackets single, ';' for the list separator.
    static void CleanDefinitionForField(QString& Definition);
    // Shortens Definition to about the Width (pixels) of the word it
    // annotates, ending it in ".."; false when left unchanged.
    bool TruncateDefinition(QString& Definition, const TBWFont& DefinitionFont, int Width);

    // Appends one annotated word as a field, and its characters (else its
    // reading) to PlainText.
    void BuildAnnotationField(bool HasChars, bool HasReading, bool WithDefinition, const QString& Chars,
                              const QString& Reading, const QString& Definition, const TBWFont& CharsFont,
                              const TBWFont& ReadingFont, const TBWFont& DefinitionFont, bool UseRuby,
                              bool Truncate, bool Invert, const TToneDigits& CharsTones,
                              const TToneDigits& ReadingTones, const TToneDigits& DefinitionTones);
    // Appends one converted word: the texts Format asks for from Info.
    void WriteWordInfoField(const TWordInfo& Info, const TBWDocFormat& Format, const TBWFont& CharsFont,
                            const TBWFont& ReadingFont, const TBWFont& DefinitionFont, bool UseRuby);

    // The whole RTF document: font table, colour table, body.
    void BuildRtfDocument(QByteArray& Rtf) const;
    // Puts the RTF and the text on the clipboard (the RTF only with Word
    // forms); an empty Rtf puts the text alone and answers false. False
    // when the clipboard could not be written.
    bool CopyRtfToClipboard(const QByteArray& Rtf, const QString& Text);

    // The insertions of the main window; each starts from an empty buffer
    // and ends with Target's CommitBuffer, whose answer they return.
    bool InsertText(TRtfInsertTarget& Target, const QString& Text, const TBWFont& Font);
    // An empty Text commits nothing (false).
    bool InsertReading(TRtfInsertTarget& Target, const QString& Text, const TBWFont& Font, bool LeadingSpace);
    bool InsertAnnotatedWord(TRtfInsertTarget& Target, bool HasChars, bool HasReading, bool WithDefinition,
                             const QString& Chars, const QString& Reading, const QString& Definition,
                             const TBWFont& CharsFont, const TBWFont& ReadingFont, const TBWFont& DefinitionFont,
                             bool UseRuby, bool Truncate);

private:
    // Appends Text to PlainText (and its run to PlainRuns, with the font of
    // the reading over it when there is one).
    void AppendPlain(const QString& Text, const TBWFont& Font, const TBWFont* Reading = nullptr);
    // Appends the phonetic-guide field of characters and reading, both
    // made safe for the field.
    void AppendPhoneticGuide(const QString& Chars, const QString& Reading, const TBWFont& CharsFont,
                             const TBWFont& ReadingFont, const TToneDigits& CharsTones,
                             const TToneDigits& ReadingTones);
    // Appends FormatRun of the text to RtfBody through a reused buffer.
    void AppendFormattedRun(const QString& Text, const TBWFont& Font, const TToneDigits& Tones);

    // Working buffers kept between runs, so that a long copy does not
    // allocate for every run.
    QByteArray m_encoded;
    QByteArray m_toned;
    QByteArray m_run;
};
