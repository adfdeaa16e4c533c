/*
 * Puts text and RTF on the system clipboard and reads them back through QClipboard, unless another
 * backend is installed. Callers go through Clipboard(), which picks the backend at each call.
 * Without a GUI application, writes return false and reads come back empty.
 */
#include "platform/desktop/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The names under which programs on the desktop look for rich text
// (LibreOffice asks for text/rtf and text/richtext).
const char* const kRtfMimes[] = {"text/rtf", "text/richtext", "application/rtf"};

class TQtClipboard : public TClipboardBackend {
public:
    bool SetText(const QString& text) override
    {
        QClipboard* cb = SystemClipboard();
        if (!cb)
            return false;
        cb->setText(text);
        return true;
    }

    bool SetTextAndRtf(const QString& text, const QByteArray& rtf) override
    {
        QClipboard* cb = SystemClipboard();
        if (!cb)
            return false;
        // Not deleted here: setMimeData takes ownership.
        auto* data = new QMimeData;
        // An empty text is left out so that no plain-text format is offered beside the RTF.
        if (!text.isEmpty())
            data->setText(text);
        for (const char* mime : kRtfMimes)
            data->setData(mime, rtf);
        cb->setMimeData(data);
        return true;
    }

    bool Clear() override
    {
        QClipboard* cb = SystemClipboard();
        if (!cb)
            return false;
        cb->clear();
        return true;
    }

    QString Text() override
    {
        QClipboard* cb = SystemClipboard();
        return cb ? cb->text() : QString();
    }

    bool HasText() override
    {
        QClipboard* cb = SystemClipboard();
        const QMimeData* data = cb ? cb->mimeData() : nullptr;
        return data && data->hasText();
    }

    QByteArray Rtf() override
    {
        QClipboard* cb = SystemClipboard();
        const QMimeData* data = cb ? cb->mimeData() : nullptr;
        return data ? data->data(kRtfMimes[0]) : QByteArray();
    }

private:
    static QClipboard* SystemClipboard()
    {
        // QGuiApplication::clipboard() needs a QGuiApplication; a console program has only a
        // QCoreApplication, or none.
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                           : nullptr;
    }
};

TClipboardBackend* g_backend = nullptr;

} // namespace

void SetClipboardBackend(TClipboardBackend* backend)
{
    // Only the pointer is kept, so the backend must live until it is replaced.
    g_backend = backend;
}

TClipboardBackend& Clipboard()
{
    static TQtClipboard qtClipboard;
    return g_backend ? *g_backend : qtClipboard;
}
