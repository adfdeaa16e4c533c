#pragma once
// A clipboard backend for tests: keeps what was placed (text and RTF) and
// can be told to fail, as a clipboard held by another program does.
#include <QByteArray>
#include <QString>

#include "platform/desktop/Clipboard.h"

class TCapturingClipboard : public TClipboardBackend {
public:
    QString PlacedText;
    QByteArray PlacedRtf;
    int Writes = 0;
    bool Fails = false;

    bool SetText(const QString& text) override
    {
        if (Fails)
            return false;
        ++Writes;
        PlacedText = text;
        PlacedRtf.clear();
        return true;
    }
    bool SetTextAndRtf(const QString& text, const QByteArray& rtf) override
    {
        if (Fails)
            return false;
        ++Writes;
        PlacedText = text;
        PlacedRtf = rtf;
        return true;
    }
    QString Text() override { return PlacedText; }
    bool HasText() override { return !PlacedText.isEmpty(); }
};

// Installs a recording clipboard for the scope of a test.
class TScopedCapturingClipboard {
public:
    TScopedCapturingClipboard() { SetClipboardBackend(&Board); }
    ~TScopedCapturingClipboard() { SetClipboardBackend(nullptr); }
    TCapturingClipboard Board;
};
