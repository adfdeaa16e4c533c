#include "targets/AppInterface.h"

namespace {

TTargetAppFactory& Factory()
{
    static TTargetAppFactory factory;
    return factory;
}

}  // namespace

int TTargetApp::TargetKind()
{
    return tkNone;
}

bool TTargetApp::ConnectTarget(bool)
{
    return false;
}

void TTargetApp::InsertText(const QString& text, const TBWFont& font)
{
    ResetBuffer();
    AppendRun(text, font);
    CommitBuffer();
}

void TTargetApp::InsertReading(const QString& reading, const TBWFont& font)
{
    InsertText(reading, font);
}

void TTargetApp::ResetBuffer()
{
    RtfBody.clear();
    PlainText.clear();
}

void TTargetApp::AppendRun(const QString& text, const TBWFont&)
{
    PlainText += text;
}

bool TTargetApp::CommitBuffer()
{
    ResetBuffer();
    return false;
}

std::unique_ptr<TTargetApp> CreateTargetApp(int kind)
{
    if (Factory())
        return Factory()(kind);
    return std::make_unique<TDummyApp>();
}

void SetTargetAppFactory(TTargetAppFactory factory)
{
    Factory() = std::move(factory);
}
