#pragma once
// The Word target over an in-process Word: the target's factory gives it
// a TInProcessWordApp with one empty document, the waits are recorded
// instead of slept, the clipboard is captured, and the settings live in a
// scratch folder.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "targets/word/UnavailableWordApp.h"
#include "targets/word/Word2000App.h"
#include "tests/support/CapturingClipboard.h"
#include "tests/support/OptionsFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/word/InProcessWordApp.h"

using namespace Qt::Literals::StringLiterals;

class WordTargetTest : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        FreeOptions();
        GetOptions()->LoadSettings();
        OldWordWarningShown = false;
        SetWordAppFactory([this] {
            auto app = std::make_unique<TInProcessWordApp>();
            Word = app.get();
            return app;
        });
        SetWordSleep([this](int ms) { Sleeps.append(ms); });
        Target = std::make_unique<TWord2000App>();
        Doc = Word->NewDocument(u"Doc1"_s);
    }
    void TearDown() override
    {
        Target.reset();
        SetWordAppFactory({});
        SetWordSleep({});
        FreeOptions();
        OptionsTest::TearDown();
    }

    static TBWFont Font(const QString& name, float size, TColor colour = 0)
    {
        TBWFont font;
        font.Name = name;
        font.Size = size;
        font.Color = colour;
        return font;
    }
    // An annotated word in the overstrike form, through the target.
    void InsertWord(const QString& chars, const QString& reading, const QString& definition = QString())
    {
        Target->InsertAnnotatedWord(true, true, !definition.isEmpty(), chars, reading, definition, CharsFont,
                                    ReadingFont, DefinitionFont, false, false);
    }

    TScopedCapturingClipboard Board;
    TInProcessWordApp* Word = nullptr;
    std::unique_ptr<TWord2000App> Target;
    std::shared_ptr<TInProcessDocument> Doc;
    QList<int> Sleeps;
    TBWFont CharsFont = Font(u"SimSun"_s, 20);
    TBWFont ReadingFont = Font(u"Arial"_s, 10, 0x0000FF);
    TBWFont DefinitionFont = Font(u"Times New Roman"_s, 8);
};
