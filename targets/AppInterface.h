#pragma once
// The target application: where the program writes the text it inserts.
// The main window owns one object at a time (TMainForm::TargetApp); its kind
// decides whether text lands nowhere, in a word processor or in the
// program's own document editor. Callers never test the kind: they call the
// virtual operations and let the kind answer.
//
// Only the operations the main window shell needs exist so far; each kind
// adds its own when it is built.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "foundation/fonts/BWFont.h"

// Kind codes, the same numbers as the setting "Application" of section
// "Target Application".
constexpr int tkNone = 0;
constexpr int tkMSWord = 1;
constexpr int tkWriter = 2;
constexpr int tkOwnEditor = 3;

class TTargetApp {
public:
    TTargetApp() = default;
    virtual ~TTargetApp() = default;
    TTargetApp(const TTargetApp&) = delete;
    TTargetApp& operator=(const TTargetApp&) = delete;

    // The kind code; the base object is no target.
    virtual int TargetKind();
    // Makes sure commands can write into the target, asking the user only
    // with askUser; the base object never can.
    virtual bool ConnectTarget(bool askUser);
    // Plain text at the cursor: the buffer gets the run and is committed.
    virtual void InsertText(const QString& text, const TBWFont& font);
    // A reading at the cursor, written as plain text in its font.
    virtual void InsertReading(const QString& reading, const TBWFont& font);

    // The buffer of the text being inserted; empty between operations.
    void ResetBuffer();
    void AppendRun(const QString& text, const TBWFont& font);
    // Puts the buffer into the target and empties it; true when something
    // was put. The base object has nowhere to put it.
    virtual bool CommitBuffer();

    QByteArray RtfBody;
    QString PlainText;
};

// Stands for "no target": every operation keeps the base behaviour, so
// callers never need a null test.
class TDummyApp : public TTargetApp {};

// Creates the target object of a kind. Until the kinds exist every kind is
// a TDummyApp (whose TargetKind is then 0).
std::unique_ptr<TTargetApp> CreateTargetApp(int kind);

// Tests replace the factory; an empty function restores the default.
using TTargetAppFactory = std::function<std::unique_ptr<TTargetApp>(int kind)>;
void SetTargetAppFactory(TTargetAppFactory factory);
