#pragma once
// A target application for tests: records every call of its virtual
// operations with the arguments, and answers TargetKind and ConnectTarget
// as the test sets them.
#include <QList>
#include <QString>
#include <QStringList>

#include "targets/AppInterface.h"

class TRecordingTarget : public TTargetApp {
public:
    explicit TRecordingTarget(int kind = tkNone) : Kind(kind) {}

    int TargetKind() override
    {
        Calls.append(QStringLiteral("TargetKind"));
        return Kind;
    }
    bool ConnectTarget(bool askUser) override
    {
        Calls.append(QStringLiteral("ConnectTarget(%1)").arg(askUser ? "true" : "false"));
        return Connected;
    }
    void InsertText(const QString& text, const TBWFont& font) override
    {
        Calls.append(QStringLiteral("InsertText(%1,%2)").arg(text, font.Name));
    }
    void InsertReading(const QString& reading, const TBWFont& font) override
    {
        Calls.append(QStringLiteral("InsertReading(%1,%2)").arg(reading, font.Name));
    }

    int Kind = tkNone;
    bool Connected = false;
    QStringList Calls;
};
