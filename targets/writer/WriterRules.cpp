/*
 * Works on its arguments alone, except for the login name read from the environment and one
 * process-wide frame record. A merge starts with CountRubyWords; its count feeds
 * MergeNeedsMoreWords and MergeRefusal, and JoinRubyWords then builds the merged word. For window
 * placement, the stored frame record is read back as a copy and handed to InnerWindowRect.
 */
#include "targets/writer/WriterRules.h"

#include <QStringView>
#include <QtGlobal>

#include "foundation/romanization/RomanizationChars.h"
#include "targets/TargetPunctuation.h"

namespace {

// All zero until set, so inner bounds then equal the outer ones.
TWindowFrameMetrics& FrameMetrics()
{
    static TWindowFrameMetrics metrics;
    return metrics;
}

// The carriage return that joins the lines of the target's messages.
constexpr QChar LineBreak = u'\r';

QString MergeMessage(const char* second)
{
    return QStringLiteral("The selected words could not be merged.") + LineBreak + QString::fromLatin1(second);
}

}  // namespace

QString DefaultOfficeUrl()
{
    QString login = qEnvironmentVariable("LOGNAME");
    // An empty LOGNAME counts as missing; with USER empty too, the pipe name ends at the hyphen.
    if (login.isEmpty())
        login = qEnvironmentVariable("USER");
    return QStringLiteral("uno:pipe,name=brushwell-%1;urp;StarOffice.ComponentContext").arg(login);
}

QString OfficeAcceptArgument(const QString& UnoUrl)
{
    QString connection = UnoUrl;
    if (connection.startsWith(QStringLiteral("uno:")))
        connection.remove(0, 4);
    return QStringLiteral("--accept=") + connection;
}

bool WriterNeedsSpace(QChar First, const QString& Before)
{
    // A null First skips this test, so for an annotated word Before alone decides.
    if (!First.isNull() && IsTargetClosingChar(First))
        return false;
    return Before.size() == 1 && !IsTargetOpeningChar(Before.at(0));
}

TRubyCount CountRubyWords(const QList<TRubyText>& Entries)
{
    TRubyCount count;
    for (const TRubyText& entry : Entries) {
        if (!entry.Ruby.trimmed().isEmpty()) {
            ++count.Words;
            count.Chars += int(entry.Base.size());
        } else if (!entry.Base.trimmed().isEmpty()) {
            // Counting stops here, so words after the plain text reach neither Words nor Chars;
            // blank entries are passed over.
            count.PlainBetween = true;
            break;
        }
    }
    return count;
}

bool MergeNeedsMoreWords(const TRubyCount& Count)
{
    return Count.Words == 1 && !Count.PlainBetween;
}

QString MergeRefusal(const TRubyCount& Count)
{
    // Tested first, so one word followed by plain text gets this message, not the last one.
    if (Count.Words < 2 || Count.Words > 10)
        return MergeMessage("Please select between 2 and 10 words and try again.");
    if (Count.Chars > 10)
        return MergeMessage("The merged word must contain at most 10 Chinese characters.");
    if (Count.PlainBetween)
        return MergeMessage("Selected words should only be separated by spaces.");
    return {};
}

void JoinRubyWords(const QList<TRubyText>& Entries, TRomanizationScheme Scheme, QString& Chars, QString& Reading)
{
    Chars.clear();
    Reading.clear();
    if (Entries.isEmpty())
        return;
    Chars = Entries.first().Base.trimmed();
    Reading = Entries.first().Ruby.trimmed();
    for (qsizetype i = 1; i < Entries.size(); ++i) {
        if (Entries[i].Ruby.isEmpty())
            continue;
        const QString next = Entries[i].Ruby.trimmed();
        Chars += Entries[i].Base.trimmed();
        // The apostrophe outranks the blank; nǐ and hǎo need neither and join as nǐhǎo.
        if (Scheme != rsPinyinMarks)
            Reading += u'-';
        else if (TakesPinyinApostrophe(next))
            Reading += PinyinWordJoin;
        else if (Reading.contains(u' ') || next.contains(u' '))
            Reading += u' ';   // readings that write their syllables apart
        Reading += next;
    }
}

bool SplitRefused(const QString& Chars, const QString& Reading, const QString& Selected)
{
    // The size and emptiness tests must stay ahead of at(0), which needs a character to read.
    return Chars.size() < 2 || Reading.size() < 2 || Selected.isEmpty() || Selected.at(0) != Chars.at(0);
}

void SetWindowFrameMetrics(const TWindowFrameMetrics& Metrics)
{
    FrameMetrics() = Metrics;
}

TWindowFrameMetrics GetWindowFrameMetrics()
{
    return FrameMetrics();
}

TWindowFrameMetrics FrameMetricsFromWindow(int WindowWidth, int WindowHeight, int PictureWidth, int PictureHeight)
{
    TWindowFrameMetrics metrics;
    // Integer division truncating towards zero, as C++ divides.
    metrics.Border = (WindowWidth - PictureWidth) / 2;
    // An 808 by 627 window around an 800 by 600 picture gives Border 4 and Caption 23.
    metrics.Caption = WindowHeight - metrics.Border - PictureHeight;
    metrics.Bottom = metrics.Border;
    return metrics;
}

TWindowRect InnerWindowRect(int Left, int Top, int Width, int Height, const TWindowFrameMetrics& Frame)
{
    // Outer bounds 0, 0, 808, 627 with Border 4, Caption 23 and Bottom 4 give 4, 23, 800, 600.
    return {Left + Frame.Border, Top + Frame.Caption, Width - 2 * Frame.Border,
            Height - Frame.Caption - Frame.Bottom};
}
