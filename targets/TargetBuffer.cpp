// The buffer operations and the insertions of a target, which its RTF
// builder carries out. Numbers above 255 answer 255, as the byte results
// of the slots allow; the tables still grow.
#include "targets/AppInterface.h"

namespace {

// Limits before casting, because the cast alone would wrap 256 to 0 and so name a different table
// entry. Different numbers from 255 up can no longer be told apart by the caller.
quint8 ByteResult(int value)
{
    return quint8(qMin(value, 255));
}

}  // namespace

void TTargetApp::FormatRun(const QString& text, const TBWFont& font, bool pageFields, const TToneDigits& tones,
                           QByteArray& rtf)
{
    Builder.FormatRun(text, font, pageFields, tones, rtf);
}

quint8 TTargetApp::FontIndex(const QString& name)
{
    return ByteResult(Builder.FontIndex(name));
}

quint8 TTargetApp::ColorIndex(TColor colour)
{
    return ByteResult(Builder.ColorIndex(colour));
}

void TTargetApp::FormatToneNumbers(const QByteArray& rtf, TColor colour, bool superscript, QByteArray& result)
{
    Builder.FormatToneNumbers(rtf, colour, superscript, result);
}

void TTargetApp::EncodeRtfText(const QString& text, bool escapeAll, const TToneDigits& tones, QByteArray& rtf)
{
    // The result depends on the builder's Policy as well as on these arguments: TBWDocApp sets
    // ToneColors there just before it calls this.
    Builder.EncodeRtfText(text, escapeAll, tones, rtf);
}

bool TTargetApp::CopyRtfToClipboard(const QByteArray& rtf, const QString& text)
{
    return Builder.CopyRtfToClipboard(rtf, text);
}

void TTargetApp::ResetBuffer()
{
    Builder.ResetBuffer();
}

void TTargetApp::AppendRtf(const QByteArray& rtf)
{
    Builder.AppendRtf(rtf);
}

void TTargetApp::AppendRun(const QString& text, const TBWFont& font, bool pageFields, const TToneDigits& tones)
{
    Builder.AppendRun(text, font, pageFields, tones);
}

bool TTargetApp::CommitBuffer()
{
    // Nothing is delivered here: whatever was appended since the last reset is dropped, and false
    // reports that no insertion took place.
    ResetBuffer();
    return false;
}

void TTargetApp::InsertText(const QString& text, const TBWFont& font)
{
    // Unlike the buffer calls above, the insertions also hand over this target, which gives the
    // builder access to the target it inserts for.
    Builder.InsertText(*this, text, font);
}

void TTargetApp::InsertReading(const QString& text, const TBWFont& font, bool leadingSpace)
{
    Builder.InsertReading(*this, text, font, leadingSpace);
}

void TTargetApp::InsertAnnotatedWord(bool hasChars, bool hasReading, bool withDefinition, const QString& chars,
                                     const QString& reading, const QString& definition, const TBWFont& charsFont,
                                     const TBWFont& readingFont, const TBWFont& definitionFont, bool useRuby,
                                     bool truncate)
{
    // A plain pass-through: the flags are not checked against the strings here. Flags, strings and
    // fonts each run in the order characters, reading, definition, and neighbours share a type, so
    // two swapped arguments would still compile.
    Builder.InsertAnnotatedWord(*this, hasChars, hasReading, withDefinition, chars, reading, definition, charsFont,
                                readingFont, definitionFont, useRuby, truncate);
}
