// What the clipboard watch does with a copied text: Chinese text is looked
// up as one word when it is one, else cut into dictionary words that are
// listed one per row; the status bar tells what happened.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>

#include "dictionary/chardata/CharTypes.h"
#include "dictionary/chardata/WordAnalysis.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextConvert.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardClock.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/clipboard/X11ClipboardText.h"
#include "shell/results/ResultListModel.h"

namespace {

// A copy of a whole book is cut to its first megabyte of characters before
// anything scans it; the lookup uses only the first 100 Chinese ones.
constexpr qsizetype MaxClipboardChars = 1024 * 1024;
// Each of them at most three bytes of UTF-8.
constexpr qsizetype MaxClipboardBytes = 3 * MaxClipboardChars;
constexpr qsizetype MaxExactChars = 10;
constexpr qsizetype MaxListedChars = 100;
constexpr qint64 EchoWindowMs = 1000;
constexpr int StatusTimeoutMs = 30000;

// The clipboard's plain text, at most MaxClipboardChars; empty when it
// offers none or cannot be read. Another program's copy on X11 is read only
// as far as the cut keeps it.
QString ReadClipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QByteArray start;
    if (!clipboard->ownsClipboard() && ReadX11ClipboardText(MaxClipboardBytes, start)) {
        // A character cut in two at the end is left out.
        QStringDecoder decoder(QStringConverter::Utf8);
        QString text = decoder(start);
        text.truncate(MaxClipboardChars);
        return text;
    }
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasText())
        return QString();
    QString text = data->text();
    text.truncate(MaxClipboardChars);
    // The whole text's memory goes now, not once the change is handled.
    text.squeeze();
    return text;
}

// Within a second of the last look-up, or of the watch's switching back on,
// the same text again is no new copy: a second notice of the copy looked
// up, or the program's own copy offered again (a clipboard manager takes it
// over). Any other text is another program's copy, looked up at once.
bool IsRepeatedClipboardText(const QString& text, qint64 now, qint64 lastTime, const QString& lastText)
{
    return lastTime != 0 && now - lastTime <= EchoWindowMs && QStringView(lastText).left(MaxClipboardChars) == text;
}

bool ClipboardOffersText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// Each character in the displayed script, one by one.
QString ToDisplayedScript(const QString& text, bool traditional)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        QString converted;
        if (traditional)
            SimplifiedToTraditional(QString(c), converted);
        else
            TraditionalToSimplified(QString(c), converted);
        result += converted.isEmpty() ? QString(c) : converted;
    }
    return result;
}

QString ClipboardStatusText(bool found, bool truncated, quint8 script, bool traditionalShown)
{
    if (!found)
        return QStringLiteral("Clipboard text not found");
    QString text = truncated ? QStringLiteral("Clipboard text truncated") : QStringLiteral("Clipboard text found");
    if (script == 2 && !traditionalShown)
        text += QStringLiteral(" - converted from Traditional Chinese");
    else if (script != 2 && traditionalShown)
        text += QStringLiteral(" - converted from Simplified Chinese");
    return text;
}

}  // namespace

void TMainForm::ClipboardChange(QObject* Sender)
{
    if (!ClipMonitorEnabled || ClipWatchSuspended) {
        NoteClipboardChangeWhilePaused();
        return;
    }
    if (!FirstActivationDone || !ClipboardOffersText())
        return;
    const qint64 now = ClipboardClockNow();
    QString text = ReadClipboardText();
    if (text.isEmpty() || !HasCjkIdeograph(text) || IsRepeatedClipboardText(text, now, LastClipTime, LastClipText))
        return;

    LastClipTime = now;
    LastClipText = text;
    TrimControlChars(text);
    // Letters and punctuation become blanks, and the blanks count: a word
    // with a full stop after it is cut into words, not looked up as one,
    // and a short word in a long text is a truncated text. Only the part
    // kept is filtered.
    const bool truncated = text.size() > MaxListedChars;
    QString chinese = FilterCjkIdeographs(text.left(MaxListedChars), false, QLatin1Char(' '));
    actSearchClearExecute(Sender);
    const bool traditionalShown = GetOptions()->CharacterSet == 2;
    quint8 script = traditionalShown ? 2 : 1;
    bool found = false;
    if (!chinese.isEmpty() && chinese.size() <= MaxExactChars && !chinese.contains(QLatin1Char(' ')))
        found = LookUpExactText(chinese, QString(), false, script, QString());
    if (HasSimplifiedOnlyChars(chinese) && HasTraditionalOnlyChars(chinese))
        chinese = ToDisplayedScript(chinese, traditionalShown);
    if (!found && HasCjkIdeograph(chinese))
        found = SegmentAndListText(chinese, script, 1);

    ShowStatusMessage(ClipboardStatusText(found, truncated, script, traditionalShown), StatusTimeoutMs);
    if (ResultRows->Count() > 0)
        SelectResultRow(0);
}
