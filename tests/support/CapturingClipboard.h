#pragma once
// A clipboard backend for tests: keeps what was placed (text and RTF) and
// can be told to fail, as a clipboard held by another program does: every
// write fails while Fails is set, and the first FailingWrites writes fail.
#include <QByteArray>
#include <QString>

#include "platform/desktop/Clipboard.h"

class TCapturingClipboard : public TClipboardBackend {
public:
    QString PlacedText;
    QByteArray PlacedRtf;
    int Writes = 0;
    bool Fails = false;
    int FailingWrites = 0;
    int Clears = 0;

    bool SetText(const QString& text) override
    {
        if (Refuses())
            return false;
        ++Writes;
        PlacedText = text;
        PlacedRtf.clear();
        return true;
    }
    bool SetTextAndRtf(const QString& text, const QByteArray& rtf) override
    {
        if (Refuses())
            return false;
        ++Writes;
        PlacedText = text;
        PlacedRtf = rtf;
        return true;
    }
    QString Text() override { return PlacedText; }
    bool HasText() override { return !PlacedText.isEmpty(); }
    QByteArray Rtf() override { return PlacedRtf; }
    bool Clear() override
    {
        ++Clears;
        PlacedText.clear();
        PlacedRtf.clear();
        return true;
    }

private:
    bool Refuses()
    {
        if (FailingWrites > 0) {
            --FailingWrites;
            return true;
        }
        return Fails;
    }
};

// Installs a recording clipboard for the scope of a test.
class TScopedCapturingClipboard {
public:
    TScopedCapturingClipboard() { SetClipboardBackend(&Board); }
    ~TScopedCapturingClipboard() { SetClipboardBackend(nullptr); }
    TCapturingClipboard Board;
};
