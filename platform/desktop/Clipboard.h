#pragma once
#include <QByteArray>
#include <QString>

// The system clipboard behind a small seam: the default goes through
// QClipboard; tests may install their own to observe what was placed.
class TClipboardBackend {
public:
    virtual ~TClipboardBackend() = default;
    virtual bool SetText(const QString& text) = 0;
    // Places Unicode text (when not empty) and RTF together.
    virtual bool SetTextAndRtf(const QString& text, const QByteArray& rtf) = 0;
    virtual QString Text() = 0;
    virtual bool HasText() = 0;
};

// Installs backend (not owned); nullptr restores the QClipboard one.
void SetClipboardBackend(TClipboardBackend* backend);
TClipboardBackend& Clipboard();
