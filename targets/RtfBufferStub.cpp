// The RTF buffer of a target until the RTF builder takes it over.
#include "targets/AppInterface.h"

void TTargetApp::FormatRun(const QString& text, const TBWFont&, bool, const TToneDigitText&, QByteArray& rtf)
{
    // Replaces what rtf held with the bare UTF-8 text; font and tone digits leave no trace in it.
    rtf = text.toUtf8();
}

quint8 TTargetApp::FontIndex(const QString&)
{
    return 0;
}

quint8 TTargetApp::ColorIndex(TColor)
{
    return 0;
}

void TTargetApp::FormatToneNumbers(const QByteArray& rtf, TColor, bool, QByteArray& result)
{
    result = rtf;
}

void TTargetApp::EncodeRtfText(const QString& text, bool, const TToneDigitText&, QByteArray& rtf)
{
    rtf = text.toUtf8();
}

bool TTargetApp::CopyRtfToClipboard(const QByteArray&, const QString&)
{
    return false;
}

void TTargetApp::ResetBuffer()
{
    RtfBody.clear();
    PlainText.clear();
}

void TTargetApp::AppendRtf(const QByteArray& rtf)
{
    // Only the RTF side grows here, whereas AppendRun feeds both buffers; text added this way is
    // absent from PlainText.
    RtfBody += rtf;
}

void TTargetApp::AppendRun(const QString& text, const TBWFont&, bool, const TToneDigitText&)
{
    RtfBody += text.toUtf8();
    PlainText += text;
}

void TTargetApp::InsertReading(const QString& text, const TBWFont& font, bool leadingSpace)
{
    // Emptied before the check for empty text, so an empty reading leaves a clear buffer and
    // commits nothing.
    ResetBuffer();
    if (text.isEmpty())
        return;
    // Reading the first character relies on the return above for empty text. The space goes in as
    // a run of its own, in the same font.
    if (leadingSpace && NeedsSpaceBefore(text[0]))
        AppendRun(QStringLiteral(" "), font);
    AppendRun(text, font);
    CommitBuffer();
}

void TTargetApp::InsertAnnotatedWord(bool hasChars, bool hasReading, bool, const QString& chars,
                                     const QString& reading, const QString&, const TBWFont& charsFont,
                                     const TBWFont& readingFont, const TBWFont&, bool, bool)
{
    ResetBuffer();
    // Characters win over the reading, so at most one run is appended; with neither flag set, an
    // empty buffer is committed.
    if (hasChars)
        AppendRun(chars, charsFont);
    else if (hasReading)
        AppendRun(reading, readingFont);
    CommitBuffer();
}
