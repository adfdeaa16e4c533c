#include "platform/desktop/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The MIME type other programs on the desktop use for rich text.
const char* const kRtfMime = "text/rtf";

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
        auto* data = new QMimeData;
        if (!text.isEmpty())
            data->setText(text);
        data->setData(kRtfMime, rtf);
        data->setData("application/rtf", rtf);
        cb->setMimeData(data);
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

private:
    static QClipboard* SystemClipboard()
    {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                           : nullptr;
    }
};

TClipboardBackend* g_backend = nullptr;

} // namespace

void SetClipboardBackend(TClipboardBackend* backend)
{
    g_backend = backend;
}

TClipboardBackend& Clipboard()
{
    static TQtClipboard qtClipboard;
    return g_backend ? *g_backend : qtClipboard;
}
