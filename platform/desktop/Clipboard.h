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
    // The clipboard's RTF ("text/rtf"); empty when it holds none.
    virtual QByteArray Rtf() { return {}; }
    // Empties the clipboard; by default by placing an empty text.
    virtual bool Clear() { return SetText(QString()); }
};

// A clipboard that holds one text in memory: for tests and benchmarks,
// which must not depend on the desktop's clipboard.
class TMemoryClipboard : public TClipboardBackend {
public:
    QString Held;
    QByteArray HeldRtf;
    bool SetText(const QString& text) override
    {
        Held = text;
        HeldRtf.clear();
        return true;
    }
    bool SetTextAndRtf(const QString& text, const QByteArray& rtf) override
    {
        Held = text;
        HeldRtf = rtf;
        return true;
    }
    QString Text() override { return Held; }
    bool HasText() override { return !Held.isEmpty(); }
    QByteArray Rtf() override { return HeldRtf; }
    bool Clear() override
    {
        Held.clear();
        HeldRtf.clear();
        return true;
    }
};

// Installs backend (not owned); nullptr restores the QClipboard one.
void SetClipboardBackend(TClipboardBackend* backend);
TClipboardBackend& Clipboard();
